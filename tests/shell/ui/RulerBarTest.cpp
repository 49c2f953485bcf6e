// The Report window's ruler on the real text: it reads the caret's paragraph and the
// page, draws the band and markers in the palette's colours, and its clicks and drags
// become the paragraph's indents and tab stops, in twips in the saved rich text.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <optional>

#include "platform/Service.h"
#include "platform/SystemInfo.h"
#include "print/PrinterSettings.h"
#include "report/ReportEditor.h"
#include "report/ui/DocumentRtf.h"
#include "shell/ui/CalcReportView.h"
#include "report/ui/ReportFormats.h"
#include "shell/ui/RulerBar.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// The marker rows, as in the ruler's rules: tab marks in the band, the indents'
// triangles at its foot, the left indent's block below them.
constexpr int kTabRow = 14, kTriangleRow = 15, kBlockRow = 21;

class RulerBarTest : public ::testing::Test, protected test::AppFirst {
protected:
    RulerBarTest() {
        Ruler().SetUnits([this] { return unit; });
        view.resize(1000, 300);
        view.show();
        Ruler().Update();
    }
    TRulerBar& Ruler() const { return *view.Ruler(); }
    QTextEdit& Text() const { return *view.TextView(); }
    int X(int twips) const { return Ruler().Scale().PixelOf(twips); }
    QTextBlockFormat Block(int n) const { return Text().document()->findBlockByNumber(n).blockFormat(); }
    void TypeTwoLines() {
        QTest::keyClicks(&Text(), "First line");
        QTest::keyClick(&Text(), Qt::Key_Return);
        QTest::keyClicks(&Text(), "Second line");
        Ruler().Update();
    }
    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(&Ruler(), Qt::LeftButton, {}, from);
        QTest::mouseMove(&Ruler(), (from + to) / 2);
        QTest::mouseMove(&Ruler(), to);
        QTest::mouseRelease(&Ruler(), Qt::LeftButton, {}, to);
    }

    test::HeadlessPlatform platform;
    int unit = units::kInches;
    OVReportView view;
};

TEST_F(RulerBarTest, StandsAboveTheTextAndMeasuresFromTheTextsLeftEdgeAtTheScreensResolution) {
    EXPECT_EQ(Ruler().height(), TRulerBar::kHeight);
    EXPECT_EQ(Ruler().geometry().bottom() + 1, Text().geometry().top());
    EXPECT_EQ(Ruler().Scale().dpi, plat::GetSystemInfo().logicalDpiX);
    const int textLeft = Text().viewport()->mapTo(&view, QPoint(0, 0)).x() +
                         static_cast<int>(Text().document()->documentMargin());
    EXPECT_EQ(Ruler().Scale().origin, textLeft);
    EXPECT_EQ(X(1440), textLeft + Ruler().Scale().dpi);
    // Without the application's page setup, the default page of the user's measurement.
    EXPECT_EQ(Ruler().Page(), RulerPageOf(DefaultPrinterSettings(plat::GetSystemInfo().metric)));
    EXPECT_EQ(Ruler().Unit(), RulerUnitOf(units::kInches));
}

// A screen of another logical resolution (the platform's screen information, which the
// text's layout and the ruler both take it from).
class ScreenAtDpi : public plat::SystemQueries {
public:
    explicit ScreenAtDpi(int dpi) : dpi_(dpi) {}
    plat::TSystemInfo Read() const override {
        plat::TSystemInfo info;
        info.logicalDpiX = info.logicalDpiY = dpi_;
        return info;
    }

private:
    int dpi_;
};

