/*
 * Copies selected parts of a frame model, and merges one model into another with its joints moved
 * by a transform. Extraction fills a scratch model with the selected members, their joints and the
 * chosen attributes; merging then appends that model to the target once per copy. Two maps from
 * source to target numbers, counted from 1, carry every reference across, and a bit set marks
 * source joints that fell on existing target joints. Merging works on a private copy of the
 * target, which is swapped in only after success, so a failure part way leaves the target's
 * contents alone.
 */
#include "model/merge/ModelMerge.h"

#include <cmath>

#include "core/strings/BitSet.h"
#include "core/strings/StringLists.h"
#include "model/file/FileMessages.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "model/records/StoredValues.h"
#include "model/state/ModelSwap.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// Distance from the axis or centre up to which a point has no usable direction; dividing by it
// would blow up the radial step.
constexpr double kOnAxis = 1e-6;
constexpr char kDesignMemberPrefix[] = "D";

void TurnAboutY(double& x, double& z, double angle) {
    // The angle is in radians. A quarter turn takes x = 1, z = 0 to x = 0, z = -1. Both results
    // are worked out before either is stored, since each needs both old values.
    const double c = std::cos(angle), s = std::sin(angle);
    const double nx = x * c + z * s;
    const double nz = z * c - x * s;
    x = nx;
    z = nz;
}

bool SizeMap(TIntList& map, int n) {
    if (!map.SetSize(n)) return false;
    // 0 stands for "no counterpart in the target", as numbers count from 1.
    for (int32_t& v : map) v = 0;
    return true;
}

template <class List>
int FindByName(const List& list, const std::string& name) {
    for (int i = 1; i <= list.Count(); ++i)
        if (list.At(i).Name == name) return i;
    return 0;
}

// The copy at position p gets prefix + k for the least k >= p that no set of
// the list carries, the copy under its old name included.
template <class List>
void NameCopiedSet(List& list, int p, const std::string& prefix) {
    // The copy is already in the list, so its own name is found at once and it is always renamed.
    // With prefix D and p = 3, a copy named D1 becomes D3, or D4 if D3 is taken.
    std::string candidate = list.At(p).Name;
    int k = p;
    while (FindByName(list, candidate) != 0) candidate = prefix + std::to_string(k++);
    SetShortName(list.At(p), candidate, false);
}

double SourceMemberLength(const TFrameModel& source, int m) {
    const TPoint3D a = MemberEndPosition(source, m, 1), b = MemberEndPosition(source, m, 2);
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

bool InDesignMember(const TFrameModel& model, int m) {
    for (const TDesignMember& d : model.DesignMembers) {
        int position = 0;
        if (d.MemberNumbers.Find(1, m, position)) return true;
    }
    return false;
}

bool FirstOfDesignMember(const TFrameModel& model, int m) {
    for (const TDesignMember& d : model.DesignMembers)
        if (d.MemberNumbers.Count() > 0 && d.MemberNumbers.At(1) == m) return true;
    return false;
}

bool MergeStaticLoads(TFrameModel& target, const TFrameModel& source, const TMergeOptions& o,
                      const TIntList& jointMap, const TIntList& memberMap, const TBitSet& matched) {
    // Cases are paired by position, so loads could land in a case of another type if the layouts
    // differed; the whole merge fails instead.
    if (!target.LoadCases.SameCaseTypes(source.LoadCases)) return false;
    bool added = false;
    for (int i = 1; i <= source.LoadCases.Count(); ++i) {
        const TLoadCase& from = source.LoadCases.Case(i);
        // Factored cases are not copied; they are rebuilt below from the cases that received
        // loads.
        if (from.IsFactored()) continue;
        TLoadCase& to = target.LoadCases.Case(i);
        if (o.JointLoads)
            for (const TJointLoad& l : from.JointLoads) {
                // A joint that coincides with a target joint brings no loads, so the target's
                // loads there are not doubled. Members need no such test, because each source
                // member is added as a new one.
                if (l.Joint < 1 || l.Joint > jointMap.Count() || matched.IsSet(l.Joint)) continue;
                if (to.AppendJointLoadCopy(jointMap.At(l.Joint), l) != 0) return false;
                added = true;
            }
        if (o.MemberLoads) {
            for (const TMemberLoad& l : from.MemberLoads) {
                if (l.Member < 1 || l.Member > memberMap.Count()) continue;
                // l.Member is a source number, so the length is measured in the source, while the
                // load itself goes to the mapped number.
                if (to.AppendMemberLoadCopy(memberMap.At(l.Member), l, SourceMemberLength(source, l.Member)) != 0)
                    return false;
                added = true;
            }
            for (const TThermalLoad& l : from.ThermalLoads) {
                if (l.Member < 1 || l.Member > memberMap.Count()) continue;
                if (to.AppendThermalLoadCopy(memberMap.At(l.Member), l) != 0) return false;
                added = true;
            }
        }
    }
    // Without an added load the factored cases still hold, and the rebuild is left out.
    return !added || target.LoadCases.RebuildFactoredCases(true) == 0;
}

bool MergeTimeHistoryLoads(TFrameModel& target, const TFrameModel& source, const TMergeOptions& o,
                           const TIntList& jointMap, const TBitSet& matched) {
    // Checked before the joint-loads flag, so differing cases fail the merge even when no load
    // would be copied.
    if (!target.TimeHistoryCases.SameLayout(source.TimeHistoryCases)) return false;
    if (!o.JointLoads) return true;
    for (int i = 1; i <= source.TimeHistoryCases.Count(); ++i) {
        const TTimeHistoryCase& from = source.TimeHistoryCases.Case(i);
        // Only dynamic cases have joint loads to pass on; the target's seismic excitations stay as
        // they are.
        if (from.Kind != TimeHistoryKind::Dynamic) continue;
        for (const TTimeHistoryLoad& l : from.Loads) {
            if (l.Joint < 1 || l.Joint > jointMap.Count() || matched.IsSet(l.Joint)) continue;
            if (target.TimeHistoryCases.Case(i).AddJointLoadCopy(jointMap.At(l.Joint), l) != 0) return false;
        }
    }
    return true;
}

void RebuildAfterCopy(TFrameModel& target) {
    target.RebuildAdjacency();
    target.Observer().CountsChanged(target);
    target.RebuildLinks();
}

}  // namespace

