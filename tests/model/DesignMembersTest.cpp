// Design members made from selected members: the chain rules with their messages,
// grouping and ungrouping through the frame model, the design entries built from them
// and what member deletion does to a chain.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "model/design/DesignEntries.h"
#include "model/design/DesignMembers.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

// Three members in a line along x, 3 m each, all with end 1 towards the origin.
void StraightChain(TFrameModel& m) {
    m.Initialise();
    AddJoints(m, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}});
    // Member n runs from joint n to joint n + 1, which the cases below rely on when they pick a
    // member or an internal joint by number.
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}}) EXPECT_TRUE(m.AddMember(a, b));
}

// Gives each test a fresh three-member chain and a headless platform that records the messages
// shown, so a test can check both the result of a grouping and what the user was told.
class DesignMemberChains : public ::testing::Test {
protected:
    DesignMemberChains() { StraightChain(model); }
    TMember& Member(int m) { return model.Members.At(m); }
    std::vector<std::string> Shown() const { return platform.ShownTexts(); }

    HeadlessPlatform platform;
    TFrameModel model;
};

TEST_F(DesignMemberChains, ThreeStraightMembersBecomeD1InChainOrder) {
    // Selected in member order, though member 3 was drawn first along the chain.
    Member(1).EndJoints = {3, 4};
    // The ends are written straight into the records, so the joints' lists of connected members
    // still describe the earlier ends.
    Member(3).EndJoints = {1, 2};
    ASSERT_EQ(model.GroupMembers(IntList({1, 2, 3})), 1);
    ASSERT_EQ(model.DesignMembers.Count(), 1);
    const TDesignMember& d = model.DesignMembers.At(1);
    EXPECT_EQ(d.Name, "D1");
    EXPECT_EQ(d.DesignKind, 1);
    // Member 3 now covers joints 1-2, member 2 joints 2-3 and member 1 joints 3-4, so walking from
    // joint 1 gives 3, 2, 1 whatever the order of selection.
    EXPECT_EQ(Values(d.MemberNumbers), (std::vector<int32_t>{3, 2, 1}));
    for (int m = 1; m <= 3; ++m) EXPECT_EQ(Member(m).DesignMemberNumber, 1);
    EXPECT_EQ(Values(model.DesignEntries.Entries), (std::vector<int32_t>{1}));
    EXPECT_TRUE(Shown().empty());
}

