// Construction steps beside the model: what a step keeps and gives back, how its
// entries follow deletions, the cumulative switch, the step file's name and the
// step chunks of the model file.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ModelFileSupport.h"
#include "ModelFixtures.h"
#include "core/files/BinaryDataFile.h"
#include "model/loads/AnalysisRequest.h"
#include "model/records/FrameModel.h"
#include "model/steps/StageTable.h"
#include "model/steps/StepManager.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using test::Bits;

// Fixture with a small model and an empty step manager, tied together by an observer through which
// deletions in the model reach the step entries. Tests change the model, take its state into a
// step with AddStep or StoreModelInStep, then apply a step and look at the model again.
class Steps : public ::testing::Test {
protected:
    void SetUp() override {
        // The observer is attached before the model is filled, so the steps hear of the changes
        // the tests make later.
        model.SetObserver(&observer);
        model.Initialise();
        // A row of five members on six joints, each member given its own section
        // so that step entries can be told apart; three load cases.
        for (int j = 0; j <= 5; ++j) ASSERT_TRUE(model.AddJoint({double(j), 0, 0}));
        for (int m = 1; m <= 5; ++m) {
            ASSERT_TRUE(model.AddMember(m, m + 1));
            // The section number equals the member number, so a list such as 1, 2, 4, 5 shows at
            // once that the entry of member 3 is the one that went.
            model.Members.At(m).Section = {1, m};
        }
        model.SetJointRestraint(1, {1, 1, 1, 1, 1, 1});
        for (int c = 1; c <= 3; ++c) {
            int n = 0;
            ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, n), 0);
            // One joint load per case, on the free end of the row. Its Active field is where the
            // tests read whether a step applies the case.
            ASSERT_EQ(model.LoadCases.Case(c).AddJointLoad(6, 1000.0 * c, 2), 0);
        }
    }

    // Section numbers of a step's member entries in entry order, which identify the member each
    // entry belongs to.
    std::vector<int> Sections(int step) const {
        std::vector<int> s;
        for (const TStepMember& m : steps.Step(step).Members) s.push_back(m.Section.section);
        return s;
    }
    // The activity of a step's cases in case order: 1 where the case is applied, 0 where it is
    // not.
    std::vector<int> CasesOn(int step) const {
        std::vector<int> s;
        for (const TStepCase& c : steps.Step(step).Cases) s.push_back(c.Active);
        return s;
    }

    // Members are built in this order and destroyed in reverse: the platform exists before the
    // model, and the observer comes after the steps it is built on.
    test::HeadlessPlatform platform;
    TFrameModel model;
    TStepManager steps;
    TStepObserver observer{steps};
};

