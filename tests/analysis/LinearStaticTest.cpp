// The linear static analysis end to end on small frames, against closed-form results.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "AnalysisFixture.h"

namespace bw {
namespace {

using test::Near;

constexpr int kX = 1, kY = 2, kZ = 3, kRx = 4, kRy = 5, kRz = 6;

class LinearStatic : public test::AnalysisTest {
protected:
    // A cantilever along X in pieces, fixed at its first joint; the tip joint returned.
    int Cantilever(double length, int pieces) {
        const int first = model.Joints.Count() + 1;
        for (int i = 0; i <= pieces; ++i) Joint(length * i / pieces, 0, 0);
        Chain(first, first + pieces);
        Fix(first);
        return first + pieces;
    }
};

TEST_F(LinearStatic, CantileverTipLoadMatchesBendingAndShearTheory) {
    struct Case {
        int pieces;
        bool shear;
    } cases[] = {{1, false}, {10, false}, {1, true}, {10, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.pieces << " pieces, shear " << k.shear);
        model.ClearAll();
        const double L = 4.0, P = 10e3;
        const int tip = Cantilever(L, k.pieces);
        if (k.shear) {
            for (TMember& m : model.Members) m.MemberFlags |= MemberFlag::ShearDeflection1;
        }
        const int c = AddCase();
        JointLoad(c, tip, kY, -P);
        ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;

        double expected = -P * L * L * L / (3 * EI());
        if (k.shear) expected -= P * L / (Property(kPropG) * SectionShearArea(sections, {1, 1}, 1));
        EXPECT_TRUE(Near(Displacement(c, tip, kY), expected));
        EXPECT_TRUE(Near(Displacement(c, tip, kRz), -P * L * L / (2 * EI())));
        // The support holds the load and its moment; the first member's end 1 carries them.
        EXPECT_TRUE(Near(Reaction(c, 1, kY), P));
        EXPECT_TRUE(Near(Reaction(c, 1, kRz), P * L));
        EXPECT_TRUE(Near(Slot(c).reactionTotals[1], P));
        EXPECT_TRUE(Near(Action(c, 1, 2), P));
        EXPECT_TRUE(Near(Action(c, 1, 6), P * L));
        EXPECT_TRUE(Near(Action(c, k.pieces, 8), -P));
        EXPECT_NEAR(Action(c, k.pieces, 12), 0.0, 1e-6 * P * L);
    }
}

TEST_F(LinearStatic, PortalSwayMatchesSlopeDeflection) {
    // Fixed bases, columns h, beam L, one section; a stiff axial area keeps the
    // slope-deflection assumption of inextensible members.
    TSection& section = sections.GetGroup(1).Section(1);
    section.SetField(kPropA, 10.0);
    const double h = 3.0, L = 6.0, H = 20e3;
    const int a = Joint(0, 0, 0), b = Joint(0, h, 0), cc = Joint(L, h, 0), d = Joint(L, 0, 0);
    Member(a, b);
    Member(b, cc);
    Member(d, cc);
    Fix(a);
    Fix(d);
    const int c = AddCase();
    JointLoad(c, b, kX, H);
    ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;

    const double ka = EI() / h, kb = EI() / L;
    const double psi = H * h * (2 * ka + 3 * kb) / (4 * ka * (3 * ka + 18 * kb));
    const double theta = 3 * ka * psi / (2 * ka + 3 * kb);
    EXPECT_TRUE(Near(Displacement(c, b, kX), psi * h, 1e-4));
    EXPECT_TRUE(Near(Displacement(c, cc, kX), psi * h, 1e-4));
    EXPECT_TRUE(Near(Displacement(c, b, kRz), -theta, 1e-4));
    // Base moments 2 EI/h (theta - 3 psi) with the joint rotation clockwise.
    const double baseMoment = 2 * ka * (theta - 3 * psi);
    EXPECT_TRUE(Near(Reaction(c, a, kRz), -baseMoment, 1e-4));
    EXPECT_TRUE(Near(Reaction(c, a, kX) + Reaction(c, d, kX), -H));
    EXPECT_TRUE(Near(Reaction(c, a, kX), -H / 2, 1e-4));
}

TEST_F(LinearStatic, SimplySupportedBeamUnderUniformLoad) {
    const double L = 8.0, w = 5e3;
    for (int pieces : {1, 2}) {
        SCOPED_TRACE(pieces);
        model.ClearAll();
        for (int i = 0; i <= pieces; ++i) Joint(L * i / pieces, 0, 0);
        Chain(1, pieces + 1);
        Restrain(1, {1, 1, 1, 1, 0, 0});     // pinned, torsion held
        Restrain(pieces + 1, {0, 1, 1, 0, 0, 0});  // roller
        const int c = AddCase();
        for (int m = 1; m <= pieces; ++m) MemberLoad(c, m, -14, 0, 0, -w, -w);
        ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;

        EXPECT_TRUE(Near(Reaction(c, 1, kY), w * L / 2));
        EXPECT_TRUE(Near(Reaction(c, pieces + 1, kY), w * L / 2));
        EXPECT_TRUE(Near(Slot(c).reactionTotals[1], w * L));
        EXPECT_TRUE(Near(Displacement(c, 1, kRz), -w * L * L * L / (24 * EI())));
        EXPECT_TRUE(Near(Displacement(c, pieces + 1, kRz), w * L * L * L / (24 * EI())));
        if (pieces == 2) {
            EXPECT_TRUE(Near(Displacement(c, 2, kY), -5 * w * L * L * L * L / (384 * EI())));
            // Midspan moment w L^2 / 8 at the inner ends.
            EXPECT_TRUE(Near(Action(c, 1, 12), w * L * L / 8));
        }
    }
}

// The maxima that scale the diagrams come from along the member: a single span whose
// end moments are zero still has its w L^2 / 8 at midspan and its 5 w L^4 / 384 EI sag.
TEST_F(LinearStatic, DiagramMaximaIncludeTheSpan) {
    const double L = 6.0, w = 4e3;
    Joint(0, 0, 0);
    Joint(L, 0, 0);
    Member(1, 2);
    Restrain(1, {1, 1, 1, 1, 0, 0});
    Restrain(2, {0, 1, 1, 0, 0, 0});
    MemberLoad(AddCase(), 1, -14, 0, 0, -w, -w);
    ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
    const int f = ResultFamily::Static;
    EXPECT_TRUE(Near(store.Maximum(f, 1), w * L * L / 8, 1e-4));
    EXPECT_TRUE(Near(store.Maximum(f, 2), w * L / 2, 1e-4));
    EXPECT_TRUE(Near(store.Maximum(f, 3), 5 * w * L * L * L * L / (384 * EI()), 1e-4));
    EXPECT_EQ(store.Maximum(f, 4), 0.0) << "no axial force";
    EXPECT_TRUE(Near(store.Maximum(f, 7), w * L / 2 / Property(kPropAsy), 1e-4));
}

// A three-dimensional frame under random joint loads and global point loads on members:
// the reactions balance the applied forces and their moments about the origin.
TEST_F(LinearStatic, ReactionsBalanceRandomLoads) {
    const double h = 3.5, bx = 5.0, bz = 4.0;
    int base[4], top[4];
    const double corners[4][2] = {{0, 0}, {bx, 0}, {bx, bz}, {0, bz}};
    for (int i = 0; i < 4; ++i) {
        base[i] = Joint(corners[i][0], 0, corners[i][1]);
        top[i] = Joint(corners[i][0], h, corners[i][1]);
        Member(base[i], top[i]);
        Fix(base[i]);
    }
    for (int i = 0; i < 4; ++i) Member(top[i], top[(i + 1) % 4]);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-50e3, 50e3), share(0.1, 0.9);
    const int cases = 4;
    // Per case the resultant force and its moment about the origin, of the loads or of
    // the reactions: adds a force or a moment (direction 1..6) acting at a point.
    using TResultant = std::array<double, 6>;
    const auto add = [](TResultant& sum, const TPoint3D& at, int direction, double v) {
        double six[6] = {};
        six[direction - 1] = v;
        const TPoint3D r = Cross3(at, {six[0], six[1], six[2]});
        for (int a = 0; a < 3; ++a) sum[a] += six[a];
        sum[3] += six[3] + r.x;
        sum[4] += six[4] + r.y;
        sum[5] += six[5] + r.z;
    };
    std::vector<TResultant> applied(cases, TResultant{});
    for (int c = 1; c <= cases; ++c) {
        AddCase();
        for (int i = 0; i < 4; ++i) {
            for (int k = 1; k <= 6; ++k) {
                const double v = value(random);
                JointLoad(c, top[i], k, v);
                add(applied[c - 1], model.Joints.At(top[i]).Position, k, v);
            }
        }
        // A load straight onto a support goes into its reaction.
        const double onSupport = value(random);
        JointLoad(c, base[c % 4], 1 + c % 3, onSupport);
        add(applied[c - 1], model.Joints.At(base[c % 4]).Position, 1 + c % 3, onSupport);
        for (int m = 5; m <= 8; ++m) {
            for (int axis = 0; axis < 3; ++axis) {
                const double v = value(random), s = share(random);
                const TPoint3D e1 = model.Joints.At(model.Members.At(m).EndJoint(1)).Position;
                const TPoint3D e2 = model.Joints.At(model.Members.At(m).EndJoint(2)).Position;
                MemberLoad(c, m, 3 + 10 * axis, s * Distance3(e1, e2), 0, v, v);
                add(applied[c - 1], AddVectors(e1, ScaledVector(SubtractVectors(e2, e1), s)), axis + 1, v);
            }
        }
    }
    ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
    for (int c = 1; c <= cases; ++c) {
        SCOPED_TRACE(c);
        TResultant total{};
        for (int i = 0; i < 4; ++i) {
            for (int k = 1; k <= 6; ++k) add(total, model.Joints.At(base[i]).Position, k, Reaction(c, base[i], k));
        }
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(total[k], -applied[c - 1][k], 1.0) << k;  // N and N m, single-precision reactions
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(Slot(c).reactionTotals[k], -applied[c - 1][k], 1.0) << k;
    }
}

TEST_F(LinearStatic, SelfWeightAndFactoredCasesAreSolvedWithTheOthers) {
    // A simply supported beam: case 1 a midspan load, case 2 the self weight (marked
    // loads), case 3 factored 1.2 x case 1 + 1.5 x case 2, its loads rebuilt by the run.
    const double L = 6.0, P = 8e3, w = 600.0;
    const int a = Joint(0, 0, 0), mid = Joint(L / 2, 0, 0), b = Joint(L, 0, 0);
    Chain(a, b);
    Restrain(a, {1, 1, 1, 1, 0, 0});
    Restrain(b, {0, 1, 1, 0, 0, 0});
    const int point = AddCase();
    JointLoad(point, mid, kY, -P);
    int selfWeight = 0, factored = 0;
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::SelfWeight, selfWeight), 0);
    for (int m = 1; m <= 2; ++m) {
        ASSERT_EQ(model.LoadCases.Case(2).AddMemberLoad(m, 14, 0, 0, -w, -w, 0, true, L / 2), 0);
    }
    ASSERT_EQ(model.LoadCases.Case(2).MemberLoads.At(1).Kind, 2014);
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Factored, factored), 0);
    model.LoadCases.Case(3).SetFactor(1, 1.2);
    model.LoadCases.Case(3).SetFactor(2, 1.5);
    ASSERT_EQ(model.LoadCases.Case(3).JointLoads.Count(), 0);  // rebuilt by the run
    ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
    const double pointDeflection = -P * L * L * L / (48 * EI());
    const double weightDeflection = -5 * w * L * L * L * L / (384 * EI());
    EXPECT_TRUE(Near(Displacement(1, mid, kY), pointDeflection));
    EXPECT_TRUE(Near(Displacement(2, mid, kY), weightDeflection));
    EXPECT_TRUE(Near(Displacement(3, mid, kY), 1.2 * pointDeflection + 1.5 * weightDeflection));
    EXPECT_TRUE(Near(Slot(3).reactionTotals[1], 1.2 * P + 1.5 * w * L));
}

