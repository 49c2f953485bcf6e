// The member direction rule: members, design members and spring members that
// lie along a global axis or in a global plane get end 1 at a fixed side, so
// that local axes, releases and loads read the same way for all of them.
#include "model/queries/MemberDirection.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include <numbers>

#include "core/geometry/MemberTransform.h"
#include "model/design/DesignEntries.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"

namespace bw {

namespace {
constexpr double kDirectionTolerance = 0.001;
}

bool IsNearZero(double v) { return std::fabs(v) < kDirectionTolerance; }
bool IsAlongX(const TPoint3D& d) { return IsNearZero(d.y) && IsNearZero(d.z); }
bool IsAlongY(const TPoint3D& d) { return IsNearZero(d.x) && IsNearZero(d.z); }
bool IsAlongZ(const TPoint3D& d) { return IsNearZero(d.x) && IsNearZero(d.y); }
bool IsInXYPlane(const TPoint3D& d) { return IsNearZero(d.z); }
double DotProduct(const TPoint3D& a, const TPoint3D& b) { return Dot3(a, b); }

bool BreaksDirectionRule(const TPoint3D& p1, const TPoint3D& p2, const TPoint3D& d) {
    if (IsAlongY(d)) return p1.y > p2.y;
    if (IsAlongX(d)) return p2.x < p1.x;
    if (IsAlongZ(d)) return p1.z < p2.z;
    if (IsInXYPlane(d)) return p2.x < p1.x;
    if (IsNearZero(d.x)) return p1.z < p2.z;
    return false;
}

// ---- orientation

void TFrameModel::OrientEntry(int r) {
    const TDesignEntries entries(*this);
    const int a = entries.EndJoint(r, 1), b = entries.EndJoint(r, 2);
    if (a < 1 || b < 1) return;
    const TPoint3D d = SubtractVectors(entries.EndPoint(r, 2), entries.EndPoint(r, 1));
    for (int32_t m : entries.Members(r)) RefreshPointLoadDistances(m);
    // Every reversal carries the loads with it, so that they stay where they act.
    if (BreaksDirectionRule(Joints.At(a).Position, Joints.At(b).Position, d)) ReverseEntry(r, true);
}

void TFrameModel::OrientSpringMember(int s) {
    TSpringMember& spring = SpringMembers.At(s);
    const TPoint3D d = SubtractVectors(SpringMemberEndPosition(*this, s, 2), SpringMemberEndPosition(*this, s, 1));
    if (!BreaksDirectionRule(Joints.At(spring.EndJoint(1)).Position, Joints.At(spring.EndJoint(2)).Position, d))
        return;
    // The offsets stay with their joints and the negated roll keeps the springs'
    // axes where they were (see ReverseMember).
    spring.EndJoints = {spring.EndJoints[1], spring.EndJoints[0]};
    const TPoint3D offset1 = spring.EndOffsets[0], offset2 = spring.EndOffsets[1];
    spring.SetEndOffset(1, offset2);
    spring.SetEndOffset(2, offset1);
    if (spring.RollAngle != 0.0) spring.RollAngle = -spring.RollAngle;
}

void TFrameModel::ReorientAtJoint(int j) {
    const TSmallList& connected = Joints.At(j).ConnectedMembers;
    const TDesignEntries entries(*this);
    auto endsAt = [&](int k) { return entries.EndJoint(k, 1) == j || entries.EndJoint(k, 2) == j; };
    if (connected.IsFull()) {
        // The joint's list holds only the first members at it: look at every entry.
        for (int k = 1; k <= DesignEntries.Count(); ++k)
            if (endsAt(k)) OrientEntry(k);
    } else {
        // Only the entries of the members at the joint can end there; each is turned once.
        std::vector<int> done;
        for (int i = 1; i <= connected.Count; ++i) {
            const int m = connected.At(i);
            if (m < 1 || m > DesignEntries.MemberEntry.Count()) continue;
            const int k = DesignEntries.MemberEntry.At(m);
            if (k < 1 || k > DesignEntries.Count() || std::find(done.begin(), done.end(), k) != done.end()) continue;
            done.push_back(k);
            if (endsAt(k)) OrientEntry(k);
        }
    }
    for (int s = 1; s <= SpringMembers.Count(); ++s) {
        const TSpringMember& spring = SpringMembers.At(s);
        if (spring.EndJoint(1) == j || spring.EndJoint(2) == j) OrientSpringMember(s);
    }
}

void TFrameModel::RelinkDesignMembers() {
    for (int k = 1; k <= DesignEntries.Count(); ++k) OrientEntry(k);
    for (int s = 1; s <= SpringMembers.Count(); ++s) OrientSpringMember(s);
}

void TFrameModel::ReverseEntry(int r, bool loads) {
    if (r > 0) {
        const int32_t entry = DesignEntries.Entries.At(r);
        if (entry > 0) {
            int32_t& flag = DesignMembers.At(entry).DesignKind;
            flag = flag == 0 ? 1 : 0;
        }
    }
    for (int32_t m : TDesignEntries(*this).Members(r)) ReverseMember(m, loads);
}

void TFrameModel::ReverseMember(int m, bool loads) {
    TMember& member = Members.At(m);
    Members.SetEndJoints(m, member.EndJoint(2), member.EndJoint(1));
    TEndFixity fixity;
    for (int k = 1; k <= 6; ++k) {
        fixity.SetFixed(1, k, member.EndFixity.IsFixed(2, k));
        fixity.SetFixed(2, k, member.EndFixity.IsFixed(1, k));
    }
    for (int bit = 1; bit <= 4; ++bit) fixity.SetBit(bit, false);
    member.EndFixity = fixity;
    const TPoint3D offset1 = member.EndOffsets[0], offset2 = member.EndOffsets[1];
    member.SetEndOffset(1, offset2);
    member.SetEndOffset(2, offset1);
    // Local x turns round, and with the roll kept one of y and z would swing
    // through twice the roll: the negated roll keeps the section where it was.
    if (member.RollAngle != 0.0) member.RollAngle = -member.RollAngle;
    if (loads) ReverseMemberLoads(m);
}

void TFrameModel::ReverseMemberLoads(int m) {
    // Which local axes turned round: the member's axes now against those it had
    // before its ends were exchanged.
    const TMember& member = Members.At(m);
    const TPoint3D d = SubtractVectors(MemberEndPosition(*this, m, 2), MemberEndPosition(*this, m, 1));
    const TMatrix3 now = MemberAxesFromDirection(d, member.RollAngle);
    const TMatrix3 was = MemberAxesFromDirection(ScaledVector(d, -1.0), -member.RollAngle);
    std::array<bool, 3> turned{};
    for (int a = 0; a < 3; ++a)
        turned[a] = now[0][a] * was[0][a] + now[1][a] * was[1][a] + now[2][a] * was[2][a] < 0.0;
    for (int c = 1; c <= LoadCases.Count(); ++c) {
        TLoadCase& lc = LoadCases.Case(c);
        if (lc.IsFactored()) continue;
        for (int i = 1; i <= lc.MemberLoads.Count(); ++i) {
            const TMemberLoad& load = lc.MemberLoads.At(i);
            if (load.Member != m) continue;
            const TLoadKindCode kind = lc.MemberLoadKind(i);
            const double left = load.LeftDistance, right = load.RightDistance;
            double m1 = load.LeftMagnitude, m2 = load.RightMagnitude;
            if (kind.IsDistributed()) std::swap(m1, m2);
            if (kind.Valid() && !kind.Global && turned[kind.Axis - 1]) {
                m1 = -m1;
                m2 = -m2;
            }
            lc.SetMemberLoadValue1(i, right);
            lc.SetMemberLoadValue2(i, left);
            lc.SetMemberLoadValue3(i, m1);
            lc.SetMemberLoadValue4(i, m2);
        }
        // A temperature difference across a local axis that turned round changes sides.
        for (int i = 1; i <= lc.ThermalLoads.Count(); ++i) {
            const TThermalLoad& load = lc.ThermalLoads.At(i);
            if (load.Member != m || load.Axis < 2 || load.Axis > 3 || !turned[load.Axis - 1]) continue;
            const double top = load.TopTemp, bottom = load.BottomTemp;
            lc.SetThermalLoadValue1(i, bottom);
            lc.SetThermalLoadValue2(i, top);
        }
    }
}

void TFrameModel::RefreshPointLoadDistances(int m) {
    const double length = Distance3(MemberEndPosition(*this, m, 1), MemberEndPosition(*this, m, 2));
    for (int c = 1; c <= LoadCases.Count(); ++c) {
        TLoadCase& lc = LoadCases.Case(c);
        if (lc.IsFactored()) continue;
        for (int i = 1; i <= lc.MemberLoads.Count(); ++i) {
            const TMemberLoad& load = lc.MemberLoads.At(i);
            if (load.Member != m || !(lc.IsPointLoad(i) || lc.IsMomentLoad(i))) continue;
            const double right = length - load.LeftDistance;
            if (load.RightDistance != right) lc.SetMemberLoadValue2(i, right);
        }
    }
}

// ---- tests on lists of members

int SameDirection(const TFrameModel& model, const TIntList& members, double toleranceDegrees) {
    if (members.Count() <= 1) return 1;
    const auto direction = [&model](int m) {
        return SubtractVectors(MemberEndPosition(model, m, 2), MemberEndPosition(model, m, 1));
    };
    const TPoint3D d1 = direction(members.At(1));
    const double limit = std::cos(toleranceDegrees * std::numbers::pi / 180.0);
    for (int i = 2; i <= members.Count(); ++i) {
        const int m = members.At(i);
        const TPoint3D di = direction(m);
        const double l1 = Length3(d1), li = Length3(di);
        if (l1 < 1e-12 || li < 1e-12) return 0;
        if (std::fabs(Dot3(d1, di)) / (l1 * li) < limit) return 0;
    }
    return 1;
}

int SameRollAngle(const TFrameModel& model, const TIntList& members, double toleranceDegrees) {
    if (members.Count() == 0) return 1;
    const double first = model.Members.At(members.At(1)).RollAngle;
    const double limit = toleranceDegrees * std::numbers::pi / 180.0;
    for (int32_t m : members)
        if (std::fabs(first - model.Members.At(m).RollAngle) > limit) return 0;
    return 1;
}

int SameSection(const TFrameModel& model, const TIntList& members) {
    if (members.Count() == 0) return 1;
    const SectionRef first = model.Members.At(members.At(1)).Section;
    for (int32_t m : members) {
        const SectionRef s = model.Members.At(m).Section;
        if (s.group != first.group || s.section != first.section) return 0;
    }
    return 1;
}

}  // namespace bw
