#include "design/codes/asd/AsdModelCase.h"

#include <algorithm>
#include <cmath>

#include "mechanics/design/ModelEntryValues.h"
#include "mechanics/element/ModelMember.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/records/FrameModel.h"
#include "results/ResultQueries.h"
#include "results/ResultsStore.h"

namespace bw {

namespace {

// Stations per member of the extremes along an entry.
constexpr int kStationsPerMember = 21;
// A load direction with less than this share across the member does not bend it.
constexpr double kAcross = 1e-6;

// Whether a point or distributed force of the load bends the member about the axis: local
// y' loads bend it about its major axis, z' loads about its minor one.
bool BendsAbout(const TFrameModel& model, const TMemberLoad& load, bool major) {
    const TLoadKindCode kind = DecodeLoadKind(load.Kind);
    if (!load.Active || !(kind.IsPoint() || kind.IsDistributed())) return false;
    if (load.LeftMagnitude == 0.0 && load.RightMagnitude == 0.0) return false;
    TPoint3D direction{kind.Axis == 1 ? 1.0 : 0.0, kind.Axis == 2 ? 1.0 : 0.0, kind.Axis == 3 ? 1.0 : 0.0};
    if (kind.Global) MemberGeometry(model, load.Member).GlobalToMemberAxes(direction);
    return std::fabs(major ? direction.y : direction.z) > kAcross;
}

}  // namespace

TResultExtremes TAsdModelCase::Extremes(int resultKind) {
    TResultExtremes extremes;
    DesignMemberActions(model_, actions_, key_, kStationsPerMember, entry_, resultKind, extremes);
    return extremes;
}

double TAsdModelCase::EndAction(int k) const { return MemberEndValue(model_, results_, key_, k, entry_); }

double TAsdModelCase::MemberLength() const { return model_.GetEntryStoredLength(entry_); }

TPoint3D TAsdModelCase::EndPosition(int end) const { return model_.GetEntryEndPoint(entry_, end); }

TPoint3D TAsdModelCase::EndTranslation(int end) const {
    const TResultSlot* slot = results_.SlotFor(key_);
    const int joint = model_.GetEntryEndJoint(entry_, end);
    if (!slot || joint < 1) return {};
    const std::size_t at = 6 * static_cast<std::size_t>(joint - 1);
    if (at + 3 > slot->displacements.size()) return {};
    return {slot->displacements[at], slot->displacements[at + 1], slot->displacements[at + 2]};
}

double TAsdModelCase::BaseLevel() const {
    bool any = false;
    double lowest = 0.0;
    for (const TJoint& j : model_.Joints) {
        lowest = any ? std::min(lowest, j.Position.y) : j.Position.y;
        any = true;
    }
    return lowest;
}

bool TAsdModelCase::HasTransverseLoad(bool major) const {
    const TLoadCase* c = IsStaticKey(key_) ? StaticLoadCaseOf(model_, key_.index) : nullptr;
    if (!c) return false;
    const TIntList members = model_.EntryMembers(entry_);
    for (const TMemberLoad& load : c->MemberLoads) {
        bool onEntry = false;
        for (int i = 1; i <= members.Count() && !onEntry; ++i) onEntry = members.At(i) == load.Member;
        if (onEntry && BendsAbout(model_, load, major)) return true;
    }
    return false;
}

bool TAsdModelCase::BothEndsReleased(int dof) const {
    const TIntList members = model_.EntryMembers(entry_);
    if (members.Count() == 0) return false;
    return !model_.IsEndFixed(members.At(1), 1, dof, true) &&
           !model_.IsEndFixed(members.At(members.Count()), 2, dof, true);
}

int TAsdModelCase::FrameType() const { return model_.DesignData.Settings.FrameType; }

}  // namespace bw
