#include "sections/OutlineProperties.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "sections/ClosedCellTorsion.h"
#include "sections/SectionLibrary.h"

namespace bw {

namespace {

constexpr double kPi = 3.141592653589793;

// One element's values, or the running totals, about the outline's axes. Kept in double
// precision and stored as singles only at the end.
struct TElementValues {
    double mass = 0, A = 0, Ix = 0, Iy = 0, Ixy = 0, J = 0, length = 0, xc = 0, yc = 0, E = 0, G = 0;
};

void TakeMaterial(int material, const TMaterialList& materials, TElementValues& v) {
    if (material >= 1 && material <= materials.GetSize()) {
        const TSectionMaterial& m = materials.At(material);
        v.mass = m.density * v.A;
        v.E = m.E;
        v.G = m.G;
    }
}

double SolidRectTorsion(double w, double h) {
    double a = std::fabs(w) / 2, c = std::fabs(h) / 2;
    if (a < c) std::swap(a, c);
    if (a <= 0) return 0.0;
    return a * c * c * c * (16.0 / 3.0 - 3.36 * (c / a) * (1 - std::pow(c, 4) / (12 * std::pow(a, 4))));
}

double StripTerm(double x1, double y1, double x2, double y2) {
    const double w = x2 - x1;
    if (std::fabs(w) < 1e-10) return 0.0;
    const double hi = std::max(std::fabs(y1), std::fabs(y2)), lo = std::min(std::fabs(y1), std::fabs(y2));
    double T = 0.0;
    if (std::fabs(hi - lo) >= 1e-6) {
        const double s = (hi - lo) / std::fabs(w);
        const double s2 = s * s, s3 = s2 * s, s4 = s3 * s;
        const double VL = 0.10504 - 0.1 * s + 0.0848 * s2 - 0.06746 * s3 + 0.0515 * s4;
        const double VS = 0.10504 + 0.1 * s + 0.0848 * s2 + 0.06746 * s3 + 0.0515 * s4;
        T = std::fabs(w) * (hi + lo) * (hi * hi + lo * lo) / 12 - (std::pow(hi, 4) * VL - std::pow(lo, 4) * VS);
    } else {
        T = SolidRectTorsion(w, hi);
    }
    return w < 0 ? -std::fabs(T) : std::fabs(T);
}

TElementValues SolidPolygon(const TOutlinePolygon& p, TPolygonTorsion torsion) {
    TElementValues v;
    const int n = p.PointCount();
    if (n == 0) return v;
    // Shifted so that every coordinate is non-negative, which keeps the sums well
    // conditioned for sections far from their origin.
    double x0 = p.points[0].x, y0 = p.points[0].y;
    for (int k = 1; k < n; ++k) {
        x0 = std::min<double>(x0, p.points[k].x);
        y0 = std::min<double>(y0, p.points[k].y);
    }
    double a2 = 0, sx = 0, sy = 0, ixx = 0, iyy = 0, ixy = 0, strips = 0;
    for (int k = 0; k < n; ++k) {
        const TOutlinePoint& p1 = p.points[k];
        const TOutlinePoint& p2 = p.points[(k + 1) % n];
        const double x1 = p1.x - x0, y1 = p1.y - y0, x2 = p2.x - x0, y2 = p2.y - y0;
        const double cross = x1 * y2 - x2 * y1;
        a2 += cross;
        sx += (x1 + x2) * cross;
        sy += (y1 + y2) * cross;
        ixx += (y1 * y1 + y1 * y2 + y2 * y2) * cross;
        iyy += (x1 * x1 + x1 * x2 + x2 * x2) * cross;
        ixy += (x1 * y2 + 2 * x1 * y1 + 2 * x2 * y2 + x2 * y1) * cross;
        v.length += std::hypot(x2 - x1, y2 - y1);
        if (torsion == TPolygonTorsion::EdgeStrips) strips += StripTerm(x1, y1, x2, y2);
    }
    // Clockwise points give negative sums; the shape is the same either way.
    const double sign = a2 < 0 ? -1.0 : 1.0;
    const double A = sign * a2 / 2;
    v.A = A;
    if (A <= 1e-10) {
        v.xc = x0;
        v.yc = y0;
        return v;
    }
    const double xs = sign * sx / (6 * A), ys = sign * sy / (6 * A);  // centroid, shifted axes
    const double Ixs = sign * ixx / 12, Iys = sign * iyy / 12, Ixys = sign * ixy / 24;
    // About the centroid, then about the outline's axes.
    const double Ixc = Ixs - A * ys * ys, Iyc = Iys - A * xs * xs, Ixyc = Ixys - A * xs * ys;
    v.xc = x0 + xs;
    v.yc = y0 + ys;
    v.Ix = Ixc + A * v.yc * v.yc;
    v.Iy = Iyc + A * v.xc * v.xc;
    v.Ixy = Ixyc + A * v.xc * v.yc;
    v.J = torsion == TPolygonTorsion::EdgeStrips ? std::fabs(strips)
                                                 : std::fabs(std::pow(A, 4) / (4 * kPi * kPi * (Ixc + Iyc)));
    return v;
}

TElementValues ThinLine(const TOutlinePolygon& p) {
    TElementValues v;
    const double t = p.thickness;
    double mx = 0, my = 0;
    for (int k = 0; k + 1 < p.PointCount(); ++k) {
        const double x1 = p.points[k].x, y1 = p.points[k].y;
        const double x2 = p.points[k + 1].x, y2 = p.points[k + 1].y;
        const double dx = x2 - x1, dy = y2 - y1, L = std::hypot(dx, dy);
        if (L <= 1e-6) continue;
        const double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2, a = t * L, own = t * L * L * L / 12;
        v.A += a;
        mx += a * xm;
        my += a * ym;
        v.Ix += a * ym * ym + own * (dy / L) * (dy / L);
        v.Iy += a * xm * xm + own * (dx / L) * (dx / L);
        v.Ixy += a * xm * ym + own * (dx * dy / (L * L));
        v.J += 0.33333 * L * t * t * t;
        v.length += L;
    }
    if (v.A != 0) {
        v.xc = mx / v.A;
        v.yc = my / v.A;
    }
    return v;
}

TElementValues Ellipse(const TOutlineEllipse& e) {
    TElementValues v;
    const double a = e.ax, c = e.ay, xc = e.cx, yc = e.cy;
    const double full = kPi * a * a * a * c * c * c / (a * a + c * c);
    if (e.kind == kOutlineRing) {
        const double ai = a - e.thickness, ci = c - e.thickness;
        v.A = kPi * (a * c - ai * ci);
        v.Ix = kPi / 4 * (a * c * c * c - ai * ci * ci * ci) + v.A * yc * yc;
        v.Iy = kPi / 4 * (a * a * a * c - ai * ai * ai * ci) + v.A * xc * xc;
        v.J = a > 0 ? full * (1 - std::pow(ai / a, 4)) : 0.0;
    } else {
        v.A = kPi * a * c;
        v.Ix = kPi / 4 * a * c * c * c + v.A * yc * yc;
        v.Iy = kPi / 4 * c * a * a * a + v.A * xc * xc;
        v.J = a * a + c * c > 0 ? full : 0.0;
    }
    v.Ixy = std::fabs(v.A) * xc * yc;
    v.xc = xc;
    v.yc = yc;
    return v;
}

TElementValues Rect(const TOutlineRect& r) {
    TElementValues v;
    double w = double(r.right) - r.left, h = double(r.top) - r.bottom;
    const double xc = (double(r.left) + r.right) / 2, yc = (double(r.top) + r.bottom) / 2;
    if (r.kind == kOutlineHollowBox) {
        double t1 = r.sideThickness, t2 = r.flangeThickness;
        const double wi = w - 2 * t1, hi = h - 2 * t2;
        v.A = w * h - wi * hi;
        v.Ix = std::fabs(v.A) * yc * yc + std::fabs(w * h * h * h / 12) - std::fabs(wi * hi * hi * hi / 12);
        v.Iy = std::fabs(v.A) * xc * xc + std::fabs(h * w * w * w / 12) - std::fabs(hi * wi * wi * wi / 12);
        if (w < h) {
            std::swap(w, h);
            std::swap(t1, t2);
        }
        const double den = w * t1 + h * t2 - t1 * t1 - t2 * t2;
        v.J = den != 0 ? 2 * t1 * t2 * (w - t1) * (w - t1) * (h - t2) * (h - t2) / den : 0.0;
    } else {
        v.A = w * h;
        v.Ix = std::fabs(w * h * h * h / 12) + std::fabs(v.A) * yc * yc;
        v.Iy = std::fabs(h * w * w * w / 12) + std::fabs(v.A) * xc * xc;
        v.J = SolidRectTorsion(w, h);
    }
    v.Ixy = v.A * xc * yc;
    v.xc = xc;
    v.yc = yc;
    return v;
}

// A solid polygon, rectangle or ellipse that may bound a closed cell: with a material it
// is the outside, without one the hole.
struct TCellElement {
    int material = 0;
    double J = 0.0;  // what the element added to the totals, or took from them
    TCellBoundary boundary;
    const TOutlineEllipse* ellipse = nullptr;
    std::vector<TPoint2D> probes;  // points of the boundary, for containment
    int anchor = 0;                  // the element's own entry of the anchors
};

TCellElement PolygonCell(const TOutlinePolygon& p, double J) {
    TCellElement c;
    std::vector<TPoint2D> corners;
    for (int k = 0; k < p.PointCount(); ++k) corners.push_back({p.points[k].x, p.points[k].y});
    c.material = p.material;
    c.J = J;
    c.probes = corners;
    c.boundary = PolygonBoundary(std::move(corners));
    return c;
}

TCellElement RectCell(const TOutlineRect& r, double J) {
    TCellElement c;
    c.material = r.material;
    c.J = J;
    c.probes = {{r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.top}};
    c.boundary = PolygonBoundary(c.probes);
    return c;
}

TCellElement EllipseCell(const TOutlineEllipse& e, double J) {
    TCellElement c;
    c.material = e.material;
    c.J = J;
    c.ellipse = &e;
    const double a = std::fabs(e.ax), b = std::fabs(e.ay);
    c.boundary.area = kPi * a * b;
    c.boundary.perimeter = kPi * (3 * (a + b) - std::sqrt((3 * a + b) * (a + 3 * b)));  // Ramanujan
    constexpr int kProbes = 32;
    for (int k = 0; k < kProbes; ++k) {
        const double t = 2 * kPi * k / kProbes;
        c.probes.push_back({e.cx + a * std::cos(t), e.cy + b * std::sin(t)});
    }
    return c;
}

bool Inside(const TCellElement& c, const TPoint2D& p) {
    if (c.ellipse) {
        const double u = (p.x - c.ellipse->cx) / c.ellipse->ax, v = (p.y - c.ellipse->cy) / c.ellipse->ay;
        return u * u + v * v < 1;
    }
    const std::vector<TPoint2D>& q = c.boundary.corners;
    return InsidePolygon(q, q.size(), p.x, p.y);
}

bool Encloses(const TCellElement& outside, const TCellElement& hole) {
    if (outside.boundary.area <= hole.boundary.area) return false;
    return std::all_of(hole.probes.begin(), hole.probes.end(), [&](const TPoint2D& p) { return Inside(outside, p); });
}

// A hole of the same shape and centre as its ellipse: J(outside) - J(hole) is exact.
bool SimilarEllipses(const TCellElement& outside, const TCellElement& hole) {
    if (!outside.ellipse || !hole.ellipse) return false;
    const TOutlineEllipse &o = *outside.ellipse, &h = *hole.ellipse;
    const double size = std::max(std::fabs(o.ax), std::fabs(o.ay)), eps = 1e-6;
    return std::fabs(o.cx - h.cx) <= eps * size && std::fabs(o.cy - h.cy) <= eps * size &&
           std::fabs(h.ax * o.ay - h.ay * o.ax) <= eps * std::fabs(o.ax * o.ay);
}

// How the totals' J changes when every closed cell (an outside holding exactly one hole,
// and nothing inside that hole) twists as a closed wall, instead of as the outside less
// the hole. A hole never stiffens the section, so the wall's J is at most the outside's.
// An outside with several holes keeps the difference.
double ClosedCellCorrection(const std::vector<TCellElement>& cells, const std::vector<TPoint2D>& anchors) {
    std::vector<int> holder(cells.size(), -1);
    for (std::size_t h = 0; h < cells.size(); ++h) {
        if (cells[h].material >= 1) continue;
        for (std::size_t s = 0; s < cells.size(); ++s) {
            if (cells[s].material < 1 || !Encloses(cells[s], cells[h])) continue;
            if (holder[h] < 0 || cells[s].boundary.area < cells[holder[h]].boundary.area) holder[h] = int(s);
        }
    }
    double correction = 0.0;
    for (std::size_t s = 0; s < cells.size(); ++s) {
        if (cells[s].material < 1 || std::count(holder.begin(), holder.end(), int(s)) != 1) continue;
        const TCellElement& outside = cells[s];
        const TCellElement& hole = cells[std::find(holder.begin(), holder.end(), int(s)) - holder.begin()];
        if (SimilarEllipses(outside, hole)) continue;
        bool filled = false;
        for (std::size_t a = 0; a < anchors.size() && !filled; ++a)
            filled = int(a) != outside.anchor && int(a) != hole.anchor && Inside(hole, anchors[a]);
        if (filled) continue;
        const double J = ClosedCellTorsion(outside.boundary, hole.boundary);
        if (J > 0) correction += std::min(J, outside.J) - (outside.J - hole.J);
    }
    return correction;
}

void Add(const TElementValues& e, int material, TElementValues& total) {
    const double f = material >= 1 ? 1.0 : -1.0;
    const double A0 = total.A, A1 = A0 + f * e.A;
    total.mass += f * e.mass;
    total.A = A1;
    total.Ix += f * e.Ix;
    total.Iy += f * e.Iy;
    total.Ixy += f * e.Ixy;
    total.J += f * e.J;
    total.length += f * e.length;
    if (std::fabs(e.A) >= 1e-9 && A1 != 0) {
        total.xc = (total.xc * A0 + f * e.xc * e.A) / A1;
        total.yc = (total.yc * A0 + f * e.yc * e.A) / A1;
    }
    auto blend = [&](double m0, double m1) {
        if (m0 != 0 && m1 != 0 && std::fabs(e.A) > 1e-9 && A1 != 0) return (m0 * A0 + f * m1 * e.A) / A1;
        return m0 != 0 ? m0 : m1;
    };
    total.E = blend(total.E, e.E);
    total.G = blend(total.G, e.G);
}

}  // namespace

TPrincipal PrincipalMoments(double ixc, double iyc, double ixyc) {
    const double m = (ixc + iyc) / 2;
    const double r = std::sqrt(((ixc - iyc) / 2) * ((ixc - iyc) / 2) + ixyc * ixyc);
    return {m + r, m - r};
}

double PrincipalAngle(double major, double ixyc, double iyc, double ixc) {
    double h = 0.0;
    if (std::fabs(ixc) >= 1e-12 && std::fabs((iyc - ixc) / ixc) >= 0.0001)
        h = std::fabs(iyc - ixc) < 1e-12 ? kPi / 2 : std::atan(2 * ixyc / (iyc - ixc)) / 2;
    else
        h = std::fabs(ixyc) >= 1e-12 ? kPi / 4 : 0.0;
    const double Ih = std::cos(h) * std::cos(h) * ixc + std::sin(h) * std::sin(h) * iyc - ixyc * std::sin(2 * h);
    if (major != 0 && std::fabs((Ih - major) / major) > 0.0001) return h - kPi / 2;
    return h;
}

void ComputeOutlineProperties(const TSectionOutline& outline, const TMaterialList& materials,
                              TOutlineProperties& properties, TPolygonTorsion torsion) {
    properties = TOutlineProperties{};
    TElementValues total;
    std::vector<TCellElement> cells;
    std::vector<TPoint2D> anchors;  // one point of every element
    const auto cell = [&](TCellElement c) {
        c.anchor = int(anchors.size()) - 1;
        cells.push_back(std::move(c));
    };
    for (int i = 0; i < outline.PolygonCount(); ++i) {
        const TOutlinePolygon& p = outline.polygons[i];
        TElementValues v = p.kind == kOutlineThinLine ? ThinLine(p) : SolidPolygon(p, torsion);
        TakeMaterial(p.material, materials, v);
        Add(v, p.material, total);
        if (p.PointCount() == 0) continue;
        anchors.push_back({p.points[0].x, p.points[0].y});
        if (p.kind == kOutlineSolidPolygon && p.PointCount() >= 3) cell(PolygonCell(p, v.J));
    }
    for (int i = 0; i < outline.EllipseCount(); ++i) {
        const TOutlineEllipse& e = outline.ellipses[i];
        TElementValues v = Ellipse(e);
        TakeMaterial(e.material, materials, v);
        Add(v, e.material, total);
        anchors.push_back({e.cx, e.cy});
        if (e.kind == kOutlineSolidEllipse && e.ax != 0 && e.ay != 0) cell(EllipseCell(e, v.J));
    }
    for (int i = 0; i < outline.RectCount(); ++i) {
        const TOutlineRect& r = outline.rects[i];
        TElementValues v = Rect(r);
        TakeMaterial(r.material, materials, v);
        Add(v, r.material, total);
        anchors.push_back({(double(r.left) + r.right) / 2, (double(r.top) + r.bottom) / 2});
        if (r.kind == kOutlineSolidRect) cell(RectCell(r, v.J));
    }
    total.J += ClosedCellCorrection(cells, anchors);
    const double A = total.A;
    const double ixc = total.Ix - A * total.yc * total.yc;
    const double iyc = total.Iy - A * total.xc * total.xc;
    const double ixyc = total.Ixy - A * total.xc * total.yc;
    const TPrincipal pr = PrincipalMoments(ixc, iyc, ixyc);
    const TOutlineBounds box = GetOutlineBounds(outline);

    float* s = properties.slot;
    s[kSlotMass] = float(total.mass);
    s[kSlotA] = float(A);
    s[kSlotIx] = float(total.Ix);
    s[kSlotIy] = float(total.Iy);
    s[kSlotIxy] = float(total.Ixy);
    s[kSlotIxc] = float(ixc);
    s[kSlotIyc] = float(iyc);
    s[kSlotIxyc] = float(ixyc);
    s[kSlotMajor] = float(pr.major);
    s[kSlotMinor] = float(pr.minor);
    s[kSlotAngle] = float(PrincipalAngle(pr.major, ixyc, iyc, ixc));
    s[kSlotJ] = float(total.J);
    s[kSlotLength] = float(total.length);
    s[kSlotXc] = float(total.xc);
    s[kSlotYc] = float(total.yc);
    s[kSlotE] = float(total.E);
    s[kSlotG] = float(total.G);
    s[kSlotLeft] = float(box.left);
    s[kSlotTop] = float(box.top);
    s[kSlotRight] = float(box.right);
    s[kSlotBottom] = float(box.bottom);
    s[kSlotD] = float(box.top - box.bottom);
    s[kSlotB] = float(box.right - box.left);
    if (std::fabs(A) > 1e-8) {
        s[kSlotRx] = float(std::sqrt(std::fabs(ixc / A)));
        s[kSlotRy] = float(std::sqrt(std::fabs(iyc / A)));
        s[kSlotRz] = float(std::sqrt(std::fabs(pr.minor / A)));
    }
    // Extreme fibres measured from the centroid, so that tees, angles and channels get
    // the moduli of their own neutral axes.
    auto modulus = [](double I, double distance) { return distance > 1e-12 ? std::fabs(I / distance) : 0.0; };
    s[kSlotZxt] = float(modulus(ixc, box.top - total.yc));
    s[kSlotZxb] = float(modulus(ixc, total.yc - box.bottom));
    s[kSlotZyl] = float(modulus(iyc, total.xc - box.left));
    s[kSlotZyr] = float(modulus(iyc, box.right - total.xc));
    s[kSlotAsx] = float(A);
    s[kSlotAsy] = float(A);
}

int PropertySlot(int p) {
    static constexpr int kSlots[kStandardPropertyCount] = {
        kSlotMass, kSlotA,   kSlotIx,  kSlotIy,  kSlotJ,   kSlotE,   kSlotG,   kSlotD,  kSlotB,   kSlotTf,
        kSlotTw,   -1,       -1,       kSlotZxt, kSlotZxb, kSlotZyl, kSlotZyr, kSlotRx, kSlotRy,  kSlotSx,
        kSlotSy,   kSlotIw,  kSlotRz,  kSlotAsx, kSlotAsy, kSlotD1,  kSlotD2,  kSlotB1, kSlotB2,
    };
    return p >= 1 && p <= kStandardPropertyCount ? kSlots[p - 1] : -1;
}

}  // namespace bw
