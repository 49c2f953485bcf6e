/*
 * Exercises labels, display texts, fixity bits and length and slope edits for frame members and
 * spring members. Each test gets a fresh fixture, so its first member is number 1, between joints
 * 1 and 2. The label setters and length edits return 1 when they take effect, and a label that is
 * too long returns 0. Results are read back through the geometry object or from the joint
 * positions, because an edit of length and slope moves a joint.
 */
#include "mechanics/geometry/MemberTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ModelTestSupport.h"

namespace bw {
namespace {

class MemberTextsTest : public test::ModelTest {};

constexpr double kHalfPi = std::numbers::pi / 2;

void ExpectPoint(const TPoint3D& p, const TPoint3D& expected) {
    EXPECT_NEAR(p.x, expected.x, 1e-9);
    EXPECT_NEAR(p.y, expected.y, 1e-9);
    EXPECT_NEAR(p.z, expected.z, 1e-9);
}

TEST_F(MemberTextsTest, LabelsAndDisplayTexts) {
    const int m = AddMember({0, 0, 0}, {3, 0, 0});
    EXPECT_EQ(MemberDisplayText(model, m, true), "1");
    ASSERT_EQ(SetMemberLabel(model, m, "Rafter", true), 1);
    EXPECT_EQ(MemberDisplayText(model, m, true), "1 (Rafter)");
    EXPECT_EQ(MemberDisplayText(model, m, false), "1");
    EXPECT_EQ(MemberLabel(model, m), "Rafter");

    EXPECT_EQ(SetMemberLabel(model, m, "ABCDEFGHIJKLMNO", true), 1);      // 15
    // The limit counts characters: nine of these fifteen take two bytes in UTF-8, which makes 24
    // bytes.
    EXPECT_EQ(SetMemberLabel(model, m, "Øx'Øy'Øz'ÄÖÜäöü", true), 1);      // 15, not 15 bytes
    // The quiet refusal has to come first, while the list of shown boxes is still empty; the next
    // one must then add exactly one box.
    EXPECT_EQ(SetMemberLabel(model, m, "ABCDEFGHIJKLMNOP", false), 0);    // 16, quietly
    EXPECT_TRUE(platform.boxes.Shown().empty());
    EXPECT_EQ(SetMemberLabel(model, m, "ABCDEFGHIJKLMNOP", true), 0);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_NE(platform.boxes.Shown()[0].text.find("Label must be no longer than 15 characters long"),
              std::string::npos);
    // Both refusals leave the last accepted label in place.
    EXPECT_EQ(MemberLabel(model, m), "Øx'Øy'Øz'ÄÖÜäöü");

    model.Joints.At(2).Label = "Ridge";
    EXPECT_EQ(JointLabel(model, 2), "Ridge");

    ASSERT_TRUE(model.AddSpringMember(1, 2));
    EXPECT_EQ(SetSpringMemberLabel(model, 1, "Spring", true), 1);
    EXPECT_EQ(SpringMemberDisplayText(model, 1, true), "1 (Spring)");
    EXPECT_EQ(SpringMemberLabel(model, 1), "Spring");

    EXPECT_EQ(IsInDesignMember(model, m), 0);
    // The result is a yes or no flag, not the number: 3 is reported as 1.
    model.Members.At(m).DesignMemberNumber = 3;
    EXPECT_EQ(IsInDesignMember(model, m), 1);
    EXPECT_EQ(MemberFixityBits(model, m), 0x0FFF);
    // Direction 6 at end 1 is bit 12 - 6 = 6, so the mask drops from 0x0FFF to 0x0FBF.
    model.Members.At(m).EndFixity.SetFixed(1, 6, false);
    EXPECT_EQ(MemberFixityBits(model, m), 0x0FFF & ~(1 << (12 - 6)));
    SetMemberOrientationAngle(model, m, 0.25);
    EXPECT_EQ(MemberGeometry(model, m).OrientationAngle(), 0.25);
}

TEST_F(MemberTextsTest, LengthAndSlopeEdits) {
    struct Case {
        const char* name;
        TPoint3D a, b;
        double length, slope;  // NaN slope: keep the member's own
        TPoint3D jointB;
    };
    // The first joint stays and the second moves. In the last case the horizontal run (3, 4) gives
    // the direction (0.6, 0.8), and a slope of atan(0.75) splits the length 10 into 8 along and 6
    // up, which ends at (5.8, 6, 7.4). A vertical member has no horizontal direction to keep, so X
    // is used.
    const Case cases[] = {
        {"horizontal", {0, 0, 0}, {3, 4, 0}, 5, 0, {5, 0, 0}},
        {"vertical", {0, 0, 0}, {3, 4, 0}, 5, kHalfPi, {0, 5, 0}},
        {"pointing down keeps pointing down", {1, 5, 1}, {1, 2, 1}, 4, NAN, {1, 1, 1}},
        {"vertical member given a slope runs along X", {0, 0, 0}, {0, 2, 0}, 2, 0.5,
         {2 * std::cos(0.5), 2 * std::sin(0.5), 0}},
        {"horizontal direction kept", {1, 0, 1}, {4, 0, 5}, 10, std::atan(0.75),
         {1 + 8 * 0.6, 6, 1 + 8 * 0.8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int m = AddMember(c.a, c.b);
        const int b = model.Members.At(m).EndJoint(2);
        const double slope = std::isnan(c.slope) ? MemberGeometry(model, m).Slope() : c.slope;
        if (std::isnan(c.slope)) {
            EXPECT_DOUBLE_EQ(slope, -kHalfPi);
        }
        ASSERT_EQ(SetMemberLengthAndSlope(model, m, c.length, slope), 1);
        // By joint number: the model's direction rule may turn the member round.
        ExpectPoint(model.Joints.At(b).Position, c.jointB);
        EXPECT_EQ(MemberGeometry(model, m).Length(), c.length);
    }
}

// The member gets the length and slope, whatever axes its offsets are in.
TEST_F(MemberTextsTest, LengthAndSlopeWithOffsets) {
    for (const bool local : {false, true}) {
        SCOPED_TRACE(local);
        const int m = AddMember({0, 0, 0}, {3, 1, 0});
        TMember& r = model.Members.At(m);
        if (local) r.MemberFlags |= MemberFlag::OffsetsInMemberAxes;
        // The unequal offsets keep the vector between the joints apart from the one between the
        // offset ends. Offsets in member axes also turn with the member, so the slope edit changes
        // their global components.
        r.SetEndOffset(1, {0.2, 0.1, 0});
        r.SetEndOffset(2, {-0.3, 0.4, 0.2});
        ASSERT_EQ(SetMemberLengthAndSlope(model, m, 6.0, 0.3), 1);
        const TMemberGeometry g = MemberGeometry(model, m);
        EXPECT_NEAR(Length3(g.Vector()), 6.0, 1e-9);
        EXPECT_NEAR(g.Slope(), 0.3, 1e-9);
    }
}

TEST_F(MemberTextsTest, SpringMembersShareTheMemberGeometry) {
    const int m = AddMember({0, 0, 0}, {0, 0, 4});
    ASSERT_TRUE(model.AddSpringMember(1, 2));
    // Both records span the same two joints and get the same offsets and roll through their common
    // base, so their geometries must agree.
    for (TMemberCommon* r : {static_cast<TMemberCommon*>(&model.Members.At(m)),
                             static_cast<TMemberCommon*>(&model.SpringMembers.At(1))}) {
        r->MemberFlags |= MemberFlag::OffsetsInMemberAxes;
        r->SetEndOffset(1, {0.5, 0.2, 0});
        r->RollAngle = 0.3;
    }
    const TMemberGeometry member = MemberGeometry(model, m);
    const TMemberGeometry spring = SpringMemberGeometry(model, 1);
    ExpectPoint(spring.EndPosition(1), member.EndPosition(1));
    ExpectPoint(spring.Vector(), member.Vector());
    EXPECT_DOUBLE_EQ(spring.Slope(), member.Slope());
    ASSERT_EQ(SetSpringMemberLengthAndSlope(model, 1, 2.0, 0.4), 1);
    // The geometry object was made before the edit and is not fetched again, so it has to follow
    // the model instead of holding a snapshot.
    EXPECT_NEAR(Length3(spring.Vector()), 2.0, 1e-9);
    EXPECT_NEAR(spring.Slope(), 0.4, 1e-9);
    EXPECT_EQ(spring.Length(), 2.0);
}

}  // namespace
}  // namespace bw
