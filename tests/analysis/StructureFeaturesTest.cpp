// Springs, prescribed displacements, spring members, rigid offsets, releases and linked
// joints, each against the closed form it should give.
#include <gtest/gtest.h>

#include <cmath>

#include "AnalysisFixture.h"

namespace bw {
namespace {

using test::Near;

constexpr int kX = 1, kY = 2, kZ = 3, kRy = 5, kRz = 6;
constexpr double kP = 10e3;

class StructureFeatures : public test::AnalysisTest {
protected:
    // A one-member cantilever along X with a downward tip load; the tip joint returned.
    int LoadedCantilever(double length) {
        const int root = Joint(0, 0, 0), tip = Joint(length, 0, 0);
        Member(root, tip);
        Fix(root);
        JointLoad(AddCase(), tip, kY, -kP);
        return tip;
    }
    // One link group tying `slave` to `master` in the flagged directions.
    void Link(int master, int slave, std::array<int32_t, 6> directions) {
        ASSERT_TRUE(model.LinkGroups.SetSize(1));
        TLinkGroup& link = model.LinkGroups.At(1);
        link.JointNumbers.Add(master);
        link.JointNumbers.Add(slave);
        link.MasterJoint = master;
        link.Dof = directions;
        model.RebuildJointLinks();
    }
};

TEST_F(StructureFeatures, JointSpringWorksBesideTheMember) {
    const double L = 3.0, k = 2e6;
    const int tip = LoadedCantilever(L);
    ASSERT_TRUE(model.SetJointSpring(tip, k, kY));
    ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
    EXPECT_TRUE(Near(Displacement(1, tip, kY), -kP / (k + 3 * EI() / (L * L * L))));
    // The spring takes its share; the support only the rest. The spring is a support too:
    // its share is the tip's reaction, and the total carries the whole load.
    EXPECT_TRUE(Near(Reaction(1, 1, kY), kP * (3 * EI() / (L * L * L)) / (k + 3 * EI() / (L * L * L))));
    EXPECT_TRUE(Near(Reaction(1, tip, kY), kP * k / (k + 3 * EI() / (L * L * L))));
    EXPECT_TRUE(Near(Slot(1).reactionTotals[kY - 1], kP));
}

TEST_F(StructureFeatures, PrescribedSupportDisplacementOfAFixedEndedBeam) {
    const double L = 5.0, delta = 0.01;
    const int a = Joint(0, 0, 0), b = Joint(L, 0, 0);
    Member(a, b);
    Fix(a);
    TJointSupport settled;
    settled.Directions = {1, 1, 1, 1, 1, 1};
    settled.Displacements[kY - 1] = static_cast<float>(delta);
    ASSERT_TRUE(model.AddSupportRecord(b, settled));
    AddCase();  // no loads: the settlement alone
    ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
    const double shear = 12 * EI() * delta / (L * L * L), moment = 6 * EI() * delta / (L * L);
    EXPECT_TRUE(Near(Displacement(1, b, kY), delta));
    EXPECT_TRUE(Near(Reaction(1, b, kY), shear));
    EXPECT_TRUE(Near(Reaction(1, a, kY), -shear));
    // Equal end moments that balance the two shears: M1 + M2 = -L R2.
    EXPECT_TRUE(Near(Reaction(1, a, kRz), -moment));
    EXPECT_TRUE(Near(Reaction(1, b, kRz), -moment));
}

TEST_F(StructureFeatures, SpringMemberCarriesItsAxisStiffness) {
    // A spring member along a diagonal in the XZ plane, with an axial spring and a spring
    // along its horizontal z' axis (-0.8, 0, 0.6): each acts along its own line.
    const double axial = 5e5, across = 2e5;
    const int a = Joint(0, 0, 0), b = Joint(3, 0, 4);
    ASSERT_TRUE(model.AddSpringMember(a, b));
    model.SpringMembers.At(1).Stiffnesses = {axial, 0, across, 0, 0, 0};
    Fix(a);
    Restrain(b, {0, 1, 0, 1, 1, 1});
    const int along = AddCase();
    JointLoad(along, b, kX, 0.6 * kP);
    JointLoad(along, b, kZ, 0.8 * kP);
    const int normal = AddCase();
    JointLoad(normal, b, kX, -0.8 * kP);
    JointLoad(normal, b, kZ, 0.6 * kP);
    ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
    EXPECT_TRUE(Near(Displacement(along, b, kX), 0.6 * kP / axial));
    EXPECT_TRUE(Near(Displacement(along, b, kZ), 0.8 * kP / axial));
    EXPECT_TRUE(Near(Displacement(normal, b, kX), -0.8 * kP / across));
    EXPECT_TRUE(Near(Displacement(normal, b, kZ), 0.6 * kP / across));
    EXPECT_TRUE(Near(Reaction(along, a, kX), -0.6 * kP));
}

TEST_F(StructureFeatures, RigidEndOffsetActsAsARigidArm) {
    // Joint at L + e; the flexible member ends at L, a rigid arm e carries the tip load.
    const double L = 3.0, e = 0.6;
    const int tip = LoadedCantilever(L + e);
    model.Members.At(1).SetEndOffset(2, {-e, 0, 0});
    ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
    const double deflection = kP * L * L * L / (3 * EI()) + kP * e * L * L / (2 * EI());
    const double rotation = kP * L * L / (2 * EI()) + kP * e * L / EI();
    EXPECT_TRUE(Near(Displacement(1, tip, kY), -(deflection + rotation * e)));
    EXPECT_TRUE(Near(Displacement(1, tip, kRz), -rotation));
    EXPECT_TRUE(Near(Reaction(1, 1, kRz), kP * (L + e)));
    // At the member's own end 2 the arm's moment P e is held.
    EXPECT_TRUE(Near(Action(1, 1, 12), -kP * e));
}

TEST_F(StructureFeatures, PinnedEndGivesTheProppedCantilever) {
    // Fixed at joint 1, on a roller at joint 2, pinned at end 2 either by a release of the
    // member end or by a hinged joint: reactions 5wL/8 and 3wL/8, fixed-end moment wL^2/8.
    const double L = 6.0, w = 4e3;
    for (bool hingedJoint : {false, true}) {
        SCOPED_TRACE(hingedJoint);
        model.ClearAll();
        const int a = Joint(0, 0, 0), b = Joint(L, 0, 0);
        Member(a, b);
        Fix(a);
        Restrain(b, {0, 1, 1, 0, 0, 0});
        if (hingedJoint) {
            model.Joints.At(b).JointFlags |= JointFlag::Pinned;
        } else {
            model.Members.At(1).EndFixity.SetFixed(2, 6, false);
        }
        const int c = AddCase();
        MemberLoad(c, 1, -14, 0, 0, -w, -w);
        ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
        EXPECT_TRUE(Near(Reaction(c, a, kY), 5 * w * L / 8));
        EXPECT_TRUE(Near(Reaction(c, b, kY), 3 * w * L / 8));
        EXPECT_TRUE(Near(Reaction(c, a, kRz), w * L * L / 8));
        EXPECT_NEAR(Action(c, 1, 12), 0.0, 1e-6 * w * L * L);
    }
}

TEST_F(StructureFeatures, LinkedJointsMoveTogether) {
    // Two equal cantilevers side by side, their tips tied in Y: the load on one is shared.
    const double L = 3.0;
    const int a1 = Joint(0, 0, 0), t1 = Joint(L, 0, 0), a2 = Joint(0, 0, 1), t2 = Joint(L, 0, 1);
    Member(a1, t1);
    Member(a2, t2);
    Fix(a1);
    Fix(a2);
    Link(t1, t2, {0, 1, 0, 0, 0, 0});
    const int c = AddCase();
    JointLoad(c, t2, kY, -kP);
    ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
    const double shared = -kP * L * L * L / (6 * EI());
    EXPECT_TRUE(Near(Displacement(c, t1, kY), shared));
    EXPECT_TRUE(Near(Displacement(c, t2, kY), shared));
    EXPECT_TRUE(Near(Reaction(c, a1, kY), kP / 2));
    EXPECT_TRUE(Near(Reaction(c, a2, kY), kP / 2));
}

TEST_F(StructureFeatures, LinkedRotationCarriesTheSlaveRoundTheMaster) {
    // Two equal vertical cantilever columns whose tops are tied as a rigid floor (x, z and
    // the rotation about Y). A torque on the master turns the floor about its centre of
    // stiffness, midway: the master top moves theta d / 2 in Z and the slave -theta d / 2,
    // resisted by the columns' bending (3 EIy / h^3 each) and torsion (GJ / h each).
    const double h = 3.0, d = 4.0, torque = 5e3;
    const int b1 = Joint(0, 0, 0), m = Joint(0, h, 0), b2 = Joint(d, 0, 0), s = Joint(d, h, 0);
    Member(b1, m);
    Member(b2, s);
    Fix(b1);
    Fix(b2);
    Link(m, s, {1, 0, 1, 0, 1, 0});
    const int c = AddCase();
    JointLoad(c, m, kRy, torque);
    ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
    const double GJ = Property(kPropG) * Property(kPropJ), EIy = Property(kPropE) * Property(kPropIy);
    const double bending = 3 * EIy / (h * h * h);
    const double theta = torque / (2 * GJ / h + bending * d * d / 2);
    EXPECT_TRUE(Near(Displacement(c, m, kRy), theta));
    EXPECT_TRUE(Near(Displacement(c, s, kRy), theta));
    EXPECT_TRUE(Near(Displacement(c, m, kZ), theta * d / 2));
    EXPECT_TRUE(Near(Displacement(c, s, kZ), -theta * d / 2));
    EXPECT_TRUE(Near(Reaction(c, b1, kZ) + Reaction(c, b2, kZ), 0.0, 1.0, 1e-3));
}

TEST_F(StructureFeatures, InclinedRollerActsInTheJointAxes) {
    // A simply supported beam whose roller at end 2 holds only the joint's own y axis,
    // turned alpha about Z: a midspan load P needs a reaction P / (2 cos alpha) along that
    // axis, whose horizontal part the pin at end 1 balances.
    const double L = 6.0, alpha = 0.5;
    const int a = Joint(0, 0, 0), mid = Joint(L / 2, 0, 0), b = Joint(L, 0, 0);
    Chain(a, b);
    Restrain(a, {1, 1, 1, 1, 0, 0});
    model.Joints.At(b).SetOrientation({0, 0, alpha});
    model.Joints.At(b).JointFlags |= JointFlag::RestraintInJointAxes;
    Restrain(b, {0, 1, 1, 0, 0, 0});
    const int c = AddCase();
    JointLoad(c, mid, kY, -kP);
    ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
    const double r = kP / (2 * std::cos(alpha));
    EXPECT_TRUE(Near(Reaction(c, b, kX), -r * std::sin(alpha)));
    EXPECT_TRUE(Near(Reaction(c, b, kY), r * std::cos(alpha)));
    EXPECT_TRUE(Near(Reaction(c, a, kX), r * std::sin(alpha)));
    EXPECT_TRUE(Near(Reaction(c, a, kY), kP / 2));
    // End 2 slides along the joint's x axis only.
    const double u = Displacement(c, b, kX), v = Displacement(c, b, kY);
    EXPECT_NEAR(-std::sin(alpha) * u + std::cos(alpha) * v, 0.0, 1e-7 * std::fabs(u));
    EXPECT_GT(std::fabs(u), 0.0);
}

TEST_F(StructureFeatures, SpringOfAJointWithItsOwnAxesActsAlongThem) {
    // A fixed-ended bar along X whose end 2 may move only along its joint's x axis, turned
    // alpha about Z, on a spring k there: a load P along global X moves it u along that
    // axis, P cos(alpha) = (k + EA/L cos^2 + 12EI/L^3 sin^2) u. Without the joint-axes
    // flag the same records act globally: the spring and the bar side by side along X.
    const double L = 3.0, alpha = 0.6, k = 4e8;
    const int a = Joint(0, 0, 0), b = Joint(L, 0, 0);
    Member(a, b);
    Fix(a);
    model.Joints.At(b).SetOrientation({0, 0, alpha});
    Restrain(b, {0, 1, 1, 1, 1, 1});
    ASSERT_TRUE(model.SetJointSpring(b, k, kX));
    const int c = AddCase();
    JointLoad(c, b, kX, kP);
    const double ea = Property(kPropE) * Property(kPropA) / L, bending = 12 * EI() / (L * L * L);

    ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
    EXPECT_TRUE(Near(Displacement(c, b, kX), kP / (k + ea)));
    EXPECT_NEAR(Displacement(c, b, kY), 0.0, 1e-15);

    model.Joints.At(b).JointFlags |= JointFlag::RestraintInJointAxes;
    ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
    const double co = std::cos(alpha), si = std::sin(alpha);
    const double u = kP * co / (k + ea * co * co + bending * si * si);
    EXPECT_TRUE(Near(Displacement(c, b, kX), u * co));
    EXPECT_TRUE(Near(Displacement(c, b, kY), u * si));
    // The spring holds k u along the joint's axis, in global axes at joint b's reaction
    // beside the support across that axis; with the fixed end they hold the whole load.
    EXPECT_TRUE(Near(Reaction(c, b, kX) * co + Reaction(c, b, kY) * si, -k * u));
    EXPECT_TRUE(Near(Reaction(c, a, kX) + Reaction(c, b, kX), -kP, 1e-5, 1e-6 * kP));
    EXPECT_TRUE(Near(Reaction(c, a, kY) + Reaction(c, b, kY), 0.0, 1e-5, 1e-6 * kP));
}

TEST_F(StructureFeatures, ThermalLoadBendsAndStretchesAFreeMember) {
    // A cantilever warmer on top (+y') than below, and warmer on average: it curves by
    // alpha (Tt - Tb) / d, down at the tip, and grows by alpha Tmean L. Held at both ends
    // it does not move and the supports hold the moment EI times that curvature.
    const double L = 4.0, alpha = 1.2e-5, depth = 0.4, mean = 15.0, half = 20.0;
    const double curvature = alpha * 2 * half / depth;
    for (bool heldBothEnds : {false, true}) {
        SCOPED_TRACE(heldBothEnds);
        model.ClearAll();
        const int a = Joint(0, 0, 0), b = Joint(L, 0, 0);
        Member(a, b);
        Fix(a);
        if (heldBothEnds) Fix(b);
        const int c = AddCase();
        ASSERT_EQ(model.LoadCases.Case(c).AddThermalLoad(1, 2, mean + half, mean - half, alpha, depth), 0);
        ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
        if (heldBothEnds) {
            EXPECT_EQ(Displacement(c, b, kY), 0.0);
            EXPECT_TRUE(Near(std::fabs(Reaction(c, a, kRz)), EI() * curvature));
            EXPECT_TRUE(Near(Reaction(c, a, kRz), -Reaction(c, b, kRz)));
            EXPECT_TRUE(Near(Reaction(c, a, kY), 0.0, 1.0, 1e-6));
        } else {
            EXPECT_TRUE(Near(Displacement(c, b, kY), -curvature * L * L / 2));
            EXPECT_TRUE(Near(Displacement(c, b, kRz), -curvature * L));
            EXPECT_TRUE(Near(Displacement(c, b, kX), alpha * mean * L));
            EXPECT_NEAR(Reaction(c, a, kRz), 0.0, 1e-6 * EI() * curvature);
        }
    }
}

}  // namespace
}  // namespace bw
