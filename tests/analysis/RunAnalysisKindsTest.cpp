// The Analyse request with several kinds chosen: each family as its solution gives it
// alone and as the closed forms say, a nonlinear case that buckles reported while the
// others stand, and a cancel or a refused allocation at any point leaving none of the
// chosen families.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "AnalysisFixture.h"
#include "results/ResultsFile.h"
#include "core/containers/Allocation.h"
#include "core/files/BinaryDataFile.h"
#include "model/loads/LoadLibrary.h"
#include "model/loads/TimeHistoryCases.h"
#include "model/steps/StepManager.h"

namespace bw {
namespace {

using test::Near;

constexpr int kX = 1, kY = 2;
constexpr double kL = 4.0, kH = 1000.0;
constexpr int kPieces = 8;
constexpr int kTop = kPieces + 1;

class RunAnalysisKinds : public test::AnalysisTest {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        // Equal inertias: the column bends alike in both planes.
        sections.GetGroup(1).Section(1).SetField(kPropIy, Property(kPropIx));
        Column();
    }
    // A column of kL along Y in kPieces members, fixed at its base (joint 1), and a
    // request with no nonlinear case chosen.
    void Column() {
        model.ClearAll();
        request = TAnalysisRequest{};
        request.NonlinearCases.fill(0);
        for (int i = 0; i <= kPieces; ++i) Joint(0, kL * i / kPieces, 0);
        Chain(1, kTop);
        Fix(1);
        // Its twist held: the section's small torsion constant would give the first mode.
        for (int j = 2; j <= kTop; ++j) Restrain(j, {0, 0, 0, 0, 1, 0});
    }
    double Pcr() const { return std::numbers::pi * std::numbers::pi * EI() / (4 * kL * kL); }
    // A case with P down and H along X at the top; chosen for the nonlinear run when asked.
    int ColumnCase(double p, double h, bool nonlinear) {
        const int c = AddCase();
        if (p != 0.0) JointLoad(c, kTop, kY, -p);
        JointLoad(c, kTop, kX, h);
        if (nonlinear) request.NonlinearCase(c) = 1;
        return c;
    }
    void Choose(bool linear, bool nonlinear, bool modal) {
        request.LinearStatic = linear;
        request.NonlinearStatic = nonlinear;
        request.Dynamic = modal;
        request.ModeCount = 2;
    }
    int Run(TResultsStore& into, const TAbortPoll& abort = {}) {
        run = TAnalysisRun{};
        run.showMessages = false;
        run.abort = abort;
        return RunAnalysis(model, sections, into, run, request);
    }
    static const TResultSlot& SlotOf(const TResultsStore& s, int family, int i) {
        return s.Family(family).slots.at(i - 1);
    }
    static double TipX(const TResultsStore& s, int family, int i) {
        return SlotOf(s, family, i).displacements[6 * (kTop - 1) + kX - 1];
    }
    void ExpectAbsent(const TResultsStore& s, std::initializer_list<int> families) const {
        for (int f : families) {
            EXPECT_EQ(s.IsFamilyPresent(f), 0) << "family " << f;
            EXPECT_EQ(s.Family(f).slotCount, 0) << "family " << f;
        }
    }

