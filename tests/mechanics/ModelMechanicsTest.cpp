// The analysis engine's entry points on members of a frame model.
#include <gtest/gtest.h>

#include <cmath>

#include "ModelTestSupport.h"
#include "mechanics/element/ElementContext.h"
#include "mechanics/element/ElementStiffness.h"
#include "mechanics/element/Matrix12.h"
#include "mechanics/element/MemberRecovery.h"
#include "mechanics/element/RigidOffset.h"

namespace bw {
namespace {

class ModelMechanicsTest : public test::ModelTest {
protected:
    // A static case; returns its index.
    int AddCase() {
        int n = 0;
        EXPECT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, n), 0);
        return model.LoadCases.Count();
    }
    TLoadCase& Case(int c) { return model.LoadCases.Case(c); }

    TMatrix12 Stiffness(int member, const TJointTransformSteps* steps = nullptr) {
        ElementContext context;
        context.Init(model, sections, kLinear);
        EXPECT_EQ(MemberStiffness(member, model, sections, kLinear, context, steps), 1);
        return context.K;
    }

    static constexpr ResultKey kLinear{0, 0, 1};
};

double At(const TMatrix12& k, int i, int j) { return k[i - 1][j - 1]; }

TEST_F(ModelMechanicsTest, StiffnessFromTheMembersSection) {
    const int m = AddMember({0, 0, 0}, {4, 0, 0});
    const double L = 4.0, E = Property(kPropE), Iy = Property(kPropIy), A = Property(kPropA);
    TMatrix12 k = Stiffness(m);
    EXPECT_NEAR(At(k, 1, 1), E * A / L, 1e-6 * E * A / L);
    EXPECT_NEAR(At(k, 5, 5), 4 * E * Iy / L, 1e-9 * E * Iy);
    EXPECT_NEAR(At(k, 5, 11), 2 * E * Iy / L, 1e-9 * E * Iy);
    EXPECT_NEAR(At(k, 4, 10), -Property(kPropG) * Property(kPropJ) / L, 1e-3);

    // Shear in the x'-z' plane takes the section's shear area for axis 2 (Asx).
    model.Members.At(m).MemberFlags |= MemberFlag::ShearDeflection2;
    k = Stiffness(m);
    const double phi = 12 * E * Iy / (Property(kPropG) * Property(kPropAsx) * L * L);
    EXPECT_NEAR(At(k, 5, 5), (4 + phi) * E * Iy / ((1 + phi) * L), 1e-9 * E * Iy);
    EXPECT_NEAR(At(k, 6, 6), 4 * E * Property(kPropIx) / L, 1e-9 * E * Iy);
}

TEST_F(ModelMechanicsTest, EndReleasesAndHingedJoints) {
    const int m = AddMember({0, 0, 0}, {4, 0, 0});
    model.Members.At(m).EndFixity.SetFixed(1, 6, false);  // end 1 free about z'
    TMatrix12 k = Stiffness(m);
    EXPECT_EQ(At(k, 6, 6), 0.0);
    EXPECT_NEAR(At(k, 12, 12), 3 * Property(kPropE) * Property(kPropIx) / 4.0, 1.0);
    EXPECT_GT(At(k, 5, 5), 0.0);

    // A hinged joint at end 2 releases every rotation there, torsion included.
    model.Members.At(m).EndFixity = TEndFixity::FullyFixed();
    model.Joints.At(model.Members.At(m).EndJoint(2)).JointFlags |= JointFlag::Pinned;
    k = Stiffness(m);
    for (int i = 10; i <= 12; ++i) EXPECT_EQ(At(k, i, i), 0.0) << i;
    EXPECT_EQ(At(k, 4, 4), 0.0);
    EXPECT_NEAR(At(k, 5, 5), 3 * Property(kPropE) * Property(kPropIy) / 4.0, 1.0);
}

