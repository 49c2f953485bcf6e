/*
 * Divides a member into segments at the restraints that hold its critical flange, and gives each a
 * lateral restraint verdict and the factors kt, kl and kr. FindSegments drives the work in two
 * passes. The first walks the restraint points in order, reads them through GetCriticalRestraint
 * and tests the lengths between them with IsSegmentLaterallyRestrained. The second works out the
 * factors from the finished list, because the rotation factor of a segment depends on the verdicts
 * of its neighbours. Segments and restraint points are numbered from 1.
 */
#include "design/codes/as4100/AS4100Segments.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "core/containers/Allocation.h"
#include "core/strings/StringLists.h"
#include "design/codes/as4100/AS4100Section.h"
#include "model/design/RestraintPoints.h"
#include "report/CalcLog.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"

namespace bw {

namespace {

using namespace texts::AS4100MemberLines;

// 250 MPa in Pa, the yield stress at which the slenderness limits below apply unscaled.
constexpr double kReferenceStress = 2.5e8;
// Metres: a segment length or web thickness below this counts as zero, which keeps both out of a
// denominator.
constexpr double kTinyLength = 1e-6;
constexpr double kTinyMoment = 1e-6;
constexpr double kTransverseBetaM = -0.8;

// |type| with no type read as unrestrained: an end that holds nothing holds no flange.
int EndKind(int32_t type) {
    // The sign of a type marks rotational restraint only, so it is dropped before the kinds are
    // compared.
    const int t = std::abs(type);
    return t == 0 ? RestraintType::Unrestrained : t;
}

bool IsFullOrPartial(int kind) { return kind == RestraintType::Full || kind == RestraintType::Partial; }

std::string YesNoRestrained(bool restrained) {
    return GetStrMenuText(restrained ? LaterallyRestrained : NotLaterallyRestrained);
}

}  // namespace

// The order of the ends does not matter: lateral then full gives FL, just as full then lateral
// does.
int ArrangementCodeOf(int32_t startType, int32_t endType) {
    using namespace SegmentArrangement;
    int s = EndKind(startType), e = EndKind(endType);
    // A segment needs a full or partial restraint at one end at least.
    if (!IsFullOrPartial(s) && !IsFullOrPartial(e)) return s == RestraintType::Lateral && e == s ? LL : Unsupported;
    // The tables below have entries for kinds up to 4 only, so a larger kind must leave before it
    // is used as an index.
    if (s > 4 || e > 4) return Unsupported;
    // After the swap s is the full or partial end, so one table for each of these two kinds is
    // enough.
    if (!IsFullOrPartial(s)) std::swap(s, e);
    // Indexed by the kind of the other end. Slot 0 is a filler, since EndKind turns 0 into
    // Unrestrained.
    static constexpr int kFull[] = {0, FU, FL, FP, FF};
    static constexpr int kPartial[] = {0, PU, PL, PP, FP};
    return s == RestraintType::Full ? kFull[e] : kPartial[e];
}

std::string ArrangementTextOf(int code) {
    static constexpr const char* kTexts[] = {"FF", "FP", "FL", "FU", "PP", "PL", "PU", "LL"};
    return code >= 1 && code <= 8 ? kTexts[code - 1] : std::string();
}

// The doubles are narrowed to float. The new record counts as laterally restrained until the
// caller sets its flag.
bool TSegmentList::AddSegment(double start, double length, int32_t startType, int32_t endType) {
    try {
        TSegmentRecord r;
        r.start = static_cast<float>(start);
        r.length = static_cast<float>(length);
        r.startType = startType;
        r.endType = endType;
        segments_.push_back(r);
        return true;
    } catch (const std::bad_alloc&) {
        // The code stays set through later successful calls until Clear resets it.
        errorCode_ = kErrorOutOfMemory;
        return false;
    }
}

void TSegmentList::Clear() {
    segments_.clear();
    errorCode_ = 0;
}

int TSegmentList::ArrangementCode(int i) const { return ArrangementCodeOf(At(i).startType, At(i).endType); }
std::string TSegmentList::ArrangementText(int i) const { return ArrangementTextOf(ArrangementCode(i)); }

// The end types alone are not enough: the flags of both neighbours must be final before this is
// called. With two segments, no negative types and only the first laterally restrained, segment 2
// gives 1 and segment 1 gives 0. The tests on i come first because At does not check its range.
int TSegmentList::RotationallyRestrainedEnds(int i) const {
    const bool start = (i > 1 && At(i - 1).laterallyRestrained) || At(i).startType < 0;
    const bool end = (i < GetCount() && At(i + 1).laterallyRestrained) || At(i).endType < 0;
    return int(start) + int(end);
}

bool TSegmentList::HasUnrestrainedEnd(int i) const {
    const int code = ArrangementCode(i);
    return code == SegmentArrangement::FU || code == SegmentArrangement::PU;
}

// Takes kl, kr, kt in that order; all three are doubles, so a mixed-up call would still compile.
void TSegmentList::SetFactors(int i, double kl, double kr, double kt) {
    TSegmentRecord& r = At(i);
    r.kl = static_cast<float>(kl);
    r.kr = static_cast<float>(kr);
    r.kt = static_cast<float>(kt);
}

// Position and type are filled in even when the result is false, and FindSegments uses them for
// the first and last points. Without a moment function the moment counts as zero, which makes the
// top flange critical. The points must not be null here.
bool GetCriticalRestraint(const TSegmentInputs& in, int i, double& position, int32_t& type) {
    position = in.points->GetPosition(i);
    const double mz = in.majorMoment ? in.majorMoment(position) : 0.0;
    type = in.points->GetType(i, mz <= 0 ? RestraintFlange::Top : RestraintFlange::Bottom);
    return type != RestraintType::None;
}

// Compares a slenderness with a limit that rises with betaM and falls with the yield stress; which
// formula applies depends on the shape.
bool IsSegmentLaterallyRestrained(const TAS4100Log& log, const TAS4100Section& s, const TSegmentInputs& in,
                                  double length, TTextId label) {
    log.Row(3, as4100row::RestraintTestInputs,
            [&] { return TLogRowTexts{LengthWithUnit(length, log.Numbers()), DeflectionWithUnit(s.ry, log.Numbers()),
             StressWithUnit(s.fy, log.Numbers())}; });
    // The override comes before the shape is looked at, so it also holds for shapes the switch
    // does not support.
    if (in.lateralRestraint == 1) return true;
    // The value kept when there is neither transverse load nor end moment. It is the lowest that
    // M1 / M2 can reach while M1 is the smaller in magnitude, so it gives the shortest permitted
    // length.
    double betaM = -1.0;
    // Transverse load takes precedence: the end moments are then not read at all.
    if (in.transverseMajor) {
        betaM = kTransverseBetaM;
        log.Row(3, as4100row::BetaM, [&] { return TLogRowTexts{NumberText(betaM, log.Numbers())}; });
    } else if (std::fabs(in.M2) > kTinyMoment) {
        betaM = in.M1 / in.M2;
        log.Row(3, as4100row::BetaMFromEnds,
                [&] { return TLogRowTexts{MomentText(in.M1, log.Numbers()), MomentText(in.M2, log.Numbers()), NumberText(betaM, log.Numbers())}; });
    } else {
        log.Row(3, as4100row::BetaM, [&] { return TLogRowTexts{NumberText(betaM, log.Numbers())}; });
    }
    // An unknown yield stress gives a ratio of 0 and so a limit of 0, which no positive length
    // passes.
    const double ratio = s.fy > 0 ? kReferenceStress / s.fy : 0.0;
    double slenderness = 0, limit = 0;
    int message = 0;
    switch (s.shape) {
    case kShapeISection:
    case kShapeChannel: {
        const bool channel = s.shape == kShapeChannel;
        // Without a radius of gyration the slenderness is infinite and the test fails instead of
        // dividing by zero.
        slenderness = s.ry > 0 ? length / s.ry : INFINITY;
        limit = (channel ? 60 + 40 * betaM : 80 + 50 * betaM) * std::sqrt(ratio);
        message = channel ? as4100row::ChannelRestrained : as4100row::ISectionRestrained;
        break;
    }
    case kShapeEqualAngle:
    case kShapeUnequalAngle: {
        // Each leg less the thickness of the other; b1 is then the shorter and b2 the longer.
        const double a = s.B - s.tw, b = s.D - s.tf;
        const double b1 = std::min(a, b), b2 = std::max(a, b);
        log.Row(3, as4100row::AnglePlates,
                [&] { return TLogRowTexts{DeflectionText(b1, log.Numbers()), DeflectionText(b2, log.Numbers()),
                 DeflectionText(s.tf, log.Numbers())}; });
        slenderness = s.tf > 0 ? length / s.tf : INFINITY;
        // Here the length is measured in thicknesses and the yield ratio enters without a root.
        // Equal legs at 250 MPa with betaM -1 give a limit of 35, or 0.35 m for a 10 mm angle.
        limit = b1 > 0 ? (210 + 175 * betaM) * std::sqrt(b2 / b1) * ratio : 0.0;
        message = as4100row::AngleRestrained;
        break;
    }
    case kShapeRHS:
    case kShapeSHS: {
        const double bf = s.B - 2 * s.tw, bw = s.D - 2 * s.tf;
        log.Row(3, as4100row::HollowPlates, [&] { return TLogRowTexts{DeflectionText(bf, log.Numbers()), DeflectionText(bw, log.Numbers())}; });
        slenderness = s.ry > 0 ? length / s.ry : INFINITY;
        // A square section at 250 MPa with betaM -1 has a limit of 300; a section wider than deep
        // gets more.
        limit = bw > 0 ? (1800 + 1500 * betaM) * (bf / bw) * ratio : 0.0;
        message = as4100row::HollowRestrained;
        break;
    }
    default:
        log.Line(1, 2, [&s] { return GetStrMenuText(s.shapeName) + GetStrMenuText(SectionNotSupported); });
        return false;
    }
    const bool passed = slenderness <= limit;
    // The failing row is found as the passing row's number plus one, so the two must stay adjacent
    // for each shape group. A slenderness equal to the limit passes.
    log.Row(3, passed ? message : message + 1,
            [&] { return TLogRowTexts{NumberText(slenderness, log.Numbers()), NumberText(limit, log.Numbers()), GetStrMenuText(label)}; });
    return passed;
}

// Returns 1 plus a term for each partially restrained end, which can let the section twist through
// bending of its web; the term shrinks with segment length and grows with the cube of flange over
// web thickness.
double TwistRestraintFactor(const TAS4100Log& log, const TAS4100Section& s, const TSegmentList& list, int i) {
    const double length = list.At(i).length;
    if (length < kTinyLength || s.tw < kTinyLength) {
        log.Line(1, 3, length < kTinyLength ? ZeroSegmentLength : ZeroWebThickness);
        return 1.0;
    }
    double nw = 1, d1 = 0;
    switch (s.shape) {
    case kShapeISection: d1 = s.D - 2 * s.tf; break;
    case kShapeEqualAngle:
    case kShapeUnequalAngle:
    case kShapeTee: d1 = s.D - s.tf; break;
    case kShapeRHS:
    case kShapeSHS:
        // Two webs share the work in a hollow section, so its term is halved.
        nw = 2;
        d1 = s.D - 2 * s.tf;
        break;
    default: log.Line(1, 3, KtShapeNotSupported); return 1.0;
    }
    using namespace SegmentArrangement;
    const int code = list.ArrangementCode(i);
    // With d1 0.3 m, length 3 m, tf 12 mm and tw 8 mm the term is 0.1 * 0.75^3, about 0.042. FP,
    // PL and PU then give 1.042 and PP gives 1.084.
    const double term = (d1 / length) * std::pow(0.5 * s.tf / s.tw, 3) / nw;
    double kt = 1.0;
    int message = as4100row::KtUnit;
    if (code == FP || code == PL || code == PU) {
        kt = 1.0 + term;
        message = as4100row::KtOnePartial;
    } else if (code == PP) {
        kt = 1.0 + 2.0 * term;
        message = as4100row::KtBothPartial;
    }
    log.Row(3, message, [&] { return TLogRowTexts{list.ArrangementText(i), NumberText(kt, log.Numbers())}; });
    return kt;
}

double LoadHeightFactor(const TAS4100Log& log, int loadHeight, const TSegmentList& list, int i) {
    // Load height counts only for top flange loading: 2.0 when one end of the segment is free, 1.4
    // otherwise. Other loadHeight values give 1.0.
    const double kl = loadHeight == 2 ? (list.HasUnrestrainedEnd(i) ? 2.0 : 1.4) : 1.0;
    log.Row(3, as4100row::Kl, [&] {
        const std::string height = loadHeight == 1   ? GetStrMenuText(LoadAtShearCentre)
                                   : loadHeight == 2 ? GetStrMenuText(LoadAtTopFlange) + GetStrMenuText(LoadWithinSegment)
                                                     : std::string();
        return TLogRowTexts{height + ", " + list.ArrangementText(i), NumberText(kl, log.Numbers())};
    });
    return kl;
}

double RotationRestraintFactor(const TAS4100Log& log, const TSegmentList& list, int i) {
    using namespace SegmentArrangement;
    const int code = list.ArrangementCode(i);
    const int r = list.RotationallyRestrainedEnds(i);
    // The standard's factors for none, one and both ends restrained against lateral rotation.
    static constexpr double kByEnds[] = {1.0, 0.85, 0.70};
    // Only segments with a full or partial restraint at both ends gain from rotational restraint.
    // FL with r = 2 still gets 1.0, while FF with r = 2 gets 0.70. The count r is 0 to 2, which
    // matches the table.
    const double kr = code == FF || code == FP || code == PP ? kByEnds[r] : 1.0;
    log.Row(3, as4100row::Kr,
            [&] { return TLogRowTexts{list.ArrangementText(i) + GetStrMenuText(EndsWithRotation) + std::to_string(r) + " ",
             NumberText(kr, log.Numbers())}; });
    return kr;
}

void FindSegments(const TAS4100Log& log, const TAS4100Section& section, const TSegmentInputs& in,
                  TSegmentList& list) {
    list.Clear();
    // A null list of points counts as no points: the result is then an empty list, and the
    // headings are still logged.
    const int n = in.points ? in.points->GetCount() : 0;
    log.Line(2, 1, Segments);
    log.Indent(8);
    log.Line(3, 3, FindingSegments);
    log.Line(3, 2, "");
    log.Line(3, 4, [] { return GetStrMenuText(RestraintNumber) + "1"; });
    if (n >= 2) {
        double p0 = 0;
        int32_t t0 = RestraintType::None;
        // The result is ignored because the member's first point starts a segment even when it
        // does not hold the critical flange.
        GetCriticalRestraint(in, 1, p0, t0);
        log.Indent(8);
        log.Line(3, 2, [t0] { return RestraintTypeName(t0) + GetStrMenuText(AtCriticalFlange); });
        log.Indent(-8);
        auto unrestrainedKind = [](int32_t t) {
            const int k = std::abs(t);
            return k == 0 || k == 1 || k == 2 || k == 5;
        };
        // An unrestrained start is an unrestrained part of the segment from the outset.
        bool unrestrainedPart = unrestrainedKind(t0);
        // Set once a lateral restraint has been met inside the open segment; subStart is then
        // where the current sub-segment begins.
        bool subOpen = false;
        double subStart = p0;
        // The flag is written only after a successful add; otherwise it would land on the previous
        // segment.
        auto close = [&](double p, int32_t t, bool restrained) {
            if (list.AddSegment(p0, p - p0, t0, t)) list.At(list.GetCount()).laterallyRestrained = restrained;
        };
        for (int i = 2; i <= n; ++i) {
            log.Line(3, 4, [i] { return GetStrMenuText(RestraintNumber) + std::to_string(i); });
            log.Indent(8);
            double p = 0;
            int32_t t = RestraintType::None;
            // The last point always closes the member's last segment: one that holds
            // nothing at the critical flange leaves it unrestrained there.
            if (!GetCriticalRestraint(in, i, p, t) && i < n) {
                // A point that does not hold the critical flange leaves the open segment as it is.
                // The indent has to be undone here because continue skips the one at the loop's
                // end.
                log.Line(3, 2, NotCriticalFlange);
                log.Indent(-8);
                continue;
            }
            log.Line(3, 2, [t] { return RestraintTypeName(t) + GetStrMenuText(AtCriticalFlange); });
            // With restraints full at 0, lateral at 2 and full at 5 m, L is 2 and then 3, while
            // the recorded segment is 5 m long.
            const double L = p - (subOpen ? subStart : p0);
            switch (std::abs(t)) {
            case RestraintType::None:
            case RestraintType::Unrestrained:
                if (i == n) {
                    log.Line(3, 2, UnrestrainedEndSegment);
                    log.Line(3, 2, NotLaterallyRestrained);
                    close(p, t, false);
                }
                break;
            case RestraintType::Lateral:
                log.Line(3, 2, LateralForms);
                // One failed sub-segment decides the whole segment. Later ones are not tested, so
                // subStart need not advance after a failure.
                if (!unrestrainedPart) {
                    if (IsSegmentLaterallyRestrained(log, section, in, L, SubSegmentLabel))
                        subStart = p;
                    else
                        unrestrainedPart = true;
                }
                subOpen = true;
                break;
            case RestraintType::Continuous:
                log.Line(1, 3, ContinuousIgnored);
                break;
            case RestraintType::Partial:
            case RestraintType::Full: {
                log.Line(3, 2, FullOrPartialForms);
                bool restrained = false;
                if (subOpen) {
                    log.Line(3, 2, AlsoSubSegment);
                    restrained = !unrestrainedPart &&
                                 IsSegmentLaterallyRestrained(log, section, in, L, SubSegmentLabel);
                    log.Line(3, 2, restrained ? RestrainedSubSegments : UnrestrainedSubSegments);
                } else {
                    restrained = IsSegmentLaterallyRestrained(log, section, in, L, SegmentLabel);
                }
                close(p, t, restrained);
                // Must follow close, which captures p0 and t0 by reference and still needs the old
                // start.
                p0 = subStart = p;
                t0 = t;
                subOpen = unrestrainedPart = false;
                break;
            }
            default: break;
            }
            log.Indent(-8);
        }
    }
    log.Line(3, 2, "");
    log.Line(3, 3, SegmentSummary);
    log.Line(3, 2, "");
    // A separate pass, since the rotation count of segment i reads the flag of segment i + 1.
    for (int i = 1; i <= list.GetCount(); ++i) {
        const TSegmentRecord& r = list.At(i);
        log.Line(2, 4, [i] { return GetStrMenuText(SegmentNumber) + std::to_string(i); });
        log.Indent(8);
        log.Line(2, 2, [&] {
            return GetStrMenuText(StartIs) + NumberText(r.start, log.Numbers()) + GetStrMenuText(LengthIs) +
                   LengthWithUnit(r.length, log.Numbers()) + GetStrMenuText(ArrangementIs) + list.ArrangementText(i) +
                   GetStrMenuText(RotationalEndsAre) + std::to_string(list.RotationallyRestrainedEnds(i));
        });
        const double kt = TwistRestraintFactor(log, section, list, i);
        const double kl = LoadHeightFactor(log, in.loadHeight, list, i);
        const double kr = RotationRestraintFactor(log, list, i);
        list.SetFactors(i, kl, kr, kt);
        log.Row(3, as4100row::SegmentFactors,
                [&] { return TLogRowTexts{NumberText(kt, log.Numbers()), NumberText(kl, log.Numbers()), NumberText(kr, log.Numbers()),
                 YesNoRestrained(list.At(i).laterallyRestrained)}; });
        log.Indent(-8);
    }
    log.Indent(-8);
}

}  // namespace bw