    TAnalysisRequest request;
};

TEST_F(RunAnalysisKinds, EachFamilyIsWhatItsSolutionGivesAloneAndTheClosedFormSays) {
    const double p = 0.5 * Pcr();
    const int lateral = ColumnCase(0, kH, true);
    const int column = ColumnCase(p, kH, true);
    Choose(true, true, true);
    std::vector<int> stages;
    run = TAnalysisRun{};
    run.showMessages = false;
    run.stage = [&stages](int s) { stages.push_back(s); };
    ASSERT_EQ(RunAnalysis(model, sections, store, run, request), AnalysisCode::Ok) << run.message;
    EXPECT_EQ(stages, (std::vector<int>{AnalysisStage::LinearStatic, AnalysisStage::NonlinearStatic,
                                        AnalysisStage::Modal}));
    for (int f : {ResultFamily::Static, ResultFamily::Nonlinear, ResultFamily::Modes})
        EXPECT_EQ(store.IsFamilyPresent(f), 1) << "family " << f;

    // Linear: the cantilever's tip deflection whatever the axial load.
    const double linear = kH * kL * kL * kL / (3 * EI());
    EXPECT_TRUE(Near(TipX(store, ResultFamily::Static, lateral), linear));
    EXPECT_TRUE(Near(TipX(store, ResultFamily::Static, column), linear));
    // Nonlinear: no axial load is the linear answer; P amplifies it as the beam-column does.
    const double k = std::sqrt(p / EI()), u = k * kL;
    EXPECT_TRUE(Near(TipX(store, ResultFamily::Nonlinear, lateral), linear, 1e-3));
    EXPECT_TRUE(Near(TipX(store, ResultFamily::Nonlinear, column), kH * (std::tan(u) - u) / (p * k), 0.01));
    // Modal: the first cantilever frequency, once in each plane.
    const double f1 = 1.875104 * 1.875104 * std::sqrt(EI() / (Property(kPropMass) * std::pow(kL, 4))) /
                      (2 * std::numbers::pi);
    ASSERT_EQ(store.modeFrequencies.size(), 2u);
    EXPECT_EQ(model.DynamicCaseCount, 2);  // the model's dynamic cases are the modes found
    EXPECT_TRUE(Near(store.modeFrequencies[0], f1, 0.005));
    EXPECT_TRUE(Near(store.modeFrequencies[1], f1, 0.005));

    // Each kind alone gives its family the same values.
    struct Alone {
        const char* name;
        bool linear, nonlinear, modal;
        int family;
    } alone[] = {{"linear", true, false, false, ResultFamily::Static},
                 {"nonlinear", false, true, false, ResultFamily::Nonlinear},
                 {"modal", false, false, true, ResultFamily::Modes}};
    for (const Alone& a : alone) {
        SCOPED_TRACE(a.name);
        TResultsStore single;
        Choose(a.linear, a.nonlinear, a.modal);
        ASSERT_EQ(Run(single), AnalysisCode::Ok) << run.message;
        EXPECT_EQ(single.Family(a.family).slotCount, store.Family(a.family).slotCount);
        for (int i = 1; i <= single.Family(a.family).slotCount; ++i) {
            EXPECT_EQ(SlotOf(single, a.family, i).displacements, SlotOf(store, a.family, i).displacements);
            EXPECT_EQ(SlotOf(single, a.family, i).memberActions, SlotOf(store, a.family, i).memberActions);
        }
        // The kinds not chosen are left alone.
        for (int f : {ResultFamily::Static, ResultFamily::Nonlinear, ResultFamily::Modes}) {
            if (f != a.family) {
                EXPECT_EQ(single.IsFamilyPresent(f), 0) << "family " << f;
            }
        }
    }
}

TEST_F(RunAnalysisKinds, CaseAboveItsBucklingLoadIsReportedAndTheOthersStand) {
    const int below = ColumnCase(0.5 * Pcr(), kH, true);
    const int above = ColumnCase(1.2 * Pcr(), kH, true);
    const int linearOnly = ColumnCase(0, kH, false);
    Choose(true, true, false);
    run = TAnalysisRun{};
    EXPECT_EQ(RunAnalysis(model, sections, store, run, request), AnalysisCode::Partial);

    // Said once, in the words of the nonlinear solution.
    ASSERT_EQ(run.nonlinear.cases.size(), 2u);
    const TNonlinearCaseOutcome& failed = run.nonlinear.cases[1];
    EXPECT_EQ(failed.loadCase, above);
    EXPECT_EQ(failed.code, NonlinearCode::Unstable);
    ASSERT_FALSE(failed.message.empty());
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, failed.message);
    EXPECT_EQ(run.message, failed.message);

    const double linear = kH * kL * kL * kL / (3 * EI());
    for (int c : {below, above, linearOnly}) {
        EXPECT_TRUE(store.IsResultAvailable(ResultKey{0, 0, c})) << "case " << c;
        EXPECT_TRUE(Near(TipX(store, ResultFamily::Static, c), linear));
    }
    EXPECT_TRUE(store.IsResultAvailable(ResultKey{0, 1, below}));
    EXPECT_GT(TipX(store, ResultFamily::Nonlinear, below), linear);
    EXPECT_FALSE(store.IsResultAvailable(ResultKey{0, 1, above}));
    EXPECT_FALSE(store.IsResultAvailable(ResultKey{0, 1, linearOnly}));  // not chosen
    EXPECT_TRUE(store.NonlinearCaseDisplacements(above).empty());
    EXPECT_FALSE(store.NonlinearCaseDisplacements(below).empty());

    // The unsolved cases stay unsolved through the model file.
    test::TempDir dir;
    const std::string path = dir.File("results.bin");
    {
        TBinaryDataFile file(path);
        ASSERT_TRUE(file.Open(TFileOpenRequest::ForReplacing()));
        int error = 0;
        store.Write(file, error);
        ASSERT_EQ(error, 0);
        file.Close(0);
    }
    store.FreeFamily(ResultFamily::All);
    EXPECT_TRUE(store.NonlinearCaseDisplacements(below).empty());  // they went with the family
    {
        TBinaryDataFile file(path);
        ASSERT_TRUE(file.Open(TFileOpenRequest::ForReading()));
        int error = 0;
        bool later = false;
        store.Read(file, error, later);
        ASSERT_EQ(error, 0);
        file.Close(0);
    }
    EXPECT_TRUE(store.IsResultAvailable(ResultKey{0, 1, below}));
    EXPECT_FALSE(store.IsResultAvailable(ResultKey{0, 1, above}));
    EXPECT_FALSE(store.IsResultAvailable(ResultKey{0, 1, linearOnly}));
    EXPECT_TRUE(store.IsResultAvailable(ResultKey{0, 0, above}));
}

