// The texts beside joints, members and sections and the overlays' order and switches,
// on the fixture's front view (x = 215 + 10 x, y = 115 - 10 y) with a font 12 pixels
// high (ascent 10), 6 pixels a character. A text of width W at reference point (x, y)
// on line k stands in the box x - W/2 .. x + W/2, y + 12 k .. y + 12 (k + 1), its
// baseline at the box's top + 10.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/BusyState.h"
#include "tests/views/OverlayFixture.h"
#include "views/ModelTexts.h"

namespace bw {
namespace {

using namespace test;
using Kind = TDrawOp::Kind;

struct TText {
    std::string text;
    TIntRect box;
};

void ExpectTexts(const std::vector<TDrawOp>& ops, const std::vector<TText>& expected) {
    const std::vector<TDrawOp> boxes = OfKind(ops, Kind::EraseRect);
    const std::vector<TDrawOp> texts = OfKind(ops, Kind::Text);
    ASSERT_EQ(texts.size(), expected.size());
    ASSERT_EQ(boxes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(boxes[i].rect, expected[i].box) << expected[i].text;
        EXPECT_EQ(texts[i].points[0], (TIntPoint{expected[i].box.left, expected[i].box.top + 10})) << expected[i].text;
    }
}

// Metres and the fixed three-decimal numbers; the busy state not aborted.
class ModelTexts : public OverlayFixture {
protected:
    void SetUp() override { sections.GetGroup(1).Section(1).name = "UB1"; }

