// The Data and Result windows' sheets as a user meets them: typing a coordinate moves the
// joint in the Frame window, a block of cells goes from one place to another by the keys
// and by the Edit menu, a text that is no number is refused with its reason, the load-case
// choice serves the sheets of the shown case, texts are drawn whole, and a drag past the
// sheet's edge scrolls it; the Numbers dialog changes how the sheet writes its values.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <algorithm>
#include <vector>

#include "model/records/FrameModel.h"
#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "shell/ui/Application.h"
#include "shell/ui/ChildFrame.h"
#include "shell/ui/DataSheetWindow.h"
#include "shell/ui/ModelView.h"
#include "tables/ui/GridPainter.h"
#include "tests/journeys/Journey.h"

namespace bw::journey {
namespace {

constexpr int kX = 3, kY = 4;  // the Joints sheet's coordinate columns

class DataSheetJourney : public Journey {
protected:
    TDataSheetWindowView& Data() const { return static_cast<TDataSheetWindowView&>(View(2)); }
    TBrowserGridWidget& Grid() const { return Data().Sheets().CurrentView()->GridWidget(); }
    QWidget& Cells() const { return *Grid().viewport(); }
    QPoint CellCentre(int row, int column) const { return Grid().CellRect(row, column).center(); }
    std::string CellText(int row, int column) const { return Grid().Core().Cells().CellLook(row, column).Text; }
    TPoint3D Joint(int j) const { return Document().Model().Joints.At(j).Position; }

    // Clicks the tab of a sheet window that reads `title`: the Data window's by default.
    void ShowTab(const QString& title) { ShowTab(Data(), title); }
    void ShowTab(TSheetWindowView& window, const QString& title) {
        QTabBar& tabs = window.Sheets().Tabs();
        for (int i = 0; i < tabs.count(); ++i) {
            if (tabs.tabText(i) != title) continue;
            Click(tabs, tabs.tabRect(i).center());
            return;
        }
        ADD_FAILURE() << "no tab reads " << title.toStdString();
    }

    // The Frame window as it is drawn now, and where it draws joint j in it.
    QImage FramePicture() { return Picture(View(1)); }
    QPoint FramePoint(int j) const {
        const TScreenPoint p = static_cast<const BWThreeDView&>(View(1)).Points().JointPositionInView(j, 0);
        return {p.x, p.y};
    }
    // Something other than the background (the colour of the top left corner) is drawn
    // within two pixels of `at`.
    static bool DrawnNear(const QImage& picture, QPoint at) {
        const QRgb background = picture.pixel(1, 1);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (picture.rect().contains(at + QPoint(dx, dy)) && picture.pixel(at + QPoint(dx, dy)) != background)
                    return true;
        return false;
    }
    // Whether the Case menu offers the item now, as the user sees it when the menu opens.
    bool CaseMenuItemEnabled(const QString& text) {
        Menu({"Case"});
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        bool enabled = false, found = false;
        if (menu)
            for (QAction* a : menu->actions())
                if (ItemText(a->text()) == text) found = true, enabled = a->isEnabled();
        EXPECT_TRUE(found) << "the Case menu has no " << text.toStdString();
        Key(Qt::Key_Escape);
        return enabled;
    }
    // Halfway along the member from joint a to joint b in the Frame window.
    QPoint FrameMidpoint(int a, int b) const { return (FramePoint(a) + FramePoint(b)) / 2; }
};

TEST_F(DataSheetJourney, TypingACoordinateMovesTheJointAndBlocksCopyAndPaste) {
    Start(ExamplesFolder() + "/building.bwd");
    // The Data window across the lower half, below the Frame window.
    Menu({"Window", "Editing Layout"});
    Menu({"Window", "2 Data"});
    ShowTab("Joints");
    Keep(FramePicture(), "frame-before");
    // Joint 13 tops the column over joint 7; moved to x = 1.5 m the column leans.
    const QImage before = FramePicture();
    const QPoint oldColumn = FrameMidpoint(7, 13);
    ASSERT_TRUE(DrawnNear(before, oldColumn));

    Click(Cells(), CellCentre(13, kX));
    Type("1.5");

    Key(Qt::Key_Return);
    EXPECT_EQ(CellText(13, kX), "1.500");
    EXPECT_DOUBLE_EQ(Joint(13).x, 1.5);
    const QImage moved = FramePicture();
    Keep(moved, "frame-moved");
    const QPoint leaning = FrameMidpoint(7, 13);
    EXPECT_NE(leaning, oldColumn);
    EXPECT_FALSE(DrawnNear(before, leaning)) << "the picture before has nothing there";
    EXPECT_TRUE(DrawnNear(moved, leaning)) << "the leaning column is drawn";

    // Ctrl+C of joint 13's x and y, Ctrl+V at joint 16's: the column behind leans as well,
    // and nothing stands at x = 0 any more.
    Drag(Cells(), CellCentre(13, kX), CellCentre(13, kY));
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "1.500\t7.200\r\n");
    Click(Cells(), CellCentre(16, kX));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(CellText(16, kX), "1.500");
    EXPECT_EQ(CellText(16, kY), "7.200");
    EXPECT_DOUBLE_EQ(Joint(16).x, 1.5);
    EXPECT_DOUBLE_EQ(Joint(16).z, 5.0);
    const QImage pasted = FramePicture();
    Keep(pasted, "frame-pasted");
    EXPECT_TRUE(DrawnNear(moved, oldColumn)) << "the column behind stood there";
    EXPECT_FALSE(DrawnNear(pasted, oldColumn)) << "both columns lean";

