// The nonlinear static solution against closed forms: the second-order cantilever column,
// buckling, tension-only cross braces against the linear frame without the slack brace,
// a member with no consistent state, iteration counts and increments, and the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <span>

#include "analysis/nonlinear/NonlinearStatic.h"
#include "analysis/solver/EquationStructure.h"
#include "analysis/solver/SystemSolver.h"
#include "analysis/static/ActiveDof.h"
#include "mechanics/along/ModelMemberActions.h"
#include "mechanics/element/ElementContext.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/loads/AnalysisRequest.h"
#include "report/CalcLog.h"
#include "results/MemberResultsSource.h"
#include "tests/analysis/AnalysisFixture.h"
#include "tests/support/RecordingSink.h"

namespace bw::test {
namespace {

class NonlinearTest : public AnalysisTest {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        // Equal inertias: the column bends the same way whichever its local axes are.
        sections.GetGroup(1).Section(1).SetField(kPropIy, Property(kPropIx));
        request.NonlinearCases.fill(0);
    }

    int Solve(bool plane = false) {
        ComputeMemberLengths(model);
        model.RebuildJointLinks();
        model.LoadCases.RebuildFactoredCases(false);
        EXPECT_EQ(SetUpActiveDOF(model, dof, plane), 0);
        EXPECT_EQ(nl.AllocateFamily(ResultFamily::Nonlinear, model.LoadCases.Count(), model.Joints.Count(),
                                    model.Members.Count()),
                  0);
        TNonlinearRun run;
        run.planeFrame = plane;
        run.log = &log;
        return SolveNonlinearStatic(model, sections, request, nl, dof, run, outcome);
    }
    void Select(int c) { request.NonlinearCase(c) = 1; }

    const TResultSlot& NlSlot(int c) const { return nl.Family(ResultFamily::Nonlinear).slots[c - 1]; }
    double NlDisplacement(int c, int j, int k) const { return NlSlot(c).displacements[6 * (j - 1) + k - 1]; }
    double NlReaction(int c, int j, int k) const { return NlSlot(c).reactions[6 * (j - 1) + k - 1]; }
    double NlAction(int c, int m, int k) const { return NlSlot(c).memberActions[12 * (m - 1) + k - 1]; }
    const TNonlinearCaseOutcome& CaseOutcome(int c) const {
        for (const TNonlinearCaseOutcome& o : outcome.cases)
            if (o.loadCase == c) return o;
        static const TNonlinearCaseOutcome none;
        ADD_FAILURE() << "case " << c << " was not analysed";
        return none;
    }
    bool SlotEmpty(int c) const {
        for (float v : NlSlot(c).displacements)
            if (v != 0.0f) return false;
        for (float v : NlSlot(c).memberActions)
            if (v != 0.0f) return false;
        return true;
    }

    // A column of length L fixed at its base (joint 1), free at the top (joint 2), with
    // an axial load P down and a lateral load H at the top: one case per load pair.
    void Column(double length) {
        Fix(Joint(0, 0, 0));
        Joint(0, length, 0);
        Member(1, 2);
    }
    int ColumnCase(double p, double h) {
        const int c = AddCase();
        JointLoad(c, 2, 2, -p);
        JointLoad(c, 2, 1, h);
        Select(c);
        return c;
    }

