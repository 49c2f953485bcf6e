// Design actions and moment amplification of a member: the buckling load, delta_b by the
// end moments (worked example E8), the three situations the load case can be in, and the
// end moments as the model's results give them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "design/codes/as4100/AS4100DesignActions.h"
#include "tests/design/codes/as4100/AS4100Fixture.h"
#include "tests/support/DesignCheckFixture.h"

namespace bw::test {
namespace {

class AS4100DesignActionsTest : public AS4100LogTest {};

// Nom = pi^2 E I / (ke L)^2: 200 GPa, 216.15e6 mm^4, 0.7 x 6 m gives 24187 kN.
TEST_F(AS4100DesignActionsTest, ElasticBucklingLoad) {
    EXPECT_NEAR(ElasticBucklingLoad(out, {200e9, 216.15e-6, 0.7, 6.0, false}), 24187.0e3, 1.0e3);
}

TEST_F(AS4100DesignActionsTest, MomentFactorByTheEndMoments) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        double N, Nom, M1, M2;
        bool transverse;
        double delta;
    } kCases[] = {
        {"E8 beta_m 0, N/Nom 0.5: cm 0.6, 1.2", 500, 1000, 0, 100, false, 1.2},
        {"E8 beta_m -1, N/Nom 0.3: cm 1, 1.4286", 300, 1000, -100, 100, false, 1 / 0.7},
        {"beta_m 1: cm 0.2, delta 1 below N/Nom 0.8", 700, 1000, 100, 100, false, 1.0},
        {"beta_m 1 at N/Nom 0.9: 2.0", 900, 1000, 100, 100, false, 2.0},
        {"transverse loads: beta_m -1 with no end moments", 500, 1000, 0, 0, true, 2.0},
        {"no moments and no transverse loads", 500, 1000, 0, 0, false, 1.0},
        {"N* at Nom", 1000, 1000, 0, 100, false, inf},
        {"N* above Nom", 1500, 1000, 0, 100, false, inf},
        {"no axial force", 0, 1000, -100, 100, false, 1.0},
    };
    for (const auto& c : kCases) {
        const double d = MomentFactor(out, c.N, c.Nom, c.M1, c.M2, c.transverse);
        if (std::isinf(c.delta))
            EXPECT_TRUE(std::isinf(d)) << c.what;
        else
            EXPECT_NEAR(d, c.delta, 1e-9) << c.what;
    }
    // Beyond the buckling load the member fails, and its row names why rather than give
    // a margin.
    log.SetLogLevel(1);
    TakeText();
    failed.clear();
    MomentFactor(out, 1500e3, 1000e3, 0, 100, false);
    const std::string text = TakeText();
    EXPECT_TRUE(Shows(text, "Design axial force is not below the elastic buckling load")) << text;
    EXPECT_TRUE(Shows(text, "N*=1500 kN")) << text;
    EXPECT_TRUE(Shows(text, "1000 kN FAILED")) << text;
    EXPECT_FALSE(Shows(text, "% over")) << text;
    EXPECT_EQ(failed, std::vector<int>{1});
}

class ComputeDesignActionsTest : public AS4100LogTest {
protected:
    ComputeDesignActionsTest() {
        in.actions.Mx = 100e3;
        in.actions.My = 10e3;
        in.actions.N = 500e3;
        in.actions.endX = {0, 100e3};
        in.actions.endY = {-10e3, 10e3};
        // Nom 1000 kN about both axes: E I / L^2 = 1e6 / pi^2.
        for (TAxisBuckling& a : in.axes) a = {1e6 / 9.869604401089357849, 1.0, 1.0, 1.0, false};
    }
    int Run() { return ComputeDesignActions(out, in, c, actions); }
    TDesignActionInputs in;
    TAS4100Capacities c;
    TAS4100DesignActions actions;
};

