// Read-mostly services of the frame model: sections by member, joint axes,
// bounding boxes, lengths, case counts and the one-time update of old 2D load kinds.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/geometry/MemberTransform.h"
#include "model/queries/SectionFlips.h"
#include "model/records/FrameModel.h"
#include "platform/BusyInput.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"

namespace bw {

namespace {

constexpr double kDefaultSectionDepth = 0.15;  // metres, for drawing a member without a section

// End e of a member or spring member: the joint plus the offset in use.
TPoint3D EndOf(const TJointList& joints, const TMemberCommon& m, int e) {
    TPoint3D p = joints.At(m.EndJoint(e)).Position;
    if (!m.HasEndOffset(e)) return p;
    TPoint3D offset = m.EndOffsets[e == 1 ? 0 : 1];
    // The turn uses the two joint positions and the roll angle; axes taken from the offset ends
    // would need the very offsets being resolved here.
    if (m.MemberFlags & MemberFlag::OffsetsInMemberAxes)
        MemberToGlobalVector(joints.At(m.EndJoint(1)).Position, joints.At(m.EndJoint(2)).Position, m.RollAngle,
                             offset.x, offset.y, offset.z);
    return AddVectors(p, offset);
}

// The first point sets all six sides, whatever the box held before; from then on a point can push
// a side outwards but not pull it in.
void Widen(std::array<double, 6>& box, const TPoint3D& p, bool& any) {
    const double v[3] = {p.x, p.y, p.z};
    for (int i = 0; i < 3; ++i) {
        if (!any || v[i] < box[i]) box[i] = v[i];
        if (!any || v[i] > box[i + 3]) box[i + 3] = v[i];
    }
    any = true;
}

void DebugPrint(const char* format, int value) {
    std::fprintf(stderr, format, value);
    std::fputc('\n', stderr);
}

}  // namespace

int FlippedPropertyNumber(int p, bool flipXX, bool flipYY) {
    if (flipXX && (p == 14 || p == 15)) p = p == 14 ? 15 : 14;
    if (flipYY && (p == 16 || p == 17)) p = p == 16 ? 17 : 16;
    return p;
}

// Sorts a roll angle in radians into the quarter turns that Update2DLoadKinds works with: 1 for
// none, 2 for pi/2, 3 for -pi/2 and 4 for pi. The comparison allows for rounding, so 1.570796 is
// class 2; other angles give 0.
int RollAngleClass(double beta) {
    constexpr double t = 0.00001;
    constexpr double pi = std::numbers::pi;
    if (std::fabs(beta) < t) return 1;
    if (std::fabs(beta - pi / 2) < t) return 2;
    if (std::fabs(beta + pi / 2) < t) return 3;
    if (std::fabs(beta - pi) < t) return 4;
    return 0;
}

// ---- sections

int TFrameModel::GetMemberSection(int m, int& group, int& section) const {
    // Both outputs are written even when the result is 0, so a caller has to test the result
    // before using them.
    const SectionRef ref = Members.At(m).Section;
    group = ref.group;
    section = ref.section;
    return group > 0 && section > 0;
}

int TFrameModel::GetMemberSectionRef(int m, SectionRef& ref) const {
    ref = Members.At(m).Section;
    return ref.group > 0 && ref.section > 0;
}

int TFrameModel::SetMemberSection(const TSectionLibrary& sections, int m, SectionRef ref, bool refresh) {
    // The reference is stored before the refresh, which is handed this model and so can see the
    // new section. It is not checked against the library, and the return value is 1 in each case.
    Members.At(m).Section = ref;
    if (refresh && DesignDataOn == 1 && m <= DesignEntries.MemberEntry.Count()) {
        const int k = DesignEntries.MemberEntry.At(m);
        // The way to the design record runs from member to entry to entry id to slot; a member
        // without an entry, or an entry without a slot, has no record to refresh.
        const int slot = k >= 1 ? DesignData.SlotOf(EntryIdOf(k)) : 0;
        if (slot > 0) DesignData.Records.At(slot).RefreshSectionData(*this, sections, k);
    }
    return 1;
}

int TFrameModel::LookUpMemberSection(const TSectionLibrary& sections, int m, int p, double& value) const {
    value = 0.0;
    int g = 0, s = 0;
    if (!GetMemberSection(m, g, s) || !sections.IsValidSection(g, s)) return 0;
    const uint16_t flags = Members.At(m).MemberFlags;
    const int q = FlippedPropertyNumber(p, flags & MemberFlag::FlipXX, flags & MemberFlag::FlipYY);
    double v = 0.0;
    if (!GetSectionProperty(sections, SectionRef{g, s}, q, v)) return 0;
    value = v;
    return 1;
}

int TFrameModel::MemberHasProperty(const TSectionLibrary& sections, int m, int p) const {
    const TMember& member = Members.At(m);
    if (member.Section.group < 1) return 0;
    const int q = FlippedPropertyNumber(p, member.MemberFlags & MemberFlag::FlipXX,
                                        member.MemberFlags & MemberFlag::FlipYY);
    return GroupHasProperty(sections, member.Section.group, q);
}

double TFrameModel::MemberSectionValue8(const TSectionLibrary& sections, int m) const {
    double v = 0.0;
    // The lookup result, not the size of v, picks the fallback: a section whose property reads 0.0
    // returns 0.0, not 0.15.
    return LookUpMemberSection(sections, m, 8, v) ? v : kDefaultSectionDepth;
}

double TFrameModel::MemberSectionValue9(const TSectionLibrary& sections, int m) const {
    double v = 0.0;
    return LookUpMemberSection(sections, m, 9, v) ? v : 0.0;
}

double TFrameModel::MemberSectionProperty(const TSectionLibrary& sections, int m, int axis) const {
    const SectionRef ref = Members.At(m).Section;
    if (!sections.IsValidSection(ref.group, ref.section)) return 0.0;
    return SectionShearArea(sections, ref, axis);
}

int TFrameModel::IsSectionUsed(int g, int s) const {
    for (const TMember& m : Members)
        if (m.Section.group == g && m.Section.section == s) return 1;
    return 0;
}

// Keeps the members' references in step when section s leaves group g. With s = 3, members on 3
// lose their section, 4 becomes 3, and 2 stays. Call it once for each removal, as a second call
// would shift the later sections again.
int TFrameModel::SectionDeleted(int g, int s) {
    int changed = 0;
    for (TMember& m : Members) {
        if (m.Section.group != g || m.Section.section < s) continue;
        if (m.Section.section == s)
            m.Section = SectionRef{};
        else
            --m.Section.section;
        changed = 1;
    }
    return changed;
}

// ---- geometry and counts

TPoint3D TFrameModel::JointAxisAngles(int j) const {
    const TJoint& joint = Joints.At(j);
    if (joint.IsLinked(0)) {
        // A link group comes before the joint's own axes. The first group number above 0 settles
        // the answer, and one beyond the list gives zero angles without trying HasLocalAxes. A
        // linked joint with no such number falls through to its own axes.
        for (int16_t g : joint.LinkGroups)
            if (g > 0) return g <= LinkGroups.Count() ? LinkGroups.At(g).Vector : TPoint3D{};
    }
    if (joint.HasLocalAxes()) return joint.Orientation;
    return {};
}

TPoint3D TFrameModel::MemberEndPosition(int m, int e) const { return EndOf(Joints, Members.At(m), e); }

TPoint3D TFrameModel::SpringMemberEndPosition(int i, int e) const { return EndOf(Joints, SpringMembers.At(i), e); }

int TFrameModel::GetBoundingBox(std::array<double, 6>& box, int kind, int s,
                                const std::function<bool(int)>& insideClipBox) const {
    auto takeJoint = [&](int j) {
        if (kind == 1) return true;
        if (kind == 2) return Joints.IsShownByMask(j) && (!insideClipBox || insideClipBox(j));
        if (kind == 3) return s == 0 || IsJointInSet(j, s);
        return false;
    };
    auto takeMember = [&](int m) {
        if (kind == 1) return true;
        if (kind == 2) {
            const TMember& member = Members.At(m);
            return Members.IsShownByMask(m) &&
                   (!insideClipBox || (insideClipBox(member.EndJoint(1)) && insideClipBox(member.EndJoint(2))));
        }
        if (kind == 3) return s == 0 || IsMemberInSet(m, s);
        return false;
    };
    std::array<double, 6> found{};
    bool any = false;
    for (int j = 1; j <= Joints.Count(); ++j)
        if (takeJoint(j)) Widen(found, Joints.At(j).Position, any);
    for (int m = 1; m <= Members.Count(); ++m) {
        if (!takeMember(m)) continue;
        for (int e = 1; e <= 2; ++e)
            if (Members.At(m).HasEndOffset(e)) Widen(found, MemberEndPosition(m, e), any);
    }
    // The box is built in a local and copied out at the end, so the caller's box keeps its old
    // contents when nothing was taken.
    if (any) box = found;
    return any ? 1 : 0;
}

void TFrameModel::EntryMemberToGlobal(int e, TPoint3D& v, const TMemberGeometrySource& source,
                                      bool displaced) const {
    const int m = EntryIdOf(e);
    if (m < 1 || m > Members.Count()) return;
    MemberToGlobalVectorForMember(source, m, v.x, v.y, v.z, displaced);
}

double TFrameModel::LongestMemberLength() const {
    double longest = 0.0;
    for (int m = 1; m <= Members.Count(); ++m)
        longest = std::fmax(longest, Distance3(MemberEndPosition(m, 1), MemberEndPosition(m, 2)));
    return longest;
}

double TFrameModel::EntryLength(int entryId) const {
    const auto memberLength = [this](int m) {
        return m >= 1 && m <= Members.Count() ? Distance3(MemberEndPosition(m, 1), MemberEndPosition(m, 2)) : 0.0;
    };
    // The sign of the id tells the two cases apart: -7 is member 7 by itself, while 7 is design
    // member 7, whose members' lengths are added up. Member numbers out of range add 0.0 and do
    // not stop the sum.
    if (entryId < 0) return memberLength(-entryId);
    if (entryId == 0 || entryId > DesignMembers.Count()) return 0.0;
    double length = 0.0;
    for (int32_t m : DesignMembers.At(entryId).MemberNumbers) length += memberLength(m);
    return length;
}

// Length is a stored copy of the distance between the offset ends at the time of the call, so run
// this after joints or offsets move and before Length is read.
void TFrameModel::ComputeMemberGeometry(bool designLengths) {
    for (int m = 1; m <= Members.Count(); ++m)
        Members.At(m).Length = Distance3(MemberEndPosition(m, 1), MemberEndPosition(m, 2));
    for (int i = 1; i <= SpringMembers.Count(); ++i)
        SpringMembers.At(i).Length = Distance3(SpringMemberEndPosition(i, 1), SpringMemberEndPosition(i, 2));
    if (!designLengths || DesignDataOn != 1) return;
    for (int k = 1; k <= DesignEntries.Count(); ++k) {
        const int slot = DesignData.SlotOf(EntryIdOf(k));
        if (slot > 0) DesignData.Records.At(slot).SetLengthByMask(GetEntryStoredLength(k), false);
    }
}

int TFrameModel::RefreshDesignLengths(const TSectionLibrary& sections, bool all, int entry) {
    if (DesignDataOn != 1) return 1;
    // With all off the loop runs once, for entry itself; the range test below drops an entry
    // outside 1 to Count, and the result is still 1.
    for (int k = all ? 1 : entry; k <= (all ? DesignEntries.Count() : entry); ++k) {
        if (k < 1 || k > DesignEntries.Count()) continue;
        const int slot = DesignData.SlotOf(EntryIdOf(k));
        if (slot > 0) DesignData.Records.At(slot).SetLengths(*this, sections, k);
    }
    return 1;
}

int TFrameModel::TotalJointLoads() const {
    int n = 0;
    // Factored cases are counted too; unlike Update2DLoadKinds there is no IsFactored test.
    for (int c = 1; c <= LoadCases.Count(); ++c) n += LoadCases.Case(c).JointLoads.Count();
    return n;
}

int TFrameModel::TotalMemberLoads() const {
    int n = 0;
    for (int c = 1; c <= LoadCases.Count(); ++c) n += LoadCases.Case(c).MemberLoads.Count();
    return n;
}

int TFrameModel::TotalThermalLoads() const {
    int n = 0;
    for (int c = 1; c <= LoadCases.Count(); ++c) n += LoadCases.Case(c).ThermalLoads.Count();
    return n;
}

int TFrameModel::CountCases(int family) const {
    switch (family) {
        case 0: return LoadCases.Count();
        case 1: return DynamicCaseCount;
        case 2: return TimeHistoryCases.Count();
        default: return 0;
    }
}

int TFrameModel::CaseSelectionKind(int kind, int /*subKind*/, int index) const {
    // The index is 1-based, and one outside the list reads as 0; kind 1 answers 1 without looking
    // at the index.
    if (kind == 0) return index >= 1 && index <= LoadCases.Count() ? LoadCases.Case(index).Active : 0;
    if (kind == 1) return 1;
    if (kind == 2) return index >= 1 && index <= TimeHistoryCases.Count() ? TimeHistoryCases.Case(index).Activity : 0;
    return 0;
}

// ---- old 2D load kinds

namespace {

// True when the load changed.
bool Update2DMbrLoadKind(TLoadCase& c, int i, int rollClass) {
    const TMemberLoad& load = c.MemberLoads.At(i);
    // The marked state is noted here and handed to SetMemberLoadKind below, so that changing the
    // kind does not lose it.
    const bool marked = load.Kind > kSelfWeightKindLimit;
    const int k = EffectiveLoadKind(load.Kind);
    if (k == -4 || k == -3) return false;
    if (k != -14 && k != -13) {
        DebugPrint("Update2DMbrLoadKind:This local load should not be here <%i> ", k);
        return false;
    }
    int to = k;
    bool flip = false;
    // Traced for kind -13 with magnitudes 5 and 5: class 2 gives -23 with 5, class 3 gives -23
    // with -5, and class 4 keeps -13 with -5.
    if (rollClass == 2) to = k - 10;
    if (rollClass == 3) {
        to = k - 10;
        flip = true;
    }
    if (rollClass == 4) flip = true;
    if (to == k && !flip) return false;
    // A flipped load acts the other way: its magnitudes change sign, its positions stay.
    if (flip) {
        const double a = load.LeftMagnitude, b = load.RightMagnitude;
        c.SetMemberLoadValue3(i, -a);
        c.SetMemberLoadValue4(i, -b);
    }
    if (to != k) c.SetMemberLoadKind(i, static_cast<int16_t>(to), marked);
    return true;
}

bool Update2DThermLoadKind(TLoadCase& c, int i, int rollClass) {
    const TThermalLoad& load = c.ThermalLoads.At(i);
    if (load.Axis != 2) {
        DebugPrint("Update2DThermLoadKind:This Axis should not be here <%i> ", load.Axis);
        return false;
    }
    // Both temperatures are copied first because load refers to the record being changed; reading
    // it between the two setters could return a value already replaced.
    const double top = load.TopTemp, bottom = load.BottomTemp;
    // Class 2 moves the load to axis 3 and swaps its sides, class 3 just moves it, and class 4
    // just swaps.
    const bool swap = rollClass == 2 || rollClass == 4;
    if (rollClass == 2 || rollClass == 3) c.SetThermalLoadAxis(i, 3);
    if (swap) {
        c.SetThermalLoadValue1(i, bottom);
        c.SetThermalLoadValue2(i, top);
    }
    return rollClass >= 2 && rollClass <= 4;
}

}  // namespace

// Run it once per model: a class 4 member keeps its load kinds, so a second run would turn its
// magnitudes and temperatures back. The result is 1 when a load changed.
int TFrameModel::Update2DLoadKinds() {
    plat::BusyPump& busy = plat::CurrentBusyPump();
    bool any = false;
    for (int m = 1; m <= Members.Count(); ++m) {
        const int rollClass = RollAngleClass(Members.At(m).RollAngle);
        // Members of class 0 or 1 are left as they are, so the two helpers are called with 2, 3 or
        // 4.
        if (rollClass < 2) continue;
        for (int c = 1; c <= LoadCases.Count(); ++c) {
            TLoadCase& lc = LoadCases.Case(c);
            if (lc.IsFactored()) continue;
            for (int i = 1; i <= lc.MemberLoads.Count(); ++i) {
                if (lc.MemberLoads.At(i).Member != m || !lc.IsLocalMemberLoad(i)) continue;
                busy.Pump();
                // The helper stands first in the or: with any in front, the loads after the first
                // change would be skipped.
                any = Update2DMbrLoadKind(lc, i, rollClass) || any;
            }
            for (int i = 1; i <= lc.ThermalLoads.Count(); ++i) {
                if (lc.ThermalLoads.At(i).Member != m) continue;
                busy.Pump();
                any = Update2DThermLoadKind(lc, i, rollClass) || any;
            }
        }
    }
    return any ? 1 : 0;
}

}  // namespace bw
