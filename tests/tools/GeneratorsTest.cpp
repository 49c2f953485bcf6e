// The geometry generators and Rescale on plain models: the numbering of what they
// append, positions worked by hand, and the refusals that leave the model as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "tools/generate/Generators.h"
#include "tools/generate/Rescale.h"

namespace bw {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

// Joints and members are numbered from 1, and new ones are appended after those already there.
// Tests that put joints in first therefore expect the generated numbers to start higher.
class GeneratorsTest : public ::testing::Test {
protected:
    GeneratorsTest() { model.Initialise(); }
    void ExpectJoint(int j, const TPoint3D& p, double tolerance = 1e-9) const {
        const TPoint3D& q = model.Joints.At(j).Position;
        EXPECT_NEAR(q.x, p.x, tolerance) << "joint " << j;
        EXPECT_NEAR(q.y, p.y, tolerance) << "joint " << j;
        EXPECT_NEAR(q.z, p.z, tolerance) << "joint " << j;
    }
    // The members' end joints; which end comes first is the model's direction rule's
    // choice (`ordered` checks it as given).
    void ExpectMembers(int first, const std::vector<std::pair<int, int>>& ends, bool ordered = false) const {
        // Puts the smaller number first, so {6, 5} and {5, 6} count as the same member.
        const auto sorted = [](std::pair<int, int> p) { return p.first < p.second ? p : std::make_pair(p.second, p.first); };
        // Entry i is compared with member first + i, so the order of creation is checked even when
        // the direction is not.
        for (std::size_t i = 0; i < ends.size(); ++i) {
            const auto e = model.Members.At(first + int(i)).EndJoints;
            const std::pair<int, int> made{int(e[0]), int(e[1])};
            if (ordered) EXPECT_EQ(made, ends[i]) << "member " << first + int(i);
            else EXPECT_EQ(sorted(made), sorted(ends[i])) << "member " << first + int(i);
        }
    }
    TFrameModel model;
};

TEST_F(GeneratorsTest, OneBayOneStoreyOneFrame) {
    // The grid gives bays, storeys and frames, then their spacings along x, y and z. Joints are
    // numbered along x first, then up y, then by frame along z: with spacings 2, 3 and 4, joint 2
    // is at x = 2 and joint 3 at y = 3.
    ASSERT_EQ(GenerateFrame(model, {1, 1, 1, 2.0, 3.0, 4.0}), TGenerateOutcome::Generated);
    ASSERT_EQ(model.Joints.Count(), 4);
    ExpectJoint(1, {0, 0, 0});
    ExpectJoint(2, {2, 0, 0});
    ExpectJoint(3, {0, 3, 0});
    ExpectJoint(4, {2, 3, 0});
    ASSERT_EQ(model.Members.Count(), 3);
    ExpectMembers(1, {{1, 3}, {2, 4}, {3, 4}}, true);
}

TEST_F(GeneratorsTest, TwoFramesAreTiedAboveTheBaseOnly) {
    ASSERT_EQ(GenerateFrame(model, {1, 1, 2, 2.0, 3.0, 4.0}), TGenerateOutcome::Generated);
    ASSERT_EQ(model.Joints.Count(), 8);
    ExpectJoint(5, {0, 0, 4});
    ExpectJoint(8, {2, 3, 4});
    ASSERT_EQ(model.Members.Count(), 8);
    // The ties {3, 7} and {4, 8} come after the first frame's own members and before the second
    // frame's. The base joints 1, 2, 5 and 6 get no tie: 3 members for each of 2 frames and 2 ties
    // make 8.
    ExpectMembers(1, {{1, 3}, {2, 4}, {3, 4}, {3, 7}, {4, 8}, {5, 7}, {6, 8}, {7, 8}});
}

TEST_F(GeneratorsTest, FrameCountsFollowTheGrid) {
    // 3 bays, 2 storeys, 4 frames: 4·3·4 joints; 4·2·7 + 3·2·4 members.
    const TFrameGrid grid{3, 2, 4, 1.0, 1.0, 1.0};
    // Three bays have 4 column lines and two storeys have 3 levels. Each storey of a frame has 4
    // columns and 3 beams, hence the 7, and the 4 frames leave 3 gaps, each with 4 ties on 2
    // levels.
    EXPECT_EQ(FrameJointCount(grid), 48);
    EXPECT_EQ(FrameMemberCount(grid), 80);
    ASSERT_EQ(GenerateFrame(model, grid), TGenerateOutcome::Generated);
    EXPECT_EQ(model.Joints.Count(), 48);
    EXPECT_EQ(model.Members.Count(), 80);
}

TEST_F(GeneratorsTest, RefusedFramesLeaveTheCountsAsTheyWere) {
    struct Case {
        const char* what;
        TPoint3D existing;
        TFrameGrid grid;
        TGenerateOutcome outcome;
    };
    // Joints count as coinciding within a tolerance, since 0.004 off the origin is already
    // refused. In the second case the frame's joints stand at x = 0, 5 and 10, so it is the second
    // one that meets the existing joint. In the zero spacing case all the existing joints are out
    // of the way, and the frame collides with itself.
    const Case cases[] = {
        {"on the origin", {0.004, 0.0, -0.004}, {1, 1, 1, 2.0, 3.0, 4.0}, TGenerateOutcome::OnTopOfJoints},
        {"a later joint on an existing one", {5.0, 0.0, 0.0}, {2, 1, 1, 5.0, 5.0, 5.0}, TGenerateOutcome::OnTopOfJoints},
        {"a zero spacing puts its own joints together", {9, 0, 9}, {2, 1, 1, 0.0, 5.0, 5.0},
         TGenerateOutcome::OnTopOfJoints},
        {"no bays", {9, 0, 9}, {0, 1, 1, 2.0, 3.0, 4.0}, TGenerateOutcome::Nothing},
        {"negative frames", {9, 0, 9}, {1, 1, -2, 2.0, 3.0, 4.0}, TGenerateOutcome::Nothing},
        // 32-bit counts would wrap round here.
        {"beyond any model", {9, 0, 9}, {100000, 100000, 1, 1.0, 1.0, 1.0}, TGenerateOutcome::NoMemory},
    };
    for (const Case& c : cases) {
        // Every case starts from the same two joints and one member, so a partly built frame would
        // show up as a changed count.
        model.Initialise();
        ASSERT_TRUE(model.AddJoint({9, 9, 9}));
        ASSERT_TRUE(model.AddJoint(c.existing));
        ASSERT_TRUE(model.AddMember(1, 2));
        EXPECT_EQ(GenerateFrame(model, c.grid), c.outcome) << c.what;
        EXPECT_EQ(model.Joints.Count(), 2) << c.what;
        EXPECT_EQ(model.Members.Count(), 1) << c.what;
    }
}

TEST_F(GeneratorsTest, PortalApexAndColumns) {
    ASSERT_TRUE(model.AddJoint({9, 9, 9}));
    ASSERT_TRUE(GeneratePortal(model, 10.0, 5.0, 12 * kDeg));
    ASSERT_EQ(model.Joints.Count(), 6);
    ExpectJoint(2, {0, 0, 0});
    ExpectJoint(3, {0, 5, 0});
    // The apex stands at mid-span, above the eaves by half the span times the tangent of the
    // pitch: 5 × tan 12° is about 1.063, so y is about 6.063.
    ExpectJoint(4, {5, 5 + std::tan(12 * kDeg) * 5, 0});
    ExpectJoint(5, {10, 5, 0});
    ExpectJoint(6, {10, 0, 0});
    ASSERT_EQ(model.Members.Count(), 4);
    // The right column runs from its base upwards.
    ExpectMembers(1, {{2, 3}, {3, 4}, {4, 5}, {6, 5}}, true);
}

TEST_F(GeneratorsTest, PortalsLookForNoJoints) {
    ASSERT_TRUE(GeneratePortal(model, 10.0, 5.0, 0.0));
    // A flat portal: the apex on the eaves' line.
    ExpectJoint(3, {5, 5, 0});
    // The same portal again is accepted and lands exactly on the first, where GenerateFrame would
    // refuse. Each call adds 5 joints and 4 members.
    ASSERT_TRUE(GeneratePortal(model, 10.0, 5.0, 0.0));
    EXPECT_EQ(model.Joints.Count(), 10);
    EXPECT_EQ(model.Members.Count(), 8);
    for (int j = 1; j <= 5; ++j) ExpectJoint(j + 5, model.Joints.At(j).Position);
}

TEST_F(GeneratorsTest, BeamJointsStandAtTheSumsOfTheSpans) {
    // Ten joints but only seven members, so the two numberings differ: the beam must start at
    // joint 11 and at member 8. A mix-up of the counts would show.
    for (int j = 0; j < 10; ++j) ASSERT_TRUE(model.AddJoint({double(j), 1.0, 0.0}));
    for (int m = 1; m <= 7; ++m) ASSERT_TRUE(model.AddMember(m, m + 1));
    ASSERT_TRUE(GenerateBeam(model, {1.0, 2.5, 0.5}));
    ASSERT_EQ(model.Joints.Count(), 14);
    ExpectJoint(11, {0, 0, 0});
    ExpectJoint(12, {1, 0, 0});
    ExpectJoint(13, {3.5, 0, 0});
    ExpectJoint(14, {4, 0, 0});
    ASSERT_EQ(model.Members.Count(), 10);
    ExpectMembers(8, {{11, 12}, {12, 13}, {13, 14}});
}

TEST_F(GeneratorsTest, ArcPlanesByProjection) {
    struct Case {
        int type;
        TPoint3D point;  // of (u, v) = (1, 2)
        bool reversed;
    };
    // Types 4, 5 and 6 use the same planes as 3, 1 and 2 and differ from them only in being
    // reversed.
    const Case cases[] = {
        {1, {1, 2, 0}, false}, {2, {1, 0, 2}, false}, {3, {0, 2, 1}, false},
        {4, {0, 2, 1}, true},  {5, {1, 2, 0}, true},  {6, {1, 0, 2}, true},
    };
    for (const Case& c : cases) {
        const TArcPlane plane = ArcPlaneOf(c.type);
        EXPECT_EQ(ArcPlanePoint(plane, 1.0, 2.0), c.point) << "projection " << c.type;
        EXPECT_EQ(plane.reversed, c.reversed) << "projection " << c.type;
    }
}

TEST_F(GeneratorsTest, ArcOfTheDefaultsInTheFrontView) {
    // The fields are the centre, the radius, the start and end angles, the number of segments and
    // whether to connect. Six segments over 90° give steps of 15° and seven points.
    const TArc arc{0.0, 0.0, 10.0, 0.0, 90 * kDeg, 6, true};
    ASSERT_TRUE(GenerateArc(model, arc, ArcPlaneOf(1)));
    ASSERT_EQ(model.Joints.Count(), 7);
    for (int k = 0; k <= 6; ++k) ExpectJoint(k + 1, {10 * std::cos(15 * k * kDeg), 10 * std::sin(15 * k * kDeg), 0});
    ExpectMembers(1, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}});
}

