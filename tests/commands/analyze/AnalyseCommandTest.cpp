// The Analyse command headless: dialogs scripted, the progress window's Cancel played
// from its pump, the questions answered through the message boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "results/ResultsStore.h"
#include "controls/BusyState.h"
#include "controls/Progress.h"
#include "commands/analyze/AnalyseCommand.h"
#include "core/containers/Allocation.h"
#include "dialogs/AnalyseDialog.h"
#include "dialogs/NonlinearDialog.h"
#include "commands/load/ResultCases.h"
#include "model/loads/TimeHistoryCases.h"
#include "model/steps/StepManager.h"
#include "platform/HeadlessBusy.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/analysis/AnalysisFixture.h"

namespace bw {
namespace {

// Runs AnalyseCommand with no screen: a test builds a model, queues dialog scripts and message box
// answers, calls Analyse(), then checks the returned code, the boxes shown, the result families in
// the store and the counters raised by the finished hook. Scripts and answers must be queued
// before the call, because the dialogs are played inside it. The request, store, hooks and
// counters are members, so a second Analyse() in one test starts from what the first left behind.
class AnalyseCommandTest : public test::AnalysisTest {
protected:
    AnalyseCommandTest() : inputScope_(input), statusScope_(status), hostsScope_(hosts) {
        // The scopes in the initialiser list are already in place here, so the busy state is reset
        // with the headless input and status bar handed over.
        input.UseManualClock(100000);
        ResetBusyState();
        // The application rebuilds the selector, the case commands and the windows after
        // every run, and marks the model modified when its results changed.
        hooks.finished = [this](bool changed) {
            // These three rise together, once per call of the hook, whatever the run's outcome;
            // only modifiedMarks depends on the flag.
            ++selectorRebuilds;
            ++commandRefreshes;
            ++redraws;
            if (changed) ++modifiedMarks;
        };
    }
    ~AnalyseCommandTest() override {
        // The destructor body runs before any member is destroyed, so a progress window left open
        // by a failed test is ended while the headless services still exist.
        EndProgress();
        ResetBusyState();
    }

    // A 4 m cantilever of two members along x, fixed at joint 1, a tip load in y.
    void Cantilever() {
        // Joints 1, 2 and 3 stand at x = 0, 2 and 4, and the chain joins them as members 1 and 2.
        // Tests that add to this model go on from joint 4, member 3 and load case 2.
        Joint(0, 0, 0);
        Joint(2, 0, 0);
        Joint(4, 0, 0);
        Chain(1, 3);
        Fix(1);
        JointLoad(AddCase(), 3, 2, -1e3);
        model.LoadCases.Case(1).Name = "Tip";
    }
    // OK on the Analyse dialog after the script's clicks.
    void ChooseKinds(std::function<void(TDialog&)> clicks) {
        // The clicks are copied into the script, since it runs later, inside Analyse(). An empty
        // function is allowed and gives a plain OK, which keeps the kinds already set in the
        // request.
        hosts.QueueScript([clicks](TDialog& d) {
            if (clicks) clicks(d);
            d.UserOk();
        });
    }
    int Analyse() { return AnalyseCommand(model, sections, store, request, hooks); }