    TAnalysisRequest request;
    TActiveDof dof;
    TResultsStore nl;
    TNonlinearOutcome outcome;
    TCalcLog log;
};

TEST_F(NonlinearTest, CantileverColumnFollowsTheSecondOrderClosedForm) {
    const double L = 4.0, H = 1000.0;
    Column(L);
    const double ei = EI(), pcr = std::numbers::pi * std::numbers::pi * ei / (4 * L * L);
    const double ratios[] = {0.2, 0.5, 0.8};
    for (double r : ratios) ColumnCase(r * pcr, H);
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    for (int c = 1; c <= 3; ++c) {
        const double p = ratios[c - 1] * pcr, k = std::sqrt(p / ei), u = k * L;
        const double top = H * (std::tan(u) - u) / (p * k);  // exact beam-column deflection
        const double base = H * std::tan(u) / k;             // = H L + P top
        EXPECT_TRUE(Near(NlDisplacement(c, 2, 1), top, 0.01)) << "P/Pcr " << ratios[c - 1];
        EXPECT_TRUE(Near(std::fabs(NlReaction(c, 1, 6)), base, 0.01)) << "P/Pcr " << ratios[c - 1];
        EXPECT_TRUE(Near(NlReaction(c, 1, 2), p, 1e-4));
        EXPECT_TRUE(Near(std::fabs(NlAction(c, 1, 1)), p, 1e-3));
        EXPECT_TRUE(outcome.converged[c - 1]);
        // The amplification is really there: well beyond the first-order deflection.
        EXPECT_GT(NlDisplacement(c, 2, 1), H * L * L * L / (3 * ei) * (1 + 0.9 * ratios[c - 1]));
    }
    EXPECT_FALSE(nl.NonlinearCaseDisplacements(1).empty());
    EXPECT_TRUE(Near(nl.NonlinearCaseDisplacements(3)[6 + 0], NlDisplacement(3, 2, 1), 1e-6));
}

// Slender cantilever columns of the fixture's section bent about either axis: A 7.6e-3 m^2,
// Ix 1.2e-4 m^4, Iy 9.0e-6 m^4, E 200 GPa, L 4 m (L / ry = 116), cut into n members, with
// P down and H across at the top. Exact top deflection H (tan kL - kL) / (k^3 EI).
class SlenderColumnTest : public NonlinearTest {
protected:
    static constexpr double L = 4.0;

    void SetUp() override {
        NonlinearTest::SetUp();
        sections.GetGroup(1).Section(1).SetField(kPropIy, 9.0e-6);
    }
    // Joint 1 the fixed base, joint n + 1 the top. Bent about its strong axis the column
    // is held out of its plane, as it would otherwise buckle about the weak one first.
    void Column(int members, bool strong) {
        model.Initialise();
        Fix(Joint(0, 0, 0));
        for (int i = 1; i <= members; ++i) {
            const int j = Joint(0, L * i / members, 0);
            if (strong) Restrain(j, {0, 0, 1, 1, 1, 0});
        }
        Chain(1, members + 1);
    }
    // The column's vertical axis is x'; a load along global X bends it about z' (Ix),
    // one along global Z about y' (Iy).
    static int Across(bool strong) { return strong ? 1 : 3; }
    double BendingEI(bool strong) const { return Property(kPropE) * Property(strong ? kPropIx : kPropIy); }
    double Pcr(bool strong) const { return std::numbers::pi * std::numbers::pi * BendingEI(strong) / (4 * L * L); }
    double ExactTop(bool strong, double p, double h) const {
        const double ei = BendingEI(strong), k = std::sqrt(p / ei), u = k * L;
        return h * (std::tan(u) - u) / (k * k * k * ei);
    }
    // The lateral load at the top.
    double Lateral(bool strong) const { return 1e-3 * Pcr(strong); }
    // A case of P = ratio Pcr down and the lateral load across at the top joint.
    int TopCase(int top, bool strong, double ratio) {
        const int c = AddCase();
        JointLoad(c, top, 2, -ratio * Pcr(strong));
        JointLoad(c, top, Across(strong), Lateral(strong));
        Select(c);
        return c;
    }
    // The column in `members`, with case n of ratios[n - 1], solved; its top joint.
    int SolvedColumn(int members, bool strong, std::span<const double> ratios) {
        Column(members, strong);
        const int top = members + 1;
        for (double r : ratios) TopCase(top, strong, r);
        Solve();
        return top;
    }

