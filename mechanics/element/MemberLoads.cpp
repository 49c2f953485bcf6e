#include "mechanics/element/MemberLoads.h"

#include <cmath>

#include "mechanics/element/EndFixity.h"
#include "mechanics/element/LoadPieces.h"
#include "mechanics/element/RigidOffset.h"

namespace bw {

namespace {

using load_pieces::TMoments;

// Plane components at or below this share of |w1| + |w2| are dropped.
constexpr double kComponentTolerance = 0.0001;

// Positions (0-based) of one bending plane: translation 1, rotation 1,
// translation 2, rotation 2.
struct TPlanePositions {
    int v1, r1, v2, r2;
};
constexpr TPlanePositions kPlaneXY{1, 5, 7, 11};
constexpr TPlanePositions kPlaneXZ{2, 4, 8, 10};

void Write(TVector12& v, const TPlanePositions& p, const TPlaneEndTerms& t) {
    v[p.v1] = t.F1;
    v[p.r1] = t.M1;
    v[p.v2] = t.F2;
    v[p.r2] = t.M2;
}

struct TAxialShares {
    double end1 = 0.0, end2 = 0.0;
    TAxialShares& operator+=(const TAxialShares& o) {
        end1 += o.end1;
        end2 += o.end2;
        return *this;
    }
    TAxialShares& operator-=(const TAxialShares& o) {
        end1 -= o.end1;
        end2 -= o.end2;
        return *this;
    }
};

// An axial piece goes to end 1 by its moment about end 2 over L, the rest to end 2.
TAxialShares AxialShares(const TLoadKindCode& kind, const TMemberLoadValues& load,
                         double length, double q1, double q2) {
    return load_pieces::Sum<TAxialShares>(kind, load, length, q1, q2,
                                          [length](double q, double c, int order) {
                                              const TMoments m(q, c, order);
                                              const double end1 = m.g[order] / length;
                                              return TAxialShares{end1, m.g[order - 1] - end1};
                                          });
}

void AxialAndTorsion(TVector12& v, const TMemberElement& e, const TLoadKindCode& kind,
                     const TMemberLoadValues& load, const TMemberLoadComponents& c) {
    if (!(std::fabs(c.q1.x) > c.tolerance || std::fabs(c.q2.x) > c.tolerance)) return;
    const double L = e.length;
    if (!kind.IsMoment()) {
        const TAxialShares shares = AxialShares(kind, load, L, c.q1.x, c.q2.x);
        v[0] = shares.end1;
        v[6] = shares.end2;
        return;
    }
    // A torque goes to the held ends, by the lever rule when both are held.
    const double t = c.q1.x, cc = L - load.a;
    switch (e.fixity.torsion) {
        case kFixityEnd2Released: v[3] = t; break;
        case kFixityEnd1Released: v[9] = t; break;
        case kFixityBothReleased: break;
        default:
            v[3] = t * cc / L;
            v[9] = t - t * cc / L;
    }
}

// One bending plane of a member load; q1, q2 are the plane's components (the
// transverse force, or the moment about the plane's normal for a point moment).
TPlaneEndTerms PlaneTerms(const TLoadKindCode& kind, const TMemberLoadValues& load,
                          double length, double q1, double q2, int fixity, double v) {
    if (kind.IsMoment()) {
        // A couple is taken without shear flexibility in both planes, as the
        // deflected shapes take it; a couple at a held end then goes straight
        // into that joint.
        return FixedEndTerms(-q1, length, length - load.a, 0, fixity, 0.0);
    }
    return load_pieces::Sum<TPlaneEndTerms>(
        kind, load, length, q1, q2, [&](double q, double c, int order) {
            return FixedEndTerms(q, length, c, order, fixity, v);
        });
}

bool Significant(double q1, double q2, double tolerance) {
    return std::fabs(q1) > tolerance || std::fabs(q2) > tolerance;
}

}  // namespace

TMemberLoadComponents MemberLoadComponents(const TMemberElement& e,
                                           const TMemberLoadValues& load, double factor) {
    TMemberLoadComponents c;
    const TLoadKindCode kind = DecodeLoadKind(load.kind);
    double w1 = factor * load.value3, w2 = factor * load.value4;
    if (!kind.Valid()) return c;
    if (kind.Global && kind.IsDistributed()) {
        const TPoint3D d = SubtractVectors(e.end2, e.end1);
        const double across[3] = {std::hypot(d.y, d.z), std::hypot(d.x, d.z),
                                  std::hypot(d.x, d.y)};
        w1 *= across[kind.Axis - 1] / e.length;
        w2 *= across[kind.Axis - 1] / e.length;
    }
    c.tolerance = kComponentTolerance * (std::fabs(w1) + std::fabs(w2));
    double v1[3] = {}, v2[3] = {};
    v1[kind.Axis - 1] = w1;
    v2[kind.Axis - 1] = w2;
    c.q1 = {v1[0], v1[1], v1[2]};
    c.q2 = {v2[0], v2[1], v2[2]};
    if (kind.Global) {
        GlobalToMemberVector(e.end1, e.end2, e.roll, c.q1.x, c.q1.y, c.q1.z);
        GlobalToMemberVector(e.end1, e.end2, e.roll, c.q2.x, c.q2.y, c.q2.z);
    }
    return c;
}

double AxialEnd1Share(const TMemberLoadValues& load, double length, double q1x, double q2x) {
    return AxialShares(DecodeLoadKind(load.kind), load, length, q1x, q2x).end1;
}

bool IsUniformMemberLoad(const TMemberLoadValues& load) {
    return DecodeLoadKind(load.kind).IsDistributed() &&
           load.a < 0.00001 && load.b < 0.00001 && std::fabs(load.value3 - load.value4) < 0.00001;
}

TPlaneEndTerms FixedEndTerms(double q, double length, double c, int order, int fixity,
                             double v) {
    const TMoments m(q, c, order);
    const double L = length, L2 = L * L;
    const double R = order >= 1 ? m.g[order - 1] : 0.0;
    const double Mo = m.g[order], E = m.g[order + 1], D = m.g[order + 2];
    TPlaneEndTerms t;
    switch (fixity) {
        case kFixityEnd1Released:
            t.F1 = (3.0 * E - 3.0 * D / L + 3.0 * v * Mo / L) / (L2 + 3.0 * v);
            t.M1 = 0.0;
            t.M2 = L * t.F1 - Mo;
            break;
        case kFixityEnd2Released:
            t.F1 = (1.5 * L * Mo - 3.0 * D / L + 3.0 * v * Mo / L) / (L2 + 3.0 * v);
            t.M1 = L * t.F1 - Mo;
            t.M2 = 0.0;
            break;
        case kFixityBothReleased:
            t.F1 = Mo / L;
            break;
        default:
            t.F1 = (6.0 * E - 12.0 * D / L + 12.0 * v * Mo / L) / (L2 + 12.0 * v);
            t.M1 = L * t.F1 / 2.0 - E / L;
            t.M2 = L * t.F1 - t.M1 - Mo;
    }
    t.F2 = order >= 1 ? R - t.F1 : -t.F1;
    return t;
}

TVector12 MemberLoadVector(const TMemberElement& e, const TMemberLoadValues& load,
                           double factor) {
    TVector12 v{};
    const TLoadKindCode kind = DecodeLoadKind(load.kind);
    if (!kind.Valid()) return v;
    // A distributed load without a loaded length carries nothing (and its
    // intensity slope would divide by zero).
    if (kind.IsDistributed() && !(e.length - load.a - load.b > 0.0))
        return v;
    const TMemberLoadComponents c = MemberLoadComponents(e, load, factor);
    AxialAndTorsion(v, e, kind, load, c);

    const bool moment = kind.IsMoment();
    // x'-y' plane: force along y', or moment about z'.
    const double xy1 = moment ? c.q1.z : c.q1.y, xy2 = moment ? c.q2.z : c.q2.y;
    if (Significant(xy1, xy2, c.tolerance))
        Write(v, kPlaneXY,
              PlaneTerms(kind, load, e.length, xy1, xy2, e.fixity.aboutZ,
                         ShearFlexibilityXY(e.section)));
    // x'-z' plane: force along z', or moment about y'. Its rotation is minus the
    // slope, so the moments of a force and the forces of a couple change sign.
    const double xz1 = moment ? c.q1.y : c.q1.z, xz2 = moment ? c.q2.y : c.q2.z;
    if (Significant(xz1, xz2, c.tolerance)) {
        TPlaneEndTerms t = PlaneTerms(kind, load, e.length, xz1, xz2, e.fixity.aboutY,
                                      ShearFlexibilityXZ(e.section));
        if (moment) {
            t.F1 = -t.F1;
            t.F2 = -t.F2;
        } else {
            t.M1 = -t.M1;
            t.M2 = -t.M2;
        }
        Write(v, kPlaneXZ, t);
    }
    return v;
}

TVector12 MemberThermalVector(const TMemberElement& e, const TThermalLoadValues& load,
                              double factor) {
    TVector12 v{};
    const TElementSection& s = e.section;
    const double n = load.alpha * s.E * s.A * factor * (load.top + load.bottom) / 2.0;
    v[0] = -n;
    v[6] = n;
    // Without a depth there is no gradient to bend the member.
    if ((load.axis != 2 && load.axis != 3) || !(load.depth > 0.0)) return v;
    const bool xy = load.axis == 2;
    const double inertia = xy ? s.Ix : s.Iy;
    const double mt = load.alpha * s.E * inertia * factor * (load.top - load.bottom) / load.depth;
    const double L = e.length;
    // A released end passes the restraint over to the held end, through the
    // propped member's bending and shear flexibility.
    const double sv = xy ? ShearFlexibilityXY(s) : ShearFlexibilityXZ(s);
    const double carried = 1.5 * mt * L * L / (L * L + 3.0 * sv);
    TPlaneEndTerms t;
    switch (xy ? e.fixity.aboutZ : e.fixity.aboutY) {
        case kFixityEnd2Released: t = {carried / L, carried, -carried / L, 0.0}; break;
        case kFixityEnd1Released: t = {-carried / L, 0.0, carried / L, -carried}; break;
        case kFixityBothReleased: return v;
        default: t = {0.0, mt, 0.0, -mt};
    }
    if (!xy) {
        t.M1 = -t.M1;
        t.M2 = -t.M2;
    }
    Write(v, xy ? kPlaneXY : kPlaneXZ, t);
    return v;
}

void EquivalentJointLoads(const TMemberElement& e, TVector12& v) {
    MemberToGlobal12(e.end1, e.end2, e.roll, v);
    if (HasRigidOffsets(e)) OffsetForceTransfer12(e.offset1, e.offset2, v);
}

}  // namespace bw