TEST_F(LinearStatic, PlaneFrameNeedsNoOutOfPlaneSupport) {
    // A portal with pinned bases: in space it rocks out of its plane, as a plane frame it
    // sways H h (a + 2b) / (12 a b) h, a = EI/h, b = EI/L (inextensible members).
    sections.GetGroup(1).Section(1).SetField(kPropA, 10.0);
    const double h = 4.0, L = 8.0, H = 15e3;
    const int a = Joint(0, 0, 0), b = Joint(0, h, 0), c = Joint(L, h, 0), d = Joint(L, 0, 0);
    Member(a, b);
    Member(b, c);
    Member(d, c);
    Restrain(a, {1, 1, 1, 0, 0, 0});
    Restrain(d, {1, 1, 1, 0, 0, 0});
    const int lc = AddCase();
    JointLoad(lc, b, kX, H);
    MemberLoad(lc, 2, -14, 0, 0, -2e3, -2e3);
    EXPECT_EQ(Analyse(), AnalysisCode::Mechanism);

    run = TAnalysisRun{};
    run.showMessages = false;
    run.planeFrame = true;
    ASSERT_EQ(RunAnalysis(model, sections, store, run, TAnalysisRequest{}), AnalysisCode::Ok) << run.message;
    const double ka = EI() / h, kb = EI() / L;
    EXPECT_TRUE(Near(Displacement(lc, b, kX), H * h * (ka + 2 * kb) / (12 * ka * kb) * h, 1e-4));
    for (int j : {a, b, c, d}) {
        for (int k : {kZ, kRx, kRy}) EXPECT_EQ(Displacement(lc, j, k), 0.0);
        EXPECT_EQ(Reaction(lc, j, kZ), 0.0);
    }
    EXPECT_TRUE(Near(Reaction(lc, a, kY) + Reaction(lc, d, kY), 2e3 * L));
}

}  // namespace
}  // namespace bw
