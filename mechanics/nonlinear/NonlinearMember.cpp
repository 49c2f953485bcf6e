/*
 * Computes stiffness, end forces, load vectors and shape coefficients of a frame member under
 * axial force. MakeNonlinearMember fixes the member axes once, and the other functions rotate with
 * that stored copy between global and member components. Displacements are turned into member
 * axes, freed of rigid-body motion where the settings ask for it, and handed to the element
 * kernels. Loads are first split into member-axis components, and uniform transverse ones take
 * beam-column terms when the axial force counts. Vectors hold translations then rotations of end
 * 1, followed by those of end 2.
 */
#include "mechanics/nonlinear/NonlinearMember.h"

#include <cmath>

#include "mechanics/element/EndFixity.h"
#include "mechanics/element/Matrix12.h"
#include "mechanics/element/RigidOffset.h"
#include "mechanics/nonlinear/BeamColumnShapes.h"
#include "mechanics/nonlinear/StabilityFunctions.h"

namespace bw {

namespace {

// Copies the first 3x3 block of the shared transform, so it must run straight after the call that
// sets it. The copy keeps a member's axes intact when the shared transform is next set for another
// member.
TMatrix3 AxesOfTransform() {
    const TMatrix12& t = MemberTransform();
    TMatrix3 a;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) a[i][j] = t[i][j];
    return a;
}

// The three components are read before any is written, so v can be rotated in place. With the rows
// of a orthonormal, the transpose is the inverse: if x' lies along global Y, (0, 5, 0) becomes 5
// along x', and the transposed call brings it back.
void Rotate(const TMatrix3& a, double* v, bool transpose) {
    const double x = v[0], y = v[1], z = v[2];
    for (int i = 0; i < 3; ++i)
        v[i] = transpose ? a[0][i] * x + a[1][i] * y + a[2][i] * z
                         : a[i][0] * x + a[i][1] * y + a[i][2] * z;
}

// The member's axes in the four diagonal blocks: member = T global.
TMatrix12 AxesTransform12(const TNonlinearMember& m) {
    TMatrix12 t{};
    for (int b = 0; b < 4; ++b)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) t[3 * b + i][3 * b + j] = m.axes[i][j];
    return t;
}

// The stretch of the chord by the end translations of global d, |c| - |c0|, in a form
// that keeps its digits when the translations are small.
double ChordElongation(const TMemberElement& e, const TVector12& d) {
    // Uses |c|^2 - |c0|^2 = 2 c0.du + du.du, divided by |c| + |c0|, instead of subtracting two
    // nearly equal lengths. For c0 = (3, 0, 0) and du = (0, 4, 0) this is 16 / (5 + 3) = 2, which
    // is 5 - 3.
    const TPoint3D c0 = SubtractVectors(e.end2, e.end1);
    const TPoint3D du = {d[6] - d[0], d[7] - d[1], d[8] - d[2]};
    const double l0 = Length3(c0), l = Length3(AddVectors(c0, du));
    return (2.0 * Dot3(c0, du) + Dot3(du, du)) / (l + l0);
}

// Global end displacements d into member axes. In the displaced axes the projection
// of the end translations on x' would add L (1 - cos a) for a chord turned by a to the
// elongation, and with it an axial force that the tangent has no term for: the axial
// part is the chord's own stretch instead.
void ToDeformedMemberAxes(const TNonlinearMember& m, TVector12& d) {
    // The elongation needs global d, so it is taken before d is rotated in place. A chord of
    // length 5 turned from (5, 0, 0) to (3, 4, 0) has du = (-2, 4, 0): its projection on the
    // turned axis is -1.2 + 3.2 = 2, though the stretch is 0. Setting d[6] from d[0] removes that
    // false 2.
    const bool displaced = m.state.settings.displacedAxes;
    const double elongation = displaced ? ChordElongation(m.element, d) : 0.0;
    ToMemberAxes(m, d);
    if (displaced) d[6] = d[0] + elongation;
}

// Expects d in member axes already, so callers rotate first.
void ReduceToDeformation(const TNonlinearMember& m, TVector12& d) {
    RemoveRigidBodyMotion(m.element.length, d, false, m.state.settings.coordinateUpdating,
                          m.state.twoDimensional);
}

