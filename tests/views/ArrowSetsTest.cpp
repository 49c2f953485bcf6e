// Arrow sets and the joint, member and section axes on the fixture's front view
// (x = 215 + 10 x, y = 115 - 10 y). At 96 pixels per inch the 6-point axis length is
// 8 pixels, so every axis arrow is 16 pixels long; the 7 points of the section axes are
// 9 pixels, so they are 18 long.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "graphics/Colours.h"
#include "tests/views/OverlayFixture.h"
#include "views/ArrowSets.h"
#include "views/DrawHelpers.h"

namespace bw {
namespace {

using namespace test;
using Kind = TDrawOp::Kind;

constexpr double kQuarterTurn = std::numbers::pi / 2.0;

struct TLine {
    TIntPoint from, to;
};

void ExpectLines(const std::vector<TDrawOp>& lines, const std::vector<TLine>& expected) {
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i].points[0], expected[i].from) << "line " << i;
        EXPECT_EQ(lines[i].points[1], expected[i].to) << "line " << i;
    }
}

struct TLabel {
    std::string text;
    TIntRect box;
};

// Each label's erased box, and its text from the box's left + 1 at its bottom - 1.
void ExpectLabels(const std::vector<TDrawOp>& ops, const std::vector<TLabel>& expected) {
    const std::vector<TDrawOp> boxes = OfKind(ops, Kind::EraseRect);
    std::vector<TDrawOp> texts = OfKind(ops, Kind::Text);
    ASSERT_EQ(boxes.size(), expected.size());
    ASSERT_EQ(texts.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(boxes[i].rect, expected[i].box) << expected[i].text;
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].points[0], (TIntPoint{expected[i].box.left + 1, expected[i].box.bottom - 1}))
            << expected[i].text;
        EXPECT_EQ(texts[i].colours.foreground, LabelColour);
    }
}

TEST(ArrowSet, DefaultsAndLabels) {
    TArrowSet set;
    EXPECT_EQ(set.labels, 1);
    EXPECT_EQ(set.arrowHeads, 0);
    EXPECT_EQ(set.headLength, 5);
    EXPECT_EQ(set.headWidth, 2);
    EXPECT_EQ(set.count, 3);
    EXPECT_EQ(set.base, (TPoint3D{0, 0, 0}));
    for (int i = 1; i <= 3; ++i) {
        const TArrowSetEntry& e = set.Entry(i);
        EXPECT_EQ(e.vector, (TPoint3D{0, 0, 0}));
        EXPECT_EQ(e.textOffset, (TPoint3D{0, 0, 0}));
        EXPECT_TRUE(e.text.empty());
        EXPECT_EQ(e.enabled, 1);
        EXPECT_EQ(e.useTextOffset, 0);
    }
    set.SetLabels("a", "b", "c");
    EXPECT_EQ(set.GetLabel(1), "a");
    EXPECT_EQ(set.GetLabel(3), "c");
    EXPECT_EQ(set.Entry(2).text, "b");
    EXPECT_EQ(set.GetLabel(0), "");
    EXPECT_EQ(set.GetLabel(4), "");
}

class ArrowSets : public OverlayFixture {};

// Tips along +x and +y; the third entry is disabled. The first text goes to its offset.
TEST_F(ArrowSets, ASetDrawsItsEnabledArrowsAndTexts) {
    TArrowSet set;
    set.SetLabels("P", "Q", "R");
    set.base = {1, 1, 0};
    set.Entry(1).vector = {2, 0, 0};
    set.Entry(1).useTextOffset = 1;
    set.Entry(1).textOffset = {0, -2, 0};
    set.Entry(2).vector = {0, 2, 0};
    set.Entry(3).vector = {-2, 0, 0};
    set.Entry(3).enabled = 0;
    const std::vector<TDrawOp> ops =
        Draw([&](TDrawTarget& dc, const TModelScene&) { DrawJointArrowSymbol(dc, state, set); });
    // Base (225, 105).
    ExpectLines(OfKind(ops, Kind::Line), {{{245, 105}, {225, 105}}, {{225, 85}, {225, 105}}});
    // "P" below its offset point (225, 125), "Q" above its tip.
    ExpectLabels(ops, {{"P", {221, 125, 229, 137}}, {"Q", {221, 73, 229, 85}}});

    set.count = 1;
    set.labels = 0;
    set.arrowHeads = 1;
    const std::vector<TDrawOp> arrow =
        Draw([&](TDrawTarget& dc, const TModelScene&) { DrawJointArrowSymbol(dc, state, set); });
    EXPECT_TRUE(OfKind(arrow, Kind::Text).empty());
    // The arrow runs from the base towards the tip, its head there.
    const std::vector<TDrawOp> shaft = OfKind(arrow, Kind::Line);
    ASSERT_EQ(shaft.size(), 1u);
    EXPECT_EQ(shaft[0].points[0].x, 225);
    EXPECT_GT(shaft[0].points[1].x, 225);
    EXPECT_EQ(OfKind(arrow, Kind::FillPolygon).size(), 1u);
}

