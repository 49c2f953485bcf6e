// Find Members: the test of a member's range against the threshold, the selection it
// replaces, and the dialog's settings (kept between runs, the threshold made positive).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "core/units/Units.h"
#include "controls/ListControls.h"
#include "commands/edit/FindMembersCommand.h"
#include "mechanics/results/ResultQuantities.h"
#include "design/DesignCode.h"
#include "model/design/DesignData.h"
#include "model/records/ModelSelection.h"
#include "resources/CommandIds.h"
#include "resources/dialogs/DialogIds.h"
#include "results/ResultsStore.h"
#include "views/ViewList.h"
#include "tests/commands/DocumentCommandsFixture.h"
#include "tests/dialogs/geometry/GeometryFixture.h"

namespace bw {
namespace {

// The format the dialogs under test are given.
constexpr TNumericsFormat kNumbers{};

// Selection set handed to the finders. It has to differ from kPlotWindow, since one test below
// empties the plot window's set and expects this one untouched.
constexpr int kFrameSet = 1;

// The mode picks one number from the range [low, high]: 1 the larger magnitude, 2 high, 3 low.
// Comparison 1 then asks for greater than the threshold and 2 for less. For [-9, 5] in mode 1 the
// number is 9, so against 8 the first passes and the second fails.
TEST(PassesFindTest, TheExtremeAgainstTheThreshold) {
    struct Case {
        int maxMode, comparison;
        double threshold, low, high;
        bool passes;
    };
    const Case cases[] = {
        {3, 1, 0.0, 1.0, 5.0, true},     // -ve > 0: every value positive
        {3, 1, 0.0, -1.0, 5.0, false},
        {2, 1, 4.0, -9.0, 5.0, true},    // +ve: the largest
        {1, 1, 8.0, -9.0, 5.0, true},    // abs: the largest magnitude
        {1, 2, 8.0, -9.0, 5.0, false},
        {1, 2, 5.0, -4.0, 3.0, true},
        {1, 1, 5.0, -5.0, 2.0, false},   // equality selects with neither comparison
        {1, 2, 5.0, -5.0, 2.0, false},
        {2, 1, 5.0, 1.0, 5.0, false},
        {2, 2, 5.0, 1.0, 5.0, false},
    };
    for (const Case& c : cases) {
        TFindSettings s;
        s.maxMode = c.maxMode;
        s.comparison = c.comparison;
        s.threshold = c.threshold;
        // Mode and comparison print without a space, so a failure text starting "31" means mode 3
        // with comparison 1.
        EXPECT_EQ(PassesFind(c.low, c.high, s), c.passes) << c.maxMode << c.comparison << " " << c.low << " " << c.high;
    }
}

// Items are one-based places in the dialog's list, and codes are what the settings store. The
// order of the two differs (item 5 is code 1, item 13 is code 8), so each pair is checked in both
// directions.
TEST(FindQuantitiesTest, ItemsAndCodes) {
    EXPECT_EQ(FindQuantityCount(), 21);
    const std::pair<int, int> itemCode[] = {{1, 6}, {5, 1}, {6, 25}, {7, 26}, {13, 8}, {21, 16}};
    for (auto [item, code] : itemCode) {
        EXPECT_EQ(FindQuantityCode(item), code);
        EXPECT_EQ(FindQuantityItem(code), item);
    }
    // The check kinds follow the results: item 22 kind 0, code 38.
    const std::pair<int, int> kindItemCode[] = {{22, 38}, {23, 39}, {40, 56}};
    // From item 22 on the code is the item plus 16, as in 23 to 39 and 40 to 56.
    for (auto [item, code] : kindItemCode) {
        EXPECT_EQ(FindQuantityCode(item), code);
        EXPECT_EQ(FindQuantityItem(code), item);
    }
    // Item 0 is no place in the one-based list and gives code 0.
    EXPECT_EQ(FindQuantityCode(0), 0);
}

// Three members in a row along x over joints 1 to 4, so member m runs from joint m to joint m + 1.
// The command and its row in the command map are under test together.
class FindMembersTest : public test::DocumentCommandsTest {
protected:
    FindMembersTest() : command(document) {
        EXPECT_TRUE(rows.Add(command.Table()));
        InitUnits();
        test::AddJoints(Frame(), {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
        test::AddMembers(Frame(), {{1, 2}, {2, 3}, {3, 4}});
    }
    TFindMembersCommand command;
    TCommandMap rows;
};

TEST_F(FindMembersTest, FoundMembersReplaceTheSelection) {
    // Member 1 starts selected and must drop out, which tells replacing the selection from adding
    // to it.
    TSelectionEdit(Frame()).AddMemberToSet(1, kFrameSet);
    // Member m ranges over [m - 2, m].
    const int found = SelectFoundMembers(Frame(), kFrameSet, TFindSettings{1, 3, 1, 0.0},
                                         [](int m, int, double& low, double& high) {
                                             // The ranges become [-1, 1], [0, 2] and [1, 3]. Mode
                                             // 3 compares the low end with 0, so member 3 passes
                                             // with 1, while member 2's low end equals the
                                             // threshold and fails.
                                             low = m - 2.0;
                                             high = m;
                                         });
    EXPECT_EQ(found, 1);
    EXPECT_FALSE(TModelSelection(Frame()).IsMemberInSet(1, kFrameSet));
    EXPECT_FALSE(TModelSelection(Frame()).IsMemberInSet(2, kFrameSet));
    EXPECT_TRUE(TModelSelection(Frame()).IsMemberInSet(3, kFrameSet));
    // Joint 4 is the far end of member 3: the joints of a found member are selected with it.
    EXPECT_TRUE(TModelSelection(Frame()).IsJointInSet(4, kFrameSet));
}

// Edit > Find is the active model window's, offered while static results are held; the
// members found become that window's selection, and the old selection goes even when
// nothing is found.
TEST_F(FindMembersTest, FindIsTheActiveModelWindowsWhileStaticResultsAreHeld) {
    // Update must find a row for the command, so a missing row fails here and is not mistaken for
    // a disabled command.
    const auto enabled = [this] {
        TCommandUI ui;
        EXPECT_TRUE(rows.Update(cmd::EditFind, ui));
        return ui.enabled;
    };
    // The 4 and 3 match the fixture's joints and members, and a return of 0 means the results were
    // allocated. The presence flag set next is what the test switches off and on, with the
    // allocation left in place.
    ASSERT_EQ(document.Results().AllocateFamily(ResultFamily::Static, 1, 4, 3), 0);
    document.Results().SetFamilyPresent(ResultFamily::Static, 1);
    ApplicationViewList().SetActiveKind(kDataWindow);
    EXPECT_FALSE(enabled()) << "not the sheets', results or not";
    EXPECT_FALSE(rows.Execute(cmd::EditFind));

    ApplicationViewList().SetActiveKind(kPlotWindow);
    document.Results().SetFamilyPresent(ResultFamily::Static, 0);
    EXPECT_FALSE(enabled()) << "no static results";
    EXPECT_FALSE(rows.Execute(cmd::EditFind)) << "nothing run";

    document.Results().SetFamilyPresent(ResultFamily::Static, 1);
    EXPECT_TRUE(enabled());
    TSelectionEdit(Frame()).AddMemberToSet(2, kFrameSet);
    // The same member is put in both sets, so the checks below can tell which set the command
    // emptied.
    TSelectionEdit(Frame()).AddMemberToSet(2, kPlotWindow);
    listener.kinds.clear();
    // All results zero: nothing reaches the default 2.5e8.
    Answer();
    EXPECT_TRUE(rows.Execute(cmd::EditFind));
    // Sets are numbered from one and SetCounts is indexed from zero, hence the minus one. The
    // joint count has to drop to zero too.
    EXPECT_EQ(Frame().Members.SetCounts[kPlotWindow - 1], 0);
    EXPECT_EQ(Frame().Joints.SetCounts[kPlotWindow - 1], 0);
    EXPECT_TRUE(TModelSelection(Frame()).IsMemberInSet(2, kFrameSet)) << "another window's selection stays";
    EXPECT_TRUE(listener.Heard(Change::Selection));
    // The changed selection is announced to listeners but leaves no undo step pending.
    EXPECT_FALSE(document.UndoStack().Pending());
    // The active kind lives in the application's view list and not in the test's document, so it
    // is put back to none at the end.
    ApplicationViewList().SetActiveKind(kNoWindow);
}

TEST_F(FindMembersTest, TheDialogStoresItsChoicesWithThePositiveThreshold) {
    EXPECT_DOUBLE_EQ(command.Settings().threshold, 2.5e8);
    // The script is queued before FindMembers because the dialog is played inside that call. First
    // it checks the defaults: item 1, which is code 6, with absolute values and greater than.
    hosts.QueueScript([](TDialog& d) {
        using namespace dlg::FindMembers;
        EXPECT_EQ(d.Item(Absolute).GetCheck(), 1);
        EXPECT_EQ(d.Item(Greater).GetCheck(), 1);
        EXPECT_EQ(TComboBox(d, Quantity).GetSel(), 1);
        EXPECT_EQ(d.Item(Unit).GetText(), ResultUnitText(6));
        // UserSelect counts from zero and GetSel from one: 4 here is item 5, whose code is 1. The
        // unit text has to follow the choice at once, before OK.
        d.UserSelect(Quantity, 4);  // Axial Px'
        EXPECT_EQ(d.Item(Unit).GetText(), ResultUnitText(1));
        d.UserClick(Negative);
        d.UserClick(Less);
        d.UserSetText(Threshold, "-5");
        d.UserOk();
    });
    command.FindMembers(kFrameSet);
    const TFindSettings& s = command.Settings();
    EXPECT_EQ(s.quantityCode, 1);
    EXPECT_EQ(s.maxMode, 3);
    EXPECT_EQ(s.comparison, 2);
    EXPECT_GT(s.threshold, 0.0);
    // The sign is dropped and the 5 is converted from the unit shown to the user into the stored
    // one, so the setting need not be 5 itself.
    EXPECT_DOUBLE_EQ(s.threshold, ResultValueFromUser(1, 5.0));
    // The next run opens on them.
    hosts.QueueScript([](TDialog& d) {
        using namespace dlg::FindMembers;
        EXPECT_EQ(TComboBox(d, Quantity).GetSel(), 5);
        EXPECT_EQ(d.Item(Negative).GetCheck(), 1);
        EXPECT_EQ(d.Item(Less).GetCheck(), 1);
        // The stored threshold is turned back into the user's unit and formatted, so the field
        // shows the positive value and not the "-5" that was typed.
        EXPECT_EQ(d.Item(Threshold).GetText(), FormatResultValue(1, ResultValueFromUser(1, 5.0), kNumbers));
        d.UserCancel();
    });
    command.FindMembers(kFrameSet);
}

TEST_F(FindMembersTest, CancelAndAThresholdThatIsNoNumberChangeNothing) {
    TSelectionEdit(Frame()).AddMemberToSet(2, kFrameSet);
    hosts.QueueScript([](TDialog& d) {
        // An expression that breaks off has no value. OK then shows one message and leaves the
        // dialog open, so the script must still close it with Cancel.
        d.UserSetText(dlg::FindMembers::Threshold, "1+");
        d.UserOk();
        EXPECT_FALSE(d.IsEnded());
        d.UserClick(dlg::FindMembers::Less);
        d.UserCancel();
    });
    command.FindMembers(kFrameSet);
    EXPECT_EQ(Messages().size(), 1u);
    // Less was clicked before Cancel, yet the comparison is still 1: choices reach the settings on
    // OK alone. The selection stays as well, unlike after a find that matches nothing.
    EXPECT_EQ(command.Settings().comparison, 1);
    EXPECT_TRUE(TModelSelection(Frame()).IsMemberInSet(2, kFrameSet));
}

// Members 1 and 2 one design member (entry 1), member 3 entry 2, its efficiency recorded
// as given; entry 2 without a record when its efficiency is negative.
class FindEntriesTest : public FindMembersTest {
protected:
    // The order matters: members are grouped before the entries are built from them, and the
    // records are looked up by entry number after that. With members 1 and 2 grouped, member 3
    // becomes entry 2.
    void Entries(int overall1, int overall2) {
        Frame().EnableDesignData(1);
        TIntList chain;
        for (int m : {1, 2}) chain.Add(m);
        ASSERT_EQ(Frame().GroupMembers(chain), 1);
        Frame().DesignEntries.Build(Frame().Members, Frame().DesignMembers);
        Record(1, overall1);
        if (overall2 >= 0) Record(2, overall2);
    }
    void Record(int entry, int percent) {
        TDesignRecord* r = Frame().DesignData.EntryRecord(document.Sections(), entry);
        ASSERT_NE(r, nullptr);
        // Kind 0 is the overall efficiency, held in percent as a 16-bit integer.
        r->Efficiency[0] = static_cast<int16_t>(percent);
        // The bit for kind 0 marks that check as made. Without it the efficiency above would not
        // count in a find.
        r->RecordedChecks = SetBit32(r->RecordedChecks, 0, true);
    }
    static TFindSettings Overall(int comparison, double percent) {
        // Absolute value of the first check kind, so a test varies just the comparison and the
        // limit.
        return TFindSettings{kFirstCheckKindCode, 1, comparison, percent};
    }
};

TEST_F(FindEntriesTest, APassingEntryAddsAllItsMembers) {
    Entries(95, 80);
    TSelectionEdit(Frame()).AddMemberToSet(3, kFrameSet);
    // The count is of entries, not members: 95 exceeds 90 and 80 does not, so the result is 1
    // although two members get selected.
    EXPECT_EQ(SelectFoundEntries(Frame(), kFrameSet, Overall(1, 90.0)), 1);
    EXPECT_TRUE(TModelSelection(Frame()).IsMemberInSet(1, kFrameSet));
    EXPECT_TRUE(TModelSelection(Frame()).IsMemberInSet(2, kFrameSet));
    EXPECT_FALSE(TModelSelection(Frame()).IsMemberInSet(3, kFrameSet)) << "the old selection goes";
    // Equality passes neither comparison.
    EXPECT_EQ(SelectFoundEntries(Frame(), kFrameSet, Overall(1, 95.0)), 0);
    // Entry 2 passes with 80 below 95, while entry 1 stands exactly at the limit and drops out.
    EXPECT_EQ(SelectFoundEntries(Frame(), kFrameSet, Overall(2, 95.0)), 1);
    EXPECT_TRUE(TModelSelection(Frame()).IsMemberInSet(3, kFrameSet));
}

TEST_F(FindEntriesTest, EntriesWithoutARecordAreSkipped) {
    Entries(95, -1);
    // Taking the missing record for an efficiency of zero would put it below 100 and make the
    // count 2.
    EXPECT_EQ(SelectFoundEntries(Frame(), kFrameSet, Overall(2, 100.0)), 1) << "only the recorded one is below";
    EXPECT_FALSE(TModelSelection(Frame()).IsMemberInSet(3, kFrameSet));
}

// An entry whose check could not be worked out is found as failing, never as passing; one
// not checked for the kind is found by no comparison.
TEST_F(FindEntriesTest, IncompleteChecksFailAndUncheckedEntriesAreNotFound) {
    // The largest 16-bit value marks a check that could not be worked out. It exceeds 100 by plain
    // comparison and is not below it, which gives the wanted failing result.
    Entries(32767, 40);
    TDesignRecord* unchecked = Frame().DesignData.EntryRecord(document.Sections(), 2);
    // The stored 40 stays in the record and would pass as below 100, so finding nothing further
    // down shows that the bit decides.
    unchecked->RecordedChecks = 0;
    EXPECT_EQ(SelectFoundEntries(Frame(), kFrameSet, Overall(1, 100.0)), 1);
    EXPECT_TRUE(TModelSelection(Frame()).IsMemberInSet(1, kFrameSet));
    EXPECT_EQ(SelectFoundEntries(Frame(), kFrameSet, Overall(2, 100.0)), 0);
    EXPECT_FALSE(TModelSelection(Frame()).IsMemberInSet(3, kFrameSet)) << "not checked: not below the limit";
}

TEST_F(FindEntriesTest, TheListOffersTheCodesKindsInPercent) {
    Entries(95, 40);
    SetDesignCode(Frame(), 2);  // 18 kinds
    hosts.QueueScript([](TDialog& d) {
        using namespace dlg::FindMembers;
        TComboBox list(d, Quantity);
        ASSERT_EQ(list.GetCount(), 21 + 1 + 18);
        EXPECT_EQ(list.GetText(22), "Overall");
        EXPECT_EQ(list.GetText(23), "Bending (Major Section)");
        // Place 21 counted from zero is item 22, the first entry after the 21 result quantities.
        d.UserSelect(Quantity, 21);
        EXPECT_EQ(d.Item(Unit).GetText(), "%");
        d.UserSetText(Threshold, "-90");
        d.UserOk();
    });
    command.FindMembers(kFrameSet);
    EXPECT_EQ(command.Settings().quantityCode, kFirstCheckKindCode);
    EXPECT_DOUBLE_EQ(command.Settings().threshold, 90.0) << "a percent as typed, made positive";
    // With the limit at 90, entry 1 at 95 is found and entry 2 at 40 is not.
    EXPECT_TRUE(TModelSelection(Frame()).IsMemberInSet(1, kFrameSet));
    EXPECT_FALSE(TModelSelection(Frame()).IsMemberInSet(3, kFrameSet));
    // Under a code of 12 kinds the list is shorter, and opens on the kind it kept.
    SetDesignCode(Frame(), 8);
    hosts.QueueScript([](TDialog& d) {
        using namespace dlg::FindMembers;
        EXPECT_EQ(TComboBox(d, Quantity).GetCount(), 21 + 1 + 12);
        // Overall comes first among the kinds under both codes, so the kept quantity is still item
        // 22 though the list shrank from 40 entries to 34.
        EXPECT_EQ(TComboBox(d, Quantity).GetSel(), 22);
        EXPECT_EQ(d.Item(Unit).GetText(), "%");
        d.UserCancel();
    });
    command.FindMembers(kFrameSet);
}

}  // namespace
}  // namespace bw
