/*
 * Works out the allowable tension, shear, compression and bending stresses of one design entry and
 * logs the steps. PrepareAsdMember runs the sequence: the steel grade comes first, because the
 * later steps read Fy and Fu from the record. Bending classifies the section, then picks the
 * stress from shape, class and unbraced length, and it alone writes the section class and Cb back
 * to the record. Stresses are in pascals, while the constants of the formulas are in ksi and pass
 * through KsiToPa or OverRootKsi.
 */
#include "design/codes/asd/AsdAllowables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/DesignCode.h"
#include "design/DesignHelpers.h"
#include "design/codes/asd/AsdGrades.h"
#include "model/design/DesignData.h"
#include "sections/SectionLibrary.h"

namespace bw {

namespace {

constexpr double kPi = std::numbers::pi;
// 1 / 2.89 and the sixth of the web as the published formulas round them.
constexpr double kShearSafety = 0.3460207612456747;
constexpr float kSixth = 0.16666667f;

// sqrt(Fy) with Fy in ksi.
double RootFyKsi(double fy) { return 1.0 / OverRootKsi(1.0, fy); }

bool IsIOrChannel(int shape) { return shape == kShapeISection || shape == kShapeChannel; }
bool IsBox(int shape) { return shape == kShapeRHS || shape == kShapeSHS; }
bool IsAngle(int shape) { return shape == kShapeEqualAngle || shape == kShapeUnequalAngle; }

// Buckling coefficient of a welded flange from the web's slenderness.
double WeldedKc(const TAsdSection& s, TAsdLog* log) {
    // The clear web depth between the flanges over the web thickness decides kc. At 100 it is 4.05
    // / 100^0.46, about 0.49; just above 70 it is about 0.57, so it drops in a step from the 1.0
    // below. A null log gives the value without a row.
    const double h = s.D - 2.0 * s.Tf;
    const double ht = h / s.Tw;
    if (ht > 70.0) {
        const double kc = 4.05 / std::pow(ht, 0.46);
        if (log)
            log->DetailedRow(asdrow::WeldedKc, [&] {
                return TLogRowTexts{log->LengthArg(h), log->LengthArg(s.Tw), log->NumberArg(ht), log->NumberArg(kc)};
            });
        return kc;
    }
    if (log) log->DetailedRow(asdrow::WeldedKcOne, [&] {
        return TLogRowTexts{log->LengthArg(h), log->LengthArg(s.Tw), log->NumberArg(ht)};
    });
    return 1.0;
}

// A channel's flange projects its whole width from the web, an I section's half of it.
double FlangeOutstand(const TAsdSection& s) { return s.Shape == kShapeChannel ? s.B : s.B / 2.0; }

// Reduction of a slender flange in compression: rolled flanges by the rolled-shape
// formulas, welded ones with kc.
double SlenderFlangeFactor(double bt, double fy, bool welded, double kc) {
    // Meant for class 3 flanges, which begin where b/t times the root of Fy reaches 95: both
    // linear formulas give almost exactly 1 there and would exceed 1 for stockier flanges. A
    // rolled flange with b/t 20 at 36 ksi has 20 * 6 = 120, so the factor is 1.415 - 0.524, about
    // 0.89.
    if (welded) {
        const double root = RootFyKsi(fy / kc);
        if (bt * root < 195.0) return 1.293 - 0.00309 * bt * root;
        // Beyond the linear range the factor falls with the square of b/t.
        return KsiToPa(26200.0) * kc / (fy * bt * bt);
    }
    const double root = RootFyKsi(fy);
    if (bt * root < 176.0) return 1.415 - 0.00437 * bt * root;
    return KsiToPa(20000.0) / (fy * bt * bt);
}

void LogStress(TAsdLog& log, int message, double fy, double fb) {
    log.Row(message, [&] { return TLogRowTexts{log.StressArg(fy), log.StressArg(fb), AsdStressUnit()}; });
}

}  // namespace

// Puts the end moment of larger magnitude in m2 and keeps both signs: -80 and 50 give m2 -80 and
// m1 50, so m1 / m2 stays between -1 and 1. Equal magnitudes make e2 the larger.
void AsdEndMoments(double e1, double e2, double& m1, double& m2) {
    if (std::fabs(e1) > std::fabs(e2)) {
        m2 = e1;
        m1 = e2;
    } else {
        m2 = e2;
        m1 = e1;
    }
}

// Guards the divisions by the larger end moment, treating a tiny value as no moment.
bool IsNonZero(double x) { return std::fabs(x) > 0.0001; }

// Overwrites Fy and Fu in the record itself; grade 0 means the strengths already there are used.
void ApplyAsdGrade(TDesignRecord& record) {
    if (record.SteelGrade == 0) return;
    double fy = 0.0, fu = 0.0;
    ASDGradeStrengths(record.SteelGrade, fy, fu);
    record.Fy = static_cast<float>(fy);
    record.Fu = static_cast<float>(fu);
}

// Yielding governs the gross area and rupture the net area: Fy 250 MPa gives 150 MPa, Fu 410 MPa
// gives 205 MPa.
void ComputeAllowableTension(const TDesignRecord& record, AllowableStresses& out, TAsdLog& log) {
    out.FtGross = static_cast<float>(0.6 * record.Fy);
    log.Row(asdrow::GrossTensionAllowable, [&] { return TLogRowTexts{log.StressArg(record.Fy), log.StressArg(out.FtGross), AsdStressUnit()}; });
    out.FtNet = static_cast<float>(0.5 * record.Fu);
    log.Row(asdrow::NetTensionAllowable, [&] { return TLogRowTexts{log.StressArg(record.Fu), log.StressArg(out.FtNet), AsdStressUnit()}; });
}

// Takes 0.4 Fy unless the web is slender enough to buckle in shear; then a reduced stress applies,
// still capped at 0.4 Fy.
void ComputeAllowableShear(const TDesignRecord& record, const TAsdSection& s, AllowableStresses& out, TAsdLog& log) {
    const double fy = record.Fy;
    const double least = 0.4 * fy;
    // A range test, so it relies on the numeric order of the shape constants. Shapes outside it go
    // straight to 0.4 Fy.
    if (s.Shape >= kShapeISection && s.Shape <= kShapeSHS) {
        const double h = s.D - 2.0 * s.Tf;
        const double ht = h / s.Tw;
        // At 36 ksi this is 380 / 6, about 63.3.
        const double limit = OverRootKsi(380.0, fy);
        if (ht > limit) {
            log.DetailedRow(asdrow::SlenderWeb, [&] { return TLogRowTexts{log.LengthArg(h), log.LengthArg(s.Tw), log.NumberArg(ht),
                                                 log.StressArg(fy), log.NumberArg(limit)}; });
            const double a = record.StiffenerSpacing;
            const double r = a / h;
            // The value for a web without stiffeners. A spacing of 0 keeps it, and the test below
            // also keeps a near-zero ratio out of the denominator.
            double kv = 5.34;
            if (std::fabs(r) >= 0.001) {
                // Spacing over web depth: 2 gives 5.34 + 1 = 6.34 and 0.5 gives 4 + 21.36 = 25.36.
                // Both formulas give 9.34 at 1, so there is no jump.
                if (r > 1.0) {
                    kv = 5.34 + 4.0 / (r * r);
                    log.DetailedRow(asdrow::WideStiffenersKv,
                                    [&] { return TLogRowTexts{log.LengthArg(a), log.LengthArg(h), log.NumberArg(r), log.NumberArg(kv)}; });
                } else {
                    kv = 4.0 + 5.34 / (r * r);
                    log.DetailedRow(asdrow::CloseStiffenersKv,
                                    [&] { return TLogRowTexts{log.LengthArg(a), log.LengthArg(h), log.NumberArg(r), log.NumberArg(kv)}; });
                }
            }
            // Elastic buckling is tried first and replaced by the inelastic formula when it
            // exceeds 0.8. At 36 ksi without stiffeners, a web ratio of 100 gives 0.67, which
            // stands; 80 gives 1.04 and is recalculated as about 0.91.
            double cv = KsiToPa(45000.0) * kv / (fy * ht * ht);
            if (cv > 0.8) {
                cv = 190.0 / ht * std::sqrt(KsiToPa(kv) / fy);
                log.DetailedRow(asdrow::InelasticCv, [&] { return TLogRowTexts{log.LengthArg(h), log.LengthArg(s.Tw), log.NumberArg(kv),
                                                      log.StressArg(fy), log.NumberArg(cv)}; });
            } else {
                log.DetailedRow(asdrow::ElasticCv, [&] { return TLogRowTexts{log.NumberArg(kv), log.StressArg(fy), log.LengthArg(h),
                                                    log.LengthArg(s.Tw), log.NumberArg(cv)}; });
            }
            double fv = fy * cv * kShearSafety;
            out.Fv = static_cast<float>(fv);
            log.Row(asdrow::ReducedShearAllowable,
                    [&] { return TLogRowTexts{log.StressArg(fy), log.NumberArg(cv), log.StressArg(out.Fv), AsdStressUnit()}; });
            // Takes effect once cv passes about 1.16. The uncut stress has been logged by then, so
            // the log shows both steps.
            if (fv > least) {
                out.Fv = static_cast<float>(least);
                LogStress(log, asdrow::ShearAllowableLimit, fy, out.Fv);
            }
            // Leaves here so that the unreduced stress at the end does not overwrite the result.
            return;
        }
        log.DetailedRow(asdrow::StockyWeb, [&] { return TLogRowTexts{log.LengthArg(h), log.LengthArg(s.Tw), log.NumberArg(ht), log.StressArg(fy),
                                            log.NumberArg(limit)}; });
    }
    out.Fv = static_cast<float>(least);
    LogStress(log, asdrow::ShearAllowable, fy, out.Fv);
}

void ComputeAllowableCompression(const TDesignRecord& record, const TAsdSection& s, AllowableStresses& out,
                                 TAsdLog& log) {
    const double fy = record.Fy, e = s.E;
    // The slenderness that separates elastic from inelastic buckling, about 126 for E 29000 ksi
    // and Fy 36 ksi.
    const double cc = std::sqrt(2.0 * kPi * kPi * e / fy);
    log.DetailedRow(asdrow::Cc, [&] { return TLogRowTexts{log.StressArg(e), log.StressArg(fy), log.NumberArg(cc)}; });
    double klr = 0.0;
    if (IsAngle(s.Shape)) {
        // Angles buckle about their weakest axis, so Rz is used, with the effective length of the
        // y axis.
        klr = record.Ky * record.Lcy / s.Rz;
        log.Row(asdrow::AngleSlenderness,
                [&] { return TLogRowTexts{log.NumberArg(record.Ky), log.LengthArg(record.Lcy), log.LengthArg(s.Rz), log.NumberArg(klr)}; });
    } else {
        // The axis with the larger slenderness governs.
        klr = std::max(record.Kx * record.Lcx / s.Rx, record.Ky * record.Lcy / s.Ry);
        log.Row(asdrow::Slenderness,
                [&] { return TLogRowTexts{log.NumberArg(record.Kx), log.LengthArg(record.Lcx), log.LengthArg(s.Rx), log.NumberArg(record.Ky),
                 log.LengthArg(record.Lcy), log.LengthArg(s.Ry), log.NumberArg(klr)}; });
    }
    // A slenderness equal to Cc already takes the elastic branch.
    if (klr >= cc) {
        out.Fa = static_cast<float>(AsdEulerStress(e, klr));
        log.Row(asdrow::ElasticFa, [&] { return TLogRowTexts{log.StressArg(e), log.NumberArg(klr), log.StressArg(out.Fa), AsdStressUnit()}; });
        return;
    }
    // Rises from 5/3 at zero slenderness to 23/12, about 1.92, at Cc.
    const double fs = klr * 0.375 / cc + 1.6666666666666667 - klr * klr * klr * 0.125 / (cc * cc * cc);
    log.DetailedRow(asdrow::SafetyFactor, [&] { return TLogRowTexts{log.NumberArg(klr), log.NumberArg(cc), log.NumberArg(fs)}; });
    // At half of Cc the safety factor is about 1.839 and the stress 0.875 Fy / 1.839, about 0.476
    // Fy. At zero slenderness it is 0.6 Fy.
    out.Fa = static_cast<float>((1.0 - klr * klr / (2.0 * cc * cc)) * fy / fs);
    log.Row(asdrow::InelasticFa, [&] { return TLogRowTexts{log.NumberArg(klr), log.NumberArg(cc), log.StressArg(fy), log.NumberArg(fs),
                                  log.StressArg(out.Fa), AsdStressUnit()}; });
}

// Returns 1 for compact, 2 for noncompact and 3 for slender, and stores the class in the record.
// Fy must be final before the call, because the limits depend on it.
int ClassifyASDSection(TDesignRecord& record, const TAsdSection& s, TAsdLog& log) {
    const double fy = record.Fy;
    double bt = 0.0, l1 = 0.0, l2 = 0.0;
    if (IsIOrChannel(s.Shape)) {
        const double b = FlangeOutstand(s);
        bt = b / s.Tf;
        l1 = OverRootKsi(65.0, fy);
        const bool welded = IsWeldedFabrication(record.Fabrication);
        const double kc = welded ? WeldedKc(s, &log) : 1.0;
        // Dividing Fy by kc tightens the limit for welded flanges: at 36 ksi it is 15.8 for a
        // rolled flange and about 11.0 for a welded one with kc 0.487.
        l2 = welded ? OverRootKsi(95.0, fy / kc) : OverRootKsi(95.0, fy);
        // Compact is tested first, which matters when kc is below about 0.468: l2 is then smaller
        // than l1, and a flange just past l1 goes straight to class 3.
        const int cls = bt <= l1 ? 1 : bt > l2 ? 3 : 2;
        record.SectionClass = static_cast<uint8_t>(cls);
        if (cls == 1) {
            log.Row(asdrow::Compact,
                    [&] { return TLogRowTexts{log.LengthArg(b), log.LengthArg(s.Tf), log.NumberArg(bt), log.StressArg(fy), log.NumberArg(l1)}; });
        } else if (welded) {
            log.Row(cls == 2 ? asdrow::WeldedNoncompact : asdrow::WeldedSlender,
                    [&] { return TLogRowTexts{log.LengthArg(b), log.LengthArg(s.Tf), log.NumberArg(bt), log.StressArg(fy), log.NumberArg(kc),
                     log.NumberArg(l2)}; });
        } else {
            log.Row(cls == 2 ? asdrow::Noncompact : asdrow::Slender,
                    [&] { return TLogRowTexts{log.LengthArg(b), log.LengthArg(s.Tf), log.NumberArg(bt), log.StressArg(fy), log.NumberArg(l2)}; });
        }
        return cls;
    }
    if (IsAngle(s.Shape)) {
        // l1 stays 0, so an angle is at best class 2.
        bt = s.B / s.Tf;
        l2 = OverRootKsi(76.0, fy);
    } else if (IsBox(s.Shape)) {
        bt = s.B / s.Tf;
        l1 = OverRootKsi(190.0, fy);
        l2 = OverRootKsi(238.0, fy);
    } else if (s.Shape == kShapeTube) {
        // Diameter over wall thickness. With l2 left at 0, a tube is either class 1 or class 3;
        // the limit at 36 ksi is about 91.7.
        bt = s.D / s.Tf;
        l1 = KsiToPa(3300.0) / fy;
    } else if (s.Shape == kShapeRoundBar || s.Shape == kShapeFlatBar) {
        record.SectionClass = 1;
        return 1;
    } else {
        // Shapes without a rule here keep the class already in the record.
        return record.SectionClass;
    }
    const int cls = bt <= l1 ? 1 : bt > l2 ? 3 : 2;
    record.SectionClass = static_cast<uint8_t>(cls);
    return cls;
}

namespace {

// Cb of the major axis for an unbraced length above Lc, written into the record: a given
// (negative) value as its magnitude and without the 2.3 limit.
void WorkOutCb(TDesignRecord& record, float cb0, const TAsdMoments& moments, TAsdLog& log) {
    // The magnitude is stored so that the stress formulas can read it; ComputeAllowableBending
    // puts the negative value back afterwards.
    if (cb0 < 0.0f) {
        record.Cb = std::fabs(cb0);
        return;
    }
    double m1 = 0.0, m2 = 0.0;
    AsdEndMoments(moments.E1, moments.E2, m1, m2);
    double cb = 1.0;
    // A moment along the length that clearly exceeds both end moments gives 1.0. The 0.95 is a
    // tolerance: with a largest moment of 100, an end moment of 96 still uses the formula, but 90
    // does not.
    if (!IsNonZero(m2) || 0.95 * moments.Largest > std::fabs(m2)) {
        log.DetailedRow(asdrow::CbOne,
                        [&] { return TLogRowTexts{MomentText(moments.Largest, log.Numbers()), MomentText(std::fabs(m2), log.Numbers())}; });
    } else {
        const double r = m1 / m2;
        // End moments of -50 and 100 give 1.75 - 0.525 + 0.075 = 1.3; 50 and 100 give 2.35, which
        // is cut to 2.3 below.
        cb = 1.75 + 1.05 * r + 0.3 * r * r;
        log.DetailedRow(asdrow::Cb, [&] { return TLogRowTexts{MomentText(m1, log.Numbers()), MomentText(m2, log.Numbers()), log.NumberArg(cb)}; });
    }
    record.Cb = static_cast<float>(cb);
    if (record.Cb > 2.3f) {
        record.Cb = 2.3f;
        log.DetailedRow(asdrow::CbLimit);
    }
}

// A lateral-torsional buckling candidate, cut to 0.6 Fy.
double CutCandidate(double f, double fy, TAsdLog& log) {
    if (f > 0.6 * fy) {
        f = 0.6 * fy;
        LogStress(log, asdrow::FbLimit, fy, f);
    }
    return f;
}

// The compression-side stress of an I section or channel whose compression flange is
// braced at more than Lc: the largest of F1-6, F1-7 and F1-8.
double LateralTorsionalStress(const TDesignRecord& record, const TAsdSection& s, double af, TAsdLog& log) {
    const double fy = record.Fy, cb = record.Cb, lb = record.Lby;
    // Zero marks a formula that does not apply. A channel skips the first two and is left with
    // f18.
    double f16 = 0.0, f17 = 0.0, f18 = 0.0;
    if (s.Shape == kShapeISection) {
        // The product is formed in single precision before it is widened, so dropping the cast
        // would change the last digits.
        const double hw = static_cast<double>(static_cast<float>(s.D - 2.0 * s.Tf) * kSixth);
        // Area and second moment, about the web's plane, of the compression flange with a sixth of
        // the web; rt is their radius of gyration.
        const double at = s.Tf * s.B + s.Tw * hw;
        const double it = (s.B * s.B * s.B * s.Tf + s.Tw * s.Tw * s.Tw * hw) / 12.0;
        const double rt = std::sqrt(it / at);
        const double lrt = lb / rt;
        // With Cb 1 and Fy 36 ksi the bounds are about 53 and 119.
        const double lower = std::sqrt(KsiToPa(102000.0) * cb / fy);
        const double upper = std::sqrt(KsiToPa(510000.0) * cb / fy);
        if (lrt > lower && lrt <= upper) {
            // Falls from 0.6 Fy at the lower bound to Fy / 3 at the upper, where it meets the
            // elastic formula below.
            f16 = (2.0 / 3.0 - fy * lrt * lrt / (KsiToPa(1530000.0) * cb)) * fy;
            log.Row(asdrow::InelasticLateralFb, [&] { return TLogRowTexts{log.StressArg(fy), log.LengthArg(lb), log.LengthArg(rt),
                                                 log.NumberArg(cb), log.StressArg(f16), AsdStressUnit()}; });
            f16 = CutCandidate(f16, fy, log);
        }
        if (lrt >= upper) {
            f17 = KsiToPa(170000.0) * cb / (lrt * lrt);
            log.Row(asdrow::ElasticLateralFb,
                    [&] { return TLogRowTexts{log.NumberArg(cb), log.LengthArg(lb), log.LengthArg(rt), log.StressArg(f17), AsdStressUnit()}; });
            f17 = CutCandidate(f17, fy, log);
        }
    }
    // With Lb 5 m, depth 0.4 m, flange area 0.004 m2 and Cb 1 the divisor is 500 and the stress 24
    // ksi; for Fy 36 ksi it is then cut to 21.6.
    f18 = KsiToPa(12000.0) * cb / (lb * s.D / af);
    log.Row(asdrow::FlangeTorsionFb, [&] { return TLogRowTexts{log.NumberArg(cb), log.LengthArg(lb), log.LengthArg(s.D),
                                      AreaText(af, log.Numbers()), log.StressArg(f18), AsdStressUnit()}; });
    f18 = CutCandidate(f18, fy, log);
    // The formulas are alternatives, so the largest candidate counts, and those left at zero are
    // passed over.
    double best = 0.0;
    for (const double f : {f16, f17, f18})
        if (std::fabs(f) >= 0.001 && (best == 0.0 || f > best)) best = f;
    return best;
}

// A slender compression flange never takes more than 0.6 Fy Qs.
double LimitSlenderFlange(double fb, const TDesignRecord& record, const TAsdSection& s, TAsdLog& log) {
    const double fy = record.Fy;
    const bool welded = IsWeldedFabrication(record.Fabrication);
    // No log is passed, since the classification has already written the kc row.
    const double kc = welded ? WeldedKc(s, nullptr) : 1.0;
    const double qs = SlenderFlangeFactor(FlangeOutstand(s) / s.Tf, fy, welded, kc);
    const double limit = 0.6 * fy * qs;
    if (fb <= limit) return fb;
    log.Row(asdrow::SlenderFlange, [&] { return TLogRowTexts{log.NumberArg(qs), log.StressArg(fy), log.StressArg(limit), AsdStressUnit()}; });
    return limit;
}

void MajorAxisOfIOrChannel(TDesignRecord& record, const TAsdSection& s, int cls, float cb0, const TAsdMoments& moments,
                           AllowableStresses& out, TAsdLog& log) {
    const double fy = record.Fy;
    const double af = s.B * s.Tf;
    // The braced length limit is the smaller of two lengths. With B 0.2 m, Tf 20 mm, D 0.4 m and
    // Fy 36 ksi they are 2.53 m and 5.56 m, so 2.53 m applies.
    const double lc1 = OverRootKsi(76.0, fy) * s.B;
    const double lc2 = KsiToPa(20000.0) / (s.D / af * fy);
    const double lc = std::min(lc1, lc2);
    log.DetailedRow(asdrow::Lc,
                    [&] { return TLogRowTexts{log.LengthArg(s.B), log.StressArg(fy), log.LengthArg(s.D), AreaText(af, log.Numbers()),
                     LengthText(lc1, log.Numbers()), LengthText(lc2, log.Numbers()), LengthText(lc, log.Numbers())}; });
    const bool highStrength = fy > KsiToPa(65.0);
    const double lb = record.Lby;
    if (lb <= lc) {
        double fb = 0.6 * fy;
        // Slender flanges are settled before the other cases, so they cannot reach the raised
        // stresses. Only the compression side is reduced.
        if (cls == 3) {
            LogStress(log, asdrow::BasicFb, fy, fb);
            out.FbxTension = static_cast<float>(fb);
            out.FbxCompression = static_cast<float>(LimitSlenderFlange(fb, record, s, log));
            return;
        }
        if (highStrength) {
            LogStress(log, asdrow::HighStrengthFb, fy, fb);
        } else if (s.Shape == kShapeChannel) {
            // A channel is not symmetric about its minor axis: no raise above 0.6 Fy.
            LogStress(log, asdrow::BasicFb, fy, fb);
        } else if (cls == 1) {
            fb = 0.66 * fy;
            LogStress(log, asdrow::BracedCompactFb, fy, fb);
        } else if (IsWeldedFabrication(record.Fabrication)) {
            const double kc = WeldedKc(s, nullptr);
            // The same straight line as for rolled flanges below, but with Fy / kc under the root,
            // which lowers the stress as the web gets more slender.
            fb = fy * (0.79 - 0.002 * (s.B / (2.0 * s.Tf)) * RootFyKsi(fy / kc));
            log.Row(asdrow::BracedWeldedNoncompactFb, [&] { return TLogRowTexts{log.StressArg(fy), log.LengthArg(s.B), log.LengthArg(s.Tf),
                                                       log.NumberArg(kc), log.StressArg(fb), AsdStressUnit()}; });
        } else {
            // Joins the compact and basic stresses: 0.79 - 0.13 = 0.66 Fy at the compact limit of
            // 65 and 0.79 - 0.19 = 0.60 Fy at the slender limit of 95.
            fb = fy * (0.79 - 0.002 * (s.B / (2.0 * s.Tf)) * RootFyKsi(fy));
            log.Row(asdrow::BracedNoncompactFb,
                    [&] { return TLogRowTexts{log.StressArg(fy), log.LengthArg(s.B), log.LengthArg(s.Tf), log.StressArg(fb), AsdStressUnit()}; });
        }
        out.FbxTension = out.FbxCompression = static_cast<float>(fb);
        return;
    }
    out.FbxTension = static_cast<float>(0.6 * fy);
    LogStress(log, asdrow::UnbracedTensionFb, fy, out.FbxTension);
    // Has to run before the buckling stress, which reads Cb from the record.
    WorkOutCb(record, cb0, moments, log);
    double fc = LateralTorsionalStress(record, s, af, log);
    if (cls == 3) fc = LimitSlenderFlange(fc, record, s, log);
    out.FbxCompression = static_cast<float>(fc);
}

void MinorAxisOfIOrChannel(const TDesignRecord& record, const TAsdSection& s, int cls, AllowableStresses& out,
                           TAsdLog& log) {
    const double fy = record.Fy;
    const bool highStrength = fy > KsiToPa(65.0);
    double fb = 0.6 * fy;
    if (s.Shape == kShapeChannel || highStrength) {
        // 0.75 Fy and the noncompact raise belong to doubly symmetric shapes of Fy up to 65 ksi.
        LogStress(log, asdrow::BasicFb, fy, fb);
    } else if (cls == 1) {
        fb = 0.75 * fy;
        LogStress(log, asdrow::MinorCompactFb, fy, fb);
    } else {
        // Gives 0.75 Fy at the compact limit of 65 and 0.60 Fy at 95, so it joins the compact
        // value without a step.
        fb = fy * (1.075 - 0.005 * (s.B / (2.0 * s.Tf)) * RootFyKsi(fy));
        log.Row(asdrow::MinorNoncompactFb,
                [&] { return TLogRowTexts{log.StressArg(fy), log.LengthArg(s.B), log.LengthArg(s.Tf), log.StressArg(fb), AsdStressUnit()}; });
    }
    out.FbyTension = out.FbyCompression = static_cast<float>(fb);
}

// A tube needs only its class. A box must also meet limits on depth, flange thickness and unbraced
// length.
bool IsCompactBox(const TDesignRecord& record, const TAsdSection& s, int cls, const TAsdMoments& moments) {
    if (cls != 1) return false;
    if (s.Shape == kShapeTube) return true;
    double m1 = 0.0, m2 = 0.0;
    AsdEndMoments(moments.E1, moments.E2, m1, m2);
    const double fy = record.Fy;
    // Without end moments the ratio counts as 0.
    const double ratio = IsNonZero(m2) ? m1 / m2 : 0.0;
    // The second term is a floor for low moment ratios. With B 0.2 m, Tf 10 mm and Fy 46 ksi, a
    // ratio of 0 gives about 7.2 m, while at -1 the first term drops to 2.8 m and the floor of 5.2
    // m applies.
    const double lengthLimit =
        std::max(KsiToPa(1950.0 + 1200.0 * ratio) * (s.B - 3.0 * s.Tf) / fy, KsiToPa(1200.0) * s.B / fy);
    return s.D <= 6.0 * s.B && s.Tf <= 2.0 * s.Tw && record.Lby <= lengthLimit;
}

// Both axes take 0.66 Fy when compact, else 0.6 Fy.
void SameOnBothAxes(double fy, bool compact, AllowableStresses& out, TAsdLog& log) {
    const int message = compact ? asdrow::CompactFb : asdrow::BasicFb;
    const double factor = compact ? 0.66 : 0.6;
    log.Heading(texts::AsdLogTexts::MajorAxis);
    out.FbxTension = out.FbxCompression = static_cast<float>(factor * fy);
    LogStress(log, message, fy, out.FbxTension);
    log.Heading(texts::AsdLogTexts::MinorAxis);
    out.FbyTension = out.FbyCompression = out.FbxTension;
    LogStress(log, message, fy, out.FbyTension);
}

}  // namespace

void ComputeAllowableBending(TDesignRecord& record, const TAsdSection& s, const TAsdMoments& moments,
                             AllowableStresses& out, TAsdLog& log) {
    // Taken before anything changes the record, because WorkOutCb overwrites Cb and its sign tells
    // a given value from a calculated one.
    const float cb0 = record.Cb;
    const int cls = ClassifyASDSection(record, s, log);
    const double fy = record.Fy;
    if (IsIOrChannel(s.Shape)) {
        log.Heading(texts::AsdLogTexts::MajorAxis);
        MajorAxisOfIOrChannel(record, s, cls, cb0, moments, out, log);
        log.Heading(texts::AsdLogTexts::MinorAxis);
        MinorAxisOfIOrChannel(record, s, cls, out, log);
    } else if (IsBox(s.Shape) || s.Shape == kShapeTube) {
        SameOnBothAxes(fy, IsCompactBox(record, s, cls, moments), out, log);
    } else if (s.Shape == kShapeRoundBar || s.Shape == kShapeFlatBar) {
        // Solid bars take fixed factors, whatever their unbraced length.
        log.Heading(texts::AsdLogTexts::MajorAxis);
        out.FbxTension = out.FbxCompression = static_cast<float>(0.66 * fy);
        LogStress(log, asdrow::CompactFb, fy, out.FbxTension);
        log.Heading(texts::AsdLogTexts::MinorAxis);
        out.FbyTension = out.FbyCompression = static_cast<float>(0.75 * fy);
        LogStress(log, asdrow::MinorCompactFb, fy, out.FbyTension);
    } else {
        // Remaining shapes, angles among them, get the basic 0.6 Fy about both axes.
        SameOnBothAxes(fy, false, out, log);
    }
    // Restores a given value with its sign. Otherwise the next run would take the magnitude for a
    // calculated Cb and replace it.
    if (cb0 < 0.0f) record.Cb = cb0;
}

void PrepareAsdMember(TDesignRecord& record, const TAsdSection& section, const TAsdMoments& moments, double factor,
                      AllowableStresses& out, TAsdLog& log) {
    ApplyAsdGrade(record);
    log.Row(asdrow::YieldStress, [&] { return TLogRowTexts{log.StressArg(record.Fy), AsdStressUnit()}; });
    // The factor is only reported here, 1.25 as 25 percent; the stored stresses do not contain it.
    if (RaisesAllowableStresses(factor)) log.Row(asdrow::StressIncrease, [&] { return TLogRowTexts{log.NumberArg((factor - 1.0) * 100.0)}; });
    ComputeAllowableTension(record, out, log);
    ComputeAllowableShear(record, section, out, log);
    ComputeAllowableCompression(record, section, out, log);
    // The only step after the grade that changes the record; the three before it just read it.
    ComputeAllowableBending(record, section, moments, out, log);
}

}  // namespace bw
