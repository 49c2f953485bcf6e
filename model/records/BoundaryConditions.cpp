// Supports, springs and masses of joints. A joint's supports and springs never
// share a direction: adding either in a direction first removes the joint's
// records in that direction.
#include <cstdlib>

#include "model/records/FrameModel.h"

namespace bw {

namespace {

// Removes the records that `matches` picks; with renumber, the records of the
// joints above a move down by one. True when one was removed.
template <class List, class Match>
bool RemoveJointRecords(List& list, int a, bool renumber, Match matches) {
    bool removed = false;
    for (int n = list.Count(); n >= 1; --n) {
        if (matches(n)) {
            UncountSetBits(list, list.At(n).SetBits);
            list.RemoveAt(n, 1);
            removed = true;
        } else if (renumber && a > 0 && list.At(n).Joint > a) {
            --list.At(n).Joint;
        }
    }
    return removed;
}

// Grows the list by one record with its own step; the new record is the last.
template <class List>
bool GrowByOne(List& list) {
    return list.SetSize(list.Count() + 1, list.GrowthStep());
}

}  // namespace

int TFrameModel::RemoveJointSupport(int a, int d, bool renumber) {
    return RemoveJointRecords(Supports, a, renumber,
                              [&](int n) { return SupportOfJoint(n, a) && SupportHasDirection(n, d); });
}

int TFrameModel::RemoveJointSpring(int a, int d, bool renumber) {
    return RemoveJointRecords(Springs, a, renumber,
                              [&](int n) { return SpringOfJoint(n, a) && SpringHasDirection(n, d); });
}

int TFrameModel::RemoveJointMass(int a, int /*direction*/, bool renumber) {
    RemoveJointRecords(Masses, a, renumber, [&](int n) { return MassOfJoint(n, a); });
    return 1;
}

int TFrameModel::SpringHasDirection(int i, int d) const {
    return d == 0 || Springs.At(i).AbsDirection() == std::abs(d);
}

void TFrameModel::SetJointRestraint(int a, const TSixFlags& flags) {
    // Room for the new record comes first, so that running out of memory
    // cannot leave the joint without its old restraints.
    if (!RoomFor(Supports, Supports.Count() + 1)) return;
    for (int k = 1; k <= 6; ++k) {
        if (!flags[k - 1]) continue;
        RemoveJointSupport(a, k, false);
        RemoveJointSpring(a, k, false);
    }
    if (!GrowByOne(Supports)) return;
    TJointSupport& s = Supports.Last();
    s.Joint = a;
    s.Directions = flags;
    s.Displacements = {};
}

int TFrameModel::SetJointDisplacement(int a, double v, const TSixFlags& flags) {
    TJointSupport r;
    r.Directions = flags;
    for (int k = 0; k < 6; ++k) r.Displacements[k] = flags[k] ? static_cast<float>(v) : 0.0f;
    return AddSupportRecord(a, r);
}

int TFrameModel::AddSupportRecord(int a, const TJointSupport& r, int /*unused*/) {
    const TJointSupport copy = r;  // r may be a record of this list
    if (!GrowByOne(Supports)) return 0;
    for (int k = 1; k <= 6; ++k) {
        if (!copy.Restrains(k)) continue;
        RemoveJointSupport(a, k, false);
        RemoveJointSpring(a, k, false);
    }
    TJointSupport& s = Supports.Last();
    s = copy;
    s.Joint = a;
    s.SetBits = 0;
    return 1;
}

int TFrameModel::RemoveJointSupportsOf(int a, TSixFlags& flags) const {
    for (const TJointSupport& s : Supports) {
        if (s.Joint == a) {
            flags = s.Directions;
            return 1;
        }
    }
    return 0;
}

int TFrameModel::SetJointSpring(int a, double k, int d) {
    TJointSpring r;
    r.Direction = static_cast<int16_t>(d);
    r.Stiffness = static_cast<float>(k);
    r.Active = 1;
    return AddSpringRecord(a, r);
}

int TFrameModel::AddSpringRecord(int a, const TJointSpring& r, int /*unused*/) {
    const TJointSpring copy = r;
    if (!GrowByOne(Springs)) return 0;
    RemoveJointSpring(a, copy.AbsDirection(), false);
    RemoveJointSupport(a, copy.AbsDirection(), false);
    TJointSpring& s = Springs.Last();
    s = copy;
    s.Joint = a;
    s.SetBits = 0;
    return 1;
}

int TFrameModel::SetJointMasses(int a, const std::array<double, 6>& masses) {
    TJointMass r;
    for (int k = 0; k < 6; ++k) r.Masses[k] = static_cast<float>(masses[k]);
    r.Active = 0;
    return AddMassRecord(a, r);
}

int TFrameModel::AddMassRecord(int a, const TJointMass& r, int /*unused*/) {
    const TJointMass copy = r;
    if (!GrowByOne(Masses)) return 0;
    TJointMass& s = Masses.Last();
    s = copy;
    s.Joint = a;
    s.SetBits = 0;
    return 1;
}

}  // namespace bw