TEST_F(Steps, StepKeepsTheModelStateAndGivesItBack) {
    int n = 0;
    ASSERT_EQ(steps.AddStep(n, model), 0);
    EXPECT_EQ(n, 1);
    // Step 1: member 5 and joint 6 not built yet, case 3 not applied, member 2 pinned-ended.
    model.Members.At(5).MemberFlags |= MemberFlag::Inactive;
    model.Joints.At(6).JointFlags |= JointFlag::Inactive;
    model.Members.At(2).EndFixity.SetFixed(1, 6, false);
    // AddStep took the state before these edits, so step 1 has to be stored again to hold them.
    steps.StoreModelInStep(1, model);
    steps.Step(1).Cases.At(3).Active = 0;
    ASSERT_EQ(steps.AddStep(n, model), 0);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(steps.CurrentStep, 2);
    // A later step starts with the cases of the one before.
    EXPECT_EQ(CasesOn(2), (std::vector<int>{1, 1, 0}));
    // The reset takes the Inactive flags of member 5 and joint 6 off the model again; otherwise
    // step 2 would store them as not built either.
    model.ResetDerivedData();
    model.Members.At(2).EndFixity = TEndFixity::FullyFixed();
    // Section 9 belongs to no member of the fixture, so member 4 tells the steps apart: 4 in step
    // 1, 9 in step 2.
    model.Members.At(4).Section = {1, 9};
    steps.StoreModelInStep(2, model);
    steps.Step(2).Cases.At(3).Active = 1;

    // Selecting a step both makes it current and applies it to the model: activity, releases,
    // sections and the cases in force come back as step 1 stored them.
    steps.SelectStepResults(1, model);
    EXPECT_EQ(steps.CurrentStep, 1);
    EXPECT_TRUE(model.Members.At(5).MemberFlags & MemberFlag::Inactive);
    EXPECT_TRUE(model.Joints.At(6).JointFlags & JointFlag::Inactive);
    EXPECT_FALSE(model.Members.At(2).EndFixity.IsFixed(1, 6));
    EXPECT_EQ(model.Members.At(4).Section.section, 4);
    // Switching a case off in the step shows on the loads of that case: the load of case 3 turns
    // inactive while that of case 2 stays active.
    EXPECT_EQ(model.LoadCases.Case(3).JointLoads.At(1).Active, 0);
    EXPECT_EQ(model.LoadCases.Case(2).JointLoads.At(1).Active, 1);

    // Going back to step 2 has to undo everything step 1 set, not merely add to it: flags are
    // cleared, the release is fixed again and the load of case 3 returns.
    steps.ApplyStep(2, model);
    EXPECT_FALSE(model.Members.At(5).MemberFlags & MemberFlag::Inactive);
    EXPECT_FALSE(model.Joints.At(6).JointFlags & JointFlag::Inactive);
    EXPECT_TRUE(model.Members.At(2).EndFixity.IsFixed(1, 6));
    EXPECT_EQ(model.Members.At(4).Section.section, 9);
    EXPECT_EQ(model.LoadCases.Case(3).JointLoads.At(1).Active, 1);

    // Activity alone leaves sections and releases as they are.
    model.Members.At(4).Section = {1, 4};
    steps.ApplyActivity(1, model);
    EXPECT_TRUE(model.Members.At(5).MemberFlags & MemberFlag::Inactive);
    EXPECT_EQ(model.Members.At(4).Section.section, 4);
}

TEST_F(Steps, CreatedStepsAreThoseAddedOneByOne) {
    int n = 0;
    ASSERT_EQ(steps.AddStep(n, model), 0);
    steps.Step(1).Cases.At(2).Active = 0;
    model.Members.At(3).MemberFlags |= MemberFlag::Inactive;
    model.Members.At(4).Section = {1, 9};
    // Three steps are added behind step 1 in one call, giving four. They take joints and members
    // from the model as it is now, and their cases from the step before, as three calls of AddStep
    // would.
    ASSERT_TRUE(steps.CreateSteps(model, 3));
    ASSERT_EQ(steps.Count(), 4);
    EXPECT_EQ(steps.CurrentStep, 4);
    for (int i = 2; i <= 4; ++i) {
        SCOPED_TRACE(i);
        // Member 4 had its section changed after step 1 was made, so 9 shows that the new steps
        // hold the present model and not a copy of step 1.
        EXPECT_EQ(Sections(i), (std::vector<int>{1, 2, 3, 9, 5}));
        EXPECT_EQ(CasesOn(i), (std::vector<int>{1, 0, 1})) << "the cases of the step before";
        EXPECT_FALSE(steps.Step(i).Members.At(3).Active());
        EXPECT_EQ(steps.Step(i).Joints.Count(), 6);
    }
    EXPECT_TRUE(steps.Step(1).Members.At(3).Active()) << "the steps there before are kept";
}

TEST_F(Steps, RestraintsOfAJointOutOfTheStepAreNotInForce) {
    int n = 0;
    // The flag is set before the step is added, so the step holds joint 1 as not built.
    model.Joints.At(1).JointFlags |= JointFlag::Inactive;
    ASSERT_EQ(steps.AddStep(n, model), 0);
    // The fixture restrains joint 1 in six directions; the step keeps direction 2 alone, so a
    // result of six directions would mean the step's restraints were ignored.
    steps.Step(1).Joints.At(1).Restraints = ActiveDirectionBit(2);
    model.ResetDerivedData();
    steps.ApplyStep(1, model);
    EXPECT_EQ(model.Supports.At(1).ActiveDirections, 0);
    // With its flags cleared the joint is part of the step, and the same stored restraints now
    // come into force. They were held back while the joint was out, not lost.
    steps.Step(1).Joints.At(1).Flags = 0;
    steps.ApplyStep(1, model);
    EXPECT_EQ(model.Supports.At(1).ActiveDirections, ActiveDirectionBit(2));
}