// The parameter u = kL of one bending plane. The x'-y' plane takes section.Ix and the x'-z' plane
// section.Iy, a pairing kept throughout these functions.
double PlaneParameter(const TNonlinearMember& m, double inertia) {
    const TElementSection& s = m.element.section;
    return AxialForceParameter(MemberAxialForce(m.state.endActions), s.E * inertia,
                               m.element.length);
}

// Uniform loads along x' are refused because they do not bend the member. The axis is written even
// when the result is false, so use it only after true.
bool IsPlaneUniform(const TMemberLoadValues& load, int& axis) {
    const TMemberLoadKind kind = DecodeMemberLoadKind(load.kind);
    axis = kind.axis;
    return IsUniformMemberLoad(load) && kind.axis != 0;
}

}  // namespace

// Sets the shared transform as a side effect, as DisplacedMemberAxes does too.
TMatrix3 PlainMemberAxes(const TMemberElement& e) {
    SetMemberTransform(e.end1, e.end2, e.roll);
    return AxesOfTransform();
}

TMatrix3 DisplacedMemberAxes(const TMemberElement& e, const TVector12& d) {
    // The translations of both ends come first and then the rotations of both ends, which is not
    // the order in which d stores them.
    SetTransformFromDirection(e.end1, e.end2, e.roll, {d[0], d[1], d[2]}, {d[6], d[7], d[8]},
                              {d[3], d[4], d[5]}, {d[9], d[10], d[11]});
    return AxesOfTransform();
}

TNonlinearMember MakeNonlinearMember(const TMemberElement& element, const TTangentState& state,
                                     const TVector12& slotEndDisplacements, bool tensionOnly,
                                     bool compressionOnly) {
    TNonlinearMember m;
    m.element = element;
    m.state = state;
    m.tensionOnly = tensionOnly;
    m.compressionOnly = compressionOnly;
    // The axes are settled here; changing the state or element of the finished member later does
    // not update them. Without displacedAxes the displacements are not used.
    m.axes = state.settings.displacedAxes ? DisplacedMemberAxes(element, slotEndDisplacements)
                                          : PlainMemberAxes(element);
    return m;
}

void ToMemberAxes(const TNonlinearMember& m, TVector12& v) {
    for (int b = 0; b < 4; ++b) Rotate(m.axes, &v[3 * b], false);
}

void ToGlobalAxes(const TNonlinearMember& m, TVector12& v) {
    for (int b = 0; b < 4; ++b) Rotate(m.axes, &v[3 * b], true);
}

bool UsesStabilityForm(const TNonlinearMember& m) {
    return m.state.settings.stabilityFunctions &&
           AxialForceActs(MemberAxialForce(m.state.endActions));
}

bool UsesStabilityShape(const TNonlinearMember& m, bool xy) {
    const TElementSection& s = m.element.section;
    return UsesStabilityForm(m) && PlaneParameter(m, xy ? s.Ix : s.Iy) > 0.0;
}

// Does not ask whether the stability form applies, so the shape functions below use its answer
// only where UsesStabilityShape holds.
bool UsesSeriesShape(const TNonlinearMember& m, bool xy) {
    const TElementSection& s = m.element.section;
    return UsesSeriesShape(MemberAxialForce(m.state.endActions), s.E * (xy ? s.Ix : s.Iy),
                           m.element.length);
}

// d is a copy, so the caller keeps its global displacements, unlike with NonlinearEndForces, which
// hands back the member-axis values.
TMatrix12 NonlinearMemberStiffness(const TNonlinearMember& m, TVector12 d) {
    ToMemberAxes(m, d);
    if (!m.state.settings.displacedAxes && m.state.settings.coordinateUpdating)
        ReduceToDeformation(m, d);
    TMatrix12 k =
        NonlinearMemberAxisStiffness(m.element, m.state, d, m.tensionOnly, m.compressionOnly);
    // Uses the member's own axes rather than the shared transform, which may by now belong to
    // another member.
    ApplyTransform12(k, AxesTransform12(m));
    return k;
}

TVector12 NonlinearEndForces(const TNonlinearMember& m, TVector12& d) {
    ToDeformedMemberAxes(m, d);
    if (!m.state.settings.displacedAxes && m.state.settings.coordinateUpdating)
        ReduceToDeformation(m, d);
    return NonlinearMemberEndForces(m.element, m.state, d);
}