TEST_F(ComputeDesignActionsTest, BracedCompressionIsAmplified) {
    in.actions.endY = {0, 0};
    EXPECT_EQ(Run(), ActionStatus::Checkable);
    // x: beta_m 0, cm 0.6, 1.2 (E8); y: no end moments, 1.
    EXPECT_NEAR(c.deltaBx, 1.2, 1e-6);
    EXPECT_NEAR(actions.Mx, 120e3, 1e-6);
    EXPECT_NEAR(actions.endX[1], 120e3, 1e-6);
    EXPECT_NEAR(c.Nomx, 1000e3, 1e-3);
    EXPECT_NEAR(c.deltaBy, 1.0, 1e-9);
    EXPECT_TRUE(Shows(TakeText(), "No moments in member"));
}

TEST_F(ComputeDesignActionsTest, Situations) {
    const struct {
        const char* what;
        bool tension, secondOrder, sway;
        double N;
        int status;
        double Mx;
        const char* line;
    } kCases[] = {
        {"tension", true, false, true, 500e3, 0, 100e3, "Member in Tension - No Moment amplification required"},
        {"second order, sway", false, true, true, 500e3, 0, 100e3,
         "Second order Analysis : No moment amplification required"},
        {"first order sway", false, false, true, 500e3, 1, 100e3,
         "Sway Frame moment amplification not support - Use 2nd order analysis"},
        {"braced, delta_y 2.0", false, false, false, 500e3, 2, 120e3,
         "Moment amplification factor > 1.4 -  Require second order analysis "},
        {"braced, at the buckling load", false, false, false, 1000e3, 3, 100e3,
         "Design axial force is not below the elastic buckling load"},
    };
    for (const auto& k : kCases) {
        in.actions.inTension = k.tension;
        in.actions.N = k.N;
        in.secondOrder = k.secondOrder;
        in.sway = k.sway;
        EXPECT_EQ(Run(), k.status) << k.what;
        EXPECT_NEAR(actions.Mx, k.Mx, 1e-6) << k.what;
        const std::string text = TakeText();
        EXPECT_TRUE(Shows(text, k.line)) << k.what << "\n" << text;
        EXPECT_TRUE(Shows(text, k.tension ? "(Tension)" : "(Compression)")) << k.what;
    }
}

// delta_b 1.5 about x: M*x and the x end moments times 1.5, the caution, status 2.
TEST_F(ComputeDesignActionsTest, DeltaOneAndAHalf) {
    in.actions.endX = {-100e3, 100e3};  // beta_m -1, cm 1: 1/(1 - N/Nom) = 1.5 at N/Nom 1/3
    in.actions.N = 1000e3 / 3;
    in.actions.endY = {0, 0};
    EXPECT_EQ(Run(), ActionStatus::LargeAmplification);
    EXPECT_NEAR(actions.Mx, 150e3, 1e-3);
    EXPECT_NEAR(actions.endX[0], -150e3, 1e-3);
    EXPECT_NEAR(actions.endX[1], 150e3, 1e-3);
    EXPECT_NEAR(actions.My, 10e3, 1e-9);
}

// The entry's end moments from its results: -20 kNm at end 1 and +10 kNm at end 2 (as the
// end forces give them) order as smaller +10, larger -20.
class EndMomentsTest : public DesignCheckFixture {};