// Each case takes a new straight chain, applies one change and tries to group the listed members.
// The change breaks the rule under test and leaves the other rules kept, as far as possible,
// because the exact message is compared.
TEST_F(DesignMemberChains, EachBrokenRuleRefusesWithItsMessageAndChangesNothing) {
    const std::string singleLine = "Design members must be made up of a single line of connected elements";
    struct Case {
        const char* what;
        // May be empty, as in the first case, where the selection alone breaks the rule.
        std::function<void(TFrameModel&)> change;
        std::vector<int32_t> members;
        std::string message;
    } cases[] = {
        {"one member", {}, {2}, "Design members must be made up of at least 2 members"},
        {"already grouped",
         [](TFrameModel& m) { ASSERT_EQ(m.GroupMembers(IntList({1, 2})), 1); },
         {2, 3},
         "Can't create a design member from members that are part of another design member"},
        {"a member reversed", [](TFrameModel& m) { m.Members.At(2).EndJoints = {3, 2}; }, {1, 2, 3}, singleLine},
        {"opposite collinear pair", [](TFrameModel& m) { m.Members.At(2).EndJoints = {3, 2}; }, {1, 2}, singleLine},
        {"a branch",
         [](TFrameModel& m) {
             // The new joint is number 5 and the new member number 4, so members 1, 2 and 4 all
             // meet at joint 2.
             m.AddJoint({3, 3, 0});
             m.AddMember(2, 5);
         },
         {1, 2, 4},
         singleLine},
        {"a closed loop",
         [](TFrameModel& m) { m.AddMember(4, 1); },
         {1, 2, 3, 4},
         singleLine},
        {"a line and an apart loop",
         [](TFrameModel& m) {
             // Adds a triangle on joints 5, 6 and 7 beside the line of members 1 and 2. Joints 1
             // and 3 are then the two free ends and no joint has more than two of the selected
             // members, so counting members at the joints can't tell this from a single line. It
             // takes a walk along the chain to find that the triangle is never reached.
             m.AddJoint({0, 5, 0});
             m.AddJoint({3, 5, 0});
             m.AddJoint({0, 8, 0});
             m.AddMember(5, 6);
             m.AddMember(6, 7);
             m.AddMember(7, 5);
         },
         {1, 2, 4, 5, 6},
         singleLine},
        {"pinned internal joint",
         [](TFrameModel& m) { m.Joints.At(2).JointFlags |= JointFlag::Pinned; },
         {1, 2},
         "All internal nodes in a design member must be rigid"},
        {"released internal end",
         [](TFrameModel& m) { m.Members.At(2).EndFixity.SetFixed(1, 6, false); },
         {1, 2, 3},
         "All internal member connections in a design member must be rigid"},
        {"different offsets",
         [](TFrameModel& m) { m.Members.At(1).SetEndOffset(2, {-0.2, 0, 0}); },
         {1, 2},
         "All internal member connections in a design member must have matching end offsets"},
        {"another section",
         [](TFrameModel& m) { m.Members.At(3).Section = {1, 4}; },
         {1, 2, 3},
         "All members in a design member must contain the same section type"},
        {"turned 0.6 degree",
         [](TFrameModel& m) { m.Members.At(2).RollAngle = 0.6 * std::numbers::pi / 180; },
         {1, 2},
         "All members in a design member must have the same orientation"},
        {"bent 6 degrees",
         [](TFrameModel& m) { m.Joints.At(3).Position = {3 + 3 * std::cos(0.1047), 3 * std::sin(0.1047), 0}; },
         {1, 2},
         "All members in a design member must be collinear"},
        {"supported internal joint",
         [](TFrameModel& m) { m.SetJointRestraint(3, Flags({2})); },
         {1, 2, 3},
         "No internal nodes in a design member should be restrained"},
        {"sprung internal joint",
         [](TFrameModel& m) { m.SetJointSpring(2, 1.0e6, 2); },
         {1, 2},
         "No internal nodes in a design member should be restrained"},
    };
    for (const Case& c : cases) {
        // Each case has its own platform, so the list of shown texts holds the message of this
        // case alone and can be compared as a whole.
        HeadlessPlatform fresh;
        TFrameModel m;
        StraightChain(m);
        // Calling an empty std::function would throw, hence the test.
        if (c.change) c.change(m);
        // Counted after the change, because the "already grouped" case makes a design member of
        // its own and must still have that one afterwards.
        const int before = m.DesignMembers.Count();
        TIntList members;
        for (int32_t e : c.members) members.Add(e);
        EXPECT_EQ(m.GroupMembers(members), 0) << c.what;
        EXPECT_EQ(m.DesignMembers.Count(), before) << c.what;
        EXPECT_EQ(fresh.ShownTexts(), std::vector<std::string>{c.message}) << c.what;
    }
}

