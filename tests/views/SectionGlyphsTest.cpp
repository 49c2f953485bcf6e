// Section glyphs on a recording context. The member runs along Z through the origin of
// the structure fixture's front view, so its cross-section faces the screen: y' is up and
// z' points to the left, and an offset (y, z) metres lands on (215 - 10 z, 115 - 10 y).
// At 96 pixels per inch the sizes are Y = 8, Z = 7, T = 3 and D = 24 pixels.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/RecordingContext.h"
#include "graphics/ViewExtents.h"
#include "sections/SectionLibrary.h"
#include "tests/views/StructureFixture.h"
#include "views/ModelScene.h"
#include "views/SectionGlyphs.h"

namespace bw {
namespace {

using namespace test;

using Stroke = std::vector<TIntPoint>;
using Segment = std::vector<TIntPoint>;

constexpr int Y = 8, Z = 7, T = 3;

// The screen point of a glyph offset in pixels.
TIntPoint At(int y, int z) { return {215 - z, 115 - y}; }

// The segments a set of strokes draws, in order.
std::vector<Segment> Segments(const std::vector<Stroke>& strokes) {
    std::vector<Segment> segments;
    for (const Stroke& s : strokes)
        for (std::size_t i = 1; i < s.size(); ++i) segments.push_back({s[i - 1], s[i]});
    return segments;
}

// The axis arrows: 4/3 Y = 10.7, 2/3 Z = 4.7, 2/3 Y = 5.3 and 4/3 Z = 9.3 pixels, each
// rounded.
const std::vector<Stroke> kAxisArrows{{At(2 * Y, 0), At(11, -5)},
                                      {At(2 * Y, 0), At(11, 5)},
                                      {At(2 * Y, 0), At(0, 0), At(0, 2 * Z), At(5, 9)},
                                      {At(0, 2 * Z), At(-5, 9)}};

class SectionGlyphs : public StructureFixture {
protected:
    SectionGlyphs() {
        AddJoints(model, {{0, 0, -2}, {0, 0, 2}});
        EXPECT_TRUE(model.AddMember(1, 2));
        model.Members.At(1).Section = {1, 1};
    }

    TSection& Section() { return sections.GetGroup(1).Section(1); }

    std::vector<Segment> Draw() {
        TRecordingContext dc({0, 0, 430, 230});
        dc.Begin(nullptr, false);
        dc.SetPenWidth(3);
        const TModelScene scene{Scene(), flags, colours, state, numbers};
        DrawSectionGlyphs(dc, scene);
        EXPECT_EQ(dc.GetPenWidth(), 3);
        dc.End();
        std::vector<Segment> segments;
        for (const TDrawOp& op : dc.OpsOf(TDrawOp::Kind::Line)) {
            EXPECT_EQ(op.state.penWidth, 1);
            segments.push_back(op.points);
        }
        return segments;
    }

    // A library drawing for the section.
    TSectionOutline& Drawing() {
        Section().outline = NewSectionOutline();
        return *Section().outline;
    }