    // A 4 m member along x, its midpoint at (235, 115), with the library's section.
    void AddMemberWithSection() {
        AddJoints(model, {{0, 0, 0}, {4, 0, 0}});
        ASSERT_TRUE(model.AddMember(1, 2));
        model.Members.At(1).Section = {1, 1};
    }

private:
    DisplayUnitsScope units_;
};

TEST_F(ModelTexts, MemberTextLines) {
    struct TCase {
        const char* what;
        int numbers, sectionNames, lengths;
        bool withSection;
        std::vector<TText> texts;
    };
    const TText name{"UB1", {226, 103, 244, 115}};
    const TCase cases[] = {
        {"name above, number below, length one line lower", 1, 1, 1, true,
         {name, {"1", {232, 115, 238, 127}}, {"4 m", {226, 127, 244, 139}}}},
        {"the line below the midpoint stays empty", 1, 0, 1, true,
         {{"1", {232, 103, 238, 115}}, {"4 m", {226, 127, 244, 139}}}},
        {"a length alone just below", 0, 0, 1, true, {{"4 m", {226, 115, 244, 127}}}},
        {"no section: the number still moves down", 1, 1, 0, false, {{"1", {232, 115, 238, 127}}}},
        {"section names alone", 0, 1, 0, true, {name}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        model.Initialise();
        AddMemberWithSection();
        if (!c.withSection) model.Members.At(1).Section = {0, 0};
        flags.memberNumbers = c.numbers;
        flags.sectionNames = c.sectionNames;
        flags.memberLengths = c.lengths;
        const std::vector<TDrawOp> ops = Draw(DrawModelOverlays);
        ExpectTexts(ops, c.texts);
        for (const TDrawOp& op : OfKind(ops, Kind::Text))
            EXPECT_EQ(op.colours.foreground, NearestDeviceColour(colours.GetNamedColour(NamedColour::Labels)));
    }
}

// Labels follow the number; the group's name follows " - ".
TEST_F(ModelTexts, LabelsAndGroupNames) {
    AddMemberWithSection();
    model.Members.At(1).Label = "Rafter";
    model.Groups.SetSize(1);
    model.Groups.At(1).Name = "Roof";
    model.Members.At(1).GroupNumber = 1;
    flags.memberNumbers = flags.memberLabels = flags.groupNames = 1;
    // "1 (Rafter) - Roof": 17 characters, 102 pixels.
    ExpectTexts(Draw(DrawMemberTexts), {{"1 (Rafter) - Roof", {184, 103, 286, 115}}});
    flags.memberNumbers = 0;
    ExpectTexts(Draw(DrawMemberTexts), {{"Rafter - Roof", {196, 103, 274, 115}}});
    // A group number beyond the model's groups names nothing.
    model.Members.At(1).GroupNumber = 7;
    ExpectTexts(Draw(DrawMemberTexts), {{"Rafter", {217, 103, 253, 115}}});
}

// A design member of two members along x, then member 3 up from its end: the entry's
// text stands half way along it, above, or below the member texts when they are on.
TEST_F(ModelTexts, DesignMemberNumbersAndLabels) {
    AddJoints(model, {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {8, 3, 0}});
    for (int j = 1; j <= 3; ++j) ASSERT_TRUE(model.AddMember(j, j + 1));
    TDesignMember beam;
    beam.MemberNumbers.Add(1);
    beam.MemberNumbers.Add(2);
    beam.Name = "Beam";
    model.DesignMembers.Add(beam);
    model.RebuildDesignMemberLinks();
    ASSERT_EQ(model.DesignEntries.Count(), 2);
    struct TCase {
        const char* what;
        int numbers, labels, memberNumbers;
        std::vector<TText> texts;
    };
    const TCase cases[] = {
        {"numbers with the label", 1, 1, 0, {{"1 (Beam)", {231, 103, 279, 115}}, {"2", {292, 88, 298, 100}}}},
        {"numbers alone", 1, 0, 0, {{"1", {252, 103, 258, 115}}, {"2", {292, 88, 298, 100}}}},
        {"labels alone: a single member has none", 0, 1, 0, {{"Beam", {243, 103, 267, 115}}}},
        {"below the member numbers", 1, 0, 1,
         {{"1", {232, 103, 238, 115}},
          {"2", {272, 103, 278, 115}},
          {"3", {292, 88, 298, 100}},
          {"1", {252, 115, 258, 127}},
          {"2", {292, 100, 298, 112}}}},
        {"neither box ticked", 0, 0, 0, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        flags.designMemberNumbers = c.numbers;
        flags.designMemberLabels = c.labels;
        flags.memberNumbers = c.memberNumbers;
        const std::vector<TDrawOp> ops = Draw(DrawModelOverlays);
        ExpectTexts(ops, c.texts);
        const std::vector<TDrawOp> texts = OfKind(ops, Kind::Text);
        if (!texts.empty())
            EXPECT_EQ(texts.back().colours.foreground,
                      NearestDeviceColour(colours.GetNamedColour(NamedColour::DesignMembers)));
    }
}

// Joints at the top edge: their texts show although the boxes lie above the visible
// area, while the member's number there is left out.
TEST_F(ModelTexts, JointTextsShowOffTheAreaMemberTextsDoNot) {
    AddJoints(model, {{0, 11.5, 0}, {4, 11.5, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    model.Joints.At(2).Label = "Ridge";
    flags.jointNumbers = flags.memberNumbers = 1;
    ExpectTexts(Draw(DrawModelOverlays), {{"1", {212, -12, 218, 0}}, {"2", {252, -12, 258, 0}}});
    flags.jointLabels = 1;
    ExpectTexts(Draw(DrawJointTexts), {{"1", {212, -12, 218, 0}}, {"2 (Ridge)", {228, -12, 282, 0}}});
    flags.jointNumbers = 0;
    ExpectTexts(Draw(DrawJointTexts), {{"Ridge", {240, -12, 270, 0}}});
}

// End 2 offset by 3 m up: the member runs from (0, 0) to (4, 3), 5 m long, its drawn
// midpoint halfway to (255, 85). The spring member beside it is 2 m.
TEST_F(ModelTexts, LengthsAndMidpointsIncludeRigidOffsets) {
    AddMemberWithSection();
    model.Members.At(1).SetEndOffset(2, {0, 3, 0});
    AddJoints(model, {{0, -5, 0}, {2, -5, 0}});
    ASSERT_TRUE(model.AddSpringMember(3, 4));
    EXPECT_DOUBLE_EQ(MemberLength(model, 1), 5.0);
    EXPECT_DOUBLE_EQ(SpringMemberLength(model, 1), 2.0);
    const TStructureScene scene = Scene();
    EXPECT_EQ(MemberMidpointOnScreen(scene, 1), (TIntPoint{235, 100}));
    EXPECT_EQ(SpringMemberMidpointOnScreen(scene, 1), (TIntPoint{225, 165}));
    flags.memberLengths = 1;
    ExpectTexts(Draw(DrawModelOverlays), {{"5 m", {226, 100, 244, 112}}, {"2 m", {216, 165, 234, 177}}});
}

TEST_F(ModelTexts, OverlaysFollowTheirSwitches) {
    AddMemberWithSection();
    model.Joints.At(1).SetOrientation({1, 0, 0});
    AddJoints(model, {{0, -5, 0}, {2, -5, 0}});
    ASSERT_TRUE(model.AddSpringMember(3, 4));
    // Joint axes belong to the structure pass, not to the overlays.
    flags.jointAxes = 1;
    EXPECT_TRUE(Draw(DrawModelOverlays).empty());

    flags.memberLengths = 1;
    ExpectTexts(Draw(DrawModelOverlays), {{"4 m", {226, 115, 244, 127}}, {"2 m", {216, 165, 234, 177}}});

    // All of them: joint texts, section names, section axes, member axes, member texts.
    flags.jointNumbers = flags.sectionNames = flags.sectionAxes = flags.memberAxes = 1;
    std::vector<std::string> order;
    for (const TDrawOp& op : OfKind(Draw(DrawModelOverlays), Kind::Text)) order.push_back(op.text);
    const std::vector<std::string> expected = {"1", "2", "3", "4", "UB1", "y", "x", "x'", "y'", "x'", "y'", "4 m", "2 m"};
    EXPECT_EQ(order, expected);

    BeginBusy(0);
    SetAborted(1);
    EXPECT_TRUE(Draw(DrawModelOverlays).empty());
    EndBusy();
}

// Texts in black on erased boxes in the "Background" colour on screen; the context's
// colours come back afterwards.
TEST_F(ModelTexts, TextBoxesTakeTheBackgroundOnScreen) {
    AddMemberWithSection();
    flags.memberNumbers = 1;
    Scene();
    TRecordingContext dc({0, 0, 430, 230});
    dc.Begin(nullptr, false);
    const TColour grey{0x8000, 0x8000, 0x8000, 0};
    TModelScene scene{Scene(), flags, colours, state, numbers};
    scene.structure.colours.background = {0xFFFF, 0xFFFF, 0, 0};
    dc.SetBackColour(grey);
    DrawMemberTexts(dc, scene);
    const std::vector<TDrawOp> boxes = OfKind(dc.ops, Kind::EraseRect);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].colours.background, NearestDeviceColour(scene.structure.colours.background));
    EXPECT_EQ(dc.GetBackColour(), NearestDeviceColour(grey));

    dc.ops.clear();
    dc.SetPictureMode(true);
    DrawMemberTexts(dc, scene);
    EXPECT_EQ(OfKind(dc.ops, Kind::EraseRect)[0].colours.background, NearestDeviceColour(grey));
    dc.End();
}

// Australian units: kN-m, kN, kN/m, mm, MPa, degrees C.
TEST_F(ModelTexts, ValueLabelsByKind) {
    struct TCase {
        int kind;
        double value;
        const char* text;
    };
    const TCase cases[] = {
        {0, -2.5, "2.5"},   {1, 3000.0, "3"},     {2, -12500.0, "12.5"}, {3, 12500.0, "12.5"},
        {4, -0.0125, "12.5"}, {5, 2.5e8, "250"}, {6, 20.0, "20"},       {7, 1.0, ""},
    };
    for (const TCase& c : cases) EXPECT_EQ(ValueLabelText(c.kind, c.value, numbers), c.text) << c.kind;

    // Beside the text point on the side away from the base: to the right of (100, 50).
    const std::vector<TDrawOp> ops = Draw([](TDrawTarget& dc, const TModelScene& scene) {
        DrawValueLabel(dc, 2, {80, 50}, {100, 50}, -12500.0, scene.numbers);
    });
    const std::vector<TDrawOp> texts = OfKind(ops, Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "12.5");
    EXPECT_EQ(OfKind(ops, Kind::EraseRect)[0].rect, (TIntRect{100, 44, 126, 55}));
    EXPECT_TRUE(Draw([](TDrawTarget& dc, const TModelScene& scene) {
                    DrawValueLabel(dc, 9, {0, 0}, {10, 0}, 1.0, scene.numbers);
                }).empty());
}

}  // namespace
}  // namespace bw
