// The analysis engine's member entry points on a nonlinear static key: the
// tangent path read through the results of the case.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "ModelTestSupport.h"
#include "mechanics/along/ModelMemberActions.h"
#include "mechanics/element/ElementContext.h"
#include "mechanics/element/Matrix12.h"
#include "mechanics/element/MemberEndActions.h"
#include "mechanics/element/MemberRecovery.h"
#include "mechanics/element/RigidOffset.h"
#include "mechanics/nonlinear/NonlinearMember.h"

namespace bw {
namespace {

// What the nonlinear solution would answer of its current state.
class TCaseResults : public TMemberResultsSource {
public:
    bool EndActions(const ResultKey&, int member, TVector12& out) const override {
        const auto it = endActions.find(member);
        if (it == endActions.end()) return false;
        out = it->second;
        return true;
    }
    bool Shape(const ResultKey&, int, TMemberShape&) const override { return false; }
    bool JointDisplacements(const ResultKey&, int joint, double out[6]) const override {
        const auto it = joints.find(joint);
        if (it == joints.end()) return false;
        for (int i = 0; i < 6; ++i) out[i] = it->second[i];
        return true;
    }
    TNonlinearSettings CaseSettings(int) const override { return settings; }
    bool ConstructionStepMode() const override { return false; }
    bool TwoDimensional() const override { return false; }
    bool TimeHistoryCaseInfo(const ResultKey&) const override { return false; }
    long Generation() const override { return 1; }

    // Joint displacements from a member's twelve (end-1 joint then end-2 joint).
    void SetJoints(const TFrameModel& model, int member, const TVector12& d) {
        for (int end = 1; end <= 2; ++end)
            for (int i = 0; i < 6; ++i)
                joints[model.Members.At(member).EndJoint(end)][i] = d[6 * (end - 1) + i];
    }
    // Axial force p, tension positive, as stored end actions carry it.
    void SetAxialForce(int member, double p) {
        TVector12 f{};
        f[0] = -p;
        f[6] = p;
        endActions[member] = f;
    }

    TNonlinearSettings settings;
    std::map<int, TVector12> endActions;
    std::map<int, std::array<double, 6>> joints;
};

// Rotates both joints about global z, as a joint-axes step would.
class TTurnedJoints : public TJointTransformSteps {
public:
    explicit TTurnedJoints(double angle) {
        t = IdentityMatrix12();
        const double c = std::cos(angle), s = std::sin(angle);
        for (int b = 0; b < 4; ++b) {
            t[3 * b][3 * b] = c;
            t[3 * b][3 * b + 1] = -s;
            t[3 * b + 1][3 * b] = s;
            t[3 * b + 1][3 * b + 1] = c;
        }
    }
    void ApplyLinkedJoints(const TFrameModel&, int, TMatrix12&) const override {}
    void ApplyJointAxes(const TFrameModel&, int, TMatrix12& k) const override {
        ApplyTransform12(k, t);
    }
    TMatrix12 t;
};

void ExpectNear(const TMatrix12& a, const TMatrix12& b, double relative) {
    double scale = 0.0;
    for (const auto& row : b)
        for (double x : row) scale = std::fmax(scale, std::fabs(x));
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) EXPECT_NEAR(a[i][j], b[i][j], relative * scale) << i << "," << j;
}

template <class V>
void ExpectNear(const V& a, const V& b, double tolerance) {
    for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], tolerance) << i;
}

class NonlinearJoinTest : public test::ModelTest {
protected:
    int AddCase() {
        int n = 0;
        EXPECT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, n), 0);
        return model.LoadCases.Count();
    }
    TLoadCase& Case(int c) { return model.LoadCases.Case(c); }

    // An inclined member with a rigid arm at end 1, released about z' at end 2,
    // with member, global and thermal loads in one case.
    int LoadedInclinedMember(int& c) {
        const int m = AddMember({0, 0, 0}, {3, 2, 1.5});
        model.Members.At(m).SetEndOffset(1, {0.3, -0.2, 0.1});
        model.Members.At(m).EndFixity.SetFixed(2, 6, false);
        ComputeMemberLengths(model);
        const double L = model.Members.At(m).Length;
        c = AddCase();
        Case(c).AddMemberLoad(m, -14, 0, 0, -2000, -2000, 0, false, L);
        Case(c).AddMemberLoad(m, 23, 1.0, 0, 800, 0, 0, false, L);
        Case(c).AddMemberLoad(m, -24, 0.5, 0.4, 300, 900, 0, false, L);
        Case(c).AddThermalLoad(m, 2, 40, 10, 1.2e-5, 0.3);
        return m;
    }

    TMatrix12 Stiffness(int m, const ResultKey& key, const TMemberResultsSource* results,
                        const TJointTransformSteps* steps = nullptr) {
        ElementContext context;
        context.Init(model, sections, key, results);
        EXPECT_EQ(MemberStiffness(m, model, sections, key, context, steps), 1);
        return context.K;
    }

    TCaseResults results;
};