// The analysis engine's linked-joint and joint-axes steps come after the
// rigid offsets, in that order.
TEST_F(ModelMechanicsTest, JointStepsFollowTheOffsets) {
    struct Recorder : TJointTransformSteps {
        mutable std::vector<TMatrix12> seen;
        void ApplyLinkedJoints(const TFrameModel&, int, TMatrix12& k) const override {
            seen.push_back(k);
            k[0][0] += 1.0;
        }
        void ApplyJointAxes(const TFrameModel&, int, TMatrix12& k) const override {
            seen.push_back(k);
        }
    } steps;
    const int m = AddMember({0, 0, 0}, {4, 0, 0});
    model.Members.At(m).SetEndOffset(1, {0.5, 0.2, 0});
    ComputeMemberLengths(model);
    const TMatrix12 k = Stiffness(m, &steps);
    ASSERT_EQ(steps.seen.size(), 2u);
    // The first step sees the matrix already carried through the offsets.
    TMatrix12 expected = GlobalMemberStiffness(MemberElementOf(model, sections, m));
    EXPECT_EQ(steps.seen[0], expected);
    expected[0][0] += 1.0;
    EXPECT_EQ(steps.seen[1], expected);
    EXPECT_EQ(k, expected);
}

TEST_F(ModelMechanicsTest, LoadVectorsOfACase) {
    const int horizontal = AddMember({0, 0, 0}, {4, 0, 0});
    const int inclined = AddMember({0, 0, 0}, {3, 4, 0});
    const int c = AddCase();
    Case(c).AddMemberLoad(horizontal, -14, 0, 0, -5000, -5000, 0, false, 4.0);
    // Global Y per unit of horizontal projection: 1000 N/m over 3 m.
    Case(c).AddMemberLoad(inclined, 14, 0, 0, -1000, -1000, 0, false, 5.0);
    const ResultKey key{0, 0, c};

    TVector12 v;
    ASSERT_EQ(MemberLoadVector(key, 1, TLoadAxes::Member, 1.0, model, sections, v), 1);
    const double expected1[12] = {0, -10000, 0, 0, 0, -20000.0 / 3, 0, -10000, 0, 0, 0, 20000.0 / 3};
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(v[i], expected1[i], 1e-6) << i;
    // The load factor scales the magnitudes.
    ASSERT_EQ(MemberLoadVector(key, 1, TLoadAxes::Member, 1.5, model, sections, v), 1);
    EXPECT_NEAR(v[1], -15000, 1e-6);

    // Global axes: w Lh / 2 down at each end, w Lh^2 / 12 about Z.
    ASSERT_EQ(MemberLoadVector(key, 2, TLoadAxes::Global, 1.0, model, sections, v), 1);
    const double expected2[12] = {0, -1500, 0, 0, 0, -750, 0, -1500, 0, 0, 0, 750};
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(v[i], expected2[i], 1e-9) << i;

    EXPECT_EQ(MemberLoadVector(key, 3, TLoadAxes::Global, 1.0, model, sections, v), 0);  // no such load
    EXPECT_EQ(MemberLoadVector({0, 0, c + 1}, 1, TLoadAxes::Global, 1.0, model, sections, v), 0);
    Case(c).MemberLoads.At(1).Member = 99;  // a load on a member that does not exist
    EXPECT_EQ(MemberLoadVector(key, 1, TLoadAxes::Global, 1.0, model, sections, v), 0);
}

TEST_F(ModelMechanicsTest, ThermalVectorsOfACase) {
    const int m = AddMember({0, 0, 0}, {4, 0, 0});
    const int c = AddCase();
    const double alpha = 1.2e-5, d = 0.3;
    Case(c).AddThermalLoad(m, 2, 30, 30, alpha, d);
    Case(c).AddThermalLoad(m, 2, 40, 10, alpha, d);
    const ResultKey key{0, 0, c};
    const double E = Property(kPropE), A = Property(kPropA), Ix = Property(kPropIx);
    TVector12 v;
    ASSERT_EQ(MemberThermalVector(model, sections, key, 1, TLoadAxes::Member, 1.0, v), 1);
    const double n = alpha * E * A * 30;
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(v[i], i == 0 ? -n : i == 6 ? n : 0.0, 1e-9 * n) << i;
    ASSERT_EQ(MemberThermalVector(model, sections, key, 2, TLoadAxes::Global, 1.0, v), 1);
    const double mt = alpha * E * Ix * 30 / d;
    EXPECT_NEAR(v[0], -alpha * E * A * 25, 1e-6 * n);
    EXPECT_NEAR(v[5], mt, 1e-9 * mt);
    EXPECT_NEAR(v[11], -mt, 1e-9 * mt);
    EXPECT_NEAR(v[1], 0.0, 1e-9 * mt);
}

