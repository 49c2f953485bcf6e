// User groups of members: a new group's default name, members moving between groups, and
// members taken out of their groups, with the groups left empty going and the later ones
// moving down.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

constexpr int kFrameSet = 1;

// Members hold a group number and groups hold a member list; GroupNumbers and MembersOf read one
// side each, so the tests can check that both agree. The frame has two posts, members 1 and 4, and
// a roof of members 2 and 3.
class UserGroups : public ::testing::Test {
protected:
    UserGroups() {
        model.Initialise();
        AddJoints(model, {{0, 0, 0}, {0, 4, 0}, {5, 4, 0}, {10, 4, 0}, {10, 0, 0}});
        for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 5}}) EXPECT_TRUE(model.AddMember(a, b));
    }
    void AddGroup(const std::string& name, std::initializer_list<int32_t> members) {
        int g = 0;
        ASSERT_TRUE(model.Groups.AddGroup(g));
        model.Groups.At(g).Name = name;
        // AssignMemberToGroup also takes the member out of its former group, but a group emptied
        // this way keeps its place until RebuildGroupLinks runs.
        for (int32_t m : members) model.AssignMemberToGroup(m, g);
    }
    std::vector<int32_t> MembersOf(int g) const {
        return {model.Groups.At(g).MemberNumbers.begin(), model.Groups.At(g).MemberNumbers.end()};
    }
    std::vector<int32_t> GroupNumbers() const {
        std::vector<int32_t> numbers;
        for (const TMember& m : model.Members) numbers.push_back(m.GroupNumber);
        return numbers;
    }
    void Select(std::initializer_list<int> members) {
        // Cleared first, so a second Select in the same test replaces the first choice.
        TSelectionEdit(model).ClearSet(kFrameSet);
        for (int m : members) TSelectionEdit(model).AddMemberToSet(m, kFrameSet);
    }

    HeadlessPlatform platform;
    TFrameModel model;
};

TEST_F(UserGroups, ANewGroupIsNamedByItsPositionInBlackEvenWhenThatNameIsTaken) {
    AddGroup("Group2", {1});
    AddGroup("Posts", {4});
    AddGroup("Group3", {2});
    int g = 0;
    ASSERT_TRUE(model.Groups.AddGroup(g));
    EXPECT_EQ(g, 4);
    EXPECT_EQ(model.Groups.At(4).Name, "Group4");
    EXPECT_EQ(model.Groups.At(4).Colour, (TColour{0, 0, 0, 0}));
    EXPECT_EQ(model.Groups.At(4).MemberNumbers.Count(), 0);
    // The second argument is the group being named, whose own entry is left out of the comparison;
    // otherwise "Group4" would clash with itself.
    EXPECT_EQ(model.Groups.CheckName("Group4", 4), TSetNameCheck::Fine);
    EXPECT_EQ(model.Groups.CheckName("Group3", 4), TSetNameCheck::Used);
    EXPECT_EQ(model.Groups.CheckName("group3", 4), TSetNameCheck::Fine) << "names differ in letter case";
    EXPECT_EQ(model.Groups.CheckName("", 4), TSetNameCheck::Empty);
}

TEST_F(UserGroups, MembersJoiningANewGroupLeaveTheirOldOneWhichGoesWhenEmptyAndTheLaterGroupsMoveDown) {
    AddGroup("Posts", {1, 4});
    AddGroup("Roof", {2, 3});
    AddGroup("Right post", {});
    model.AssignMemberToGroup(4, 3);
    AddGroup("Roof again", {3, 2});
    EXPECT_EQ(MembersOf(2), std::vector<int32_t>{}) << "both roof members left";
    EXPECT_EQ(MembersOf(4), (std::vector<int32_t>{3, 2})) << "in the order given";
    // Before this call the lists are Posts {1}, Roof {}, Right post {4} and Roof again {3, 2}.
    // Dropping the empty Roof turns groups 3 and 4 into 2 and 3, and the members' group numbers
    // follow: member 4 goes from 3 to 2.
    model.RebuildGroupLinks();
    ASSERT_EQ(model.Groups.Count(), 3);
    EXPECT_EQ(model.Groups.At(2).Name, "Right post");
    EXPECT_EQ(model.Groups.At(3).Name, "Roof again");
    EXPECT_EQ(GroupNumbers(), (std::vector<int32_t>{1, 3, 3, 2}));
    int g = 0;
    EXPECT_TRUE(model.MemberGroup(2, g));
    EXPECT_EQ(g, 3);
}

TEST_F(UserGroups, TakingTheSelectionOutOfItsGroupsDropsTheGroupsLeftEmpty) {
    AddGroup("Posts", {1, 4});
    AddGroup("Beam", {2});
    AddGroup("Other beam", {3});
    model.RebuildGroupLinks();
    Select({2, 4});
    // Posts keeps member 1 and stays. Beam loses its sole member and goes, so Other beam moves
    // from 3 to 2 and member 3 with it, without a separate RebuildGroupLinks call.
    EXPECT_TRUE(model.RemoveSetFromGroups(kFrameSet));
    ASSERT_EQ(model.Groups.Count(), 2);
    EXPECT_EQ(model.Groups.At(1).Name, "Posts");
    EXPECT_EQ(MembersOf(1), std::vector<int32_t>{1});
    EXPECT_EQ(model.Groups.At(2).Name, "Other beam");
    EXPECT_EQ(GroupNumbers(), (std::vector<int32_t>{1, 0, 2, 0}));
    // Starts at -1 so that the 0 below must have been written by MemberGroup: a member without a
    // group gives false and 0.
    int g = -1;
    EXPECT_FALSE(model.MemberGroup(2, g));
    EXPECT_EQ(g, 0);

    Select({2, 4});
    EXPECT_FALSE(model.RemoveSetFromGroups(kFrameSet)) << "neither is in a group any more";
    EXPECT_EQ(model.Groups.Count(), 2);
}

}  // namespace
}  // namespace bw
