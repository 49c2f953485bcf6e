#include "mechanics/element/MemberShape.h"

#include "mechanics/element/EndFixity.h"
#include "mechanics/element/LoadPieces.h"

namespace bw {

namespace {

// Index of a0 and of b0 in the record.
constexpr int kPlaneXY = 4;
constexpr int kPlaneXZ = 10;

void WriteCubic(TMemberShape& shape, int base, const TCubicTerms& c, double divisor) {
    if (!(divisor != 0.0)) return;
    shape[base + 0] = c.a0 / divisor;
    shape[base + 1] = c.a1 / divisor;
    shape[base + 2] = c.a2 / divisor;
    shape[base + 3] = c.a3 / divisor;
}

TCubicTerms PlaneLoadShape(const TLoadKindCode& kind, const TMemberLoadValues& load,
                           double length, double q1, double q2, int fixity, double v) {
    if (kind.IsMoment())
        return ShapeTerms(q1, length, length - load.a, 0, fixity, 0.0);
    return load_pieces::Sum<TCubicTerms>(kind, load, length, q1, q2,
                                         [&](double q, double c, int order) {
                                             return ShapeTerms(q, length, c, order, fixity, v);
                                         });
}

}  // namespace

TCubicTerms& TCubicTerms::operator+=(const TCubicTerms& o) {
    a0 += o.a0;
    a1 += o.a1;
    a2 += o.a2;
    a3 += o.a3;
    return *this;
}

TCubicTerms& TCubicTerms::operator-=(const TCubicTerms& o) {
    a0 -= o.a0;
    a1 -= o.a1;
    a2 -= o.a2;
    a3 -= o.a3;
    return *this;
}

TCubicTerms EndShapeTerms(double d1, double t1, double d2, double t2, double length,
                          int fixity, double s) {
    const double L = length, L2 = L * L, dd = d2 - d1;
    TCubicTerms c;
    c.a0 = d1;
    switch (fixity) {
        case kFixityEnd2Released:
            c.a3 = (L * t1 - dd) / (2.0 * L * (L2 + 3.0 * s));
            c.a2 = -3.0 * L * c.a3;
            c.a1 = (3.0 * s * dd + t1 * L2 * L) / (L * (L2 + 3.0 * s));
            break;
        case kFixityEnd1Released:
            c.a3 = (-dd + L * t2) / (2.0 * L * (L2 + 3.0 * s));
            c.a1 = ((6.0 * s + 3.0 * L2) * dd - t2 * L2 * L) / (2.0 * L * (L2 + 3.0 * s));
            break;
        case kFixityBothReleased:
            c.a1 = dd / L;
            break;
        default:
            c.a3 = (-2.0 * dd / L + t1 + t2) / (L2 + 12.0 * s);
            c.a2 = (3.0 * dd - t1 * (2.0 * L2 + 6.0 * s) / L - t2 * (L2 - 6.0 * s) / L) /
                   (L2 + 12.0 * s);
            c.a1 = (t1 * (L2 + 6.0 * s) + 12.0 * s * dd / L - 6.0 * s * t2) / (L2 + 12.0 * s);
    }
    return c;
}

TCubicTerms ShapeTerms(double q, double length, double c, int order, int fixity, double v) {
    const double piecesV = order >= 1 ? v : 0.0;
    const TPlaneEndTerms t = FixedEndTerms(q, length, c, order, fixity, piecesV);
    const load_pieces::TMoments m(q, c, order);
    const double L = length, Mo = m.g[order], E = m.g[order + 1], D = m.g[order + 2];
    TCubicTerms s;
    s.a2 = t.M1 / 2.0;
    s.a3 = -t.F1 / 6.0;
    s.a1 = piecesV * t.F1;
    if (fixity == kFixityEnd1Released) s.a1 += L * L * t.F1 / 2.0 - E;
    if (fixity == kFixityBothReleased) s.a1 += L * Mo / 6.0 - D / L;
    return s;
}

TCubicTerms ThermalShapeTerms(double top, double bottom, double length, double alpha,
                              double depth, int fixity, double s) {
    TCubicTerms c;
    if (!(depth > 0.0)) return c;
    // The reader adds the free curvature -k x^2 / 2; these terms bring the ends
    // back onto the chord and the held ends back to zero rotation (v' + s v''').
    const double k = alpha * (top - bottom) / depth;
    const double L = length, L2 = L * L;
    switch (fixity) {
        case kFixityEnd2Released:
            c.a3 = -k * L / (4.0 * (L2 + 3.0 * s));
            c.a2 = -3.0 * L * c.a3;
            c.a1 = -6.0 * s * c.a3;
            break;
        case kFixityEnd1Released:
            c.a3 = k * L / (4.0 * (L2 + 3.0 * s));
            c.a1 = k * L / 2.0 - c.a3 * L2;
            break;
        case kFixityBothReleased: c.a1 = k * L / 2.0; break;
        default: c.a2 = k / 2.0;
    }
    return c;
}

TMemberShape MemberShapeFromEnds(const TMemberElement& e, TVector12& d) {
    GlobalToMember12(e.end1, e.end2, e.roll, d);
    return MemberShapeFromMemberEnds(e, d);
}

TMemberShape MemberShapeFromMemberEnds(const TMemberElement& e, const TVector12& d) {
    TMemberShape shape{};
    const double L = Distance3(e.end1, e.end2);
    shape[0] = (d[6] - d[0]) / L;
    if (e.fixity.torsion == kFixityBothHeld) shape[1] = (d[9] - d[3]) / L;
    const TElementSection& s = e.section;
    WriteCubic(shape, kPlaneXY,
               EndShapeTerms(d[1], d[5], d[7], d[11], L, e.fixity.aboutZ, ShearFlexibilityXY(s)),
               1.0);
    WriteCubic(shape, kPlaneXZ,
               EndShapeTerms(d[2], -d[4], d[8], -d[10], L, e.fixity.aboutY,
                             ShearFlexibilityXZ(s)),
               1.0);
    return shape;
}

TMemberShape MemberLoadShape(const TMemberElement& e, const TMemberLoadValues& load) {
    TMemberShape shape{};
    const TLoadKindCode kind = DecodeLoadKind(load.kind);
    if (!kind.Valid()) return shape;
    if (kind.IsDistributed() && !(e.length - load.a - load.b > 0.0))
        return shape;
    const TMemberLoadComponents c = MemberLoadComponents(e, load, 1.0);
    const TElementSection& s = e.section;
    const double L = e.length;
    const double ea = s.E * s.A, gj = s.G * s.J;
    if (kind.IsMoment()) {
        const double turn = (L - load.a) * c.q1.x;
        if (e.fixity.torsion == kFixityBothHeld && gj > 0.0) shape[1] = turn / (L * gj);
        if (e.fixity.torsion == kFixityEnd1Released && gj > 0.0) shape[1] = turn / gj;
    } else if (ea > 0.0) {
        shape[0] = AxialEnd1Share(load, L, c.q1.x, c.q2.x) / ea;
    }
    const bool moment = kind.IsMoment();
    // A couple enters as -Mz in the x'-y' plane and +My in the x'-z' plane.
    const double xy1 = moment ? -c.q1.z : c.q1.y, xy2 = moment ? -c.q2.z : c.q2.y;
    const double xz1 = moment ? c.q1.y : c.q1.z, xz2 = moment ? c.q2.y : c.q2.z;
    WriteCubic(shape, kPlaneXY,
               PlaneLoadShape(kind, load, L, xy1, xy2, e.fixity.aboutZ, ShearFlexibilityXY(s)),
               s.E * s.Ix);
    WriteCubic(shape, kPlaneXZ,
               PlaneLoadShape(kind, load, L, xz1, xz2, e.fixity.aboutY, ShearFlexibilityXZ(s)),
               s.E * s.Iy);
    return shape;
}

TMemberShape ThermalLoadShape(const TMemberElement& e, const TThermalLoadValues& load) {
    TMemberShape shape{};
    if (load.axis != 2 && load.axis != 3) return shape;
    const double L = Distance3(e.end1, e.end2);
    const bool xy = load.axis == 2;
    WriteCubic(shape, xy ? kPlaneXY : kPlaneXZ,
               ThermalShapeTerms(load.top, load.bottom, L, load.alpha, load.depth,
                                 xy ? e.fixity.aboutZ : e.fixity.aboutY,
                                 xy ? ShearFlexibilityXY(e.section)
                                    : ShearFlexibilityXZ(e.section)),
               1.0);
    return shape;
}

void AddShape(TMemberShape& to, const TMemberShape& part) {
    for (int i = 0; i < 16; ++i) to[i] += part[i];
}

}  // namespace bw
