// Supports, springs and masses of joints, and the fixity of member ends.
#include <gtest/gtest.h>

#include <vector>

#include "model/queries/EndFixity.h"
#include "model/records/FrameModel.h"
#include "tests/model/ModelFixtures.h"

namespace bw {
namespace {

using namespace test;

class BoundaryConditions : public ::testing::Test {
protected:
    void SetUp() override {
        model.Initialise();
        AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    }
    // Per record: joint and the restrained directions.
    std::vector<std::pair<int, TSixFlags>> SupportRecords() const {
        std::vector<std::pair<int, TSixFlags>> out;
        for (const TJointSupport& s : model.Supports) out.emplace_back(s.Joint, s.Directions);
        return out;
    }
    std::vector<std::pair<int, int>> SpringRecords() const {
        std::vector<std::pair<int, int>> out;
        for (const TJointSpring& s : model.Springs) out.emplace_back(s.Joint, s.Direction);
        return out;
    }
    TFrameModel model;
};

TEST_F(BoundaryConditions, ASpringInARestrainedDirectionRemovesTheWholeSupportRecord) {
    model.SetJointRestraint(1, Flags({1, 3}));
    model.SetJointRestraint(2, Flags({3}));
    ASSERT_TRUE(model.SetJointSpring(1, 1.0e6, 3));
    // Joint 1 is no longer restrained in direction 1 either; joint 2 keeps its support.
    EXPECT_EQ(SupportRecords(), (std::vector<std::pair<int, TSixFlags>>{{2, Flags({3})}}));
    EXPECT_EQ(SpringRecords(), (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(model.Springs.At(1).Stiffness, 1.0e6f);
    EXPECT_EQ(model.Springs.At(1).Active, 1);

    // A restraint in turn replaces the spring in its direction, and only that one.
    ASSERT_TRUE(model.SetJointSpring(1, 5.0, 4));
    model.SetJointRestraint(1, Flags({3}));
    EXPECT_EQ(SpringRecords(), (std::vector<std::pair<int, int>>{{1, 4}}));
    EXPECT_EQ(SupportRecords(), (std::vector<std::pair<int, TSixFlags>>{{2, Flags({3})}, {1, Flags({3})}}));
    EXPECT_EQ(model.Supports.At(2).ActiveDirections, 0x7E);
    EXPECT_EQ(model.Supports.At(2).Displacements, (std::array<float, 6>{}));
}

TEST_F(BoundaryConditions, SpringDirectionsCompareByTheirAbsoluteValue) {
    ASSERT_TRUE(model.SetJointSpring(1, 10.0, 2));
    ASSERT_TRUE(model.SetJointSpring(1, 20.0, -2));
    EXPECT_EQ(SpringRecords(), (std::vector<std::pair<int, int>>{{1, -2}}));
    EXPECT_TRUE(model.SpringHasDirection(1, 2));
    model.SetJointRestraint(1, Flags({2}));
    EXPECT_EQ(model.Springs.Count(), 0);
}

TEST_F(BoundaryConditions, DisplacementsAndTheFirstSupportOfAJoint) {
    ASSERT_TRUE(model.SetJointDisplacement(2, 0.025, Flags({2, 6})));
    const TJointSupport& s = model.Supports.At(1);
    EXPECT_EQ(s.Displacements, (std::array<float, 6>{0, 0.025f, 0, 0, 0, 0.025f}));
    EXPECT_EQ(s.ActiveDirections, 0x7E);
    TSixFlags flags = Flags({1, 2, 3, 4, 5, 6});
    EXPECT_FALSE(model.RemoveJointSupportsOf(1, flags));
    EXPECT_EQ(flags, Flags({1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(model.RemoveJointSupportsOf(2, flags));
    EXPECT_EQ(flags, Flags({2, 6}));

    // A copied record is added for its joint with the directions cleared of older records.
    TJointSupport r = s;
    r.Directions = Flags({6});
    r.SetBits = 0xFF;
    ASSERT_TRUE(model.AddSupportRecord(2, r));
    ASSERT_EQ(model.Supports.Count(), 1);
    EXPECT_EQ(model.Supports.At(1).Directions, Flags({6}));
    EXPECT_EQ(model.Supports.At(1).SetBits, 0);
}

TEST_F(BoundaryConditions, RemovalByJointDirectionAndEverything) {
    model.SetJointRestraint(1, Flags({1}));
    model.SetJointRestraint(2, Flags({1, 2}));
    model.SetJointRestraint(3, Flags({2}));
    ASSERT_TRUE(model.SetJointSpring(1, 1.0, 5));
    ASSERT_TRUE(model.SetJointSpring(3, 1.0, 5));
    EXPECT_TRUE(model.RemoveJointSupport(0, 2, false));  // every joint, direction 2
    EXPECT_EQ(SupportRecords(), (std::vector<std::pair<int, TSixFlags>>{{1, Flags({1})}}));
    EXPECT_FALSE(model.RemoveJointSupport(3, 0, false));
    EXPECT_TRUE(model.RemoveJointSupport(0, 0, false));
    EXPECT_EQ(model.Supports.Count(), 0);
    EXPECT_TRUE(model.RemoveJointSpring(0, 0, false));
    EXPECT_EQ(model.Springs.Count(), 0);

    // Masses are added, never replaced; removal takes all of a joint's masses.
    ASSERT_TRUE(model.SetJointMasses(2, {1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(model.SetJointMasses(2, {7, 7, 7, 0, 0, 0}));
    ASSERT_TRUE(model.SetJointMasses(3, {1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(model.Masses.Count(), 3);
    EXPECT_EQ(model.Masses.At(1).Masses, (std::array<float, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(model.RemoveJointMass(2, 0, true));
    ASSERT_EQ(model.Masses.Count(), 1);
    EXPECT_EQ(model.Masses.At(1).Joint, 2);  // joint 3's mass, renumbered
}

TEST_F(BoundaryConditions, FixityCodesOfMemberEnds) {
    ASSERT_TRUE(model.AddMember(1, 2));
    ASSERT_TRUE(model.AddMember(2, 3));
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(MemberEndFixity(model, 1, k, true), FixityCode::BothFixed) << k;
    EXPECT_TRUE(RotationsFixed(model, 1));

    // Member 2 is released about z at end 2; joint 2, its end 1, is pinned.
    model.Members.At(2).EndFixity.SetFixed(2, 6, false);
    model.Joints.At(2).JointFlags |= JointFlag::Pinned;
    struct Case {
        int member, k;
        bool pinnedFlag;
        uint16_t code;
    };
    const std::vector<Case> cases = {
        {2, 6, false, FixityCode::End2Released},
        {2, 5, false, FixityCode::BothFixed},
        {2, 5, true, FixityCode::End1Released},   // the pinned joint releases end 1
        {2, 6, true, FixityCode::BothReleased},
        {2, 1, true, FixityCode::End1Released},   // whatever degree of freedom is asked for
        {1, 4, true, FixityCode::End2Released},   // member 1 ends at the pinned joint
        {1, 4, false, FixityCode::BothFixed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MemberEndFixity(model, c.member, c.k, c.pinnedFlag), c.code)
            << c.member << " " << c.k << " " << c.pinnedFlag;
    EXPECT_EQ(FixityCode::BothFixed, 65295);
    EXPECT_EQ(FixityCode::End2Released, 63503);
    EXPECT_EQ(FixityCode::End1Released, 16142);
    EXPECT_EQ(FixityCode::BothReleased, 14350);

    EXPECT_FALSE(IsEndFixed(model, 2, 2, 6, false));
    EXPECT_TRUE(IsEndFixed(model, 2, 1, 6, false));
    EXPECT_FALSE(IsEndFixed(model, 2, 1, 6, true));
    EXPECT_TRUE(IsEndFixed(model, 2, 2, 5, true));  // end 2 is joint 3, not pinned
    EXPECT_FALSE(RotationsFixed(model, 2));          // the pinned joint does not count here
    EXPECT_TRUE(MemberRotationsFixed(model, 2, 1));
    EXPECT_FALSE(MemberRotationsFixed(model, 2, 2));
    EXPECT_TRUE(RotationsFixed(model, 1));
}

TEST(EndFixity, BitsAndTheirLittleEndianWord) {
    struct Case {
        bool end1Fixed, end2Fixed;
        uint16_t word;
    };
    for (const Case c : {Case{true, true, 0xFF0F}, Case{true, false, 0xC00F}, Case{false, true, 0x3F00},
                         Case{false, false, 0x0000}}) {
        TEndFixity f;
        for (int k = 1; k <= 6; ++k) {
            f.SetFixed(1, k, c.end1Fixed);
            f.SetFixed(2, k, c.end2Fixed);
        }
        EXPECT_EQ(f.Word(), c.word);
    }
    TEndFixity f;
    f.Bytes = {0xFF, 0x00};  // stray bits 1 to 4 go when an end is fixed; end 1 stays
    f.FixEnd(2);
    EXPECT_EQ(f.Bytes, (std::array<uint8_t, 2>{0x0F, 0x3F}));
}

}  // namespace
}  // namespace bw
