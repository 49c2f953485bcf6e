/*
 * Renders a moment as local date and time texts, using the format pictures of the stored locale.
 */
#include "platform/qt/QtLocaleFormats.h"

#include <QDateTime>

namespace plat::qt {

std::time_t QtLocaleFormats::Now() const { return static_cast<std::time_t>(QDateTime::currentSecsSinceEpoch()); }

// The moment is converted once, so the texts agree with each other. Order matters to readers of
// the lists: short before narrow dates, short before long times.
DateTimeTexts QtLocaleFormats::Format(std::time_t moment) const {
    const QDateTime local = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(moment));
    const auto apply = [&](const QString& picture) { return locale_.toString(local, picture).toStdString(); };
    DateTimeTexts texts;
    for (QLocale::FormatType kind : {QLocale::ShortFormat, QLocale::NarrowFormat})
        texts.shortDates.push_back(apply(locale_.dateFormat(kind)));
    texts.longDates.push_back(apply(locale_.dateFormat(QLocale::LongFormat)));
    for (QLocale::FormatType kind : {QLocale::ShortFormat, QLocale::LongFormat})
        texts.times.push_back(apply(locale_.timeFormat(kind)));
    return texts;
}

}  // namespace plat::qt