void TMergeOptions::SetAllFlags(int value) {
    // Connect and Tolerance are not among these, so clearing the attributes still lets copies join
    // up with existing joints.
    Supports = Springs = Masses = SpringMembers = LinkGroups = DesignMembers = Groups = DesignData = StaticLoads =
        TimeHistoryLoads = MemberLoads = JointLoads = value;
}

TPoint3D TCopyTransform::Apply(const TPoint3D& p, int n) const {
    // Each copy is worked out from the original point with n whole steps, not from the copy before
    // it, so rounding does not add up along a row of copies.
    TPoint3D q = p;
    if (n == 0) return q;
    switch (Kind) {
        case CopyKind::Linear:
            q.x += n * A;
            q.y += n * B;
            q.z += n * C;
            break;
        case CopyKind::Cylindrical: {
            // A is the step away from the y axis, B the step along it and C the turn about it.
            // With A = 5 and no turn, copy 1 of x = 3, z = 4 has r = 5 and moves to x = 6, z = 8,
            // at radius 10. A point on the axis only moves along y.
            const double r = std::sqrt(q.x * q.x + q.z * q.z);
            if (r > kOnAxis) {
                q.x += n * A * q.x / r;
                q.z += n * A * q.z / r;
                TurnAboutY(q.x, q.z, n * C);
            }
            q.y += n * B;
            break;
        }
        case CopyKind::Spherical: {
            const double rho = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
            // The centre has no direction to move in and no turn changes it, so it stays.
            if (rho <= kOnAxis) break;
            const double r = std::sqrt(q.x * q.x + q.z * q.z);
            if (r > kOnAxis) {
                q.x += n * A * q.x / rho;
                q.z += n * A * q.z / rho;
            }
            // The y part is outside the test above: a point on the y axis still moves outward, so
            // y = 2 with A = 1 gives y = 3 for copy 1.
            q.y += n * A * p.y / rho;
            const double alpha = n * B;
            // First the turn by B in the x-y plane, then the turn by C about y. Turns about
            // different axes do not commute, so swapping them puts the copies elsewhere.
            const double x = q.x * std::cos(alpha) - q.y * std::sin(alpha);
            const double y = q.x * std::sin(alpha) + q.y * std::cos(alpha);
            q.x = x;
            q.y = y;
            TurnAboutY(q.x, q.z, n * C);
            break;
        }
        default: break;
    }
    return q;
}

