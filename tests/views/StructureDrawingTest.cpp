// The structure pass of the model windows on a recording context: which members,
// spring members and joints it draws, in which colour and order, and the screen
// geometry of member ends with rigid offsets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/Colours.h"
#include "graphics/RecordingContext.h"
#include "tests/views/StructureFixture.h"

namespace bw {
namespace {

using namespace test;

constexpr TColour kRed = kSectionRed;
constexpr TColour kGreen{0, 0xFF00, 0, 0};
constexpr TColour kYellow{0xFF00, 0xFF00, 0, 0};

// What the context keeps of a colour: its device bytes.
TColour Shown(const TColour& c) { return NearestDeviceColour(c); }

class StructureDrawing : public StructureFixture {
protected:
    std::vector<TDrawOp> Draw(int kind = ViewKind::Frame) {
        TRecordingContext dc({0, 0, 430, 230});
        dc.Begin(nullptr, false);
        dc.SetTextColour(kYellow);
        DrawFrameStructure(dc, Scene(kind));
        // The pass leaves the context as it found it.
        EXPECT_EQ(dc.GetTextColour(), kYellow);
        EXPECT_EQ(dc.GetPenStyle(), kPenStyleKind);
        dc.End();
        return dc.ops;
    }

    static std::vector<TDrawOp> OfKind(const std::vector<TDrawOp>& ops, TDrawOp::Kind kind) {
        std::vector<TDrawOp> found;
        for (const TDrawOp& op : ops)
            if (op.kind == kind) found.push_back(op);
        return found;
    }
};

TEST_F(StructureDrawing, AModelOfJointsAloneDrawsNothing) {
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {2, 3, 0}});
    EXPECT_TRUE(Draw().empty());
}

TEST_F(StructureDrawing, MarkersAndLinesOfASmallFrame) {
    AddJoints(model, {{0, 0, 0}, {2, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    const std::vector<TDrawOp> ops = Draw();
    const std::vector<TDrawOp> lines = OfKind(ops, TDrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points[0], (TIntPoint{215, 115}));
    EXPECT_EQ(lines[0].points[1], (TIntPoint{235, 115}));
    // Joints after members; a 3 x 3 square about each point, solid, without an outline.
    const std::vector<TDrawOp> markers = OfKind(ops, TDrawOp::Kind::FillRect);
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].rect, (TIntRect{214, 114, 217, 117}));
    EXPECT_EQ(markers[1].rect, (TIntRect{234, 114, 237, 117}));
    EXPECT_EQ(markers[0].outline, kOutlineNone);
    EXPECT_EQ(ops.back().kind, TDrawOp::Kind::FillRect);

    switches.joints = false;
    EXPECT_TRUE(OfKind(Draw(), TDrawOp::Kind::FillRect).empty());
}

// A 25-pixel member loses 25 / 10 = 2 pixels at each end, in the Frame window only.
TEST_F(StructureDrawing, ShrinkMembersInTheFrameWindowOnly) {
    AddJoints(model, {{0, 0, 0}, {2.5, 0, 0}, {0, 0, 0}, {0, -2.5, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    ASSERT_TRUE(model.AddMember(3, 4));
    switches.shrinkMembers = true;
    struct TCase {
        int kind;
        TIntPoint a1, b1, a2, b2;
    };
    const TCase cases[] = {
        {ViewKind::Frame, {217, 115}, {238, 115}, {215, 117}, {215, 138}},
        {ViewKind::Load, {215, 115}, {240, 115}, {215, 115}, {215, 140}},
        {ViewKind::Plot, {215, 115}, {240, 115}, {215, 115}, {215, 140}},
    };
    for (const TCase& c : cases) {
        const std::vector<TDrawOp> lines = OfKind(Draw(c.kind), TDrawOp::Kind::Line);
        ASSERT_EQ(lines.size(), 2u) << c.kind;
        EXPECT_EQ(lines[0].points[0], c.a1) << c.kind;
        EXPECT_EQ(lines[0].points[1], c.b1) << c.kind;
        EXPECT_EQ(lines[1].points[0], c.a2) << c.kind;
        EXPECT_EQ(lines[1].points[1], c.b2) << c.kind;
    }
}

// Member 1 inside the Frame window's box, member 2 with its second joint outside.
class StructureClipping : public StructureDrawing {
protected:
    void SetUp() override {
        AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {9, 1, 0}});
        ASSERT_TRUE(model.AddMember(1, 2));
        ASSERT_TRUE(model.AddMember(3, 4));
        state.ClipBox() = {5, -1, 5, -1, 1, -1};
        switches.sectionColours = false;
    }
};

TEST_F(StructureClipping, InvisibleHidesGrayDrawsFirstInTheClippingColour) {
    struct TCase {
        int clipMode;
        int kind;
        std::vector<int> lineStarts;  // x of each line's start, in order
        std::vector<TColour> colours;
    };
    const TColour text = SystemDrawColours().foreground;
    const std::vector<TCase> cases = {
        {1, ViewKind::Frame, {215, 215}, {text, text}},
        {3, ViewKind::Frame, {215}, {text}},
        {2, ViewKind::Frame, {215, 215}, {Shown(colours.clipping), text}},
        {2, ViewKind::Load, {215, 215}, {Shown(colours.clipping), text}},
        {1, ViewKind::Plot, {215, 215}, {Shown(colours.clipping), Shown(colours.clipping)}},
    };
    for (const TCase& c : cases) {
        clipMode = c.clipMode;
        const std::vector<TDrawOp> lines = OfKind(Draw(c.kind), TDrawOp::Kind::Line);
        ASSERT_EQ(lines.size(), c.lineStarts.size()) << "clip " << c.clipMode << " kind " << c.kind;
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].colours.foreground, c.colours[i]) << "clip " << c.clipMode << " line " << i;
        if (c.clipMode == 2) {
            // The dimmed member 2 (from joint 3 at y = 105) comes before the visible one.
            EXPECT_EQ(lines[0].points[0].y, 105);
            EXPECT_EQ(lines[1].points[0].y, 115);
        }
    }
}

