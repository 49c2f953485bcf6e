// The data sheets edit the document through its sheet context: one stored cell is
// heard once, with what it changed, and the sheets' messages reach the user's boxes.
#include <gtest/gtest.h>

#include "results/ResultsStore.h"
#include "document/BWDocument.h"
#include "tables/data/SheetEditDocument.h"
#include "tables/data/JointsTable.h"
#include "tables/data/MemberTables.h"
#include "tables/grid/GridCore.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/EditingTest.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// Builds a real document with 20 joints and one member, and a grid whose table edits it through
// the sheet context. The context is built from data, flags and render, so those must stay declared
// above it.
class SheetEditDocumentTest : public test::EditingTest<> {
protected:
    TModelDocument& EditedDocument() override { return doc.Data(); }
    SheetEditDocumentTest() {
        {
            // The step ends with this inner block, before the modified flag is cleared and the
            // listener subscribed. Building the model therefore neither marks the document nor
            // shows up in heard.
            TModelDocument::TEditStep step(data);
            TFrameModel& model = data.Model();
            model.Initialise();
            // Joints are numbered from 1, so joint n starts at x = n - 1: joint 3 lies at 2 until
            // a test types another value.
            for (int j = 0; j < 20; ++j) model.AddJoint({static_cast<double>(j), 0, 0});
            model.AddMember(1, 2);
        }
        doc.SetModified(false);
        data.Subscribe(heard);
    }
    // The document is declared before the listener and so outlives it; unsubscribing here keeps it
    // from holding a pointer to a destroyed listener.
    ~SheetEditDocumentTest() override { data.Unsubscribe(heard); }

    template <class Table>
    void Bind() {
        // The columns are added once the table is attached, and the closing refresh maps table
        // rows to grid rows, which Type relies on.
        table = std::make_unique<Table>(context);
        grid.AttachTable(table.get(), false);
        Table::AddColumns(grid);
        grid.RefreshRows(false);
    }
    // Takes the model's row number and converts it to the grid's. Earlier changes are dropped
    // first, so heard holds only what this one store caused.
    void Type(int row, int column, const std::string& text) {
        heard.changes.clear();
        grid.Cells().StoreCell(grid.TableRowToGrid(row), column, text);
    }

    test::HeadlessPlatform platform;
    TBWDocument doc;
    TModelDocument& data = doc.Data();
    TDisplayFlags flags;
    TRenderSettingsSet render;
    TSheetEditDocument context{data, flags, render};
    test::HeardChanges heard;
    TGridCore grid;
    std::unique_ptr<TSheetTable> table;
};

TEST_F(SheetEditDocumentTest, OneStoredCellIsHeardOnceAndMarksTheModelModified) {
    Bind<TJointsTable>();
    Type(3, 3, "7.5");
    EXPECT_DOUBLE_EQ(data.Model().Joints.At(3).Position.x, 7.5);
    // Moving a joint changes geometry and also discards results, yet both must arrive in one
    // notification rather than two.
    ASSERT_EQ(heard.changes.size(), 1u);
    EXPECT_TRUE(heard.changes[0].Has(Change::Geometry));
    EXPECT_TRUE(heard.changes[0].Has(Change::ResultsDiscarded));
    EXPECT_TRUE(doc.GetModifiedFlag());
    EXPECT_FALSE(data.InUndoStep());
}

TEST_F(SheetEditDocumentTest, APinnedJointIsAChangeToSave) {
    Bind<TJointsTable>();
    Type(1, 6, "Pinned");
    ASSERT_EQ(heard.changes.size(), 1u);
    EXPECT_TRUE(heard.changes[0].Has(Change::Attributes));
    EXPECT_TRUE(doc.GetModifiedFlag());
}

