/*
 * Turns a member's current end actions and end displacements into a 12x12 member-axis matrix. The
 * end actions shape the 6x6 natural stiffness, the displacements shape the kinematic matrix, and a
 * triple product carries the result to the twelve end directions. The stiffness and the end forces
 * come from the same product, and its mode selects the right-hand factor. Nothing is kept between
 * calls, so the caller must pass end actions and displacements that belong together.
 */
#include "mechanics/nonlinear/TangentStiffness.h"

#include "mechanics/element/EndFixity.h"
#include "mechanics/element/Matrix12.h"
#include "mechanics/nonlinear/StabilityFunctions.h"

namespace bw {

namespace {

// Natural deformation rows (0-based): elongation, end-1 rotation about y',
// about z', twist, end-2 rotation about z', about y'.
enum { kAxial = 0, kRotY1 = 1, kRotZ1 = 2, kTwist = 3, kRotZ2 = 4, kRotY2 = 5 };

// Small members of the activity test of tension-only and compression-only members.
constexpr double kActivityTolerance = 0.0001;

bool IsAxiallyActive(double n, bool tensionOnly, bool compressionOnly) {
    if (tensionOnly && n < -kActivityTolerance) return false;
    if (compressionOnly && n > kActivityTolerance) return false;
    return true;
}

// One bending plane of Kn at rows n1 (end 1) and n2 (end 2).
void BendingTerms(TNaturalMatrix& kn, int n1, int n2, int fixity, double s, double r,
                  double eiOverL) {
    // Releasing one end condenses its rotation out of the 2x2 block. With s = 4 and r = 0.5 the
    // held end keeps (1 - 0.25) * 4 = 3 EI/L. Rows of released ends are not written and rely on kn
    // arriving zeroed.
    switch (fixity) {
        case kFixityEnd1Released: kn[n2][n2] = (1.0 - r * r) * s * eiOverL; break;
        case kFixityEnd2Released: kn[n1][n1] = (1.0 - r * r) * s * eiOverL; break;
        case kFixityBothReleased: break;
        default:
            kn[n1][n1] = kn[n2][n2] = s * eiOverL;
            kn[n1][n2] = kn[n2][n1] = s * r * eiOverL;
    }
}

// The chord's geometric stiffness P/L across the member, which the displaced axes of
// "P-D" alone leave out: with it the tangent is the derivative of the end forces.
void AddChordStiffness(const TMemberElement& e, const TTangentState& state, TMatrix12& k) {
    const double p = MemberAxialForce(state.endActions);
    if (!AxialForceActs(p)) return;
    const double s = p / e.length;
    // Indices 1 and 2 are the y' and z' translations of end 1, and adding 6 gives those of end 2.
    // P = 1000 and L = 2 put 500 on the diagonals and -500 across, so moving both ends equally
    // causes no force. Compression makes s negative and softens the member.
    for (int a : {1, 2}) {
        k[a][a] += s;
        k[a + 6][a + 6] += s;
        k[a][a + 6] -= s;
        k[a + 6][a] -= s;
    }
}

}  // namespace

TKinematicMatrix SmallDisplacementKinematics(double length) {
    return LargeDisplacementKinematics(length, 0.0, 0.0, 0.0, false);
}

// The factor 0.5 in the axial row makes G d the elongation itself, (dv^2 + dw^2) / (2L) included:
// dv = 0.02 over L = 2 adds 0.5 * 0.02 / 2 * 0.02 = 0.0001. The row is therefore not the
// derivative of the elongation. The length must not be zero.
TKinematicMatrix LargeDisplacementKinematics(double L, double dw, double dv, double t,
                                             bool twoDimensional) {
    if (twoDimensional) dw = 0.0;
    TKinematicMatrix g{};
    const double L2 = L * L;
    // Written 1-based as the rows are usually given.
    auto set = [&g](int row, int col, double v) { g[row - 1][col - 1] = v; };
    set(1, 1, -1.0); set(1, 2, -0.5 * dv / L); set(1, 3, -0.5 * dw / L);
    set(1, 7, 1.0);  set(1, 8, 0.5 * dv / L);  set(1, 9, 0.5 * dw / L);

    set(2, 1, dw / L2); set(2, 2, -t / L); set(2, 3, -1.0 / L); set(2, 4, -dv / L);
    set(2, 5, 1.0);     set(2, 6, -t);     set(2, 7, -dw / L2); set(2, 8, t / L);
    set(2, 9, 1.0 / L);

    set(3, 1, -dv / L2); set(3, 2, 1.0 / L); set(3, 3, -t / L); set(3, 4, -dw / L);
    set(3, 5, t);        set(3, 6, 1.0);     set(3, 7, dv / L2); set(3, 8, -1.0 / L);
    set(3, 9, t / L);

    set(4, 4, -1.0); set(4, 5, -dv / L); set(4, 6, -dw / L);
    set(4, 10, 1.0); set(4, 11, dv / L); set(4, 12, dw / L);

    set(5, 1, -dv / L2); set(5, 2, 1.0 / L); set(5, 3, -t / L); set(5, 7, dv / L2);
    set(5, 8, -1.0 / L); set(5, 9, t / L);   set(5, 10, -dw / L); set(5, 11, t);
    set(5, 12, 1.0);

    set(6, 1, dw / L2); set(6, 2, -t / L); set(6, 3, -1.0 / L); set(6, 7, -dw / L2);
    set(6, 8, t / L);   set(6, 9, 1.0 / L); set(6, 10, -dv / L); set(6, 11, 1.0);
    set(6, 12, -t);
    return g;
}

TKinematicMatrix MemberKinematics(double length, const TVector12& d, bool coordinateUpdating,
                                  bool twoDimensional) {
    if (!coordinateUpdating) return SmallDisplacementKinematics(length);
    return LargeDisplacementKinematics(length, d[8] - d[2], d[7] - d[1], d[5], twoDimensional);
}

// Differentiating dv^2 / (2L) gives dv / L, twice what the axial row of G holds. Only the four
// transverse translations carry that half, so only they are doubled.
TEquilibriumMatrix EquilibriumFromKinematics(const TKinematicMatrix& g) {
    TEquilibriumMatrix h{};
    for (int i = 0; i < 12; ++i)
        for (int n = 0; n < 6; ++n) h[i][n] = g[n][i];
    h[1][0] *= 2.0;
    h[2][0] *= 2.0;
    h[7][0] *= 2.0;
    h[8][0] *= 2.0;
    return h;
}

// A plain transpose is enough here, because the axial terms that would need doubling are zero when
// dv and dw are zero.
TEquilibriumMatrix SmallDisplacementEquilibrium(double length) {
    const TKinematicMatrix g = SmallDisplacementKinematics(length);
    TEquilibriumMatrix h{};
    for (int i = 0; i < 12; ++i)
        for (int n = 0; n < 6; ++n) h[i][n] = g[n][i];
    return h;
}

double NaturalAxialStiffness(const TMemberElement& e, const TTangentState& state) {
    const TElementSection& s = e.section;
    const double L = e.length;
    const double p = MemberAxialForce(state.endActions);
    double w = 1.0;
    if (AxialForceActs(p) && state.settings.axialShortening) {
        const TVector12& f = state.endActions;
        // Ix goes with the moments about z' and Iy with those about y'. Swapping a pair would
        // apply the bowing of one plane with the rigidity of the other.
        w = BowingFactor(p, s.E * s.A, L, s.E * s.Ix, f[5], f[11], s.E * s.Iy, f[4], f[10]);
    }
    return w * s.E * s.A / L;
}

TNaturalMatrix NaturalStiffness(const TMemberElement& e, const TTangentState& state) {
    TNaturalMatrix kn{};
    const TElementSection& s = e.section;
    const double L = e.length;
    const double p = MemberAxialForce(state.endActions);
    // The defaults s = 4 and r = 0.5 stay in force when "P-d" is off or the axial force is within
    // the threshold, which gives the linear 4 EI/L and 2 EI/L.
    TStabilityCoefficients aboutY, aboutZ;
    if (AxialForceActs(p) && state.settings.stabilityFunctions) {
        aboutY = StabilityFunctions(AxialForceParameter(p, s.E * s.Iy, L), p > 0.0);
        aboutZ = StabilityFunctions(AxialForceParameter(p, s.E * s.Ix, L), p > 0.0);
    }
    kn[kAxial][kAxial] = NaturalAxialStiffness(e, state);
    // A torsional release at either end leaves the twist row zero, so the member then carries no
    // torque.
    if (e.fixity.torsion == kFixityBothHeld) kn[kTwist][kTwist] = s.G * s.J / L;
    BendingTerms(kn, kRotY1, kRotY2, e.fixity.aboutY, aboutY.s, aboutY.r, s.E * s.Iy / L);
    BendingTerms(kn, kRotZ1, kRotZ2, e.fixity.aboutZ, aboutZ.s, aboutZ.r, s.E * s.Ix / L);
    return kn;
}

TMatrix12 TangentMemberStiffness(const TMemberElement& e, const TTangentState& state,
                                 const TVector12& d, int mode) {
    const TNonlinearSettings& set = state.settings;
    TKinematicMatrix g;
    TEquilibriumMatrix h;
    if (set.displacedAxes) {
        g = mode == 1 ? SmallDisplacementKinematics(e.length)
                      : MemberKinematics(e.length, d, set.coordinateUpdating, state.twoDimensional);
        // H keeps its small-displacement form in both modes here, since the member axes already
        // follow the chord. Coordinate updating can then enter only through G, in mode 0.
        h = SmallDisplacementEquilibrium(e.length);
    } else {
        g = MemberKinematics(e.length, d, set.coordinateUpdating, state.twoDimensional);
        h = EquilibriumFromKinematics(g);
    }
    const TNaturalMatrix kn = NaturalStiffness(e, state);
    // q := Kn H' (mode 1) or Kn G (mode 0), 6x12.
    TKinematicMatrix q{};
    for (int n = 0; n < 6; ++n)
        for (int j = 0; j < 12; ++j) {
            double sum = 0.0;
            // Reading h[j][m] uses H transposed without forming it. Because Kn is symmetric, H Kn
            // H' is symmetric too; H Kn G need not be once G has large terms.
            for (int m = 0; m < 6; ++m) sum += kn[n][m] * (mode == 1 ? h[j][m] : g[m][j]);
            q[n][j] = sum;
        }
    TMatrix12 k{};
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            double sum = 0.0;
            for (int n = 0; n < 6; ++n) sum += h[i][n] * q[n][j];
            k[i][j] = sum;
        }
    return k;
}