int FindMemberBetween(const TFrameModel& model, int a, int b) {
    for (int m = 1; m <= model.Members.Count(); ++m) {
        const auto& ends = model.Members.At(m).EndJoints;
        // The direction of a member does not matter: 3 to 7 and 7 to 3 are the same connection.
        if ((ends[0] == a && ends[1] == b) || (ends[0] == b && ends[1] == a)) return m;
    }
    return 0;
}

int ReserveForCopies(TFrameModel& target, const TFrameModel& source, int n) {
    const int64_t k = n < 0 ? 0 : n;
    // Multiplied in 64 bits and capped: 100000 copies of 30000 joints would be 3000000000, beyond
    // an int, and is asked for as 2147483647. A negative n asks for nothing.
    auto times = [k](int count) { return static_cast<int>(std::min<int64_t>(k * count, INT32_MAX)); };
    if (target.ReserveAdditional(times(source.Joints.Count()), times(source.Members.Count()),
                                 times(source.Supports.Count()), times(source.Springs.Count()),
                                 times(source.Masses.Count()), times(source.SpringMembers.Count())))
        return 1;
    ShowLowMemoryWarning(texts::LowMemoryReasons::DuplicateMembers);
    return 0;
}

namespace {

// The merge itself, on a model that only the caller sees: a failure part way leaves
// records behind in it.
int MergeInto(TFrameModel& target, const TFrameModel& source, const TMergeOptions& o,
              const TCopyTransform& transform, int n, std::string& message, bool rebuild) {
    TIntList jointMap, memberMap;
    TBitSet matched;
    if (!SizeMap(jointMap, source.Joints.Count()) || !SizeMap(memberMap, source.Members.Count()) ||
        !matched.SetSize(source.Joints.Count()))
        return 0;

    bool overlap = false;
    if (o.Connect) {
        // All joints are matched before the first one is added, so joints of one copy are not
        // matched with each other, though they can meet those of an earlier copy.
        for (int j = 1; j <= source.Joints.Count(); ++j) {
            int found = 0;
            if (target.FindJoint(transform.Apply(source.Joints.At(j).Position, n), found, 0, false, o.Tolerance)) {
                jointMap.At(j) = found;
                matched.Set(j);
            }
        }
        for (const TMember& m : source.Members) {
            const int a = m.EndJoints[0], b = m.EndJoints[1];
            // A member can lie on an existing one only if both its ends met target joints.
            if (!matched.IsSet(a) || !matched.IsSet(b)) continue;
            if (FindMemberBetween(target, jointMap.At(a), jointMap.At(b)) != 0) {
                message = GetStrMenuText(texts::MergeMessages::Overlap);
                overlap = true;
                break;
            }
        }
    }
    if (!ReserveForCopies(target, source, 1)) return 0;
    // Refused before any record is added; `message` tells the reason.
    if (overlap) return 0;

    const int jointsBefore = target.Joints.Count();
    const int added = source.Joints.Count() - matched.CountSet();
    for (int j = 1; j <= source.Joints.Count(); ++j) {
        if (matched.IsSet(j)) continue;
        const TJoint& joint = source.Joints.At(j);
        if (!target.AddJoint(transform.Apply(joint.Position, n), &joint, added)) return 0;
        // The new joint is the last one, so the count is its number. After this loop every source
        // joint has a target number, matched or new.
        jointMap.At(j) = target.Joints.Count();
    }
    for (int m = 1; m <= source.Members.Count(); ++m) {
        const TMember& member = source.Members.At(m);
        const int a = member.EndJoints[0], b = member.EndJoints[1];
        // The ends index jointMap, so they are checked against its size first.
        if (a < 1 || a > jointMap.Count() || b < 1 || b > jointMap.Count()) return 0;
        if (!target.AddMemberRecord(jointMap.At(a), jointMap.At(b), member, nullptr)) return 0;
        memberMap.At(m) = target.Members.Count();
    }
    // Records are carried over only when both models have design data switched on.
    if (o.DesignData && source.DesignDataOn == 1 && target.DesignDataOn == 1) {
        for (int m = 1; m <= source.Members.Count(); ++m) {
            const int slot = source.DesignData.SlotOf(m);
            if (slot > 0 && !target.DesignData.StoreRecord(memberMap.At(m), source.DesignData.Records.At(slot)))
                return 0;
        }
    }
    if (o.SpringMembers)
        for (const TSpringMember& s : source.SpringMembers)
            if (!target.AddSpringMemberRecord(jointMap.At(s.EndJoints[0]), jointMap.At(s.EndJoints[1]), s)) return 0;
    auto copyRecords = [&](const auto& from, auto add) {
        for (const auto& r : from) {
            // An existing joint keeps its own support, spring or mass; the copy's record for it is
            // dropped.
            if (r.Joint < 1 || r.Joint > jointMap.Count() || matched.IsSet(r.Joint)) continue;
            if (!add(jointMap.At(r.Joint), r)) return false;
        }
        return true;
    };
    if (o.Supports &&
        !copyRecords(source.Supports, [&](int a, const TJointSupport& r) { return target.AddSupportRecord(a, r); }))
        return 0;
    if (o.Springs &&
        !copyRecords(source.Springs, [&](int a, const TJointSpring& r) { return target.AddSpringRecord(a, r); }))
        return 0;
    if (o.Masses &&
        !copyRecords(source.Masses, [&](int a, const TJointMass& r) { return target.AddMassRecord(a, r); }))
        return 0;
    if (o.LinkGroups) {
        // Only joints this merge added stay in a copied link group.
        TIntList newOnly;
        if (newOnly.Assign(jointMap).TakeErrorCode() != 0) return 0;
        for (int32_t& v : newOnly)
            if (v <= jointsBefore) v = 0;
        const std::string prefix = GetStrMenuText(texts::GroupNames::Group);
        for (const TLinkGroup& group : source.LinkGroups) {
            if (!target.LinkGroups.Add(group)) return 0;
            const int p = target.LinkGroups.Count();
            target.LinkGroups.At(p).RenumberJoints(newOnly, true);
            NameCopiedSet(target.LinkGroups, p, prefix);
        }
    }
    if (o.DesignMembers)
        for (const TDesignMember& d : source.DesignMembers) {
            if (!target.DesignMembers.Add(d)) return 0;
            const int p = target.DesignMembers.Count();
            // Every source member was added above, so memberMap has no zeros and the copied set
            // keeps all its members.
            target.DesignMembers.At(p).MemberNumbers.Renumber(memberMap, false);
            NameCopiedSet(target.DesignMembers, p, kDesignMemberPrefix);
        }
    if (o.Groups)
        for (const TGroup& g : source.Groups) {
            if (!target.Groups.Add(g)) return 0;
            // Groups keep their names, unlike link groups and design members.
            target.Groups.Last().MemberNumbers.Renumber(memberMap, false);
        }
    if (o.StaticLoads && !MergeStaticLoads(target, source, o, jointMap, memberMap, matched)) return 0;
    if (o.TimeHistoryLoads && !MergeTimeHistoryLoads(target, source, o, jointMap, matched)) return 0;
    // Catches list errors from steps above that give no result to test, such as the renumbering.
    if (target.AnyListError() != 0) return 0;
    if (rebuild) RebuildAfterCopy(target);
    return 1;
}

// The target as it is, aside, for a merge to be built on; the low-memory warning and
// 0 when it cannot be copied.
int CopyForMerge(const TFrameModel& target, TFrameModel& merged) {
    if (CopyModelContents(target, merged)) return 1;
    ShowLowMemoryWarning(texts::LowMemoryReasons::DuplicateMembers);
    return 0;
}

// The merged copy takes the target's place, with what is kept per joint and member
// beside the model; after a failure only that is put back to the target's size. A copy
// moved beyond what the model file holds is a failure too, said in `message`.
int Conclude(TFrameModel& target, TFrameModel& merged, bool succeeded, std::string& message) {
    if (succeeded) {
        // Must come before the swap: afterwards the target would already hold the value that
        // cannot be stored.
        if (const auto fault = FirstUnstorableValue(merged)) {
            message = StoredValueFaultText(*fault);
            succeeded = false;
        }
    }
    if (succeeded) SwapModelContents(target, merged);
    // These calls follow the swap so that they see the counts the target ends up with: the merged
    // ones after success, the old ones after failure.
    target.Observer().CountsChanged(target);
    target.Observer().ResizeDesignResults(target.Members.Count());
    return succeeded ? 1 : 0;
}

}  // namespace

