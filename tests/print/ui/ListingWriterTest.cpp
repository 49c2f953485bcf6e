// The listing writer on a printer's pages: lines, pages and the recorded pages printed
// one by one.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <functional>

#include "print/ui/ListingWriter.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

TFontSpec ListingFont() {
    TFontSpec font;
    font.logFont.SetFaceName("Courier New");
    font.pointSize = 10;
    return font;
}

// A listing that writes what its script writes and notes where each page's first line
// lay.
class ScriptedListing : public TListingContent {
public:
    std::function<void(TListingWriter&)> script;
    std::vector<int> firstLineY;
    std::vector<int> startedPages;
    TListingWriter* writer = nullptr;

    TListingWriter& Writer() override { return *writer; }
    void PrintPage(QPainter& painter, int page) override { writer->PrintPage(painter, page); }
    void Compose(TListingWriter& w) override {
        if (script) script(w);
    }
    void StartPage(const QRect&, int page) override {
        startedPages.push_back(page);
        firstLineY.push_back(writer->GetY());
    }
};

// A sheet of 850 by 1100 pixels at 100 dpi, margins of 50.
struct Sheet {
    QImage image{850, 1100, QImage::Format_RGB32};
    QPainter painter;
    Sheet() {
        image.setDotsPerMeterX(3937);
        image.setDotsPerMeterY(3937);
        image.fill(Qt::white);
        painter.begin(&image);
    }
    QRect Paper() const { return image.rect(); }
    QRect Margins() const { return image.rect().adjusted(50, 50, -50, -50); }
    bool Blank() const {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white)) return false;
        return true;
    }
};

class ListingWriterTest : public ::testing::Test {
protected:
    ListingWriterTest() {
        test::TestApp();
        listing.writer = &writer;
    }
    ScriptedListing listing;
    TRecordedListingWriter writer{listing, ListingFont()};
};

TEST_F(ListingWriterTest, AListingThatWritesNothingHasOnePage) {
    Sheet sheet;
    EXPECT_EQ(writer.Layout(sheet.painter, sheet.Paper(), sheet.Margins()), 1);
    EXPECT_EQ(writer.RecordedPages(), 1);
    EXPECT_EQ(listing.startedPages, (std::vector<int>{1}));
}

TEST_F(ListingWriterTest, TheFontSetsTheLineAndTheTextAreaKeepsTwoLinesAtTheFoot) {
    Sheet sheet;
    writer.Layout(sheet.painter, sheet.Paper(), sheet.Margins());
    QFont font("Courier New");
    font.setPixelSize(14);  // 10 points at 100 dpi
    const QFontMetrics metrics(font, &sheet.image);
    EXPECT_EQ(writer.LineHeight(), metrics.ascent() + metrics.descent() + metrics.leading());
    EXPECT_EQ(writer.GetLineGap(), writer.LineHeight() / 20);
    EXPECT_GT(writer.CharWidth(), 0);
    EXPECT_EQ(writer.TextRect().top(), 50);
    EXPECT_EQ(writer.TextRect().height(), 1000 - 2 * writer.LineHeight());
}

TEST_F(ListingWriterTest, ALineThatWouldReachTheLastLineOfTheAreaStartsANewPage) {
    Sheet sheet;
    // Counted by hand from the area: the first line one line below the top, each further
    // line one line and its gap lower, none at or below the bottom less one line.
    writer.Layout(sheet.painter, sheet.Paper(), sheet.Margins());
    const int line = writer.LineHeight();
    const int step = line + line / 20;
    const int bottom = 50 + 1000 - 2 * line;
    int perPage = 1;
    while (50 + line + perPage * step < bottom - line) ++perPage;

    const struct {
        int lines, pages;
    } cases[] = {{2 * perPage + 1, 3}, {perPage - 1, 1}, {3 * perPage, 4} /* the last line's step opens a page */};
    for (const auto& c : cases) {
        listing.script = [&](TListingWriter& w) {
            for (int n = 1; n <= c.lines; ++n) w.WriteLine("Line " + std::to_string(n));
        };
        listing.firstLineY.clear();
        listing.startedPages.clear();
        EXPECT_EQ(writer.Layout(sheet.painter, sheet.Paper(), sheet.Margins()), c.pages) << c.lines;
        EXPECT_EQ(static_cast<int>(listing.startedPages.size()), c.pages);
        for (int y : listing.firstLineY) EXPECT_EQ(y, 50 + line);
    }
}

TEST_F(ListingWriterTest, APageStartThatWritesLinesDoesNotOpenAnotherPage) {
    struct Heading : ScriptedListing {
        void StartPage(const QRect& text, int page) override {
            ScriptedListing::StartPage(text, page);
            for (int n = 0; n < 200; ++n) writer->WriteLine("heading");  // more than a page
        }
    } heading;
    TRecordedListingWriter own{heading, ListingFont()};
    heading.writer = &own;
    Sheet sheet;
    EXPECT_EQ(own.Layout(sheet.painter, sheet.Paper(), sheet.Margins()), 1);
}