TEST_F(GeneratorsTest, FullCircleClosesOnItsFirstJointOnlyWhenConnecting) {
    const TArc connected{0.0, 0.0, 5.0, 0.0, 360 * kDeg, 8, true};
    ASSERT_TRUE(GenerateArc(model, connected, ArcPlaneOf(1)));
    EXPECT_EQ(model.Joints.Count(), 8);
    ASSERT_EQ(model.Members.Count(), 8);
    // Eight steps of 45° bring the ninth point back to the start. When connecting, joint 1 is used
    // again, so the last member closes the ring.
    ExpectMembers(8, {{8, 1}});

    model.Initialise();
    TArc loose = connected;
    loose.connect = false;
    ASSERT_TRUE(GenerateArc(model, loose, ArcPlaneOf(1)));
    // Without connecting, the ninth point becomes a joint of its own at the place of the first.
    // The members are still made, so the ring looks closed but its ends are not joined.
    EXPECT_EQ(model.Joints.Count(), 9);
    EXPECT_EQ(model.Members.Count(), 8);
    ExpectJoint(9, model.Joints.At(1).Position, 1e-9);
}

TEST_F(GeneratorsTest, ArcStartingOnAJointIsAttachedToIt) {
    ASSERT_TRUE(model.AddJoint({3.0, 3.0, 3.0}));
    // The arc starts at (2, 0, 0), and this joint is 0.003 off in x and 0.004 off in z. It is
    // taken as the start, so the four points of the arc add only three joints.
    ASSERT_TRUE(model.AddJoint({2.003, 0.0, -0.004}));
    ASSERT_TRUE(GenerateArc(model, {0.0, 0.0, 2.0, 0.0, 90 * kDeg, 3, true}, ArcPlaneOf(2)));
    EXPECT_EQ(model.Joints.Count(), 5);
    ExpectMembers(1, {{2, 3}, {3, 4}, {4, 5}});
    // A top view's arc lies in y = 0, from x towards z.
    ExpectJoint(5, {0, 0, 2});
}

