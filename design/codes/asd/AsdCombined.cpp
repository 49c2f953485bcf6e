// Check kinds 10 and 11: axial force with bending, by the interaction equations, with the
// moment coefficients Cmx and Cmy worked out where the design data leave them to the check.
#include <cmath>

#include "design/codes/asd/AsdAllowables.h"
#include "design/codes/asd/AsdChecks.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/design/DesignData.h"

namespace bw {

namespace {

constexpr double kSmallAxialRatio = 0.15;
constexpr int kSwayFrame = 1;

// One term of an interaction sum: nothing when there is no stress, past any limit when
// the allowable is not above 0 or no number.
double Term(double actual, double allowable) {
    if (actual == 0.0) return 0.0;
    if (!(allowable > 0.0) || !std::isfinite(allowable)) return HUGE_VAL;
    return actual / allowable;
}

// fb amplified by Cm / (1 - fa/F'e), over Fb: past any limit at or above the Euler stress.
double AmplifiedTerm(double cm, double fb, double fa, double fe, double allowable) {
    if (cm * fb == 0.0) return 0.0;
    const double amplification = 1.0 - fa / fe;
    if (!(amplification > 0.0)) return HUGE_VAL;
    return Term(cm * fb / amplification, allowable);
}

struct TAxis {
    bool major;
    int dof;         // end-release degree of freedom
    int end1, end2;  // end actions of the moment
    int swayRow, pinnedRow, restrainedRow, gradientRow, zeroRow;
};
constexpr TAxis kAxisX{true, 6, 6, 12, 191, 193, 195, 181, AsdRow::ZeroEndMomentsX};
constexpr TAxis kAxisY{false, 5, 5, 11, 192, 194, 196, 182, AsdRow::ZeroEndMomentsY};

double WorkOutCm(TAsdCheck& c, const TAxis& axis) {
    TAsdLog& log = c.Log;
    if (c.Data.FrameType() == kSwayFrame) {
        log.DetailedRow(axis.swayRow, {});
        return 0.85;
    }
    if (c.Data.HasTransverseLoad(axis.major)) {
        const bool pinned = c.Data.BothEndsReleased(axis.dof);
        log.DetailedRow(pinned ? axis.pinnedRow : axis.restrainedRow, {});
        return pinned ? 1.0 : 0.85;
    }
    double m1 = 0.0, m2 = 0.0;
    AsdEndMoments(-c.Data.EndAction(axis.end1), -c.Data.EndAction(axis.end2), m1, m2);
    // No end moments leave no gradient to count on.
    if (!IsNonZero(m2)) {
        log.DetailedRow(axis.zeroRow, {});
        return 1.0;
    }
    const double cm = 0.6 - 0.4 * (m1 / m2);
    log.DetailedRow(axis.gradientRow, {MomentText(m1, log.Numbers()), MomentText(m2, log.Numbers()), NumberArg(cm, log.Numbers())});
    return cm;
}

// A given (negative) coefficient is used as its magnitude; otherwise it is worked out.
// Either way the record holds the value used.
void SetCm(TAsdCheck& c, float& field, const TAxis& axis) {
    field = field < 0.0f ? std::fabs(field) : static_cast<float>(WorkOutCm(c, axis));
}

double EulerStress(double e, double k, double l, double r) { return AsdEulerStress(e, k * l / r); }

}  // namespace

void CheckASDBendingTension(TAsdCheck& c) {
    const double f = c.Data.StressFactor();
    const AllowableStresses& a = c.Allowable;
    const double fbx = Magnitude(c.Data.Extremes(ResultKind::TensileBendingStressZ).max);
    const double fby = Magnitude(c.Data.Extremes(ResultKind::TensileBendingStressY).max);
    const double ft = Magnitude(c.Data.Extremes(ResultKind::TensileAxialStress).min);
    const double ftn = NetAreaStress(c.Record, c.Section, ft);
    const bool net = Term(ftn, a.FtNet) >= Term(ft, a.FtGross);
    const double fa = net ? ftn : ft;
    const double allowableFt = f * (net ? a.FtNet : a.FtGross);
    const double fbxAllowable = f * a.FbxTension, fbyAllowable = f * a.FbyTension;
    const double ratio = Term(fa, allowableFt) + Term(fby, fbyAllowable) + Term(fbx, fbxAllowable);
    c.Report(AsdKind::BendingTension, "H2-1", 1.0, ratio);
    c.Verdict(AsdKind::BendingTension, 171, 172,
              {StressArg(fa, c.Log.Numbers()), StressArg(allowableFt, c.Log.Numbers()), StressArg(fbx, c.Log.Numbers()), StressArg(fbxAllowable, c.Log.Numbers()), StressArg(fby, c.Log.Numbers()),
               StressArg(fbyAllowable, c.Log.Numbers()), NumberArg(ratio, c.Log.Numbers())},
              AsdPercent(ratio), !(ratio <= 1.0));
}

void CheckASDBendingCompression(TAsdCheck& c) {
    const double f = c.Data.StressFactor();
    const AllowableStresses& a = c.Allowable;
    TDesignRecord& d = c.Record;
    const double fa = Magnitude(c.Data.Extremes(ResultKind::CompressiveAxialStress).max);
    const double fbx = Magnitude(c.Data.Extremes(ResultKind::CompressiveBendingStressZ).max);
    const double fby = Magnitude(c.Data.Extremes(ResultKind::CompressiveBendingStressY).max);
    const double fA = f * a.Fa, fBx = f * a.FbxCompression, fBy = f * a.FbyCompression;
    const double axial = Term(fa, fA);
    const auto verdict = [&](int failRow, const char* name, std::initializer_list<std::string> args, double ratio) {
        c.Report(AsdKind::BendingCompression, name, 1.0, ratio);
        const int percent = AsdPercent(ratio);
        c.Verdict(AsdKind::BendingCompression, failRow, failRow + 1, args, percent, percent > 100);
    };
    if (axial <= kSmallAxialRatio) {
        c.Log.Row(190, {StressArg(fa, c.Log.Numbers()), StressArg(fA, c.Log.Numbers()), NumberArg(axial, c.Log.Numbers())});
        const double ratio = Term(fby, fBy) + Term(fbx, fBx) + axial;
        verdict(179, "H1-3",
                {StressArg(fa, c.Log.Numbers()), StressArg(fA, c.Log.Numbers()), StressArg(fbx, c.Log.Numbers()), StressArg(fBx, c.Log.Numbers()), StressArg(fby, c.Log.Numbers()), StressArg(fBy, c.Log.Numbers()),
                 NumberArg(ratio, c.Log.Numbers())},
                ratio);
        return;
    }
    const float cmx0 = d.Cmx, cmy0 = d.Cmy;
    SetCm(c, d.Cmx, kAxisX);
    SetCm(c, d.Cmy, kAxisY);
    const TAsdSection& s = c.Section;
    const double fex = EulerStress(s.E, d.Kx, d.Lbx, s.Rx);
    c.Log.DetailedRow(183,
                      {StressArg(s.E, c.Log.Numbers()), NumberArg(d.Kx, c.Log.Numbers()), DeflectionText(d.Lbx, c.Log.Numbers()), DeflectionText(s.Rx, c.Log.Numbers()), StressArg(fex, c.Log.Numbers())});
    const double fey = EulerStress(s.E, d.Ky, d.Lby, s.Ry);
    c.Log.DetailedRow(184,
                      {StressArg(s.E, c.Log.Numbers()), NumberArg(d.Ky, c.Log.Numbers()), DeflectionText(d.Lby, c.Log.Numbers()), DeflectionText(s.Ry, c.Log.Numbers()), StressArg(fey, c.Log.Numbers())});
    c.Log.Row(185, {StressArg(fa, c.Log.Numbers()), StressArg(fA, c.Log.Numbers()), NumberArg(axial, c.Log.Numbers())});
    const double major = AmplifiedTerm(d.Cmx, fbx, fa, fex, fBx);
    c.Log.Row(186, {NumberArg(d.Cmx, c.Log.Numbers()), StressArg(fbx, c.Log.Numbers()), StressArg(fa, c.Log.Numbers()), StressArg(fex, c.Log.Numbers()), StressArg(fBx, c.Log.Numbers()), NumberArg(major,
                                                                                                c.Log.Numbers())});
    const double minor = AmplifiedTerm(d.Cmy, fby, fa, fey, fBy);
    c.Log.Row(187, {NumberArg(d.Cmy, c.Log.Numbers()), StressArg(fby, c.Log.Numbers()), StressArg(fa, c.Log.Numbers()), StressArg(fey, c.Log.Numbers()), StressArg(fBy, c.Log.Numbers()), NumberArg(minor,
                                                                                                c.Log.Numbers())});
    if (!std::isfinite(major) || !std::isfinite(minor)) c.Log.Caution(AsdText::AtEulerStress);
    const double sum = axial + major + minor;
    verdict(188, "H1-1", {NumberArg(axial, c.Log.Numbers()), NumberArg(major, c.Log.Numbers()), NumberArg(minor, c.Log.Numbers()), NumberArg(sum, c.Log.Numbers())}, sum);
    const double yieldRatio = Term(fa, 0.6 * d.Fy * f) + (Term(fbx, fBx) + Term(fby, fBy));
    verdict(197, "H1-2",
            {StressArg(fa, c.Log.Numbers()), StressArg(d.Fy, c.Log.Numbers()), StressArg(fbx, c.Log.Numbers()), StressArg(fBx, c.Log.Numbers()), StressArg(fby, c.Log.Numbers()), StressArg(fBy, c.Log.Numbers()),
             NumberArg(yieldRatio, c.Log.Numbers())},
            yieldRatio);
    if (cmx0 < 0.0f) d.Cmx = cmx0;
    if (cmy0 < 0.0f) d.Cmy = cmy0;
}

}  // namespace bw
