/*
 * Builds the ascending list of positions along a design entry at which a diagram is evaluated.
 * BuildEntryStations seeds the list with the entry's ends, then walks the members in chain order,
 * adding stations for each member's loads and a close pair at each inner joint. Loads are picked
 * by case and member, decoded, and turned into single points, pairs or evenly spaced points
 * according to the diagram kind. These later insertions pass through InsertApart, which drops near
 * duplicates and depends on the seeded end being there first.
 */
#include "plot/DiagramStations.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "mechanics/design/ModelEntryValues.h"
#include "mechanics/element/MemberRecovery.h"
#include "model/records/FrameModel.h"
#include "model/steps/StepManager.h"

namespace bw {

namespace {

constexpr int kErrorNoMemory = 8;

// Inserts x in order unless a station lies within `tolerance` of it on either side, or x
// lies beyond the last station.
void InsertApart(double x, double tolerance, TStationList& list) {
    const std::vector<double>& s = list.Values();
    const auto next = std::lower_bound(s.begin(), s.end(), x);
    // An empty list also returns here, so nothing can be inserted until the entry's end has been
    // seeded.
    if (next == s.end()) return;
    if (*next - x < tolerance) return;
    if (next != s.begin() && x - *(next - 1) < tolerance) return;
    // The new value goes before the first station not below x, and InsertValues counts from 1: 2.5
    // put into 0, 2, 4 takes position 3.
    list.InsertValues(static_cast<int>(next - s.begin()) + 1, 1, x);
}

// Kinds 14 to 17 are force-like as well and get the stations of both groups. Kinds 18 to 21 are in
// neither group and get none from loads.
bool IsMomentLikeKind(int kind) {
    return (kind >= 1 && kind <= 2) || (kind >= 7 && kind <= 10) || (kind >= 14 && kind <= 17);
}

bool IsForceLikeKind(int kind) {
    return (kind >= 3 && kind <= 5) || (kind >= 11 && kind <= 17) || (kind >= 22 && kind <= 25);
}

// Which concentrated moments bend a moment-like diagram: every global one; of the local
// ones Mz' only the Mz' diagram and My' only the My' diagram.
bool MomentBendsDiagram(const TLoadKindCode& code, int kind) {
    if (code.Global) return true;
    if (code.Axis == 3) return kind == 1;
    if (code.Axis == 2) return kind == 2;
    return false;
}

// The torque diagram jumps at local Mx' moments and at every global one.
bool MomentTwists(const TLoadKindCode& code) { return code.Global || code.Axis == 1; }

void AddMemberLoadStations(const TMemberLoad& load, int kind, double start, double length, double delta, int n,
                           TStationList& list) {
    const TLoadKindCode code = DecodeLoadKind(load.Kind);
    if (!code.Valid()) return;
    const double end = start + length;
    // Load distances count from the member's own ends, stations from the entry's first end. A
    // member starting at 3 with length 5 and distances 1 and 2 gives a = 4 and b = 6.
    const double a = load.LeftDistance + start;
    const double b = end - load.RightDistance;
    if (IsMomentLikeKind(kind)) {
        // A point load only kinks a moment line, so one station serves. For kinds in both groups
        // it must go in before the pair below: afterwards, with a small δ, the kStationSpacing
        // test could drop it.
        if (code.IsPoint() && a > start) InsertStation(a, list);
        if (code.IsDistributed()) AddSegmentStations(n, a, b, start, end, list);
        if (code.IsMoment() && MomentBendsDiagram(code, kind)) AddStationsAround(a, delta, start, end, list);
    }
    if (kind == 6 && code.IsMoment() && MomentTwists(code)) AddStationsAround(a, delta, start, end, list);
    if (IsForceLikeKind(kind)) {
        if (code.IsPoint()) AddStationsAround(a, delta, start, end, list);
        if (code.IsDistributed()) {
            // Under a uniform load the force runs straight between the segment's ends, so the ends
            // suffice; a varying load curves it and needs points between.
            if (load.LeftMagnitude != load.RightMagnitude)
                AddSegmentStations(n, a, b, start, end, list);
            else
                AddSegmentEnds(a, b, start, end, list);
        }
    }
}

}  // namespace

// A position below 1 or a negative count returns 0 without setting the error. Growing past the end
// fills any gap before pos with zeros, so callers wanting an ordered list append at Count() + 1.
int TStationList::InsertValues(int pos, int count, double x) {
    if (pos < 1 || count < 0) return 0;
    try {
        if (pos > Count()) {
            values_.resize(pos + count - 1);
            std::fill(values_.begin() + (pos - 1), values_.end(), x);
        } else {
            values_.insert(values_.begin() + (pos - 1), count, x);
        }
        return 1;
    } catch (const std::bad_alloc&) {
        error_ = kErrorNoMemory;
        return 0;
    }
}

void InsertStation(double x, TStationList& list) { InsertApart(x, kStationSpacing, list); }

void AddStationsAround(double x, double delta, double start, double end, TStationList& list) {
    // Half of δ apart: a pair merges only with a station at its own place (the pair of a
    // joint or of another load there), never with its partner or the point between.
    if (x > start + delta) InsertApart(x - delta, delta / 2, list);
    if (x < end - delta) InsertApart(x + delta, delta / 2, list);
}

void AddSegmentEnds(double a, double b, double start, double end, TStationList& list) {
    if (a > start) InsertStation(a, list);
    if (b < end) InsertStation(b, list);
}

// With n = 10 on a member from 0 to 8, a segment from 2 to 6 gets round(8 × 4 / 8) = 4 inner
// points, at 2.8, 3.6, 4.4 and 5.2, besides its ends. A count of zero or less adds only the ends.
void AddSegmentStations(int n, double a, double b, double start, double end, TStationList& list) {
    if (a > start) InsertStation(a, list);
    const double length = end - start;
    const int k = length > 0.0 ? static_cast<int>(std::lround((n - 2) * (b - a) / length)) : 0;
    for (int i = 1; i <= k; ++i) InsertStation(a + i * (b - a) / (k + 1), list);
    if (b < end) InsertStation(b, list);
}

bool StationsTakeEveryCase(TStepManager* steps) {
    if (!steps) return false;
    const bool everyCase = steps->SetStepFlag(true);
    // The answer comes from the call that sets the flag, so the flag is put back to false only
    // afterwards.
    steps->SetStepFlag(false);
    return everyCase;
}

void AddLoadStations(const TFrameModel& model, bool everyCase, int member, const ResultKey& key, int kind,
                     double offset, double length, double delta, int n, TStationList& list,
                     const TCaseLoadIndex* loads) {
    if (!IsStaticKey(key)) return;
    const int caseCount = model.LoadCases.Count();
    const int first = everyCase ? 1 : key.index;
    const int last = everyCase ? caseCount : key.index;
    const auto add = [&](const TMemberLoad& load) { AddMemberLoadStations(load, kind, offset, length, delta, n, list); };
    // Clamping both bounds makes an index outside the cases an empty loop: index 5 of 3 cases
    // would run from 5 to 3.
    for (int c = std::max(first, 1); c <= std::min(last, caseCount); ++c) {
        const TLoadCase& loadCase = model.LoadCases.Case(c);
        const auto& memberLoads = loadCase.MemberLoads;
        // The index serves one case, recognised by its address; other cases are scanned in full
        // for the member's loads.
        if (loads && loads->Case() == &loadCase) {
            for (int i : loads->MemberLoads(member)) add(memberLoads.At(i));
            continue;
        }
        for (int i = 1; i <= memberLoads.Count(); ++i)
            if (memberLoads.At(i).Member == member) add(memberLoads.At(i));
    }
}

void BuildEntryStations(const TFrameModel& model, bool everyCase, const ResultKey& key, int entry, int kind, int n,
                        TStationList& list, const TCaseLoadIndex* loads) {
    list.Clear();
    const TEntryChain chain = EntryChainOf(model, entry);
    double L = 0.0;
    for (double length : chain.lengths) L += length;
    // An entry that names nothing, or has no length, has no diagram to draw.
    if (!(L > 0.0)) return;
    const double delta = kDiagramEndShare * L;
    // The seeds are appended directly because InsertApart refuses an empty list. They are already
    // in ascending order, as its binary search requires.
    for (double x : {0.0, delta, L - delta, L}) list.InsertValues(list.Count() + 1, 1, x);
    double offset = 0.0;
    for (size_t i = 0; i < chain.members.size(); ++i) {
        AddLoadStations(model, everyCase, chain.members[i], key, kind, offset, chain.lengths[i], delta, n, list, loads);
        offset += chain.lengths[i];
        // The entry's last end gets no pair, having been seeded above. Members of 3 and 5 m give
        // one joint pair, around 3.
        if (i + 1 < chain.members.size()) AddStationsAround(offset, delta, 0.0, L, list);
    }
}

}  // namespace bw