TEST_F(GeneratorsTest, ArcFromNinetyToNoughtRunsClockwise) {
    // The end angle is taken as given and not carried on past 360°, so two steps of -45° pass
    // through 90°, 45° and 0°.
    ASSERT_TRUE(GenerateArc(model, {1.0, 1.0, 2.0, 90 * kDeg, 0.0, 2, false}, ArcPlaneOf(1)));
    ExpectJoint(1, {1, 3, 0});
    ExpectJoint(2, {1 + 2 * std::cos(45 * kDeg), 1 + 2 * std::sin(45 * kDeg), 0});
    ExpectJoint(3, {3, 1, 0});
}

TEST_F(GeneratorsTest, ArcMakesNoMemberFromAJointToItself) {
    // The first two points, 0.008 m apart, both fall on the joint between them.
    ASSERT_TRUE(model.AddJoint({1.0, 0.0, 0.0}));
    // Two segments from -a to 3a step by 2a, so the points lie at -a, a and 3a, with heights of
    // -0.004, 0.004 and about 0.012. The first two fall on joint 1 and would join it to itself;
    // only the third makes a new joint and a member.
    const double a = std::asin(0.004);
    ASSERT_TRUE(GenerateArc(model, {0.0, 0.0, 1.0, -a, 3 * a, 2, true}, ArcPlaneOf(1)));
    EXPECT_EQ(model.Joints.Count(), 2);
    ASSERT_EQ(model.Members.Count(), 1);
    ExpectMembers(1, {{1, 2}});
    model.Initialise();
    ASSERT_TRUE(model.AddJoint({1.0, 0.0, 0.0}));
    const TArc tiny{1.0, 0.0, 0.002, 0.0, 360 * kDeg, 4, true};
    // On a circle of radius 0.002 no two points are more than 0.004 apart, so they would merge
    // into one joint.
    EXPECT_FALSE(ArcPointsDistinct(tiny));
    EXPECT_TRUE(ArcPointsDistinct({0.0, 0.0, 10.0, 0.0, 90 * kDeg, 6, true}));
    // Equal start and end angles put every point in the same place, however large the radius.
    EXPECT_FALSE(ArcPointsDistinct({0.0, 0.0, 10.0, 0.5, 0.5, 6, true}));
}