TEST_F(StructureClipping, DimmedJointsInTheClippingColourVisibleOnesInThePassColour) {
    clipMode = 2;
    switches.sectionColours = true;
    model.Members.At(1).Section = {1, 1};  // red
    const std::vector<TDrawOp> markers = OfKind(Draw(), TDrawOp::Kind::FillRect);
    ASSERT_EQ(markers.size(), 4u);  // joint 4 is dimmed; 1, 2 and 3 are inside
    EXPECT_EQ(markers[0].rect.left, 304);
    EXPECT_EQ(markers[0].colours.foreground, Shown(colours.clipping));
    // Not the red of the member drawn last.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(markers[i].colours.foreground, SystemDrawColours().foreground);
}

TEST_F(StructureDrawing, MemberColoursFromGroupsOrSections) {
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}});
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(model.AddMember(1, 2));
    model.Groups.SetSize(1);
    model.Groups.At(1).Colour = kGreen;
    model.Members.At(1).GroupNumber = 1;
    model.Members.At(1).Section = {1, 1};
    model.Members.At(2).Section = {2, 1};  // no group 2 in the library
    model.Members.At(3).Section = {1, 2};  // no section 2 in group 1
    model.Members.At(4).GroupNumber = 3;   // no such group
    const TColour text = SystemDrawColours().foreground;
    struct TCase {
        bool groups, sections;
        int member;
        std::optional<TColour> expected;
    };
    const TCase cases[] = {
        {true, false, 1, kGreen}, {true, false, 4, text},      {true, false, 2, text},
        {false, true, 1, kRed},   {false, true, 2, text},      {false, true, 3, text},
        {true, true, 1, kGreen},  {false, false, 1, std::nullopt},
    };
    for (const TCase& c : cases) {
        switches.groupColours = c.groups;
        switches.sectionColours = c.sections;
        EXPECT_EQ(MemberDisplayColour(Scene(), c.member), c.expected)
            << "groups " << c.groups << " sections " << c.sections << " member " << c.member;
    }
    // Only the Frame window draws members in their own colours.
    switches.groupColours = false;
    switches.sectionColours = true;
    EXPECT_EQ(OfKind(Draw(ViewKind::Frame), TDrawOp::Kind::Line)[0].colours.foreground, kRed);
    EXPECT_EQ(OfKind(Draw(ViewKind::Load), TDrawOp::Kind::Line)[0].colours.foreground, text);
}