    plat::HeadlessBusyInput input;
    plat::HeadlessStatusBar status;
    THeadlessDialogHosts hosts;
    TAnalysisRequest request;
    TAnalyseContext hooks;
    int selectorRebuilds = 0, commandRefreshes = 0, redraws = 0, modifiedMarks = 0;

private:
    // Declared after the services they are given, so they are constructed after them and destroyed
    // before them. Moving them above input, status or hosts would break both orders.
    plat::ScopedService<plat::BusyInput> inputScope_;
    plat::ScopedService<plat::StatusBar> statusScope_;
    plat::ScopedService<TDialogHosts> hostsScope_;
};

TEST_F(AnalyseCommandTest, LinearAndModalRunFillTheStoreAndRefreshTheWindows) {
    Cantilever();
    // Linear is not clicked, yet static results are expected below: that kind is already on, and a
    // click would turn it off.
    ChooseKinds([](TDialog& d) {
        d.UserClick(dlg::Analyse::Dynamic);
        d.UserSetText(dlg::Analyse::Modes, "2");
    });
    EXPECT_EQ(Analyse(), AnalyseResult::Done);
    EXPECT_TRUE(platform.boxes.Shown().empty());
    ASSERT_EQ(store.IsFamilyPresent(ResultFamily::Static), 1);
    ASSERT_EQ(store.IsFamilyPresent(ResultFamily::Modes), 1);
    // Tip deflection of the cantilever: PL^3/3EI (shear adds a little).
    const double bending = 1e3 * 64.0 / (3.0 * EI());
    // With L = 4 the factor 64 is L^3. The deflection is negative, so the two bounds together ask
    // for 99.9% to 102% of the bending value, which leaves room for shear.
    EXPECT_LT(Displacement(1, 3, 2), -bending * 0.999);
    EXPECT_GT(Displacement(1, 3, 2), -bending * 1.02);
    EXPECT_EQ(store.Family(ResultFamily::Modes).slotCount, 2);
    EXPECT_EQ(selectorRebuilds, 1);
    EXPECT_EQ(commandRefreshes, 1);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(modifiedMarks, 1);
    EXPECT_FALSE(IsProgressActive());
    EXPECT_FALSE(BusyState().active);

    const std::vector<TResultCaseItem> items = ResultCaseItems(model, store);
    // One static case and the two modes asked for make three entries.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, "1  Tip");
    EXPECT_EQ(items[1].key, (ResultKey{1, 0, 1}));
    EXPECT_EQ(items[2].key, (ResultKey{1, 0, 2}));
    EXPECT_EQ(items[1].text.rfind("Mode 1  (", 0), 0u);
}

TEST_F(AnalyseCommandTest, CancelFromTheProgressWindowLeavesTheChosenFamiliesAbsent) {
    Cantilever();
    ChooseKinds([](TDialog& d) { d.UserClick(dlg::Analyse::Dynamic); });
    ASSERT_EQ(Analyse(), AnalyseResult::Done);
    ASSERT_EQ(store.IsFamilyPresent(ResultFamily::Modes), 1);

    // Dynamic must not be clicked again: the request still has it on from the first run, and the
    // click would switch the modes off.
    ChooseKinds({});  // the dialog shows the kinds of the last run
    int pumps = 0;
    hosts.onPump = [&](TModelessUpdateDialog& window) {
        ++pumps;
        window.UserCancel();
    };
    EXPECT_EQ(Analyse(), AnalyseResult::Cancelled);
    EXPECT_GT(pumps, 0);
    // Both families were filled by the first run, so these checks show that a cancelled run also
    // removes earlier results instead of leaving them to be taken for current ones.
    EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Static), 0);
    EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Modes), 0);
    EXPECT_EQ(store.Family(ResultFamily::Static).slotCount, 0);
    ASSERT_FALSE(platform.boxes.Shown().empty());
    EXPECT_EQ(platform.boxes.Shown().back().text, "The analysis was cancelled.");
    // One rebuild for each run: the finished hook is called after a cancelled run as well.
    EXPECT_EQ(selectorRebuilds, 2);  // the selector loses the modes again
    EXPECT_EQ(IsAborted(), 0);
    EXPECT_FALSE(BusyState().active);
}

TEST_F(AnalyseCommandTest, LeavingTheDialogRunsNothing) {
    Cantilever();
    hosts.QueueScript([](TDialog& d) { d.UserCancel(); });
    EXPECT_EQ(Analyse(), AnalyseResult::Stopped);
    EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Static), 0);
    EXPECT_EQ(selectorRebuilds, 0);

    // The Nonlinear Analysis dialog follows when its kind is chosen; leaving it stops too.
    ChooseKinds([](TDialog& d) { d.UserClick(dlg::Analyse::Nonlinear); });
    // Scripts are played in the order they were queued, so this one answers the second dialog of
    // the same Analyse() call.
    hosts.QueueScript([](TDialog& d) {
        EXPECT_EQ(d.TemplateId(), 2911);
        d.UserCancel();
    });
    EXPECT_EQ(Analyse(), AnalyseResult::Stopped);
    // One dialog in the first call and two in the second.
    EXPECT_EQ(hosts.modalRuns, 3);
    EXPECT_EQ(request.NonlinearStatic, 1);  // the Analyse dialog's OK was kept
}

