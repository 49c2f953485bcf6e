// Whether a model, its loads and its time-history cases fit a plane frame in XY.
#include <gtest/gtest.h>

#include <numbers>

#include "model/queries/PlaneFrame.h"
#include "tests/model/QueryFixtures.h"

namespace bw {
namespace {

using namespace test;
constexpr double kPi = std::numbers::pi;

// A portal in the XY plane: two columns and a beam.
class PlaneFrameTest : public ::testing::Test {
protected:
    // Member m joins joints m and m + 1, so 1 and 3 are the columns and 2 is the beam. The beam is
    // rolled by a right angle, which the thermal test relies on. Each test starts from this model,
    // which fits the plane, and spoils one thing at a time.
    void SetUp() override {
        model.Initialise();
        AddJoints(model, {{0, 0, 0}, {0, 3, 0}, {5, 3, 0}, {5, 0, 0}});
        for (int m = 1; m <= 3; ++m) ASSERT_TRUE(model.AddMember(m, m + 1));
        model.Members.At(2).RollAngle = kPi / 2;
        int c = 0;
        ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, c), 0);
    }
    // The one load case made in SetUp, where AddCase returns 0 for success.
    TLoadCase& Case() { return model.LoadCases.Case(1); }
    TFrameModel model;
};

TEST_F(PlaneFrameTest, GeometryWithinTheToleranceOfThePlane) {
    EXPECT_EQ(IsPlanarGeometry(model), 1);
    model.Joints.At(3).Position.z = 0.0002;
    EXPECT_EQ(IsPlanarGeometry(model), 0);
    // Filled with nines to show that all four entries are written. Geometry out of the plane sets
    // every entry to 0, though the model has no loads.
    std::array<int32_t, 4> report{9, 9, 9, 9};
    CheckPlanar(model, report);
    EXPECT_EQ(report, (std::array<int32_t, 4>{0, 0, 0, 0}));
    // The tolerance on z lies between this value, which passes, and 0.0002, which does not.
    model.Joints.At(3).Position.z = 0.00009;
    EXPECT_EQ(IsPlanarGeometry(model), 1);
}

TEST_F(PlaneFrameTest, RollAnglesNearARightAngleOnEitherSidePass) {
    struct Row {
        double roll;
        int planar;
    };
    // 1.5707963 lies just below a right angle and 1.5707964 just above, so a remainder test that
    // accepts one side only would fail. About a right angle, 0.0009 off passes and 0.0011 off does
    // not.
    const Row rows[] = {{0.0, 1},       {kPi / 2, 1}, {1.5707964, 1}, {1.5707963, 1}, {-kPi, 1},
                        {kPi / 2 - 0.0009, 1},        {0.002, 0},     {kPi / 4, 0},   {kPi / 2 + 0.0011, 0}};
    for (const Row& r : rows) {
        model.Members.At(1).RollAngle = r.roll;
        EXPECT_EQ(IsPlanarGeometry(model), r.planar) << r.roll;
    }
}

TEST_F(PlaneFrameTest, OffsetsAndSpringMembersOutOfThePlaneFail) {
    // Only the z part counts: 0.0002 is too much there, while 0.1 along x or y is accepted below.
    model.Members.At(1).SetEndOffset(2, {0.1, 0, 0.0002});
    EXPECT_EQ(IsPlanarGeometry(model), 0);
    model.Members.At(1).SetEndOffset(2, {0.1, 0.1, 0});
    EXPECT_EQ(IsPlanarGeometry(model), 1);
    ASSERT_TRUE(model.AddSpringMember(1, 4));
    model.SpringMembers.At(1).RollAngle = 0.3;
    EXPECT_EQ(IsPlanarGeometry(model), 0);
    // The roll is put back first, so that the offset alone makes the next check fail.
    model.SpringMembers.At(1).RollAngle = 0.0;
    model.SpringMembers.At(1).SetEndOffset(1, {0, 0, 0.5});
    EXPECT_EQ(IsPlanarGeometry(model), 0);
}