// Both kinds of load honour the axes asked for: on an inclined member the thermal
// load's axial force resolves along the member in global axes, as the member load's does.
TEST_F(ModelMechanicsTest, ThermalAndMemberLoadsTakeTheSameAxes) {
    const int m = AddMember({0, 0, 0}, {3, 4, 0});
    const int c = AddCase();
    const double alpha = 1.2e-5;
    Case(c).AddThermalLoad(m, 2, 30, 30, alpha, 0.3);
    Case(c).AddMemberLoad(m, 14, 0, 0, -1000, -1000, 0, false, 5.0);
    const ResultKey key{0, 0, c};
    const double n = alpha * Property(kPropE) * Property(kPropA) * 30;
    TVector12 v;
    ASSERT_EQ(MemberThermalVector(model, sections, key, 1, TLoadAxes::Global, 1.0, v), 1);
    const double thermal[12] = {-0.6 * n, -0.8 * n, 0, 0, 0, 0, 0.6 * n, 0.8 * n, 0, 0, 0, 0};
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(v[i], thermal[i], 1e-9 * n) << i;
    ASSERT_EQ(MemberThermalVector(model, sections, key, 1, TLoadAxes::Member, 1.0, v), 1);
    EXPECT_NEAR(v[0], -n, 1e-9 * n);
    EXPECT_NEAR(v[1], 0.0, 1e-9 * n);
    // Global Y per unit of horizontal projection, 1000 N/m over 3 m: w Lh / 2 at each end.
    ASSERT_EQ(MemberLoadVector(key, 1, TLoadAxes::Global, 1.0, model, sections, v), 1);
    EXPECT_NEAR(v[1], -1500, 1e-9);
    EXPECT_NEAR(v[7], -1500, 1e-9);
}

// Recovery stores the joints' actions on the member ends, loads included.
TEST_F(ModelMechanicsTest, RecoveredEndActions) {
    const double w = -5000.0, L = 4.0;
    const int m = AddMember({0, 0, 0}, {L, 0, 0});
    const int c = AddCase();
    Case(c).AddMemberLoad(m, -14, 0, 0, w, w, 0, false, L);
    Case(c).AddMemberLoad(m, -14, 0, 0, 7 * w, 7 * w, 0, false, L);
    Case(c).MemberLoads.At(2).Active = 0;  // left out by the analysis
    const ResultKey key{0, 0, c};
    TVector12 f;
    ASSERT_EQ(RecoverMemberEndActions(model, sections, key, m, {}, f), 1);
    const double expected[12] = {0, -w * L / 2, 0, 0, 0, -w * L * L / 12,
                                 0, -w * L / 2, 0, 0, 0, w * L * L / 12};
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(f[i], expected[i], 1e-6) << i;

    // A mode shape has no member loads; tension is -T at 1 and +T at 7.
    TVector12 joints{};
    joints[6] = 0.001;
    ASSERT_EQ(RecoverMemberEndActions(model, sections, {1, 0, 1}, m, joints, f), 1);
    const double t = Property(kPropE) * Property(kPropA) * 0.001 / L;
    EXPECT_NEAR(f[0], -t, 1e-6 * t);
    EXPECT_NEAR(f[6], t, 1e-6 * t);
    EXPECT_NEAR(f[1], 0.0, 1e-6);

    model.Members.At(m).MemberFlags |= MemberFlag::Inactive;
    ASSERT_EQ(RecoverMemberEndActions(model, sections, key, m, joints, f), 1);
    EXPECT_EQ(test::MaxAbs(f), 0.0);

    float slot[24] = {};
    slot[12 + 6] = 2.5f;
    EXPECT_EQ(MemberEndAction(slot, 2, 7), 2.5);
}