void RemoveRigidBodyMotion(double length, TVector12& d, bool small, bool coordinateUpdating,
                           bool twoDimensional) {
    const TKinematicMatrix g = small ? SmallDisplacementKinematics(length)
                                     : MemberKinematics(length, d, coordinateUpdating,
                                                        twoDimensional);
    double delta[6];
    for (int n = 0; n < 6; ++n) {
        double sum = 0.0;
        for (int j = 0; j < 12; ++j) sum += g[n][j] * d[j];
        delta[n] = sum;
    }
    d = TVector12{};
    d[4] = delta[kRotY1];
    d[5] = delta[kRotZ1];
    d[6] = delta[kAxial];
    d[9] = delta[kTwist];
    // End 2 has z' before y' in the natural order but y' before z' in d, so these two cross over.
    d[10] = delta[kRotY2];
    d[11] = delta[kRotZ2];
}

TMatrix12 NonlinearMemberAxisStiffness(const TMemberElement& e, const TTangentState& state,
                                       const TVector12& d, bool tensionOnly,
                                       bool compressionOnly) {
    if (state.settings.tensionOnlyTest) {
        // The test force comes from the displacements and the plain EA/L, not from the stored end
        // actions or the bowing factor. An inactive member returns before the chord stiffness is
        // added, so that is dropped as well.
        const double n = e.section.E * e.section.A / e.length * (d[6] - d[0]);
        if (!IsAxiallyActive(n, tensionOnly, compressionOnly)) return TMatrix12{};
    }
    TMatrix12 k = TangentMemberStiffness(e, state, d, 1);
    if (state.settings.displacedAxes) AddChordStiffness(e, state, k);
    return k;
}

// Mode 0 is needed because G d is the true deformation, while H' d would count the quadratic part
// of the elongation twice. The chord stiffness P/L belongs to the tangent and is not added here.
TVector12 NonlinearMemberEndForces(const TMemberElement& e, const TTangentState& state,
                                   const TVector12& d) {
    return MultiplyMatrix12(TangentMemberStiffness(e, state, d, 0), d);
}

}  // namespace bw