TEST_F(SheetEditDocumentTest, JointNumbersOutsideTheModelShowTheErrorBox) {
    // 0 and 99 lie on either side of the valid 1 to 20. Both bring up the same sentence, but only
    // the box for 99 adds the number as an error ID.
    Bind<TMemberGeometryTable>();
    Type(1, 3, "0");
    Type(1, 3, "99");
    const std::string text = "The joint number must be between 1 and 20";
    EXPECT_EQ(platform.ShownTexts(), (std::vector<std::string>{text, text + " Error ID: 99"}));
    EXPECT_TRUE(heard.changes.empty());
    EXPECT_FALSE(doc.GetModifiedFlag());
}

TEST_F(SheetEditDocumentTest, ARefusedValueLeavesNoStepBehindAndJoinsAnOuterOne) {
    Bind<TMemberGeometryTable>();
    Type(1, 5, "-1");
    EXPECT_FALSE(data.InUndoStep()) << "the refused length's step is dropped";
    EXPECT_TRUE(heard.changes.empty());
    Type(1, 2, "Strut");
    EXPECT_FALSE(data.UndoStack().CanUndo()) << "a stored cell is no edit to undo";

    // A fill's step holds a stored cell and then a refused one: both are its own.
    heard.changes.clear();
    // With a step already open, the stores join it instead of opening their own. The refused
    // length must not close or drop the outer step, so the name stored before it is still
    // reported, once, when the step ends.
    data.BeginUndoStep();
    grid.Cells().StoreCell(1, 2, "Tie");
    grid.Cells().StoreCell(1, 5, "0");
    EXPECT_TRUE(data.InUndoStep());
    data.EndUndoStep();
    ASSERT_EQ(heard.changes.size(), 1u);
    EXPECT_TRUE(heard.changes[0].Has(Change::Attributes));
}

TEST_F(SheetEditDocumentTest, RowsFollowTheModelsMasking) {
    TFrameModel& model = data.Model();
    // Joint 2 is marked as not shown, and the mask mode decides what that means: 1 ignores it, 2
    // dims the row and 3 hides it. Joint 1 stays normal in every mode.
    model.Joints.At(2).Shown = 0;
    struct Case {
        int maskMode;
        TRecordShow show;
    } cases[] = {{1, TRecordShow::Normal}, {2, TRecordShow::Dimmed}, {3, TRecordShow::Hidden}};
    for (const Case& c : cases) {
        model.MaskMode = c.maskMode;
        EXPECT_EQ(context.JointShow(2), c.show) << c.maskMode;
        EXPECT_EQ(context.JointShow(1), TRecordShow::Normal);
    }
}

TEST_F(SheetEditDocumentTest, APassOverTheRowsReadsTheFrameWindowsClippingOnceAndAChangeAfterIt) {
    Bind<TJointsTable>();
    TViewPoints frame;
    frame.Resize(data.Model().Joints.Count());
    frame.SetInClipBox(2, false);
    int mode = 3;  // clipped joints hidden
    int asked = 0;
    // The callback captures mode by reference, so changing the variable later acts like the window
    // changing its setting. Bind has already refreshed once before this point, so asked counts
    // only the passes after it.
    context.SetFrameClipping([&] {
        ++asked;
        return TClipping{mode, &frame};
    });
    grid.RefreshRows(false);
    EXPECT_EQ(asked, 1) << "once for the pass, not once a row";
    EXPECT_EQ(grid.TableRowToGrid(2), 0) << "the clipped joint's row is hidden";
    // 20 joints less the clipped one; a hidden row maps to grid row 0, which is no data row.
    EXPECT_EQ(grid.GetRowCount(), 19);

    // The window dims what it clips from now on: the next pass, and every single read
    // outside a pass, sees it.
    mode = 2;
    EXPECT_EQ(context.JointShow(2), TRecordShow::Dimmed);
    grid.RefreshRows(false);
    EXPECT_EQ(grid.GetRowCount(), 20);
    EXPECT_TRUE(grid.Cells().CellLook(grid.TableRowToGrid(2), 3).Disabled) << "a dimmed joint's cells are locked";
    EXPECT_FALSE(grid.Cells().CellLook(grid.TableRowToGrid(3), 3).Disabled);
}

}  // namespace
}  // namespace bw