class RescaleTest : public GeneratorsTest {
protected:
    RescaleTest() {
        // Member 1 runs along x alone and member 2 has no extent in x, so a zero x factor flattens
        // the first and leaves the length of the second. The checks are EXPECT because ASSERT
        // returns from the function, which a constructor does not allow.
        for (const TPoint3D& p : {TPoint3D{1, 0, 0}, TPoint3D{3, 0, 0}, TPoint3D{3, 2, 1}}) EXPECT_TRUE(model.AddJoint(p));
        EXPECT_TRUE(model.AddMember(1, 2));
        EXPECT_TRUE(model.AddMember(2, 3));
    }
};

TEST_F(RescaleTest, SelectedJointsScaleAboutTheOrigin) {
    struct Case {
        TPoint3D factors;
        TPoint3D first, second;
    };
    const Case cases[] = {
        {{2, 1, 1}, {2, 0, 0}, {6, 0, 0}},
        {{-1, 1, 1}, {-1, 0, 0}, {-3, 0, 0}},
        {{1, 1, 1}, {1, 0, 0}, {3, 0, 0}},
    };
    for (const Case& c : cases) {
        // The joints are put back each time, because the previous case has scaled them.
        model.SetJointPosition(1, {1, 0, 0});
        model.SetJointPosition(2, {3, 0, 0});
        TSelectionEdit(model).ClearSet(1);
        // Selecting the member is enough to scale both its end joints. Joint 3 is outside the set
        // and has to stay put, although member 2 ties it to a joint that moves.
        TSelectionEdit(model).AddMemberToSet(1, 1);
        ASSERT_TRUE(RescaleSelectedJoints(model, c.factors, 1));
        ExpectJoint(1, c.first);
        ExpectJoint(2, c.second);
        ExpectJoint(3, {3, 2, 1});
    }
}

TEST_F(RescaleTest, AFactorThatCollapsesAMemberIsRefused) {
    TSelectionEdit(model).AddMemberToSet(1, 1);
    EXPECT_FALSE(RescaleSelectedJoints(model, {0, 1, 1}, 1));
    // The refusal comes before any joint is moved: both would have landed at x = 0, leaving member
    // 1 without length.
    ExpectJoint(1, {1, 0, 0});
    ExpectJoint(2, {3, 0, 0});
    // Member 2 keeps its length in y and z.
    TSelectionEdit(model).ClearSet(1);
    TSelectionEdit(model).AddJointToSet(2, 1);
    TSelectionEdit(model).AddJointToSet(3, 1);
    // Joint 1 is no longer selected and stays at x = 1 while joint 2 moves to 0, so member 1 keeps
    // a length of 1 and the same factor is accepted.
    ASSERT_TRUE(RescaleSelectedJoints(model, {0, 1, 1}, 1));
    ExpectJoint(2, {0, 0, 0});
    ExpectJoint(3, {0, 2, 1});
}

}  // namespace
}  // namespace bw