    // Edit > Copy of joint 1's x and Edit > Paste at joint 16's: that column stands again.
    Click(Cells(), CellCentre(1, kX));
    Menu({"Edit", "Copy"});
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "0.000\r\n");
    Click(Cells(), CellCentre(16, kX));
    Menu({"Edit", "Paste"});
    EXPECT_EQ(CellText(16, kX), "0.000");
    EXPECT_DOUBLE_EQ(Joint(16).x, 0.0);
    EXPECT_TRUE(DrawnNear(FramePicture(), oldColumn));

    // View > Numbers... with one decimal: the sheet shows the same coordinates so.
    WhenOpens([this](QWidget& d) {
        Fill(*Control(d, dlg::Numerics::Decimals), "1");
        Press(d, "OK");
    });
    Menu({"View", "Numbers..."});
    EXPECT_EQ(CellText(13, kX), "1.5");
    EXPECT_EQ(CellText(13, kY), "7.2");
    EXPECT_EQ(Document().Numbers().decimals, 1);
}

// A typed cell is one step of the model's history, which the Data and Result windows
// take back and do again as the Frame window does.
TEST_F(DataSheetJourney, ATypedCellIsOneUndoStepTakenBackFromTheDataWindow) {
    Start(ExamplesFolder() + "/building.bwd");
    Menu({"Window", "Editing Layout"});
    Menu({"Window", "2 Data"});
    ShowTab("Joints");
    const TPoint3D before = Joint(13);
    const std::string beforeText = CellText(13, kX);
    ASSERT_NE(before.x, 1.5);

    Click(Cells(), CellCentre(13, kX));
    Type("1.5");
    Key(Qt::Key_Return);
    ASSERT_DOUBLE_EQ(Joint(13).x, 1.5);

    Key(Cells(), Qt::Key_Z, Qt::ControlModifier);
    Settle(50);
    EXPECT_DOUBLE_EQ(Joint(13).x, before.x) << "the typed-over value is back";
    EXPECT_EQ(CellText(13, kX), beforeText);

    // Redo from the Result window by its menu item, named after the sheet.
    Menu({"Window", "4 Result"});
    Menu({"Edit", "Redo (Joints)"});
    EXPECT_DOUBLE_EQ(Joint(13).x, 1.5);
    Menu({"Window", "2 Data"});
    Menu({"Edit", "Undo (Joints)"});
    EXPECT_DOUBLE_EQ(Joint(13).x, before.x);
}

