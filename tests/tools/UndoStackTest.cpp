// Undo and redo by whole-model snapshots: the history's states and menu texts, the
// limit, cancelled steps, and what a snapshot holds.
#include "tools/undo/UndoStack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/containers/Allocation.h"
#include "model/loads/LoadCases.h"
#include "model/records/ModelSelection.h"
#include "resources/StringIds.h"
#include "tests/model/QueryFixtures.h"

namespace bw {
namespace {

// State Sk of the model has k + 1 joints; each edit adds one.
class UndoStackTest : public ::testing::Test {
protected:
    // The model gets one joint before a test begins, so the starting state is S0 and not an empty
    // model.
    UndoStackTest() {
        model.Initialise();
        Edit();
    }
    // The new joint's x is the joint count before the call, so repeated edits put joints at 0, 1,
    // 2 and so on, with no two in the same place.
    void Edit() { ASSERT_TRUE(model.AddJoint({double(model.Joints.Count()), 0, 0})); }
    int State() const { return model.Joints.Count() - 1; }
    // The history as "S0:Free Joint S1:Free Member ...".
    std::string History() const {
        // Entries are numbered from 1. An entry without a name ends in a bare colon: "S2:" is the
        // state Undo itself stored so that Redo can return to it.
        std::string text;
        for (int n = 1; n <= undo.Count(); ++n)
            text += (n > 1 ? " S" : "S") + std::to_string(undo.Entry(n).Model().Joints.Count() - 1) + ":" +
                    undo.Description(n);
        return text;
    }
    // CanUndo has to be asked first, because the menu text is a valid string even with nothing to
    // undo: it is then the plain "&Undo\tCtrl+Z".
    std::string UndoNames() const { return undo.CanUndo() ? undo.UndoMenuText() : "disabled"; }
    std::string RedoNames() const { return undo.CanRedo() ? undo.RedoMenuText() : "disabled"; }

