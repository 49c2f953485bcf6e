// A design entry found once for a check: its chain, ends, lengths, section and label.
#include <gtest/gtest.h>

#include "model/design/DesignEntries.h"
#include "tests/model/QueryFixtures.h"

namespace bw {
namespace {

using namespace test;

// Design member "Beam" of members 1 (joints 1-2) and 2 (joints 2-3) along x, member 2
// running on 0.5 m past joint 3 on its end offset; the stored lengths are stale.
TEST(FoundDesignEntry, HoldsItsChainEndsLengthsSectionAndLabel) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {3, 0, 0}, {7, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    ASSERT_TRUE(model.AddMember(2, 3));
    model.Members.At(2).SetEndOffset(2, {0.5, 0, 0});
    model.Members.At(1).Length = 1.0;
    model.Members.At(2).Length = 2.0;
    model.Members.At(1).Section = {2, 5};
    ASSERT_TRUE(model.DesignMembers.SetSize(1));
    model.DesignMembers.At(1).Name = "Beam";
    for (int m : {1, 2}) model.DesignMembers.At(1).MemberNumbers.Add(m);
    model.RebuildDesignMemberLinks();
    ASSERT_EQ(model.DesignEntries.Count(), 1);

    TDesignEntry entry = TDesignEntries(model).Resolve(1);
    EXPECT_EQ(entry.Position, 1);
    EXPECT_EQ(entry.Id, 1);
    EXPECT_EQ(entry.RepresentativeMember, 1);
    EXPECT_EQ(entry.Members.Count(), 2);
    EXPECT_EQ(entry.EndJoints, (std::array<int, 2>{1, 3}));
    EXPECT_EQ(entry.EndPoint(2), (TPoint3D{7.5, 0, 0}));
    EXPECT_DOUBLE_EQ(entry.Length, 3.0 + 4.5);
    EXPECT_DOUBLE_EQ(entry.StoredLength, 1.0 + 2.0);
    EXPECT_EQ(entry.Section.group, 2);
    EXPECT_EQ(entry.Section.section, 5);
    EXPECT_EQ(entry.Label, "1 (Beam)");

    // Turned round, the chain starts at its far end.
    model.DesignMembers.At(1).DesignKind = 0;
    entry = TDesignEntries(model).Resolve(1);
    EXPECT_EQ(entry.EndJoints, (std::array<int, 2>{3, 1}));
    EXPECT_EQ(entry.EndPoint(1), (TPoint3D{7.5, 0, 0}));
    EXPECT_EQ(entry.EndPoint(2), (TPoint3D{0, 0, 0}));

    // A position outside the list names no entry.
    entry = TDesignEntries(model).Resolve(2);
    EXPECT_EQ(entry.Position, 2);
    EXPECT_EQ(entry.Id, 0);
    EXPECT_EQ(entry.Members.Count(), 0);
}

}  // namespace
}  // namespace bw
