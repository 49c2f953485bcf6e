/*
 * Computes a member's forces, moments, stresses, displacements and slopes at given stations along
 * it. The constructor prepares stiffnesses, end displacements in member axes and the axial-force
 * terms, which the later methods only read. Values is the entry: stresses and global moments call
 * it again for the member actions they are built from, and other kinds take BaseValues, the state
 * from the ends, then AddLoads, what the loads along the span add. The two parts must share signs
 * and the same choice of cubic or beam-column shape, or their sum means nothing.
 */
#include "mechanics/along/MemberActionsAlong.h"

#include <algorithm>
#include <cmath>

#include "mechanics/element/EndFixity.h"
#include "mechanics/element/RigidOffset.h"
#include "mechanics/nonlinear/BeamColumnShapes.h"
#include "mechanics/nonlinear/NonlinearMember.h"
#include "mechanics/nonlinear/StabilityFunctions.h"
#include "mechanics/results/ResultQuantities.h"

namespace bw {

namespace {

// Kinds of this class's own for the slopes of deflections 20 and 21; being negative they stay
// clear of the result kinds, and Values lets them through.
constexpr int kSlopeY = -2, kSlopeZ = -1;
constexpr double kActivityTolerance = 0.0001;

// Shape coefficient indices (0-based) of the two planes.
constexpr int kA0 = 4, kB0 = 10;

// Covers the whole vector, which may be longer than the stations.
void Fill(std::vector<double>& out, double v) {
    for (double& o : out) o = v;
}

void Rotate(const TMatrix3& a, double& x, double& y, double& z, bool toGlobal) {
    // Copies first, since the results overwrite the inputs. The rows of the matrix are the member
    // axes, so going to global uses its transpose.
    const double gx = x, gy = y, gz = z;
    if (toGlobal) {
        x = a[0][0] * gx + a[1][0] * gy + a[2][0] * gz;
        y = a[0][1] * gx + a[1][1] * gy + a[2][1] * gz;
        z = a[0][2] * gx + a[1][2] * gy + a[2][2] * gz;
    } else {
        x = a[0][0] * gx + a[0][1] * gy + a[0][2] * gz;
        y = a[1][0] * gx + a[1][1] * gy + a[1][2] * gz;
        z = a[2][0] * gx + a[2][1] * gy + a[2][2] * gz;
    }
}

// Shear 2, moment 6 and deflection 20 belong to bending in the XY plane, governed by EIz; 3, 5 and
// 21 are their partners in XZ with EIy.
bool IsXYKind(int kind) { return kind == kSlopeY || kind == 2 || kind == 6 || kind == 20; }
bool IsXZKind(int kind) { return kind == kSlopeZ || kind == 3 || kind == 5 || kind == 21; }

}  // namespace

// One load's components in member axes and its loaded length.
struct TMemberActionsAlong::TComponents {
    TMemberLoadForm form = TMemberLoadForm::None;
    // Intensities at the start and end of the loaded length, and the change per unit length
    // between them; point loads use q1 alone.
    double q1[3] = {}, q2[3] = {}, slope[3] = {};
    bool ramp[3] = {};
    // Distance from end 1 to the load, and the loaded length.
    double a = 0.0, c = 0.0;
    bool uniform = false;
};

TMemberActionsAlong::TMemberActionsAlong(TMemberResultInputs inputs) : in_(std::move(inputs)) {
    const TMemberElement& e = in_.element;
    const TElementSection& s = e.section;
    nonlinear_ = ResultFamilyOf(in_.key) == 3;
    // Default settings keep nonlinear options from acting on a linear result.
    if (!nonlinear_) in_.settings = TNonlinearSettings{};
    const TPoint3D v = SubtractVectors(e.end2, e.end1);
    L_ = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // The sine of the angle between the member and each global axis, by which a projected load is
    // reduced. A member running (3, 4, 0) has length 5 and factors 0.8, 0.6 and 1.
    sX_ = std::hypot(v.y, v.z) / L_;
    sY_ = std::hypot(v.x, v.z) / L_;
    sZ_ = std::hypot(v.x, v.y) / L_;
    EIz_ = s.E * s.Ix;
    EIy_ = s.E * s.Iy;
    EA_ = s.E * s.A;
    GJ_ = s.G * s.J;
    // Zero marks a shear area too small to count, and the load terms then leave shear deflection
    // out instead of dividing by it.
    GAs1_ = s.shearArea1 > kShearAreaTolerance ? s.G * s.shearArea1 : 0.0;
    GAs2_ = s.shearArea2 > kShearAreaTolerance ? s.G * s.shearArea2 : 0.0;

    // End displacements at the member ends, their chord motion, member axes.
    TVector12 d = in_.jointDisplacements;
    if (HasRigidOffsets(e)) OffsetDisplacementTransfer12(e.offset1, e.offset2, d);
    const TVector12 endsGlobal = d;
    // The chord's motion and endsGlobal are taken in global axes, so they must come before the
    // loop below turns d into member axes in place.
    u1_ = {d[0], d[1], d[2]};
    chordRate_ = {(d[6] - d[0]) / L_, (d[7] - d[1]) / L_, (d[8] - d[2]) / L_};
    plainAxes_ = PlainMemberAxes(e);
    // The twelve values are four triples: translations and rotations of end 1, then of end 2.
    for (int b = 0; b < 4; ++b) Rotate(plainAxes_, d[3 * b], d[3 * b + 1], d[3 * b + 2], false);
    if (nonlinear_)
        RemoveRigidBodyMotion(e.length, d, false, in_.settings.coordinateUpdating,
                              in_.twoDimensional);
    d_ = d;

    // Key kind 1 does not take over the end actions, so f_ keeps its initial value.
    if (in_.key.kind != 1) f_ = in_.endActions;
    if (nonlinear_) {
        p_ = MemberAxialForce(f_);
        kLz_ = AxialForceParameter(p_, EIz_, L_);
        kLy_ = AxialForceParameter(p_, EIy_, L_);
        const bool acts = in_.settings.stabilityFunctions && AxialForceActs(p_);
        // Without these flags the plane is treated as a plain cubic. They need the stability
        // option, an axial force that counts and a positive parameter in that plane.
        beamColumnXY_ = acts && kLz_ > 0.0;
        beamColumnXZ_ = acts && kLy_ > 0.0;
        seriesXY_ = UsesSeriesShape(p_, EIz_, e.length);
        seriesXZ_ = UsesSeriesShape(p_, EIy_, e.length);
        chordMotion_ = in_.settings.coordinateUpdating || in_.settings.displacedAxes;
        displacedLoadAxes_ = chordMotion_;
    }
    // Global loads are resolved along the displaced member when the geometry moved, along the
    // plain axes otherwise.
    loadAxes_ = displacedLoadAxes_ ? DisplacedMemberAxes(e, endsGlobal) : plainAxes_;
}

void TMemberActionsAlong::Values(int kind, const std::vector<double>& stations,
                                 std::vector<double>& out) const {
    // Unknown kinds return before the vector is touched.
    if (kind == 0 || kind < kSlopeY || kind > 37) return;
    // Grows the vector but never shrinks it, so entries past the last station may remain.
    if (out.size() < stations.size()) out.resize(stations.size(), 0.0);
    if (IsResultKindGroup(kind)) {
        StressValues(kind, stations, out);
        return;
    }
    if (kind >= 35) {
        GlobalMoments(kind, stations, out);
        return;
    }
    BaseValues(kind, stations, out);
    if (LoadsApply()) AddLoads(kind, stations, out);
    // Kind 25 keeps the negative part and kind 26 the positive part, so the two add up to kind 1.
    // The cut must follow the loads: -10 from the end and 15 from a load make 5, which kind 25
    // shows as 0; cutting first would leave 5.
    if (kind == 25)
        for (double& o : out) o = std::min(o, 0.0);
    if (kind == 26)
        for (double& o : out) o = std::max(o, 0.0);
}

void TMemberActionsAlong::StressValues(int kind, const std::vector<double>& x,
                                       std::vector<double>& out) const {
    const TStressSection& section = in_.stressSection;
    if (kind == 10) {
        Fill(out, 0.0);
        return;
    }
    // The bending partner lies four below: kind 15 adds 7 and 11, kind 18 adds 7 and 14.
    if (kind >= 15 && kind <= 18) {
        std::vector<double> axial(out.size()), bending(out.size());
        Values(7, x, axial);
        Values(kind - 4, x, bending);
        for (size_t i = 0; i < out.size(); ++i) out[i] = axial[i] + bending[i];
        return;
    }
    if (kind == 33 || kind == 34) {
        std::vector<double> aboutY(out.size()), aboutZ(out.size());
        Values(kind == 33 ? 29 : 30, x, aboutY);
        Values(kind == 33 ? 31 : 32, x, aboutZ);
        // On a tube the two bending stresses peak at different points of the rim, so they combine
        // as a resultant: 3 and 4 give 5, where other shapes add to 7.
        const bool tube = section.shape == 8;
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = tube ? std::hypot(aboutY[i], aboutZ[i]) : aboutY[i] + aboutZ[i];
        return;
    }
    // The actions are computed into out and then turned into stresses in place.
    Values(ActionKindOfStress(kind), x, out);
    ActionsToStresses(section, kind, out, out);
}

void TMemberActionsAlong::GlobalMoments(int kind, const std::vector<double>& x,
                                        std::vector<double>& out) const {
    // One global component draws on all three member components, so the torque and both moments
    // are needed whichever is asked for.
    std::vector<double> tx(x.size()), my(x.size()), mz(x.size());
    Values(4, x, tx);
    Values(5, x, my);
    Values(6, x, mz);
    ToGlobalMoments(tx, my, mz);
    const std::vector<double>& chosen = kind == 35 ? tx : kind == 36 ? my : mz;
    std::copy(chosen.begin(), chosen.end(), out.begin());
}

void TMemberActionsAlong::ToGlobalMoments(std::vector<double>& tx, std::vector<double>& my,
                                          std::vector<double>& mz) const {
    const size_t n = std::min({tx.size(), my.size(), mz.size()});
    for (size_t i = 0; i < n; ++i) Rotate(plainAxes_, tx[i], my[i], mz[i], true);
}

void TMemberActionsAlong::BaseValues(int kind, const std::vector<double>& x,
                                     std::vector<double>& out) const {
    const TMemberShape& c = in_.shape;
    const TMemberFixity& fix = in_.element.fixity;
    const double a0 = c[kA0], a1 = c[kA0 + 1], a2 = c[kA0 + 2], a3 = c[kA0 + 3];
    const double b0 = c[kB0], b1 = c[kB0 + 1], b2 = c[kB0 + 2], b3 = c[kB0 + 3];
    const size_t n = x.size();
    const bool tension = p_ > 0.0;
    const double sign = tension ? 1.0 : -1.0;  // compression flips the circular terms
    // The cubic of a time-history item with its case comes from the end
    // displacements alone.
    TCubicTerms th[2];
    if (in_.key.kind == 2 && in_.timeHistoryCaseInfo) {
        th[0] = EndShapeTerms(d_[1], d_[5], d_[7], d_[11], L_, fix.aboutZ, 0.0);
        // A positive rotation about y tips the x axis towards negative z, so the slope in the XZ
        // plane is the rotation with its sign turned.
        th[1] = EndShapeTerms(d_[2], -d_[4], d_[8], -d_[10], L_, fix.aboutY, 0.0);
    } else {
        th[0] = {a0, a1, a2, a3};
        th[1] = {b0, b1, b2, b3};
    }
    // An envelope holds each end's extreme over the steps, not one state of the member, so
    // no shape joins its ends; with no loads along a time-history member the bending
    // moments of every step run straight from one end's value to the other's. End 2's
    // action is the moment there with its sign turned, so the diagram's largest there is
    // the smallest action and the other way round; magnitudes stay as they are.
    if (in_.key.kind == 2 && in_.timeHistoryCaseInfo && (kind == 5 || kind == 6)) {
        const int k = kind == 5 ? 4 : 5;
        const TVector12& atEnd2 = in_.hasOpposingEndActions ? in_.opposingEndActions : f_;
        // With 40 at end 1 and an opposing action of -60 at end 2, the diagram runs from 40 to 60
        // and passes 50 at midspan.
        const double end2 = in_.absoluteEnvelope ? f_[k + 6] : -atEnd2[k + 6];
        for (size_t i = 0; i < n; ++i) {
            const double t = L_ > 0.0 ? x[i] / L_ : 0.0;
            out[i] = (1.0 - t) * f_[k] + t * end2;
        }
        return;
    }
    // Kinds of neither plane pick up the XZ values here, but their cases do not read them.
    const bool xy = IsXYKind(kind);
    const bool beamColumn = xy ? beamColumnXY_ : beamColumnXZ_;
    const bool series = xy ? seriesXY_ : seriesXZ_;
    const double kL = xy ? kLz_ : kLy_, k = kL / L_;
    const double cc = xy ? c[kA0 + 4] : c[kB0 + 4], ss = xy ? c[kA0 + 5] : c[kB0 + 5];
    // The axial-force terms of the stored shape at x, in the form it was stored in.
    auto basis = [&](double xi) { return BeamColumnBasis(xi, k, tension, series); };
    const double k2 = k * k;
    switch (kind) {
        case 1: case 25: case 26: Fill(out, f_[0]); return;
        case 4: Fill(out, f_[3]); return;
        case 2:
            // Without loads the shear is constant along the member: the end action for a plain
            // cubic, or with beam-column terms the cubic part together with the axial force's
            // share through the slope coefficient.
            Fill(out, beamColumn ? EIz_ * (6.0 * a3 - sign * a1 * k2) : f_[1]);
            return;
        case 3:
            Fill(out, beamColumn ? EIy_ * (6.0 * b3 - sign * b1 * k2) : f_[2]);
            return;
        case 5:
        case 6:
            for (size_t i = 0; i < n; ++i) {
                // Second derivative of the cubic: coefficients 0.5 and 0.1 for the square and the
                // cube give 1 + 1.2 = 2.2 at x = 2.
                double v = kind == 5 ? 2.0 * b2 + 6.0 * b3 * x[i] : 2.0 * a2 + 6.0 * a3 * x[i];
                if (beamColumn) {
                    const TBeamColumnBasis f = basis(x[i]);
                    v += cc * f.cCurvature + ss * f.sCurvature;
                }
                // The moment about z carries the opposite sign to its curvature, and AddMemberLoad
                // turns its terms for kind 6 likewise; the two must change together.
                out[i] = kind == 5 ? EIy_ * v : -EIz_ * v;
            }
            return;
        // Kinds 19 to 21 leave the switch by break to reach the chord motion after it; the other
        // cases return, so it is not added to them.
        case 19:
            for (size_t i = 0; i < n; ++i) out[i] = d_[0] + c[0] * x[i];
            break;
        case 20:
        case 21: {
            const TCubicTerms& t = th[kind == 20 ? 0 : 1];
            for (size_t i = 0; i < n; ++i) {
                const double xi = x[i];
                // The time-history cubic may replace the stored one here; the slope kinds below
                // read the stored coefficients.
                out[i] = t.a0 + xi * (t.a1 + xi * (t.a2 + xi * t.a3));
                if (beamColumn) {
                    const TBeamColumnBasis f = basis(xi);
                    out[i] += cc * f.c + ss * f.s;
                }
            }
            break;
        }
        case kSlopeY:
        case kSlopeZ: {
            const double q1 = kind == kSlopeY ? a1 : b1, q2 = kind == kSlopeY ? a2 : b2,
                         q3 = kind == kSlopeY ? a3 : b3;
            for (size_t i = 0; i < n; ++i) {
                const double xi = x[i];
                out[i] = q1 + 2.0 * q2 * xi + 3.0 * q3 * xi * xi;
                if (beamColumn) {
                    const TBeamColumnBasis f = basis(xi);
                    out[i] += cc * f.cSlope + ss * f.sSlope;
                }
            }
            return;
        }
        case 22:
            // With both ends held the twist runs linearly and c[1] is a rate. With one end
            // released the whole member turns by a single angle, and for end 1 released c[1] is an
            // angle added to end 2's. Other fixities give zero.
            switch (fix.torsion) {
                case kFixityBothHeld:
                    for (size_t i = 0; i < n; ++i) out[i] = d_[3] + c[1] * x[i];
                    return;
                case kFixityEnd2Released: Fill(out, d_[3]); return;
                case kFixityEnd1Released: Fill(out, d_[9] + c[1]); return;
                default: Fill(out, 0.0); return;
            }
        case 23: Fill(out, d_[4]); return;
        case 24: Fill(out, d_[5]); return;
        default: return;
    }
    // Kinds 19-21: the chord's own motion when the analysis moved the geometry.
    if (chordMotion_) {
        for (size_t i = 0; i < n; ++i) {
            // Motion of the straight chord at x: an end moving 1 with a rate of 0.01 gives 1.5 at
            // x = 50. It is turned into member axes before one component is added.
            double gx = u1_.x + x[i] * chordRate_.x, gy = u1_.y + x[i] * chordRate_.y,
                   gz = u1_.z + x[i] * chordRate_.z;
            Rotate(plainAxes_, gx, gy, gz, false);
            out[i] += kind == 19 ? gx : kind == 20 ? gy : gz;
        }
    }
}

bool TMemberActionsAlong::LoadsApply() const {
    // Loads along the span belong to key kind 0 alone; other results come from the ends.
    if (in_.key.kind != 0) return false;
    // A tension-only member in compression (or the reverse) was left out of the
    // solution, loads and all. Only the nonlinear solution tests it.
    if (nonlinear_ && in_.settings.tensionOnlyTest) {
        // Axial force from the stretch between the ends, positive in tension. The tolerance keeps
        // a member with almost no force counted as active.
        const double n = (d_[6] - d_[0]) * EA_ / in_.element.length;
        if (in_.tensionOnly && n < -kActivityTolerance) return false;
        if (in_.compressionOnly && n > kActivityTolerance) return false;
    }
    return true;
}

void TMemberActionsAlong::AddLoads(int kind, const std::vector<double>& x,
                                   std::vector<double>& out) const {
    if (kind == 20 || kind == 21) {
        const int axis = kind == 20 ? 2 : 3;
        for (const TThermalLoadValues& t : in_.thermalLoads) {
            // Zero depth would divide by zero, so such a load is passed over.
            if (t.axis != axis || !(t.depth != 0.0)) continue;
            // Half the thermal curvature, so that k times x squared is its double integral. A
            // difference of 20, alpha 0.00001 and depth 0.5 give 0.0002, hence 0.005 at x = 5.
            const double k = (t.bottom - t.top) * t.alpha / (2.0 * t.depth);
            for (size_t i = 0; i < x.size(); ++i) out[i] += k * x[i] * x[i];
        }
    }
    for (const TMemberLoadValues& load : in_.memberLoads) AddMemberLoad(kind, load, x, out);
}

TMemberActionsAlong::TComponents TMemberActionsAlong::ComponentsOf(const TMemberLoadValues& load,
                                                                   int resultKind) const {
    TComponents c;
    const TMemberLoadKind kind = DecodeMemberLoadKind(load.kind);
    c.form = kind.form;
    if (kind.form == TMemberLoadForm::None) return c;
    double w1 = load.value3, w2 = load.value4;
    if (kind.global && kind.form == TMemberLoadForm::Distributed) {
        // A global distributed load is given per length of its projection: 10 along Y on a member
        // with factor 0.6 acts as 6 per unit of member length. Point loads are not reduced.
        const double across = kind.axis == 0 ? sX_ : kind.axis == 1 ? sY_ : sZ_;
        w1 *= across;
        w2 *= across;
    }
    c.q1[kind.axis] = w1;
    c.q2[kind.axis] = w2;
    // Loads in member axes have one component already in place; a global one may spread over all
    // three.
    if (kind.global) {
        Rotate(loadAxes_, c.q1[0], c.q1[1], c.q1[2], false);
        Rotate(loadAxes_, c.q2[0], c.q2[1], c.q2[2], false);
    }
    c.a = load.a;
    // The second distance is measured from end 2: length 10 with distances 2 and 3 leaves 5
    // loaded.
    c.c = L_ - load.a - load.b;
    for (int j = 0; j < 3; ++j) {
        // Compared after the rotation, component by component; a loaded length of zero gets no
        // ramp, which avoids dividing by it.
        c.ramp[j] = c.c != 0.0 && c.q1[j] != c.q2[j];
        if (c.ramp[j]) c.slope[j] = (c.q2[j] - c.q1[j]) / c.c;
    }
    // Whether the closed beam-column solution applies depends on the plane of the result asked
    // for; kinds of neither plane accept either.
    const bool beamColumn = IsXYKind(resultKind)   ? beamColumnXY_
                            : IsXZKind(resultKind) ? beamColumnXZ_
                                             : beamColumnXY_ || beamColumnXZ_;
    c.uniform = beamColumn && IsUniformMemberLoad(load);
    return c;
}

void TMemberActionsAlong::AddMemberLoad(int kind, const TMemberLoadValues& load,
                                        const std::vector<double>& x,
                                        std::vector<double>& out) const {
    if (kind == 23 || kind == 24) return;
    const TComponents c = ComponentsOf(load, kind);
    if (c.form == TMemberLoadForm::None) return;
    const bool moment = c.form == TMemberLoadForm::PointMoment;
    const bool force = c.form == TMemberLoadForm::PointForce;
    const bool tension = p_ > 0.0;
    const int fixX = in_.element.fixity.torsion;
    // A full-length uniform load's part under the beam-column solution, per w / EI.
    auto particular = [&](bool xy, double xi) {
        return xy ? UniformLoadParticular(xi, kLz_ / L_, tension, seriesXY_)
                  : UniformLoadParticular(xi, kLy_ / L_, tension, seriesXZ_);
    };
    for (size_t i = 0; i < x.size(); ++i) {
        const double xi = x[i];
        const double s1 = xi - c.a;
        // A torque with torsion released at end 2 goes to end 1 through the
        // segment before it: that segment twists and the rest turns with it.
        if (kind == 22 && moment && fixX == kFixityEnd2Released) {
            if (xi > 0.0) out[i] += c.q1[0] * std::min(xi, c.a) / GJ_;
            continue;
        }
        // A load counts only beyond its start, so a station exactly at a point load shows the
        // value just before it. A uniform load's closed solution is measured from end 1 and is
        // evaluated there too.
        if (s1 <= 0.0 && !c.uniform) continue;
        const double s2 = s1 - c.c;
        const bool past = s2 > 0.0;
        double v = 0.0;
        // Terms of a distributed load of component j: start part with the powers
        // of s1 and past-end part with those of s2, p the power of the uniform
        // part, divided by the factorials.
        auto dist = [&](int j, int p) {
            const double f = [p] {
                double r = 1.0;
                for (int k = 2; k <= p; ++k) r *= k;
                return r;
            }();
            double t = c.q1[j] * std::pow(s1, p) / f;
            if (c.ramp[j]) t += c.slope[j] * std::pow(s1, p + 1) / (f * (p + 1));
            // Past its end the load is carried on and the excess taken off again: 3 per unit from
            // 2 to 6 gives 18 - 6 = 12 at x = 8, the full 3 times 4.
            if (past) {
                t -= c.q2[j] * std::pow(s2, p) / f;
                if (c.ramp[j]) t -= c.slope[j] * std::pow(s2, p + 1) / (f * (p + 1));
            }
            return t;
        };
        switch (kind) {
            case 1: case 25: case 26:
                if (force) v = c.q1[0];
                else if (!moment) v = dist(0, 1);
                break;
            case 2: case 3: {
                const int j = kind == 2 ? 1 : 2;
                if (force) v = c.q1[j];
                else if (!moment) v = c.uniform ? c.q1[j] * xi : dist(j, 1);
                break;
            }
            case 4:
                if (moment) v = c.q1[0];
                break;
            // A moment load steps the diagram by its own size, while a force grows with its arm:
            // 10 applied at 3 adds 20 at x = 5.
            case 5:
                if (moment) v = c.q1[1];
                else if (force) v = c.q1[2] * s1;
                else if (c.uniform) v = c.q1[2] * particular(false, xi).curvature;
                else v = dist(2, 2);
                break;
            case 6:
                if (moment) v = c.q1[2];
                else if (force) v = -c.q1[1] * s1;
                else if (c.uniform) v = -c.q1[1] * particular(true, xi).curvature;
                else v = -dist(1, 2);
                break;
            case 19:
                // Axial action and axial displacement take opposite signs, so the load's term is
                // subtracted here though added for kind 1.
                if (force) v = -c.q1[0] * s1 / EA_;
                else if (!moment) v = -dist(0, 2) / EA_;
                break;
            case 20: case 21: {
                const bool y = kind == 20;
                const int j = y ? 1 : 2;
                const double ei = y ? EIz_ : EIy_, gas = y ? GAs1_ : GAs2_;
                if (moment) {
                    // Double integral of a constant curvature; the signs follow the moments of
                    // kinds 6 and 5.
                    v = y ? -c.q1[2] * s1 * s1 / (2.0 * ei) : c.q1[1] * s1 * s1 / (2.0 * ei);
                } else if (force) {
                    v = c.q1[j] * s1 * s1 * s1 / (6.0 * ei);
                } else if (c.uniform) {
                    v = c.q1[j] * particular(y, xi).v / ei;
                } else {
                    v = dist(j, 4) / ei;
                }
                // Shear deflection is the load's moment-like integral over the shear stiffness: a
                // force of 6 at arm 2 with stiffness 4 takes off 3. A moment load causes no shear,
                // so it has none.
                if (gas > 0.0 && !moment) v -= (force ? c.q1[j] * s1 : dist(j, 2)) / gas;
                break;
            }
            case 22:
                // Beyond the torque the twist changes linearly with the distance from it.
                if (moment) v = -c.q1[0] * s1 / GJ_;
                break;
            case kSlopeY: case kSlopeZ: {
                const bool y = kind == kSlopeY;
                const int j = y ? 1 : 2;
                const double ei = y ? EIz_ : EIy_, gas = y ? GAs1_ : GAs2_;
                if (moment) {
                    v = y ? -c.q1[2] * s1 / ei : c.q1[1] * s1 / ei;
                } else if (force) {
                    // These terms are the derivatives of those for kinds 20 and 21, one power
                    // lower, so a change there must be repeated here.
                    v = c.q1[j] * s1 * s1 / (2.0 * ei);
                } else if (c.uniform) {
                    v = c.q1[j] * particular(y, xi).slope / ei;
                } else {
                    v = dist(j, 3) / ei;
                }
                // The slope of the deflection that kinds 20 and 21 give, shear part included.
                if (gas > 0.0 && !moment) v -= (force ? c.q1[j] : dist(j, 1)) / gas;
                break;
            }
            default: break;
        }
        // Adds to what the ends and earlier loads gave; a kind the load does not affect adds zero.
        out[i] += v;
    }
}

}  // namespace bw