    // The Sturm count of the structure's tangent at case c's stored results: every
    // member's tangent as the member mechanics forms it for the case's key (state and
    // displaced axes read back from the results), factorised by the analysis's solver;
    // -1 when it is singular.
    int TangentNegativePivots(int c) const {
        const TStoreResultsSource results(model, nl);
        const ResultKey key{0, 1, c};
        std::vector<std::array<int, 12>> equations;
        TEquationStructure structure(dof.equationCount);
        for (int m = 1; m <= model.Members.Count(); ++m) {
            std::array<int, 12> eq{};
            for (int end = 1; end <= 2; ++end)
                for (int k = 0; k < 6; ++k) eq[6 * (end - 1) + k] = dof.equations[model.Members.At(m).EndJoint(end) - 1][k];
            EXPECT_EQ(structure.AddElement(eq), kSolverOk);
            equations.push_back(eq);
        }
        TSystemSolver tangent;
        EXPECT_EQ(tangent.DefineStructure(structure), kSolverOk);
        ElementContext context;
        context.Init(model, sections, key, &results);
        for (int m = 1; m <= model.Members.Count(); ++m) {
            EXPECT_EQ(MemberStiffness(m, model, sections, key, context), 1);
            std::array<double, 144> flat;
            for (int i = 0; i < 12; ++i) std::copy(context.K[i].begin(), context.K[i].end(), flat.begin() + 12 * i);
            EXPECT_EQ(tangent.Assemble(equations[m - 1], flat), kSolverOk);
        }
        if (tangent.Factorise(TPivotCheck::Indefinite) != kSolverOk) return -1;
        return tangent.NegativePivotCount();
    }

