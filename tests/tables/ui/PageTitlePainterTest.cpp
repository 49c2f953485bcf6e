// The titles of a printed sheet page: which texts, and where the grid's part begins.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "tables/ui/PageTitlePainter.h"
#include "tests/support/QtTestApplication.h"

namespace bw {
namespace {

TPrintTitles Titles(bool title, bool pageNumber) {
    TPrintTitles titles;
    titles.ItemAt(TPrintTitles::kTitle) = {title ? 1 : 0, {"", "Frame A"}, 1};
    titles.ItemAt(TPrintTitles::kPageNumber) = {pageNumber ? 1 : 0, {"", "Page"}, 1};
    return titles;
}

TEST(PageTitles, TheTitleItemWinsOverTheWindowTitleAndThePageNumberNeedsItsItem) {
    const struct {
        bool title, page;
        std::string titleText, pageText;
    } cases[] = {
        {true, true, "Frame A", "Page 2"},
        {false, true, "Joints", "Page 2"},
        {true, false, "Frame A", ""},
    };
    for (const auto& c : cases) {
        const TPageTitlePainter painter("Joints", Titles(c.title, c.page));
        EXPECT_EQ(painter.TitleText(), c.titleText);
        EXPECT_EQ(painter.PageText(2), c.pageText);
    }
}

// Ink in the last 15 pixels of the title band tells whether the page number was drawn.
constexpr const char* kWindowTitle = "A window title of some length";

QFont TitleFont() {
    QFont font("Arial");
    font.setPixelSize(12);
    return font;
}

bool InkAtRight(int pageWidth, QRect& rest) {
    QImage image(pageWidth, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(TitleFont());
    const TPageTitlePainter titles(kWindowTitle, Titles(false, true));
    rest = titles.Draw(painter, image.rect(), 7);
    painter.end();
    for (int y = 0; y < rest.top() - 8; ++y)  // above the rule
        for (int x = pageWidth - 15; x < pageWidth; ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) return true;
    return false;
}

TEST(PageTitles, ThePageNumberIsDrawnOnlyWhenBothFitAndTheGridStartsBelowTheRule) {
    test::TestApp();
    QRect rest;
    EXPECT_TRUE(InkAtRight(600, rest));
    EXPECT_GT(rest.top(), 12);
    EXPECT_EQ(rest.bottom(), 99);
    // Room for the title alone.
    const int titleWidth = QFontMetrics(TitleFont()).horizontalAdvance(kWindowTitle);
    EXPECT_FALSE(InkAtRight(titleWidth + 20, rest));
}

}  // namespace
}  // namespace bw
