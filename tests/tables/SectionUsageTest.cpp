// The section usage entries against lengths and masses worked by hand.
#include <gtest/gtest.h>

#include "model/records/FrameModel.h"
#include "tables/data/SectionsTable.h"
#include "tests/sections/LibraryFixture.h"

namespace bw::test {
namespace {

// Checks the section usage entries, which gather members of one section and nearly equal length,
// against sums worked by hand. SetUp gives the two sections of a library group a mass per length,
// Member adds separate members with a chosen section, and BuildSectionUsage turns model and
// library into the entries tested.
class SectionUsage : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        model.Initialise();
        TSectionGroup& group = AddMappedGroup(29, 1, 2);
        group.Section(1).SetField(1, 10.0);  // kg/m
        group.Section(2).SetField(1, 20.0);
    }
    // Adds two joints for every member, so members never share one; y keeps them apart. Section 0
    // means none.
    int Member(double length, int section, double y = 0.0) {
        model.AddJoint({0, y, 0});
        model.AddJoint({length, y, 0});
        model.AddMember(model.Joints.Count() - 1, model.Joints.Count());
        const int m = model.Members.Count();
        model.Members.At(m).Section = {1, section};
        return m;
    }
    TFrameModel model;
};

TEST_F(SectionUsage, LengthsWithinAMillimetreShareTheFirstMembersRow) {
    Member(5.0, 1, 0);
    Member(5.0005, 1, 1);
    // 5.0012 is within a millimetre of 5.0005 but 1.2 mm from 5.0. Lengths are compared with the
    // row's first member, so it starts a new row.
    Member(5.0012, 1, 2);
    Member(5.0, 2, 3);
    const std::vector<TSectionUsage> usage = BuildSectionUsage(model, sections);
    ASSERT_EQ(usage.size(), 3u);
    EXPECT_EQ(usage[0].Count, 2);
    EXPECT_DOUBLE_EQ(usage[0].Length, 5.0);
    EXPECT_NEAR(usage[0].TotalLength, 10.0005, 1e-12);
    EXPECT_NEAR(usage[0].TotalMass, 100.005, 1e-9);
    EXPECT_DOUBLE_EQ(usage[1].Length, 5.0012);
    EXPECT_NEAR(usage[2].TotalMass, 100.0, 1e-9);
    double length = 0.0, mass = 0.0;
    for (const TSectionUsage& u : usage) {
        length += u.TotalLength;
        mass += u.TotalMass;
    }
    EXPECT_NEAR(length, 20.0017, 1e-9);
    EXPECT_NEAR(mass, 10.0 * 15.0017 + 20.0 * 5.0, 1e-9);
}

TEST_F(SectionUsage, OffsetEndsShortenTheMember) {
    const int m = Member(6.0, 1);
    model.Members.At(m).SetEndOffset(1, {0.5, 0, 0});
    model.Members.At(m).SetEndOffset(2, {-0.25, 0, 0});
    const std::vector<TSectionUsage> usage = BuildSectionUsage(model, sections);
    // 6.0 - 0.5 - 0.25 = 5.25 m between the offset ends.
    ASSERT_EQ(usage.size(), 1u);
    EXPECT_NEAR(usage[0].Length, 5.25, 1e-12);
}

TEST_F(SectionUsage, MembersWithoutASectionAreLeftOut) {
    Member(4.0, 0);
    EXPECT_TRUE(BuildSectionUsage(model, sections).empty());
}

}  // namespace
}  // namespace bw::test
