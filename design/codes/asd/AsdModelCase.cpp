/*
 * Answers the checks' questions about one load case from the model, the stored results and the
 * member actions. The object keeps references to these and to the entry, so they must outlive it.
 * An entry can consist of several members: loads are looked for on each of them, but releases only
 * at the two outer ends.
 */
#include "design/codes/asd/AsdModelCase.h"

#include <array>
#include <cmath>

#include "mechanics/design/ModelEntryValues.h"
#include "mechanics/element/ModelMember.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/queries/EndFixity.h"
#include "model/records/FrameModel.h"
#include "results/ResultQueries.h"
#include "results/ResultsStore.h"

namespace bw {

namespace {

// A load direction with less than this share across the member does not bend it.
constexpr double kAcross = 1e-6;

// Whether a point or distributed force of the load bends the member about the axis: local
// y' loads bend it about its major axis, z' loads about its minor one.
bool BendsAbout(const TFrameModel& model, const TMemberLoad& load, bool major) {
    const TLoadKindCode kind = DecodeLoadKind(load.Kind);
    if (!load.Active || !(kind.IsPoint() || kind.IsDistributed())) return false;
    // One end magnitude is enough, so a triangular load that starts at 0 still counts.
    if (load.LeftMagnitude == 0.0 && load.RightMagnitude == 0.0) return false;
    TPoint3D direction{kind.Axis == 1 ? 1.0 : 0.0, kind.Axis == 2 ? 1.0 : 0.0, kind.Axis == 3 ? 1.0 : 0.0};
    // A global direction must be turned into the member's axes before the test; a load along the
    // member then has almost no y or z part and does not bend it.
    if (kind.Global) MemberGeometry(model, load.Member).GlobalToMemberAxes(direction);
    return std::fabs(major ? direction.y : direction.z) > kAcross;
}

}  // namespace

TResultExtremes TAsdModelCase::Extremes(int resultKind) {
    return DesignActionExtremes(model_, actions_, key_, entry_.Position, record_, resultKind);
}

double TAsdModelCase::EndAction(int k) const { return MemberEndValue(model_, results_, key_, k, entry_.Position); }

double TAsdModelCase::MemberLength() const { return entry_.StoredLength; }

TPoint3D TAsdModelCase::EndPosition(int end) const { return entry_.EndPoint(end); }

TPoint3D TAsdModelCase::EndTranslation(int end) const {
    const int joint = entry_.EndJoint(end);
    // Joint numbers start at 1, so an end without a joint reports no movement.
    if (joint < 1) return {};
    const std::array<double, 3> d = JointTranslation(results_, key_, joint);
    return {d[0], d[1], d[2]};
}

double TAsdModelCase::BaseLevel() const { return LowestJointLevel(model_); }

bool TAsdModelCase::HasTransverseLoad(bool major) const {
    // For a result that is not a static case the pointer stays null and the answer is no.
    const TLoadCase* c = IsStaticKey(key_) ? StaticLoadCaseOf(model_, key_.index) : nullptr;
    if (!c) return false;
    const TIntList& members = entry_.Members;
    for (const TMemberLoad& load : c->MemberLoads) {
        bool onEntry = false;
        for (int i = 1; i <= members.Count() && !onEntry; ++i) onEntry = members.At(i) == load.Member;
        if (onEntry && BendsAbout(model_, load, major)) return true;
    }
    return false;
}

bool TAsdModelCase::BothEndsReleased(int dof) const {
    const TIntList& members = entry_.Members;
    if (members.Count() == 0) return false;
    // End 1 of the first member and end 2 of the last are the entry's own ends; a single fixed one
    // makes the answer false.
    return !IsEndFixed(model_, members.At(1), 1, dof, true) &&
           !IsEndFixed(model_, members.At(members.Count()), 2, dof, true);
}

int TAsdModelCase::FrameType() const { return model_.DesignData.Settings.FrameType; }

}  // namespace bw
