// The texts a page's titles offer, and where the titles and the body of a page lie.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "print/ui/PageTitles.h"
#include "tests/support/QtTestApplication.h"

namespace bw {
namespace {

// Sets the page count and nothing else, so whatever else the titles need from the source stays at
// its default.
TPageTitleSource Counting(int pages) {
    TPageTitleSource source;
    source.pageCount = pages;
    return source;
}

// The opposite of Counting: a file path and a window text, with the page count and the document
// members left at their defaults.
TPageTitleSource WithFile(const std::string& path, const std::string& frameText) {
    TPageTitleSource source;
    source.hasFilePath = true;
    source.filePath = path;
    source.frameText = frameText;
    return source;
}

// PrintTitleSettings() is shared by the whole program, so the choices of one test would still
// stand in the next. Resetting in both the constructor and the destructor keeps each test apart
// from what ran before and after it.
class PageTitlesTest : public ::testing::Test {
protected:
    PageTitlesTest() { Reset(); }
    ~PageTitlesTest() override { Reset(); }
    static void Reset() {
        for (int n = 0; n < TPrintTitles::kCount; ++n) PrintTitleSettings().ItemAt(n).Init(1);
    }
    // Choices are numbered from 1, so texts[0] is left out and choice k lands at index k - 1 of
    // the result. Comparing the whole vector checks the order and the number of choices together.
    static std::vector<std::string> Offered(const TPrintTitleItem& item) {
        std::vector<std::string> texts;
        for (int k = 1; k <= item.CountChoices(); ++k) texts.push_back(item.texts[static_cast<size_t>(k)]);
        return texts;
    }
    TPageTitles titles;
};

TEST_F(PageTitlesTest, PageThreeOfSevenOffersItsNumbersInOrder) {
    titles.source = [] { return Counting(7); };
    titles.Prepare();
    titles.PreparePageItem(3);
    EXPECT_EQ(Offered(titles.Items().GetPageNumberItem()),
              (std::vector<std::string>{"Page 3", "Page 3 of 7", "Page __"}));
    // No page: nothing offered, so the item does not print.
    titles.PreparePageItem(0);
    // Page 0 has to clear what page 3 put into the item, as both calls work on the same titles
    // object.
    EXPECT_FALSE(titles.Items().GetPageNumberItem().IsActive());
    // A window that does not know its count yet counts one page.
    titles.source = [] { return Counting(0); };
    // Prepare is not repeated after the source is exchanged, so this holds only if PreparePageItem
    // asks the source for the count itself. The count of 0 is raised to 1, giving "Page 1 of 1"
    // and not "Page 1 of 0".
    titles.PreparePageItem(1);
    EXPECT_EQ(titles.Items().GetPageNumberItem().texts[2], "Page 1 of 1");
}

TEST_F(PageTitlesTest, TheOtherItemsOfferTheDateProgramFileAndWindowTexts) {
    std::tm day{};
    // tm_year counts from 1900 and tm_mon from 0, so 127 and 0 mean January 2027. With tm_isdst at
    // -1, mktime works out daylight saving itself, and the local time reads 15:05 in whichever
    // zone the test runs.
    day.tm_year = 127, day.tm_mon = 0, day.tm_mday = 30, day.tm_hour = 15, day.tm_min = 5, day.tm_isdst = -1;
    const std::time_t when = std::mktime(&day);
    titles.source = [] {
        return WithFile("/home/eng/portal.bwd", "Frame - portal.bwd");
    };
    // The moment is passed in, which lets the date texts be compared literally.
    titles.Prepare(when);
    const TPrintTitles& items = titles.Items();
    EXPECT_EQ(Offered(items.GetDateItem()), (std::vector<std::string>{"Saturday, January 30, 2027", "01/30/27",
                                                                      "Sat, Jan 30, 2027",
                                                                      "Saturday, January 30, 2027 15:05:00"}));
    EXPECT_EQ(Offered(items.GetVersionItem()), (std::vector<std::string>{"Braceworks Version 7.06", "Braceworks"}));
    // The full path is choice 1 and the part after the last slash is choice 2.
    EXPECT_EQ(Offered(items.GetFileNameItem()), (std::vector<std::string>{"/home/eng/portal.bwd", "portal.bwd"}));
    EXPECT_EQ(Offered(items.GetFooterItem()), (std::vector<std::string>{"Frame - portal.bwd"}));

    // A document's title comes first, the frame's file name still after it.
    titles.source = [] {
        TPageTitleSource source = WithFile("/a/b.txt", "");
        source.hasDocument = true;
        source.documentTitle = "Report";
        return source;
    };
    titles.Prepare(when);
    // The title takes the place of the full path, so "/a/b.txt" now shows up only as "b.txt".
    EXPECT_EQ(Offered(titles.Items().GetFileNameItem()), (std::vector<std::string>{"Report", "b.txt"}));
    // A frame without a window text: the footer is enabled but does not print.
    EXPECT_EQ(titles.Items().GetFooterItem().enabled, 1);
    // enabled records the user's wish, while IsActive also needs a text to print.
    EXPECT_FALSE(titles.Items().GetFooterItem().IsActive());
}

TEST_F(PageTitlesTest, TheSettingsChoicesAndOwnTextsCarryOverToEveryPage) {
    // A reference to the shared settings, not a copy: the edits must come before Prepare, which
    // takes them up, and the checks after Store read the stored result through it.
    TPrintTitles& settings = PrintTitleSettings();
    settings.ItemAt(TPrintTitles::kTitle).texts[1] = "Portal frame";
    // Choice 2 is the form with the total, so page 2 of a four-page source reads "Page 2 of 4".
    settings.ItemAt(TPrintTitles::kPageNumber).selected = 2;
    settings.ItemAt(TPrintTitles::kDate).SetText("the thirtieth");
    settings.ItemAt(TPrintTitles::kVersion).enabled = 0;
    titles.source = [] { return Counting(4); };
    titles.Prepare();
    titles.PreparePageItem(2);
    const TPrintTitles& items = titles.Items();
    EXPECT_EQ(items.GetTitleItem().GetText(), "Portal frame");
    EXPECT_EQ(items.GetPageNumberItem().GetText(), "Page 2 of 4");
    EXPECT_EQ(items.GetDateItem().GetText(), "the thirtieth");
    EXPECT_FALSE(items.GetVersionItem().IsActive());

    // What the dialog hands back becomes the program-wide choice.
    TPrintTitles edited = items;
    edited.ItemAt(TPrintTitles::kFooter).SetText("Checked");
    titles.Store(edited);
    EXPECT_EQ(settings.GetFooterItem().GetText(), "Checked");
    // The edited copy started from the prepared items, so storing it whole brings the earlier
    // choice 2 back unchanged along with the new footer.
    EXPECT_EQ(settings.GetPageNumberItem().selected, 2);
}

struct Page {
    QImage image{600, 400, QImage::Format_RGB32};
    // Declared after the image it paints on, so it is destroyed first.
    QPainter painter;
    int h = 0;
    Page() {
        image.fill(Qt::white);
        painter.begin(&image);
        QFont font("Arial");
        // A size in pixels keeps the row height independent of the resolution of the device.
        font.setPixelSize(16);
        painter.setFont(font);
        const QFontMetrics m(painter.font(), painter.device());
        // A row is the line height plus a quarter, rounded to the nearest pixel by the + 2: a line
        // of 18 gives 92 / 4 = 23.
        h = ((m.ascent() + m.descent() + m.leading()) * 5 + 2) / 4;
    }
    // Looks for a single pixel that is not white. QRect's right() and bottom() are the last column
    // and row inside the rectangle, hence the <= in both loops. The rectangle must lie within the
    // 600 by 400 image.
    bool InkIn(const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white)) return true;
        return false;
    }
};