    TDisplayFlags flags;
    TColourSettings colours;
};

TEST_F(SectionGlyphs, StrokesOfEveryShapeKind) {
    // The octagon's corners lie 5/12 Z = 2.9 pixels off the axes.
    const int c = 3;
    const struct {
        int shape;
        std::vector<Stroke> strokes;
    } cases[] = {
        {kShapeISection, {{At(Y, Z), At(Y, -Z)}, {At(-Y, Z), At(-Y, -Z)}, {At(Y, 0), At(-Y, 0)}}},
        {kShapeChannel, {{At(Y, -Z), At(Y, Z), At(-Y, Z), At(-Y, -Z)}}},
        {kShapeEqualAngle, {{At(Z, Z), At(-Z, Z), At(-Z, -Z)}}},
        {kShapeUnequalAngle, {{At(Y, Z), At(-Y, Z), At(-Y, -Z)}}},
        {kShapeTee, {{At(Y, Z), At(Y, -Z)}, {At(Y, 0), At(-Y, 0)}}},
        {kShapeRHS, {{At(Y, Z), At(Y, -Z), At(-Y, -Z), At(-Y, Z), At(Y, Z)}}},
        {kShapeSHS, {{At(Z, Z), At(Z, -Z), At(-Z, -Z), At(-Z, Z), At(Z, Z)}}},
        {kShapeTube,
         {{At(Z, c), At(Z, -c), At(c, -Z), At(-c, -Z), At(-Z, -c), At(-Z, c), At(-c, Z), At(c, Z), At(Z, c)}}},
        {kShapeRoundBar,
         {{At(Z, c), At(Z, -c), At(c, -Z), At(-c, -Z), At(-Z, -c), At(-Z, c), At(-c, Z), At(c, Z), At(Z, c)}}},
        {kShapeFlatBar, {{At(Y, Z), At(Y, -Z), At(-Y, -Z), At(-Y, Z), At(Y, Z)}}},
        {kShapeCSection, {{At(Y - T, -Z), At(Y, -Z), At(Y, Z), At(-Y, Z), At(-Y, -Z), At(T - Y, -Z)}}},
        {kShapeZSection, {{At(Y - T, Z), At(Y, Z), At(Y, 0), At(-Y, 0), At(-Y, -Z), At(T - Y, -Z)}}},
        {13, kAxisArrows},
        {0, kAxisArrows},
    };
    for (const auto& test : cases) {
        Section().shape = static_cast<int16_t>(test.shape);
        EXPECT_EQ(Draw(), Segments(test.strokes)) << "shape " << test.shape;
    }
}

TEST_F(SectionGlyphs, AMemberWithoutASectionShowsTheAxisArrows) {
    model.Members.At(1).Section = {0, 1};
    EXPECT_EQ(Draw(), Segments(kAxisArrows));
}

TEST_F(SectionGlyphs, FlippedSectionsAreDrawnFlipped) {
    Section().shape = kShapeChannel;
    model.Members.At(1).MemberFlags |= MemberFlag::FlipXX;
    EXPECT_EQ(Draw(), Segments({{At(-Y, -Z), At(-Y, Z), At(Y, Z), At(Y, -Z)}}));
    model.Members.At(1).MemberFlags = MemberFlag::FlipYY;
    EXPECT_EQ(Draw(), Segments({{At(Y, Z), At(Y, -Z), At(-Y, -Z), At(-Y, Z)}}));
}

TEST_F(SectionGlyphs, ZoomingKeepsTheGlyphsSize) {
    Section().shape = kShapeRHS;
    const std::vector<Segment> before = Draw();
    const TIntPoint centre = state.ProjectToScreen(TPoint3D{0, 0, 0});
    ShrinkView(state, 0.5);
    ASSERT_NE(state.ScreenToModelLength(10), 1.0);
    // The same outline about wherever the member's middle now lies.
    const TIntPoint moved = state.ProjectToScreen(TPoint3D{0, 0, 0});
    std::vector<Segment> after = Draw();
    for (Segment& segment : after)
        for (TIntPoint& p : segment) p = {p.x - moved.x + centre.x, p.y - moved.y + centre.y};
    EXPECT_EQ(after, before);
}

TEST_F(SectionGlyphs, ALibraryDrawingIsScaledToEighteenPoints) {
    // 0.2 m wide and 0.4 m deep: the depth becomes 24 pixels, a scale of 60 pixels a
    // metre; the section's (x, y) lands on (215 + 60 x, 115 - 60 y).
    Section().shape = kShapeISection;
    TSectionOutline& drawing = Drawing();
    ASSERT_TRUE(AddOutlineRect(kOutlineSolidRect, 0, -0.1, 0.2, 0.1, -0.2, 0, 0, drawing));
    EXPECT_EQ(Draw(), Segments({{{209, 103}, {221, 103}, {221, 127}, {209, 127}, {209, 103}}}));
}

TEST_F(SectionGlyphs, PolylinesAndCirclesOfADrawing) {
    // A closed triangle starts from its last point, an open line from its first; a
    // circle is the octagon with its corners 5/12 of the radius off its axes. The drawing
    // is 0.4 m across, so the scale is again 60 pixels a metre.
    TSectionOutline& drawing = Drawing();
    ASSERT_EQ(AddOutlinePolygon(kOutlineSolidPolygon, 3, 0, 0, drawing), 1);
    ASSERT_EQ(AddOutlinePolygon(kOutlineThinLine, 2, 0, 0, drawing), 1);
    ASSERT_TRUE(AddOutlineEllipse(kOutlineSolidEllipse, 0, 0.05, 0.05, 0.12, 0.12, 0, drawing));
    const TOutlinePoint triangle[] = {{-0.2f, -0.2f}, {0.2f, -0.2f}, {0.0f, 0.1f}};
    for (int k = 0; k < 3; ++k) drawing.polygons[0].points[k] = triangle[k];
    drawing.polygons[1].points[0] = {-0.2f, 0.2f};
    drawing.polygons[1].points[1] = {0.0f, 0.2f};
    // At (215 + 60 x, 115 - 60 y): the circle's centre is (218, 112), its flat sides 7.2
    // pixels and its corners 3 pixels off the centre's axes.
    const std::vector<Stroke> expected{
        {{215, 109}, {203, 127}, {227, 127}, {215, 109}},
        {{203, 103}, {215, 103}},
        {{225, 109}, {225, 115}, {221, 119}, {215, 119}, {211, 115}, {211, 109}, {215, 105}, {221, 105}, {225, 109}},
    };
    EXPECT_EQ(Draw(), Segments(expected));
}

TEST_F(SectionGlyphs, ADrawingWithoutExtentFallsBackToTheShape) {
    // One point has neither width nor height: the scale would divide by zero.
    Section().shape = kShapeTee;
    TSectionOutline& drawing = Drawing();
    ASSERT_EQ(AddOutlinePolygon(kOutlineSolidPolygon, 2, 0, 0, drawing), 1);
    drawing.polygons[0].points[0] = drawing.polygons[0].points[1] = {0.05f, 0.05f};
    EXPECT_EQ(Draw(), Segments({{At(Y, Z), At(Y, -Z)}, {At(Y, 0), At(-Y, 0)}}));
}

}  // namespace
}  // namespace bw
