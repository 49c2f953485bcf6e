/*
 * Compares the actions along one entry with the allowables of a load case, one check kind at a
 * time, and returns verdict rows for the caller to write. AijKindRows picks the function; the
 * stress kinds take extremes through the input's callback and read the limits from
 * TAijMemberValues, so those must already hold the values of the same load case. Slenderness,
 * deflection and sway work with fixed limits instead, and slenderness is the one kind that writes
 * back to the values. Row texts are passed as callables next to keepsTexts, since rows the log
 * does not keep carry none.
 */
#include "design/codes/aij/AijCheckKinds.h"

#include <algorithm>
#include <cmath>

#include "design/codes/Utilisation.h"
#include "mechanics/results/ResultQuantities.h"

namespace bw::aij {

namespace {


constexpr double kVerticalSlenderness = 200.0;
constexpr double kOtherSlenderness = 250.0;
constexpr double kSpanRatio = 300.0;
constexpr double kHeightRatio = 300.0;
// Below this share of the span the deflection counts as span / 10000.
constexpr double kSmallDeflection = 0.0001;
constexpr int kSmallDeflectionN = 10000;
// A drift this small at the base level is no drift.
constexpr double kNoDrift = 1e-12;

// Reads the max extreme and ignores min. Shear, whose sign can go either way, compares both ends
// itself.
double LargestMagnitude(const TAijCaseInput& input, int quantity) {
    return std::fabs(input.extremes(quantity).max);
}

// The tensile stress on the net section.
double NetTensileStress(const TAijMemberInput& member, const TAijCaseInput& input) {
    // Tensile axial stress is taken from min, unlike the compressive and bending stresses, which
    // are read from max.
    const double sigma = std::fabs(input.extremes(ResultKind::TensileAxialStress).min);
    // The stress comes in on the gross area, so multiplying by A recovers the force before
    // dividing by An. With A = 100 cm2, 10 cm2 of holes and a factor of 0.9, An is 81 cm2 and 100
    // MPa becomes 123.5 MPa.
    const double An = (member.A - (member.flangeHoles + member.webHoles)) * member.netAreaFactor;
    return sigma * member.A / An;
}

// Both faces are checked against the same fb, each with its own row, so one can fail while the
// other passes.
TAijRows Bending(const TAijCaseInput& input, const TAijMemberValues& v, int compressive, int tensile) {
    const double c = LargestMagnitude(input, compressive);
    const double t = LargestMagnitude(input, tensile);
    // The inner lambda copies action because it is a parameter of the outer one and is gone by the
    // time the texts are built; a reference would dangle.
    const auto texts = [&](double action) {
        return [&input, &v, action] { return TLogRowTexts{StressText(action, input.numbers), StressText(v.fb, input.numbers)}; };
    };
    return {VerdictRow(aijrow::CompressiveBendingFailed, aijrow::CompressiveBendingPassed, input.keepsTexts, texts(c),
                       CompareWithAllowable(c, v.fb), {"fb", c, v.fb}),
            VerdictRow(aijrow::TensileBendingFailed, aijrow::TensileBendingPassed, input.keepsTexts, texts(t),
                       CompareWithAllowable(t, v.fb), {"fb", t, v.fb})};
}

TAijRows Shear(const TAijCaseInput& input, const TAijMemberValues& v, int quantity) {
    const TResultExtremes e = input.extremes(quantity);
    // Shear is signed, so the governing value may be at either extreme: max = 20 and min = -35
    // give 35.
    const double tau = std::max(std::fabs(e.max), std::fabs(e.min));
    return {VerdictRow(aijrow::ShearFailed, aijrow::ShearPassed, input.keepsTexts,
                       [&] { return TLogRowTexts{StressText(tau, input.numbers), StressText(v.fs, input.numbers)}; },
                       CompareWithAllowable(tau, v.fs), {"fs", tau, v.fs})};
}

TAijRows Deflection(const TAijCaseInput& input, int quantity) {
    const TResultExtremes e = input.extremes(quantity);
    // The entry's first value is taken off, so a translation shared by the whole entry does not
    // count. A first value of 5 mm with extremes of 12 and 3 mm gives a deflection of 7 mm.
    const double s = e.first;
    const double delta = std::max(std::fabs(e.max - s), std::fabs(e.min - s));
    const TAijDeflection d = AijDeflectionVerdict(delta, input.length);
    return {VerdictRow(aijrow::DeflectionFailed, aijrow::DeflectionPassed, input.keepsTexts,
                       [&] {
                           return TLogRowTexts{DeflectionText(delta, input.numbers),
                                               DeflectionText(input.length / kSpanRatio, input.numbers)};
                       },
                       d.verdict, {"L/300", delta, input.length / kSpanRatio})};
}

TAijRows Tension(const TAijMemberInput& member, const TAijCaseInput& input, const TAijMemberValues& v) {
    const double st = NetTensileStress(member, input);
    return {VerdictRow(aijrow::TensionFailed, aijrow::TensionPassed, input.keepsTexts,
                       [&] { return TLogRowTexts{StressText(st, input.numbers), StressText(v.ft, input.numbers)}; },
                       CompareWithAllowable(st, v.ft), {"ft", st, v.ft})};
}

TAijRows Slenderness(const TAijMemberInput& member, const TAijCaseInput& input, TAijMemberValues& v) {
    const double limit = input.vertical ? kVerticalSlenderness : kOtherSlenderness;
    const double lx = member.Kx * member.Lcx / member.rx;
    const double ly = member.Ky * member.Lcy / member.ry;
    // Worked out from the member rather than read from v, so this kind does not rely on the
    // compression allowable having been calculated.
    v.lambda = static_cast<float>(std::max(lx, ly));
    const auto row = [&](int failed, int passed, double K, double Lc, double r, double lambda) {
        return VerdictRow(failed, passed, input.keepsTexts,
                          [&] {
                              return TLogRowTexts{NumberText(K, input.numbers), DeflectionText(Lc, input.numbers),
                                                  DeflectionText(r, input.numbers), NumberText(lambda, input.numbers),
                                                  NumberText(limit, input.numbers)};
                          },
                          CompareWithAllowable(lambda, limit), {"slenderness limit", lambda, limit});
    };
    // Each axis gets its own verdict against the same limit, although only the larger slenderness
    // is stored.
    return {row(aijrow::MajorSlendernessFailed, aijrow::MajorSlendernessPassed, member.Kx, member.Lcx, member.rx, lx),
            row(aijrow::MinorSlendernessFailed, aijrow::MinorSlendernessPassed, member.Ky, member.Lcy, member.ry, ly)};
}

TAijRows Compression(const TAijCaseInput& input, const TAijMemberValues& v) {
    // Compression uses the stress as it comes, with no deduction for holes, in contrast to
    // NetTensileStress.
    const double sc = LargestMagnitude(input, ResultKind::CompressiveAxialStress);
    return {VerdictRow(aijrow::CompressionFailed, aijrow::CompressionPassed, input.keepsTexts,
                       [&] { return TLogRowTexts{StressText(sc, input.numbers), StressText(v.fc, input.numbers)}; },
                       CompareWithAllowable(sc, v.fc), {"fc", sc, v.fc})};
}

TAijRows BendingTension(const TAijMemberInput& member, const TAijCaseInput& input, const TAijMemberValues& v) {
    const double cb = LargestMagnitude(input, ResultKind::CompressiveBendingStress);
    const double tb = LargestMagnitude(input, ResultKind::TensileBendingStress);
    const double st = NetTensileStress(member, input);
    // On the tension face the axial and bending stresses add up: 60 and 80 MPa against ft = 156.7
    // MPa give 0.89.
    const double r1 = (st + tb) / v.ft;
    // On the compression face the axial tension relieves the bending, so the ratio drops below
    // zero when st exceeds cb. With cb = 80, st = 60 and fb = 140 MPa it is 0.14.
    const double r2 = (cb - st) / v.fb;
    const auto text = [&](double value) { return StressText(value, input.numbers); };
    const auto ratio = [&](double value) { return NumberText(value, input.numbers); };
    return {VerdictRow(aijrow::TensionBendingTensileFailed, aijrow::TensionBendingTensilePassed, input.keepsTexts,
                       [&] { return TLogRowTexts{text(st), text(tb), text(v.ft), ratio(r1), ratio(1.0)}; },
                       CompareRatio(r1), {"1", r1, 1.0}),
            VerdictRow(aijrow::TensionBendingCompressiveFailed, aijrow::TensionBendingCompressivePassed,
                       input.keepsTexts,
                       [&] { return TLogRowTexts{text(cb), text(st), text(v.fb), ratio(r2), ratio(1.0)}; },
                       CompareRatio(r2), {"1", r2, 1.0})};
}

TAijRows BendingCompression(const TAijCaseInput& input, const TAijMemberValues& v) {
    const double cb = LargestMagnitude(input, ResultKind::CompressiveBendingStress);
    const double tb = LargestMagnitude(input, ResultKind::TensileBendingStress);
    const double sc = LargestMagnitude(input, ResultKind::CompressiveAxialStress);
    // The two stresses have different allowables, so their ratios are added, not the stresses:
    // 50/100 + 70/140 gives exactly 1.0.
    const double r1 = sc / v.fc + cb / v.fb;
    // Axial compression relieves the tension face: 80 MPa of bending less 50 MPa of compression
    // against ft = 156.7 MPa gives 0.19.
    const double r2 = (tb - sc) / v.ft;
    const auto text = [&](double value) { return StressText(value, input.numbers); };
    const auto ratio = [&](double value) { return NumberText(value, input.numbers); };
    return {VerdictRow(aijrow::CompressionBendingCompressiveFailed, aijrow::CompressionBendingCompressivePassed,
                       input.keepsTexts,
                       [&] { return TLogRowTexts{text(sc), text(v.fc), text(cb), text(v.fb), ratio(r1), ratio(1.0)}; },
                       CompareRatio(r1), {"1", r1, 1.0}),
            VerdictRow(aijrow::CompressionBendingTensileFailed, aijrow::CompressionBendingTensilePassed,
                       input.keepsTexts,
                       [&] { return TLogRowTexts{text(tb), text(sc), text(v.ft), ratio(r2), ratio(1.0)}; },
                       CompareRatio(r2), {"1", r2, 1.0})};
}

TAijRows Sway(const TAijCaseInput& input) {
    // The higher end is the top; at equal heights end 2 is.
    const int top = input.endHeights[0] > input.endHeights[1] ? 1 : 2;
    // Height is measured from the model's base level, not from the entry's lower end: a column
    // from 6 m to 9 m over a base at 0 has a height of 9 m. The drift below is likewise the top
    // joint's whole translation.
    const double height = input.endHeights[static_cast<std::size_t>(top - 1)] - input.baseLevel;
    const std::array<double, 3> d = input.endTranslation(top);
    // y is the vertical axis, so dx and dz make up the horizontal drift and dy is left out.
    const double drift = std::hypot(d[0], d[2]);
    return {VerdictRow(aijrow::SwayFailed, aijrow::SwayPassed, input.keepsTexts,
                       [&] {
                           return TLogRowTexts{DeflectionText(drift, input.numbers), DeflectionText(height, input.numbers),
                                               NumberText(kHeightRatio, input.numbers)};
                       },
                       AijSwayVerdict(drift, height), {"H/300", drift, height / kHeightRatio})};
}

}  // namespace

TAijDeflection AijDeflectionVerdict(double deflection, double length) {
    TAijDeflection d;
    // Dividing by the length keeps a zero deflection out of the divisor. A NaN deflection compares
    // false here and ends in the last branch.
    if (deflection / length >= kSmallDeflection) {
        // At most 10000 here; a deflection over twice the span rounds n to 0: it stays 1,
        // far past the limit.
        d.n = std::max(1, static_cast<int>(std::lround(length / deflection)));
    } else if (std::isfinite(deflection)) {
        d.n = kSmallDeflectionN;
    } else {
        d.n = 1;  // no number: fails
    }
    // This is 100 * 300 / n: n = 400 gives 75, and the small-deflection value of 10000 gives 3.
    d.verdict.percent = static_cast<int>(std::lround(30000.0 / d.n));
    // The rounded n decides, not the percentage: a ratio of 299.6 becomes 300 and passes, while n
    // = 299 fails although its percentage rounds to 100.
    d.verdict.failed = d.n < kSpanRatio;
    return d;
}

TAijVerdict AijSwayVerdict(double drift, double height) {
    // An entry at the base level has no height to drift over: only no drift passes there.
    if (!(height > 0.0)) return drift <= kNoDrift ? TAijVerdict{0, false} : TAijVerdict{kMaxUtilisationPercent, true};
    TAijVerdict v;
    // A drift of 20 mm at a height of 9 m is set against 30 mm and gives 67. Unlike deflection,
    // the rounded percentage decides here, so 100.4 still passes.
    v.percent = RoundPercent(100.0 * drift / (height / kHeightRatio));
    v.failed = v.percent > 100;
    return v;
}

bool ReportsPlateSlenderness(int kind) {
    return kind == AijKind::MajorShear || kind == AijKind::MinorShear || kind == AijKind::Compression;
}

TAijRows AijKindRows(int kind, const TAijMemberInput& member, TAijMemberValues& values,
                     const TAijCaseInput& input) {
    // Major-axis bending is about z, so it reads the Z stresses, while the shear and deflection
    // that belong to it act along y. The minor kinds swap the two axes.
    switch (kind) {
    case AijKind::MajorBending:
        return Bending(input, values, ResultKind::CompressiveBendingStressZ, ResultKind::TensileBendingStressZ);
    case AijKind::MajorShear:
        return Shear(input, values, ResultKind::ShearStressY);
    case AijKind::MajorDeflection:
        return Deflection(input, ResultKind::DisplacementY);
    case AijKind::MinorBending:
        return Bending(input, values, ResultKind::CompressiveBendingStressY, ResultKind::TensileBendingStressY);
    case AijKind::MinorShear:
        return Shear(input, values, ResultKind::ShearStressZ);
    case AijKind::MinorDeflection:
        return Deflection(input, ResultKind::DisplacementZ);
    case AijKind::Tension:
        return Tension(member, input, values);
    case AijKind::Slenderness:
        return Slenderness(member, input, values);
    case AijKind::Compression:
        return Compression(input, values);
    case AijKind::BendingTension:
        return BendingTension(member, input, values);
    case AijKind::BendingCompression:
        return BendingCompression(input, values);
    case AijKind::Sway:
        return Sway(input);
    default:
        return {};
    }
}

}  // namespace bw::aij