    // The stack is built from the model and the key and later writes restored states back into
    // them, so both must be declared before it.
    TFrameModel model;
    ResultKey key{0, 0, 1};
    TModelUndoStack undo{model, key};
};

// BeginStep keeps the state before an edit as pending, and the next BeginStep or Undo pushes it
// into the history. With nothing pending after an undo or redo, a cursor of c means that the model
// equals entry c + 1, that Undo is named by entry c and Redo by entry c + 1. At cursor 1 of S0,
// S1, S2 the model is S1, Undo reads "Free Joint" and Redo "Free Member".
TEST_F(UndoStackTest, TheWorkedSequenceOfStepsUndoAndRedo) {
    struct Row {
        const char* action;
        std::string history;
        int cursor;
        bool pending, browsing;
        int state;
        std::string undoText, redoText;
    };
    // The first undo pushes two entries: the pending S1 and the unnamed current state S2.
    // Beginning C leaves the three entries alone, since C is merely pending. Beginning D pushes C
    // at the cursor, which replaces S1:Free Member and cuts off S2, so the old redo path ends
    // there and browsing is over.
    const std::vector<Row> rows{
        {"begin A, edit", "", 0, true, false, 1, "&Undo (Free Joint)\tCtrl+Z", "disabled"},
        {"begin B, edit", "S0:Free Joint", 1, true, false, 2, "&Undo (Free Member)\tCtrl+Z", "disabled"},
        {"undo", "S0:Free Joint S1:Free Member S2:", 1, false, true, 1, "&Undo (Free Joint)\tCtrl+Z",
         "&Redo (Free Member)\tCtrl+Y"},
        {"undo", "S0:Free Joint S1:Free Member S2:", 0, false, true, 0, "disabled", "&Redo (Free Joint)\tCtrl+Y"},
        {"redo", "S0:Free Joint S1:Free Member S2:", 1, false, true, 1, "&Undo (Free Joint)\tCtrl+Z",
         "&Redo (Free Member)\tCtrl+Y"},
        // State S3 is the model with one joint more than S1's: four joints.
        {"begin C, edit", "S0:Free Joint S1:Free Member S2:", 1, true, true, 2, "&Undo (Edit Case)\tCtrl+Z",
         "disabled"},
        {"begin D", "S0:Free Joint S1:Edit Case", 2, true, false, 2, "&Undo (Delete Case)\tCtrl+Z", "disabled"},
    };
    using namespace texts::General;
    // Runs parallel to the rows. The undo and redo rows hold empty ids to keep the indices in
    // step, and those are not read.
    const std::vector<TTextId> names{FreeJoint, FreeMember, {}, {}, {}, EditCase, DeleteCase};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(std::to_string(i + 1) + ": " + r.action);
        const std::string action = r.action;
        if (action == "undo") {
            EXPECT_EQ(undo.Undo(), 0);
        } else if (action == "redo") {
            EXPECT_EQ(undo.Redo(), 0);
        } else {
            EXPECT_EQ(undo.BeginStep(names[i]), 0);
            // "begin D" does not end in "edit", so that row stays at state 2 and shows what
            // beginning a step does by itself.
            if (action.ends_with("edit")) Edit();
        }
        EXPECT_EQ(History(), r.history);
        EXPECT_EQ(undo.Cursor(), r.cursor);
        EXPECT_EQ(undo.Pending(), r.pending);
        EXPECT_EQ(undo.Browsing(), r.browsing);
        EXPECT_EQ(State(), r.state);
        EXPECT_EQ(UndoNames(), r.undoText);
        EXPECT_EQ(RedoNames(), r.redoText);
    }
    // The pending step D holds the model the edit C made.
    EXPECT_EQ(undo.PendingDescription(), "Delete Case");
    // With a step pending there is nothing to redo, and the menu text falls back to the form
    // without a name.
    EXPECT_EQ(undo.RedoMenuText(), "&Redo\tCtrl+Y");
}

// The shortest history: the step is still pending when Undo comes, so Undo has to store both S0
// and the edited S1. Without the second, Redo would have nothing to go to. The closing Undo shows
// that a redo leaves the way back open.
TEST_F(UndoStackTest, OneEditUndoneAndRedone) {
    EXPECT_EQ(undo.UndoMenuText(), "&Undo\tCtrl+Z");
    ASSERT_EQ(undo.BeginStep(texts::General::FreeJoint), 0);
    Edit();
    ASSERT_TRUE(undo.CanUndo());
    undo.Undo();
    EXPECT_EQ(State(), 0);
    EXPECT_FALSE(undo.CanUndo());
    ASSERT_TRUE(undo.CanRedo());
    undo.Redo();
    EXPECT_EQ(State(), 1);
    EXPECT_FALSE(undo.CanRedo());
    EXPECT_TRUE(undo.CanUndo());
    EXPECT_EQ(undo.Undo(), 0);
    EXPECT_EQ(State(), 0);
}

TEST_F(UndoStackTest, ACancelledEditAfterUndoKeepsRedoAndARestoringCancelPutsTheModelBack) {
    for (const TTextId name : {texts::General::FreeJoint, texts::General::FreeMember}) {
        // After these two steps the states are S0, S1 and S2, and the undo below returns the model
        // to S1 with S2 left to redo.
        undo.BeginStep(name);
        Edit();
    }
    undo.Undo();
    ASSERT_TRUE(undo.CanRedo());
    undo.BeginStep(texts::General::EditCase);
    EXPECT_FALSE(undo.CanRedo()) << "a step is pending";
    // Cancelling with false drops the pending snapshot and leaves the model alone. As the step was
    // never pushed, the redo entries are still there.
    EXPECT_EQ(undo.CancelStep(false), 0);
    EXPECT_TRUE(undo.CanRedo());
    EXPECT_EQ(undo.RedoMenuText(), "&Redo (Free Member)\tCtrl+Y");

    // A half-made edit: the model, its selection and the current case come back.
    undo.BeginStep(texts::General::EditCase);
    // Three different things change after the snapshot: the selection, the current key and the
    // joints. A restoring cancel has to bring them back together.
    TSelectionEdit(model).AddJointToSet(1, 1);
    key = {0, 0, 3};
    Edit();
    EXPECT_EQ(undo.CancelStep(true), 0);
    EXPECT_EQ(State(), 1);
    EXPECT_FALSE(TModelSelection(model).IsJointInSet(1, 1));
    // The set's count is stored apart from the flags of the joints, so it is checked on its own. A
    // count left at 1 would disagree with the restored flags.
    EXPECT_EQ(model.Joints.SetCounts[0], 0);
    EXPECT_EQ(key, (ResultKey{0, 0, 1}));
    EXPECT_EQ(undo.CancelStep(true), 0) << "nothing pending: nothing happens";
}

// Values kept outside the model (a checker's program-wide factors) ride with each state.
TEST(UndoSideValues, GoBackWithTheModelOnUndoRedoAndARestoringCancel) {
    // Take supplies the values stored with a snapshot and Put receives them when that snapshot
    // goes back. The stack is given a pointer to this object, so the object is declared first and
    // outlives it.
    struct TFactors final : TUndoSideValues {
        std::vector<double> values{0.9};
        std::vector<double> Take() const override { return values; }
        void Put(const std::vector<double>& v) override { values = v; }
    } factors;
    TFrameModel model;
    model.Initialise();
    ResultKey key{0, 0, 1};
    TModelUndoStack undo{model, key, nullptr, &factors};

    ASSERT_EQ(undo.BeginStep(texts::General::EditCase), 0);
    // The change comes after BeginStep, so the snapshot holds 0.9. Undo must also take the 0.8
    // before it puts 0.9 back, or the redo below could not return it.
    factors.values = {0.8};
    ASSERT_EQ(undo.Undo(), 0);
    EXPECT_EQ(factors.values, std::vector<double>{0.9});
    ASSERT_EQ(undo.Redo(), 0);
    EXPECT_EQ(factors.values, std::vector<double>{0.8});

    ASSERT_EQ(undo.BeginStep(texts::General::EditCase), 0);
    factors.values = {0.7};
    ASSERT_EQ(undo.CancelStep(true), 0);
    EXPECT_EQ(factors.values, std::vector<double>{0.8}) << "a failed edit's factors go back too";
}

// The nth BeginStep pushes the state of the step before it, so after the loop S0 to S13 have been
// pushed and S14 is pending. The BeginStep after the loop pushes S14 as the fifteenth state, and a
// limit of ten leaves S5 to S14.
TEST_F(UndoStackTest, TheHistoryKeepsTheNewestTenAndDropsTheOldestFirst) {
    for (int i = 0; i < 15; ++i) {
        undo.BeginStep(texts::General::FreeJoint);
        Edit();
        EXPECT_LE(undo.Count(), TModelUndoStack::kStartLimit);
    }
    undo.BeginStep(texts::General::FreeJoint);  // pushes the 15th edit's state
    EXPECT_EQ(undo.Count(), 10);
    EXPECT_EQ(undo.Entry(1).Model().Joints.Count() - 1, 5) << "S0 to S4 went";
    EXPECT_EQ(undo.Entry(10).Model().Joints.Count() - 1, 14);
    undo.CancelStep(false);
    int undone = 0;
    // The model stands at S15, which is not in the history yet. The first Undo stores it, which
    // pushes out S5, and goes to S14. Eight more undos lead through S13 down to S6, nine in total.
    while (undo.CanUndo()) {
        undo.Undo();
        ++undone;
    }
    EXPECT_EQ(State(), 6) << "as far back as the oldest kept state";
    EXPECT_EQ(undone, 9);
}

TEST_F(UndoStackTest, MoreThan1320MembersSwitchTheLimitToTwoAtTheNextPushForGood) {
    // Builds a chain: n members need n + 1 joints, hence the joint loop's <= bound.
    auto modelOf = [this](int members) {
        model.Initialise();
        for (int j = 0; j <= members; ++j) ASSERT_TRUE(model.AddJoint({double(j), 0, 0}));
        for (int m = 1; m <= members; ++m) ASSERT_TRUE(model.AddMember(m, m + 1));
    };
    modelOf(1320);
    // Four begins push three entries, because the last one is still pending.
    for (int i = 0; i < 4; ++i) undo.BeginStep(texts::General::FreeJoint);
    EXPECT_EQ(undo.Limit(), 10) << "1320 members keep the limit";
    EXPECT_EQ(undo.Count(), 3);

    // The model had 1321 joints, so this one is number 1322 and the new member 1321 can end at it.
    // That is one member over the threshold.
    ASSERT_TRUE(model.AddJoint({2000, 0, 0}));
    ASSERT_TRUE(model.AddMember(1321, 1322));
    undo.ClearAll();
    // ClearAll also dropped the pending step, so this call has nothing to push and the limit is
    // not looked at yet.
    undo.BeginStep(texts::General::FreeMember);
    EXPECT_EQ(undo.Limit(), 10) << "the limit changes only when a step is pushed";
    for (int i = 0; i < 4; ++i) undo.BeginStep(texts::General::FreeMember);
    EXPECT_EQ(undo.Limit(), 2);
    EXPECT_EQ(undo.Count(), 2) << "the oldest entries went";
    EXPECT_FALSE(undo.Browsing());

    undo.ClearAll();
    EXPECT_EQ(undo.Count(), 0);
    EXPECT_FALSE(undo.CanUndo());
    EXPECT_EQ(undo.UndoMenuText(), "&Undo\tCtrl+Z");
    model.Initialise();
    // Five begins push four states of a model without members. Two remain, so the lowered limit
    // survives both ClearAll and a fresh model.
    for (int i = 0; i < 5; ++i) undo.BeginStep(texts::General::FreeJoint);
    EXPECT_EQ(undo.Limit(), 2) << "a small model afterwards keeps the limit of 2";
    EXPECT_EQ(undo.Count(), 2);
}

// Joints with members and a case of loads: a snapshot of many allocations.
void FillModel(TFrameModel& model) {
    // Joints are added before the members that refer to them by number. The loads make the
    // snapshot need many allocations, which gives the failure tests many places to fail.
    for (int j = 0; j < 6; ++j) ASSERT_TRUE(model.AddJoint({double(j), 1, 0}));
    for (int m = 1; m < 6; ++m) ASSERT_TRUE(model.AddMember(m, m + 1));
    int c = 0;
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, c), 0);
    for (int j = 1; j <= 40; ++j) ASSERT_EQ(model.LoadCases.Case(c).AddJointLoad(1, j, 2), 0);
}