TEST_F(ListingWriterTest, CellsAndRulesDrawOnTheCurrentLineOfTheRecordedPage) {
    listing.script = [](TListingWriter& w) {
        w.SetEqualColumns(2);
        w.DrawCell("right", 1, TListingWriter::kRight);
        const int y = w.GetY();
        w.DrawCell("left", 2, TListingWriter::kLeft);
        EXPECT_EQ(w.GetY(), y);  // a cell does not advance
        w.DrawRule();
    };
    Sheet layout;
    writer.Layout(layout.painter, layout.Paper(), layout.Margins());
    EXPECT_TRUE(layout.Blank());  // everything went into the recording

    Sheet printed;
    listing.PrintPage(printed.painter, 1);
    printed.painter.end();
    const int line = writer.LineHeight();
    const auto inkIn = [&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (printed.image.pixelColor(x, y) != QColor(Qt::white)) return true;
        return false;
    };
    const int row = 50 + line;
    EXPECT_TRUE(inkIn(325, 425, row, row + line));   // right-aligned end of column 1
    EXPECT_FALSE(inkIn(50, 200, row, row + line));   // nothing at its left
    EXPECT_TRUE(inkIn(425, 525, row, row + line));   // start of column 2
    EXPECT_TRUE(inkIn(60, 790, row + line - 1, row + line + 2));  // the rule, a line down
}

TEST_F(ListingWriterTest, OnlyRecordedPagesPrint) {
    listing.script = [](TListingWriter& w) { w.WriteLine("only line"); };
    Sheet layout;
    writer.Layout(layout.painter, layout.Paper(), layout.Margins());
    for (int page : {0, 2, -1}) {
        Sheet sheet;
        listing.PrintPage(sheet.painter, page);
        EXPECT_TRUE(sheet.Blank()) << page;
    }
    Sheet first;
    listing.PrintPage(first.painter, 1);
    EXPECT_FALSE(first.Blank());
}

TEST_F(ListingWriterTest, APageThatCannotBeKeptMarksTheListingIncomplete) {
    struct TwoPagesOnly : TRecordedListingWriter {
        using TRecordedListingWriter::TRecordedListingWriter;
        bool AddPage() override { return RecordedPages() < 2 && TRecordedListingWriter::AddPage(); }
    } limited{listing, ListingFont()};
    listing.writer = &limited;
    listing.script = [](TListingWriter& w) {
        for (int n = 0; n < 200; ++n) w.WriteLine("Line " + std::to_string(n));
    };
    Sheet sheet;
    EXPECT_GT(limited.Layout(sheet.painter, sheet.Paper(), sheet.Margins()), 2);
    EXPECT_EQ(limited.RecordedPages(), 2);
    EXPECT_TRUE(limited.Incomplete());
    // Laid out again, the list starts afresh.
    listing.script = nullptr;
    limited.Layout(sheet.painter, sheet.Paper(), sheet.Margins());
    EXPECT_FALSE(limited.Incomplete());
}

// The ink's bounding box in the image; an empty rectangle when it is blank.
QRect InkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(ListingWriterTest, APlainWriterDrawsAfterTheLayoutOnlyOnThePageItIsGiven) {
    TListingWriter plain{listing, ListingFont()};
    listing.writer = &plain;
    Sheet layout;
    plain.Layout(layout.painter, layout.Paper(), layout.Margins());
    const TIntRect box{300, 500, 500, 600};

    Sheet unset;
    plain.DrawTextIn("MMMM", box, TListingWriter::kCentre);
    unset.painter.end();
    EXPECT_TRUE(unset.Blank());

    // Each alignment puts the ink against its edge of the box, or about its middle, and
    // centres it down the box.
    const struct {
        int16_t alignment;
        int left, right;  // where the ink's edges lie, within a few pixels; -1 anywhere
    } cases[] = {{TListingWriter::kLeft, 300, -1}, {TListingWriter::kRight, -1, 500}, {TListingWriter::kCentre, -1, -1}};
    int plainHeight = 0;
    for (const auto& c : cases) {
        Sheet page;
        plain.DrawOn(&page.painter);
        plain.DrawTextIn("MMMM", box, c.alignment);
        plain.DrawOn(nullptr);
        plain.DrawTextIn("MMMM", {50, 50, 250, 100}, c.alignment);  // given back: nowhere
        page.painter.end();
        const QRect ink = InkBox(page.image);
        ASSERT_FALSE(ink.isEmpty()) << c.alignment;
        EXPECT_GE(ink.left(), 300);
        EXPECT_LE(ink.right(), 500);
        if (c.left >= 0) {
            EXPECT_LE(ink.left() - c.left, 3) << c.alignment;
        }
        if (c.right >= 0) {
            EXPECT_LE(c.right - ink.right(), 3) << c.alignment;
        }
        if (c.alignment == TListingWriter::kCentre) {
            EXPECT_LE(std::abs(ink.left() + ink.right() - 800), 4);
        }
        EXPECT_LE(std::abs(ink.top() + ink.bottom() - 1100), 8) << "about the box's middle, 550";
        plainHeight = ink.height();
    }

    // Larger on the page, by the page's resolution: 6 points are 8 pixels at 100 dpi, on a
    // font of 14.
    Sheet larger;
    plain.DrawOn(&larger.painter);
    plain.SetFontStyle(TListingWriter::kBold, 6);
    plain.DrawTextIn("MMMM", box, TListingWriter::kCentre);
    plain.RestoreFont();
    plain.DrawOn(nullptr);
    larger.painter.end();
    EXPECT_GT(InkBox(larger.image).height(), plainHeight + 4);
}

}  // namespace
}  // namespace bw