TEST_F(DataSheetJourney, ATextThatIsNoNumberIsRefusedWithItsReasonAndTheCellStaysInEdit) {
    Start(ExamplesFolder() + "/building.bwd");
    Menu({"Window", "Editing Layout"});
    Menu({"Window", "2 Data"});
    ShowTab("Joints");
    Click(Cells(), CellCentre(2, kX));
    QString said;
    WhenOpens([this, &said](QWidget& box) {
        for (QLabel* label : box.findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty()) said = label->text();
        Press(box, "OK");
    });
    Type("2*(3");
    Key(Qt::Key_Return);
    WaitUntil([this] { return PendingWindows() == 0; });
    Settle();
    EXPECT_EQ(said.toStdString(), "Missing bracket");
    Keep(Picture(Data()), "refused-in-edit");
    ASSERT_TRUE(Grid().IsEditing()) << "the cell stays in edit";
    auto* editor = qobject_cast<QLineEdit*>(Grid().Editor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text().toStdString(), "2*(3");
    EXPECT_DOUBLE_EQ(Joint(2).x, 6.0);
    // The text, selected, is typed over with a number.
    Type("2*(3+1)");
    Key(Qt::Key_Return);
    EXPECT_FALSE(Grid().IsEditing());
    EXPECT_EQ(CellText(2, kX), "8.000");
    EXPECT_DOUBLE_EQ(Joint(2).x, 8.0);
}

TEST_F(DataSheetJourney, TheLoadCaseBarAndCommandsServeTheSheetsOfTheShownCase) {
    Start(ExamplesFolder() + "/building.bwd");
    Menu({"Window", "Editing Layout"});
    Menu({"Window", "2 Data"});
    QComboBox* bar = App().LoadCaseBar()->Selector();
    struct Tab {
        const char* title;
        bool takesCase;
    };
    const Tab tabs[] = {{"Joints", false},      {"Joint Loads", true}, {"Member Loads", true},
                        {"Thermal Loads", true}, {"Restraints", false}, {"Step Load", false},
                        {"Load Cases", true},    {"Analysis Settings", false}};
    for (const Tab& tab : tabs) {
        ShowTab(tab.title);
        Settle();
        EXPECT_EQ(bar->isEnabled(), tab.takesCase) << tab.title;
        EXPECT_EQ(CaseMenuItemEnabled("Load Case..."), tab.takesCase) << tab.title;
        EXPECT_EQ(CaseMenuItemEnabled("2 Floor load"), tab.takesCase) << tab.title;
    }
    // On a load sheet the second case is chosen from the list and its loads are shown.
    ShowTab("Joint Loads");
    Menu({"Case", "2 Floor load"});
    EXPECT_EQ(bar->currentText().toStdString(), "2  Floor load");
    EXPECT_EQ(Document().ShownKey().index, 2);
}

TEST_F(DataSheetJourney, DraggingASelectionPastTheSheetsEdgeScrollsIt) {
    Start(ExamplesFolder() + "/building.bwd");
    Menu({"Window", "Editing Layout"});
    Menu({"Window", "2 Data"});
    ShowTab("Member Geometry");
    TGridCore& core = Grid().Core();
    const int rowHeight = Grid().CellRect(2, 1).top() - Grid().CellRect(1, 1).top();
    const int shown = (Cells().height() - Grid().CellRect(1, 1).top()) / rowHeight;
    ASSERT_LT(shown, core.GetRowCount()) << "the members do not all fit in the window";
    // Held below the last row shown, the selection goes on down the sheet.
    const QPoint below(CellCentre(1, 2).x(), Cells().height() + 15);
    Drag(Cells(), CellCentre(1, 2), below, Qt::LeftButton, Qt::NoModifier, 1500);
    Keep(Picture(Data()), "dragged-past-the-edge");
    TGridRange range;
    ASSERT_TRUE(core.Selection().GetSelection(range));
    EXPECT_EQ(range.Top, 1);
    EXPECT_GT(range.Bottom, shown + 1) << "the drag went past the rows shown";
    EXPECT_GT(Grid().verticalScrollBar()->value(), 0) << "the sheet scrolled";
    const int bottom = range.Bottom;
    Settle(200);
    ASSERT_TRUE(core.Selection().GetSelection(range));
    EXPECT_EQ(range.Bottom, bottom) << "released, it stops";
}

