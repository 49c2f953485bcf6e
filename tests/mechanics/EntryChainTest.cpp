// The chain of a design entry of the model: its members from the entry's end 1, and
// positions along it.
#include <gtest/gtest.h>

#include "mechanics/design/ModelEntryValues.h"
#include "model/records/FrameModel.h"

namespace bw {
namespace {

TEST(EntryChain, PositionsAlongAChainFromItsEnd1) {
    TFrameModel model;
    model.Initialise();
    for (const TPoint3D& p : {TPoint3D{0, 0, 0}, TPoint3D{3, 0, 0}, TPoint3D{7, 0, 0}}) model.AddJoint(p);
    model.AddMember(1, 2);
    model.AddMember(2, 3);
    model.ComputeMemberGeometry(false);
    ASSERT_EQ(model.GroupMembers([] {
        TIntList m;
        m.Add(1);
        m.Add(2);
        return m;
    }()), 1);
    TEntryChain chain = EntryChainOf(model, 1);
    ASSERT_EQ(chain.members, (std::vector<int>{1, 2}));
    int member = 0;
    double local = 0.0;
    // Exactly at the total length: still on the last member.
    ASSERT_TRUE(LocateOnChain(chain, 7.0, member, local));
    EXPECT_EQ(member, 2);
    EXPECT_DOUBLE_EQ(local, 4.0);
    ASSERT_TRUE(LocateOnChain(chain, 3.0, member, local));
    EXPECT_EQ(member, 1);
    EXPECT_FALSE(LocateOnChain(chain, 7.001, member, local));
    // Turned round, the chain starts at what was its end 2.
    model.ReverseEntry(1, false);
    model.ComputeMemberGeometry(false);
    chain = EntryChainOf(model, 1);
    EXPECT_EQ(chain.members, (std::vector<int>{2, 1}));
    ASSERT_TRUE(LocateOnChain(chain, 1.0, member, local));
    EXPECT_EQ(member, 2);
}

}  // namespace
}  // namespace bw