std::vector<TMemberLoadValues> MemberAxisComponentLoads(const TNonlinearMember& m,
                                                        const TMemberLoadValues& load,
                                                        double factor) {
    std::vector<TMemberLoadValues> out;
    const TMemberLoadKind kind = DecodeMemberLoadKind(load.kind);
    if (kind.form == TMemberLoadForm::None) return out;
    const int form = kind.form == TMemberLoadForm::PointForce    ? 3
                     : kind.form == TMemberLoadForm::Distributed ? 4
                                                                 : 5;
    // The factor goes into the values here, so users of the returned loads must not apply it
    // again.
    double w1 = factor * load.value3, w2 = factor * load.value4;
    double q1[3] = {}, q2[3] = {};
    q1[kind.axis] = w1;
    q2[kind.axis] = w2;
    if (kind.global) {
        const TMemberElement& e = m.element;
        if (kind.form == TMemberLoadForm::Distributed) {
            const TPoint3D d = SubtractVectors(e.end2, e.end1);
            // Length of the member seen across each global axis. A member (3, 4, 0) of length 5
            // under a global Y load of 10 has 3 / 5 of it per unit of its own length, so 6; other
            // load forms are not scaled.
            const double across[3] = {std::hypot(d.y, d.z), std::hypot(d.x, d.z),
                                      std::hypot(d.x, d.y)};
            q1[kind.axis] *= across[kind.axis] / e.length;
            q2[kind.axis] *= across[kind.axis] / e.length;
        }
        Rotate(m.axes, q1, false);
        Rotate(m.axes, q2, false);
    }
    for (int axis = 0; axis < 3; ++axis) {
        // A component is dropped only when both values are zero, so a load rising from 0 to w is
        // kept.
        if (q1[axis] == 0.0 && q2[axis] == 0.0) continue;
        TMemberLoadValues c = load;
        // The kind is rebuilt for a member axis: a distributed load along z' (axis 2) becomes -(20
        // + 4) = -24. The other fields keep what load held.
        c.kind = -(10 * axis + form);
        c.value3 = q1[axis];
        c.value4 = q2[axis];
        out.push_back(c);
    }
    return out;
}

TVector12 NonlinearMemberLoadVector(const TNonlinearMember& m, const TMemberLoadValues& load,
                                    double factor, bool global) {
    TVector12 v{};
    const TMemberElement& e = m.element;
    const bool stability = UsesStabilityForm(m);
    const double p = MemberAxialForce(m.state.endActions);
    for (const TMemberLoadValues& c : MemberAxisComponentLoads(m, load, factor)) {
        int axis = 0;
        if (stability && IsPlaneUniform(c, axis)) {
            const bool xy = axis == 1;
            const double u = PlaneParameter(m, xy ? e.section.Ix : e.section.Iy);
            TPlaneEndTerms t = BeamColumnUniformTerms(c.value3, e.length,
                                                      xy ? e.fixity.aboutZ : e.fixity.aboutY,
                                                      p > 0.0, u);
            if (xy) {
                v[1] += t.F1; v[5] += t.M1; v[7] += t.F2; v[11] += t.M2;
            } else {
                // A positive rotation about y' lowers z' along x', so moments about y' have the
                // opposite sign to those of the x'-y' plane.
                v[2] += t.F1; v[4] -= t.M1; v[8] += t.F2; v[10] -= t.M2;
            }
            continue;
        }
        // The factor is 1.0 because the component loads already contain it.
        const TVector12 part = MemberLoadVector(e, c, 1.0);
        for (int i = 0; i < 12; ++i) v[i] += part[i];
    }
    if (global) {
        ToGlobalAxes(m, v);
        // The transfer to the joints works on global components, so it follows the rotation.
        // Results in member axes stay at the member ends.
        if (HasRigidOffsets(e)) OffsetForceTransfer12(e.offset1, e.offset2, v);
    }
    return v;
}

TVector12 NonlinearThermalVector(const TNonlinearMember& m, const TThermalLoadValues& load,
                                 double factor, bool global) {
    TVector12 v = MemberThermalVector(m.element, load, factor);
    if (global) {
        ToGlobalAxes(m, v);
        if (HasRigidOffsets(m.element)) OffsetForceTransfer12(m.element.offset1, m.element.offset2, v);
    }
    return v;
}