    // Along each member of case c its bending moment at either end against the stored
    // end action, within 1e-4 of the column's largest end moment.
    void ExpectMomentsAlongMeetTheEndActions(int c, bool strong) const {
        const TStoreResultsSource results(model, nl);
        TModelMemberActions along(model, sections, results);
        const int kind = strong ? 6 : 5, at = strong ? 5 : 4;
        double largest = 0.0;
        for (int m = 1; m <= model.Members.Count(); ++m)
            largest = std::max({largest, std::fabs(NlAction(c, m, at + 1)), std::fabs(NlAction(c, m, at + 7))});
        for (int m = 1; m <= model.Members.Count(); ++m) {
            std::vector<double> ends;
            along.Values({0, 1, c}, m, kind, {0.0, model.Members.At(m).Length}, ends);
            EXPECT_NEAR(ends[0], NlAction(c, m, at + 1), 1e-4 * largest) << "member " << m;
            EXPECT_NEAR(ends[1], -NlAction(c, m, at + 7), 1e-4 * largest) << "member " << m;
        }
    }
};

// Up to 0.95 Pcr about either axis, in one, two or eight members, the top deflection
// within 0.5 % of the closed form (1 % at 0.95) in a handful of iterations, at a state
// whose tangent is positive definite, and along the members the moments of their end
// actions; at 1.05 Pcr the case is unstable.
TEST_F(SlenderColumnTest, ConvergesUpToTheBucklingLoad) {
    const double ratios[] = {0.5, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95};
    for (const bool strong : {true, false}) {
        for (const int members : {1, 2, 8}) {
            const int top = SolvedColumn(members, strong, ratios);
            const double h = Lateral(strong);
            for (int c = 1; c <= static_cast<int>(std::size(ratios)); ++c) {
                const double r = ratios[c - 1];
                SCOPED_TRACE(testing::Message() << (strong ? "strong" : "weak") << " axis, " << members
                                                << " members, P/Pcr " << r);
                const TNonlinearCaseOutcome& o = CaseOutcome(c);
                EXPECT_EQ(o.code, AnalysisCode::Ok) << o.message;
                if (o.code != AnalysisCode::Ok) continue;
                EXPECT_TRUE(Near(NlDisplacement(c, top, Across(strong)), ExactTop(strong, r * Pcr(strong), h),
                                 r < 0.93 ? 0.005 : 0.01));
                EXPECT_LE(o.totalIterations, 6);
                EXPECT_EQ(TangentNegativePivots(c), 0);
                ExpectMomentsAlongMeetTheEndActions(c, strong);
            }
            // Beyond the buckling load there is no stable state to converge to.
            const int beyond = TopCase(top, strong, 1.05);
            Solve();
            EXPECT_EQ(CaseOutcome(beyond).code, NonlinearCode::Unstable);
            EXPECT_NE(CaseOutcome(beyond).message.find("the loads exceed a buckling load of the structure"),
                      std::string::npos)
                << CaseOutcome(beyond).message;
            // The count tells: case 1's results with their axial forces raised past buckling.
            std::vector<float>& actions = nl.Family(ResultFamily::Nonlinear).slots[0].memberActions;
            for (int m = 0; m < members; ++m)
                for (int k : {0, 6}) actions[12 * m + k] *= static_cast<float>(1.2 / ratios[0]);
            EXPECT_GT(TangentNegativePivots(1), 0);
        }
    }
}

// The chord's stiffness has no part in the bending: with a hundred times the area the
// column follows the same closed form, from no axial load up to near buckling.
TEST_F(SlenderColumnTest, StifferChordGivesTheSameBending) {
    sections.GetGroup(1).Section(1).SetField(kPropA, 100 * 7.6e-3);
    const double ratios[] = {0.0, 0.5, 0.9};
    for (const int members : {1, 8}) {
        const int top = SolvedColumn(members, false, ratios);
        const double h = Lateral(false);
        for (int c = 1; c <= static_cast<int>(std::size(ratios)); ++c) {
            const double r = ratios[c - 1];
            SCOPED_TRACE(testing::Message() << members << " members, P/Pcr " << r);
            const TNonlinearCaseOutcome& o = CaseOutcome(c);
            ASSERT_EQ(o.code, AnalysisCode::Ok) << o.message;
            const double first = h * L * L * L / (3 * BendingEI(false));
            const double exact = r > 0.0 ? ExactTop(false, r * Pcr(false), h) : first;
            EXPECT_TRUE(Near(NlDisplacement(c, top, Across(false)), exact, 0.005));
            EXPECT_LE(o.totalIterations, 6);
        }
    }
}

TEST_F(NonlinearTest, BeamColumnUnderUniformLoadTakesTheStabilityFunctions) {
    // Simply supported, one member, axial compression P and a uniform load q across it:
    // end slope q (tan u - u) / (P k), u = k L / 2.
    const double L = 6.0, q = 2000.0;
    const int a = Joint(0, 0, 0), b = Joint(L, 0, 0);
    Restrain(a, {1, 1, 1, 1, 1, 0});
    Restrain(b, {0, 1, 1, 1, 1, 0});
    const int m = Member(a, b);
    const double ei = EI(), pe = std::numbers::pi * std::numbers::pi * ei / (L * L);
    const double ratios[] = {0.3, 0.7};
    for (double r : ratios) {
        const int c = AddCase();
        JointLoad(c, b, 1, -r * pe);
        MemberLoad(c, m, 14, 0, 0, -q, -q);
        Select(c);
    }
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    for (int c = 1; c <= 2; ++c) {
        const double p = ratios[c - 1] * pe, k = std::sqrt(p / ei), u = k * L / 2;
        const double slope = q * (std::tan(u) - u) / (p * k);
        EXPECT_TRUE(Near(std::fabs(NlDisplacement(c, a, 6)), slope, 0.01)) << "P/Pe " << ratios[c - 1];
        EXPECT_TRUE(Near(std::fabs(NlDisplacement(c, b, 6)), slope, 0.01)) << "P/Pe " << ratios[c - 1];
        EXPECT_TRUE(Near(std::fabs(NlReaction(c, a, 2)), q * L / 2, 1e-3));
    }
}

TEST_F(NonlinearTest, ColumnAboveItsBucklingLoadIsReportedWithoutNumbers) {
    const double L = 4.0;
    Column(L);
    const double pcr = std::numbers::pi * std::numbers::pi * EI() / (4 * L * L);
    const int below = ColumnCase(0.5 * pcr, 1000.0);
    const int above = ColumnCase(1.2 * pcr, 1000.0);
    EXPECT_EQ(Solve(), NonlinearCode::CaseFailed);
    EXPECT_EQ(CaseOutcome(above).code, NonlinearCode::Unstable);
    EXPECT_FALSE(CaseOutcome(above).message.empty());
    EXPECT_FALSE(outcome.converged[above - 1]);
    EXPECT_TRUE(SlotEmpty(above));
    EXPECT_TRUE(nl.NonlinearCaseDisplacements(above).empty());
    // The other case keeps its results.
    EXPECT_EQ(CaseOutcome(below).code, AnalysisCode::Ok);
    EXPECT_TRUE(outcome.converged[below - 1]);
    EXPECT_GT(NlDisplacement(below, 2, 1), 0.0);
}

TEST_F(NonlinearTest, NonConvergenceIsNeverPresentedAsConverged) {
    const double L = 4.0;
    Column(L);
    const int c = ColumnCase(0.8 * std::numbers::pi * std::numbers::pi * EI() / (4 * L * L), 1000.0);
    model.LoadCases.Case(c).Name = "Snow ^1 %_x";  // its own "^1" is not a placeholder
    request.NonlinearSettings.MaxIterations = 2;
    request.NonlinearSettings.MinIterations = 1;
    request.NonlinearSettings.Tolerance = 1e-9;
    TRecordingSink sink;
    TCalcReportView view(sink);
    log.SetCurrentReportView(&view);
    EXPECT_EQ(Solve(), NonlinearCode::CaseFailed);
    EXPECT_EQ(CaseOutcome(c).code, NonlinearCode::NotConverged);
    EXPECT_EQ(CaseOutcome(c).iterations, 2);
    EXPECT_FALSE(outcome.converged[c - 1]);
    EXPECT_TRUE(SlotEmpty(c));
    EXPECT_NE(CaseOutcome(c).message.find("(Snow ^1 %_x) did not converge within 2 iterations"), std::string::npos)
        << CaseOutcome(c).message;
    bool logged = false;
    for (const TSinkCall& call : sink.Calls()) logged = logged || (call.op == TSinkOp::WriteError && call.text == CaseOutcome(c).message);
    EXPECT_TRUE(logged);
}

// A case whose results a single cannot hold stops with its message and keeps none; the
// other case keeps its results.
TEST_F(NonlinearTest, ResultsBeyondTheStoredPrecisionAreNoResults) {
    Column(4.0);
    const int fits = ColumnCase(0.0, 1000.0);
    const int beyond = ColumnCase(-1e40, 0.0);  // pulled along its axis
    model.LoadCases.Case(beyond).Name = "Huge";
    // Without the stability functions, whose hyperbolic terms that tension would overflow.
    request.NonlinearSettings.MemberPDelta = 0;
    EXPECT_EQ(Solve(), NonlinearCode::CaseFailed);
    EXPECT_EQ(CaseOutcome(beyond).code, AnalysisCode::TooLarge);
    EXPECT_EQ(CaseOutcome(beyond).message, "Load case 2 (Huge) gives a result too large to be kept (beyond 3.4e38 in "
                                           "SI units); it has no nonlinear results. Check the case's loads.");
    EXPECT_FALSE(outcome.converged[beyond - 1]);
    EXPECT_TRUE(SlotEmpty(beyond));
    EXPECT_TRUE(outcome.converged[fits - 1]);
    EXPECT_GT(NlDisplacement(fits, 2, 1), 0.0);
}

TEST_F(NonlinearTest, ZeroLoadConvergesInTheMinimumIterations) {
    Column(4.0);
    const int c = AddCase();
    Select(c);
    for (int minimum : {1, 3, 5}) {
        request.NonlinearSettings.MinIterations = minimum;
        ASSERT_EQ(Solve(), AnalysisCode::Ok);
        EXPECT_EQ(CaseOutcome(c).iterations, minimum);
        EXPECT_EQ(CaseOutcome(c).totalIterations, minimum);
        EXPECT_TRUE(SlotEmpty(c));
        EXPECT_TRUE(outcome.converged[c - 1]);
    }
}

TEST_F(NonlinearTest, OneOrTenIncrementsGiveTheSameState) {
    const double L = 4.0;
    Column(L);
    const double pcr = std::numbers::pi * std::numbers::pi * EI() / (4 * L * L);
    const int c = ColumnCase(0.6 * pcr, 2000.0);
    request.NonlinearSettings.Tolerance = 1e-6;
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    const double once = NlDisplacement(c, 2, 1), moment = NlReaction(c, 1, 6);
    request.NonlinearSettings.Increments = 10;
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    EXPECT_EQ(CaseOutcome(c).increment, 10);
    EXPECT_TRUE(Near(NlDisplacement(c, 2, 1), once, 1e-5));
    EXPECT_TRUE(Near(NlReaction(c, 1, 6), moment, 1e-5));
}

TEST_F(NonlinearTest, CancelLeavesNothingThatCounts) {
    Column(4.0);
    ColumnCase(1000.0, 10.0);
    ColumnCase(2000.0, 10.0);
    int polls = 0;
    TNonlinearRun run;
    run.abort = [&polls] { return ++polls > 2; };
    ComputeMemberLengths(model);
    model.RebuildJointLinks();
    ASSERT_EQ(SetUpActiveDOF(model, dof), 0);
    ASSERT_EQ(nl.AllocateFamily(ResultFamily::Nonlinear, 2, model.Joints.Count(), model.Members.Count()), 0);
    EXPECT_EQ(SolveNonlinearStatic(model, sections, request, nl, dof, run, outcome), AnalysisCode::Cancelled);
    EXPECT_EQ(outcome.converged, (std::vector<char>{0, 0}));
    EXPECT_TRUE(nl.NonlinearCaseDisplacements(1).empty());
}

TEST_F(NonlinearTest, RequestSettingsAreCopiedUnlessCasesKeepTheirOwn) {
    Column(4.0);
    const int c = ColumnCase(1000.0, 10.0);
    request.NonlinearSettings.Increments = 2;
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    EXPECT_EQ(model.LoadCases.Case(c).Settings.Increments, 2);
    request.NonlinearSettings.Increments = 3;
    request.NonlinearSettings.UseCaseSettings = 1;
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    EXPECT_EQ(model.LoadCases.Case(c).Settings.Increments, 2);
    EXPECT_EQ(CaseOutcome(c).increment, 2);
}

// A portal 4 m wide and 3 m high with fixed feet and two cross braces.
class BracedFrameTest : public NonlinearTest {
protected:
    void Frame() {
        Fix(Joint(0, 0, 0));
        Fix(Joint(4, 0, 0));
        Joint(0, 3, 0);
        Joint(4, 3, 0);
        Member(1, 3);
        Member(2, 4);
        Member(3, 4);
        rising = Member(1, 4);   // stretched by a sway to +x
        falling = Member(2, 3);  // shortened by it
        for (int m : {rising, falling}) model.Members.At(m).MemberFlags |= MemberFlag::TensionOnly;
        request.NonlinearSettings.MemberPDelta = 0;
        request.NonlinearSettings.FramePDelta = 0;
        request.NonlinearSettings.TensionOnly = 1;
        request.NonlinearSettings.CompressionOnly = 1;
    }
    int SwayCase(double h) {
        const int c = AddCase();
        JointLoad(c, 3, 1, h);
        JointLoad(c, 4, 2, -20000.0);
        // A small load on each brace, which goes with its brace.
        MemberLoad(c, rising, 24, 0, 0, -50.0, -50.0);
        MemberLoad(c, falling, 24, 0, 0, -50.0, -50.0);
        Select(c);
        return c;
    }

