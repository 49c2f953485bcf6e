// The Member Loads and Joint Loads dialogs: the working copy in the grid, whole-row
// deletes, and the write-back onto the case positions the object's loads had.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/loads/LoadTableDialog.h"
#include "model/loads/LoadKinds.h"
#include "resources/dialogs/DialogIds.h"
#include "results/ResultsStore.h"
#include "tables/data/SheetEditDocument.h"
#include "tests/dialogs/loads/LoadDialogsFixture.h"

namespace bw {
namespace {

using namespace dlg::LoadTable;

// Runs the two table dialogs on a case whose list mixes the loads of several objects, so that a
// table row and a case position are different numbers.
class LoadTableDialogs : public test::LoadDialogsTest {
protected:
    // Two members on joints of their own give members 1 and 2 and joints 1 to 4, so numbers 1 and
    // 2 are valid for both kinds of load.
    void SetUp() override {
        LoadDialogsTest::SetUp();
        AddMember(0, 4);
        AddMember(10, 6);
    }
    // Loads of joints (or members) 1 and 2 mixed: object 1 at positions 2, 4 and 5.
    void MixLoads(bool members) {
        const int objects[] = {2, 1, 2, 1, 1};
        for (int i = 0; i < 5; ++i) {
            // The values 10 to 50 follow the case positions, so a list of values shows which loads
            // were kept or moved.
            const double value = 10.0 * (i + 1);
            if (members) Case().AddMemberLoad(objects[i], 4, 0, 0, value, value, 0, false, 4.0);
            else Case().AddJointLoad(objects[i], value, 2);
        }
    }
    // Reads the magnitudes in case order and as stored, without conversion from internal units.
    std::vector<double> Values(bool members) {
        std::vector<double> values;
        if (members)
            for (int i = 1; i <= Case().MemberLoads.Count(); ++i) values.push_back(Case().MemberLoads.At(i).LeftMagnitude);
        else
            for (int i = 1; i <= Case().JointLoads.Count(); ++i) values.push_back(Case().JointLoads.At(i).Magnitude);
        return values;
    }
    bool Edit(bool members, int number, THeadlessDialogHosts::Script script) {
        hosts.QueueScript(std::move(script));
        return members ? EditMemberLoads(sheets, number) : EditJointLoads(sheets, number);
    }
    // The cast is unchecked, so this is for scripts of the two table dialogs only.
    static TGridCore& Grid(TDialog& d) { return static_cast<TLoadTableDialog&>(d).Grid(); }