TEST_F(Steps, DeletionsDropTheirOwnEntries) {
    int n = 0;
    ASSERT_EQ(steps.AddStep(n, model), 0);
    ASSERT_EQ(steps.AddStep(n, model), 0);
    // Step 2 now has the cases 0, 1, 0, so removing the middle one must leave 0, 0. Step 1 keeps
    // 1, 1, 1 and ends with 1, 1.
    steps.Step(2).Cases.At(1).Active = 0;
    steps.Step(2).Cases.At(3).Active = 0;

    // Member 3 of 5 goes: the entries of members 4 and 5 move down with them.
    ASSERT_TRUE(model.DeleteMembers(Bits(5, {3}), false));
    for (int s = 1; s <= 2; ++s) EXPECT_EQ(Sections(s), (std::vector<int>{1, 2, 4, 5})) << "step " << s;

    // An unconnected joint goes: the joint after it keeps its entry.
    ASSERT_TRUE(model.AddJoint({9, 9, 9}));
    ASSERT_TRUE(model.AddJoint({8, 8, 8}));
    // The pinned flag marks the entry of joint 8. When joint 7 goes, the marked entry must be
    // found at 7, with the entry of joint 6 unchanged.
    model.Joints.At(8).JointFlags |= JointFlag::Pinned;
    // Storing brings step 1 up to eight joint entries before the deletion takes one away.
    steps.StoreModelInStep(1, model);
    ASSERT_TRUE(model.DeleteJoint(7));
    ASSERT_EQ(steps.Step(1).Joints.Count(), 7);
    EXPECT_TRUE(steps.Step(1).Joints.At(7).Flags & JointFlag::Pinned);
    EXPECT_FALSE(steps.Step(1).Joints.At(6).Flags & JointFlag::Pinned);

    // Case 2 goes: case 3 takes its place, with its own activity.
    steps.DeleteLoadCase(2);
    EXPECT_EQ(CasesOn(1), (std::vector<int>{1, 1}));
    EXPECT_EQ(CasesOn(2), (std::vector<int>{0, 0}));
}