int MergeModel(TFrameModel& target, const TFrameModel& source, const TMergeOptions& options,
               const TCopyTransform& transform, int n, std::string& message, bool rebuild) {
    TFrameModel merged;
    if (!CopyForMerge(target, merged)) return 0;
    // n is the number of transform steps for this one copy; 0 leaves the source positions where
    // they are.
    return Conclude(target, merged, MergeInto(merged, source, options, transform, n, message, rebuild) != 0, message);
}

int MergeCopies(TFrameModel& target, const TFrameModel& source, const TMergeOptions& options,
                const TCopyTransform& transform, int n, std::string& message) {
    TFrameModel merged;
    if (!CopyForMerge(target, merged)) return 0;
    // Reserves for all copies at once, so a lack of memory shows before the first is built.
    bool ok = ReserveForCopies(merged, source, n) != 0;
    // All copies go into the same working model: if the third of five fails, the first two are
    // dropped with it. With n of 0 or less the loop does not run and the target keeps its
    // contents.
    for (int i = 1; i <= n && ok; ++i) {
        ok = MergeInto(merged, source, options, transform, i, message, false) != 0;
        // Done after each copy, since the next one searches the model for joints and may connect
        // to those just added.
        if (ok) RebuildAfterCopy(merged);
    }
    return Conclude(target, merged, ok, message);
}

