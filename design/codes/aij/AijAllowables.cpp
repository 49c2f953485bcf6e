/*
 * Works out the strength F and the allowable stresses of one entry for one load case, then lays
 * the same figures out as log rows. AijAllowables runs the chain: F gives the tension and shear
 * values and the limiting slenderness Lambda, and bending needs both Lambda and ft from those
 * steps. StoredValues narrows the results for the check kinds. The row builders choose their rows
 * by the flags the calculation set (inelastic, braced, rule), so a change to a formula branch has
 * to be matched in its row.
 */
#include "design/codes/aij/AijAllowables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/units/UnitConversion.h"
#include "design/DesignHelpers.h"
#include "design/codes/aij/AijGrades.h"
#include "sections/SectionLibrary.h"

namespace bw::aij {

namespace {

constexpr double kThickPlate = 0.04;           // m
constexpr double kFactorTolerance = 0.001;
constexpr double kBracedLength = 0.001;        // m: below it the flange counts as unbraced by length
constexpr double kLargestC = 2.3;
// Below this end moment (N m) M2/M1 is no number to work with.
constexpr double kNoEndMoment = 1e-6;
// The part of the web that acts with the compression flange, as the code has always taken it.
constexpr double kWebShare = static_cast<double>(1.0f / 6.0f);

}  // namespace

// Exactly 0.04 m still counts as thin, and so does a 50 mm flange on a 12 mm web.
bool AijIsThick(double tf, double tw) { return tf > kThickPlate && tw > kThickPlate; }

double AijStrength(const TAijMemberInput& member) {
    const bool thick = AijIsThick(member.tf, member.tw);
    if (IsAijGrade(member.grade)) {
        const TAijStrengths s = AijGradeStrengths(member.grade);
        return thick ? s.thick : s.thin;
    }
    return thick ? member.userThick : member.userThin;
}

bool IsFactored(double k) { return std::fabs(k - 1.0) > kFactorTolerance; }

TAijTensionShear AijTensionShear(double F, double k) {
    TAijTensionShear t;
    t.F = F;
    // With F = 235 MPa and k = 1, ft is 156.7 MPa and fs is 90.5 MPa; k = 1.5 brings them up to F
    // and Fs.
    t.ft = F * k * 2.0 / 3.0;
    t.Fs = F / std::sqrt(3.0);
    t.fs = t.Fs * k * 2.0 / 3.0;
    return t;
}

TAijCompression AijCompression(const TAijMemberInput& member, double F, double k) {
    TAijCompression c;
    // The slenderness at which the Euler stress equals 0.6 F (5/3 is 1/0.6). E = 205000 MPa and F
    // = 235 MPa give about 119.8.
    c.Lambda = std::sqrt(std::numbers::pi * std::numbers::pi * member.E * (5.0 / 3.0) / F);
    c.lambdaX = member.Kx * member.Lcx / member.rx;
    c.lambdaY = member.Ky * member.Lcy / member.ry;
    c.lambda = std::max(c.lambdaX, c.lambdaY);
    const double q = (c.lambda / c.Lambda) * (c.lambda / c.Lambda);
    // Equality and NaN go to the nu formula. The two branches meet at lambda = Lambda: q = 1 gives
    // nu = 2.167 and fc = 0.6 F / 2.167 = 0.277 F, the same factor as the elastic branch.
    c.inelastic = !(c.lambda > c.Lambda);
    if (c.inelastic) {
        c.nu = 1.5 + (2.0 / 3.0) * q;
        c.fc = (1.0 - 0.4 * q) * F * k / c.nu;
    } else {
        c.fc = k * 0.277 * F / q;
    }
    return c;
}

TAijMomentFactor AijMomentFactor(const TAijMajorMoments& moments) {
    TAijMomentFactor f;
    f.M1 = moments.end1;
    // The sign flip makes equal and opposite end values read as uniform moment: 100 and -100
    // become M1 = M2 = 100, so the ratio is 1 and C is 1. Values of 100 and 100 give a ratio of
    // -1.
    f.M2 = -moments.end2;
    // With the larger moment as M1 the ratio stays within -1 to 1, which keeps C between 1.0 and
    // 3.1 before the limit.
    if (std::fabs(f.M2) > std::fabs(f.M1)) std::swap(f.M1, f.M2);
    // Without end moments, or with a larger moment between the ends, the flange is in
    // compression along its length as under uniform moment.
    const double endMagnitude = std::fabs(f.M1);
    // The small relative and absolute margins keep rounding in the moments along the entry from
    // counting as a larger moment between the ends. The negated test also sends a NaN end moment
    // to C = 1.
    if (!(endMagnitude > kNoEndMoment) || std::fabs(moments.largest) > endMagnitude * (1.0 + 1e-6) + kNoEndMoment) {
        f.uniform = true;
        f.C = 1.0;
        return f;
    }
    const double r = f.M2 / f.M1;
    f.C = 1.75 - 1.05 * r + 0.3 * r * r;
    // Reached when the ratio falls below about -0.46.
    if (f.C > kLargestC) {
        f.C = kLargestC;
        f.limited = true;
    }
    return f;
}

TAijBending AijBending(const TAijMemberInput& member, double Lambda, double ft, double k,
                       const TAijMajorMoments& moments) {
    TAijBending b;
    b.Af = member.tf * member.B;
    // Lbx is a divisor in fb2, so a length near zero must skip it; fb2 and fb3 then stay 0 and
    // must not be used.
    b.braced = std::fabs(member.Lbx) > kBracedLength;
    // The quotient Lbx * D / Af has no unit, so SI values go in directly and only the result is
    // converted. Lbx = 5 m, D = 0.4 m and a 200 x 13 mm flange give 900 / 769 = 1.17 t/cm2.
    if (b.braced) b.fb2 = TonnePerCm2ToPa(900.0 / (member.Lbx * member.D / b.Af));
    switch (member.shape) {
    case kShapeISection: {
        b.rule = TAijBendingRule::ISection;
        b.factor = AijMomentFactor(moments);
        // One sixth of the clear web: D = 0.4 m with 13 mm flanges leaves 0.374 m, so hw is about
        // 0.062 m. It forms a T with the compression flange, and i below is that T's radius of
        // gyration about the web's plane.
        b.hw = (member.D - 2.0 * member.tf) * kWebShare;
        b.Ac = member.tf * member.B + member.tw * b.hw;
        b.Ic = (member.B * member.B * member.B * member.tf + member.tw * member.tw * member.tw * b.hw) / 12.0;
        b.i = std::sqrt(b.Ic / b.Ac);
        const double s = member.Lbx / b.i;
        // ft already contains k, so it is divided out here and put back once fb1 and fb2 have been
        // compared. The bracket turns negative for long lengths (s = 200, C = 1, Lambda = 120
        // gives -0.11); the max with fb2 below covers that case.
        b.fb1 = (1.0 - 0.4 * s * s / b.factor.C / (Lambda * Lambda)) * (ft / k);
        if (b.braced) {
            b.fb3 = std::max(b.fb1, b.fb2);
            // fb2 has no upper bound of its own and grows as Lbx shrinks, hence the cap at ft.
            b.fb = std::min(b.fb3 * k, ft);
        } else {
            b.fb = b.fb1 * k;
        }
        break;
    }
    case kShapeChannel:
        b.rule = TAijBendingRule::Channel;
        // Both sides are narrowed to float before the comparison, so a channel governed by ft gets
        // exactly the ft that StoredValues keeps.
        b.fb = b.braced ? std::min(static_cast<float>(b.fb2 * k), static_cast<float>(ft)) : ft;
        break;
    case kShapeRHS:
    case kShapeSHS:
    case kShapeTube:
        b.rule = TAijBendingRule::Closed;
        b.fb = ft;
        break;
    default:
        // Same allowable as a closed section; the separate rule leads to a different log row.
        b.rule = TAijBendingRule::Other;
        b.fb = ft;
        break;
    }
    return b;
}

TAijAllowables AijAllowables(const TAijMemberInput& member, double k, const TAijMajorMoments& moments) {
    TAijAllowables a;
    a.k = k;
    a.tension = AijTensionShear(AijStrength(member), k);
    a.compression = AijCompression(member, a.tension.F, k);
    a.bending = AijBending(member, a.compression.Lambda, a.tension.ft, k, moments);
    return a;
}

// The check kinds compare with these float values, while the allowable rows are printed from the
// doubles in a.
TAijMemberValues StoredValues(const TAijAllowables& a) {
    TAijMemberValues v;
    v.F = static_cast<float>(a.tension.F);
    v.ft = static_cast<float>(a.tension.ft);
    v.fs = static_cast<float>(a.tension.fs);
    v.fc = static_cast<float>(a.compression.fc);
    v.fb = static_cast<float>(a.bending.fb);
    v.lambda = static_cast<float>(a.compression.lambda);
    v.Lambda = static_cast<float>(a.compression.Lambda);
    return v;
}

TAijRows StrengthRows(const TAijAllowables& a, const TNumericsFormat& numbers) {
    const TAijTensionShear& t = a.tension;
    const std::string unit = StressUnitText();
    const std::string k = NumberText(a.k, numbers);
    TAijRows rows;
    rows.push_back(FormulaRow(aijrow::StrengthF, {StressText(t.F, numbers), unit}));
    // The factored messages take k as an extra first argument, so each message of a pair needs its
    // own argument list.
    if (IsFactored(a.k))
        rows.push_back(FormulaRow(aijrow::FactoredFt, {k, StressText(t.F, numbers), StressText(t.ft, numbers), unit}));
    else
        rows.push_back(FormulaRow(aijrow::Ft, {StressText(t.F, numbers), StressText(t.ft, numbers), unit}));
    rows.push_back(FormulaRow(aijrow::StrengthFs, {StressText(t.F, numbers), StressText(t.Fs, numbers), unit}));
    if (IsFactored(a.k))
        rows.push_back(FormulaRow(aijrow::FactoredFs, {k, StressText(t.Fs, numbers), StressText(t.fs, numbers), unit}));
    else
        rows.push_back(FormulaRow(aijrow::Fs, {StressText(t.Fs, numbers), StressText(t.fs, numbers), unit}));
    return rows;
}

TAijRows CompressionRows(const TAijMemberInput& member, const TAijAllowables& a, const TNumericsFormat& numbers) {
    const TAijCompression& c = a.compression;
    const std::string F = StressText(a.tension.F, numbers);
    const std::string lambda = NumberText(c.lambda, numbers);
    const std::string Lambda = NumberText(c.Lambda, numbers);
    TAijRows rows;
    rows.push_back(FormulaRow(aijrow::LimitSlenderness, {StressText(member.E, numbers), F, Lambda}));
    rows.push_back(FormulaRow(aijrow::Slenderness,
                              {NumberText(member.Kx, numbers), DeflectionText(member.Lcx, numbers),
                               DeflectionText(member.rx, numbers), NumberText(member.Ky, numbers),
                               DeflectionText(member.Lcy, numbers), DeflectionText(member.ry, numbers), lambda}));
    const bool factored = IsFactored(a.k);
    const std::string k = NumberText(a.k, numbers);
    const std::string fc = StressText(c.fc, numbers);
    if (c.inelastic) {
        const std::string nu = NumberText(c.nu, numbers);
        rows.push_back(FormulaRow(aijrow::Nu, {lambda, Lambda, nu}));
        if (factored)
            rows.push_back(FormulaRow(aijrow::FactoredInelasticFc, {k, lambda, Lambda, F, nu, fc}));
        else
            rows.push_back(FormulaRow(aijrow::InelasticFc, {lambda, Lambda, F, nu, fc}));
    } else if (factored) {
        // The elastic rows take F ahead of the two slenderness values, the inelastic ones after
        // them.
        rows.push_back(FormulaRow(aijrow::FactoredElasticFc, {k, F, lambda, Lambda, fc}));
    } else {
        rows.push_back(FormulaRow(aijrow::ElasticFc, {F, lambda, Lambda, fc}));
    }
    return rows;
}

TAijRows BendingRows(const TAijMemberInput& member, const TAijAllowables& a, const TNumericsFormat& numbers) {
    const TAijBending& b = a.bending;
    const bool factored = IsFactored(a.k);
    const std::string k = NumberText(a.k, numbers);
    const std::string ft = StressText(a.tension.ft, numbers);
    const std::string fb = StressText(b.fb, numbers);
    TAijRows rows;
    const auto fb2Row = [&] {
        rows.push_back(FormulaRow(aijrow::Fb2, {DeflectionText(member.Lbx, numbers), DeflectionText(member.D, numbers),
                                                AreaText(b.Af, numbers), StressText(b.fb2, numbers)}));
    };
    switch (b.rule) {
    case TAijBendingRule::ISection: {
        const TAijMomentFactor& f = b.factor;
        // Under uniform moment there is no M2/M1 to show, so the C row is left out; the fb1 row
        // still prints C = 1.
        if (!f.uniform)
            rows.push_back(FormulaRow(
                aijrow::C, {MomentText(f.M2, numbers), MomentText(f.M1, numbers), NumberText(f.C, numbers)}));
        if (f.limited) rows.push_back(FormulaRow(aijrow::CLimit, {}));
        const std::string fb1 = StressText(b.fb1, numbers);
        // Shows ft / k, the unfactored stress that AijBending put into fb1, so the printed formula
        // can be followed by hand.
        rows.push_back(FormulaRow(
            aijrow::Fb1, {DeflectionText(member.Lbx, numbers), DeflectionText(b.i, numbers), NumberText(f.C, numbers),
                          NumberText(a.compression.Lambda, numbers), StressText(a.tension.ft / a.k, numbers), fb1}));
        if (b.braced) {
            fb2Row();
            const std::string fb3 = StressText(b.fb3, numbers);
            rows.push_back(FormulaRow(aijrow::Fb3, {fb1, StressText(b.fb2, numbers), fb3}));
            if (factored)
                rows.push_back(FormulaRow(aijrow::FactoredFbFromFb3, {k, fb3, ft, fb}));
            else
                rows.push_back(FormulaRow(aijrow::FbFromFb3, {fb3, ft, fb}));
        } else if (factored) {
            rows.push_back(FormulaRow(aijrow::FactoredZeroLengthFb, {k, fb1, fb}));
        } else {
            rows.push_back(FormulaRow(aijrow::ZeroLengthFb, {fb}));
        }
        break;
    }
    case TAijBendingRule::Channel:
        if (b.braced) {
            fb2Row();
            if (factored)
                rows.push_back(FormulaRow(aijrow::FactoredChannelFb, {k, StressText(b.fb2, numbers), ft, fb}));
            else
                rows.push_back(FormulaRow(aijrow::ChannelFb, {StressText(b.fb2, numbers), ft, fb}));
        } else {
            rows.push_back(FormulaRow(aijrow::ZeroLengthChannelFb, {fb}));
        }
        break;
    case TAijBendingRule::Closed:
        rows.push_back(FormulaRow(aijrow::ClosedSectionFb, {fb}));
        break;
    case TAijBendingRule::Other:
        rows.push_back(FormulaRow(aijrow::OtherSectionFb, {fb}));
        break;
    }
    return rows;
}

// Strength comes first, then compression, then bending, so F, Lambda and ft have been shown before
// a later row uses them.
TAijRows AllowableRows(const TAijMemberInput& member, const TAijAllowables& a, const TNumericsFormat& numbers) {
    TAijRows rows = StrengthRows(a, numbers);
    for (TAijRows part : {CompressionRows(member, a, numbers), BendingRows(member, a, numbers)})
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

}  // namespace bw::aij
