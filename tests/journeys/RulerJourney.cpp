// The Report window's ruler as a user meets it: a click on the ruler makes a tab stop on
// the grid line nearest the inch (in the editor's unit), under which the tabbed text then
// starts; dragging the left indent's block
// indents the caret's paragraph; both are in the saved report; a tab stop dragged off
// the ruler goes; and View > Ruler hides and shows the ruler while the Report window is
// the active one.
#include <QAction>
#include <QTextBlock>
#include <QTextDocument>
#include <filesystem>

#include "resources/CommandIds.h"
#include "shell/ui/MainFrame.h"
#include "report/ui/ReportFormats.h"
#include "report/RulerLayout.h"
#include "shell/ui/RulerBar.h"
#include "tests/journeys/ReportSteps.h"

namespace bw::journey {
namespace {

// The rows of the ruler's band where the tab marks and the left indent's block are drawn.
constexpr int kTabRow = 14, kBlockRow = 21;

class RulerJourney : public ReportJourney {
protected:
    TRulerBar& Ruler() const { return *Report().Ruler(); }
    int X(int twips) const { return Ruler().Scale().PixelOf(twips); }
    QTextBlockFormat Block(int n) const { return Text().document()->findBlockByNumber(n).blockFormat(); }
    // Where the text edit draws the character at a position, from the text's left edge.
    int DrawnAt(int position) const {
        QTextCursor cursor(Text().document());
        cursor.setPosition(position);
        return Text().cursorRect(cursor).left() - static_cast<int>(Text().document()->documentMargin());
    }
    QAction& Item(int command) const { return *static_cast<TMainFrame&>(Main()).Menus().ActionOf(command); }
};

TEST_F(RulerJourney, AClickMakesATabStopTheBlockIndentsTheParagraphAndATabDraggedOffGoes) {
    Start();
    ShowReport();
    Type("Loads on the portal");
    Key(Qt::Key_Return);
    Type("Dead\tLive");
    Settle();
    ASSERT_TRUE(Ruler().isVisible()) << "the ruler shows from the start";
    const int dpi = Ruler().Scale().dpi;
    const int live = Text().document()->findBlockByNumber(1).position() + 5;
    const int beforeTab = DrawnAt(live);

    // Two pixels past the inch mark: the grid line nearest the inch, which is the inch
    // itself in inches and 1420 twips (2.5 cm) in centimetres.
    const int grid = Ruler().Unit().snapGrid;
    ASSERT_GT(grid, 0) << "the ruler is drawn in the editor's unit";
    const int tab = SnapToGrid(Ruler().Scale().TwipsAt(X(1440) + 2), grid);
    EXPECT_EQ(tab, grid == 90 ? 1440 : 1420);
    Click(Ruler(), {X(1440) + 2, kTabRow});
    Settle();
    ASSERT_EQ(Block(1).tabPositions().size(), 1);
    EXPECT_EQ(PixelsToTwips(Block(1).tabPositions()[0].position), tab);
    EXPECT_TRUE(Block(0).tabPositions().isEmpty()) << "the tab stop is the caret's paragraph's";
    EXPECT_NEAR(DrawnAt(live), TwipsToPixels(tab), 1) << "\"Live\" starts at the tab stop, on the 96 dpi page";
    EXPECT_NE(DrawnAt(live), beforeTab) << "and no longer at the default tab";

    // The left indent's block dragged half an inch right takes the first line with it.
    const int indent = SnapToGrid(720, grid);
    Drag(Ruler(), {X(0), kBlockRow}, {X(0) + dpi / 2, kBlockRow});
    Settle();
    EXPECT_EQ(PixelsToTwips(Block(1).leftMargin()), indent);
    EXPECT_EQ(PixelsToTwips(Block(1).textIndent()), 0);
    EXPECT_EQ(PixelsToTwips(Block(0).leftMargin()), 0);
    EXPECT_NEAR(DrawnAt(live - 5), TwipsToPixels(indent), 1) << "\"Dead\" is indented";
    EXPECT_EQ(Ruler().Markers().LeftIndent().Position(), indent);
    EXPECT_EQ(Ruler().Markers().FirstLine().Position(), indent);
    Keep(Picture(Report()), "ruler-tab-and-indent");

    const std::string rtf = SaveReportAs(File("ruler.rpt"));
    EXPECT_NE(rtf.find("\\tx" + std::to_string(tab)), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\li" + std::to_string(indent)), std::string::npos) << rtf;

    // The tab stop dragged down off the ruler is gone.
    Drag(Ruler(), {X(tab) + 2, kTabRow}, {X(tab) + 2, kTabRow + 40});
    Settle();
    EXPECT_TRUE(Block(1).tabPositions().isEmpty());
    EXPECT_TRUE(Ruler().Markers().TabPositions().empty());
    EXPECT_EQ(PixelsToTwips(Block(1).leftMargin()), indent) << "the indents stay";
    WhenOpens([&](QWidget& box) { Press(box, "No"); });
    Quit();
}

TEST_F(RulerJourney, ViewRulerHidesAndShowsTheRulerOfTheActiveReportWindow) {
    Start();
    Settle();
    EXPECT_FALSE(Item(cmd::ViewRuler).isEnabled()) << "the Frame window has no ruler";
    ShowReport();
    Settle();
    EXPECT_TRUE(Item(cmd::ViewRuler).isEnabled());
    EXPECT_TRUE(Item(cmd::ViewRuler).isChecked());
    const int textTop = Text().geometry().top();
    Menu({"View", "Ruler"});
    Settle();
    EXPECT_FALSE(Ruler().isVisible());
    EXPECT_LT(Text().geometry().top(), textTop) << "the text takes the ruler's place";
    EXPECT_FALSE(Item(cmd::ViewRuler).isChecked());
    Menu({"View", "Ruler"});
    Settle();
    EXPECT_TRUE(Ruler().isVisible());
    EXPECT_EQ(Text().geometry().top(), textTop);
    EXPECT_TRUE(Item(cmd::ViewRuler).isChecked());
    Quit();
}

}  // namespace
}  // namespace bw::journey
