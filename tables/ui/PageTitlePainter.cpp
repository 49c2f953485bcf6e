/*
 * Prints a line of text and a rule at the top of a page and hands back the rectangle beneath; the
 * window title stands in for an inactive title item.
 */
#include "tables/ui/PageTitlePainter.h"

#include <QFontMetrics>
#include <QPainter>

#include "core/numbers/NumberFormat.h"

namespace bw {

namespace {
constexpr int kRuleGap = 4;
}

std::string TPageTitlePainter::TitleText() const {
    const TPrintTitleItem title = titles_.GetTitleItem();
    return title.IsActive() ? title.GetText() : windowTitle_;
}

std::string TPageTitlePainter::PageText(int pageNumber) const {
    const TPrintTitleItem item = titles_.GetPageNumberItem();
    if (!item.IsActive()) return {};
    return item.GetText() + " " + FormatInteger(pageNumber);
}

QRect TPageTitlePainter::Draw(QPainter& painter, const QRect& page, int pageNumber) const {
    // Measured for the painter's device, so the widths match its resolution.
    const QFontMetrics metrics(painter.font(), painter.device());
    const QString title = QString::fromStdString(TitleText());
    const QString number = QString::fromStdString(PageText(pageNumber));
    const int height = metrics.height();
    const QRect band(page.left(), page.top(), page.width(), height);
    const bool bothFit = metrics.horizontalAdvance(title) + metrics.horizontalAdvance(number) + metrics.averageCharWidth() * 2 <= page.width();
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, title);
    if (!number.isEmpty() && bothFit) painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, number);
    // With a page top of 0 and a text height of 16, the band ends at 15, the rule lies at 15 + 2 =
    // 17 and the rest starts at 16 + 8 = 24.
    const int ruleY = band.bottom() + kRuleGap / 2;
    painter.drawLine(page.left(), ruleY, page.right(), ruleY);
    return page.adjusted(0, height + kRuleGap * 2, 0, 0);
}

}  // namespace bw