// An offset at end 2 only: the member line starts at joint 1 and ends at the offset
// end, and one offset segment runs from joint 2 to it.
TEST_F(StructureDrawing, AnOffsetAtTheSecondEndOnly) {
    AddJoints(model, {{0, 0, 0}, {4, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    model.Members.At(1).SetEndOffset(2, {0, 2, 0});
    const TStructureScene scene = Scene();
    EXPECT_EQ(MemberScreenPoint(scene, 1, 2, 0), (TIntPoint{255, 115}));
    EXPECT_EQ(MemberEndScreenPoint(scene, 1, 1, 0), (TIntPoint{215, 115}));
    EXPECT_EQ(MemberEndScreenPoint(scene, 1, 2, 0), (TIntPoint{255, 95}));

    const std::vector<TDrawOp> lines = OfKind(Draw(), TDrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points[0], (TIntPoint{215, 115}));
    EXPECT_EQ(lines[0].points[1], (TIntPoint{255, 95}));
    EXPECT_EQ(lines[1].points[0], (TIntPoint{255, 115}));
    EXPECT_EQ(lines[1].points[1], (TIntPoint{255, 95}));
    EXPECT_EQ(lines[1].colours.foreground, Shown(colours.memberOffsets));

    switches.memberOffsets = false;
    EXPECT_EQ(OfKind(Draw(), TDrawOp::Kind::Line).size(), 1u);
}

// An offset given in member axes is turned to global axes: along a member on global x,
// the member's y axis points up.
TEST_F(StructureDrawing, OffsetsInMemberAxesAreTurnedToTheMember) {
    AddJoints(model, {{0, 0, 0}, {4, 0, 0}});
    ASSERT_TRUE(model.AddSpringMember(1, 2));
    TSpringMember& spring = model.SpringMembers.At(1);
    spring.SetEndOffset(1, {1, 0, 0});
    spring.SetEndOffset(2, {0, 2, 0});
    const TStructureScene scene = Scene();
    const TScreenSegment global = SpringMemberScreenSegment(scene, 1, 0);
    EXPECT_EQ(global.a, (TIntPoint{225, 115}));
    EXPECT_EQ(global.b, (TIntPoint{255, 95}));
    spring.MemberFlags |= MemberFlag::OffsetsInMemberAxes;
    spring.EndOffsets = {TPoint3D{0, 1, 0}, TPoint3D{-1, 0, 0}};
    const TScreenSegment local = SpringMemberScreenSegment(Scene(), 1, 0);
    EXPECT_EQ(local.a, (TIntPoint{215, 105}));
    EXPECT_EQ(local.b, (TIntPoint{245, 115}));  // end 2 by the same rule as end 1
}

TEST_F(StructureDrawing, SpringMembersDashDotDotInTheirColourButNotInThePlotWindow) {
    AddJoints(model, {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {9, 1, 0}});
    ASSERT_TRUE(model.AddSpringMember(1, 2));
    ASSERT_TRUE(model.AddSpringMember(3, 4));
    ASSERT_TRUE(model.AddMember(3, 4));
    ASSERT_TRUE(model.AddMember(1, 2));
    state.ClipBox() = {5, -1, 5, -1, 1, -1};
    clipMode = 2;
    switches.sectionColours = false;
    // Dimmed member 1, dimmed spring 2, then member 2, spring 1.
    for (int kind : {ViewKind::Frame, ViewKind::Plot}) {
        const std::vector<TDrawOp> lines = OfKind(Draw(kind), TDrawOp::Kind::Line);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0].state.penStyle, kPenStyleKind);
        EXPECT_EQ(lines[1].state.penStyle, kPenStyleDashDotDot);
        EXPECT_EQ(lines[1].colours.foreground, Shown(colours.clipping));
        // The member after a spring member is solid again.
        EXPECT_EQ(lines[2].state.penStyle, kPenStyleKind);
        EXPECT_EQ(lines[3].state.penStyle, kPenStyleDashDotDot);
        EXPECT_EQ(lines[3].colours.foreground,
                  Shown(kind == ViewKind::Plot ? colours.clipping : colours.springMembers));
    }
}

class RecordingBands : public TDesignMemberBands {
public:
    void DrawBand(TDrawTarget&, const TIntPoint& a, const TIntPoint& b, int kind, const TColour& colour) override {
        bands.push_back({a, b});
        EXPECT_EQ(kind, ViewKind::Frame);
        last = colour;
    }
    std::vector<TScreenSegment> bands;
    TColour last;
};

TEST_F(StructureDrawing, DesignMemberBandsUnderVisibleFrameMembersOfDesignMembers) {
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {-30, 0, 0}, {30, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    ASSERT_TRUE(model.AddMember(2, 3));
    ASSERT_TRUE(model.AddMember(3, 4));
    model.Members.At(1).DesignMemberNumber = 1;
    model.Members.At(3).DesignMemberNumber = 2;  // crosses the whole view
    RecordingBands recording;
    bands = &recording;
    Draw(ViewKind::Load);
    EXPECT_TRUE(recording.bands.empty());
    Draw(ViewKind::Frame);
    ASSERT_EQ(recording.bands.size(), 2u);
    EXPECT_EQ(recording.bands[0].a, (TIntPoint{215, 115}));
    // Along the segment clipped to the drawing rectangle.
    EXPECT_EQ(recording.bands[1].a.x, 0);
    EXPECT_EQ(recording.bands[1].b.x, 430);
    EXPECT_EQ(recording.last, colours.designMembers);
    switches.designMembers = false;
    recording.bands.clear();
    Draw(ViewKind::Frame);
    EXPECT_TRUE(recording.bands.empty());
}

TEST_F(StructureDrawing, OnScreenTestsAndPictureMode) {
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {100, 0, 0}, {101, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    ASSERT_TRUE(model.AddMember(3, 4));
    ASSERT_TRUE(model.AddSpringMember(3, 4));
    const TStructureScene scene = Scene();
    TRecordingContext dc({0, 0, 430, 230});
    dc.Begin(nullptr, false);
    for (bool useDrawRect : {false, true}) {
        EXPECT_TRUE(MemberOnScreen(dc, scene, 1, useDrawRect));
        EXPECT_FALSE(MemberOnScreen(dc, scene, 2, useDrawRect));
        EXPECT_FALSE(SpringMemberOnScreen(dc, scene, 1, useDrawRect));
        EXPECT_TRUE(JointOnScreen(dc, scene, 1, useDrawRect));
        EXPECT_FALSE(JointOnScreen(dc, scene, 3, useDrawRect));
    }
    // Within 2 pixels of the drawing rectangle counts.
    EXPECT_TRUE(RectOnScreen(dc, {431, 10, 440, 20}, true));
    EXPECT_FALSE(RectOnScreen(dc, {432, 10, 440, 20}, true));
    // An offset that reaches into the view brings the spring member on screen.
    model.SpringMembers.At(1).SetEndOffset(1, {-90, 0, 0});
    EXPECT_TRUE(SpringMemberOnScreen(dc, Scene(), 1, false));
    dc.SetPictureMode(true);
    EXPECT_TRUE(MemberOnScreen(dc, scene, 2, false));
    EXPECT_TRUE(JointOnScreen(dc, scene, 3, true));
    dc.End();
}

// At 600 dots per inch a printer's pixel sizes grow: 8 pixels a point gives 1 x 8 / 2.
TEST_F(StructureDrawing, PrintingScalesMarkersAndPens) {
    AddJoints(model, {{0, 0, 0}, {2, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    model.Members.At(1).SetEndOffset(1, {0, 1, 0});
    TRecordingContext dc({0, 0, 430, 230}, 600);
    dc.SetPrinting(true);
    dc.Begin(nullptr, false);
    DrawFrameStructure(dc, Scene());
    dc.End();
    const std::vector<TDrawOp> lines = OfKind(dc.ops, TDrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].state.penWidth, 4);
    EXPECT_EQ(lines[1].state.penWidth, 4);
    const std::vector<TDrawOp> markers = OfKind(dc.ops, TDrawOp::Kind::FillRect);
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].rect, (TIntRect{211, 111, 220, 120}));
}

TEST_F(StructureDrawing, BackgroundColourExceptWhilePrintingOrRecordingAPicture) {
    colours.background = kGreen;
    TRecordingContext dc;
    dc.Begin(nullptr, false);
    SetBackgroundColour(dc, colours);
    EXPECT_EQ(dc.GetBackColour(), kGreen);
    dc.SetBackColour(ColourWhite);
    dc.SetPictureMode(true);
    SetBackgroundColour(dc, colours);
    EXPECT_EQ(dc.GetBackColour(), Shown(ColourWhite));
    dc.SetPictureMode(false);
    dc.SetPrinting(true);
    SetBackgroundColour(dc, colours);
    EXPECT_EQ(dc.GetBackColour(), Shown(ColourWhite));
    dc.End();
}

}  // namespace
}  // namespace bw
