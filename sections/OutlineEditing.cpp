#include "sections/OutlineEditing.h"

#include <algorithm>
#include <cmath>

#include "sections/SectionLibrary.h"

namespace bw {

namespace {

bool ValidPolygon(const TSectionOutline& o, int i) { return i >= 1 && i <= o.PolygonCount(); }
bool ValidEllipse(const TSectionOutline& o, int i) { return i >= 1 && i <= o.EllipseCount(); }
bool ValidRect(const TSectionOutline& o, int i) { return i >= 1 && i <= o.RectCount(); }

float F(double v) { return static_cast<float>(v); }

// Rebuilds the rectangle from its edges so that left <= right and bottom <= top.
void SetRectEdges(TOutlineRect& r, double x1, double x2, double y1, double y2) {
    r.left = F(std::min(x1, x2));
    r.right = F(std::max(x1, x2));
    r.bottom = F(std::min(y1, y2));
    r.top = F(std::max(y1, y2));
}

}  // namespace

void RotatePoint(double& x, double& y, double cx, double cy, double a) {
    const double c = std::cos(a), s = std::sin(a);
    const double dx = x - cx, dy = y - cy;
    x = cx + dx * c - dy * s;
    y = cy + dx * s + dy * c;
}

void DeleteOutlinePolygon(TSectionOutline& outline, int i) {
    if (ValidPolygon(outline, i)) outline.polygons.RemoveAt(i - 1);
}
void DeleteOutlineEllipse(TSectionOutline& outline, int i) {
    if (ValidEllipse(outline, i)) outline.ellipses.RemoveAt(i - 1);
}
void DeleteOutlineRect(TSectionOutline& outline, int i) {
    if (ValidRect(outline, i)) outline.rects.RemoveAt(i - 1);
}

int DuplicateOutlinePolygon(TSectionOutline& outline, int i, double dx, double dy) {
    if (!ValidPolygon(outline, i)) return 0;
    const int n = outline.polygons[i - 1].PointCount();
    if (AddOutlinePolygon(outline.polygons[i - 1].kind, n, outline.polygons[i - 1].material,
                          outline.polygons[i - 1].thickness, outline) == 0)
        return 0;
    // The source is read again: adding may have moved the polygon records.
    const TOutlinePolygon& source = outline.polygons[i - 1];
    TOutlinePolygon& copy = outline.polygons[outline.PolygonCount() - 1];
    for (int k = 0; k < n && k < copy.PointCount(); ++k) {
        copy.points[k].x = F(source.points[k].x + dx);
        copy.points[k].y = F(source.points[k].y + dy);
    }
    return 1;
}

bool DuplicateOutlineEllipse(TSectionOutline& outline, int i, double dx, double dy) {
    if (!ValidEllipse(outline, i)) return false;
    const TOutlineEllipse e = outline.ellipses[i - 1];
    return AddOutlineEllipse(e.kind, e.material, e.cx + dx, e.cy + dy, e.ax, e.ay, e.thickness, outline);
}

bool DuplicateOutlineRect(TSectionOutline& outline, int i, double dx, double dy) {
    if (!ValidRect(outline, i)) return false;
    const TOutlineRect r = outline.rects[i - 1];
    return AddOutlineRect(r.kind, r.material, r.left + dx, r.top + dy, r.right + dx, r.bottom + dy,
                          r.sideThickness, r.flangeThickness, outline);
}

void MoveOutlinePolygon(TSectionOutline& outline, int i, double dx, double dy) {
    if (!ValidPolygon(outline, i)) return;
    TOutlinePolygon& p = outline.polygons[i - 1];
    for (int k = 0; k < p.PointCount(); ++k) {
        p.points[k].x = F(p.points[k].x + dx);
        p.points[k].y = F(p.points[k].y + dy);
    }
}

void MoveOutlineEllipse(TSectionOutline& outline, int i, double dx, double dy) {
    if (!ValidEllipse(outline, i)) return;
    TOutlineEllipse& e = outline.ellipses[i - 1];
    e.cx = F(e.cx + dx);
    e.cy = F(e.cy + dy);
}

void MoveOutlineRect(TSectionOutline& outline, int i, double dx, double dy) {
    if (!ValidRect(outline, i)) return;
    TOutlineRect& r = outline.rects[i - 1];
    r.left = F(r.left + dx);
    r.right = F(r.right + dx);
    r.top = F(r.top + dy);
    r.bottom = F(r.bottom + dy);
}

void RotateOutlinePolygon(TSectionOutline& outline, int i, double a, double cx, double cy) {
    if (!ValidPolygon(outline, i)) return;
    TOutlinePolygon& p = outline.polygons[i - 1];
    for (int k = 0; k < p.PointCount(); ++k) {
        double x = p.points[k].x, y = p.points[k].y;
        RotatePoint(x, y, cx, cy, a);
        p.points[k].x = F(x);
        p.points[k].y = F(y);
    }
}

void RotateOutlineEllipse(TSectionOutline& outline, int i, double a, double cx, double cy) {
    if (!ValidEllipse(outline, i)) return;
    TOutlineEllipse& e = outline.ellipses[i - 1];
    double x = e.cx, y = e.cy;
    RotatePoint(x, y, cx, cy, a);
    e.cx = F(x);
    e.cy = F(y);
}

void RotateOutlineRect(TSectionOutline& outline, int i, double a, double cx, double cy) {
    if (!ValidRect(outline, i)) return;
    TOutlineRect& r = outline.rects[i - 1];
    double xs[4] = {r.left, r.right, r.right, r.left};
    double ys[4] = {r.top, r.top, r.bottom, r.bottom};
    for (int k = 0; k < 4; ++k) RotatePoint(xs[k], ys[k], cx, cy, a);
    r.left = F(*std::min_element(xs, xs + 4));
    r.right = F(*std::max_element(xs, xs + 4));
    r.bottom = F(*std::min_element(ys, ys + 4));
    r.top = F(*std::max_element(ys, ys + 4));
}

void MirrorOutlinePolygon(TSectionOutline& outline, int i, int axis, double c) {
    if (!ValidPolygon(outline, i)) return;
    TOutlinePolygon& p = outline.polygons[i - 1];
    for (int k = 0; k < p.PointCount(); ++k) {
        if (axis == 1)
            p.points[k].x = F(2 * c - p.points[k].x);
        else
            p.points[k].y = F(2 * c - p.points[k].y);
    }
}

void MirrorOutlineEllipse(TSectionOutline& outline, int i, int axis, double c) {
    if (!ValidEllipse(outline, i)) return;
    TOutlineEllipse& e = outline.ellipses[i - 1];
    if (axis == 1)
        e.cx = F(2 * c - e.cx);
    else
        e.cy = F(2 * c - e.cy);
}

void MirrorOutlineRect(TSectionOutline& outline, int i, int axis, double c) {
    if (!ValidRect(outline, i)) return;
    TOutlineRect& r = outline.rects[i - 1];
    if (axis == 1) {
        const double left = 2 * c - r.right, right = 2 * c - r.left;
        r.left = F(left);
        r.right = F(right);
    } else {
        const double top = 2 * c - r.bottom, bottom = 2 * c - r.top;
        r.top = F(top);
        r.bottom = F(bottom);
    }
}

void ScaleOutlinePolygon(TSectionOutline& outline, int i, double sx, double sy) {
    if (!ValidPolygon(outline, i)) return;
    TOutlinePolygon& p = outline.polygons[i - 1];
    for (int k = 0; k < p.PointCount(); ++k) {
        p.points[k].x = F(p.points[k].x * sx);
        p.points[k].y = F(p.points[k].y * sy);
    }
}

void ScaleOutlineEllipse(TSectionOutline& outline, int i, double sx, double sy) {
    if (!ValidEllipse(outline, i)) return;
    TOutlineEllipse& e = outline.ellipses[i - 1];
    e.cx = F(e.cx * sx);
    e.ax = F(e.ax * sx);
    e.cy = F(e.cy * sy);
    e.ay = F(e.ay * sy);
}

void ScaleOutlineRect(TSectionOutline& outline, int i, double sx, double sy) {
    if (!ValidRect(outline, i)) return;
    TOutlineRect& r = outline.rects[i - 1];
    // A negative factor turns the box over; its edges are put back in order.
    SetRectEdges(r, r.left * sx, r.right * sx, r.top * sy, r.bottom * sy);
}

bool PointInOutlineEllipse(double x, double y, const TOutlineEllipse& e) {
    const double a = e.ax, c = e.ay;
    if (a <= 0 || c <= 0) return false;
    const double dx = x - e.cx, dy = y - e.cy;
    if (dx * dx / (a * a) + dy * dy / (c * c) > 1.0) return false;
    if (e.kind != kOutlineRing) return true;
    const double ai = a - e.thickness, ci = c - e.thickness;
    if (ai <= 0 || ci <= 0) return true;  // the wall fills the ellipse
    return dx * dx / (ai * ai) + dy * dy / (ci * ci) >= 1.0;
}

bool PointInOutlineRect(double x, double y, const TOutlineRect& r) {
    if (x < r.left || x > r.right || y < r.bottom || y > r.top) return false;
    if (r.kind != kOutlineHollowBox) return true;
    // The wall is every point outside the open inner box.
    return x <= r.left + r.sideThickness || x >= r.right - r.sideThickness ||
           y <= r.bottom + r.flangeThickness || y >= r.top - r.flangeThickness;
}

namespace {

struct TBox {
    double left, top, right, bottom;
};

TBox BoxOf(const TOutlineRect& r) { return {r.left, r.top, r.right, r.bottom}; }
TBox BoxOf(const TOutlineEllipse& e) {
    return {double(e.cx) - e.ax, double(e.cy) + e.ay, double(e.cx) + e.ax, double(e.cy) - e.ay};
}
TBox BoxOf(const TOutlinePolygon& p) { return BoxOf(GetPolygonBounds(p)); }

bool BoxInside(const TBox& q, const TBox& c) {
    return q.left >= c.left && q.right <= c.right && q.bottom >= c.bottom && q.top <= c.top;
}

// A box inside a rectangle: inside its outline and, for a hollow box, wholly within one
// of its four walls (an axis-parallel box in the wall cannot reach round a corner of
// the hole without entering it).
bool BoxInsideRect(const TBox& q, const TOutlineRect& c) {
    if (c.kind != kOutlineSolidRect && c.kind != kOutlineHollowBox) return false;
    if (!BoxInside(q, BoxOf(c))) return false;
    if (c.kind == kOutlineSolidRect) return true;
    return q.right <= c.left + c.sideThickness || q.left >= c.right - c.sideThickness ||
           q.top <= c.bottom + c.flangeThickness || q.bottom >= c.top - c.flangeThickness;
}

// The test points of element Q: a polygon's points, an ellipse's four extreme points,
// a rectangle's four corners.
template <class Fn>
bool AllPoints(const TSectionOutline& o, int cls, int index, Fn inside) {
    if (cls == kClassPolygon) {
        const TOutlinePolygon& p = o.polygons[index - 1];
        for (int k = 0; k < p.PointCount(); ++k)
            if (!inside(p.points[k].x, p.points[k].y)) return false;
        return true;
    }
    double xs[4], ys[4];
    if (cls == kClassEllipse) {
        const TOutlineEllipse& e = o.ellipses[index - 1];
        const double x[4] = {e.cx, double(e.cx) + e.ax, e.cx, double(e.cx) - e.ax};
        const double y[4] = {double(e.cy) + e.ay, e.cy, double(e.cy) - e.ay, e.cy};
        std::copy(x, x + 4, xs);
        std::copy(y, y + 4, ys);
    } else {
        const TOutlineRect& r = o.rects[index - 1];
        const double x[4] = {r.left, r.right, r.right, r.left};
        const double y[4] = {r.top, r.top, r.bottom, r.bottom};
        std::copy(x, x + 4, xs);
        std::copy(y, y + 4, ys);
    }
    for (int k = 0; k < 4; ++k)
        if (!inside(xs[k], ys[k])) return false;
    return true;
}

TBox ElementBox(const TSectionOutline& o, int cls, int index) {
    if (cls == kClassPolygon) return BoxOf(o.polygons[index - 1]);
    if (cls == kClassEllipse) return BoxOf(o.ellipses[index - 1]);
    return BoxOf(o.rects[index - 1]);
}

bool ValidElement(const TSectionOutline& o, int cls, int index) {
    return (cls == kClassPolygon && ValidPolygon(o, index)) ||
           (cls == kClassEllipse && ValidEllipse(o, index)) || (cls == kClassRect && ValidRect(o, index));
}

bool EnclosedBy(const TSectionOutline& o, int qc, int qi, int cc, int ci) {
    if (cc == kClassPolygon) {
        const TOutlinePolygon& c = o.polygons[ci - 1];
        if (c.kind != kOutlineSolidPolygon) return false;
        if (!BoxInside(ElementBox(o, qc, qi), BoxOf(c))) return false;
        return AllPoints(o, qc, qi, [&](double x, double y) { return PointInOutlinePolygon(x, y, c); });
    }
    if (cc == kClassEllipse) {
        const TOutlineEllipse& c = o.ellipses[ci - 1];
        return AllPoints(o, qc, qi, [&](double x, double y) { return PointInOutlineEllipse(x, y, c); });
    }
    const TOutlineRect& c = o.rects[ci - 1];
    if (qc == kClassRect) return BoxInsideRect(BoxOf(o.rects[qi - 1]), c);
    return AllPoints(o, qc, qi, [&](double x, double y) { return PointInOutlineRect(x, y, c); });
}

int ElementMaterial(const TSectionOutline& o, int cls, int index) {
    if (cls == kClassPolygon) return o.polygons[index - 1].material;
    if (cls == kClassEllipse) return o.ellipses[index - 1].material;
    return o.rects[index - 1].material;
}

}  // namespace

bool FindEnclosingElement(const TSectionOutline& outline, int cls, int index, int& foundClass,
                          int& foundIndex) {
    if (!ValidElement(outline, cls, index)) return false;
    const int counts[3] = {outline.PolygonCount(), outline.EllipseCount(), outline.RectCount()};
    for (int cc = kClassPolygon; cc <= kClassRect; ++cc) {
        for (int ci = 1; ci <= counts[cc - 1]; ++ci) {
            if (cc == cls && ci == index) continue;
            if (EnclosedBy(outline, cls, index, cc, ci)) {
                foundClass = cc;
                foundIndex = ci;
                return true;
            }
        }
    }
    return false;
}

bool GetEnclosingMaterial(const TSectionOutline& outline, int cls, int index, int& material) {
    int fc = 0, fi = 0;
    material = 0;
    if (!FindEnclosingElement(outline, cls, index, fc, fi)) return false;
    material = ElementMaterial(outline, fc, fi);
    return true;
}

bool OutlineUsesMaterial(const TSectionOutline& outline, int m) {
    for (int i = 0; i < outline.PolygonCount(); ++i)
        if (outline.polygons[i].material == m) return true;
    for (int i = 0; i < outline.EllipseCount(); ++i)
        if (outline.ellipses[i].material == m) return true;
    for (int i = 0; i < outline.RectCount(); ++i)
        if (outline.rects[i].material == m) return true;
    return false;
}

bool SameOutlineStructure(const TSectionOutline& a, const TSectionOutline& b) {
    if (a.PolygonCount() != b.PolygonCount() || a.EllipseCount() != b.EllipseCount() ||
        a.RectCount() != b.RectCount())
        return false;
    for (int i = 0; i < a.PolygonCount(); ++i)
        if (a.polygons[i].PointCount() != b.polygons[i].PointCount()) return false;
    for (int i = 0; i < a.EllipseCount(); ++i)
        if (a.ellipses[i].kind != b.ellipses[i].kind) return false;
    for (int i = 0; i < a.RectCount(); ++i)
        if (a.rects[i].kind != b.rects[i].kind) return false;
    return true;
}

void InterpolateOutline(const TSectionOutline& a, const TSectionOutline& b, TSectionOutline& result,
                        double t) {
    if (!SameOutlineStructure(a, b)) return;
    auto mix = [t](double u, double v) { return u + t * (v - u); };
    for (int i = 0; i < a.PolygonCount(); ++i) {
        const TOutlinePolygon& pa = a.polygons[i];
        const TOutlinePolygon& pb = b.polygons[i];
        if (AddOutlinePolygon(pa.kind, pa.PointCount(), pa.material, mix(pa.thickness, pb.thickness),
                              result) == 0)
            continue;
        TOutlinePolygon& p = result.polygons[result.PolygonCount() - 1];
        for (int k = 0; k < p.PointCount(); ++k) {
            p.points[k].x = F(mix(pa.points[k].x, pb.points[k].x));
            p.points[k].y = F(mix(pa.points[k].y, pb.points[k].y));
        }
    }
    for (int i = 0; i < a.EllipseCount(); ++i) {
        const TOutlineEllipse& ea = a.ellipses[i];
        const TOutlineEllipse& eb = b.ellipses[i];
        AddOutlineEllipse(ea.kind, ea.material, mix(ea.cx, eb.cx), mix(ea.cy, eb.cy), mix(ea.ax, eb.ax),
                          mix(ea.ay, eb.ay), mix(ea.thickness, eb.thickness), result);
    }
    for (int i = 0; i < a.RectCount(); ++i) {
        const TOutlineRect& ra = a.rects[i];
        const TOutlineRect& rb = b.rects[i];
        AddOutlineRect(ra.kind, ra.material, mix(ra.left, rb.left), mix(ra.top, rb.top),
                       mix(ra.right, rb.right), mix(ra.bottom, rb.bottom),
                       mix(ra.sideThickness, rb.sideThickness), mix(ra.flangeThickness, rb.flangeThickness),
                       result);
    }
}

TRecognizedShape RecognizeOutlineShape(const TSectionOutline& o) {
    TRecognizedShape r;
    const TOutlineBounds box = GetOutlineBounds(o);
    r.B = box.right - box.left;
    r.D = box.top - box.bottom;
    int tallest = -1, widest = -1;
    for (int i = 0; i < o.RectCount(); ++i) {
        const TOutlineRect& q = o.rects[i];
        if (tallest < 0 || q.top - q.bottom > o.rects[tallest].top - o.rects[tallest].bottom) tallest = i;
        if (widest < 0 || q.right - q.left > o.rects[widest].right - o.rects[widest].left) widest = i;
    }
    if (tallest >= 0) {
        r.t1 = double(o.rects[tallest].right) - o.rects[tallest].left;
        r.t2 = double(o.rects[widest].top) - o.rects[widest].bottom;
    }
    const int rects = o.RectCount();
    const bool onlyRects = o.PolygonCount() == 0 && o.EllipseCount() == 0;
    if (rects == 0) {
        if (o.PolygonCount() > 0) {
            if (o.polygons[0].kind == kOutlineThinLine) r.t1 = r.t2 = o.polygons[0].thickness;
        } else if (o.EllipseCount() == 1) {
            const TOutlineEllipse& e = o.ellipses[0];
            if (e.kind == kOutlineRing) {
                r.shape = kShapeTube;
                r.t1 = r.t2 = e.thickness;
            } else if (e.kind == kOutlineSolidEllipse) {
                r.shape = kShapeRoundBar;
                r.t1 = r.t2 = 0.0;
            }
        }
        return r;
    }
    if (!onlyRects) return r;
    const TOutlineRect& T = o.rects[tallest];
    if (rects == 1) {
        if (T.kind == kOutlineSolidRect) {
            r.shape = kShapeFlatBar;
            r.t1 = r.t2 = 0.0;
        } else if (T.kind == kOutlineHollowBox) {
            r.shape = std::fabs(r.B - r.D) >= 0.01 * r.B ? kShapeRHS : kShapeSHS;
            r.t1 = T.sideThickness;
            r.t2 = T.flangeThickness;
        }
    } else if (rects == 2) {
        if (std::fabs(box.left - T.left) < 0.05 * r.B) {
            r.shape = std::fabs(r.B - r.D) < 0.002 ? kShapeEqualAngle : kShapeUnequalAngle;
        } else {
            const double middleT = (double(T.left) + T.right) / 2, middle = (box.left + box.right) / 2;
            if (std::fabs(middleT - middle) < 0.05 * r.B) r.shape = kShapeTee;
        }
    } else if (rects == 3) {
        r.shape = std::fabs(box.left - T.left) >= 0.05 * r.B ? kShapeISection : kShapeChannel;
    }
    return r;
}

}  // namespace bw