// Without axial force (and without shear deformation, which the natural
// stiffness does not hold) every entry point gives the linear answer.
TEST_F(NonlinearJoinTest, WithoutAxialForceTheLinearResults) {
    int c = 0;
    const int m = LoadedInclinedMember(c);
    const ResultKey linear{0, 0, c}, nonlinear{0, 1, c};
    results.settings.stabilityFunctions = true;
    results.settings.axialShortening = true;
    const TVector12 joints{1e-3, -2e-3, 5e-4, 1e-4, -3e-4, 2e-4,
                           -1e-3, 4e-4, 2e-3, -2e-4, 1e-4, 5e-4};
    results.SetJoints(model, m, joints);
    const TTurnedJoints steps(0.4);

    ExpectNear(Stiffness(m, nonlinear, &results, &steps), Stiffness(m, linear, nullptr, &steps),
               1e-12);
    for (TLoadAxes global : {TLoadAxes::Member, TLoadAxes::Global}) {
        for (int i = 1; i <= 3; ++i) {
            TVector12 a, b;
            ASSERT_EQ(MemberLoadVector(nonlinear, i, global, 1.5, model, sections, a, &results), 1);
            ASSERT_EQ(MemberLoadVector(linear, i, global, 1.5, model, sections, b), 1);
            ExpectNear(a, b, 1e-9);
        }
        TVector12 a, b;
        ASSERT_EQ(MemberThermalVector(model, sections, nonlinear, 1, global, 1.0, a, &results), 1);
        ASSERT_EQ(MemberThermalVector(model, sections, linear, 1, global, 1.0, b), 1);
        ExpectNear(a, b, 1e-6);
    }

    TVector12 fn, fl;
    ASSERT_EQ(RecoverMemberEndActions(model, sections, nonlinear, m, joints, fn, &results), 1);
    ASSERT_EQ(RecoverMemberEndActions(model, sections, linear, m, joints, fl), 1);
    ExpectNear(fn, fl, 1e-6 * test::MaxAbs(fl));
    // The end forces alone, through a context of the solver's pass.
    ElementContext context;
    context.Init(model, sections, nonlinear, &results);
    const TVector12 ends = MemberEndDisplacementsFromJoints(MemberElementOf(model, sections, m), joints);
    TVector12 dn = ends, dl = ends;
    ASSERT_EQ(MemberEndForces(model, sections, context, nonlinear, m, dn, fn), 1);
    ASSERT_EQ(MemberEndForces(model, sections, context, linear, m, dl, fl), 1);
    ExpectNear(fn, fl, 1e-9 * test::MaxAbs(fl));
    ExpectNear(dn, dl, 1e-15);
    ASSERT_EQ(RecoverMemberEndActions(model, sections, linear, m, joints, fl), 1);

    for (int end : {1, 2}) {
        double a[6], b[6];
        ASSERT_EQ(MemberEndActionsGlobal(model, sections, nonlinear, m, end, fl, a, &results), 1);
        ASSERT_EQ(MemberEndActionsGlobal(model, sections, linear, m, end, fl, b), 1);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(a[i], b[i], 1e-6) << end << " " << i;
    }

    TMemberShape sn{}, sl{};  // recovery leaves positions 3 and 4 as they were
    ASSERT_EQ(RecoverMemberShape(model, sections, nonlinear, m, joints, false, sn, &results), 1);
    ASSERT_EQ(RecoverMemberShape(model, sections, linear, m, joints, false, sl), 1);
    ExpectNear(sn, sl, 1e-12);
    EXPECT_GT(std::fabs(sl[6]), 1e-6);
}

