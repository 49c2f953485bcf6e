// The names a model window gives its objects, the tip over the object under the mouse,
// and where the window tells other code it shows an item.
#include "views/HoverTexts.h"

#include <gtest/gtest.h>

#include "core/units/UnitConversion.h"
#include "graphics/RecordingContext.h"
#include "tests/views/StructureFixture.h"
#include "views/ItemPositions.h"

namespace bw {
namespace {

using namespace test;

// The Frame window, 10 pixels to the metre about (215, 115):
//
//   5 (165,65), masked      4 (315,65)
//                      .     |
//                 .  spring  2
//            .   member 1    |
//   1 (215,115) --- 3 --- 2 (315,115)     member 1 "Beam" from 1 to 2
//                (265,115)
//
// Joint 3 "Mid" lies on member 1 without being one of its ends.
class HoverTexts : public StructureFixture {
protected:
    HoverTexts() {
        AddJoints(model, {{0, 0, 0}, {10, 0, 0}, {5, 0, 0}, {10, 5, 0}, {-5, 5, 0}});
        for (auto [a, b] : {std::pair{1, 2}, {2, 4}}) EXPECT_TRUE(model.AddMember(a, b));
        EXPECT_TRUE(model.AddSpringMember(1, 4));
        model.Joints.At(3).Label = "Mid";
        model.Members.At(1).Label = "Beam";
        model.MaskMode = 2;
        model.Joints.At(5).Shown = 0;
        points.UpdateAll(model, TViewStateProjection(state, true));
    }

    std::string Tip(int x, int y) {
        const TViewStateProjection projection(state, true);
        const TSelectionView view{model, ViewKind::Frame, projection, points, {clipMode, &points}};
        return HoverText(view, &screen, TItemNames(model), x, y, 0);
    }