TEST_F(AnalyseCommandTest, DegenerateJointsAndMembersAreAskedAbout) {
    Cantilever();
    // Joint 4 is only 0.001 from joint 3 at x = 4, not exactly on it, so the check has to work
    // with a tolerance.
    Joint(4.001, 0, 0);  // joint 4 on top of joint 3
    platform.boxes.QueueAnswer(plat::Answer::No);
    ChooseKinds({});
    EXPECT_EQ(Analyse(), AnalyseResult::Stopped);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "Joints 3 and 4 are at the same position. Continue ?");

    // Moving joint 4 away removes the first question, so that the one about members is the first
    // box shown.
    model.Joints.At(4).Position = {6, 0, 0};
    Member(2, 3);  // a second member from joint 2 to 3
    // Ties the moved joint 4 to the rest of the frame, so that this run can go through to Done.
    Member(4, 3);
    // Forgets the box of the first run; index 0 below then belongs to the second.
    platform.boxes.Clear();
    platform.boxes.QueueAnswer(plat::Answer::Yes);
    ChooseKinds({});
    EXPECT_EQ(Analyse(), AnalyseResult::Done);
    ASSERT_GE(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "Members 2 and 3 join the same two joints. Continue ?");
    EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Static), 1);
}

TEST_F(AnalyseCommandTest, AnEmptyModelIsToldBeforeAnyDialog) {
    EXPECT_EQ(Analyse(), AnalyseResult::Failed);
    // No script is queued in this test, and none is needed, as the command returns before it opens
    // a dialog.
    EXPECT_EQ(hosts.modalRuns, 0);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "There are no joints in the model.");
}

TEST_F(AnalyseCommandTest, AFailedCheckLeavesNoResults) {
    Cantilever();
    model.Supports.SetSize(0);
    ChooseKinds([](TDialog& d) { d.UserClick(dlg::Analyse::Dynamic); });
    EXPECT_EQ(Analyse(), AnalyseResult::Failed);
    EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Static), 0);
    EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Modes), 0);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "The structure has no supports.");
    EXPECT_EQ(modifiedMarks, 0) << "nothing was analysed, nothing changed";
}

TEST_F(AnalyseCommandTest, RunningOutOfMemoryIsToldAndLeavesNoResults) {
    Cantilever();
    // Set directly and not by a click in the script: the request lasts through all the passes of
    // the loop, so a click in each would turn the modes on and off by turns.
    request.Dynamic = 1;
    bool completed = false;
    int failures = 0;
    // Every allocation of the run in turn is made to fail, until one run gets through.
    for (int successes = 0; successes < 2000 && !completed; ++successes) {
        SCOPED_TRACE(successes);
        platform.boxes.Clear();
        ChooseKinds({});
        int code = 0;
        {
            // The failure is confined to this block, so the script above is queued before it
            // begins and the checks below run after it has ended.
            ScopedAllocationFailure failure(successes);
            code = Analyse();
        }
        completed = code == AnalyseResult::Done;
        if (completed) break;
        ++failures;
        ASSERT_EQ(code, AnalyseResult::Failed);
        ASSERT_EQ(platform.boxes.Shown().size(), 1u);
        EXPECT_EQ(platform.boxes.Shown()[0].text, "There is not enough memory to carry out the analysis.");
        EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Static), 0);
        EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Modes), 0);
        EXPECT_FALSE(IsProgressActive());
        EXPECT_FALSE(BusyState().active);
    }
    ASSERT_TRUE(completed);
    // Without at least one failed run the loop would have proved nothing about running out of
    // memory.
    EXPECT_GT(failures, 0);
    EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Static), 1);
    EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Modes), 1);
}

TEST_F(AnalyseCommandTest, NonlinearRunsTheCasesTheSecondDialogChose) {
    Cantilever();
    // Becomes case 2, a pull of 2e3 along the member's own axis, where case 1 loads it across.
    JointLoad(AddCase(), 3, 1, 2e3);
    model.LoadCases.Case(2).Name = "Pull";
    ChooseKinds([](TDialog& d) {
        d.UserClick(dlg::Analyse::Linear);  // off: the nonlinear analysis alone
        d.UserClick(dlg::Analyse::Nonlinear);
    });
    hosts.QueueScript([](TDialog& d) {  // case 2 alone, the default settings
        // The list counts from 0: row 0 is case 1 and row 1 is case 2.
        d.UserSetSelected(dlg::Nonlinear::Cases, 0, false);
        d.UserSetSelected(dlg::Nonlinear::Cases, 1, true);
        d.UserOk();
    });
    EXPECT_EQ(Analyse(), AnalyseResult::Done);
    EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Nonlinear), 1);
    // Tension along the member: no second-order change, PL/EA at the tip.
    const TResultSlot& pull = store.Family(ResultFamily::Nonlinear).slots[1];
    EXPECT_TRUE(test::Near(pull.displacements[6 * 2], 2e3 * 4.0 / (Property(kPropE) * Property(kPropA)), 1e-3));
    // The case not chosen has no results to offer.
    const std::vector<TResultCaseItem> items = ResultCaseItems(model, store);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2].key, (ResultKey{0, 1, 2}));
    EXPECT_EQ(items[2].text, "2  Pull (P-d,P-D)");
}

