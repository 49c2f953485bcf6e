// The Select menu's rules that need no dialog, when its commands are offered, and the
// recount that keeps each window's selection to what that window shows.
#include "views/SelectCommands.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/ViewExtents.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "tests/model/QueryFixtures.h"
#include "views/ViewStateProjection.h"

namespace bw {
namespace test {
const TMemberShown kAllShown = [](int) { return true; };
}  // namespace test
namespace {

using namespace test;

// A gable frame: posts 1 and 3, beam 2, rafters 4 and 5, a spring member and joint 6
// on no member.
//
//            5 (6, 8)
//      4  /      \  5
//   2 (0, 5) -2- 3 (12, 5)
//      |          |
//      1          3
//   1 (0, 0)     4 (12, 0)
class SelectCommands : public ::testing::Test {
protected:
    SelectCommands() {
        model.Initialise();
        AddJoints(model, {{0, 0, 0}, {0, 5, 0}, {12, 5, 0}, {12, 0, 0}, {6, 8, 0}, {6, 0, 0}});
        for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {2, 5}, {5, 3}}) EXPECT_TRUE(model.AddMember(a, b));
        EXPECT_TRUE(model.AddSpringMember(1, 4));
    }

    std::string Selected(int s) const { return SelectedIn(model, s); }

    TFrameModel model;
};

TEST_F(SelectCommands, MembersAreSelectedByTheirDirectionWithTheirEndJoints) {
    struct Case {
        int rule;
        bool add;
        const char* selected;
    };
    // Each case follows the one before it.
    const Case cases[] = {
        {kSelectHorizontal, false, "J2 J3 M2"},
        {kSelectVertical, false, "J1 J2 J3 J4 M1 M3"},
        {kSelectSloping, true, "J1 J2 J3 J4 J5 M1 M3 M4 M5"},
        {kSelectHorizontal, false, "J2 J3 M2"},
        // All replaces even with add, and leaves the free joint and the spring member out.
        {kSelectAll, true, "J1 J2 J3 J4 J5 M1 M2 M3 M4 M5"},
    };
    for (const Case& c : cases) {
        SelectByDirection(model, c.rule, c.add, 1, kAllShown);
        EXPECT_EQ(Selected(1), c.selected) << "rule " << c.rule;
        ExpectCountsMatchBits(model);
    }
    EXPECT_EQ(Selected(3), "") << "another window's set is left alone";
    // A member a millionth of its length off the level is still horizontal.
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {10, 5e-6, 0}, {10, 5, 0}});
    EXPECT_TRUE(model.AddMember(1, 2));
    EXPECT_TRUE(model.AddMember(2, 3));
    SelectByDirection(model, kSelectHorizontal, false, 1, kAllShown);
    EXPECT_EQ(Selected(1), "J1 J2 M1");
}

TEST_F(SelectCommands, TheCommandsNeedAJointAndAMember) {
    EXPECT_TRUE(SelectCommandsEnabled(model));
    model.Initialise();
    EXPECT_FALSE(SelectCommandsEnabled(model));
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}});
    EXPECT_FALSE(SelectCommandsEnabled(model));
}

TEST_F(SelectCommands, EachWindowKeepsOnlyWhatItShowsSelected) {
    // The Frame window hides joint 5 by clipping; the Load window does not clip; the
    // masking hides member 2 in both.
    TViewState state = CreateViewState({0, 0, 430, 230}, false);
    const TViewStateProjection projection(state, false);
    TViewPoints frame;
    frame.Resize(model.Joints.Count());
    frame.SetInClipBox(5, false);
    model.MaskMode = 3;
    model.Members.At(2).Shown = 0;
    for (int s : {1, 3}) {
        SelectByDirection(model, kSelectAll, false, s, kAllShown);
        TSelectionEdit(model).AddSpringMemberToSet(1, s, true);
    }

    RecountSelection({{model, 1, projection, frame, TClipping{3, &frame}},
                      {model, 3, projection, frame, TClipping{1, &frame}}});
    EXPECT_EQ(Selected(1), "J1 J2 J3 J4 M1 M3 S1") << "spring members are left as they are";
    EXPECT_EQ(Selected(3), "J1 J2 J3 J4 J5 M1 M3 M4 M5 S1");
    ExpectCountsMatchBits(model);
}

// The gable's top clipped away: its rafters are hidden, and a rule that picks members by
// what they are leaves out their end joints too, which the recount would keep.
TEST_F(SelectCommands, TheDirectionRulesChooseAmongTheShownMembersOnly) {
    TViewState state = CreateViewState({0, 0, 430, 230}, false);
    const TViewStateProjection projection(state, false);
    TViewPoints frame;
    frame.Resize(model.Joints.Count());
    frame.SetInClipBox(5, false);
    const TClipping clipping{3, &frame};
    const TMemberShown shown = [&](int m) { return IsMemberVisible(model, clipping, m); };
    struct Case {
        int rule;
        const char* selected;
    };
    for (const Case& c : {Case{kSelectSloping, ""}, Case{kSelectHorizontal, "J2 J3 M2"},
                          Case{kSelectVertical, "J1 J2 J3 J4 M1 M3"}}) {
        SelectByDirection(model, c.rule, false, 1, shown);
        RecountSelection({{model, 1, projection, frame, clipping}});
        EXPECT_EQ(Selected(1), c.selected) << "rule " << c.rule;
    }
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

// One member from the origin to each end point: which direction rules it meets, with the
// 0.001 m tolerance on each component.
TEST(SelectDirections, ComponentsWithinAMillimetreCountAsZero) {
    struct Case {
        TPoint3D end;
        bool horizontal, vertical, sloping;
    } cases[] = {
        {{5, 0.0005, 0}, true, false, false},  // a rise of 0.0005 m is level
        {{5, 0.002, 0}, false, false, true},   // 0.002 m with a run is sloping
        {{0, 0.002, 0}, false, true, false},   // along y only it is vertical
        {{0.0005, 3, 0.0005}, false, true, false},
        {{3, 4, 0}, false, false, true},
        {{0, 0, 4}, true, false, false},
    };
    for (const Case& c : cases) {
        TFrameModel model;
        model.Initialise();
        test::AddJoints(model, {{0, 0, 0}, c.end});
        ASSERT_TRUE(model.AddMember(1, 2));
        const bool expected[] = {c.horizontal, c.vertical, c.sloping};
        for (int rule : {kSelectHorizontal, kSelectVertical, kSelectSloping}) {
            SelectByDirection(model, rule, false, 1, test::kAllShown);
            EXPECT_EQ(TModelSelection(model).IsMemberInSet(1, 1), expected[rule - 1])
                << "rule " << rule << " end " << c.end.x << "," << c.end.y << "," << c.end.z;
        }
    }
}

}  // namespace
}  // namespace bw