TEST_F(PageTitlesTest, TheBodyLeavesRoomForTheActiveItemsAndAGapOfARow) {
    // Measuring fonts and drawing text need a Qt application, so it has to exist before Page is
    // built.
    test::TestApp();
    for (int n = 0; n < TPrintTitles::kCount; ++n) PrintTitleSettings().ItemAt(n).enabled = 0;
    titles.Prepare();
    Page page;
    const QRect area(20, 10, 560, 380);
    const QRect bare = titles.DrawTitles(page.painter, area, true);
    // With nothing to print, a gap of one row still stays above and below: for a row of 23 the
    // body starts at 33 and is 380 - 46 = 334 high.
    EXPECT_EQ(bare, QRect(20, 10 + page.h, 560, 380 - 2 * page.h));

    TPrintTitles& settings = PrintTitleSettings();
    settings.ItemAt(TPrintTitles::kTitle) = {1, {"", "Portal frame"}, 1};
    settings.ItemAt(TPrintTitles::kPageNumber).enabled = 1;
    settings.ItemAt(TPrintTitles::kFooter).SetText("Checked");
    settings.ItemAt(TPrintTitles::kFooter).enabled = 1;
    titles.source = [] { return Counting(2); };
    // The settings changed after the last Prepare and none is called here, so PrintTitles has to
    // take them up itself for the checks below to hold.
    titles.PrintTitles(page.painter, area, 2);
    // The title's row is a quarter higher than an ordinary one, rounded the same way: 23 becomes
    // 117 / 4 = 29.
    const int titleHeight = (page.h * 5 + 2) / 4;
    const QRect body = titles.DrawTitles(page.painter, area, false);
    // From the top: the title, the row of the page number, then the gap. With rows of 23 that is
    // 10 + 29 + 23 + 23 = 85.
    EXPECT_EQ(body.top(), 10 + titleHeight + page.h + page.h);
    // top() + height() is one past the last line of the body, which leaves the footer's row and a
    // gap above the area's end at 390.
    EXPECT_EQ(body.top() + body.height(), 10 + 380 - page.h - page.h);
    page.painter.end();
    // The title centred, the page number at the right of its row, the footer at the bottom.
    EXPECT_TRUE(page.InkIn(QRect(250, 10, 100, titleHeight)));
    EXPECT_FALSE(page.InkIn(QRect(20, 10, 100, titleHeight)));
    // The area ends at x = 580, so this strip is its last 100 pixels.
    EXPECT_TRUE(page.InkIn(QRect(480, 10 + titleHeight, 100, page.h)));
    EXPECT_FALSE(page.InkIn(QRect(20, 10 + titleHeight, 100, page.h)));  // no date
    EXPECT_TRUE(page.InkIn(QRect(20, 390 - page.h, 560, page.h)));
    EXPECT_FALSE(page.InkIn(body));
}

}  // namespace
}  // namespace bw
