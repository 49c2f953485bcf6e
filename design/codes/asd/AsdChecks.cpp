/*
 * Tests one design entry in one load case against the prepared allowable stresses and against
 * limits on slenderness, deflection and sway. CheckASDKind picks the function for a check kind;
 * that function reads actions and geometry through the case data, reports the limit beside the
 * actual figure and hands a percentage and a pass or fail to the verdict. Stress comparisons go
 * through StressVerdict, while the geometric limits work out their own percentage. The allowables
 * are stored without the load case's factor, so the stress checks apply it themselves, and the
 * set-up for the same load case must have run first.
 */
#include "design/codes/asd/AsdChecks.h"

#include <algorithm>
#include <cmath>

#include "core/units/UnitConversion.h"
#include "design/DesignHelpers.h"
#include "design/codes/Utilisation.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/design/DesignData.h"
#include "sections/SectionLibrary.h"

namespace bw {

namespace {

// The deflection and sway limits: a three-hundredth of the length or height.
constexpr double kLimitDivisor = 300.0;
// The same limit as a multiplier, which turns a length or height into the permitted movement: 6 m
// gives 0.02 m.
constexpr double kOneOver300 = 0.0033333333333333335;
// A deflection below this share of the length counts as L/10000.
constexpr double kLeastDeflection = 0.0001;
constexpr double kLeastDivisor = 10000.0;
// A sway below this (metres) is none.
constexpr double kNoSway = 1e-9;

// 760 / sqrt(Fb) with Fb in ksi.
double WebLimit(double fb) { return OverRootKsi(760.0, fb); }

}  // namespace

// The failure flag is only ever raised here, so a passing row cannot hide an earlier failing one.
// The update callback may be empty, and the result is returned unchanged.
bool TAsdCheck::Keep(int kind, int percent, bool failed) {
    if (failed) Record.CheckFailed = 1;
    if (Update) Update(kind, percent);
    return failed;
}

// Both stresses must be in the same unit, with the load case's factor already in the allowable. An
// undefined utilisation adds a caution to the log but still goes on to a verdict, with the
// percentage and failure that UtilisationOf gave.
bool TAsdCheck::StressVerdict(int kind, int failMessage, int passMessage, double actual, double allowable,
                              const char* name) {
    Report(kind, name, allowable, actual);
    const TUtilisation u = UtilisationOf(actual, allowable);
    if (!u.Defined) Log.Caution(texts::AsdLogTexts::UndefinedAllowable);
    return Verdict(kind, failMessage, passMessage, [&] { return TLogRowTexts{Log.StressArg(actual), Log.StressArg(allowable)}; }, u.Percent,
                   u.Failed);
}

// Lowers the bending stress fb by two factors, each capped at 1 so that neither can raise it. With
// fb at 25 ksi the web limit is 760 / 5 = 152; a web of h/Tw = 200 and aw/af = 2 gives rpg = 1 -
// 0.0005 * 2 * 48 = 0.952, and so 23.8 ksi. fb must not be zero, as it is a divisor.
double SlenderWebAllowable(const TDesignRecord& record, const TAsdSection& s, double fb) {
    const double h = s.D - 2.0 * s.Tf;
    const double aw = s.Tw * s.D, af = s.Tf * s.B;
    // Capped at 1 when fb is at or below 0.6 Fy, which makes re exactly 1 whatever the areas; only
    // a higher fb, such as 0.66 Fy, brings re below 1.
    const double alpha = std::min(0.6 * record.Fy / fb, 1.0);
    const double rpg = std::min(1.0 - 0.0005 * (aw / af) * (h / s.Tw - WebLimit(fb)), 1.0);
    const double re =
        std::min(((3.0 * alpha - alpha * alpha * alpha) * (aw / af) + 12.0) / (2.0 * (aw / af) + 12.0), 1.0);
    return re * fb * rpg;
}

// Turns the gross stress back into a force and spreads it over the effective net area. With A =
// 5000, holes of 600 and a factor of 0.85 the area is 3740, so a stress of 100 becomes about
// 133.7.
double NetAreaStress(const TDesignRecord& record, const TAsdSection& s, double ft) {
    // Tested before the area, so an entry without tension gets zero stress even where no net area
    // is left.
    if (ft == 0.0) return 0.0;
    const double ae = (s.A - (record.FlangeHoles + record.WebHoles)) * record.NetAreaFactor;
    // With no net area the stress is infinite; the negated test also catches an area that is not a
    // number.
    if (!(ae > 0.0)) return HUGE_VAL;
    return s.A * ft / ae;
}

// Angles get a single ratio in z and leave x and y at zero; other shapes fill x and y and leave z
// at zero.
void ASDSlendernessRatios(const TDesignRecord& record, const TAsdSection& s, double& x, double& y, double& z) {
    x = y = z = 0.0;
    if (s.Shape == kShapeEqualAngle || s.Shape == kShapeUnequalAngle) {
        z = record.Ky * record.Lcy / s.Rz;
        return;
    }
    x = record.Kx * record.Lcx / s.Rx;
    y = record.Ky * record.Lcy / s.Ry;
}

// Logs a tension row and a compression row under one check kind, plus a web row for major bending
// of an I-section with a slender web.
void CheckASDBending(TAsdCheck& c, bool major) {
    const int kind = major ? AsdKind::MajorBending : AsdKind::MinorBending;
    const double f = c.Data.StressFactor();
    const AllowableStresses& a = c.Allowable;
    const double tensionSide = major ? a.FbxTension : a.FbyTension;
    const double compressionSide = major ? a.FbxCompression : a.FbyCompression;
    c.Log.Line(texts::AsdLogTexts::TensileBending);
    const double ft =
        Magnitude(c.Data.Extremes(major ? ResultKind::TensileBendingStressZ : ResultKind::TensileBendingStressY).max);
    c.StressVerdict(kind, asdrow::BendingFailed, asdrow::BendingPassed, ft, f * tensionSide,
                    major ? "Fbx tension" : "Fby tension");
    c.Log.Line(texts::AsdLogTexts::CompressiveBending);
    const double fc =
        Magnitude(c.Data.Extremes(major ? ResultKind::CompressiveBendingStressZ : ResultKind::CompressiveBendingStressY).max);
    c.StressVerdict(kind, asdrow::BendingFailed, asdrow::BendingPassed, fc, f * compressionSide,
                    major ? "Fbx compression" : "Fby compression");
    // A slender web sheds compression-flange stress: only the major axis bends the web.
    const TAsdSection& s = c.Section;
    // The web limit is found from the stress without the load case's factor, which is applied only
    // after the reduction. At 25 ksi a clear web of 1000 mm by 6 mm has a ratio of 166.7, above
    // 152, and gets the extra row.
    if (major && s.Shape == kShapeISection && WebLimit(a.FbxCompression) < (s.D - 2.0 * s.Tf) / s.Tw)
        c.StressVerdict(kind, asdrow::BendingFailed, asdrow::BendingPassed, fc,
                        SlenderWebAllowable(c.Record, s, a.FbxCompression) * f, "Fb' web");
}

// Major bending goes with shear along Y, minor with shear along Z. Both extremes are compared
// because either direction can govern, and one Fv serves both axes.
void CheckASDShear(TAsdCheck& c, bool major) {
    const TResultExtremes e = c.Data.Extremes(major ? ResultKind::ShearStressY : ResultKind::ShearStressZ);
    const double fv = std::max(Magnitude(e.max), Magnitude(e.min));
    c.StressVerdict(major ? AsdKind::MajorShear : AsdKind::MinorShear, asdrow::ShearFailed, asdrow::ShearPassed, fv,
                    c.Data.StressFactor() * c.Allowable.Fv, "Fv");
}

void CheckASDDeflection(TAsdCheck& c, bool major) {
    const TResultExtremes e = c.Data.Extremes(major ? ResultKind::DisplacementY : ResultKind::DisplacementZ);
    const double start = e.first;
    // Measured from the value at the start of the entry, so a shift shared by the whole entry does
    // not count as deflection.
    const double delta = std::max(std::fabs(e.max - start), std::fabs(e.min - start));
    const double length = c.Data.MemberLength();
    // Stays at the ceiling when the length is not positive, as no ratio can be formed then.
    int percent = kMaxUtilisationPercent;
    if (length > 0.0) {
        // A deflection past twice the length would round the divisor to 0: one is the least.
        const double n = delta / length < kLeastDeflection ? kLeastDivisor : std::max(std::round(length / delta), 1.0);
        // Utilisation comes from the rounded divisor: 6 m with 25 mm gives L/240, and 300 / 240 =
        // 1.25. The floor on small deflections gives 300 / 10000 = 0.03 and keeps a zero
        // deflection out of the division.
        percent = AsdPercent(kLimitDivisor / n);
    }
    const int kind = major ? AsdKind::MajorDeflection : AsdKind::MinorDeflection;
    c.Report(kind, "L/300", length * kOneOver300, delta);
    c.Verdict(kind, asdrow::DeflectionFailed, asdrow::DeflectionPassed,
              [&] {
                  return TLogRowTexts{c.Log.NumberArg(kLimitDivisor), c.Log.LengthArg(delta), c.Log.LengthArg(length),
                                      c.Log.LengthArg(length * kOneOver300), DeflectionUnitText()};
              },
              percent, percent > 100);
}

// Two rows share the kind: the gross stress against its own allowable, then the same stress raised
// to the net area against the net one.
void CheckASDTension(TAsdCheck& c) {
    const double f = c.Data.StressFactor();
    const double ft = Magnitude(c.Data.Extremes(ResultKind::TensileAxialStress).min);
    c.StressVerdict(AsdKind::Tension, asdrow::GrossTensionFailed, asdrow::GrossTensionPassed, ft,
                    f * c.Allowable.FtGross, "Ft gross");
    c.StressVerdict(AsdKind::Tension, asdrow::NetTensionFailed, asdrow::NetTensionPassed,
                    NetAreaStress(c.Record, c.Section, ft), f * c.Allowable.FtNet, "Ft net");
}

void CheckASDSlenderness(TAsdCheck& c) {
    // The sign of the axial action at the first end decides for the whole entry; zero takes the
    // stricter 200. A ratio of 240 fails at 200 but passes at 300.
    const double limit = c.Data.EndAction(1) >= 0.0 ? 200.0 : 300.0;
    double x = 0.0, y = 0.0, z = 0.0;
    ASDSlendernessRatios(c.Record, c.Section, x, y, z);
    const auto verdict = [&](int failMessage, int passMessage, double k, double l, double r, double ratio) {
        // Written as a negation so that a ratio that is not a number, such as zero length over
        // zero radius, fails.
        const bool failed = !(ratio <= limit);
        c.Report(AsdKind::Slenderness, "KL/r limit", limit, ratio);
        c.Verdict(AsdKind::Slenderness, failMessage, passMessage,
                  [&] {
                      return TLogRowTexts{c.Log.NumberArg(k), c.Log.LengthArg(l), c.Log.LengthArg(r),
                                          c.Log.NumberArg(ratio), c.Log.NumberArg(limit)};
                  },
                  AsdPercent(ratio / limit), failed);
    };
    const TDesignRecord& d = c.Record;
    if (c.Section.Shape == kShapeEqualAngle || c.Section.Shape == kShapeUnequalAngle) {
        verdict(asdrow::AngleSlendernessFailed, asdrow::AngleSlendernessPassed, d.Ky, d.Lcy, c.Section.Rz, z);
        return;
    }
    verdict(asdrow::MajorSlendernessFailed, asdrow::MajorSlendernessPassed, d.Kx, d.Lcx, c.Section.Rx, x);
    verdict(asdrow::MinorSlendernessFailed, asdrow::MinorSlendernessPassed, d.Ky, d.Lcy, c.Section.Ry, y);
}

void CheckASDCompression(TAsdCheck& c) {
    const double fa = Magnitude(c.Data.Extremes(ResultKind::CompressiveAxialStress).max);
    c.StressVerdict(AsdKind::Compression, asdrow::CompressionFailed, asdrow::CompressionPassed, fa,
                    c.Data.StressFactor() * c.Allowable.Fa, "Fa");
}

void CheckASDSway(TAsdCheck& c) {
    // Ends at equal height select end 2.
    const int upper = c.Data.EndPosition(1).y > c.Data.EndPosition(2).y ? 1 : 2;
    // Heights from the model's base, so that a model not standing at y = 0 gets its own limit.
    const double height = c.Data.EndPosition(upper).y - c.Data.BaseLevel();
    const TPoint3D t = c.Data.EndTranslation(upper);
    // Only the horizontal components count; vertical movement of the joint is left out.
    const double sway = std::sqrt(t.x * t.x + t.z * t.z);
    const double limit = height * kOneOver300;
    c.Report(AsdKind::Sway, "Y/300", limit, sway);
    // Stands only when the upper end is not above the base level, where the limit gives no ratio:
    // no sway is 0 percent, any real sway the ceiling. Otherwise the next line replaces it; at 9 m
    // the limit is 0.03 m, so a sway of 0.036 m gives a ratio of 1.2.
    int percent = sway < kNoSway ? 0 : kMaxUtilisationPercent;
    if (limit > 0.0) percent = AsdPercent(sway / limit);
    c.Verdict(AsdKind::Sway, asdrow::SwayFailed, asdrow::SwayPassed,
              [&] {
                  return TLogRowTexts{c.Log.NumberArg(kLimitDivisor), c.Log.LengthArg(sway), c.Log.LengthArg(height),
                                      c.Log.LengthArg(limit), DeflectionUnitText()};
              },
              percent, percent > 100);
}

// A kind outside the list does nothing: no log row, no utilisation and no change to the failure
// flag.
void CheckASDKind(TAsdCheck& c, int kind) {
    switch (kind) {
        case AsdKind::MajorBending: CheckASDBending(c, true); break;
        case AsdKind::MajorShear: CheckASDShear(c, true); break;
        case AsdKind::MajorDeflection: CheckASDDeflection(c, true); break;
        case AsdKind::MinorBending: CheckASDBending(c, false); break;
        case AsdKind::MinorShear: CheckASDShear(c, false); break;
        case AsdKind::MinorDeflection: CheckASDDeflection(c, false); break;
        case AsdKind::Tension: CheckASDTension(c); break;
        case AsdKind::Slenderness: CheckASDSlenderness(c); break;
        case AsdKind::Compression: CheckASDCompression(c); break;
        case AsdKind::BendingTension: CheckASDBendingTension(c); break;
        case AsdKind::BendingCompression: CheckASDBendingCompression(c); break;
        case AsdKind::Sway: CheckASDSway(c); break;
        default: break;
    }
}

}  // namespace bw