TEST_F(AnalyseCommandTest, ATimeHistoryOfAModelNeverSavedAsksToSaveFirst) {
    Cantilever();
    int number = 0;
    ASSERT_EQ(model.TimeHistoryCases.AddCase(TimeHistoryKind::Dynamic, number), 0);
    std::string path;
    int saves = 0;
    // Both hooks refer to locals of this test, so they may be called only while its body runs.
    hooks.documentPath = [&] { return path; };
    hooks.saveDocument = [&] {
        ++saves;
        return false;  // the user left the file dialog
    };
    request.TimeHistory = 1;
    platform.boxes.QueueAnswer(plat::Answer::No);
    ChooseKinds({});
    // Answering No ends the run without calling the save hook; the Yes further down calls it once,
    // and its false stops the run just the same.
    EXPECT_EQ(Analyse(), AnalyseResult::Stopped);
    EXPECT_EQ(saves, 0);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].buttons, plat::Buttons::YesNo);

    platform.boxes.QueueAnswer(plat::Answer::Yes);
    ChooseKinds({});
    EXPECT_EQ(Analyse(), AnalyseResult::Stopped);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Static), 0) << "nothing ran";
}

TEST_F(AnalyseCommandTest, StepsOfAModelSavedAtTheQuestionKeepTheirFileBesideIt) {
    Cantilever();
    TStepManager steps;
    int step = 0;
    ASSERT_EQ(steps.AddStep(step, model), 0);
    // The hooks hold only a pointer, so the step manager must outlive the Analyse() call.
    hooks.steps = &steps;
    test::TempDir folder;
    std::string path;
    hooks.documentPath = [&] { return path; };
    hooks.saveDocument = [&] {
        // documentPath reads the same variable, so once the save has succeeded the command gets
        // the new path, and the step file lands beside it as frame.Step.
        path = folder.File("frame.bwd");
        return true;
    };
    platform.boxes.QueueAnswer(plat::Answer::Yes);
    ChooseKinds({});
    EXPECT_EQ(Analyse(), AnalyseResult::Done);
    ASSERT_GE(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].buttons, plat::Buttons::YesNo);
    // The save question is the only box; a second one would be a complaint from the run, and its
    // text is printed on failure.
    EXPECT_EQ(platform.boxes.Shown().size(), 1u) << platform.boxes.Shown().back().text;
    EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Static), 1);
    EXPECT_TRUE(steps.ResultsPresent);
    EXPECT_TRUE(std::filesystem::exists(folder.File("frame.Step")));
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

// Adds nothing to its base; it only groups the self-weight tests under a name of their own.
class AnalyseSelfWeightTest : public AnalyseCommandTest {};

TEST_F(AnalyseSelfWeightTest, TheSelfWeightCaseFollowsTheSectionsAsTheyAreAtTheRun) {
    Cantilever();
    int n = 0;
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::SelfWeight, n), 0);
    // Loads made for another mass are made again from the section's 60 kg/m.
    MemberLoad(n, 1, 14, 0, 0, -1.0, -1.0);
    ChooseKinds({});
    EXPECT_EQ(Analyse(), AnalyseResult::Done);
    ASSERT_EQ(model.LoadCases.Case(n).MemberLoads.Count(), 2);
    // Tip of the cantilever under its weight: w L^4 / 8 EI (shear adds a little).
    const double w = 9.806658848 * 60.0;
    const double bending = w * 256.0 / (8.0 * EI());
    EXPECT_LT(Displacement(n, 3, 2), -bending * 0.999);
    EXPECT_GT(Displacement(n, 3, 2), -bending * 1.02);
}

TEST_F(AnalyseSelfWeightTest, AMemberWithoutASectionStopsTheRunWithItsWarning) {
    Cantilever();
    int n = 0;
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::SelfWeight, n), 0);
    model.Members.At(2).Section = {0, 0};
    ChooseKinds({});
    EXPECT_EQ(Analyse(), AnalyseResult::Failed);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text,
              "Self weight can not be calculated until all the section types have been specified");
    // The tip load case does not depend on self weight, yet it has no results either: the warning
    // stops the whole run.
    EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Static), 0);
}

}  // namespace
}  // namespace bw