TEST_F(DesignMemberChains, ToleranceEdgesPass) {
    // A roll difference of 0.4 degree passes here while 0.6 degree is refused above, so the limit
    // lies between the two.
    Member(2).RollAngle = 0.4 * std::numbers::pi / 180;
    // 4 degrees off the line.
    model.Joints.At(4).Position = {6 + 3 * std::cos(0.0698), 3 * std::sin(0.0698), 0};
    // Likewise 0.0698 rad, about 4 degrees off the line, passes while 0.1047 rad, about 6 degrees,
    // is refused.
    EXPECT_EQ(model.GroupMembers(IntList({1, 2, 3})), 1);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(DesignMemberChains, TheStoredChainIsCheckedAgainAsItStands) {
    ASSERT_EQ(model.GroupMembers(IntList({1, 2, 3})), 1);
    TChainCheck check;
    EXPECT_TRUE(model.DesignMembers.RecheckDesignMember(1, check));
    // Turned round as the direction rule does it: the stored order now runs from end 2.
    model.ReverseEntry(1, false);
    EXPECT_TRUE(model.DesignMembers.RecheckDesignMember(1, check));
    // Reversal flips the ends of the members and keeps the stored list 1, 2, 3. Member 3 now runs
    // from joint 4 to 3 and member 1 from 2 to 1, so from end 1 the joints read 4, 3, 2, 1 and the
    // members 3, 2, 1.
    EXPECT_EQ(Values(model.DesignMembers.ChainJoints(1)), (std::vector<int32_t>{4, 3, 2, 1}));
    EXPECT_EQ(Values(EntryMembersFromEnd1(model, 1)), (std::vector<int32_t>{3, 2, 1}));
    // One member reversed behind its back breaks the ordering.
    model.Members.At(2).EndJoints = {2, 3};
    EXPECT_FALSE(model.DesignMembers.RecheckDesignMember(1, check));
    EXPECT_EQ(check.Message, "Design members must be made up of a single line of connected elements");
    TChainCheck shown;
    EXPECT_FALSE(RecheckEntry(model, 1, shown, true));
    // One text is recorded although the chain was checked several times: RecheckDesignMember just
    // fills in the check, and RecheckEntry with its last argument true shows the message.
    EXPECT_EQ(Shown(), std::vector<std::string>{shown.Message});
}

TEST_F(DesignMemberChains, UngroupRemovesEveryDesignMemberOfTheMembersAndTheirRecords) {
    AddJoints(model, {{12, 0, 0}, {15, 0, 0}});
    model.AddMember(4, 5);
    model.AddMember(5, 6);
    // Members 1, 2 become design member 1 and members 4, 5 design member 2. Member 3 stays single
    // between them, for the refused ungrouping below.
    ASSERT_EQ(model.GroupMembers(IntList({1, 2})), 1);
    ASSERT_EQ(model.GroupMembers(IntList({4, 5})), 1);
    model.EnableDesignData(1);
    TDesignRecord record;
    ASSERT_TRUE(model.DesignData.StoreRecord(4, record));
    EXPECT_EQ(model.UngroupMembers(IntList({3})), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"No design members selected"});
    // One member out of each design member is enough to dissolve both of them: the selection
    // needn't name the whole chain.
    ASSERT_EQ(model.UngroupMembers(IntList({2, 5})), 1);
    EXPECT_EQ(model.DesignMembers.Count(), 0);
    // Slot 0 means that the member has no record. The record was stored for member 4 as part of a
    // design member, and goes with it.
    EXPECT_EQ(model.DesignData.SlotOf(4), 0);
    EXPECT_EQ(Values(model.DesignEntries.Entries), (std::vector<int32_t>{-1, -2, -3, -4, -5}));
}

TEST_F(DesignMemberChains, GroupingDropsTheGroupedMembersRecords) {
    // Records are stored for one member that will be grouped and one that won't, so the test shows
    // that grouping drops the first and leaves the second.
    model.EnableDesignData(1);
    TDesignRecord record;
    ASSERT_TRUE(model.DesignData.StoreRecord(2, record));
    ASSERT_TRUE(model.DesignData.StoreRecord(3, record));
    ASSERT_EQ(model.GroupMembers(IntList({1, 2})), 1);
    EXPECT_EQ(model.DesignData.SlotOf(2), 0);
    EXPECT_GT(model.DesignData.SlotOf(3), 0);
}

TEST_F(DesignMemberChains, DeletingTheMiddleMemberBreaksTheChainAnEndMemberShortensIt) {
    ASSERT_EQ(model.GroupMembers(IntList({1, 2, 3})), 1);
    TFrameModel& m = model;
    ASSERT_TRUE(m.DeleteMembers(Bits(3, {2}), false));
    // Members 1 and 3 no longer touch, so what is left isn't a chain and the design member is
    // removed as a whole.
    EXPECT_EQ(m.DesignMembers.Count(), 0);

    TFrameModel other;
    StraightChain(other);
    ASSERT_EQ(other.GroupMembers(IntList({1, 2, 3})), 1);
    ASSERT_TRUE(other.DeleteMembers(Bits(3, {1}), false));
    ASSERT_EQ(other.DesignMembers.Count(), 1);
    // Deleting member 1 leaves old members 2 and 3, which move down to numbers 1 and 2. The stored
    // list has to be renumbered along with them.
    EXPECT_EQ(Values(other.DesignMembers.At(1).MemberNumbers), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(other.Members.At(1).DesignMemberNumber, 1);
    EXPECT_EQ(other.Members.At(2).DesignMemberNumber, 1);
}

// Members 1..5 along x with 2, 4 and 5 in design member 1.
class DesignEntries : public ::testing::Test {
protected:
    DesignEntries() {
        model.Initialise();
        AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}});
        for (int m = 1; m <= 5; ++m) model.AddMember(m, m + 1);
        // The list is written directly instead of through GroupMembers, which would refuse it:
        // member 3 lies between 2 and 4, so these members form no single line. The gap is wanted,
        // as it puts a single entry between members of the same design member.
        model.DesignMembers.SetSize(1);
        model.DesignMembers.At(1).Name = "D1";
        model.DesignMembers.At(1).MemberNumbers = IntList({2, 4, 5});
        // Needed after writing the list by hand: it brings the members' design member numbers and
        // the entries into step with it.
        model.RebuildDesignMemberLinks();
    }
    TFrameModel model;
};