// A cantilever on a rigid arm at its clamped joint: solved through the joint
// loads, the stored actions are those at the member end, not at the joint.
TEST_F(ModelMechanicsTest, OffsetCantileverStoresActionsAtTheMemberEnd) {
    const double w = 1200.0;
    const int m = AddMember({0, 0, 0}, {4, 0, 0});
    model.Members.At(m).SetEndOffset(1, {1, 0, 0});
    ComputeMemberLengths(model);
    const double L = 3.0;
    const int c = AddCase();
    Case(c).AddMemberLoad(m, -14, 0, 0, w, w, 0, false, L);
    const ResultKey key{0, 0, c};
    TVector12 p;
    ASSERT_EQ(MemberLoadVector(key, 1, TLoadAxes::Global, 1.0, model, sections, p), 1);
    const TVector12 joints = test::SolveFree(Stiffness(m), p, {6, 7, 8, 9, 10, 11});
    TVector12 f;
    ASSERT_EQ(RecoverMemberEndActions(model, sections, key, m, joints, f), 1);
    EXPECT_NEAR(f[1], -w * L, 1e-6);
    EXPECT_NEAR(f[5], -w * L * L / 2, 1e-6);
    for (int i = 6; i < 12; ++i) EXPECT_NEAR(f[i], 0.0, 1e-6) << i;
    // The tip deflection of the elastic length.
    const double ei = Property(kPropE) * Property(kPropIx);
    EXPECT_NEAR(joints[7], w * L * L * L * L / (8 * ei), 1e-9);

    double global[6];
    ASSERT_EQ(MemberEndActionsGlobal(model, sections, key, m, 1, f, global), 1);
    EXPECT_NEAR(global[1], -w * L, 1e-6);
    EXPECT_NEAR(global[5], -w * L * L / 2, 1e-6);
}

TEST_F(ModelMechanicsTest, MassOfAHingedMember) {
    const int m = AddMember({0, 0, 0}, {3, 4, 0});
    for (int e = 1; e <= 2; ++e)
        model.Joints.At(model.Members.At(m).EndJoint(e)).JointFlags |= JointFlag::Pinned;
    const double mass = Property(kPropMass) * 5.0;
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        TMatrix12 mm;
        ASSERT_EQ(MemberMass(model, sections, m, type, mm), 1);
        // A rigid translation along each global axis carries the whole mass.
        for (int axis = 0; axis < 3; ++axis) {
            TVector12 u{};
            u[axis] = u[6 + axis] = 1.0;
            const TVector12 mu = MultiplyMatrix12(mm, u);
            double total = 0.0;
            for (int i = 0; i < 12; ++i) total += u[i] * mu[i];
            EXPECT_NEAR(total, mass, 1e-9 * mass) << axis;
        }
    }
    TMatrix12 unchanged{};
    EXPECT_EQ(MemberMass(model, sections, m, 2, unchanged), 0);
    EXPECT_EQ(unchanged, TMatrix12{});
}

TEST_F(ModelMechanicsTest, RecoveredShapeOfAFixedBeamUnderLoad) {
    const double w = -3000.0, L = 4.0;
    const int m = AddMember({0, 0, 0}, {L, 0, 0});
    const int c = AddCase();
    Case(c).AddMemberLoad(m, -14, 0, 0, w, w, 0, false, L);
    TMemberShape shape;
    shape.fill(9.0);
    ASSERT_EQ(RecoverMemberShape(model, sections, {0, 0, c}, m, {}, false, shape), 1);
    const double ei = Property(kPropE) * Property(kPropIx);
    EXPECT_NEAR(shape[5], 0.0, 1e-15);
    EXPECT_NEAR(shape[6], w * L * L / (24 * ei), 1e-12);
    EXPECT_NEAR(shape[7], -w * L / (12 * ei), 1e-12);
    EXPECT_EQ(shape[2], 9.0);  // positions 3 and 4 are not written
    EXPECT_EQ(shape[3], 9.0);
    // With the reader's own load term w x^4 / (24 EI): v(L/2) = w L^4 / (384 EI).
    const double x = L / 2;
    const double v = shape[6] * x * x + shape[7] * x * x * x + w * x * x * x * x / (24 * ei);
    EXPECT_NEAR(v, w * L * L * L * L / (384 * ei), 1e-12);
}