// Every text of the sheet's grid is drawn whole in its column, and none reads as a
// number below zero that is shown as zero.
void ExpectTextsWholeAndNoMinusZero(TBrowserGridWidget& grid, const std::string& sheet) {
    const QRegularExpression minusZero(QStringLiteral("(^|=)-0[.,]0*$"));
    TGridCore& core = grid.Core();
    for (int r = 0; r <= core.GetRowCount(); ++r) {
        for (int c = 1; c <= core.GetColCount(); ++c) {
            const TCellLook look = core.Cells().CellLook(r, c);
            QFont font = grid.ZoomedFont();
            font.setBold(look.Bold);
            const QString text = QString::fromStdString(look.Text);
            const int room = grid.CellRect(r, c).width() - 2 * kCellPadding;
            for (const QString& line : text.split(u'\n'))
                EXPECT_LE(QFontMetrics(font).horizontalAdvance(line), room)
                    << sheet << " row " << r << " column " << c << ": " << line.toStdString();
            EXPECT_FALSE(minusZero.match(text).hasMatch()) << sheet << " row " << r << ": " << look.Text;
        }
    }
}

TEST_F(DataSheetJourney, ColumnsAreAsWideAsTheirTextsAndNoNumberReadsMinusZero) {
    Start(ExamplesFolder() + "/building.bwd");
    WhenOpens([this](QWidget& dialog) { Press(dialog, "OK"); });
    Key(Qt::Key_F2);
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Menu({"Window", "Result Layout"});
    Menu({"Window", "4 Result"});
    auto& result = static_cast<TSheetWindowView&>(View(4));
    ShowTab(result, "Reactions");
    TBrowserGridWidget& reactions = result.Sheets().CurrentView()->GridWidget();
    reactions.EnsureVisible(reactions.Core().GetRowCount(), 1);
    Settle();
    Keep(Picture(result), "reactions");
    // The last row sums the reactions: "Rx=" and the like with the whole number.
    const int total = reactions.Core().GetRowCount();
    EXPECT_EQ(reactions.Core().Cells().CellLook(total, 1).Text, "Total");
    EXPECT_EQ(reactions.Core().Cells().CellLook(total, 3).Text.rfind("Rx=", 0), 0u);
    ExpectTextsWholeAndNoMinusZero(reactions, "Reactions");

    Menu({"Window", "Editing Layout"});
    Menu({"Window", "2 Data"});
    ShowTab("Member Properties");
    Keep(Picture(Data()), "member-properties");
    EXPECT_EQ(CellText(7, 4), "360UB50.7");
    ExpectTextsWholeAndNoMinusZero(Grid(), "Member Properties");
}