TEST_F(DesignEntries, BuildListsEntriesInMemberOrderWithTheMemberMap) {
    // Going through the members in order, 1 gives entry -1, 2 opens the entry of design member 1,
    // and 3 gives -3. Members 4 and 5 belong to an entry already listed, so they add none and map
    // back to entry 2.
    EXPECT_EQ(Values(model.DesignEntries.Entries), (std::vector<int32_t>{-1, 1, -3}));
    EXPECT_EQ(Values(model.DesignEntries.MemberEntry), (std::vector<int32_t>{1, 2, 3, 2, 2}));
    // An entry is labelled by its position in the list, not by a member number; the flag adds the
    // design member's name.
    EXPECT_EQ(GetEntryLabel(model, 2, true), "2 (D1)");
    EXPECT_EQ(GetEntryLabel(model, 2, false), "2");
    EXPECT_EQ(GetEntryMembersText(model, 2), "2,4,5");
    EXPECT_EQ(GetEntryMembersText(model, 3), "3");
    EXPECT_EQ(TDesignEntries(model).RepresentativeMember(2), 2) << "the key member is the first stored one";
}

TEST_F(DesignEntries, WithoutDesignMembersEveryMemberIsItsOwnEntry) {
    model.DesignMembers.SetSize(0);
    model.RebuildDesignMemberLinks();
    EXPECT_EQ(Values(model.DesignEntries.Entries), (std::vector<int32_t>{-1, -2, -3, -4, -5}));
    EXPECT_EQ(Values(model.DesignEntries.MemberEntry), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    // An appended member is an entry at the end without a rebuild.
    model.AddJoint({6, 0, 0});
    ASSERT_TRUE(model.AddMember(6, 7));
    EXPECT_EQ(model.DesignEntries.Entries.At(6), -6);
    EXPECT_EQ(model.DesignEntries.MemberEntry.At(6), 6);
}

TEST_F(DesignEntries, AMemberNamingNoDesignMemberIsASingleEntry) {
    model.Members.At(3).DesignMemberNumber = 7;
    // Build is called by itself so that it works from the number just written. Design member 7
    // doesn't exist, and the member must still get an entry or it would drop out of the design.
    ASSERT_TRUE(model.DesignEntries.Build(model.Members, model.DesignMembers));
    EXPECT_EQ(Values(model.DesignEntries.Entries), (std::vector<int32_t>{-1, 1, -3}));
    EXPECT_EQ(model.DesignEntries.MemberEntry.At(3), 3);
}

TEST_F(DesignEntries, SetCountsAndTheFirstEntryInASet) {
    TSelectionEdit(model).AddMemberToSet(4, 1);
    TSelectionEdit(model).AddMemberToSet(3, 1);
    // Of entry 2, made of members 2, 4 and 5, just member 4 is in the set, while entry 3 is there
    // in full. The flag decides whether such a partly selected entry counts, giving 2 or 1.
    EXPECT_EQ(CountEntriesInSet(model, 1, true), 2);
    EXPECT_EQ(CountEntriesInSet(model, 1, false), 1);
    // The partly selected entry 2 is passed over; an empty set gives 0, which is no valid entry
    // number.
    EXPECT_EQ(FirstEntryInSet(model, 1), 3);
    TSelectionEdit(model).ClearSet(1);
    EXPECT_EQ(FirstEntryInSet(model, 1), 0);
}

TEST(DesignEntrySlope, VerticalEntriesArePiOverTwoBothWays) {
    TFrameModel model;
    model.Initialise();
    // The y axis is vertical. Member 1 goes up, member 2 goes down, and member 3 runs level from
    // (0, 4, 0) to (3, 4, 4), so its slope is 0 although it moves in both x and z.
    AddJoints(model, {{0, 0, 0}, {0, 4, 0}, {3, 4, 4}, {5, 4, 0}, {5, 0, 0}});
    model.AddMember(1, 2);
    model.AddMember(4, 5);
    model.AddMember(2, 3);
    EXPECT_DOUBLE_EQ(EntrySlope(model, EntryIdAt(model, 1)), 1.5707963267948966);
    EXPECT_DOUBLE_EQ(EntrySlope(model, EntryIdAt(model, 2)), 1.5707963267948966);
    EXPECT_DOUBLE_EQ(EntrySlope(model, EntryIdAt(model, 3)), 0.0);
}

}  // namespace
}  // namespace bw