TEST_F(UndoStackTest, NoMemoryForTheSnapshotLeavesTheEditWithoutAStep) {
    FillModel(model);
    int failures = 0;
    // Each round lets one more allocation through before the failure, so the snapshot breaks off
    // at a later point each time until one succeeds. The bound of 200 keeps the loop finite, and
    // if no round succeeds the last check of the test fails.
    for (int successes = 0; successes < 200; ++successes) {
        SCOPED_TRACE(successes);
        int failed = 0;
        {
            // The failure is confined to this block, so that the checks and their messages can
            // allocate again.
            ScopedAllocationFailure failure(successes);
            failed = undo.BeginStep(texts::General::FreeJoint);
        }
        if (failed == 0) break;
        ++failures;
        EXPECT_FALSE(undo.Pending());
        EXPECT_EQ(undo.CancelStep(true), 0) << "nothing to put back";
    }
    // More than five failed rounds show that the snapshot was interrupted at several depths and
    // not just at its first allocation.
    EXPECT_GT(failures, 5);
    EXPECT_TRUE(undo.Pending()) << "with memory enough the step is taken";
}

// A full history whose next entry cannot be copied keeps its oldest entry.
TEST_F(UndoStackTest, APushThatRunsOutOfMemoryDropsNoEntryOfAFullHistory) {
    FillModel(model);
    // Eleven begins push ten states, which fills the history, and leave the eleventh pending. The
    // next BeginStep must push that one.
    for (int i = 0; i <= TModelUndoStack::kStartLimit; ++i) {
        undo.BeginStep(texts::General::FreeJoint);
        Edit();
    }
    ASSERT_EQ(undo.Count(), TModelUndoStack::kStartLimit);
    // Each edit adds a joint, so the joint count identifies the entry. The first entry has 7
    // joints, one from the fixture and six from FillModel; had it been dropped, entry 1 would show
    // 8.
    const int oldest = undo.Entry(1).Model().Joints.Count();
    {
        // The very first allocation fails, so the copy of the new entry must come before the
        // removal of the oldest. In the reverse order a state would be lost with nothing gained.
        ScopedAllocationFailure failure(0);
        undo.BeginStep(texts::General::FreeJoint);
    }
    EXPECT_EQ(undo.Count(), TModelUndoStack::kStartLimit);
    EXPECT_EQ(undo.Entry(1).Model().Joints.Count(), oldest) << "the oldest state is still there";
    EXPECT_EQ(undo.Cursor(), undo.Count());
}