// At 96, 120 and 144 pixels per inch the ruler draws its inch dpi pixels long, a tab stop
// clicked at the inch and an indent dragged to the half inch stand where the text is
// drawn, and the saved rich text keeps them in twips.
TEST(RulerBarScreenTest, TheMarkersStandOverTheTextsIndentsAtAnyResolution) {
    test::TestApp();
    test::HeadlessPlatform platform;
    for (const int dpi : {96, 120, 144}) {
        ScreenAtDpi screen(dpi);
        std::optional<plat::ScopedService<plat::SystemQueries>> scope(std::in_place, screen);
        plat::RefreshSystemInfo();
        {
            OVReportView view;
            view.Ruler()->SetUnits([] { return units::kInches; });
            view.resize(1200, 300);
            view.show();
            TRulerBar& ruler = *view.Ruler();
            QTextEdit& text = *view.TextView();
            ruler.Update();
            const TRulerScale& scale = ruler.Scale();
            EXPECT_EQ(scale.PixelOf(1440) - scale.PixelOf(0), dpi) << dpi;
            // Where the text draws the character at a position, on the ruler.
            const auto drawnAt = [&](int position) {
                QTextCursor cursor(text.document());
                cursor.setPosition(position);
                return ruler.mapFromGlobal(text.viewport()->mapToGlobal(text.cursorRect(cursor).topLeft())).x();
            };
            QTest::keyClicks(&text, "a\tb");
            QTest::mouseClick(&ruler, Qt::LeftButton, {}, QPoint(scale.PixelOf(1440) + 2, kTabRow));
            ruler.Update();
            ASSERT_EQ(text.textCursor().blockFormat().tabPositions().size(), 1) << dpi;
            EXPECT_NEAR(drawnAt(2), scale.PixelOf(1440), 1) << "\"b\" under the tab's mark at " << dpi;

            // The left indent's block dragged to the half inch takes the text there.
            QTest::mousePress(&ruler, Qt::LeftButton, {}, {scale.PixelOf(0), kBlockRow});
            QTest::mouseMove(&ruler, {scale.PixelOf(0) + dpi / 4, kBlockRow});
            QTest::mouseMove(&ruler, {scale.PixelOf(0) + dpi / 2, kBlockRow});
            QTest::mouseRelease(&ruler, Qt::LeftButton, {}, {scale.PixelOf(0) + dpi / 2, kBlockRow});
            ruler.Update();
            EXPECT_NEAR(drawnAt(0), scale.PixelOf(720), 1) << "\"a\" at the indent's mark at " << dpi;
            EXPECT_NEAR(drawnAt(2), scale.PixelOf(1440), 1) << "the tab stays under its mark at " << dpi;

            const std::string rtf = RtfOfDocument(*text.document());
            EXPECT_NE(rtf.find("\\li720"), std::string::npos) << dpi << rtf;
            EXPECT_NE(rtf.find("\\tx1440"), std::string::npos) << dpi << rtf;
        }
        scope.reset();
        plat::RefreshSystemInfo();
    }
}

TEST_F(RulerBarTest, FollowsThePageSetupTheEditorsUnitAndTheTextsScroll) {
    TPrinterSettings settings = DefaultPrinterSettings(false);
    settings.margins = {1440, 720, 2160, 720};
    view.PrintTarget().SetPrinterSettings(&settings);
    unit = units::kPoints;
    Ruler().Update();
    EXPECT_EQ(Ruler().Page(), (TRulerPage{12240, 15840, {1440, 720, 2160, 720}}));
    EXPECT_EQ(Ruler().Unit(), RulerUnitOf(units::kPoints));
    EXPECT_EQ(Ruler().Markers().RightIndent().Position(), 12240 - 1440 - 2160);

    // A long line that does not wrap, scrolled 50 pixels: the ruler moves with the text.
    const int unscrolled = X(1440);
    Text().setLineWrapMode(QTextEdit::NoWrap);
    QTest::keyClicks(&Text(), QString(400, QLatin1Char('x')));
    Text().horizontalScrollBar()->setValue(50);
    ASSERT_EQ(Text().horizontalScrollBar()->value(), 50);
    Ruler().Update();
    EXPECT_EQ(Ruler().Scale().scroll, 50);
    EXPECT_EQ(X(1440), unscrolled - 50);
    view.PrintTarget().SetPrinterSettings(nullptr);
}

