#pragma once
#include <QLocale>

#include "platform/LocaleFormats.h"

namespace plat::qt {

// The locale's short and narrow date formats, its long date format and its short and long
// time formats; the user's own locale unless another is given.
class QtLocaleFormats : public LocaleFormats {
public:
    explicit QtLocaleFormats(const QLocale& locale = QLocale::system()) : locale_(locale) {}
    std::time_t Now() const override;
    DateTimeTexts Format(std::time_t moment) const override;

private:
    QLocale locale_;
};

}  // namespace plat::qt
