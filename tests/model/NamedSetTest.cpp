/*
 * Checks how groups, link groups and design members keep their number lists valid when joints or
 * members are deleted or renumbered, and how short names are limited. The list tests fill a set
 * with numbers, edit it directly or through the model's list of sets, and compare what remains.
 * The same edit ends differently by type: a plain group just loses the number, a link group must
 * also keep a valid master joint, and a design member that loses an inner member is removed whole.
 * Records are reached with At, which counts from 1, after SetSize has made them.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "model/design/DesignMembers.h"
#include "model/records/FrameModel.h"
#include "tests/model/ModelFixtures.h"
#include "model/records/NamedSet.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

TEST(NamedSet, RemovingAJointWithRenumbering) {
    struct Case {
        int32_t removed;
        bool found;
        std::vector<int32_t> after;
    };
    // From {3, 5, 7}, removing 5 drops it and turns 7 into 6. Removing 4 finds nothing but still
    // lowers 5 and 7 by one. Nothing lies above 9, so the list stays as it is. The result tells
    // whether the number was found, not whether the list changed.
    for (const Case& c : {Case{5, true, {3, 6}}, Case{4, false, {3, 4, 6}}, Case{9, false, {3, 5, 7}}}) {
        TGroup set;
        set.JointNumbers = IntList({3, 5, 7});
        EXPECT_EQ(set.RemoveJoint(c.removed, true), c.found) << c.removed;
        EXPECT_EQ(Values(set.JointNumbers), c.after) << c.removed;
    }
}

TEST(NamedSet, OnlyTheFirstOccurrenceIsRemoved) {
    TFrameModel model;
    model.Groups.SetSize(1);
    model.Groups.At(1).MemberNumbers = IntList({4, 2, 4});
    // With false the remaining numbers keep their values; the second 4 stays because the search
    // ends at the first match.
    model.Groups.RemoveMember(4, false);
    EXPECT_EQ(Values(model.Groups.At(1).MemberNumbers), (std::vector<int32_t>{2, 4}));
}

TEST(NamedSet, RenumberingThroughTheListsWithAndWithoutDropping) {
    TFrameModel model;
    model.Groups.SetSize(2);
    model.Groups.At(1).MemberNumbers = IntList({1, 2, 3, 7});
    model.Groups.At(2).MemberNumbers = IntList({3});
    // Entry i of the map is the new number of i, and 0 means it is gone: 1 stays 1, 2 is dropped,
    // 3 becomes 2. The 7 lies beyond the three entries and is kept unchanged.
    model.Groups.RenumberMembers(IntList({1, 0, 2}), true);
    EXPECT_EQ(Values(model.Groups.At(1).MemberNumbers), (std::vector<int32_t>{1, 2, 7}));
    EXPECT_EQ(Values(model.Groups.At(2).MemberNumbers), (std::vector<int32_t>{2}));

    model.LinkGroups.SetSize(1);
    model.LinkGroups.At(1).JointNumbers = IntList({1, 2, 3, 7});
    // Without dropping, the 0 stays in the list in place of joint 2, so the length and the
    // positions are kept.
    model.LinkGroups.RenumberJoints(IntList({1, 0, 2}), false);
    EXPECT_EQ(Values(model.LinkGroups.At(1).JointNumbers), (std::vector<int32_t>{1, 0, 2, 7}));
}

TEST(NamedSet, ShortNamesUpTo31Characters) {
    test::HeadlessPlatform platform;
    TGroup set;
    const std::string ok(31, 'a');
    EXPECT_EQ(SetShortName(set, ok, true), 1);
    EXPECT_EQ(set.Name, ok);
    // Characters, not bytes, count.
    std::string accented;
    // One character of two bytes in UTF-8: the name has 62 bytes but 31 characters, and is
    // accepted.
    for (int i = 0; i < 31; ++i) accented += "\xC3\xA9";
    EXPECT_EQ(SetShortName(set, accented, false), 1);
    EXPECT_TRUE(platform.boxes.Shown().empty());

    // The last argument decides only whether a refusal shows a message box. The name is refused
    // either way, and the set keeps the one it had.
    EXPECT_EQ(SetShortName(set, std::string(32, 'b'), false), 0);
    EXPECT_TRUE(platform.boxes.Shown().empty());
    EXPECT_EQ(SetShortName(set, std::string(32, 'b'), true), 0);
    EXPECT_EQ(set.Name, accented);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "Label must be no longer than 31 characters long");
    EXPECT_EQ(platform.boxes.Shown()[0].icon, plat::Icon::Exclamation);
}

TEST(NamedSet, NewSetsTakeTheirIdentityFromTheClockAndCopiesAreDeep) {
    // The Id is a time in seconds, and the second may change while the set is made, so it is
    // checked against readings from before and after instead of one exact value.
    const int32_t before = static_cast<int32_t>(std::time(nullptr));
    TGroup set;
    const int32_t after = static_cast<int32_t>(std::time(nullptr));
    EXPECT_GE(set.Id, before);
    EXPECT_LE(set.Id, after);
    EXPECT_EQ(set.Colour, TColour{});
    set.Name = "G1";
    set.MemberNumbers = IntList({1, 2});
    TGroup copy = set;
    // Changed after the copy was made; a list shared between the two would show the 9 in the copy
    // as well.
    set.MemberNumbers.At(1) = 9;
    EXPECT_EQ(copy.Id, set.Id);
    EXPECT_EQ(copy.Name, "G1");
    EXPECT_EQ(Values(copy.MemberNumbers), (std::vector<int32_t>{1, 2}));
}

TEST(LinkGroup, TheMasterJointStaysValid) {
    TLinkGroup g;
    g.JointNumbers = IntList({2, 4, 6});
    g.MasterJoint = 4;
    EXPECT_TRUE(g.DeleteJoint(4));
    // The first joint becomes the master, and moves with the renumbering.
    EXPECT_EQ(Values(g.JointNumbers), (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(g.MasterJoint, 2);

    g.MasterJoint = 5;
    // Joint 3 is not in the group, but the numbers above it still move down: 5 becomes 4 in the
    // list, and the master has to follow or it would name a joint outside the group.
    g.DeleteJoint(3);
    EXPECT_EQ(Values(g.JointNumbers), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(g.MasterJoint, 4);

    g.DeleteJoint(4);  // one joint left: no master
    EXPECT_EQ(g.MasterJoint, 0);

    TLinkGroup h;
    h.JointNumbers = IntList({1, 2, 3});
    h.MasterJoint = 3;
    // The map sends 1 to 3, 2 to 1 and 3 to 2. The master follows its joint, from 3 to 2, and not
    // its position in the list.
    h.RenumberJoints(IntList({3, 1, 2}), true);
    EXPECT_EQ(h.MasterJoint, 2);
}

TEST(DesignMembers, DeletionRemovesChainsThatWouldBreak) {
    struct Case {
        // The member numbers before the deletion; after is compared only where the design member
        // is kept.
        std::vector<int32_t> chain;
        int32_t deleted;
        bool kept;
        std::vector<int32_t> after;
    };
    // Deleting 5 leaves 6 and 7, which move down to 5 and 6; deleting 7 leaves 5 and 6 as they
    // are, so both end cases give the same list. A chain of two would be left with one member and
    // is removed.
    const std::vector<Case> cases = {
        {{5, 6, 7}, 6, false, {}},      // inner member
        {{5, 6, 7}, 5, true, {5, 6}},   // end member: chain shortened and renumbered
        {{5, 6, 7}, 7, true, {5, 6}},
        {{5, 6}, 6, false, {}},         // two members
        {{5, 6}, 2, true, {4, 5}},      // not in the chain: renumbered only
    };
    for (const Case& c : cases) {
        TFrameModel model;
        model.DesignMembers.SetSize(1);
        model.DesignMembers.At(1).MemberNumbers.SetSize(0);
        for (int32_t m : c.chain) model.DesignMembers.At(1).MemberNumbers.Add(m);
        model.DesignMembers.DeleteMember(c.deleted);
        // A fatal check, so At(1) is not reached on a list that turned out empty.
        ASSERT_EQ(model.DesignMembers.Count(), c.kept ? 1 : 0) << c.deleted;
        if (c.kept) {
            EXPECT_EQ(Values(model.DesignMembers.At(1).MemberNumbers), c.after);
        }
    }
}

TEST(DesignMembers, RenumberingWithDropping) {
    TFrameModel model;
    model.DesignMembers.SetSize(3);
    model.DesignMembers.At(1).MemberNumbers = IntList({1, 2, 3});  // loses inner 2: removed
    model.DesignMembers.At(2).MemberNumbers = IntList({4, 5, 6});  // loses end 4: shortened
    model.DesignMembers.At(3).MemberNumbers = IntList({7, 8});
    // Members 2 and 4 go; 3 becomes 2, 5 and 6 become 3 and 4, 7 and 8 become 5 and 6. As the
    // first design member is removed, the second and third move up to positions 1 and 2.
    const TIntList map = IntList({1, 0, 2, 0, 3, 4, 5, 6});
    EXPECT_TRUE(model.DesignMembers.RenumberMembers(map, true));
    ASSERT_EQ(model.DesignMembers.Count(), 2);
    EXPECT_EQ(Values(model.DesignMembers.At(1).MemberNumbers), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(Values(model.DesignMembers.At(2).MemberNumbers), (std::vector<int32_t>{5, 6}));
}

}  // namespace
}  // namespace bw
