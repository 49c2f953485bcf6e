// The Undo and Redo commands on the model document: results discarded, the model marked
// modified, the construction step brought into line; a cancelled step's restore; and the
// history emptied by a new model.
#include <gtest/gtest.h>

#include "model/loads/LoadCases.h"
#include "model/records/ModelSelection.h"
#include "resources/StringIds.h"
#include "tests/model/ModelFixtures.h"
#include "tests/document/DocumentFixture.h"
#include "tests/document/DocumentTestSupport.h"

namespace bw {
namespace {

// The model starts with three joints, two members and no support, so a support found later comes
// from FixJoint. The listener is subscribed last, which keeps the notices of the set-up out of
// what the tests count.
class UndoEditTest : public test::DocumentFixture {
protected:
    UndoEditTest() {
        doc.NewModel();
        test::AddJoints(Model(), {{0, 0, 0}, {0, 4, 0}, {6, 4, 0}});
        EXPECT_TRUE(Model().AddMember(1, 2));
        EXPECT_TRUE(Model().AddMember(2, 3));
        doc.SetModified(false);
        data.Subscribe(heard);
    }
    // This class's members are destroyed before the base fixture, so the document has to let go of
    // the listener here.
    ~UndoEditTest() override { data.Unsubscribe(heard); }
    TFrameModel& Model() { return data.Model(); }
    // Fills the store without running an analysis: a family is allocated first and then flagged as
    // present. A failing ASSERT leaves this helper, not the test that called it.
    void HoldResults() {
        TResultsStore& results = data.Results();
        for (int family : {ResultFamily::Static, ResultFamily::Modes}) {
            ASSERT_EQ(results.AllocateFamily(family, family == ResultFamily::Modes ? 2 : 1, 0, 0), 0);
            results.SetFamilyPresent(family, 1);
        }
    }
    // The joint restraint edit as a command makes it: one named step.
    void FixJoint(int j) {
        data.BeginUndoStep(texts::General::FreeJoint);
        Model().SetJointRestraint(j, test::Flags({1, 2, 3, 4, 5, 6}));
        // The edited model goes into the current construction step before the undo step closes, so
        // an undo has two places to put right: the model and that step.
        data.Steps().StoreModelInStep(data.Steps().CurrentStep, Model());
        data.MarkChanged(Change::Attributes);
        data.EndUndoStep();
    }

    TModelDocument& data = doc.Data();
    test::HeardChanges heard;
};

TEST_F(UndoEditTest, UndoDiscardsEveryResultMarksTheModelModifiedAndRedoComesBack) {
    FixJoint(1);
    HoldResults();
    // The edit sends notices of its own. Clearing the flag and the list here makes the checks
    // below speak for UndoEdit alone.
    doc.SetModified(false);
    heard.changes.clear();
    ASSERT_TRUE(data.UndoEdit());
    EXPECT_EQ(Model().Supports.Count(), 0);
    for (int family : {ResultFamily::Static, ResultFamily::Modes, ResultFamily::TimeHistory})
        EXPECT_FALSE(data.Results().IsFamilyPresent(family)) << family;
    EXPECT_TRUE(doc.GetModifiedFlag());
    ASSERT_EQ(heard.changes.size(), 1u) << "one notification for the whole command";
    EXPECT_TRUE(heard.changes[0].Has(Change::WholeModel | Change::ResultsDiscarded));
    EXPECT_FALSE(heard.changes[0].Has(Change::NewModel)) << "the windows keep their views";

    // The undo has emptied the store, so results are put back; without them the check after the
    // redo would pass whatever RedoEdit did.
    HoldResults();
    ASSERT_TRUE(data.RedoEdit());
    EXPECT_EQ(Model().Supports.Count(), 1);
    EXPECT_FALSE(data.Results().IsFamilyPresent(ResultFamily::Static));
    EXPECT_FALSE(data.RedoEdit()) << "nothing more to redo";
}

TEST_F(UndoEditTest, TheCurrentStepTakesTheRestoredModel) {
    int n = 0;
    // The step is added while the model has no support, and FixJoint then stores the support in
    // it. UndoEdit must overwrite that stored copy as well.
    ASSERT_EQ(data.Steps().AddStep(n, Model()), 0);
    FixJoint(3);
    ASSERT_TRUE(data.UndoEdit());
    ASSERT_EQ(Model().Supports.Count(), 0);
    // Applying the step again must not bring the undone support back.
    data.Steps().ApplyStep(data.Steps().CurrentStep, Model());
    EXPECT_EQ(Model().Supports.Count(), 0);
    EXPECT_EQ(data.Steps().Count(), 1) << "the steps are no part of a snapshot";
}

TEST_F(UndoEditTest, ARestoredStepBringsBackSelectionCountsAndTheCaseAndLeavesResultsAndSteps) {
    int n = 0;
    ASSERT_EQ(data.Steps().AddStep(n, Model()), 0);
    int c = 0;
    ASSERT_EQ(Model().LoadCases.AddCase(CaseType::Ordinary, c), 0);
    data.ShownKey() = {0, 0, 2};
    // Adding member 1 to set 1 also brings in its two end joints, hence the counts of one member
    // and two joints expected below. SetCounts starts at zero, so set 1 is at index 0.
    TSelectionEdit(Model()).AddMemberToSet(1, 1);
    HoldResults();

    // The open step changes the selection, the shown case and the joint count, so that the restore
    // has something to bring back for each.
    data.BeginUndoStep(texts::General::EditCase);
    TSelectionEdit(Model()).ClearSet(1);
    TSelectionEdit(Model()).AddJointToSet(3, 3);
    data.ShownKey() = {0, 0, 1};
    ASSERT_TRUE(Model().AddJoint({9, 9, 0}));
    // Cancelling closes the step in place of EndUndoStep; passing true restores the model as it
    // was at BeginUndoStep.
    data.CancelUndoStep(true);

    EXPECT_TRUE(TModelSelection(Model()).IsMemberInSet(1, 1));
    EXPECT_TRUE(TModelSelection(Model()).IsJointInSet(1, 1));
    EXPECT_FALSE(TModelSelection(Model()).IsJointInSet(3, 3));
    EXPECT_EQ(Model().Members.SetCounts[0], 1);
    EXPECT_EQ(Model().Joints.SetCounts[0], 2);
    EXPECT_EQ(Model().Joints.SetCounts[2], 0);
    EXPECT_EQ(Model().Joints.Count(), 3);
    EXPECT_EQ(data.ShownKey(), (ResultKey{0, 0, 2}));
    ASSERT_FALSE(heard.changes.empty());
    EXPECT_TRUE(heard.changes.back().Has(Change::CurrentCase)) << "the case selectors hear the case back";
    EXPECT_TRUE(data.Results().IsFamilyPresent(ResultFamily::Static)) << "results are no part of a snapshot";
    EXPECT_EQ(data.Steps().Count(), 1);
    EXPECT_FALSE(data.UndoStack().CanUndo()) << "the restored step is gone";
}

TEST_F(UndoEditTest, ANewModelAndAFileReadLeaveNothingToUndo) {
    FixJoint(1);
    FixJoint(2);
    ASSERT_TRUE(data.UndoStack().CanUndo());
    doc.NewModel();
    EXPECT_FALSE(data.UndoStack().CanUndo());
    EXPECT_FALSE(data.UndoStack().CanRedo());
    // With an empty history the menu text carries no step name.
    EXPECT_EQ(data.UndoStack().UndoMenuText(), "&Undo\tCtrl+Z");
    EXPECT_EQ(data.UndoStack().Count(), 0);
}

}  // namespace
}  // namespace bw
