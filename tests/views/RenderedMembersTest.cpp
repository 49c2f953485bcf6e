// Rendered member solids: the rings and faces of each section shape against hand-worked
// outlines and counts, ring points in global axes for members along x and z with a roll
// and flips, the half sizes and stations under the section scale and the rendered
// length, which entries become solids, and the passes that build no scene.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "graphics/RecordingContext.h"
#include "graphics/SceneShading.h"
#include "model/queries/MemberEnds.h"
#include "sections/SectionLibrary.h"
#include "tests/support/TestSupport.h"
#include "tests/views/StructureFixture.h"
#include "views/RenderedMembers.h"

namespace bw {
namespace {

// A CAD export that takes 3D faces: the renderer then keeps the model points.
class FaceExport : public TSceneExport {
public:
    int FormatCode() const override { return 3; }
    void ExportFace(const std::array<TPoint3D, 4>& corners) override { faces.push_back(corners); }
    void ExportMoveTo(const TPoint3D&) override {}
    void ExportPolyline(const TPoint3D&) override {}
    std::vector<std::array<TPoint3D, 4>> faces;
};

// Section values are stored as singles.
void ExpectPoint(const TPoint3D& p, const TPoint3D& expected, const char* what) {
    EXPECT_NEAR(p.x, expected.x, 1e-6) << what;
    EXPECT_NEAR(p.y, expected.y, 1e-6) << what;
    EXPECT_NEAR(p.z, expected.z, 1e-6) << what;
}

// A plot window's shape that leaves every member straight, with a ring at its middle.
class StraightThroughTheMiddle : public TSolidShape {
public:
    explicit StraightThroughTheMiddle(const TFrameModel& model) : model_(model) {}
    int Rings() const override { return 3; }
    TSceneColouring Colouring(bool, const TColour& member) const override { return {kSceneShaded, member, member}; }
    void Path(int m, double, bool, TSolidPath& path) override {
        const TPoint3D a = MemberEndPosition(model_, m, 1), b = MemberEndPosition(model_, m, 2);
        path = {};
        path.points = {a, ScaledVector(AddVectors(a, b), 0.5), b};
    }

private:
    const TFrameModel& model_;
};

class RenderedMembers : public test::StructureFixture {
protected:
    RenderedMembers() : dc({0, 0, 430, 230}) { dc.Begin(nullptr, false); }
    ~RenderedMembers() override { dc.End(); }

    int AddJoint(const TPoint3D& p) {
        EXPECT_EQ(model.AddJoint(p), 1);
        return model.Joints.Count();
    }
    int AddMember(int a, int b, SectionRef section = {}) {
        EXPECT_EQ(model.AddMember(a, b), 1);
        const int m = model.Members.Count();
        model.Members.At(m).Section = section;
        return m;
    }
    int AddMember(const TPoint3D& a, const TPoint3D& b, SectionRef section = {}) {
        const int j1 = AddJoint(a);
        return AddMember(j1, AddJoint(b), section);
    }

    // Into the face export unless `onScreen`.
    TRenderOutcome Render(int kind = ViewKind::Frame, bool onScreen = false, TSolidShape* shape = nullptr) {
        TRenderPass pass{dc,    state, renderer, settings, onScreen ? nullptr : &faceExport, [this] { ++symbolPasses; },
                         shape};
        return BuildRenderScene(kind, TModelScene{Scene(kind), flags, colourSettings, state, numbers}, pass);
    }

    TPoint3D Vertex(int n) const { return renderer.Vertex(n).point; }