    int rising = 0, falling = 0;
};

TEST_F(BracedFrameTest, CompressionBraceDropsOutAndReversingSwapsThem) {
    Frame();
    const int push = SwayCase(40000.0), pull = SwayCase(-40000.0);
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    // Linear analyses of the frame with the slack brace left out.
    struct Expect {
        int c, slack, taut;
    };
    for (const Expect e : {Expect{push, falling, rising}, Expect{pull, rising, falling}}) {
        for (int k = 1; k <= 12; ++k) EXPECT_EQ(NlAction(e.c, e.slack, k), 0.0) << "case " << e.c;
        EXPECT_LT(NlAction(e.c, e.taut, 1), 0.0);  // tension: joint on member pulls end 1 back
        model.Members.At(e.slack).MemberFlags |= MemberFlag::Inactive;
        ASSERT_EQ(Analyse(), AnalysisCode::Ok);
        for (int j = 3; j <= 4; ++j) {
            for (int k = 1; k <= 6; ++k) {
                EXPECT_TRUE(Near(NlDisplacement(e.c, j, k), Displacement(e.c, j, k), 1e-4, 1e-9))
                    << "case " << e.c << " joint " << j << " direction " << k;
            }
        }
        for (int k = 1; k <= 6; ++k) EXPECT_TRUE(Near(NlReaction(e.c, 1, k), Reaction(e.c, 1, k), 1e-4, 1e-3));
        model.Members.At(e.slack).MemberFlags &= static_cast<uint16_t>(~MemberFlag::Inactive);
    }
    // The loads' active flags are as they were.
    for (int c : {push, pull}) {
        for (const TMemberLoad& load : model.LoadCases.Case(c).MemberLoads) EXPECT_EQ(load.Active, 1);
    }
}

TEST_F(BracedFrameTest, BracesStayInWhenTheCaseDoesNotSwitchThem) {
    Frame();
    request.NonlinearSettings.TensionOnly = 0;
    request.NonlinearSettings.CompressionOnly = 0;
    const int c = SwayCase(40000.0);
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    EXPECT_GT(NlAction(c, falling, 1), 0.0);  // compression carried
    ASSERT_EQ(Analyse(), AnalysisCode::Ok);
    EXPECT_TRUE(Near(NlDisplacement(c, 3, 1), Displacement(c, 3, 1), 1e-4));
}

TEST_F(NonlinearTest, MemberWithoutAConsistentStateIsReportedAsCycling) {
    // A tension-only tie pushed shut by its own axial load: in, it shortens; out, its
    // load goes with it and nothing shortens it.
    Fix(Joint(0, 0, 0));
    Joint(2, 0, 0);
    Fix(Joint(4, 0, 0));
    Restrain(2, {0, 1, 1, 1, 1, 1});
    const int tie = Member(1, 2);
    Member(2, 3);
    model.Members.At(tie).MemberFlags |= MemberFlag::TensionOnly;
    request.NonlinearSettings.TensionOnly = 1;
    const int c = AddCase();
    MemberLoad(c, tie, -4, 0, 0, -5000.0, -5000.0);
    Select(c);
    EXPECT_EQ(Solve(), NonlinearCode::CaseFailed);
    EXPECT_EQ(CaseOutcome(c).code, NonlinearCode::Cycling);
    EXPECT_EQ(CaseOutcome(c).member, tie);
    EXPECT_LT(CaseOutcome(c).totalIterations, request.NonlinearSettings.MaxIterations);
    EXPECT_TRUE(SlotEmpty(c));
    EXPECT_EQ(model.LoadCases.Case(c).MemberLoads.At(1).Active, 1);
}

TEST_F(NonlinearTest, PushedTieWithNothingElseLeavesItsJointFree) {
    Fix(Joint(0, 0, 0));
    Joint(2, 0, 0);
    Restrain(2, {0, 1, 1, 1, 1, 1});
    const int tie = Member(1, 2);
    model.Members.At(tie).MemberFlags |= MemberFlag::TensionOnly;
    request.NonlinearSettings.TensionOnly = 1;
    const int pulled = AddCase(), pushed = AddCase();
    JointLoad(pulled, 2, 1, 1000.0);
    JointLoad(pushed, 2, 1, -1000.0);
    Select(pulled);
    Select(pushed);
    EXPECT_EQ(Solve(), NonlinearCode::CaseFailed);
    EXPECT_EQ(CaseOutcome(pulled).code, AnalysisCode::Ok);
    const double ea = Property(kPropE) * Property(kPropA);
    EXPECT_TRUE(Near(NlDisplacement(pulled, 2, 1), 1000.0 * 2.0 / ea, 1e-6));
    EXPECT_EQ(CaseOutcome(pushed).code, NonlinearCode::Unstable);
    EXPECT_EQ(CaseOutcome(pushed).joint, 2);
    EXPECT_EQ(CaseOutcome(pushed).direction, 1);
    EXPECT_TRUE(SlotEmpty(pushed));

    // With a spring beside it the pushed joint rests on the spring alone.
    const double k = 1e7;
    model.SetJointSpring(2, k, 1);
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    EXPECT_TRUE(Near(NlDisplacement(pulled, 2, 1), 1000.0 / (ea / 2.0 + k), 1e-6));
    EXPECT_TRUE(Near(NlDisplacement(pushed, 2, 1), -1000.0 / k, 1e-6));
    EXPECT_TRUE(Near(NlReaction(pushed, 1, 1), 0.0, 1e-6, 1e-3));
    EXPECT_TRUE(Near(NlReaction(pushed, 2, 1), 1000.0, 1e-6));
    EXPECT_TRUE(Near(NlSlot(pushed).reactionTotals[0], 1000.0, 1e-6));
    for (int a = 1; a <= 12; ++a) EXPECT_EQ(NlAction(pushed, tie, a), 0.0);
}

TEST_F(NonlinearTest, PlaneFrameColumnMatchesTheSpaceFrameOne) {
    const double L = 4.0;
    Column(L);
    const int c = ColumnCase(0.5 * std::numbers::pi * std::numbers::pi * EI() / (4 * L * L), 1000.0);
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    const double space = NlDisplacement(c, 2, 1);
    ASSERT_EQ(Solve(true), AnalysisCode::Ok);
    EXPECT_TRUE(Near(NlDisplacement(c, 2, 1), space, 1e-5));
    EXPECT_EQ(NlDisplacement(c, 2, 3), 0.0);
}

TEST_F(NonlinearTest, LogFollowsTheReportingLevel) {
    Column(4.0);
    ColumnCase(1000.0, 10.0);
    TRecordingSink sink;
    TCalcReportView view(sink);
    log.SetCurrentReportView(&view);
    request.Reporting = ReportingLevel::None;
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    ASSERT_EQ(sink.Calls().size(), 2u);  // the batch only
    EXPECT_EQ(sink.Calls().front().op, TSinkOp::BeginOutput);
    EXPECT_EQ(sink.Calls().back().op, TSinkOp::EndOutput);
    sink.Clear();
    request.Reporting = ReportingLevel::Brief;
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    const std::string brief = sink.Text();
    sink.Clear();
    request.Reporting = ReportingLevel::Detailed;
    ASSERT_EQ(Solve(), AnalysisCode::Ok);
    const std::string detailed = sink.Text();
    EXPECT_NE(brief.find("P-d,P-D"), std::string::npos) << brief;
    EXPECT_NE(brief.find("Converged"), std::string::npos) << brief;
    EXPECT_EQ(brief.find("Iteration 1"), std::string::npos) << brief;
    EXPECT_NE(detailed.find("Iteration 1"), std::string::npos) << detailed;
}

}  // namespace
}  // namespace bw::test