TEST_F(RunAnalysisKinds, CancelAnywhereLeavesNoneOfTheChosenFamilies) {
    ColumnCase(0.5 * Pcr(), kH, true);
    // Modes of an earlier run are not chosen now and stay.
    Choose(false, false, true);
    ASSERT_EQ(Run(store), AnalysisCode::Ok);
    Choose(true, true, false);
    int polls = 0;
    std::vector<int> stageAt;  // the poll count when each stage starts
    run = TAnalysisRun{};
    run.showMessages = false;
    run.abort = [&polls] {
        ++polls;
        return false;
    };
    run.stage = [&](int) { stageAt.push_back(polls); };
    ASSERT_EQ(RunAnalysis(model, sections, store, run, request), AnalysisCode::Ok);
    ASSERT_EQ(stageAt.size(), 2u);
    ASSERT_GT(polls, stageAt.back());
    std::set<int> stagesCancelled;
    for (int stopAt = 1; stopAt <= polls; ++stopAt) {
        SCOPED_TRACE(stopAt);
        int calls = 0;
        int reached = 0;
        run = TAnalysisRun{};
        run.showMessages = false;
        run.abort = [&calls, stopAt] { return ++calls >= stopAt; };
        run.stage = [&reached](int s) { reached = s; };
        EXPECT_EQ(RunAnalysis(model, sections, store, run, request), AnalysisCode::Cancelled);
        EXPECT_EQ(run.message, "The analysis was cancelled.");
        ExpectAbsent(store, {ResultFamily::Static, ResultFamily::Nonlinear});
        EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Modes), 1);
        EXPECT_FALSE(store.SolutionRunning());
        stagesCancelled.insert(reached);
    }
    EXPECT_EQ(stagesCancelled, (std::set<int>{0, AnalysisStage::LinearStatic, AnalysisStage::NonlinearStatic}));
}

TEST_F(RunAnalysisKinds, RefusedMemoryIsSaidAndLeavesNoneOfTheChosenFamilies) {
    const int c = ColumnCase(0.5 * Pcr(), kH, true);
    Choose(true, true, true);
    bool completed = false;
    for (int successes = 0; successes < 5000 && !completed; ++successes) {
        SCOPED_TRACE(successes);
        int code;
        {
            ScopedAllocationFailure failure(successes);
            code = Run(store);
        }
        completed = code == AnalysisCode::Ok;
        if (completed) break;
        ASSERT_EQ(code, AnalysisCode::OutOfMemory) << run.message;
        EXPECT_EQ(run.message, "There is not enough memory to carry out the analysis.");
        ExpectAbsent(store, {ResultFamily::Static, ResultFamily::Nonlinear, ResultFamily::Modes});
        EXPECT_EQ(model.DynamicCaseCount, 0);
    }
    ASSERT_TRUE(completed);
    EXPECT_TRUE(Near(TipX(store, ResultFamily::Static, c), kH * kL * kL * kL / (3 * EI())));
    EXPECT_EQ(store.Family(ResultFamily::Modes).slotCount, 2);
}

TEST_F(RunAnalysisKinds, ChecksFollowTheChosenKinds) {
    struct Check {
        const char* name;
        void (*spoil)(TFrameModel&, TAnalysisRequest&);
        int code;
        const char* message;
    } checks[] = {
        {"nothing chosen",
         [](TFrameModel&, TAnalysisRequest& r) { r.LinearStatic = r.NonlinearStatic = r.Dynamic = r.TimeHistory = 0; },
         AnalysisCode::ModelCheck, "Choose at least one kind of analysis."},
        {"no nonlinear case",
         [](TFrameModel&, TAnalysisRequest& r) {
             r.NonlinearStatic = 1;
             r.NonlinearCases.fill(0);
             r.NonlinearCase(2) = 1;  // beyond the model's one case
         },
         AnalysisCode::ModelCheck, "Choose at least one load case for the nonlinear analysis."},
        {"static without supports", [](TFrameModel& m, TAnalysisRequest&) { m.Supports.SetSize(0); },
         AnalysisCode::ModelCheck, "The structure has no supports."},
        // A free structure has modes, its rigid-body ones at zero; no load case is needed.
        {"modes of a free structure",
         [](TFrameModel& m, TAnalysisRequest& r) {
             m.Supports.SetSize(0);
             m.LoadCases.RemoveAllCases();
             r.LinearStatic = 0;
             r.Dynamic = 1;
         },
         AnalysisCode::Ok, ""},
    };
    for (const Check& check : checks) {
        SCOPED_TRACE(check.name);
        Column();
        ColumnCase(0, kH, true);
        Choose(true, false, false);
        check.spoil(model, request);
        EXPECT_EQ(Run(store), check.code);
        EXPECT_EQ(run.message, check.message);
    }
    EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Modes), 1);
    EXPECT_EQ(store.modeFrequencies.at(0), 0.0);

    // Earlier results of a kind chosen again do not outlive a refused run; the others stay.
    Column();
    ColumnCase(0, kH, true);
    Choose(true, false, true);
    ASSERT_EQ(Run(store), AnalysisCode::Ok) << run.message;
    Choose(true, false, false);
    model.Supports.SetSize(0);
    EXPECT_EQ(Run(store), AnalysisCode::ModelCheck);
    EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Static), 0);
    EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Modes), 1);
}

}  // namespace
}  // namespace bw