    test::HeadlessPlatform platform;
    TRecordingContext dc;
    TSceneRenderer renderer;
    TRenderSettings settings;
    TDisplayFlags flags;
    TColourSettings colourSettings;
    FaceExport faceExport;
    int symbolPasses = 0;
};

TEST_F(RenderedMembers, PointsAndFacesOfEveryShapeKind) {
    struct Case {
        int shape;
        int points;
        int faces;
    };
    // Shape 0 stands for a code the table does not know, as does 14.
    const Case cases[] = {{kShapeISection, 6, 5}, {kShapeChannel, 4, 3},    {kShapeEqualAngle, 3, 2},
                          {kShapeUnequalAngle, 3, 2}, {kShapeTee, 4, 3},   {kShapeRHS, 4, 4},
                          {kShapeSHS, 4, 4},      {kShapeTube, 8, 8},       {kShapeRoundBar, 8, 8},
                          {kShapeFlatBar, 4, 4},  {kShapeCSection, 6, 5},   {kShapeZSection, 6, 5},
                          {13, 13, 8},            {0, 2, 1},                {14, 2, 1}};
    for (const Case& c : cases) {
        const int m = AddMember({0, 0, 0}, {1, 0, 0}, AddSizedSection(c.shape, 0.3, 0.15));
        const TRenderCounts two = CountRenderElements(model, sections, -m);
        EXPECT_EQ(two.vertices, 2 * c.points) << "shape " << c.shape;
        EXPECT_EQ(two.faces, c.faces) << "shape " << c.shape;
        const TRenderCounts seven = CountRenderElements(model, sections, -m, 7);
        EXPECT_EQ(seven.vertices, 7 * c.points) << "shape " << c.shape;
        EXPECT_EQ(seven.faces, 6 * c.faces) << "shape " << c.shape;
    }
    // A member without a section is a single plate.
    const int bare = AddMember({0, 0, 0}, {0, 1, 0});
    EXPECT_EQ(CountRenderElements(model, sections, -bare).vertices, 4);
    EXPECT_EQ(CountRenderElements(model, sections, -bare).faces, 1);
}

TEST(SectionRings, OutlinesOfTheSquareAndRoundShapes) {
    // An SHS whose D and B differ is a square of side 2B; a tube an octagon with flat
    // sides at the half sizes, 2 x 5/12 of them long.
    const TSectionRing shs = ShapeRing(kShapeSHS, 0.2, 0.1);
    for (const TSectionPoint& p : shs.points) {
        EXPECT_DOUBLE_EQ(std::fabs(p.y), 0.1);
        EXPECT_DOUBLE_EQ(std::fabs(p.z), 0.1);
    }
    const TSectionRing tube = ShapeRing(kShapeTube, 0.3, 0.12);
    ASSERT_EQ(tube.points.size(), 8u);
    EXPECT_DOUBLE_EQ(tube.points[0].y, 0.12);
    EXPECT_DOUBLE_EQ(tube.points[0].z, 0.05);
    EXPECT_DOUBLE_EQ(tube.points[1].z, -0.05);
    EXPECT_DOUBLE_EQ(tube.points[2].y, 0.05);
    EXPECT_DOUBLE_EQ(tube.points[2].z, -0.12);
    EXPECT_EQ(tube.edges.back().i, 8);
    EXPECT_EQ(tube.edges.back().j, 1);
    // An unequal angle keeps its depth, an equal one takes the width for both legs.
    EXPECT_DOUBLE_EQ(ShapeRing(kShapeUnequalAngle, 0.2, 0.1).points[0].y, 0.2);
    EXPECT_DOUBLE_EQ(ShapeRing(kShapeEqualAngle, 0.2, 0.1).points[0].y, 0.1);
}

TEST(SectionRings, AnOwnOutlineRunsItsPointsOnAcrossItsElements) {
    TSectionOutline outline;
    ASSERT_EQ(AddOutlinePolygon(kOutlineThinLine, 4, 1, 0.01, outline), 1);
    ASSERT_EQ(AddOutlinePolygon(kOutlineSolidPolygon, 4, 1, 0.0, outline), 1);
    ASSERT_EQ(AddOutlinePolygon(kOutlineSolidPolygon, 1, 1, 0.0, outline), 1);
    ASSERT_TRUE(AddOutlineEllipse(kOutlineSolidEllipse, 1, 0.1, 0.2, 0.05, 0.05, 0.0, outline));
    ASSERT_TRUE(AddOutlineRect(kOutlineSolidRect, 1, -0.1, 0.3, 0.2, -0.3, 0.0, 0.0, outline));
    outline.polygons.At(1).points[1] = {0.1f, 0.2f};
    const TSectionRing ring = OutlineRing(outline, 2.0);
    // 4 + 4 + 1 polygon points, 8 around the circle, 4 rectangle corners.
    ASSERT_EQ(ring.points.size(), 21u);
    // The open line has 3 faces, the closed polygon 4, the lone point none.
    ASSERT_EQ(ring.edges.size(), 3u + 4u + 8u + 4u);
    // Outline (x, y) is section (s y, -s x).
    EXPECT_NEAR(ring.points[1].y, 0.4, 1e-6);
    EXPECT_NEAR(ring.points[1].z, -0.2, 1e-6);
    EXPECT_EQ(ring.edges[3].i, 5);
    EXPECT_EQ(ring.edges[6].i, 8);
    EXPECT_EQ(ring.edges[6].j, 5);
    // The circle about (0.4, -0.2) of radius 0.1: first its top, then on round to -z.
    EXPECT_NEAR(ring.points[9].y, 0.5, 1e-6);
    EXPECT_NEAR(ring.points[9].z, -0.2, 1e-6);
    EXPECT_NEAR(ring.points[10].y, 0.4 + 0.07071, 1e-6);
    EXPECT_NEAR(ring.points[10].z, -0.2 - 0.07071, 1e-6);
    EXPECT_EQ(ring.edges[7].i, 10);
    // The rectangle's corners (left, top), (right, top), (right, bottom), (left, bottom).
    EXPECT_NEAR(ring.points[17].y, 0.6, 1e-6);
    EXPECT_NEAR(ring.points[17].z, 0.2, 1e-6);
    EXPECT_NEAR(ring.points[19].y, -0.6, 1e-6);
    EXPECT_NEAR(ring.points[19].z, -0.4, 1e-6);
}

TEST_F(RenderedMembers, HalfSizesFromTheSectionOrTheDefaults) {
    const int sized = AddMember({0, 0, 0}, {1, 0, 0}, AddSizedSection(kShapeISection, 0.4, 0.2));
    const int plain = AddMember({0, 0, 0}, {1, 0, 0}, AddSizedSection(kShapeISection));
    const int bare = AddMember({0, 0, 0}, {1, 0, 0});
    const SectionRef zeroed = AddSizedSection(kShapeISection, 0.4, 0.2);
    for (int p : {kPropD, kPropB}) sections.GetGroup(zeroed.group).Section(1).SetField(p, 0.0);
    const int unsized = AddMember({0, 0, 0}, {1, 0, 0}, zeroed);
    struct Case {
        int member;
        double scale;
        double depth;
        double width;
    };
    // A section without D and B (or with both 0) is drawn 0.6 deep and 0.3 wide, a
    // member without one 0.2 by 0.1, each times the section scale.
    const Case cases[] = {{sized, 1.0, 0.2, 0.1}, {sized, 2.5, 0.5, 0.25}, {plain, 1.0, 0.3, 0.15},
                          {plain, 2.0, 0.6, 0.3}, {bare, 1.0, 0.1, 0.05},  {bare, 3.0, 0.3, 0.15},
                          {unsized, 1.0, 0.3, 0.15}};
    for (const Case& c : cases) {
        const TRenderHalfSizes half = RenderHalfSizes(model, sections, -c.member, c.scale);
        EXPECT_NEAR(half.depth, c.depth, 1e-6) << c.member << " at " << c.scale;
        EXPECT_NEAR(half.width, c.width, 1e-6) << c.member << " at " << c.scale;
    }
}

// An I section 0.3 deep and 0.15 wide: W = 0.15, B = 0.075.
TEST_F(RenderedMembers, RingPointsOfAnISectionInGlobalAxes) {
    const SectionRef i = AddSizedSection(kShapeISection, 0.3, 0.15);
    struct Case {
        TPoint3D end2;
        double roll;
        uint16_t flags;
        TPoint3D first;  // point (W, B) at end 1
        TPoint3D sixth;  // point (-W, -B) at end 2
    };
    constexpr double w = 0.15, b = 0.075;
    const double quarter = std::numbers::pi / 2;
    // Along x: local y is global Y, local z global Z; a roll of 90 degrees turns local y
    // to Z and local z to -Y. Along z: local y is Y, local z is -X.
    const Case cases[] = {
        {{4, 0, 0}, 0.0, 0, {0, w, b}, {4, -w, -b}},
        {{4, 0, 0}, quarter, 0, {0, -b, w}, {4, b, -w}},
        {{4, 0, 0}, 0.0, MemberFlag::FlipXX, {0, -w, b}, {4, w, -b}},
        {{4, 0, 0}, 0.0, MemberFlag::FlipYY, {0, w, -b}, {4, -w, b}},
        {{0, 0, 3}, 0.0, 0, {-b, w, 0}, {b, -w, 3}},
    };
    for (const Case& c : cases) {
        model.ClearAll();
        model.Initialise();
        const int m = AddMember({0, 0, 0}, c.end2, i);
        model.Members.At(m).RollAngle = c.roll;
        model.Members.At(m).MemberFlags |= c.flags;
        ASSERT_EQ(Render(), TRenderOutcome::Drawn);
        ASSERT_EQ(renderer.VertexCount(), 12);
        ASSERT_EQ(renderer.FaceCount(), 5);
        ExpectPoint(Vertex(1), c.first, "first point");
        ExpectPoint(Vertex(12), c.sixth, "last point");
        // Face (2, 5), the web, runs from ring 1 to ring 2.
        const SceneFace& web = renderer.Face(3);
        EXPECT_EQ(web.vertices, (std::array<int32_t, 4>{2, 8, 11, 5}));
    }
}

TEST_F(RenderedMembers, EdgesHiddenWhereTheFlangesMeetTheWeb) {
    AddMember({0, 0, 0}, {4, 0, 0}, AddSizedSection(kShapeISection, 0.3, 0.15));
    ASSERT_EQ(Render(), TRenderOutcome::Drawn);
    using Edges = std::array<bool, 4>;
    // Faces (1,2), (2,3), (2,5), (4,5), (5,6): ring edge, through i, next ring, through j.
    const Edges expected[] = {{true, true, true, false},
                              {true, false, true, true},
                              {true, true, true, true},
                              {true, true, true, false},
                              {true, false, true, true}};
    for (int f = 1; f <= 5; ++f) EXPECT_EQ(renderer.Face(f).edgeVisible, expected[f - 1]) << "face " << f;
    settings.DrawEdges = 0;
    ASSERT_EQ(Render(), TRenderOutcome::Drawn);
    for (int f = 1; f <= 5; ++f) EXPECT_EQ(renderer.Face(f).edgeVisible, (Edges{})) << "face " << f;
}

TEST_F(RenderedMembers, TheRenderedLengthCutsBothEndsAndOffsetsCount) {
    const int m = AddMember({0, 0, 0}, {4, 0, 0});
    struct Case {
        double length;
        TPoint3D offset1;
        double ring1;
        double ring2;
    };
    // Rings at fractions (1 - length) / 2 and its complement of the length with offsets.
    const Case cases[] = {{1.0, {}, 0.0, 4.0}, {0.5, {}, 1.0, 3.0}, {1.0, {1.0, 0, 0}, 1.0, 4.0},
                          {0.5, {1.0, 0, 0}, 1.75, 3.25}, {0.0, {}, 2.0, 2.0}};
    for (const Case& c : cases) {
        model.Members.At(m).SetEndOffset(1, c.offset1);
        settings.RenderedLength = c.length;
        ASSERT_EQ(Render(), TRenderOutcome::Drawn);
        // No section: the plate (W, 0), (-W, 0) of half depth 0.1.
        ExpectPoint(Vertex(1), {c.ring1, 0.1, 0}, "ring 1");
        ExpectPoint(Vertex(4), {c.ring2, -0.1, 0}, "ring 2");
    }
}

TEST_F(RenderedMembers, AUniformDesignMemberIsOneSolidAKinkedOneIsNot) {
    const SectionRef i = AddSizedSection(kShapeISection, 0.3, 0.15);
    AddMember({0, 0, 0}, {2, 0, 0}, i);
    AddMember(2, AddJoint({5, 0, 0}), i);
    AddMember({0, 3, 0}, {2, 3, 0}, i);
    AddMember(5, AddJoint({4, 5, 0}), i);  // a kink
    ASSERT_TRUE(model.DesignMembers.SetSize(2));
    model.DesignMembers.At(1).MemberNumbers = test::IntList({1, 2});
    model.DesignMembers.At(2).MemberNumbers = test::IntList({3, 4});
    model.RebuildDesignMemberLinks();
    ASSERT_EQ(model.DesignEntries.Count(), 2);

    ASSERT_EQ(Render(), TRenderOutcome::Drawn);
    // One solid from (0, 0, 0) to (5, 0, 0), then members 3 and 4 each on their own.
    EXPECT_EQ(renderer.VertexCount(), 3 * 12);
    EXPECT_EQ(renderer.FaceCount(), 3 * 5);
    ExpectPoint(Vertex(1), {0, 0.15, 0.075}, "design member at end 1");
    ExpectPoint(Vertex(12), {5, -0.15, -0.075}, "design member at end 2");
    ExpectPoint(Vertex(13 + 6), {2, 3.15, 0.075}, "member 3 at end 2");
    // The plot window draws every member on its own.
    StraightThroughTheMiddle shape(model);
    ASSERT_EQ(Render(ViewKind::Plot, false, &shape), TRenderOutcome::Drawn);
    EXPECT_EQ(renderer.VertexCount(), 4 * 3 * 6);
    EXPECT_EQ(renderer.FaceCount(), 4 * 2 * 5);
    ExpectPoint(Vertex(6 + 1), {1, 0.15, 0.075}, "member 1's middle ring");

    // A section change breaks the design member up too.
    model.Members.At(2).Section = AddSizedSection(kShapeTube, 0.2, 0.2);
    ASSERT_EQ(Render(), TRenderOutcome::Drawn);
    EXPECT_EQ(renderer.VertexCount(), 12 + 16 + 24);
}

TEST_F(RenderedMembers, HiddenMembersAreLeftOut) {
    AddMember({0, 0, 0}, {4, 0, 0});
    AddMember({0, 0, 0}, {0, 4, 0});
    model.MaskMode = 3;
    model.Members.At(1).Shown = 0;
    ASSERT_EQ(Render(), TRenderOutcome::Drawn);
    EXPECT_EQ(renderer.VertexCount(), 4);
    // Along Y local y is -X.
    ExpectPoint(Vertex(1), {-0.1, 0, 0}, "member 2");
}

TEST_F(RenderedMembers, TheScreenPassDrawsTheSymbolsFirstAndShadesAsAsked) {
    AddMember({0, 0, 0}, {4, 0, 0});
    ASSERT_EQ(Render(ViewKind::Load, true), TRenderOutcome::Drawn);
    EXPECT_EQ(symbolPasses, 1);
    EXPECT_EQ(renderer.Mode(), kSceneShaded);
    EXPECT_EQ(renderer.WindowKind(), ViewKind::Load);
    EXPECT_EQ(dc.OpsOf(TDrawOp::Kind::OutlinePolygon).size(), 1u);
    // An export takes the scene without the symbols.
    settings.UseShading = 0;
    ASSERT_EQ(Render(ViewKind::Frame), TRenderOutcome::Drawn);
    EXPECT_EQ(symbolPasses, 1);
    EXPECT_EQ(renderer.Mode(), kSceneHiddenLines);
    EXPECT_EQ(faceExport.faces.size(), 1u);
}

TEST_F(RenderedMembers, ThePlotWindowBuildsNoSceneWithoutAShapeToFollow) {
    AddMember({0, 0, 0}, {4, 0, 0});
    settings.RenderMembers = 1;
    EXPECT_EQ(Render(ViewKind::Plot, true), TRenderOutcome::NotBuilt);
    EXPECT_EQ(renderer.VertexCount(), 0);
    EXPECT_EQ(symbolPasses, 0);
    EXPECT_EQ(settings.RenderMembers, 1);
}

TEST_F(RenderedMembers, MemberVectorToGlobalUsesTheOffsetEnds) {
    // The offset at end 2 turns the member's axis from x towards y.
    const int m = AddMember({0, 0, 0}, {3, 0, 0});
    model.Members.At(m).SetEndOffset(2, {0, 3, 0});
    TPoint3D v{1, 0, 0};
    MemberVectorToGlobal(model, m, v);
    ExpectPoint(v, {std::sqrt(0.5), std::sqrt(0.5), 0}, "local x");
}

}  // namespace
}  // namespace bw