TEST_F(Steps, DeletionsInAnotherModelLeaveTheStepsAlone) {
    int n = 0;
    ASSERT_EQ(steps.AddStep(n, model), 0);
    // The scratch model has no observer of the fixture attached. Its member 1 and joints share
    // their numbers with entries in step 1, so a deletion that reached the steps would show in the
    // lists below.
    TFrameModel scratch;
    scratch.Initialise();
    ASSERT_TRUE(scratch.AddJoint({0, 0, 0}));
    ASSERT_TRUE(scratch.AddJoint({1, 0, 0}));
    ASSERT_TRUE(scratch.AddMember(1, 2));
    ASSERT_TRUE(scratch.DeleteMembers(Bits(1, {1}), false));
    EXPECT_EQ(Sections(1), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(steps.Step(1).Joints.Count(), 6);
}

TEST_F(Steps, CumulativeSwitchNeedsResultsSeveralStepsAndTheCumulativeView) {
    struct Row {
        int option;
        int steps;
        bool results;
        int view;
        bool on;
    } rows[] = {{1, 2, true, StepView::Cumulative, true},
                {0, 2, true, StepView::Cumulative, false},
                {1, 1, true, StepView::Cumulative, false},
                {1, 2, false, StepView::Cumulative, false},
                {1, 2, true, StepView::Single, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "option " << r.option << ", " << r.steps << " steps, results "
                                        << r.results << ", view " << r.view);
        steps.OptionFlag = r.option;
        // The steps are rebuilt for each row, since the number of steps is one of the conditions.
        steps.DeleteAllSteps();
        int n = 0;
        for (int i = 0; i < r.steps; ++i) ASSERT_EQ(steps.AddStep(n, model), 0);
        steps.ResultsPresent = r.results;
        steps.ViewMode = r.view;
        // SetStepFlag returns whether the flag took the value asked for: switching on succeeds
        // when the conditions hold, while switching off succeeds in every row, even where the flag
        // was off already.
        EXPECT_EQ(steps.SetStepFlag(true), r.on);
        EXPECT_EQ(steps.StepFlag(), r.on);
        EXPECT_TRUE(steps.SetStepFlag(false));
        EXPECT_FALSE(steps.StepFlag());
    }
}

TEST_F(Steps, SelectingAStepLoadsItsResultsOnlyWhenThereAreSeveral) {
    std::vector<int> loaded;
    // The callback records the step numbers it is asked for, so the test sees both which loads
    // happened and which did not.
    steps.LoadResults = [&](int step) {
        loaded.push_back(step);
        return true;
    };
    int n = 0;
    ASSERT_EQ(steps.AddStep(n, model), 0);
    steps.ResultsPresent = true;
    // With a single step there is nothing to choose between, so no results are loaded.
    steps.SelectStepResults(1, model);
    ASSERT_EQ(steps.AddStep(n, model), 0);
    steps.SelectStepResults(2, model);
    steps.SelectStepResults(3, model);  // out of range: only made current
    EXPECT_EQ(steps.CurrentStep, 3);
    steps.ResultsPresent = false;
    // Step 1 is valid and there are two steps, but without results present the callback is not
    // reached. Of the four selections just the one of step 2 leaves a number in the list.
    steps.SelectStepResults(1, model);
    EXPECT_EQ(loaded, (std::vector<int>{2}));
}

TEST(StepFilePath, NamedAfterTheDocumentBesideIt) {
    test::HeadlessPlatform platform;
    struct Row {
        const char* document;
        const char* folder;
        const char* expected;
    } rows[] = {{"/home/eng/frames/hall.bwd", "", "/home/eng/frames/hall.Step"},
                {"/home/eng/frames.v2/hall", "", "/home/eng/frames.v2/hall.Step"},
                {"hall.bwd", "", "hall.Step"},
                {"", "", "Untitled.Step"},
                {"", "/home/eng/work", "/home/eng/work/Untitled.Step"},
                {"", "/home/eng/work/", "/home/eng/work/Untitled.Step"}};
    // The extension is cut in the file name alone: in frames.v2/hall the dot belongs to the folder
    // and stays. A document without a name becomes Untitled in the given folder, and a separator
    // is added where the folder does not end in one.
    for (const Row& r : rows) EXPECT_EQ(StepFilePath(r.document, r.folder), r.expected) << r.document;
}

// Adds a temporary folder and a write-and-read helper to the step fixture. The model of the
// fixture is the one that the entries read are fitted to.
class StepChunks : public Steps {
protected:
    // Writes the two chunk bodies of `from` and reads them into `to`; the errors of the reads.
    std::pair<int, int> RoundTrip(const TStepManager& from, TStepManager& to, const std::string& path) {
        TBinaryDataFile out(path);
        EXPECT_TRUE(out.Open(TFileOpenRequest::ForReplacing()));
        int error = 0;
        // State goes before items, and the reads below keep that order: both bodies lie one after
        // the other without chunk headers, and the state read makes the steps that the items read
        // then fills.
        from.StepStateWrite(out, error);
        from.StepItemsWrite(out, error);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(out.Close(1), 0);
        TBinaryDataFile in(path);
        EXPECT_TRUE(in.Open(TFileOpenRequest::ForReading()));
        // Two separate errors let a test tell a refused state body from a refused items body.
        int stateError = 0, itemsError = 0;
        to.StepStateRead(in, stateError, model);
        to.StepItemsRead(in, itemsError, model);
        in.Close(0);
        return {stateError, itemsError};
    }
    test::TempDir dir;
};

TEST_F(StepChunks, RoundTripKeepsEveryStep) {
    int n = 0;
    ASSERT_EQ(steps.AddStep(n, model), 0);
    // These edits come after step 1 was taken, so they land in step 2 alone and the two steps
    // differ in member flags, releases, sections and joint flags. Steps mixed up on reading would
    // be noticed.
    model.Members.At(5).MemberFlags |= MemberFlag::Inactive;
    model.Members.At(3).EndFixity.SetFixed(2, 5, false);
    model.Members.At(1).Section = {1, 7};
    model.Joints.At(2).JointFlags |= JointFlag::Pinned;
    ASSERT_EQ(steps.AddStep(n, model), 0);
    steps.Step(1).Name = "Columns";
    steps.Step(2).Name = "Roof";
    steps.Step(2).Cases.At(2).Active = 0;
    steps.Step(2).Joints.At(1).Restraints = ActiveDirectionBit(1) | ActiveDirectionBit(2);
    steps.ViewMode = StepView::Cumulative;
    // Adding the second step made it current; 1 is set so that the value read back cannot be the
    // one AddStep leaves behind.
    steps.CurrentStep = 1;
    steps.ResultsPresent = true;

    // A fresh manager without steps, so whatever it holds afterwards came from the file.
    TStepManager back;
    ASSERT_EQ(RoundTrip(steps, back, dir.File("steps.bin")), std::make_pair(0, 0));
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.CurrentStep, 1);
    EXPECT_EQ(back.ViewMode, StepView::Cumulative);
    EXPECT_TRUE(back.ResultsPresent);
    for (int s = 1; s <= 2; ++s) {
        SCOPED_TRACE(s);
        const TStep& a = steps.Step(s);
        const TStep& b = back.Step(s);
        EXPECT_EQ(a.Name, b.Name);
        ASSERT_EQ(b.Joints.Count(), a.Joints.Count());
        ASSERT_EQ(b.Members.Count(), a.Members.Count());
        ASSERT_EQ(b.Cases.Count(), a.Cases.Count());
        for (int j = 1; j <= a.Joints.Count(); ++j) {
            EXPECT_EQ(b.Joints.At(j).Flags, a.Joints.At(j).Flags);
            EXPECT_EQ(b.Joints.At(j).Restraints, a.Joints.At(j).Restraints);
        }
        for (int m = 1; m <= a.Members.Count(); ++m) {
            EXPECT_EQ(b.Members.At(m).Flags, a.Members.At(m).Flags);
            EXPECT_EQ(b.Members.At(m).Releases, a.Members.At(m).Releases);
            EXPECT_EQ(b.Members.At(m).Section.section, a.Members.At(m).Section.section);
        }
        for (int c = 1; c <= a.Cases.Count(); ++c) EXPECT_EQ(b.Cases.At(c).Active, a.Cases.At(c).Active);
    }
}