int ExtractSelection(const TFrameModel& source, TFrameModel& target, const TMergeOptions& o, int k) {
    TBitSet joints, members;
    target.Initialise();
    // Every failure goes through here, so the caller gets a freshly initialised target and no
    // half-filled one.
    auto fail = [&]() {
        target.Initialise();
        return 0;
    };
    if (!joints.SetSize(source.Joints.Count()) || !members.SetSize(source.Members.Count())) return fail();
    // Joints come in through the members that use them; a joint selected on its own is not taken.
    for (int m = 1; m <= source.Members.Count(); ++m) {
        if (!TModelSelection(source).IsMemberInSet(m, k)) continue;
        members.Set(m);
        joints.Set(source.Members.At(m).EndJoints[0]);
        joints.Set(source.Members.At(m).EndJoints[1]);
    }
    // A selected spring member brings its end joints even if no selected member touches them, so
    // this must run before the joints are counted.
    if (o.SpringMembers)
        for (int i = 1; i <= source.SpringMembers.Count(); ++i)
            if (TModelSelection(source).IsSpringMemberInSet(i, k)) {
                joints.Set(source.SpringMembers.At(i).EndJoints[0]);
                joints.Set(source.SpringMembers.At(i).EndJoints[1]);
            }
    TIntList jointMap, memberMap;
    // The loops below write by number with At, so the target must have exactly as many joints and
    // members as bits are set.
    if (!target.ReserveJoints(joints.CountSet()) || !target.ReserveMembers(members.CountSet()) ||
        !SizeMap(jointMap, source.Joints.Count()) || !SizeMap(memberMap, source.Members.Count()))
        return fail();
    int next = 0;
    // Joints keep their order and close up: source joints 2, 5 and 9 become 1, 2 and 3, and
    // jointMap holds 2 at position 5.
    for (int j = 1; j <= source.Joints.Count(); ++j) {
        if (!joints.IsSet(j)) continue;
        TJoint& copy = target.Joints.At(++next);
        copy = source.Joints.At(j);
        copy.ResetPlacement();
        jointMap.At(j) = next;
    }
    next = 0;
    for (int m = 1; m <= source.Members.Count(); ++m) {
        if (!members.IsSet(m)) continue;
        TMember& copy = target.Members.At(++next);
        copy = source.Members.At(m);
        copy.ResetRunTimeFields();
        // The copy still has the source's joint numbers here. Both were marked with the member, so
        // neither maps to 0.
        copy.EndJoints = {jointMap.At(copy.EndJoints[0]), jointMap.At(copy.EndJoints[1])};
        memberMap.At(m) = next;
    }
    if (!target.DesignEntries.Build(target.Members, target.DesignMembers)) return fail();
    if (o.SpringMembers)
        for (int i = 1; i <= source.SpringMembers.Count(); ++i) {
            const TSpringMember& s = source.SpringMembers.At(i);
            // An unselected spring member also comes along when both its joints were extracted.
            if (!TModelSelection(source).IsSpringMemberInSet(i, k) &&
                !(joints.IsSet(s.EndJoints[0]) && joints.IsSet(s.EndJoints[1])))
                continue;
            if (!target.AddSpringMemberRecord(jointMap.At(s.EndJoints[0]), jointMap.At(s.EndJoints[1]), s))
                return fail();
        }
    auto copyRecords = [&](const auto& from, auto& to) {
        for (const auto& r : from) {
            if (!joints.IsSet(r.Joint)) continue;
            auto copy = r;
            // The record still names the source joint, so it gets the new number before it is
            // added.
            copy.Joint = jointMap.At(r.Joint);
            copy.SetBits = 0;
            if (!to.Add(copy)) return false;
        }
        return true;
    };
    if (o.Supports && !copyRecords(source.Supports, target.Supports)) return fail();
    if (o.Springs && !copyRecords(source.Springs, target.Springs)) return fail();
    if (o.Masses && !copyRecords(source.Masses, target.Masses)) return fail();
    if (o.LinkGroups) {
        // The whole list is copied first; renumbering then drops the joints that were not
        // extracted, whose map entry is 0.
        target.LinkGroups.Assign(source.LinkGroups);
        if (target.LinkGroups.TakeErrorCode()) return fail();
        target.LinkGroups.RenumberJoints(jointMap, true);
        target.RebuildJointLinks();
    }
    if (o.Groups) {
        target.Groups.Assign(source.Groups);
        if (target.Groups.TakeErrorCode()) return fail();
        target.Groups.RenumberMembers(memberMap, true);
        target.RebuildGroupLinks();
    }
    // Must come before the design data below, which asks for the first member of each design
    // member in the target.
    if (o.DesignMembers) {
        target.DesignMembers.Assign(source.DesignMembers);
        if (target.DesignMembers.TakeErrorCode()) return fail();
        target.DesignMembers.RenumberMembers(memberMap, true);
        target.RebuildDesignMemberLinks();
    }
    if (source.DesignDataOn == 1) {
        if (!target.DesignData.SetMemberCount(target.Members.Count())) return fail();
        if (o.DesignData)
            for (int i = 1; i <= source.Members.Count(); ++i) {
                const int m = memberMap.At(i), slot = source.DesignData.SlotOf(i);
                if (m == 0 || slot == 0) continue;
                // Within a design member only the first member gets a record; a member outside one
                // gets its own. If source members 4, 5 and 6 form a design member and all are
                // extracted, 4 passes and 5 and 6 are left out. Without copied design members,
                // their members get no records.
                if (FirstOfDesignMember(target, m) != InDesignMember(source, i)) continue;
                if (!target.DesignData.StoreRecord(m, source.DesignData.Records.At(slot))) return fail();
            }
    }
    if (o.StaticLoads) {
        // The cases are copied in any event; these flags decide which loads come with them.
        TLoadCopyOptions copy;
        copy.JointLoads = o.JointLoads != 0;
        copy.MemberLoads = o.MemberLoads != 0;
        if (!source.LoadCases.CopyCasesInto(target.LoadCases, copy, jointMap, memberMap)) return fail();
    }
    if (o.TimeHistoryLoads && !source.TimeHistoryCases.CopySelected(target, o, jointMap)) return fail();
    // A list error that went unnoticed above still turns the result into a failure.
    return target.AnyListError() == 0 ? 1 : fail();
}