TEST_F(RulerBarTest, TheMarkersFollowTheParagraphOfTheCaret) {
    TypeTwoLines();
    QTextBlockFormat indented;
    indented.setLeftMargin(TwipsToPixels(1440));
    indented.setTextIndent(TwipsToPixels(-720));
    indented.setRightMargin(TwipsToPixels(360));
    // Qt counts the tab stop from the first line's start, half an inch in.
    indented.setTabPositions({QTextOption::Tab(TwipsToPixels(2160 - 720), QTextOption::RightTab)});
    QTextCursor(Text().document()->findBlockByNumber(1)).setBlockFormat(indented);
    Ruler().Update();
    const TRulerMarkers& m = Ruler().Markers();
    EXPECT_EQ(m.LeftIndent().Position(), 1440);
    EXPECT_EQ(m.FirstLine().Position(), 720);
    EXPECT_EQ(m.RightIndent().Position(), Ruler().Page().TextWidth() - 360);
    EXPECT_EQ(m.TabPositions(), std::vector<int>{2160});
    QTextCursor up = Text().textCursor();
    up.movePosition(QTextCursor::Start);
    Text().setTextCursor(up);
    Ruler().Update();
    EXPECT_EQ(m.LeftIndent().Position(), 0);
    EXPECT_TRUE(m.TabPositions().empty());
}

TEST_F(RulerBarTest, AClickMakesATabStopAnInchInTheSavedTextAndDraggingItOffTheBandRemovesIt) {
    TypeTwoLines();
    // Two pixels right of the inch: on the grid of sixteenths, the inch itself.
    QTest::mouseClick(&Ruler(), Qt::LeftButton, {}, QPoint(X(1440) + 2, kTabRow));
    ASSERT_EQ(Block(1).tabPositions().size(), 1);
    EXPECT_EQ(Block(1).tabPositions()[0].position, 96.0) << "an inch of the 96 dpi page";
    EXPECT_TRUE(Block(0).tabPositions().isEmpty()) << "only the caret's paragraph";
    EXPECT_NE(RtfOfDocument(*Text().document()).find("\\tx1440"), std::string::npos);
    EXPECT_EQ(Ruler().Markers().TabPositions(), std::vector<int>{1440});

    Drag({X(1440) + 2, kTabRow}, {X(1440) + 2, 60});
    EXPECT_TRUE(Block(1).tabPositions().isEmpty());
    EXPECT_TRUE(Ruler().Markers().TabPositions().empty());
}

TEST_F(RulerBarTest, DraggingTheLeftIndentsBlockIndentsTheWholeParagraphAndTheTriangleHangsIt) {
    TypeTwoLines();
    Text().selectAll();
    Drag({X(0), kBlockRow}, {X(0) + Ruler().Scale().dpi, kBlockRow});
    for (int n : {0, 1}) {
        EXPECT_EQ(PixelsToTwips(Block(n).leftMargin()), 1440) << n;
        EXPECT_EQ(Block(n).textIndent(), 0) << n;
    }
    Drag({X(1440), kTriangleRow}, {X(1440) + Ruler().Scale().dpi / 2, kTriangleRow});
    EXPECT_EQ(ParaIndentsOf(Block(0)), (TParaIndents{1440, 720, 0, {}}));
    EXPECT_EQ(PixelsToTwips(Block(0).leftMargin()), 2160);
    EXPECT_EQ(PixelsToTwips(Block(0).textIndent()), -720);
    EXPECT_EQ(Block(0).alignment(), Qt::AlignLeft) << "the paragraph's other attributes stay";
}

TEST_F(RulerBarTest, AClickOnAMarkerThatMovesNothingLeavesTheTextUnmodified) {
    TypeTwoLines();
    Text().document()->setModified(false);
    QTest::mouseClick(&Ruler(), Qt::LeftButton, {}, QPoint(X(0), kBlockRow));
    EXPECT_FALSE(Text().document()->isModified());
    QTest::mouseClick(&Ruler(), Qt::LeftButton, {}, QPoint(X(1440) + 2, kTabRow));
    EXPECT_TRUE(Text().document()->isModified());
    Text().undo();
    EXPECT_TRUE(Block(1).tabPositions().isEmpty()) << "the tab stop is one step to undo";
}