TEST_F(StepChunks, BodiesThatDoNotFitAreRefusedAndTheStepsKept) {
    int n = 0;
    ASSERT_EQ(steps.AddStep(n, model), 0);
    ASSERT_EQ(steps.AddStep(n, model), 0);
    const std::string path = dir.File("steps.bin");
    {
        // Items of a model with one member fewer than the one reading them.
        TStepManager smaller;
        ASSERT_EQ(smaller.AddStep(n, model), 0);
        // The step loses its fifth member entry while the model still has five members, so the
        // items written cover four.
        smaller.Step(1).Members.RemoveAt(5, 1);
        TStepManager target;
        ASSERT_EQ(target.AddStep(n, model), 0);
        target.Step(1).Name = "Kept";
        const auto errors = RoundTrip(smaller, target, path);
        // The state body fits and is accepted; the error comes from the items alone.
        EXPECT_EQ(errors.first, 0);
        EXPECT_NE(errors.second, 0);
        // The items did not fit: the steps stay as the state chunk made them.
        ASSERT_EQ(target.Count(), 1);
        // Five entries match the model, not the four in the file, so nothing of the refused items
        // was taken over.
        EXPECT_EQ(target.Step(1).Members.Count(), 5);
    }
    {
        // A step count the body cannot hold.
        TBinaryDataFile out(path);
        ASSERT_TRUE(out.Open(TFileOpenRequest::ForReplacing()));
        out.WriteLong(int32_t{2});
        out.WriteLong(int32_t{1000000});
        // Nine longs are 36 bytes, far too few for a million steps. The count has to be checked
        // against what is left of the body before steps are made from it.
        out.WriteZeroLongs(9);
        ASSERT_EQ(out.Close(1), 0);
        TBinaryDataFile in(path);
        ASSERT_TRUE(in.Open(TFileOpenRequest::ForReading()));
        int error = 0;
        steps.StepStateRead(in, error, model);
        in.Close(0);
        EXPECT_NE(error, 0);
        // The refused read leaves the two steps added at the start of the test.
        EXPECT_EQ(steps.Count(), 2);
    }
}