// A fill from the Edit menu and one from the sheet's own right-button menu are each one
// step "Duplicate", which Edit > Undo takes back from another window.
TEST_F(DataSheetJourney, AFillFromTheMenusIsOneStepThatUndoTakesBackFromTheFrameWindow) {
    Start(ExamplesFolder() + "/building.bwd");
    Menu({"Window", "Editing Layout"});
    Menu({"Window", "2 Data"});
    ShowTab("Joints");
    const int rows = Grid().Core().GetRowCount();
    std::vector<double> xs, ys;
    for (int j = 1; j <= rows; ++j) xs.push_back(Joint(j).x), ys.push_back(Joint(j).y);
    ASSERT_NE(std::count(xs.begin(), xs.end(), xs[0]), rows) << "the fill must change something";
    const TModelUndoStack& history = Document().UndoStack();
    const int steps = history.Count();

    // Joint 1's x over every joint, from the Edit menu.
    Drag(Cells(), CellCentre(1, kX), CellCentre(rows, kX));
    Menu({"Edit", "Fill Down"});
    for (int j = 1; j <= rows; ++j) EXPECT_DOUBLE_EQ(Joint(j).x, xs[0]) << j;
    EXPECT_TRUE(history.Pending());
    EXPECT_EQ(history.PendingDescription(), "Duplicate");

    // A joint's x across to its y, from the sheet's right-button menu.
    int raised = 0;
    for (int j = 1; j <= rows && raised == 0; ++j)
        if (ys[j - 1] != xs[0]) raised = j;
    ASSERT_GT(raised, 0);
    Click(Cells(), CellCentre(raised, kY));
    Drag(Cells(), CellCentre(raised, kX), CellCentre(raised, kY));
    ContextMenu(Cells(), CellCentre(raised, kY), {"Fill Right"});
    EXPECT_DOUBLE_EQ(Joint(raised).y, xs[0]);
    EXPECT_EQ(history.Count(), steps + 1);
    EXPECT_EQ(history.PendingDescription(), "Duplicate");

    // Both undone from the Frame window, each at one go.
    Menu({"Window", "1 Frame"});
    Menu({"Edit", "Undo (Duplicate)"});
    EXPECT_DOUBLE_EQ(Joint(raised).y, ys[raised - 1]);
    EXPECT_DOUBLE_EQ(Joint(rows).x, xs[0]);
    Menu({"Edit", "Undo (Duplicate)"});
    for (int j = 1; j <= rows; ++j) EXPECT_DOUBLE_EQ(Joint(j).x, xs[j - 1]) << j;
    Menu({"Window", "2 Data"});
    Settle();
    EXPECT_DOUBLE_EQ(std::stod(CellText(rows, kX)), xs[rows - 1]);
}

// A block pasted from a spreadsheet's text writes many cells, more than the history keeps
// steps; it is one step "Paste" all the same, which Edit > Undo takes back whole.
TEST_F(DataSheetJourney, APasteOfManyCellsIsOneStepThatUndoTakesBackWhole) {
    Start(ExamplesFolder() + "/building.bwd");
    Menu({"Window", "Editing Layout"});
    Menu({"Window", "2 Data"});
    ShowTab("Joints");
    constexpr int kPasted = 12;
    ASSERT_GE(Grid().Core().GetRowCount(), kPasted);
    std::vector<TPoint3D> before;
    QString block;
    for (int j = 1; j <= kPasted; ++j) {
        before.push_back(Joint(j));
        block += QStringLiteral("%1\t%2\n").arg(0.25 * j).arg(0.5 * j);
    }
    QGuiApplication::clipboard()->setText(block);
    const std::string lastYText = CellText(kPasted, kY);

    Click(Cells(), CellCentre(1, kX));
    Key(Qt::Key_V, Qt::ControlModifier);
    for (int j = 1; j <= kPasted; ++j) {
        EXPECT_DOUBLE_EQ(Joint(j).x, 0.25 * j) << j;
        EXPECT_DOUBLE_EQ(Joint(j).y, 0.5 * j) << j;
    }
    const TModelUndoStack& history = Document().UndoStack();
    EXPECT_TRUE(history.Pending());
    EXPECT_EQ(history.PendingDescription(), "Paste");

    Menu({"Edit", "Undo (Paste)"});
    for (int j = 1; j <= kPasted; ++j) {
        EXPECT_DOUBLE_EQ(Joint(j).x, before[j - 1].x) << j;
        EXPECT_DOUBLE_EQ(Joint(j).y, before[j - 1].y) << j;
    }
    Settle();
    EXPECT_EQ(CellText(kPasted, kY), lastYText);
}

}  // namespace
}  // namespace bw::journey
