/*
 * Works out the major-axis member moment capacity by reducing the section capacity Msx for each
 * segment and keeping the smallest result. FindMemberSegments has to fill the segment list first,
 * because both capacity functions only read it. The logged function weighs the shape of the moment
 * diagram through alpha_m, while the unlogged one takes alpha_m as 1. They share the helpers for
 * effective length, reference moment and slenderness reduction, so a change in a helper moves both
 * results. The overload that takes a TCheckContext binds the entry and key, then hands over to the
 * one that works on plain values.
 */
#include "design/codes/as4100/AS4100MemberMoment.h"

#include <algorithm>
#include <cmath>

#include "core/strings/StringLists.h"
#include "design/codes/CheckContext.h"
#include "design/codes/as4100/AS4100Checker.h"
#include "design/codes/as4100/AS4100DesignActions.h"
#include "resources/StringIds.h"
#include "design/codes/as4100/AS4100Section.h"
#include "design/codes/as4100/AS4100Segments.h"
#include "report/CalcLog.h"
#include "mechanics/design/ModelEntryValues.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/design/DesignData.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"

namespace bw {

namespace {

using namespace texts::AS4100MemberLines;

// Without the cap, a segment whose quarter-point moments are near zero but which peaks elsewhere
// would get a factor that grows without bound.
constexpr double kLargestAlphaM = 2.5;
// Stations within a segment at which its largest moment is looked for.
constexpr int kSegmentStations = 20;

// Warping counts both G J and the Iw term, TorsionOnly drops the Iw term, and None yields a
// reference moment of 0, which the capacity functions turn into zero capacity.
enum class TReferenceMoment { Warping, TorsionOnly, None };

TReferenceMoment ReferenceMomentOf(int shape) {
    switch (shape) {
    case kShapeISection:
    case kShapeChannel: return TReferenceMoment::Warping;
    case kShapeEqualAngle:
    case kShapeUnequalAngle:
    case kShapeRHS:
    case kShapeSHS:
    case kShapeTube: return TReferenceMoment::TorsionOnly;
    // A shape not listed above gets no member capacity unless it is fully restrained, so a new
    // shape needs a case here.
    default: return TReferenceMoment::None;
    }
}

// Factors 1.1, 1.4 and 1.0 on a 4 m segment give 6.16 m. The cast on the first factor makes the
// whole product run in double.
double EffectiveSegmentLength(const TSegmentRecord& seg) { return double(seg.kt) * seg.kl * seg.kr * seg.length; }

// Mo of a segment of effective length le; 0 for a shape without a rule.
double ReferenceMoment(TReferenceMoment form, const TTorsionStiffness& k, double le) {
    // The minor-axis Euler load over le: doubling le quarters it.
    const double euler = kPiSquared * k.E * k.Iy / (le * le);
    switch (form) {
    // The Iw term falls with le squared, so it matters most in short segments and fades in long
    // ones, where G J is left to govern.
    case TReferenceMoment::Warping: return std::sqrt(euler * (k.G * k.J + kPiSquared * k.E * k.Iw / (le * le)));
    case TReferenceMoment::TorsionOnly: return std::sqrt(euler * k.G * k.J);
    case TReferenceMoment::None: break;
    }
    // Zero is the signal for "no rule"; callers test mo > 0 before they divide by it.
    return 0;
}

double SlendernessReduction(double Msx, double mo) {
    const double ratio = Msx / mo;
    // Needs mo above 0. Msx = mo gives 0.6 (2 - 1) = 0.6. As the ratio nears 0 the value rises to
    // about 1.04, passing 1 at a ratio near 0.067, which is why callers cap the result at Msx.
    return 0.6 * (std::sqrt(ratio * ratio + 3) - ratio);
}

}  // namespace

double MomentModificationFactor(const TAS4100Log& log, const TMomentsAlong& majorMoment, double start,
                                double length) {
    // The quarter points, then the stations of the segment, read in one pass.
    std::vector<double> x = {start + 0.25 * length, start + 0.5 * length, start + 0.75 * length};
    // Both ends are included, 21 stations in all, so a peak at an end of the segment is read
    // exactly; one between two stations may be read slightly low.
    for (int i = 0; i <= kSegmentStations; ++i) x.push_back(start + length * i / kSegmentStations);
    std::vector<double> m(x.size(), 0.0);
    majorMoment(x, m);
    // Relies on the order in which x was filled: 0 to 2 are the quarter points and the stations
    // start at 3.
    const double m2 = m[0], m3 = m[1], m4 = m[2];
    // The segment's own largest moment, of the same analysis as its quarter-point moments.
    double mm = 0;
    for (std::size_t i = 3; i < m.size(); ++i) mm = std::max(mm, std::fabs(m[i]));
    const double root = std::sqrt(m2 * m2 + m3 * m3 + m4 * m4);
    // Written as a negation so that a NaN root takes this branch too, as well as the zero that
    // would divide below.
    if (!(root > 0)) {
        log.Line(1, 3, NoSegmentMoment);
        return 1.0;
    }
    // A uniform moment gives 1.7 / sqrt(3) = 0.98. One falling linearly from M to 0 has 0.75, 0.5
    // and 0.25 M at the quarter points, so root is 0.935 M and the factor 1.82.
    return std::min(1.7 * mm / root, kLargestAlphaM);
}

double MajorMemberMomentCapacity(const TAS4100Log& log, const TAS4100Section& s, const TTorsionStiffness& k,
                                 const TSegmentList& segments, double Msx,
                                 const TMomentsAlong& majorMoment, float& alphaM) {
    double mb = Msx;
    // Follows the last segment for which a factor was set, which need not be the segment that
    // governs mb.
    double lastAlphaM = 1.0;
    for (int i = 1; i <= segments.GetCount(); ++i) {
        const TSegmentRecord& seg = segments.At(i);
        log.Line(3, 2, [i] { return GetStrMenuText(SegmentNumber) + std::to_string(i); });
        log.Indent(8);
        double segment = Msx;
        // Tested before the arrangement, so a laterally restrained segment keeps the full Msx even
        // when its arrangement is unsupported.
        if (seg.laterallyRestrained) {
            log.Row(2, as4100row::SegmentFullyRestrained, [&] { return TLogRowTexts{MomentWithUnit(Msx, log.Numbers())}; });
        } else if (segments.ArrangementCode(i) == SegmentArrangement::Unsupported) {
            log.Line(1, 3, ArrangementNotSupported);
            // One such segment brings the whole member to zero through the minimum below; the loop
            // still goes on so that the remaining segments are logged.
            segment = 0;
        } else {
            double am = 1.0;
            if (segments.HasUnrestrainedEnd(i)) {
                log.Line(1, 3, UnrestrainedAtOneEnd);
                log.Line(1, 3, UsingAlphaMOne);
            } else {
                am = MomentModificationFactor(log, majorMoment, seg.start, seg.length);
            }
            lastAlphaM = am;
            const double le = EffectiveSegmentLength(seg);
            log.Row(3, as4100row::EffectiveSegmentLength,
                    [&] { return TLogRowTexts{NumberText(am, log.Numbers()), LengthWithUnit(le, log.Numbers())}; });
            const TReferenceMoment form = ReferenceMomentOf(s.shape);
            const double mo = ReferenceMoment(form, k, le);
            // This switch only writes the log; whether the segment has a capacity is decided by mo
            // > 0 after it.
            switch (form) {
                case TReferenceMoment::Warping:
                    log.Row(2, as4100row::ReferenceMoment, [&] { return TLogRowTexts{MomentWithUnit(mo, log.Numbers())}; });
                    break;
                case TReferenceMoment::TorsionOnly:
                    log.Row(2, as4100row::ReferenceMomentTorsion, [&] { return TLogRowTexts{MomentWithUnit(mo, log.Numbers())}; });
                    break;
                case TReferenceMoment::None:
                    log.Line(1, 2, [&s] { return GetStrMenuText(s.shapeName) + GetStrMenuText(SectionNotSupported); });
                    log.Line(1, 3, NoMemberCapacity);
                    break;
            }
            if (mo > 0) {
                const double alphaS = SlendernessReduction(Msx, mo);
                log.Row(2, as4100row::AlphaS, [&] { return TLogRowTexts{NumberText(alphaS, log.Numbers())}; });
                // With Msx = mo = 200, alphaS is 0.6: am = 1.2 gives 144, while am = 1.8 gives 216
                // and is held at 200.
                segment = std::min(am * alphaS * Msx, Msx);
                log.Row(2, as4100row::SegmentCapacity, [&] { return TLogRowTexts{MomentWithUnit(segment, log.Numbers())}; });
            } else {
                segment = 0;
            }
        }
        log.Indent(-8);
        mb = std::min(mb, segment);
    }
    // The same message as for a single segment, now at the outer indent and with the member's
    // smallest value.
    log.Row(2, as4100row::SegmentCapacity, [&] { return TLogRowTexts{MomentWithUnit(mb, log.Numbers())}; });
    alphaM = static_cast<float>(lastAlphaM);
    return mb;
}

double UniformMomentMemberCapacity(const TAS4100Section& s, const TTorsionStiffness& k, const TSegmentList& segments,
                                   double Msx) {
    double mb = Msx;
    for (int i = 1; i <= segments.GetCount(); ++i) {
        const TSegmentRecord& seg = segments.At(i);
        if (seg.laterallyRestrained) continue;
        // Nothing is logged here, so the first segment without a capacity can end the loop. The
        // tests keep the order of the logged function, so that both treat a segment alike.
        if (segments.ArrangementCode(i) == SegmentArrangement::Unsupported) return 0;
        const double mo = ReferenceMoment(ReferenceMomentOf(s.shape), k, EffectiveSegmentLength(seg));
        if (!(mo > 0)) return 0;
        // The inner minimum is needed because the reduction alone can slightly exceed 1 for a very
        // short segment.
        mb = std::min(mb, std::min(SlendernessReduction(Msx, mo) * Msx, Msx));
    }
    return mb;
}

TTorsionStiffness TorsionStiffnessOf(const TAS4100Section& section) {
    // Filled by position: the order must match the fields of TTorsionStiffness. They are all
    // doubles, so a swapped pair would still compile.
    return {section.E, section.G, section.Iy, section.J, section.Iw};
}

TMomentsAlong MajorMomentAlong(const TCheckContext& ctx, int entry, const ResultKey& key) {
    // The context is held by reference and must outlive the returned function; entry and key are
    // copied into it.
    return [&ctx, entry, key](const std::vector<double>& x, std::vector<double>& m) {
        ctx.CaseActions(entry, key).ValuesAt(ResultKind::MomentZ, x, m);
    };
}

void FindMemberSegments(const TCheckContext& ctx, int entry, const ResultKey& key, const TAS4100Section& section,
                        const TAS4100DesignActions& actions, TSegmentList& segments) {
    const TDesignRecord* record = ctx.Record(entry);
    // Leaves the list as it came in. If it is empty, the capacity functions return Msx unreduced.
    if (record == nullptr) return;
    TSegmentInputs in;
    in.points = &record->RestraintPoints;
    // Adapts the many-positions function to one position per call, and relies on it leaving one
    // moment in m.
    in.majorMoment = [along = MajorMomentAlong(ctx, entry, key)](double x) {
        std::vector<double> m;
        along({x}, m);
        return m[0];
    };
    in.transverseMajor = HasTransverseLoads(ctx, entry, key, 0);
    in.M1 = actions.endX[0];
    in.M2 = actions.endX[1];
    in.lateralRestraint = record->CompressionOption;
    in.loadHeight = record->LoadPosition;
    FindSegments(TAS4100Log(ctx.Log, entry), section, in, segments);
}

double MajorMemberMomentCapacity(const TCheckContext& ctx, int entry, const ResultKey& key,
                                 const TAS4100Section& section, const TSegmentList& segments, double Msx,
                                 float& alphaM) {
    return MajorMemberMomentCapacity(TAS4100Log(ctx.Log, entry), section, TorsionStiffnessOf(section), segments, Msx,
                                     MajorMomentAlong(ctx, entry, key), alphaM);
}

}  // namespace bw