TEST(StageTable, HoldsAtMost256StagesWithTheirDefaults) {
    TStageTable table;
    EXPECT_EQ(table.Count(), 0);
    ASSERT_EQ(table.AddStage("Footings"), 1);
    TStage& stage = table.Stage(1);
    // Each call appends entries with default values, which the lines below read back; index 1 of
    // the factors is the second of the two.
    ASSERT_TRUE(stage.AddFactors(2) && stage.AddRestraints(1) && stage.AddFlags(1) && stage.AddItems(1));
    EXPECT_EQ(stage.Factors[1], std::make_pair(1.0, 1.0));
    EXPECT_EQ(stage.Restraints[0], 126);
    EXPECT_EQ(stage.Flags[0], 0);
    EXPECT_EQ(stage.Items[0], std::make_pair(0, 0));
    for (int i = 2; i <= TStageTable::kSlots; ++i) ASSERT_EQ(table.AddStage("s"), i);
    // Stages are numbered from 1, so 0 can stand for a full table.
    EXPECT_EQ(table.AddStage("one too many"), 0);
    // Clearing frees the slots as well as the count: the next stage is number 1 again.
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.AddStage("again"), 1);
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

// The registered chunk bodies work on the session's step companions: a read into a
// scratch set is taken over by the program's set only afterwards.
TEST_F(StepChunks, RegisteredBodiesTravelThroughTheCompanions) {
    // The chunk bodies go into a registry that outlives the test, which is why empty ones are put
    // back at the end.
    RegisterStepChunks();
    int n = 0;
    ASSERT_EQ(steps.AddStep(n, model), 0);
    ASSERT_EQ(steps.AddStep(n, model), 0);
    steps.Step(2).Name = "Roof";
    steps.Step(2).Cases.At(1).Active = 0;
    // A case added after the steps: written as not applied, so the items fit the model.
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, n), 0);
    TStepCompanions companions(steps);
    TAnalysisRequest request;
    TSectionLibrary library;
    const std::string path = dir.File("chunks.bin");
    {
        // The chunks are given the session and nothing else, so they can reach the steps only
        // through the companions it was built with.
        TModelFileSession session(model, request, companions, library);
        TBinaryDataFile out(path);
        ASSERT_TRUE(out.Open(TFileOpenRequest::ForReplacing()));
        int error = 0;
        FindModelFileChunk(Chunk::StepState)->Write(out, error, session);
        FindModelFileChunk(Chunk::StepItems)->Write(out, error, session);
        ASSERT_EQ(error, 0);
        ASSERT_EQ(out.Close(1), 0);
    }
    TStepManager program;
    TStepCompanions programCompanions(program);
    std::unique_ptr<TModelFileCompanions> scratch = programCompanions.NewScratch();
    {
        // This session is built on the scratch companions instead of the program's, so a failed
        // read could be dropped without touching the program's steps.
        TModelFileSession session(model, request, *scratch, library);
        TBinaryDataFile in(path);
        ASSERT_TRUE(in.Open(TFileOpenRequest::ForReading()));
        int error = 0;
        FindModelFileChunk(Chunk::StepState)->Read(in, error, session);
        FindModelFileChunk(Chunk::StepItems)->Read(in, error, session);
        in.Close(0);
        ASSERT_EQ(error, 0);
    }
    EXPECT_EQ(program.Count(), 0);
    // Adopting moves the result of the read into the program's set; until here its count was 0.
    programCompanions.Adopt(*scratch);
    ASSERT_EQ(program.Count(), 2);
    EXPECT_EQ(programCompanions.StepCount(), 2);
    EXPECT_EQ(program.Step(2).Name, "Roof");
    EXPECT_FALSE(program.Step(2).CaseActive(1));
    EXPECT_TRUE(program.Step(1).CaseActive(1));
    // The steps were made with three cases and come back with four: the entry for the later case 4
    // is filled in as not applied.
    EXPECT_EQ(program.Step(1).Cases.Count(), 4);
    EXPECT_FALSE(program.Step(1).CaseActive(4));
    RegisterModelFileChunk(Chunk::StepState, {});
    RegisterModelFileChunk(Chunk::StepItems, {});
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

