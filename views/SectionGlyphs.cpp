#include "views/SectionGlyphs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "controls/BusyState.h"
#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/ViewDrawing.h"
#include "graphics/ViewState.h"
#include "model/queries/MemberSections.h"
#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"
#include "views/ModelScene.h"

namespace bw {

namespace {

// Glyph sizes in points.
constexpr int kHalfSizeY = 6;
constexpr int kHalfSizeZ = 5;
constexpr int kLipLength = 2;
constexpr int kDrawingSize = 18;
// The corners of an octagon lie this share of its half-size off its axes.
constexpr double kOctagonCorner = 5.0 / 12.0;

// An offset in the plane of a cross-section: (y', z') in a glyph, (x, y) in a drawing.
struct TPlanePoint {
    double a = 0.0;
    double b = 0.0;
};

using TOctagon = std::array<TPlanePoint, 9>;

// The closed octagon about (a, b) with flat sides at ra and rb from it, from (a + ra, b + cb)
// round to the same point again.
TOctagon Octagon(double a, double b, double ra, double rb) {
    const double ca = ra * kOctagonCorner, cb = rb * kOctagonCorner;
    return {{{a + ra, b + cb}, {a + ra, b - cb}, {a + ca, b - rb}, {a - ca, b - rb}, {a - ra, b - cb},
             {a - ra, b + cb}, {a - ca, b + rb}, {a + ca, b + rb}, {a + ra, b + cb}}};
}

// A polyline through the points, each put on the screen by `toScreen`.
template <class Points, class ToScreen>
void DrawPolyline(TDrawTarget& dc, const Points& points, const ToScreen& toScreen) {
    bool first = true;
    for (const TPlanePoint& p : points) {
        const TIntPoint q = toScreen(p);
        if (first)
            dc.MoveTo(q.x, q.y);
        else
            dc.LineTo(q.x, q.y);
        first = false;
    }
}

// One stroke through glyph offsets (y', z').
template <class Points>
void DrawStroke(TDrawTarget& dc, const TGlyphPlane& plane, const Points& points) {
    DrawPolyline(dc, points, [&](const TPlanePoint& p) { return plane.ToScreen(p.a, p.b); });
}

void DrawStroke(TDrawTarget& dc, const TGlyphPlane& plane, std::initializer_list<TPlanePoint> points) {
    DrawStroke<std::initializer_list<TPlanePoint>>(dc, plane, points);
}

void DrawBox(TDrawTarget& dc, const TGlyphPlane& plane, double y, double z) {
    DrawStroke(dc, plane, {{y, z}, {y, -z}, {-y, -z}, {-y, z}, {y, z}});
}

// A drawing's section point (x, y) at scale s: its y along y', its x along -z'.
class TDrawingMap {
public:
    TDrawingMap(const TGlyphPlane& plane, double scale) : plane_(plane), scale_(scale) {}
    TIntPoint ToScreen(double x, double y) const { return plane_.ToScreen(y * scale_, -x * scale_); }
    TIntPoint operator()(const TPlanePoint& p) const { return ToScreen(p.a, p.b); }

private:
    const TGlyphPlane& plane_;
    double scale_;
};

// A closed polyline starts at its last point, an open one at its first.
void DrawDrawingPolyline(TDrawTarget& dc, const TDrawingMap& map, const TOutlinePolygon& polygon) {
    const int n = polygon.PointCount();
    if (n < 1) return;
    const bool closed = polygon.kind != kOutlineThinLine;
    const TOutlinePoint& start = polygon.Point(closed ? n - 1 : 0);
    TIntPoint q = map.ToScreen(start.x, start.y);
    dc.MoveTo(q.x, q.y);
    for (int i = closed ? 0 : 1; i < n; ++i) {
        q = map.ToScreen(polygon.Point(i).x, polygon.Point(i).y);
        dc.LineTo(q.x, q.y);
    }
}

// The larger of the drawing's width and height; 0 for one without extent or with
// coordinates that are not numbers.
double DrawingExtent(const TSectionOutline& drawing) {
    const TOutlineBounds box = GetOutlineBounds(drawing);
    const double extent = std::max(box.right - box.left, box.top - box.bottom);
    return std::isfinite(extent) && extent > 0.0 ? extent : 0.0;
}

const TSectionOutline* SectionDrawing(const TSectionLibrary& sections, const SectionRef& ref) {
    if (!sections.IsValidSection(ref.group, ref.section)) return nullptr;
    const TSection& section = sections.GetGroup(ref.group).Section(ref.section);
    return section.outline != nullptr && section.outline->ElementCount() > 0 ? section.outline.get() : nullptr;
}

// The drawing when there is one that can be scaled, else the shape's schematic, else the
// axis arrows.
void DrawMemberGlyph(TDrawTarget& dc, const TModelScene& scene, int m, const TGlyphPlane& plane,
                     const TGlyphSizes& sizes) {
    SectionRef ref;
    if (GetMemberSectionRef(scene.Model(), m, ref) == 0) {
        DrawAxisArrowGlyph(dc, plane, sizes);
        return;
    }
    const TSectionLibrary& sections = scene.structure.sections;
    if (const TSectionOutline* drawing = SectionDrawing(sections, ref))
        if (DrawSectionDrawing(dc, plane, *drawing, sizes)) return;
    if (!DrawShapeGlyph(dc, plane, GetSectionShape(sections, ref), sizes)) DrawAxisArrowGlyph(dc, plane, sizes);
}

}  // namespace

TGlyphSizes GlyphSizes(const TDrawTarget& dc, const TViewState& state) {
    const auto length = [&](int points) { return state.ScreenToModelLength(PointsToPixelsX(&dc, points)); };
    return {length(kHalfSizeY), length(kHalfSizeZ), length(kLipLength), length(kDrawingSize)};
}

TGlyphPlane::TGlyphPlane(const TFrameModel& model, int m, const TViewState& state)
    : frame_(MemberLocalFrame(model, m, 0.5)), state_(state) {
    const uint16_t flags = model.Members.At(m).MemberFlags;
    if ((flags & MemberFlag::FlipXX) != 0) frame_.y = ScaledVector(frame_.y, -1.0);
    if ((flags & MemberFlag::FlipYY) != 0) frame_.z = ScaledVector(frame_.z, -1.0);
}

bool DrawShapeGlyph(TDrawTarget& dc, const TGlyphPlane& plane, int shape, const TGlyphSizes& sizes) {
    const double Y = sizes.y, Z = sizes.z, T = sizes.lip;
    switch (shape) {
        case kShapeISection:
            DrawStroke(dc, plane, {{Y, Z}, {Y, -Z}});
            DrawStroke(dc, plane, {{-Y, Z}, {-Y, -Z}});
            DrawStroke(dc, plane, {{Y, 0.0}, {-Y, 0.0}});
            return true;
        case kShapeChannel: DrawStroke(dc, plane, {{Y, -Z}, {Y, Z}, {-Y, Z}, {-Y, -Z}}); return true;
        case kShapeEqualAngle: DrawStroke(dc, plane, {{Z, Z}, {-Z, Z}, {-Z, -Z}}); return true;
        case kShapeUnequalAngle: DrawStroke(dc, plane, {{Y, Z}, {-Y, Z}, {-Y, -Z}}); return true;
        case kShapeTee:
            DrawStroke(dc, plane, {{Y, Z}, {Y, -Z}});
            DrawStroke(dc, plane, {{Y, 0.0}, {-Y, 0.0}});
            return true;
        case kShapeRHS:
        case kShapeFlatBar: DrawBox(dc, plane, Y, Z); return true;
        case kShapeSHS: DrawBox(dc, plane, Z, Z); return true;
        case kShapeTube:
        case kShapeRoundBar: DrawStroke(dc, plane, Octagon(0.0, 0.0, Z, Z)); return true;
        case kShapeCSection:
            DrawStroke(dc, plane, {{Y - T, -Z}, {Y, -Z}, {Y, Z}, {-Y, Z}, {-Y, -Z}, {T - Y, -Z}});
            return true;
        case kShapeZSection:
            DrawStroke(dc, plane, {{Y - T, Z}, {Y, Z}, {Y, 0.0}, {-Y, 0.0}, {-Y, -Z}, {T - Y, -Z}});
            return true;
        default: return false;
    }
}

void DrawAxisArrowGlyph(TDrawTarget& dc, const TGlyphPlane& plane, const TGlyphSizes& sizes) {
    const double Y = sizes.y, Z = sizes.z;
    DrawStroke(dc, plane, {{2 * Y, 0.0}, {4 * Y / 3, -2 * Z / 3}});
    DrawStroke(dc, plane, {{2 * Y, 0.0}, {4 * Y / 3, 2 * Z / 3}});
    DrawStroke(dc, plane, {{2 * Y, 0.0}, {0.0, 0.0}, {0.0, 2 * Z}, {2 * Y / 3, 4 * Z / 3}});
    DrawStroke(dc, plane, {{0.0, 2 * Z}, {-2 * Y / 3, 4 * Z / 3}});
}

bool DrawSectionDrawing(TDrawTarget& dc, const TGlyphPlane& plane, const TSectionOutline& drawing,
                        const TGlyphSizes& sizes) {
    // A drawing of no extent from a damaged library cannot be scaled.
    const double extent = DrawingExtent(drawing);
    if (extent <= 0.0) return false;
    const TDrawingMap map(plane, sizes.drawing / extent);
    for (int i = 0; i < drawing.PolygonCount(); ++i) DrawDrawingPolyline(dc, map, drawing.polygons[i]);
    for (int i = 0; i < drawing.EllipseCount(); ++i) {
        const TOutlineEllipse& e = drawing.ellipses[i];
        DrawPolyline(dc, Octagon(e.cx, e.cy, e.ax, e.ay), map);
    }
    for (int i = 0; i < drawing.RectCount(); ++i) {
        const TOutlineRect& r = drawing.rects[i];
        const std::array<TPlanePoint, 5> corners{
            {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}}};
        DrawPolyline(dc, corners, map);
    }
    return true;
}

void DrawSectionGlyphs(TDrawTarget& dc, const TModelScene& scene) {
    const TDrawSnapshotScope saved(dc);
    dc.ResetPen();
    const TFrameModel& model = scene.Model();
    const TViewState& state = scene.Window().state;
    const TGlyphSizes sizes = GlyphSizes(dc, state);
    for (int m = 1; m <= model.Members.Count(); ++m) {
        PumpProgressAt(m);
        if (!IsMemberVisible(model, scene.structure.clipping, m) || !MemberOnScreen(dc, scene.structure, m, false))
            continue;
        const TGlyphPlane plane(model, m, state);
        if (!ProjectPointVisible(state, dc, plane.Centre())) continue;
        DrawMemberGlyph(dc, scene, m, plane, sizes);
    }
}

}  // namespace bw
