// The design sheets as a user meets them: the portal's beam grouped into a design member,
// its design data typed into the Data window's Design Details sheet and taken back by
// Undo, a joint moved lengthening the design lengths at once, and the Result window's
// Design Efficiency sheet listing the design entries.
#include <QApplication>
#include <QMainWindow>
#include <QTabBar>

#include "core/settings/Settings.h"
#include "model/design/DesignData.h"
#include "document/HiddenMode.h"
#include "model/design/DesignEntries.h"
#include "model/records/FrameModel.h"
#include "document/ModelDocument.h"
#include "shell/ui/DataSheetWindow.h"
#include "shell/ui/ResultWindowView.h"
#include "tables/ui/GridPainter.h"
#include "tests/journeys/PortalSteps.h"

namespace bw::journey {
namespace {

// Columns of the AS4100 layout.
constexpr int kMembers = 2, kLabel = 3, kKx = 21, kLcx = 23, kLcy = 24, kMaxDepth = 25;
constexpr int kJointY = 4;  // the Joints sheet's vertical coordinate

class DesignSheetsJourney : public PortalJourney {
protected:
    TSheetWindowView& Window(int kind) const { return dynamic_cast<TSheetWindowView&>(View(kind)); }
    TBrowserGridWidget& Grid(int kind) const { return Window(kind).Sheets().CurrentView()->GridWidget(); }
    QWidget& Cells(int kind) const { return *Grid(kind).viewport(); }
    QPoint CellCentre(int row, int column) const { return Grid(2).CellRect(row, column).center(); }
    std::string CellText(int kind, int row, int column) const {
        return Grid(kind).Core().Cells().CellLook(row, column).Text;
    }
    QString CurrentTabTitle(int kind) const {
        const TMultiSheetView& sheets = Window(kind).Sheets();
        return sheets.Tabs().tabText(sheets.Tabs().currentIndex());
    }
    const TFrameModel& Model() const { return Document().Model(); }
    // The row of the design member, entry position 1 when its members come first.
    int DesignMemberRow() const {
        for (int k = 1; k <= Model().DesignEntries.Count(); ++k)
            if (Model().DesignEntries.Entries.At(k) > 0) return k;
        return 0;
    }
    const TDesignRecord* Record(int k) const {
        const int slot = Model().DesignData.SlotOf(TDesignEntries(Model()).RepresentativeMember(k));
        return slot > 0 ? &Model().DesignData.Records.At(slot) : nullptr;
    }
    // Home brings the first columns into sight; then a click on the row's Label cell and
    // the arrow keys, which scroll the sheet, to the column; the text typed there and Enter.
    void TypeInto(int row, int column, const QString& text) {
        Key(Grid(2), Qt::Key_Home);
        Click(Cells(2), CellCentre(row, kLabel));
        for (int c = kLabel; c < column; ++c) Key(Qt::Key_Right);
        Type(text);
        Key(Qt::Key_Return);
        Settle();
    }
};

TEST_F(DesignSheetsJourney, DesignDetailsAreTypedAndUndoneAndTheEfficiencySheetListsTheEntries) {
    Start();
    GeneratePortal();
    GiveSections();
    // The beam's members, picked by Edit > Select > Horizontal, become one design member.
    const int members = Model().Members.Count();
    GroupBeam();
    ASSERT_EQ(Model().DesignMembers.Count(), 1) << "Ctrl+G grouped the beam";
    ASSERT_LT(Model().DesignEntries.Count(), members);
    const int row = DesignMemberRow();
    ASSERT_GT(row, 0);

    // View > Display > Data > Design Details brings the Data window up at its last tab.
    Menu({"View", "Display", "Data", "Design Details"});
    ASSERT_TRUE(WaitUntil([this] { return CurrentTabTitle(2) == "Design Details"; }));
    EXPECT_EQ(Grid(2).Core().GetColumnInfoCount(), 28) << "the new model's code is AS4100";
    EXPECT_NE(CellText(2, row, kMembers).find(','), std::string::npos) << CellText(2, row, kMembers);

    // Kx typed for the design member goes into its record as one undo step.
    TypeInto(row, kKx, "0.7");
    ASSERT_NE(Record(row), nullptr);
    EXPECT_FLOAT_EQ(Record(row)->Kx, 0.7f);
    EXPECT_EQ(CellText(2, row, kKx), "0.700");
    // A size limit switched on, then off again with "-".
    TypeInto(row, kMaxDepth, "400");
    EXPECT_TRUE(Record(row)->IsLimitSet(1));
    TypeInto(row, kMaxDepth, "-");
    EXPECT_FALSE(Record(row)->IsLimitSet(1));
    EXPECT_EQ(CellText(2, row, kMaxDepth), "-");
    // A text that is no number is refused with its reason and changes nothing.
    WhenOpens([this](QWidget& box) { Press(box, "OK"); });
    TypeInto(row, kKx, "abc");
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Key(Qt::Key_Escape);
    EXPECT_FLOAT_EQ(Record(row)->Kx, 0.7f);

    // Each cell stored is one step, undone from the Frame window's Edit menu: the limit
    // comes back on, then goes off, then the Kx goes back to 1.
    Menu({"Window", "1 Frame"});
    Menu({"Edit", "Undo (Design Details)"});
    Settle();
    EXPECT_TRUE(Record(row)->IsLimitSet(1));
    Menu({"Edit", "Undo (Design Details)"});
    Settle();
    EXPECT_FALSE(Record(row)->IsLimitSet(1));
    EXPECT_FLOAT_EQ(Record(row)->Kx, 0.7f);
    Menu({"Edit", "Undo (Design Details)"});
    Settle();
    EXPECT_TRUE(Document().UndoStack().UndoMenuText().find("Add Design Member") != std::string::npos)
        << Document().UndoStack().UndoMenuText();
    EXPECT_TRUE(Record(row) == nullptr || Record(row)->Kx == 1.0f);
    EXPECT_EQ(CellText(2, row, kKx), "1.000");

    // Results > Design Efficiency: one row per design entry, nothing checked yet.
    Menu({"Results", "Design Efficiency"});
    ASSERT_TRUE(WaitUntil([this] { return CurrentTabTitle(4) == "Design Efficiency"; }));
    EXPECT_EQ(Grid(4).Core().GetRowCount(), Model().DesignEntries.Count());
    EXPECT_EQ(Grid(4).Core().GetColumnInfoCount(), 8 + 18);
    EXPECT_EQ(CellText(4, row, 7), "-");
    EXPECT_EQ(CellText(4, row, 8), "-");
}

// A joint moved is a new length for every sheet at once, not after the next analysis.
TEST_F(DesignSheetsJourney, AJointMovedInTheJointsSheetLengthensTheDesignLengths) {
    Start();
    GeneratePortal();
    GiveSections();
    // The column standing on joint 1, and its design entry.
    int column = 0;
    for (int m = 1; m <= Model().Members.Count(); ++m)
        if (Model().Members.At(m).EndJoint(1) == 1 || Model().Members.At(m).EndJoint(2) == 1) column = m;
    ASSERT_GT(column, 0);
    int row = 0;
    for (int k = 1; k <= Model().DesignEntries.Count(); ++k)
        if (Model().DesignEntries.Entries.At(k) == -column) row = k;
    ASSERT_GT(row, 0);
    const int top = Model().Members.At(column).EndJoint(1) == 1 ? Model().Members.At(column).EndJoint(2)
                                                                 : Model().Members.At(column).EndJoint(1);

    // Joint 1 typed 2 m further down: the column is 2 m longer, its top where it was.
    const double feet = Model().Joints.At(1).Position.y;
    const double length = (Model().Joints.At(top).Position.y - feet) + 2.0;
    Menu({"View", "Display", "Data", "Design Details"});
    ASSERT_TRUE(WaitUntil([this] { return CurrentTabTitle(2) == "Design Details"; }));
    // A Kx typed gives the column a design record of its own, holding its lengths.
    TypeInto(row, kKx, "0.7");
    ASSERT_NE(Record(row), nullptr);
    ShowSheet(2, "Joints");
    Click(Cells(2), CellCentre(1, kJointY));
    Type(QString::number(feet - 2.0, 'f', 3));
    Key(Qt::Key_Return);
    Settle();
    ASSERT_DOUBLE_EQ(Model().Joints.At(1).Position.y, feet - 2.0);

    ShowSheet(2, "Design Details");
    EXPECT_NEAR(CellNumber(CellText(2, row, kLcx)), length, 0.0005);
    EXPECT_NEAR(CellNumber(CellText(2, row, kLcy)), length, 0.0005);
    EXPECT_NEAR(Record(row)->Lcx, length, 1e-5);
    EXPECT_NEAR(Model().Members.At(column).Length, length, 1e-9) << "the stored length";
}

// The hidden mode (a settings value the program reads at start) adds Member Capacities.
TEST_F(DesignSheetsJourney, TheHiddenModeAddsTheMemberCapacitiesSheet) {
    Start();
    ASSERT_TRUE(WriteProfileDword("Settings", "Mode", kHiddenModeValue));
    Quit();
    Start(ExamplesFolder() + "/portal.bwd");
    ASSERT_TRUE(IsHiddenModeOn());
    Menu({"Results", "Member Capacity"});
    ASSERT_TRUE(WaitUntil([this] { return CurrentTabTitle(4) == "Member Capacities"; }));
    TGridCore& grid = Grid(4).Core();
    EXPECT_EQ(grid.GetColumnInfoCount(), 27) << "the AS4100 capacities";
    EXPECT_EQ(grid.GetRowCount(), Model().DesignEntries.Count());
    // Never checked: the store holds nothing that needs a factor to divide by.
    EXPECT_EQ(CellText(4, 1, 7), "-");
    Menu({"Results", "Design Efficiency"});
    ASSERT_TRUE(WaitUntil([this] { return CurrentTabTitle(4) == "Design Efficiency"; }));
}

}  // namespace
}  // namespace bw::journey