// The model file keeps the steps: chunks 11 and 31 close the file when there are steps,
// and a read gives them back fitted to the model read.
TEST_F(StepChunks, TheModelFileWritesTheStepsLastAndReadsThemBack) {
    TSectionLibrary sections;
    RegisterStepChunks();
    TStepCompanions companions(steps);
    TAnalysisRequest request;
    const std::string path = dir.File("frame.bwd");
    const auto save = [&] {
        TModelFileSession session(model, request, companions, sections);
        TBinaryDataFile out(path);
        // The writer opens the file itself, and a new session is made on each call so that the
        // second save sees the steps added in between.
        return TModelFileWriter(session).Write(out);
    };
    // Design data is switched on so that its chunk is written. It serves as the neighbour in front
    // of the steps in the check of the file's last chunks.
    model.DesignDataOn = 1;
    ASSERT_EQ(save(), 1);
    std::vector<int32_t> chunks = test::ChunkNumbers(test::WalkChunks(test::FileBytes(path)));
    EXPECT_EQ(std::count(chunks.begin(), chunks.end(), Chunk::StepState), 0) << "no steps, no step chunks";

    int n = 0;
    ASSERT_EQ(steps.AddStep(n, model), 0);
    // Set between the two AddStep calls, so member 2 is active in step 1 and inactive in step 2.
    model.Members.At(2).MemberFlags |= MemberFlag::Inactive;
    ASSERT_EQ(steps.AddStep(n, model), 0);
    steps.Step(2).Name = "Roof";
    steps.Step(2).Cases.At(1).Active = 0;
    ASSERT_EQ(save(), 1);
    chunks = test::ChunkNumbers(test::WalkChunks(test::FileBytes(path)));
    ASSERT_GE(chunks.size(), 4u);
    // The last four numbers are the design data, the step state, the step items and the closing
    // tag, so no other chunk may slip in after or between the step chunks.
    EXPECT_EQ(std::vector<int32_t>(chunks.end() - 4, chunks.end()),
              (std::vector<int32_t>{Chunk::DesignData, Chunk::StepState, Chunk::StepItems, kModelFileTag}));

    TFrameModel back;
    back.Initialise();
    TStepManager read;
    TStepCompanions readCompanions(read);
    TModelFileSession session(back, request, readCompanions, sections);
    TBinaryDataFile in(path);
    ASSERT_EQ(TModelFileReader(session).Read(in, false), 1);
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.Step(2).Name, "Roof");
    EXPECT_TRUE(read.Step(1).CaseActive(1));
    EXPECT_FALSE(read.Step(2).CaseActive(1));
    EXPECT_TRUE(read.Step(1).Members.At(2).Active());
    EXPECT_FALSE(read.Step(2).Members.At(2).Active());
    EXPECT_EQ(read.Step(2).Joints.Count(), back.Joints.Count());
    RegisterModelFileChunk(Chunk::StepState, {});
    RegisterModelFileChunk(Chunk::StepItems, {});
}

}  // namespace
}  // namespace bw