// Under compression the joined stiffness is the tangent of the nonlinear member
// carried through the rigid offsets and the joint steps by hand; with "P-D" the
// member's axes follow the displaced ends of the result.
TEST_F(NonlinearJoinTest, CompressionStiffnessThroughOffsetsAndJointSteps) {
    const int m = AddMember({0, 0, 0}, {4, 1, 0.5});
    model.Members.At(m).SetEndOffset(1, {0.2, 0.1, 0});
    model.Members.At(m).SetEndOffset(2, {0, -0.1, 0.3});
    ComputeMemberLengths(model);
    const TMemberElement e = MemberElementOf(model, sections, m);
    const double euler = M_PI * M_PI * e.section.E * e.section.Iy / (e.length * e.length);
    const double p = -0.4 * euler;
    results.SetAxialForce(m, p);
    const TVector12 joints{0.01, 0.02, -0.01, 0.002, -0.003, 0.004,
                           -0.02, 0.01, 0.03, -0.001, 0.002, 0.003};
    results.SetJoints(model, m, joints);
    const TVector12 ends = MemberEndDisplacementsFromJoints(e, joints);
    const TTurnedJoints steps(-0.7);
    const int c = AddCase();
    const ResultKey key{0, 1, c};

    for (bool displaced : {false, true}) {
        SCOPED_TRACE(displaced);
        results.settings.stabilityFunctions = true;
        results.settings.displacedAxes = displaced;
        TTangentState state;
        state.settings = results.settings;
        state.endActions = results.endActions[m];
        const TNonlinearMember member = MakeNonlinearMember(e, state, ends, false, false);
        TMatrix12 expected = NonlinearMemberStiffness(member, ends);
        ApplyTransform12(expected, RigidOffsetTransform12(e.offset1, e.offset2));
        ApplyTransform12(expected, steps.t);
        const TMatrix12 k = Stiffness(m, key, &results, &steps);
        ExpectNear(k, expected, 1e-12);
        // Compression softens the member: its bending terms fall below the linear ones.
        const TMatrix12 plain = Stiffness(m, {0, 0, c}, nullptr, &steps);
        double trace = 0.0, plainTrace = 0.0;
        for (int i = 0; i < 12; ++i) {
            trace += k[i][i];
            plainTrace += plain[i][i];
        }
        EXPECT_LT(trace, plainTrace);

        // The stored end actions go to global axes through the same axes.
        const TVector12 stored{-p, 1200, -300, 50, 400, -800, p, -1200, 300, -50, 700, 900};
        double got[6], want[6];
        ASSERT_EQ(MemberEndActionsGlobal(model, sections, key, m, 2, stored, got, &results), 1);
        NonlinearEndActionsToGlobal(member, stored, 2, want);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << i;
    }
    // The displaced axes are not the plain ones for these displacements.
    EXPECT_GT(std::fabs(DisplacedMemberAxes(e, ends)[1][0] - PlainMemberAxes(e)[1][0]), 1e-4);
}

// A tension-only member shortened in a case that tests them adds nothing.
TEST_F(NonlinearJoinTest, TensionOnlyMemberInCompressionIsLeftOut) {
    const int m = AddMember({0, 0, 0}, {4, 0, 0});
    model.Members.At(m).MemberFlags |= MemberFlag::TensionOnly;
    TVector12 joints{};
    joints[6] = -1e-4;
    results.SetJoints(model, m, joints);
    results.settings.tensionOnlyTest = true;
    const ResultKey key{0, 1, AddCase()};
    EXPECT_EQ(test::MaxAbs(Stiffness(m, key, &results)[0]), 0.0);
    results.settings.tensionOnlyTest = false;
    EXPECT_GT(Stiffness(m, key, &results)[0][0], 0.0);
}

