/*
 * Edits the load lists of single cases and carries those edits through the whole list of cases
 * when joints or members are deleted or divided. The Add methods go through the New methods, which
 * refuse a factored case and append a blank record to be filled in. Dividing a member runs from
 * the case list down to each case, where one load at a time is moved, cut, copied or removed.
 * Changes to loads set Modified, the mark by which factored cases are known to need rebuilding.
 * Records and cases are numbered from 1, and a result of 0 means success where an error code is
 * returned.
 */
#include "model/loads/LoadCases.h"

#include <cmath>

#include "model/records/FrameModel.h"
#include "model/records/Renumbering.h"

namespace bw {

namespace {

// Tolerance, in units of length, within which SplitMemberLoad takes a part of a distributed load
// to have no length.
constexpr double kEmptyPart = 1e-7;
// A distributed load shorter than this has no slope; it is kept whole like a point.
constexpr double kShortestSpan = 1e-9;

// The new record is set to its defaults, Active 1 and no selection bits, whatever SetSize left in
// it. Its number equals the new count; on failure number is 0, which is no valid record.
template <class R>
int AppendRecord(TRecordList<R>& list, int& number) {
    if (!list.SetSize(list.Count() + 1)) {
        number = 0;
        return kErrorOutOfMemory;
    }
    list.Last() = R{};
    number = list.Count();
    return 0;
}

}  // namespace

bool TMemberLoad::IsConcentrated() const { return DecodeLoadKind(Kind).IsConcentrated(); }

bool TMemberLoad::IsDistributed() const { return DecodeLoadKind(Kind).IsDistributed(); }

// Modified is set ahead of the test, so the case counts as changed even when the call returns an
// error.
int TLoadCase::NewJointLoad(int& number) {
    Modified = 1;
    if (IsFactored()) {
        number = 0;
        return kErrorFactoredCase;
    }
    return AppendRecord(JointLoads, number);
}

int TLoadCase::NewMemberLoad(int& number) {
    Modified = 1;
    if (IsFactored()) {
        number = 0;
        return kErrorFactoredCase;
    }
    return AppendRecord(MemberLoads, number);
}

bool HasThermalGradient(const TThermalLoad& load) {
    return std::fabs(load.TopTemp - load.BottomTemp) >= kSameTemperature;
}

int TLoadCase::NewThermalLoad(int& number) {
    Modified = 1;
    if (IsFactored()) {
        number = 0;
        return kErrorFactoredCase;
    }
    return AppendRecord(ThermalLoads, number);
}

int TLoadCase::AddJointLoad(int32_t joint, double magnitude, int16_t direction) {
    int n = 0;
    if (const int error = NewJointLoad(n)) return error;
    TJointLoad& load = JointLoads.At(n);
    load.Joint = joint;
    load.Magnitude = magnitude;
    load.Direction = direction;
    return 0;
}

int TLoadCase::AddMemberLoad(int32_t member, int16_t kind, double left, double right, double leftMagnitude,
                             double rightMagnitude, double aux, bool selfWeight, double memberLength) {
    int n = 0;
    if (const int error = NewMemberLoad(n)) return error;
    TMemberLoad& load = MemberLoads.At(n);
    load.Member = member;
    load.Kind = static_cast<int16_t>(selfWeight ? kind + kSelfWeightMark : kind);
    load.LeftDistance = left;
    load.RightDistance = right;
    load.LeftMagnitude = leftMagnitude;
    load.RightMagnitude = rightMagnitude;
    load.AuxValue = aux;
    // The test reads the Kind stored above, so it has to come after it. A point load at left = 4
    // on a member of length 10 gets RightDistance 6, whatever was passed as right.
    if (load.IsConcentrated()) load.RightDistance = memberLength - left;
    return 0;
}

int TLoadCase::AddThermalLoad(int32_t member, int16_t axis, double top, double bottom, double coeff,
                              double depth) {
    int n = 0;
    if (const int error = NewThermalLoad(n)) return error;
    TThermalLoad& load = ThermalLoads.At(n);
    load.Member = member;
    load.Axis = axis;
    load.TopTemp = top;
    load.BottomTemp = bottom;
    load.ThermalCoeff = coeff;
    load.Depth = depth;
    return 0;
}

int TLoadCase::DuplicateThermalLoad(int i, int& number) {
    // Taken by value, because the append below changes the list that holds the source. Active and
    // the selection bits are not carried over, so the duplicate starts with the defaults.
    const TThermalLoad source = ThermalLoads.At(i);
    if (const int error = NewThermalLoad(number)) return error;
    TThermalLoad& load = ThermalLoads.At(number);
    load.Member = source.Member;
    load.Axis = source.Axis;
    load.TopTemp = source.TopTemp;
    load.BottomTemp = source.BottomTemp;
    load.ThermalCoeff = source.ThermalCoeff;
    load.Depth = source.Depth;
    return 0;
}

// Positions are measured from end 1 of the undivided member: the load runs from h to t, the piece
// from c to o. With L = 10, a load from 2 to 9 rising from 0 to 7 has slope 1. The piece with c =
// 0 and x = 4 gets distances 2 and 0 and magnitudes 0 and 2; the piece with c = 4 and x = 6 gets
// distances 0 and 1 and magnitudes 2 and 7.
int TLoadCase::SplitMemberLoad(int i, int32_t b, double c, double L, double x) {
    TMemberLoad& load = MemberLoads.At(i);
    const double h = load.LeftDistance;
    const double t = L - load.RightDistance;
    const double o = c + x;
    // A single position belongs to the piece that starts at or before it; the
    // far end of the member belongs to the last piece.
    if (load.IsConcentrated() || (load.IsDistributed() && t - h <= kShortestSpan)) {
        const bool lastPiece = std::fabs(o - L) <= kShortestSpan;
        // The load is moved, not copied, so just one piece gets it. With cuts at 4 and 8, a load
        // at 4 goes to the piece starting there; at 7 it gets distances 3 and 1. A load outside
        // this piece stays as it is for another call.
        if (h >= c && (h < o || (lastPiece && h <= o))) {
            load.Member = b;
            load.LeftDistance = h - c;
            load.RightDistance = o - t;
            Modified = 1;
        }
        return 0;
    }
    if (!load.IsDistributed()) return 0;
    if (!(h < o && t > c)) {
        // Only the piece that keeps the load's member number may remove the record; for other
        // pieces the original must stay, since further parts are still taken from it.
        if (load.Member == b) {
            MemberLoads.RemoveAt(i, 1);
            Modified = 1;
        }
        return 0;
    }
    // The span cannot be zero here, because shorter loads were dealt with above.
    const double s = (load.RightMagnitude - load.LeftMagnitude) / (t - h);
    double u = 0.0, w = 0.0, e = 0.0, r = 0.0;
    if (h > c) {
        u = h - c;
        w = load.LeftMagnitude;
    } else {
        // The load starts before the piece, so its magnitude at the cut is interpolated and the
        // part begins at distance 0.
        w = load.LeftMagnitude + s * (c - h);
    }
    if (t >= o) {
        r = load.RightMagnitude - s * (t - o);
    } else {
        e = o - t;
        r = load.RightMagnitude;
    }
    // Catches a part that merely touches one end of the piece. A load ending 5e-8 past c overlaps
    // the piece, but it gives u = 0 and e within 1e-7 of x.
    const bool empty = (std::fabs(u) < kEmptyPart && std::fabs(e - x) < kEmptyPart) ||
                       (std::fabs(e) < kEmptyPart && std::fabs(u - x) < kEmptyPart);
    if (empty) {
        if (load.Member == b) {
            MemberLoads.RemoveAt(i, 1);
            Modified = 1;
        }
        return 0;
    }
    int target = i;
    if (load.Member != b) {
        // The whole record is copied first, so that Kind, AuxValue and the flags carry over to the
        // part. After the append, records are reached by number again and no longer through load.
        const TMemberLoad source = load;
        if (const int error = NewMemberLoad(target)) return error;
        MemberLoads.At(target) = source;
    }
    TMemberLoad& part = MemberLoads.At(target);
    part.Member = b;
    part.LeftDistance = u;
    part.LeftMagnitude = w;
    part.RightDistance = e;
    part.RightMagnitude = r;
    Modified = 1;
    return 0;
}

int TLoadCaseList::AddCase(int32_t type, int& number) {
    if (Count() >= kMaxStaticCases) return Cases.ErrorCode();
    if (!Cases.SetCount(Count() + 1)) return kErrorOutOfMemory;
    TLoadCase& added = Case(Count());
    // A case that could not be set up is taken off again, so the list does not keep a half-made
    // one.
    if (added.Reset(type) != 0) {
        Cases.SetCount(Count() - 1);
        return kErrorOutOfMemory;
    }
    added.Number = Count();
    // One Modified case is enough to have the factored cases rebuilt, so marking the first serves
    // for the whole list.
    Case(1).Modified = 1;
    number = Count();
    return 0;
}

bool TLoadCaseList::UnloadJoint(int32_t j) {
    bool changed = false;
    for (int c = 1; c <= Count(); ++c) {
        TLoadCase& lc = Case(c);
        // Loads of a factored case are rebuilt from its components, so correcting the components
        // is enough.
        if (lc.IsFactored()) continue;
        if (RemoveAndRenumber(lc.JointLoads, j, [](TJointLoad& l) -> int32_t& { return l.Joint; })) {
            lc.Modified = 1;
            changed = true;
        }
    }
    return changed;
}

bool TLoadCaseList::UnloadMember(int32_t m) {
    bool changed = false;
    for (int c = 1; c <= Count(); ++c) {
        TLoadCase& lc = Case(c);
        if (lc.IsFactored()) continue;
        bool any = RemoveAndRenumber(lc.MemberLoads, m, [](TMemberLoad& l) -> int32_t& { return l.Member; });
        // The call stands before "|| any" so that it runs in every case; the other way round, a
        // changed member load would leave the thermal loads with old numbers.
        any = RemoveAndRenumber(lc.ThermalLoads, m, [](TThermalLoad& l) -> int32_t& { return l.Member; }) || any;
        if (any) {
            lc.Modified = 1;
            changed = true;
        }
    }
    return changed;
}

// The end joints of piece b must be set before this is called, since x is measured between them.
// When a member is cut into several pieces, the one that keeps number a must come last: that call
// cuts or removes the original loads from which the other pieces take their parts.
int TLoadCaseList::SplitMemberLoads(int32_t a, int32_t b, double c, double L) {
    const TMember& piece = Model.Members.At(b);
    const double x = Model.JointDistance(piece.EndJoints[0], piece.EndJoints[1]);
    for (int k = 1; k <= Count(); ++k) {
        TLoadCase& lc = Case(k);
        if (lc.IsFactored()) continue;
        // Counting down keeps the numbering valid: a removal shifts only loads already visited,
        // and parts appended at the end are not visited again.
        for (int i = lc.MemberLoads.Count(); i >= 1; --i) {
            if (lc.MemberLoads.At(i).Member != a) continue;
            if (const int error = lc.SplitMemberLoad(i, b, c, L, x)) return error;
        }
        // Temperatures do not depend on the position along the member, so the original serves
        // piece a unchanged and each other piece gets a full copy.
        if (a == b) continue;
        for (int i = lc.ThermalLoads.Count(); i >= 1; --i) {
            if (lc.ThermalLoads.At(i).Member != a) continue;
            int added = 0;
            if (const int error = lc.DuplicateThermalLoad(i, added)) return error;
            lc.ThermalLoads.At(added).Member = b;
        }
    }
    return 0;
}

bool TLoadCaseList::ReserveForSplit(int32_t m, int pieces) {
    for (int k = 1; k <= Count(); ++k) {
        TLoadCase& lc = Case(k);
        int memberLoads = 0, thermalLoads = 0;
        for (const TMemberLoad& l : lc.MemberLoads) memberLoads += l.Member == m;
        for (const TThermalLoad& l : lc.ThermalLoads) thermalLoads += l.Member == m;
        // One piece reuses the original record, so each load adds at most pieces - 1: three loads
        // and four pieces need room for 9 more. Point loads are moved, so they take less.
        if (!RoomFor(lc.MemberLoads, lc.MemberLoads.Count() + memberLoads * (pieces - 1))) return false;
        if (!RoomFor(lc.ThermalLoads, lc.ThermalLoads.Count() + thermalLoads * (pieces - 1))) return false;
    }
    return true;
}

int TLoadCaseList::ErrorSum() const {
    int sum = Cases.ErrorCode() + Cases.Items.ErrorCode();
    for (int k = 1; k <= Count(); ++k) sum += Case(k).ErrorSum();
    return sum;
}

// The codes are added up before they are cleared, so a second call does not report the same errors
// again.
int TLoadCaseList::TakeErrors() {
    int sum = Cases.ErrorCode() + Cases.Items.TakeErrorCode();
    Cases.ClearErrorCode();
    for (int k = 1; k <= Count(); ++k) sum += Case(k).TakeErrors();
    return sum;
}

}  // namespace bw