TEST_F(PlaneFrameTest, PrescribedDisplacementsOutOfThePlane) {
    model.SetJointRestraint(1, Flags({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(IsPlanarModel(model), 1);  // restrained out of the plane, but not displaced
    // Direction 4 is out of the plane. The second model displaces a joint in directions 1 and 6
    // only, and stays planar.
    ASSERT_TRUE(model.SetJointDisplacement(1, 0.01, Flags({4})));
    EXPECT_EQ(IsPlanarModel(model), 0);
    TFrameModel other;
    other.Initialise();
    AddJoints(other, {{0, 0, 0}});
    other.SetJointRestraint(1, Flags({1, 2, 6}));
    ASSERT_TRUE(other.SetJointDisplacement(1, 0.01, Flags({1, 6})));
    EXPECT_EQ(IsPlanarModel(other), 1);
}

TEST_F(PlaneFrameTest, LoadKindsAgainstTheRollAngle) {
    struct Row {
        int16_t kind;
        double roll;
        int planar;
    };
    // The roll decides which kinds fit: -23 passes at a right angle and fails at 0, while -14 does
    // the reverse and passes again at half a turn. The positive kind 23 fails even at a right
    // angle, so the sign matters as well as the digits.
    const Row rows[] = {
        {-23, kPi / 2, 1}, {-23, 0.0, 0}, {-14, 0.0, 1}, {-14, kPi / 2, 0}, {-14, kPi, 1},
        {-13, -kPi, 1},    {-25, 0.0, 1}, {-15, -kPi / 2, 1}, {-24, 0.0, 0}, {14, 0.0, 1},
        {4, 0.0, 1},       {24, 0.0, 0},  {23, kPi / 2, 0}, {5, 0.0, 0},  {15, 0.0, 0},
        {-5, 0.0, 0},      {25, 0.0, 1},  {1976, kPi / 2, 1}, {1986, kPi / 2, 0},
    };
    for (const Row& r : rows) {
        model.Members.At(1).RollAngle = r.roll;
        // Emptied for every row, since one load left over from an earlier row could decide the
        // answer.
        Case().MemberLoads.SetSize(0);
        // Rows above 1950 pack a negative kind and a flag into one number: 1976 is kind -24 with
        // the flag set, 1986 is -14 with it. Other rows pass their kind as it stands and the flag
        // as false.
        const int16_t kind = r.kind > 1950 ? r.kind - 2000 : r.kind;
        ASSERT_EQ(Case().AddMemberLoad(1, kind, 0, 0, 1, 1, 0, r.kind > 1950, 3.0), 0);
        EXPECT_EQ(IsPlanarLoading(model), r.planar) << r.kind << " at roll " << r.roll;
    }
}

TEST_F(PlaneFrameTest, JointAndThermalLoads) {
    // Directions 1, 2 and 6 act within the plane, 3, 4 and 5 out of it. The sign makes no
    // difference.
    for (int d : {1, 2, 6, -1, -6}) {
        Case().JointLoads.SetSize(0);
        Case().AddJointLoad(2, 1, static_cast<int16_t>(d));
        EXPECT_EQ(IsPlanarLoading(model), 1) << d;
    }
    for (int d : {3, 4, 5, -3, -5}) {
        Case().JointLoads.SetSize(0);
        Case().AddJointLoad(2, 1, static_cast<int16_t>(d));
        EXPECT_EQ(IsPlanarLoading(model), 0) << d;
    }
    Case().JointLoads.SetSize(0);
    ASSERT_EQ(Case().AddThermalLoad(1, 2, 20, 0, 1e-5, 0.2), 0);
    EXPECT_EQ(IsPlanarLoading(model), 1);
    // Axis 2 passed on the unrolled member 1 but fails here, and axis 3 passes instead: the
    // right-angle roll swaps which local axis fits the plane.
    ASSERT_EQ(Case().AddThermalLoad(2, 2, 20, 0, 1e-5, 0.2), 0);  // member 2 is rolled a right angle
    EXPECT_EQ(IsPlanarLoading(model), 0);
    Case().SetThermalLoadAxis(2, 3);
    EXPECT_EQ(IsPlanarLoading(model), 1);
}

TEST_F(PlaneFrameTest, TimeHistoryCasesAndTheReport) {
    ASSERT_TRUE(model.TimeHistoryCases.SetCount(1));
    TTimeHistoryCase& thc = model.TimeHistoryCases.Case(1);
    thc.Kind = 2;
    thc.Excitations[1] = TExcitation{};  // not in use
    // Out of the plane along z, but ignored until InUse is set.
    thc.Excitations[1].Direction = {0, 0, 1};
    EXPECT_EQ(IsPlanarTimeHistory(model), 1);
    thc.Excitations[1].InUse = 1;
    EXPECT_EQ(IsPlanarTimeHistory(model), 0);
    // Kind 1 looks at the loads and not at the excitations: the one along z is still in use, yet
    // the case passes until a load in direction 5 is added.
    thc.Kind = 1;
    EXPECT_EQ(IsPlanarTimeHistory(model), 1);
    TTimeHistoryLoad load;
    load.Joint = 2;
    load.Direction = 5;
    thc.Loads.Add(load);
    EXPECT_EQ(IsPlanarTimeHistory(model), 0);

    std::array<int32_t, 4> report{};
    CheckPlanar(model, report);
    // The time-history case is out of the plane while geometry and loading fit, which leaves the
    // first two entries at 1. The joint load in direction 3 added next turns only the first entry
    // to 0.
    EXPECT_EQ(report, (std::array<int32_t, 4>{1, 1, 0, 0}));
    Case().AddJointLoad(1, 1, 3);
    CheckPlanar(model, report);
    EXPECT_EQ(report, (std::array<int32_t, 4>{0, 1, 0, 0}));
}

}  // namespace
}  // namespace bw