TEST_F(EndMomentsTest, OrderedByMagnitudeSignsKept) {
    BuildModel(DesignCode::AS4100);
    // Mz'(x) = -EI y'', y'' = 2 a2 + 6 a3 x: Mz'(0) = -20 kNm, Mz'(6) = -10 kNm.
    const SectionRef ref = model.Members.At(1).Section;
    const double ei = SectionProperty(sections, ref, kPropE) * SectionProperty(sections, ref, kPropIx);
    results.shape = {};
    results.shape[kShapeA2] = 20e3 / (2 * ei);
    results.shape[kShapeA2 + 1] = (10e3 / ei - 2 * results.shape[kShapeA2]) / 36;
    Changed();
    const TDesignActionInputs in = ReadDesignActionInputs(ctx, 1, ResultKey{0, 0, 1});
    EXPECT_NEAR(in.actions.endX[0], 10e3, 1);
    EXPECT_NEAR(in.actions.endX[1], -20e3, 1);
    EXPECT_NEAR(in.actions.Mx, 20e3, 1);
    // No axial force counts as compression; the default frame is a sway frame.
    EXPECT_FALSE(in.actions.inTension);
    EXPECT_TRUE(in.sway);
    EXPECT_FALSE(in.secondOrder);
}

// Transverse loads by the member axes: the member runs along global x with its y axis
// along global y, so global and local y loads bend it about x, z loads about y, and loads
// along the member bend it about neither; a mode shape key has no loads.
TEST_F(EndMomentsTest, TransverseLoadsByTheMemberAxes) {
    BuildModel(DesignCode::AS4100);
    const struct {
        int16_t kind;
        bool major, minor;
    } kCases[] = {{14, true, false}, {13, true, false}, {-14, true, false}, {24, false, true}, {-23, false, true},
                  {4, false, false}, {-4, false, false}, {-25, true, false}, {-15, false, true}, {-5, false, false},
                  {2014, true, false}};
    for (const auto& c : kCases) {
        TLoadCase& lc = model.LoadCases.Case(1);
        ASSERT_EQ(lc.SetMemberLoadCount(0), 0);
        TMemberLoad load;
        load.Member = 1;
        load.Kind = c.kind;
        load.LeftMagnitude = load.RightMagnitude = 1e3;
        ASSERT_TRUE(lc.MemberLoads.Add(load));
        EXPECT_EQ(HasTransverseLoads(ctx, 1, ResultKey{0, 0, 1}, 0), c.major) << c.kind;
        EXPECT_EQ(HasTransverseLoads(ctx, 1, ResultKey{0, 0, 1}, 1), c.minor) << c.kind;
        EXPECT_FALSE(HasTransverseLoads(ctx, 1, ResultKey{0, 0, 1}, 2)) << c.kind;
        EXPECT_FALSE(HasTransverseLoads(ctx, 1, ResultKey{1, 0, 1}, 0)) << c.kind;
    }
}

// A combination of the gravity case bends the member as that case does: its loads are the
// case's loads times the factor, and the moment factors see them alike.
TEST_F(EndMomentsTest, ACombinationsLoadsAreTransverseAsItsComponents) {
    BuildModel(DesignCode::AS4100, 2);
    ASSERT_EQ(model.LoadCases.DeleteCase(2), 0);
    int number = 0;
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Factored, number), 0);
    model.LoadCases.Case(2).SetFactor(1, 1.2);
    const struct {
        int16_t kind;
        bool major, minor;
    } kCases[] = {{14, true, false}, {24, false, true}, {4, false, false}};
    for (const auto& c : kCases) {
        TLoadCase& gravity = model.LoadCases.Case(1);
        ASSERT_EQ(gravity.SetMemberLoadCount(0), 0);
        ASSERT_EQ(gravity.AddMemberLoad(1, c.kind, 0, 0, -5e3, -5e3, 0, false, 6.0), 0);
        ASSERT_EQ(model.LoadCases.RebuildFactoredCases(true), 0);
        ctx.LoadIndexes.clear();
        EXPECT_EQ(HasTransverseLoads(ctx, 1, ResultKey{0, 0, 2}, 0), c.major) << c.kind;
        EXPECT_EQ(HasTransverseLoads(ctx, 1, ResultKey{0, 0, 2}, 1), c.minor) << c.kind;
        EXPECT_EQ(HasTransverseLoads(ctx, 1, ResultKey{0, 0, 1}, 0), c.major) << c.kind;
    }
}

}  // namespace
}  // namespace bw::test
