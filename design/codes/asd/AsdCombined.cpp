// Check kinds 10 and 11: axial force with bending, by the interaction equations, with the
// moment coefficients Cmx and Cmy worked out where the design data leave them to the check.
#include <cmath>

#include "design/codes/asd/AsdAllowables.h"
#include "design/codes/asd/AsdChecks.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/design/DesignData.h"

namespace bw {

namespace {

// At or below this fa/Fa the plain sum of the three ratios is checked; above it the bending terms
// are amplified and two sums are checked.
constexpr double kSmallAxialRatio = 0.15;
constexpr int kSwayFrame = 1;

// One term of an interaction sum: nothing when there is no stress, past any limit when
// the allowable is not above 0 or no number.
double Term(double actual, double allowable) {
    // Tested before the allowable, so that an unstressed direction adds 0 even where its allowable
    // is 0 or undefined.
    if (actual == 0.0) return 0.0;
    // The negated comparison also catches an allowable that is no number. An infinite allowable is
    // treated as undefined too, rather than giving a ratio of 0.
    if (!(allowable > 0.0) || !std::isfinite(allowable)) return HUGE_VAL;
    return actual / allowable;
}

// fb amplified by Cm / (1 - fa/F'e), over Fb: past any limit at or above the Euler stress.
double AmplifiedTerm(double cm, double fb, double fa, double fe, double allowable) {
    // Without bending there is nothing to amplify, so the term is 0 even when fa is beyond the
    // Euler stress.
    if (cm * fb == 0.0) return 0.0;
    // With fa = 60 and F'e = 100 the divisor is 0.4 and the moment counts 2.5 times; at fa = 100
    // it is 0 and the term becomes infinite.
    const double amplification = 1.0 - fa / fe;
    if (!(amplification > 0.0)) return HUGE_VAL;
    return Term(cm * fb / amplification, allowable);
}

// What differs between the two bending axes when Cm is worked out: the release to look at, the end
// actions to read and the log rows to write.
struct TAxis {
    bool major;
    int dof;         // end-release degree of freedom
    int end1, end2;  // end actions of the moment
    int swayRow, pinnedRow, restrainedRow, gradientRow, zeroRow;
};
constexpr TAxis kAxisX{true, 6, 6, 12, asdrow::SwayCmx, asdrow::PinnedCmx, asdrow::RestrainedCmx, asdrow::CmxGradient,
                       asdrow::ZeroEndMomentsX};
constexpr TAxis kAxisY{false, 5, 5, 11, asdrow::SwayCmy, asdrow::PinnedCmy, asdrow::RestrainedCmy, asdrow::CmyGradient,
                       asdrow::ZeroEndMomentsY};

// The first case that applies decides, so the order matters: a sway frame takes 0.85 even with
// transverse loads or no end moments, and a transverse load takes 1.0 or 0.85 whatever the end
// moments are. Only a braced member loaded at its ends alone reaches the moment gradient.
double WorkOutCm(TAsdCheck& c, const TAxis& axis) {
    TAsdLog& log = c.Log;
    if (c.Data.FrameType() == kSwayFrame) {
        log.DetailedRow(axis.swayRow);
        return 0.85;
    }
    if (c.Data.HasTransverseLoad(axis.major)) {
        const bool pinned = c.Data.BothEndsReleased(axis.dof);
        log.DetailedRow(pinned ? axis.pinnedRow : axis.restrainedRow);
        return pinned ? 1.0 : 0.85;
    }
    double m1 = 0.0, m2 = 0.0;
    AsdEndMoments(-c.Data.EndAction(axis.end1), -c.Data.EndAction(axis.end2), m1, m2);
    // No end moments leave no gradient to count on.
    if (!IsNonZero(m2)) {
        log.DetailedRow(axis.zeroRow);
        return 1.0;
    }
    // A ratio m1/m2 of 1 gives 0.2, a zero m1 gives 0.6 and a ratio of -1 gives 1.0. The test
    // above keeps m2 from being a zero divisor.
    const double cm = 0.6 - 0.4 * (m1 / m2);
    log.DetailedRow(axis.gradientRow,
                    [&] { return TLogRowTexts{MomentText(m1, log.Numbers()), MomentText(m2, log.Numbers()), log.NumberArg(cm)}; });
    return cm;
}

// A given (negative) coefficient is used as its magnitude; otherwise it is worked out.
// Either way the record holds the value used.
void SetCm(TAsdCheck& c, float& field, const TAxis& axis) {
    // A zero or positive field counts as not given, so a value left by an earlier load case is
    // worked out afresh. A given -0.85 becomes 0.85 and loses the sign that marks it, so the
    // caller must have saved the field first.
    field = field < 0.0f ? std::fabs(field) : static_cast<float>(WorkOutCm(c, axis));
}

// An unbraced length of 0 gives slenderness 0 and an infinite stress, which leaves the moment
// unamplified.
double EulerStress(double e, double k, double l, double r) { return AsdEulerStress(e, k * l / r); }

}  // namespace

// Adds the axial ratio and both bending ratios without amplification and compares the sum with 1.
void CheckASDBendingTension(TAsdCheck& c) {
    const double f = c.Data.StressFactor();
    const AllowableStresses& a = c.Allowable;
    const double fbx = Magnitude(c.Data.Extremes(ResultKind::TensileBendingStressZ).max);
    const double fby = Magnitude(c.Data.Extremes(ResultKind::TensileBendingStressY).max);
    const double ft = Magnitude(c.Data.Extremes(ResultKind::TensileAxialStress).min);
    const double ftn = NetAreaStress(c.Record, c.Section, ft);
    // The larger ratio governs, not the larger stress: 120 over 150 on the gross area (0.80)
    // outweighs 150 over 200 on the net area (0.75). The load case factor is left out because it
    // would scale both allowables alike.
    const bool net = Term(ftn, a.FtNet) >= Term(ft, a.FtGross);
    const double fa = net ? ftn : ft;
    const double allowableFt = f * (net ? a.FtNet : a.FtGross);
    const double fbxAllowable = f * a.FbxTension, fbyAllowable = f * a.FbyTension;
    const double ratio = Term(fa, allowableFt) + Term(fby, fbyAllowable) + Term(fbx, fbxAllowable);
    c.Report(AsdKind::BendingTension, "H2-1", 1.0, ratio);
    // The verdict looks at the ratio and not at the rounded percentage; the negated comparison
    // also fails a sum that is no number.
    c.Verdict(AsdKind::BendingTension, asdrow::BendingTensionFailed, asdrow::BendingTensionPassed,
              [&] {
                  return TLogRowTexts{c.Log.StressArg(fa), c.Log.StressArg(allowableFt), c.Log.StressArg(fbx),
                                      c.Log.StressArg(fbxAllowable), c.Log.StressArg(fby),
                                      c.Log.StressArg(fbyAllowable), c.Log.NumberArg(ratio)};
              },
              AsdPercent(ratio), !(ratio <= 1.0));
}

// Branches on fa/Fa: a small axial ratio gets one plain sum, a larger one both the amplified sum
// H1-1 and the yield sum H1-2. All the sums are kept under the same check kind, so its utilisation
// is the largest of them.
void CheckASDBendingCompression(TAsdCheck& c) {
    const double f = c.Data.StressFactor();
    const AllowableStresses& a = c.Allowable;
    TDesignRecord& d = c.Record;
    const double fa = Magnitude(c.Data.Extremes(ResultKind::CompressiveAxialStress).max);
    const double fbx = Magnitude(c.Data.Extremes(ResultKind::CompressiveBendingStressZ).max);
    const double fby = Magnitude(c.Data.Extremes(ResultKind::CompressiveBendingStressY).max);
    const double fA = f * a.Fa, fBx = f * a.FbxCompression, fBy = f * a.FbyCompression;
    const double axial = Term(fa, fA);
    const auto verdict = [&](int failMessage, int passMessage, const char* name,
                             const auto& texts, double ratio) {
        c.Report(AsdKind::BendingCompression, name, 1.0, ratio);
        const int percent = AsdPercent(ratio);
        c.Verdict(AsdKind::BendingCompression, failMessage, passMessage, texts, percent, percent > 100);
    };
    if (axial <= kSmallAxialRatio) {
        c.Log.Row(asdrow::SmallAxialRatio, [&] { return TLogRowTexts{c.Log.StressArg(fa), c.Log.StressArg(fA), c.Log.NumberArg(axial)}; });
        const double ratio = Term(fby, fBy) + Term(fbx, fBx) + axial;
        verdict(asdrow::SmallAxialInteractionFailed, asdrow::SmallAxialInteractionPassed, "H1-3",
                [&] {
                    return TLogRowTexts{c.Log.StressArg(fa), c.Log.StressArg(fA), c.Log.StressArg(fbx),
                                        c.Log.StressArg(fBx), c.Log.StressArg(fby), c.Log.StressArg(fBy),
                                        c.Log.NumberArg(ratio)};
                },
                ratio);
        // Leaving here keeps Cmx and Cmy as they were, since the plain sum has no use for them.
        return;
    }
    // SetCm overwrites both fields with positive values, so the originals are kept to put given
    // ones back at the end.
    const float cmx0 = d.Cmx, cmy0 = d.Cmy;
    SetCm(c, d.Cmx, kAxisX);
    SetCm(c, d.Cmy, kAxisY);
    const TAsdSection& s = c.Section;
    const double fex = EulerStress(s.E, d.Kx, d.Lbx, s.Rx);
    c.Log.DetailedRow(asdrow::EulerStressX,
                      [&] { return TLogRowTexts{c.Log.StressArg(s.E), c.Log.NumberArg(d.Kx), DeflectionText(d.Lbx, c.Log.Numbers()),
                       DeflectionText(s.Rx, c.Log.Numbers()), c.Log.StressArg(fex)}; });
    const double fey = EulerStress(s.E, d.Ky, d.Lby, s.Ry);
    c.Log.DetailedRow(asdrow::EulerStressY,
                      [&] { return TLogRowTexts{c.Log.StressArg(s.E), c.Log.NumberArg(d.Ky), DeflectionText(d.Lby, c.Log.Numbers()),
                       DeflectionText(s.Ry, c.Log.Numbers()), c.Log.StressArg(fey)}; });
    c.Log.Row(asdrow::AxialRatio, [&] { return TLogRowTexts{c.Log.StressArg(fa), c.Log.StressArg(fA), c.Log.NumberArg(axial)}; });
    const double major = AmplifiedTerm(d.Cmx, fbx, fa, fex, fBx);
    c.Log.Row(asdrow::MajorRatio, [&] { return TLogRowTexts{c.Log.NumberArg(d.Cmx), c.Log.StressArg(fbx), c.Log.StressArg(fa),
                                   c.Log.StressArg(fex), c.Log.StressArg(fBx), c.Log.NumberArg(major)}; });
    const double minor = AmplifiedTerm(d.Cmy, fby, fa, fey, fBy);
    c.Log.Row(asdrow::MinorRatio, [&] { return TLogRowTexts{c.Log.NumberArg(d.Cmy), c.Log.StressArg(fby), c.Log.StressArg(fa),
                                   c.Log.StressArg(fey), c.Log.StressArg(fBy), c.Log.NumberArg(minor)}; });
    if (!std::isfinite(major) || !std::isfinite(minor)) c.Log.Caution(texts::AsdLogTexts::AtEulerStress);
    // The axial term enters unamplified; only the bending terms carry Cm and the Euler divisor.
    const double sum = axial + major + minor;
    verdict(asdrow::AmplifiedInteractionFailed, asdrow::AmplifiedInteractionPassed, "H1-1",
            [&] {
                return TLogRowTexts{c.Log.NumberArg(axial), c.Log.NumberArg(major), c.Log.NumberArg(minor),
                                    c.Log.NumberArg(sum)};
            },
            sum);
    // This sum replaces Fa by 0.6 Fy and drops Cm and the amplification, so it can govern where Cm
    // has made the bending terms of H1-1 small. The case factor is applied to 0.6 Fy here because
    // the bending allowables already contain it: fa = 90 with Fy = 250 and factor 1 gives 0.6.
    const double yieldRatio = Term(fa, 0.6 * d.Fy * f) + (Term(fbx, fBx) + Term(fby, fBy));
    verdict(asdrow::YieldInteractionFailed, asdrow::YieldInteractionPassed, "H1-2",
            [&] {
                return TLogRowTexts{c.Log.StressArg(fa), c.Log.StressArg(d.Fy), c.Log.StressArg(fbx),
                                    c.Log.StressArg(fBx), c.Log.StressArg(fby), c.Log.StressArg(fBy),
                                    c.Log.NumberArg(yieldRatio)};
            },
            yieldRatio);
    // A given coefficient gets its minus sign back; otherwise the next load case would take it for
    // a worked-out value and replace it. A worked-out one stays in the record.
    if (cmx0 < 0.0f) d.Cmx = cmx0;
    if (cmy0 < 0.0f) d.Cmy = cmy0;
}

}  // namespace bw