TEST_F(ModelMechanicsTest, TensionOnlyMembersInACaseThatTestsThem) {
    const int m = AddMember({0, 0, 0}, {4, 0, 0});
    model.Members.At(m).MemberFlags |= MemberFlag::TensionOnly;
    TVector12 shortened{};
    shortened[6] = -1e-4;  // compression of E A 1e-4 / L
    EXPECT_EQ(IsMemberEffective(model, sections, {0, 0, 1}, m, shortened, true), 0);
    EXPECT_EQ(IsMemberEffective(model, sections, {0, 0, 1}, m, shortened, false), 1);
    // A mode shape or time-history item never switches a member off.
    EXPECT_EQ(IsMemberEffective(model, sections, {1, 0, 1}, m, shortened, true), 1);
    EXPECT_EQ(IsMemberEffective(model, sections, {2, 0, 1}, m, shortened, true), 1);
    TVector12 stretched{};
    stretched[6] = 1e-4;
    EXPECT_EQ(IsMemberEffective(model, sections, {0, 0, 1}, m, stretched, true), 1);
}

// The per-load and per-member entries that the recovery is built from.
TEST_F(ModelMechanicsTest, ShapeAndMassEntriesOfAModelMember) {
    const double L = 2.0, w = 1800.0;
    const int m = AddMember({0, 0, 0}, {L, 0, 0});
    const int c = AddCase();
    Case(c).AddMemberLoad(m, -24, 0, 0, w, w, 0, false, L);
    Case(c).AddThermalLoad(m, 3, 20, 20, 1.2e-5, 0.3);
    const ResultKey key{0, 0, c};

    TVector12 d{};
    d[7] = 0.01;  // end 2 along y'
    TMemberShape shape;
    shape.fill(7.0);
    ASSERT_EQ(MemberShapeFromEnds(model, sections, key, m, d, shape), 1);
    EXPECT_NEAR(shape[6], 0.0075, 1e-15);
    EXPECT_NEAR(shape[7], -0.0025, 1e-15);
    EXPECT_EQ(shape[2], 7.0);

    ASSERT_EQ(MemberLoadShape(model, sections, key, 1, shape), 1);
    const double eiy = Property(kPropE) * Property(kPropIy);
    EXPECT_NEAR(shape[12], w * L * L / (24 * eiy), 1e-12);
    EXPECT_NEAR(shape[13], -w * L / (12 * eiy), 1e-12);
    EXPECT_EQ(shape[2], 0.0);  // zeroed first
    EXPECT_EQ(MemberLoadShape(model, sections, key, 2, shape), 0);
    EXPECT_EQ(MemberLoadShape(model, sections, {1, 0, c}, 1, shape), 0);

    ASSERT_EQ(ThermalLoadShape(model, sections, key, 1, shape), 1);  // equal temperatures: nothing
    EXPECT_EQ(test::MaxAbs(TVector12{shape[10], shape[11], shape[12], shape[13]}), 0.0);

    TMatrix12 mass;
    ASSERT_EQ(ConsistentMass(model, sections, m, 0, mass), 1);
    const double ml = Property(kPropMass) * L;
    EXPECT_NEAR(At(mass, 2, 2), 13 * ml / 35, 1e-9 * ml);
    EXPECT_NEAR(At(mass, 6, 6), ml * L * L / 105, 1e-9 * ml);
    EXPECT_NEAR(At(mass, 2, 12), -13 * ml * L / 420, 1e-9 * ml);
    EXPECT_NEAR(At(mass, 6, 12), -ml * L * L / 140, 1e-9 * ml);
    EXPECT_NEAR(At(mass, 1, 7), ml / 6, 1e-9 * ml);
}

}  // namespace
}  // namespace bw