void NonlinearEndActionsToGlobal(const TNonlinearMember& m, const TVector12& endActions, int end,
                                 double out[6]) {
    // An end other than 2 is read as end 1. Forces and moments are separate triples, hence the two
    // rotations.
    const int base = end == 2 ? 6 : 0;
    for (int i = 0; i < 6; ++i) out[i] = endActions[base + i];
    Rotate(m.axes, out, true);
    Rotate(m.axes, out + 3, true);
}

TMemberShape NonlinearMemberShapeFromEnds(const TNonlinearMember& m, TVector12& d) {
    const TMemberElement& e = m.element;
    ToDeformedMemberAxes(m, d);
    if (m.state.settings.displacedAxes || m.state.settings.coordinateUpdating)
        ReduceToDeformation(m, d);
    TMemberShape shape{};
    const double L = Distance3(e.end1, e.end2);
    shape[0] = (d[6] - d[0]) / L;
    // With torsion released at an end, the twist coefficient stays 0.
    if (e.fixity.torsion == kFixityBothHeld) shape[1] = (d[9] - d[3]) / L;
    const bool tension = MemberAxialForce(m.state.endActions) > 0.0;
    struct TPlane {
        int base;
        double d1, t1, d2, t2;
        int fixity;
        double inertia, s;
    };
    const TElementSection& s = e.section;
    // Each row gives the first slot of a plane's six coefficients, 4 to 9 or 10 to 15. Slopes in
    // the x'-z' plane are the negated rotations about y', so both planes can use the same shape
    // functions.
    const TPlane planes[2] = {
        {4, d[1], d[5], d[7], d[11], e.fixity.aboutZ, s.Ix, ShearFlexibilityXY(s)},
        {10, d[2], -d[4], d[8], -d[10], e.fixity.aboutY, s.Iy, ShearFlexibilityXZ(s)}};
    for (const TPlane& p : planes) {
        const bool xy = p.base == 4;
        if (UsesStabilityShape(m, xy)) {
            const TBeamColumnShape b =
                StabilityShapeFromEnds(p.d1, p.t1, p.d2, p.t2, L, p.fixity, tension,
                                       PlaneParameter(m, p.inertia), UsesSeriesShape(m, xy));
            const double values[6] = {b.a0, b.a1, b.a2, b.a3, b.C, b.S};
            for (int i = 0; i < 6; ++i) shape[p.base + i] = values[i];
        } else {
            // The cubic includes shear flexibility and has no axial-force terms, so the last two
            // slots of the plane stay 0.
            const TCubicTerms c = EndShapeTerms(p.d1, p.t1, p.d2, p.t2, L, p.fixity, p.s);
            shape[p.base] = c.a0;
            shape[p.base + 1] = c.a1;
            shape[p.base + 2] = c.a2;
            shape[p.base + 3] = c.a3;
        }
    }
    return shape;
}

TMemberShape NonlinearMemberLoadShape(const TNonlinearMember& m, const TMemberLoadValues& load) {
    TMemberShape shape{};
    const TMemberElement& e = m.element;
    const bool tension = MemberAxialForce(m.state.endActions) > 0.0;
    for (const TMemberLoadValues& c : MemberAxisComponentLoads(m, load, 1.0)) {
        int axis = 0;
        if (IsPlaneUniform(c, axis) && UsesStabilityShape(m, axis == 1)) {
            const bool xy = axis == 1;
            const double inertia = xy ? e.section.Ix : e.section.Iy;
            const double ei = e.section.E * inertia;
            // The coefficients are divided by EI below, so a plane without rigidity adds nothing.
            if (!(ei > 0.0)) continue;
            const TBeamColumnShape b =
                BeamColumnShapeTerms(c.value3, e.length, xy ? e.fixity.aboutZ : e.fixity.aboutY,
                                     tension, PlaneParameter(m, inertia), UsesSeriesShape(m, xy));
            const int base = xy ? 4 : 10;
            const double values[6] = {b.a0, b.a1, b.a2, b.a3, b.C, b.S};
            // BeamColumnShapeTerms returns values times EI. They are summed because one global
            // load can yield several components; the particular part of the uniform load is not
            // included and is left to the readers of the shape.
            for (int i = 0; i < 6; ++i) shape[base + i] += values[i] / ei;
            continue;
        }
        AddShape(shape, MemberLoadShape(e, c));
    }
    return shape;
}

}  // namespace bw