// A pinned column of length L under a uniform lateral load q and axial
// compression P, solved with the joined stiffness and load vector: its end
// rotation, end actions and mid-height deflection against the beam-column
// closed forms.
TEST_F(NonlinearJoinTest, PinnedBeamColumnAgainstClosedForms) {
    const double L = 4.0, q = -3000.0;
    const int m = AddMember({0, 0, 0}, {L, 0, 0});
    const int c = AddCase();
    Case(c).AddMemberLoad(m, -14, 0, 0, q, q, 0, false, L);
    const ResultKey key{0, 1, c};
    const double ei = Property(kPropE) * Property(kPropIx), ea = Property(kPropE) * Property(kPropA);
    const double euler = M_PI * M_PI * ei / (L * L);
    results.settings.stabilityFunctions = true;
    for (double ratio : {0.3, 0.8}) {
        SCOPED_TRACE(ratio);
        const double p = -ratio * euler;  // tension positive
        results.SetAxialForce(m, p);
        results.joints.clear();
        TVector12 loads;
        ASSERT_EQ(MemberLoadVector(key, 1, TLoadAxes::Global, 1.0, model, sections, loads, &results), 1);
        loads[6] += p;  // the axial force at end 2
        // Free: rotations about z at both ends and the axial motion of end 2.
        const TVector12 joints = test::SolveFree(Stiffness(m, key, &results), loads, {5, 6, 11});

        const double k = std::sqrt(-p / ei), u = k * L;
        const double rotation = q / (ei * k * k * k) * (std::tan(u / 2) - u / 2);
        EXPECT_NEAR(joints[5], rotation, 1e-6 * std::fabs(rotation));
        EXPECT_NEAR(joints[11], -rotation, 1e-6 * std::fabs(rotation));
        EXPECT_NEAR(joints[6], p * L / ea, 1e-9 * std::fabs(p * L / ea));

        results.SetJoints(model, m, joints);
        TVector12 f;
        ASSERT_EQ(RecoverMemberEndActions(model, sections, key, m, joints, f, &results), 1);
        const double expected[12] = {-p, -q * L / 2, 0, 0, 0, 0, p, -q * L / 2, 0, 0, 0, 0};
        for (int i = 0; i < 12; ++i) EXPECT_NEAR(f[i], expected[i], 1e-6 * std::fabs(p)) << i;

        TMemberShape s{};
        ASSERT_EQ(RecoverMemberShape(model, sections, key, m, joints, false, s, &results), 1);
        // v = a0 + a1 x + C cos kx + S sin kx, plus the load's own -q x^2 / 2P.
        const double x = L / 2;
        const double v = s[4] + s[5] * x + s[6] * x * x + s[7] * x * x * x + s[8] * std::cos(k * x) +
                         s[9] * std::sin(k * x) - q * x * x / (2 * p);
        const double moment = q / (k * k) * (1 / std::cos(u / 2) - 1);
        const double deflection = (moment - q * L * L / 8) / (-p);
        EXPECT_NEAR(v, deflection, 1e-6 * std::fabs(deflection));
        EXPECT_NE(s[8], 0.0);  // the stability form
    }
}

// Without the analysis's results a nonlinear key is refused, never answered
// with linear terms; the temperature shape needs none.
TEST_F(NonlinearJoinTest, NonlinearKeyWithoutResultsIsRefused) {
    int c = 0;
    const int m = LoadedInclinedMember(c);
    const ResultKey key{0, 1, c};
    ElementContext context;
    context.Init(model, sections, key);
    EXPECT_FALSE(context.IsLinear());
    EXPECT_EQ(MemberStiffness(m, model, sections, key, context), 0);
    EXPECT_EQ(context.NonlinearStiffness(m, {}), 0);
    TVector12 v, d{}, f{};
    EXPECT_EQ(MemberLoadVector(key, 1, TLoadAxes::Global, 1.0, model, sections, v), 0);
    EXPECT_EQ(MemberThermalVector(model, sections, key, 1, TLoadAxes::Global, 1.0, v), 0);
    EXPECT_EQ(MemberEndForces(model, sections, context, key, m, d, f), 0);
    EXPECT_EQ(RecoverMemberEndActions(model, sections, key, m, {}, f), 0);
    double six[6];
    EXPECT_EQ(MemberEndActionsGlobal(model, sections, key, m, 1, f, six), 0);
    TMemberShape shape{};
    EXPECT_EQ(MemberShapeFromEnds(model, sections, key, m, d, shape), 0);
    EXPECT_EQ(MemberLoadShape(model, sections, key, 1, shape), 0);
    EXPECT_EQ(RecoverMemberShape(model, sections, key, m, {}, false, shape), 0);
    EXPECT_EQ(ThermalLoadShape(model, sections, key, 1, shape), 1);
    EXPECT_NE(shape[6], 0.0);
}

}  // namespace
}  // namespace bw