TEST_F(UndoStackTest, AStateThatCannotBeBuiltLeavesTheModelAsItWas) {
    int failures = 0;
    for (int successes = 0; successes < 200; ++successes) {
        SCOPED_TRACE(successes);
        // A failed round leaves the edited model behind, so each round builds the same start
        // again: 6 joints, 5 members, one case of 40 loads and joint 1 selected.
        model.Initialise();
        FillModel(model);
        TSelectionEdit(model).AddJointToSet(1, 1);
        ASSERT_EQ(undo.BeginStep(texts::General::FreeJoint), 0);
        // The edit: three joints more, a member more, the selection gone.
        for (int i = 0; i < 3; ++i) Edit();
        ASSERT_TRUE(model.AddMember(7, 8));
        TSelectionEdit(model).ClearSet(1);
        int failed = 0;
        {
            ScopedAllocationFailure failure(successes);
            failed = undo.CancelStep(true);
        }
        if (failed == 0) {
            EXPECT_EQ(model.Joints.Count(), 6) << "with memory enough the state is back";
            EXPECT_TRUE(TModelSelection(model).IsJointInSet(1, 1));
            break;
        }
        ++failures;
        // After a failed restore the edit must still be there in full: 6 + 3 joints, 5 + 1
        // members, an empty selection and the loads. This holds only if the state is built
        // completely aside before it replaces any part of the model.
        EXPECT_EQ(model.Joints.Count(), 9) << "no joint list of one state beside the members of another";
        EXPECT_EQ(model.Members.Count(), 6);
        EXPECT_FALSE(TModelSelection(model).IsJointInSet(1, 1));
        ASSERT_EQ(model.LoadCases.Count(), 1);
        EXPECT_EQ(model.LoadCases.Case(1).JointLoads.Count(), 40);
    }
    EXPECT_GT(failures, 5);
}