TEST_F(RulerBarTest, ATabStopLeftInPlaceKeepsItsKind) {
    TypeTwoLines();
    QTextBlockFormat tabs;
    tabs.setTabPositions({QTextOption::Tab(TwipsToPixels(2880), QTextOption::RightTab)});
    Text().textCursor().mergeBlockFormat(tabs);
    Ruler().Update();
    QTest::mouseClick(&Ruler(), Qt::LeftButton, {}, QPoint(X(1440) + 2, kTabRow));
    const QList<QTextOption::Tab> now = Block(1).tabPositions();
    ASSERT_EQ(now.size(), 2);
    EXPECT_EQ(now[0].type, QTextOption::LeftTab);
    EXPECT_EQ(now[1].type, QTextOption::RightTab);
}

TEST_F(RulerBarTest, TabStopsKeepTheirPlaceFromTheMarginWhenTheIndentMoves) {
    TypeTwoLines();
    QTest::mouseClick(&Ruler(), Qt::LeftButton, {}, QPoint(X(1440) + 2, kTabRow));
    Drag({X(0), kBlockRow}, {X(0) + Ruler().Scale().dpi / 2, kBlockRow});
    EXPECT_EQ(ParaIndentsOf(Block(1)), (TParaIndents{720, 0, 0, {1440}}));
    EXPECT_EQ(Block(1).tabPositions()[0].position, TwipsToPixels(720)) << "half an inch past the first line's start";
    const std::string rtf = RtfOfDocument(*Text().document());
    EXPECT_NE(rtf.find("\\li720"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\tx1440"), std::string::npos) << rtf;
}

TEST_F(RulerBarTest, ADragShowsALineDownTheTextAtTheMarker) {
    TypeTwoLines();
    EXPECT_EQ(Ruler().DragLine(), nullptr);
    QTest::mousePress(&Ruler(), Qt::LeftButton, {}, QPoint(X(0), kBlockRow));
    QTest::mouseMove(&Ruler(), QPoint(X(720), kBlockRow));
    const QWidget* line = Ruler().DragLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->mapTo(&view, QPoint(0, 0)).x(), X(720));
    EXPECT_EQ(line->height(), Text().viewport()->height());
    QTest::mouseRelease(&Ruler(), Qt::LeftButton, {}, QPoint(X(720), kBlockRow));
    EXPECT_EQ(Ruler().DragLine(), nullptr);
}

TEST_F(RulerBarTest, PaintsTheWritingAreaThePaperPastTheMarginTicksAndMarkers) {
    const QImage image = Ruler().grab().toImage();
    const QPalette p = Ruler().palette();
    const int bandRow = TRulerMarkers::kBandTop + 4;
    const int textWidth = Ruler().Scale().Pixels(Ruler().Page().TextWidth());
    const int paperEnd = Ruler().Scale().Pixels(Ruler().Page().PaperEnd());
    const int origin = X(0);
    EXPECT_EQ(image.pixelColor(origin + 20, bandRow), p.color(QPalette::Base)) << "the writing area";
    ASSERT_LT(origin + paperEnd, image.width());
    EXPECT_EQ(image.pixelColor(origin + (textWidth + paperEnd) / 2, bandRow), p.color(QPalette::Button))
        << "past the right margin";
    // A medium tick at half an inch, 5 pixels high about the band's row 8.
    EXPECT_EQ(image.pixelColor(X(720), TRulerMarkers::kBandTop + 8), p.color(QPalette::Text));
    EXPECT_EQ(image.pixelColor(X(720), TRulerMarkers::kBandTop + 4), p.color(QPalette::Base));
    // The left indent's block at the margin, in the button colours.
    EXPECT_EQ(image.pixelColor(X(0), kBlockRow), p.color(QPalette::Button));
    EXPECT_EQ(image.pixelColor(X(0), kBlockRow - 2), p.color(QPalette::ButtonText));

    // A change of the system's colours draws the markers in the new ones.
    QPalette green = p;
    green.setColor(QPalette::Button, QColor(0, 160, 0));
    Ruler().setPalette(green);
    EXPECT_EQ(Ruler().grab().toImage().pixelColor(X(0), kBlockRow), QColor(0, 160, 0));
    Ruler().setPalette(p);

    unit = units::kUnset;
    Ruler().Update();
    const QImage blank = Ruler().grab().toImage();
    EXPECT_EQ(blank.pixelColor(origin + 20, bandRow), p.color(QPalette::Button)) << "no unit, no ruler";
}

}  // namespace
}  // namespace bw
