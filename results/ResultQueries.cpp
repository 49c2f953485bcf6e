/*
 * Reads single values out of stored results and turns them into display units or joint axes. The
 * joint and member-end lookups ask the store for the key's slot, turn numbers counted from 1 into
 * an offset in a flat array, and answer 0 when the slot is missing or the array too short. Joint
 * lookups by key share JointValue, and MemberEndValue finds its member through EntryMembers.
 * Nothing here changes the store.
 */
#include "results/ResultQueries.h"

#include <algorithm>

#include "results/ResultsStore.h"
#include "mechanics/geometry/JointAxes.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "core/units/UnitConversion.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/records/FrameModel.h"

namespace bw {

namespace {

double JointValue(const TResultsStore& store, const ResultKey& key, int joint, int k) {
    const TResultSlot* slot = store.SlotFor(key);
    if (!slot || joint < 1 || k < 1 || k > 6) return 0.0;
    // Six values per joint, with joint and component counted from 1: joint 3, component 2 is at 6
    // * 2 + 1 = 13.
    const std::size_t at = 6 * static_cast<std::size_t>(joint - 1) + (k - 1);
    return at < slot->displacements.size() ? slot->displacements[at] : 0.0;
}

// The first and last member of a design entry; false for an entry that names none.
bool EntryMembers(const TFrameModel& model, int entry, int& first, int& last) {
    if (entry < 1 || entry > model.DesignEntries.Count()) return false;
    const int id = model.DesignEntries.Entries.At(entry);
    // An entry that is not positive is a single member's number with its sign turned: -7 gives
    // member 7 as both first and last. A positive one numbers a design member, whose list is read
    // at its two ends.
    if (id <= 0) {
        first = last = -id;
        return true;
    }
    if (id > model.DesignMembers.Count()) return false;
    const TIntList& members = model.DesignMembers.At(id).MemberNumbers;
    if (members.Count() == 0) return false;
    first = members.At(1);
    last = members.At(members.Count());
    return true;
}

}  // namespace

double JointDeflectionValue(const TResultsStore& store, const ResultKey& key, int joint, int k) {
    return DeflectionToUser(JointValue(store, key, joint, k));
}

std::array<double, 3> JointTranslation(const TResultsStore& store, const ResultKey& key, int joint) {
    return {JointValue(store, key, joint, 1), JointValue(store, key, joint, 2), JointValue(store, key, joint, 3)};
}

double JointRotationValue(const TResultsStore& store, const ResultKey& key, int joint, int k) {
    return RotationToUser(JointValue(store, key, joint, k));
}

std::string DeflectionHeading(const ResultKey& key) { return key.kind == 1 ? std::string() : DeflectionUnitText(); }

std::string RotationHeading(const ResultKey& key) { return key.kind == 1 ? std::string() : RotationUnitText(); }

void VectorDirection(const TPoint3D& orientation, double values[6]) {
    // The two triples are separate vectors, so each is turned by itself.
    InverseVectorTransform3(orientation, values);
    InverseVectorTransform3(orientation, values + 3);
}

void JointValuesInJointAxes(const TFrameModel& model, const std::vector<float>& jointArray, int joint,
                            double values[6]) {
    float stored[6];
    GetJointResult(jointArray, stored, joint);
    std::copy_n(stored, 6, values);
    VectorDirection(JointOrientation(model, joint), values);
}

double MemberEndValue(const TFrameModel& model, const TResultsStore& store, const ResultKey& key, int k,
                      int entry) {
    const TResultSlot* slot = store.SlotFor(key);
    int first = 0, last = 0;
    if (!slot || k < 1 || k > 12 || !EntryMembers(model, entry, first, last)) return 0.0;
    const int member = k <= 6 ? first : last;
    // With k = 8 and a last member of 5 the offset is 12 * 4 + 7 = 55, in the half of the row that
    // holds the member's second end.
    const std::size_t at = 12 * static_cast<std::size_t>(member - 1) + (k - 1);
    return at < slot->memberActions.size() ? slot->memberActions[at] : 0.0;
}

bool SpringMemberValuesAlong(const TResultsStore& store, const ResultKey& key, int spring, int kind,
                             const std::vector<double>& stations, std::vector<double>& out) {
    const TResultSlot* slot = store.SlotFor(key);
    const bool action = (kind >= ResultKind::AxialForce && kind <= ResultKind::MomentZ) ||
                        kind == ResultKind::Tension || kind == ResultKind::Compression;
    // The spring's whole row of twelve must be present: spring 2 needs at least 24 values.
    if (!slot || !action || spring < 1 || 12 * static_cast<std::size_t>(spring) > slot->springMemberActions.size())
        return false;
    // Tension and compression read the axial force with its stored sign; no part of it is cut off
    // here.
    const int component = kind <= ResultKind::MomentZ ? kind : ResultKind::AxialForce;
    out.assign(stations.size(), slot->springMemberActions[12 * static_cast<std::size_t>(spring - 1) + component - 1]);
    return true;
}

}  // namespace bw
