// The construction-step analysis on a portal built in two steps, against the hand
// superposition of the cantilever columns and the portal increment, and the step
// results file beside the model.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "AnalysisFixture.h"
#include "analysis/steps/StepAnalysis.h"
#include "results/StepResultsFile.h"
#include "model/steps/StepManager.h"

namespace bw {
namespace {

using test::Near;

constexpr int kX = 1, kY = 2, kRz = 6;

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StepAnalysis : public test::AnalysisTest {
protected:
    // Fixed-base portal a-b-cc-d: columns a-b and d-cc of height h, beam b-cc of span L.
    // Step 1 builds the columns and applies case 1 (H1 at b) and case 2 (the beam's
    // uniform load, which waits for its beam); step 2 adds the beam and case 3 (H2 at b).
    void SetUp() override {
        AnalysisTest::SetUp();
        // Inextensible members, as slope deflection assumes.
        sections.GetGroup(1).Section(1).SetField(kPropA, 10.0);
        a = Joint(0, 0, 0), b = Joint(0, h, 0), cc = Joint(L, h, 0), d = Joint(L, 0, 0);
        Member(a, b);
        beam = Member(b, cc);
        Member(d, cc);
        Fix(a);
        Fix(d);
        JointLoad(AddCase(), b, kX, H1);
        MemberLoad(AddCase(), beam, -14, 0, 0, -w, -w);
        JointLoad(AddCase(), b, kX, H2);

        int n = 0;
        model.Members.At(beam).MemberFlags |= MemberFlag::Inactive;
        ASSERT_EQ(steps.AddStep(n, model), 0);
        steps.Step(1).Cases.At(3).Active = 0;
        model.ResetDerivedData();
        ASSERT_EQ(steps.AddStep(n, model), 0);
        steps.Step(2).Cases.At(3).Active = 1;
        path = StepFilePath(dir.File("portal.bwd"));
    }

    int Solve() { return SolveConstructionSteps(model, sections, steps, path, {}, result); }

    TResultSlot Read(int step) {
        TResultSlot slot;
        EXPECT_EQ(TStepResultsFile::ReadStep(path, model.Joints.Count(), model.Members.Count(), step, slot), 0);
        return slot;
    }
    static double Disp(const TResultSlot& s, int j, int k) { return s.displacements[6 * (j - 1) + k - 1]; }
    static double React(const TResultSlot& s, int j, int k) { return s.reactions[6 * (j - 1) + k - 1]; }
    static double Act(const TResultSlot& s, int m, int k) { return s.memberActions[12 * (m - 1) + k - 1]; }

    const double h = 3.0, L = 6.0, H1 = 20e3, H2 = 12e3, w = 5e3;
    int a = 0, b = 0, cc = 0, d = 0, beam = 0;
    TStepManager steps;
    TStepAnalysisResult result;
    test::TempDir dir;
    std::string path;
};

TEST_F(StepAnalysis, SecondStepIsTheCantileverPlusThePortalIncrement) {
    ASSERT_EQ(Solve(), AnalysisCode::Ok) << StepFailureText(result, path);
    EXPECT_TRUE(steps.ResultsPresent);

    // Step 1: two cantilevers; only the one at b is loaded, the beam's load waits.
    const TResultSlot s1 = Read(1);
    const double cantilever = H1 * h * h * h / (3 * EI());
    const double cantileverRotation = -H1 * h * h / (2 * EI());
    EXPECT_TRUE(Near(Disp(s1, b, kX), cantilever, 1e-4));
    EXPECT_TRUE(Near(Disp(s1, b, kRz), cantileverRotation, 1e-4));
    EXPECT_EQ(Disp(s1, cc, kX), 0.0);
    EXPECT_TRUE(Near(React(s1, a, kRz), H1 * h, 1e-4));
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(Act(s1, beam, k), 0.0);

    // Step 2: the portal takes H2 and the beam's load; H1 stays where step 1 put it.
    const TResultSlot s2 = Read(2);
    const double ka = EI() / h, kb = EI() / L;
    const double psi = H2 * h * (2 * ka + 3 * kb) / (4 * ka * (3 * ka + 18 * kb));
    const double theta = 3 * ka * psi / (2 * ka + 3 * kb);
    const double gravityRotation = -w * L * L / (24 * (2 * ka + kb));
    EXPECT_TRUE(Near(Disp(s2, b, kX), cantilever + psi * h, 1e-4));
    EXPECT_TRUE(Near(Disp(s2, cc, kX), psi * h, 1e-4));
    EXPECT_TRUE(Near(Disp(s2, b, kRz), cantileverRotation - theta + gravityRotation, 1e-4));
    EXPECT_TRUE(Near(React(s2, a, kY) + React(s2, d, kY), w * L, 1e-4));
    EXPECT_TRUE(Near(React(s2, a, kX) + React(s2, d, kX), -(H1 + H2), 1e-4));
    EXPECT_TRUE(Near(s2.reactionTotals[0], -(H1 + H2), 1e-4));
    // The beam is pushed by half of H2 and by the columns' thrust under its load,
    // and carries nothing of H1.
    const double thrust = 6 * ka * std::fabs(gravityRotation) / h;
    EXPECT_TRUE(Near(std::fabs(Act(s2, beam, 1)), H2 / 2 + thrust, 1e-3));
}

// A cantilever extended in step 2; the tip load of a case applied from step 1 waits
// until its joint is held by a member.
TEST_F(StepAnalysis, LoadOnAJointNotYetBuiltWaitsForIt) {
    model.ClearAll();
    steps.DeleteAllSteps();
    const double P = 8e3, half = 2.0;
    const int root = Joint(0, 0, 0), mid = Joint(half, 0, 0), tip = Joint(2 * half, 0, 0);
    Member(root, mid);
    const int outer = Member(mid, tip);
    Fix(root);
    JointLoad(AddCase(), tip, kY, -P);
    int n = 0;
    model.Members.At(outer).MemberFlags |= MemberFlag::Inactive;
    ASSERT_EQ(steps.AddStep(n, model), 0);
    model.ResetDerivedData();
    ASSERT_EQ(steps.AddStep(n, model), 0);
    ASSERT_EQ(Solve(), AnalysisCode::Ok) << StepFailureText(result, path);
    for (float v : Read(1).displacements) EXPECT_EQ(v, 0.0f);
    const double l = 2 * half;
    EXPECT_TRUE(Near(Disp(Read(2), tip, kY), -P * l * l * l / (3 * EI()), 1e-4));
    EXPECT_TRUE(Near(React(Read(2), root, kRz), P * l, 1e-4));
}

TEST_F(StepAnalysis, StepFileIsBesideTheModelOrUntitledForANewDocument) {
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    EXPECT_EQ(path, dir.File("portal.Step"));
    EXPECT_TRUE(std::filesystem::exists(path));

    path = StepFilePath("", dir.path().string());
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    EXPECT_TRUE(std::filesystem::exists(dir.File("Untitled.Step")));
}

TEST_F(StepAnalysis, LoadTakenOffReturnsTheStructureToWhereItWas) {
    // Same structure in both steps; case 1 applied in step 1 only.
    for (int s = 1; s <= 2; ++s) {
        steps.Step(s).Members.At(beam).Flags = 0;
        for (int c = 1; c <= 3; ++c) steps.Step(s).Cases.At(c).Active = c == 1 && s == 1;
    }
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    EXPECT_GT(std::fabs(Disp(Read(1), b, kX)), 1e-4);
    const TResultSlot s2 = Read(2);
    for (float v : s2.displacements) EXPECT_NEAR(v, 0.0, 1e-9);
    for (float v : s2.memberActions) EXPECT_NEAR(v, 0.0, 1e-3);
}

TEST_F(StepAnalysis, SelectingAStepPutsItsResultsInTheStore) {
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    const ResultKey shown{0, 0, 1};
    ConnectStepResults(steps, model, store, shown, path);
    steps.SelectStepResults(2, model);
    ASSERT_TRUE(store.IsFamilyPresent(ResultFamily::Static));
    EXPECT_EQ(Slot(1).displacements, Read(2).displacements);
    EXPECT_EQ(Slot(1).memberActions, Read(2).memberActions);
    // Step 1's structure is back in the model: the beam is not built.
    steps.SelectStepResults(1, model);
    EXPECT_TRUE(model.Members.At(beam).MemberFlags & MemberFlag::Inactive);
    EXPECT_EQ(Slot(1).displacements, Read(1).displacements);

    // Discarding deletes the file.
    steps.DiscardStepResults();
    EXPECT_FALSE(steps.ResultsPresent);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(StepAnalysis, BadStepFileIsRefusedWithAMessageAndTheStoreKept) {
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    const std::string good = Bytes(path);
    ASSERT_EQ(store.AllocateFamily(ResultFamily::Static, 3, model.Joints.Count(), model.Members.Count()), 0);
    store.Family(ResultFamily::Static).slots[0].displacements[0] = 42.0f;
    store.SetFamilyPresent(ResultFamily::Static, 1);

    struct Row {
        const char* what;
        std::string bytes;
    } rows[] = {{"truncated", good.substr(0, good.size() - 7)},
                {"not a step file", std::string(good.size(), 'x')},
                {"another model", good.substr(0, 8) + std::string("\0\0\0\x09", 4) + good.substr(12)}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << r.bytes;
        }
        platform.boxes.Clear();
        EXPECT_FALSE(LoadStepResults(path, model, store, ResultKey{0, 0, 1}, 2));
        ASSERT_EQ(platform.boxes.Shown().size(), 1u);
        EXPECT_NE(platform.boxes.Shown()[0].text.find(path), std::string::npos);
        EXPECT_EQ(store.Family(ResultFamily::Static).slots[0].displacements[0], 42.0f);
    }
    platform.boxes.Clear();
    EXPECT_FALSE(LoadStepResults(dir.File("missing.Step"), model, store, ResultKey{0, 0, 1}, 1));
    EXPECT_EQ(platform.boxes.Shown().size(), 1u);
}

TEST_F(StepAnalysis, FailedRunLeavesTheOlderFileAndTheModelAsTheyWere) {
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    const std::string before = Bytes(path);
    steps.CurrentStep = 1;
    steps.ApplyStep(1, model);
    // Step 2 loses both bases: a mechanism.
    steps.Step(2).Joints.At(a).Restraints = 0;
    steps.Step(2).Joints.At(d).Restraints = 0;
    EXPECT_EQ(Solve(), AnalysisCode::Mechanism);
    EXPECT_EQ(result.step, 2);
    EXPECT_EQ(Bytes(path), before);
    EXPECT_TRUE(model.Members.At(beam).MemberFlags & MemberFlag::Inactive);
    EXPECT_EQ(model.Supports.At(1).ActiveDirections, kAllDirectionsActive);
    EXPECT_EQ(model.LoadCases.Case(3).JointLoads.At(1).Active, 0);
}

TEST_F(StepAnalysis, RefusesWhatItCannotStage) {
    TStepManager none;
    EXPECT_EQ(SolveConstructionSteps(model, sections, none, path, {}, result), StepCode::NoSteps);
    EXPECT_FALSE(StepFailureText(result, path).empty());
    model.Supports.At(1).Displacements[1] = -0.01f;
    EXPECT_EQ(Solve(), StepCode::SupportDisplacement);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace bw