// Rz(90) Rx(90): x' along global +Y, y' along +Z (straight at the viewer: left out with
// its text), z' along +X.
TEST_F(ArrowSets, JointAxesFollowTheJointsOrientation) {
    AddJoints(model, {{0, 0, 0}, {4, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    model.Joints.At(1).SetOrientation({kQuarterTurn, 0, kQuarterTurn});
    const std::vector<TDrawOp> ops = Draw(DrawJointAxes);
    ExpectLines(OfKind(ops, Kind::Line), {{{215, 99}, {215, 115}}, {{231, 115}, {215, 115}}});
    ExpectLabels(ops, {{"x'", {208, 87, 222, 99}}, {"z'", {231, 109, 245, 120}}});
    const std::vector<TDrawOp> lines = OfKind(ops, Kind::Line);
    EXPECT_EQ(lines[0].colours.foreground, NearestDeviceColour(colours.GetNamedColour(NamedColour::JointAxes)));
    EXPECT_EQ(lines[0].state.penWidth, 1);

    // Joints without their own axes get none.
    model.Joints.At(1).SetOrientation({0, 0, 0});
    EXPECT_TRUE(Draw(DrawJointAxes).empty());
}

// A member along global x has the global axes as its own; z' points at the viewer.
TEST_F(ArrowSets, MemberAxesAtTheMiddleOrAtOneThird) {
    AddJoints(model, {{0, 0, 0}, {4, 0, 0}, {0, 5, 0}, {0, 7, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    ASSERT_TRUE(model.AddSpringMember(3, 4));
    struct TCase {
        int sectionAxes;
        int x;  // of the member's axes origin
    };
    // 0.5 of 40 pixels, or 0.333 of them (13.32, rounded).
    for (const TCase c : {TCase{0, 235}, TCase{1, 228}}) {
        flags.sectionAxes = c.sectionAxes;
        const std::vector<TDrawOp> ops = Draw(DrawMemberAxes);
        // The spring member, from (0, 5) up along global y: x' up, y' to -x, at its middle (215, 55).
        ExpectLines(OfKind(ops, Kind::Line), {{{c.x + 16, 115}, {c.x, 115}},
                                              {{c.x, 99}, {c.x, 115}},
                                              {{215, 39}, {215, 55}},
                                              {{199, 55}, {215, 55}}});
        const std::vector<TDrawOp> lines = OfKind(ops, Kind::Line);
        EXPECT_EQ(lines[0].state.penWidth, 2);
        EXPECT_EQ(lines[0].colours.foreground,
                  NearestDeviceColour(colours.GetNamedColour(NamedColour::MemberAxes)));
        EXPECT_EQ(OfKind(ops, Kind::Text).size(), 4u);
    }
}

// A member along global z: y' up, z' along -X, so the section's x axis (along -z') points
// to +X. Attribute 13 turns the section's y axis the other way.
TEST_F(ArrowSets, SectionAxesAlongYAndMinusZ) {
    AddJoints(model, {{0, 0, 0}, {0, 0, 4}});
    ASSERT_TRUE(model.AddMember(1, 2));
    std::vector<TDrawOp> ops = Draw(DrawSectionAxes);
    ExpectLines(OfKind(ops, Kind::Line), {{{215, 97}, {215, 115}}, {{233, 115}, {215, 115}}});
    ExpectLabels(ops, {{"y", {211, 85, 219, 97}}, {"x", {233, 109, 241, 120}}});
    EXPECT_EQ(OfKind(ops, Kind::Line)[0].colours.foreground,
              NearestDeviceColour(colours.GetNamedColour(NamedColour::SectionAxes)));

    model.Members.At(1).MemberFlags |= MemberFlag::FlipXX;
    ops = Draw(DrawSectionAxes);
    ExpectLines(OfKind(ops, Kind::Line), {{{215, 133}, {215, 115}}, {{233, 115}, {215, 115}}});
    EXPECT_EQ(OfKind(ops, Kind::EraseRect)[0].rect, (TIntRect{211, 133, 219, 145}));
}

// With member axes on, the section axes move to two thirds: along global x (y' up,
// -z' away from the viewer) the origin is at 215 + 0.667 x 40 = 241.68, drawn at 242.
TEST_F(ArrowSets, SectionAxesMoveToTwoThirdsBesideMemberAxes) {
    AddJoints(model, {{0, 0, 0}, {4, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    flags.memberAxes = 1;
    const std::vector<TDrawOp> lines = OfKind(Draw(DrawSectionAxes), Kind::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].points[0], (TIntPoint{242, 97}));
    EXPECT_EQ(lines[0].points[1], (TIntPoint{242, 115}));
}

}  // namespace
}  // namespace bw
