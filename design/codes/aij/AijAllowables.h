#pragma once
// The standard strength and the allowable stresses of one design entry for one load case:
// tension, shear, compression (with the slenderness values) and bending, each with the
// values its log rows show.
#include "core/numbers/NumberFormat.h"
#include "design/codes/aij/AijRows.h"
#include "design/codes/aij/AijStore.h"

namespace bw::aij {

// What the allowable stresses read of the entry's design record and its section (SI units).
struct TAijMemberInput {
    int shape = 0;  // section shape kind
    double E = 0.0, D = 0.0, B = 0.0, tw = 0.0, tf = 0.0, rx = 0.0, ry = 0.0;
    int grade = 0;
    double userThin = 0.0, userThick = 0.0;  // the record's own strengths, Pa
    double Kx = 1.0, Ky = 1.0, Lcx = 0.0, Lcy = 0.0, Lbx = 0.0;
    // The tension checks' net area: (A - holes) times the net-area factor.
    double A = 0.0, flangeHoles = 0.0, webHoles = 0.0, netAreaFactor = 1.0;
};

// The major-axis moments of the entry for the load case: end-action values 6 and 12 and the
// largest magnitude along the entry.
struct TAijMajorMoments {
    double end1 = 0.0;
    double end2 = 0.0;
    double largest = 0.0;
};

// Only plates thicker than 40 mm in both flange and web take the lower strength.
bool AijIsThick(double tf, double tw);
// F of the grade (1..19) for the thickness, else the record's own strength unchanged.
double AijStrength(const TAijMemberInput& member);

// The load case's allowable stress factor is shown only when it differs from 1.
bool IsFactored(double k);

struct TAijTensionShear {
    double F = 0.0, ft = 0.0, Fs = 0.0, fs = 0.0;
};
TAijTensionShear AijTensionShear(double F, double k);

struct TAijCompression {
    double Lambda = 0.0, lambdaX = 0.0, lambdaY = 0.0, lambda = 0.0;
    bool inelastic = true;  // lambda <= Lambda: the formula with nu
    double nu = 0.0, fc = 0.0;
};
TAijCompression AijCompression(const TAijMemberInput& member, double F, double k);

// The moment gradient factor C of an I section.
struct TAijMomentFactor {
    double M1 = 0.0, M2 = 0.0, C = 1.0;
    bool limited = false;  // C above 2.3 came down to 2.3
    // No end moment to form M2/M1 from, or a larger moment between the ends: C = 1.
    bool uniform = false;
};
TAijMomentFactor AijMomentFactor(const TAijMajorMoments& moments);

enum class TAijBendingRule { ISection, Channel, Closed, Other };

struct TAijBending {
    TAijBendingRule rule = TAijBendingRule::Other;
    TAijMomentFactor factor;
    double hw = 0.0, Ac = 0.0, Ic = 0.0, i = 0.0, fb1 = 0.0;
    bool braced = false;  // Lbx above 1 mm: fb2 applies
    double Af = 0.0, fb2 = 0.0, fb3 = 0.0, fb = 0.0;
};
TAijBending AijBending(const TAijMemberInput& member, double Lambda, double ft, double k,
                       const TAijMajorMoments& moments);

// Every allowable of the load case, in the order they are worked out.
struct TAijAllowables {
    double k = 1.0;
    TAijTensionShear tension;
    TAijCompression compression;
    TAijBending bending;
};
TAijAllowables AijAllowables(const TAijMemberInput& member, double k, const TAijMajorMoments& moments);

// The values the check kinds read, as the store keeps them.
TAijMemberValues StoredValues(const TAijAllowables& a);

// The formula rows of the log, in order.
TAijRows StrengthRows(const TAijAllowables& a, const TNumericsFormat& numbers);
TAijRows CompressionRows(const TAijMemberInput& member, const TAijAllowables& a, const TNumericsFormat& numbers);
TAijRows BendingRows(const TAijMemberInput& member, const TAijAllowables& a, const TNumericsFormat& numbers);
TAijRows AllowableRows(const TAijMemberInput& member, const TAijAllowables& a, const TNumericsFormat& numbers);

}  // namespace bw::aij