    // Built from the base fixture's document and flags, which exist by then because base members
    // are constructed first.
    TSheetEditDocument sheets{document, displayFlags, renderSettings};
};

// Object 1 has 20, 40 and 50 at positions 2, 4 and 5. Deleting row 2 leaves 20 and 50, which are
// written to positions 2 and 4; position 5 is removed. Object 2's 10 and 30 keep their places.
TEST_F(LoadTableDialogs, DeletingARowWritesTheRestOntoTheFirstPositionsOfTheObjectsLoads) {
    for (const bool members : {true, false}) {
        Case().SetMemberLoadCount(0);
        Case().SetJointLoadCount(0);
        MixLoads(members);
        ASSERT_TRUE(Edit(members, 1, [](TDialog& d) {
            EXPECT_EQ(Grid(d).Cells().GetTableRowCount(), 3);
            Grid(d).Selection().SelectRange(TGridRange::Rows(2, 2));
            d.UserClick(Delete);
            EXPECT_EQ(Grid(d).Cells().GetTableRowCount(), 2);
            d.UserOk();
        }));
        // Object 1's first and third loads at its first two positions; its last position gone.
        EXPECT_EQ(Values(members), (std::vector<double>{10, 20, 30, 50})) << members;
    }
}

// A single selected cell gives the message and leaves three rows. Deleting rows 2 and 3 then
// leaves 20, the object's first load, between member 2's 10 and 30.
TEST_F(LoadTableDialogs, RowsTwoToThreeGoTogetherAndAPartialSelectionDeletesNothing) {
    MixLoads(true);
    ASSERT_TRUE(Edit(true, 1, [](TDialog& d) {
        Grid(d).Selection().SelectCell(1, 4);
        d.UserClick(Delete);
        EXPECT_EQ(Grid(d).Cells().GetTableRowCount(), 3);
        Grid(d).Selection().SelectRange(TGridRange::Rows(2, 3));
        d.UserClick(Delete);
        EXPECT_EQ(Grid(d).Cells().GetTableRowCount(), 1);
        d.UserOk();
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Select entire row to delete load"});
    EXPECT_EQ(Values(true), (std::vector<double>{10, 20, 30}));
}

TEST_F(LoadTableDialogs, CellEditsReachTheCaseOnlyOnOk) {
    MixLoads(false);
    // Makes a script for a given text; the pointer is copied into it, so the text must outlive the
    // run, as a literal does.
    const auto type = [](const char* text) {
        return [text](TDialog& d) {
            EXPECT_TRUE(Grid(d).Cells().StoreCell(1, 4, text));
            d.UserOk();
        };
    };
    hosts.QueueScript([](TDialog& d) {
        EXPECT_TRUE(Grid(d).Cells().StoreCell(1, 4, "7"));
        d.UserCancel();
    });
    EXPECT_FALSE(EditJointLoads(sheets, 1));
    EXPECT_EQ(Values(false), (std::vector<double>{10, 20, 30, 40, 50}));
    ASSERT_TRUE(Edit(false, 1, type("7")));
    // Row 1 of joint 1's table is case position 2. The typed 7 is in display units and is stored
    // in internal ones.
    EXPECT_DOUBLE_EQ(Case().JointLoads.At(2).Magnitude, ForceFromUser(7.0));
}

// The label in brackets appears only for an object that has one: member 2 is given "Rafter", joint
// 3 has none.
TEST_F(LoadTableDialogs, TheLabelsNameTheObjectAndTheCase) {
    Model().Members.At(2).Label = "Rafter";
    ASSERT_TRUE(Edit(true, 2, [](TDialog& d) {
        EXPECT_EQ(d.GetTitle(), "Member Loads");
        EXPECT_EQ(d.Item(ObjectLabel).GetText(), "Member : 2 (Rafter)");
        EXPECT_EQ(d.Item(CaseLabel).GetText(), "Load case : Dead");
        EXPECT_FALSE(d.Item(Add).IsVisible());
        EXPECT_TRUE(d.Item(Delete).IsEnabled());
        d.UserOk();
    }));
    ASSERT_TRUE(Edit(false, 3, [](TDialog& d) {
        EXPECT_EQ(d.GetTitle(), "Joint Loads");
        EXPECT_EQ(d.Item(ObjectLabel).GetText(), "Joint: 3");
        d.UserOk();
    }));
}

// OK counts as an edit even with no rows, so it returns true and the static results go.
TEST_F(LoadTableDialogs, AnEmptyObjectStillDiscardsTheStaticResultsOnOk) {
    document.Results().SetFamilyPresent(ResultFamily::Static, 1);
    EXPECT_TRUE(Edit(true, 2, [](TDialog& d) {
        EXPECT_EQ(Grid(d).Cells().GetTableRowCount(), 0);
        d.UserOk();
    }));
    EXPECT_FALSE(document.Results().IsFamilyPresent(ResultFamily::Static));
    EXPECT_EQ(Values(true), std::vector<double>{});
}

// Position 1 belongs to member 2, so its marked load is row 1 of that table. The store into the
// grid and the OK must both leave the case unchanged, and the answer is false although OK was
// pressed.
TEST_F(LoadTableDialogs, CombinedAndSelfWeightCasesAreOnlyShown) {
    MixLoads(true);
    Case().SetMemberLoadKind(1, 14, true);
    for (const int32_t type : {CaseType::Factored, CaseType::SelfWeight}) {
        Case().CaseType = type;
        EXPECT_FALSE(Edit(true, 2, [](TDialog& d) {
            EXPECT_FALSE(d.Item(Delete).IsEnabled());
            // The self-weight mark is not shown.
            EXPECT_EQ(Grid(d).Cells().GetValue(1, 3), MemberLoadKindName(14));
            Grid(d).Cells().StoreCell(1, 6, "99");
            d.UserOk();
        }));
        EXPECT_EQ(Values(true), (std::vector<double>{10, 20, 30, 40, 50}));
    }
    // No object, or a key naming no static case: nothing is shown.
    EXPECT_FALSE(EditMemberLoads(sheets, 0));
    document.ShownKey() = {1, 2, 1};
    EXPECT_FALSE(EditJointLoads(sheets, 1));
    // One run for each of the two case types; the calls with object 0 and with the other key
    // opened nothing.
    EXPECT_EQ(hosts.modalRuns, 2);
}

// Deleting from the last position down keeps the earlier numbers valid: with two rows for 3, 7, 9
// and 12, 12 and 9 go, then row 2 is written to 7 and row 1 to 3. A row with no position left is
// passed 0, as row 2 is when 4 is the only position.
TEST(LoadTableWriteBack, PositionsBeyondTheRowsGoFromTheLastDownAndRowsFillTheRest) {
    std::vector<std::string> steps;
    WriteRowsBack(
        {3, 7, 9, 12}, 2, [&](int at) { steps.push_back("delete " + std::to_string(at)); },
        [&](int row, int at) { steps.push_back(std::to_string(row) + " to " + std::to_string(at)); });
    EXPECT_EQ(steps, (std::vector<std::string>{"delete 12", "delete 9", "2 to 7", "1 to 3"}));
    steps.clear();
    WriteRowsBack(
        {4}, 2, [&](int at) { steps.push_back("delete " + std::to_string(at)); },
        [&](int row, int at) { steps.push_back(std::to_string(row) + " to " + std::to_string(at)); });
    EXPECT_EQ(steps, (std::vector<std::string>{"2 to 0", "1 to 4"}));
}

}  // namespace
}  // namespace bw