    // 96 pixels per inch: the tip's 2 points reach 3 pixels.
    TRecordingContext screen{{0, 0, 430, 230}};
};

TEST_F(HoverTexts, TheTipNamesWhatLiesUnderThePointJointsFirst) {
    const struct {
        int x, y;
        const char* tip;
    } cases[] = {
        {265, 115, "Joint 3 (Mid)"},  // on member 1, and still the joint
        {315, 115, "Joint 2"},        // where both members end
        {314, 66, "Joint 4"},         // within the reach of its point
        {240, 117, "Member 1 (Beam)"},
        {316, 90, "Member 2"},
        {265, 90, "Spring Member 1"},
        {240, 140, ""},  // empty space
        {165, 65, ""},   // the masked joint is not there
    };
    for (const auto& c : cases) EXPECT_EQ(Tip(c.x, c.y), c.tip) << c.x << "," << c.y;

    // Masked, the joint on the member leaves the member to be named there.
    model.Joints.At(3).Shown = 0;
    EXPECT_EQ(Tip(265, 115), "Member 1 (Beam)");
}

TEST_F(HoverTexts, NamesCarryTheLabelAndNothingNamesWhatTheModelDoesNotHold) {
    model.SpringMembers.At(1).Label = "Brace";
    EXPECT_EQ(JointName(model, 1), "Joint 1");
    EXPECT_EQ(MemberName(model, 2), "Member 2");
    EXPECT_EQ(SpringMemberName(model, 1), "Spring Member 1 (Brace)");
    for (int n : {0, -1, 6}) EXPECT_EQ(JointName(model, n), "") << n;
    EXPECT_EQ(MemberName(model, 3), "");
    EXPECT_EQ(SpringMemberName(model, 2), "");
}

TEST_F(HoverTexts, ATipTakesTheWindowsOwnNames) {
    struct TPlanNames : TItemNames {
        using TItemNames::TItemNames;
        std::string MemberName(int member, int flag, int x, int y) const override {
            return std::to_string(member) + "/" + std::to_string(flag) + " at " + std::to_string(x) + "," +
                   std::to_string(y);
        }
    };
    const TViewStateProjection projection(state, true);
    const TSelectionView view{model, ViewKind::Frame, projection, points, {clipMode, &points}};
    EXPECT_EQ(HoverText(view, &screen, TPlanNames(model), 240, 117, 4), "1/4 at 240,117");
    EXPECT_EQ(HoverText(view, &screen, TPlanNames(model), 265, 115, 4), "Joint 3 (Mid)");
}

// The client area's (0, 0) at (100, 50) on the screen.
class ItemPositions : public HoverTexts {
protected:
    TIntPoint origin{100, 50};
    TRecordingContext dc{{0, 0, 430, 230}, 96};
    TItemPositionView View() const { return {model, state, points, dc, origin}; }
};

TEST_F(ItemPositions, AJointIsWhereTheWindowLastDrewIt) {
    EXPECT_EQ(JointScreenPosition(View(), 3), (TIntPoint{365, 165}));
    // Moved in the model but not drawn again: the answer stays with the picture.
    model.Joints.At(3).Position = {0, 9, 0};
    EXPECT_EQ(JointScreenPosition(View(), 3), (TIntPoint{365, 165}));
    for (int j : {0, -2, 6}) EXPECT_EQ(JointScreenPosition(View(), j), origin) << j;
}

TEST_F(ItemPositions, APointAlongAMemberTruncatesTowardZero) {
    const struct {
        TIntPoint origin;
        int member, percent;
        TIntPoint expected;
    } cases[] = {
        // Member 2 runs from (315, 115) up to (315, 65).
        {{100, 50}, 2, 25, {415, 152}},   // 165 - 12.5
        {{100, 50}, 2, 99, {415, 115}},   // 165 - 49.5
        {{-400, -200}, 2, 25, {-85, -97}},  // -85 - 12.5
        {{100, 50}, 2, 0, {415, 140}},    // the midpoint for 0, 100 and beyond
        {{100, 50}, 2, 100, {415, 140}},
        {{100, 50}, 2, -30, {415, 140}},
        {{100, 50}, 1, 30, {345, 165}},
        {{100, 50}, 0, 30, {100, 50}},  // no such member: the client origin
        {{100, 50}, 3, 30, {100, 50}},
    };
    for (const auto& c : cases) {
        origin = c.origin;
        EXPECT_EQ(MemberScreenPosition(View(), c.member, c.percent), c.expected) << c.member << " " << c.percent;
    }
    // A rigid offset moves end 2 from joint 2 to (10, 3): (315, 85) on the client.
    origin = {0, 0};
    model.Members.At(1).SetEndOffset(2, {0, 3, 0});
    EXPECT_EQ(MemberScreenPosition(View(), 1, 50), (TIntPoint{265, 100}));
}

TEST_F(ItemPositions, APointOfTheProjectionPlaneInTheDisplayUnit) {
    InitUnits();
    SetUnitSet(2);  // metres
    ASSERT_EQ(LengthUnitText(), "m");
    // 2.5 and 1 m along the plane's two axes.
    const struct {
        int type;
        TIntPoint expected;
    } cases[] = {
        {kFrontView, {340, 155}},  // (2.5, 1, 0)
        {kTopView, {340, 175}},    // (2.5, 0, 1): z runs down the screen
        {kRightView, {290, 155}},  // (0, 1, 2.5): z runs to the left
    };
    for (const auto& c : cases) {
        state.SetProjection(c.type);
        ApplyPendingViewExtents(state);
        EXPECT_EQ(PlanePointScreenPosition(View(), 250000, 100000), c.expected) << c.type;
    }
    // In millimetres the same point is 2500 and 1000.
    state.SetProjection(kFrontView);
    UnitSets()[GetUnitSet()].SetUnitOf(kLengthUnits, 3);
    ASSERT_EQ(LengthUnitText(), "mm");
    EXPECT_EQ(PlanePointScreenPosition(View(), 250000000, 100000000), (TIntPoint{340, 155}));
    InitUnits();

    // The 3D projection has no plane: where the window's drawing position is.
    state.SetProjection(k3DView);
    dc.MoveTo(7, 8);
    EXPECT_EQ(PlanePointScreenPosition(View(), 250000, 100000), (TIntPoint{107, 58}));
}

TEST_F(ItemPositions, TheMiddlesOfTheGridsEdgesTruncateTowardZero) {
    TGridLines& grid = state.Grid(kFrontView);
    // Without grid lines there is no grid to answer from.
    EXPECT_EQ(GridEdgeScreenPosition(View(), TGridEdge::Top), origin);
    grid.computed = true;
    grid.vertical = {-31, -11, 9};
    grid.horizontal = {215, 195, 175, 155};
    const struct {
        TGridEdge edge;
        TIntPoint expected;
    } cases[] = {
        {TGridEdge::Top, {100 - 11, 50 + 155}},  // x: -22 / 2
        {TGridEdge::Bottom, {100 - 11, 50 + 215}},
        {TGridEdge::Left, {100 - 31, 50 + 185}},
        {TGridEdge::Right, {100 + 9, 50 + 185}},
    };
    for (const auto& c : cases) EXPECT_EQ(GridEdgeScreenPosition(View(), c.edge), c.expected) << int(c.edge);
    // Half of -31 + 0 is -15, not -16.
    grid.vertical = {-31, 0};
    EXPECT_EQ(GridEdgeScreenPosition(View(), TGridEdge::Top).x, 100 - 15);

    state.SetProjection(k3DView);
    EXPECT_EQ(GridEdgeScreenPosition(View(), TGridEdge::Left), origin);
}

}  // namespace
}  // namespace bw