int DuplicateSelection(TFrameModel& model, const TDuplicateSettings& settings, std::string& message) {
    // The selection is taken out once, before any copy is added, so every copy starts from the
    // same parts whatever the merge does to the model.
    TFrameModel scratch;
    scratch.Initialise();
    TMergeOptions options = settings.Options;
    // Only a linear copy carries the attributes; a turned copy takes joints and members.
    if (settings.Kind != CopyKind::Linear) options.SetAllFlags(0);
    if (!ExtractSelection(model, scratch, options, 1)) {
        ShowLowMemoryWarning(texts::LowMemoryReasons::DuplicateMembers);
        return 0;
    }
    // Replaces the tolerance in the settings: it is the value FindJoint gets when copies are
    // connected to existing joints.
    options.Tolerance = 0.005;
    TCopyTransform transform;
    transform.Kind = settings.Kind;
    // Kinds count from 1 and Steps from 0. For any other kind the steps keep their defaults, and
    // Apply returns the position unchanged.
    if (settings.Kind >= CopyKind::Linear && settings.Kind <= CopyKind::Spherical) {
        const auto& steps = settings.Steps[settings.Kind - 1];
        // What the three steps mean depends on the kind, as Apply reads them. For a linear copy
        // with steps 5, 0, 0 and three copies, a joint at x = 2 is repeated at 7, 12 and 17.
        transform.A = steps[0];
        transform.B = steps[1];
        transform.C = steps[2];
    }
    return MergeCopies(model, scratch, options, transform, settings.Copies, message);
}

}  // namespace bw