TEST(ModelState, ASnapshotHoldsEveryEditablePartWithCountsEntriesAndTheKey) {
    TFrameModel model;
    model.Initialise();
    test::AddJoints(model, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    ASSERT_TRUE(model.AddMember(2, 3));
    model.DesignEntries.Build(model.Members, model.DesignMembers);
    // Selecting member 2 takes its end joints 2 and 3 into the set as well, which is why the
    // restored selection further down reads "J2 J3 M2".
    TSelectionEdit(model).AddMemberToSet(2, 3);
    model.SetJointRestraint(1, test::Flags({1, 2, 3}));
    int c = 0;
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, c), 0);
    model.LoadCases.Case(c).Name = "Dead";
    ASSERT_EQ(model.LoadCases.Case(c).AddJointLoad(3, -5.0, 2), 0);
    model.MaskMode = 2;

    TModelState state;
    EXPECT_EQ(state.Key(), (ResultKey{0, 0, 1}));
    // The key given here differs from the {0, 0, 1} of an empty state, so a key that was not
    // stored would show.
    EXPECT_EQ(state.TakeFromModel(model, {0, 0, 2}, texts::General::FreeMember), 0);
    EXPECT_EQ(state.Description(), "Free Member");

    // Everything changes, then the snapshot goes back.
    ASSERT_TRUE(model.AddJoint({9, 9, 9}));
    ASSERT_TRUE(model.AddMember(3, 4));
    model.DesignEntries.Build(model.Members, model.DesignMembers);
    TSelectionEdit(model).ClearSet(3);
    model.Supports.SetSize(0);
    model.LoadCases.Case(1).Name = "Live";
    model.MaskMode = 1;
    // A key unlike the stored one, so that the check after PutIntoModel proves it was overwritten.
    ResultKey key{1, 0, 4};
    EXPECT_EQ(state.PutIntoModel(model, key), 0);
    EXPECT_EQ(key, (ResultKey{0, 0, 2}));
    EXPECT_EQ(model.Joints.Count(), 3);
    EXPECT_EQ(model.Members.Count(), 2);
    EXPECT_EQ(model.DesignEntries.Count(), 2) << "the entry list matches the members without a rebuild";
    EXPECT_EQ(model.DesignEntries.MemberEntry.Count(), 2);
    EXPECT_EQ(test::SelectedIn(model, 3), "J2 J3 M2");
    // Compares the stored set counts with the selection flags, which must go back together.
    test::ExpectCountsMatchBits(model);
    EXPECT_EQ(model.Supports.Count(), 1);
    EXPECT_EQ(model.LoadCases.Case(1).Name, "Dead");
    EXPECT_EQ(model.LoadCases.Case(1).JointLoads.Count(), 1);
    EXPECT_EQ(model.MaskMode, 2);

    // A copy is a snapshot of its own; Clear keeps the key.
    int failed = 1;
    TModelState copy(state, failed);
    EXPECT_EQ(failed, 0);
    // Emptying the original after copying shows that the two share no storage: the copy still has
    // its 3 joints and its name.
    state.Clear();
    EXPECT_EQ(state.Description(), "");
    EXPECT_EQ(state.Model().Joints.Count(), 0);
    EXPECT_EQ(state.Key(), (ResultKey{0, 0, 2}));
    EXPECT_EQ(copy.Model().Joints.Count(), 3);
    EXPECT_EQ(copy.Description(), "Free Member");
}

TEST(ModelState, ACopyOfTheCasesThatRanOutOfMemoryIsNeverTakenForComplete) {
    TFrameModel model;
    model.Initialise();
    for (int i = 1; i <= 3; ++i) {
        int c = 0;
        ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, c), 0);
        for (int j = 1; j <= 20; ++j) ASSERT_EQ(model.LoadCases.Case(c).AddJointLoad(1, j, 2), 0);
    }
    TLoadCaseList copy(model);
    for (int successes = 0; successes < 8; ++successes) {
        ScopedAllocationFailure failure(successes);
        copy.Assign(model.LoadCases);
        // The source has three cases, so an empty copy can come only from a failed allocation.
        // Without a recorded error it would look just like the copy of a model that has no cases.
        if (copy.Count() == 0) {
            EXPECT_NE(copy.TakeErrors(), 0) << successes;
        }
    }
}

}  // namespace
}  // namespace bw
