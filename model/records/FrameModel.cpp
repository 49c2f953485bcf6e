#include "model/records/FrameModel.h"

#include "platform/BusyInput.h"

namespace bw {

TModelObserver TFrameModel::noObserver_;

namespace {
constexpr int kJointGrowthStep = 100;
constexpr int kMemberGrowthStep = 100;
constexpr int kSpringMemberGrowthStep = 50;
}  // namespace

TFrameModel::TFrameModel()
    : Joints(*this, MaskMode),
      Members(Joints, MaskMode),
      SpringMembers(Joints, MaskMode),
      LinkGroups(*this),
      Groups(*this),
      DesignMembers(*this),
      LoadCases(*this),
      DesignData(*this) {}

void TFrameModel::Initialise() {
    MaskMode = 1;
    DesignDataOn = 1;
    ClearAll();
    Joints.SetGrowthStep(kJointGrowthStep);
    Members.SetGrowthStep(kMemberGrowthStep);
    SpringMembers.SetGrowthStep(kSpringMemberGrowthStep);
}

void TFrameModel::ClearAll() {
    ReserveJoints(0, -1);
    ReserveMembers(0, -1);
    ReserveSpringMembers(0, -1);
    DesignData.Slots.ResizeWithStep(0, true);
    DesignData.Records.ResizeWithStep(0, true);
    Observer().ResizeDesignResults(0);
    Joints.ZeroSetCounts();
    Members.ZeroSetCounts();
    SpringMembers.ZeroSetCounts();
    Springs.ResizeWithStep(0, true);
    Supports.ResizeWithStep(0, true);
    Masses.ResizeWithStep(0, true);
    LoadCases.RemoveAllCases();
    DynamicCaseCount = 0;
    TimeHistoryCases.Reset();
    LinkGroups.SetSize(0);
    DesignMembers.SetSize(0);
    DesignEntries.Clear();
    Groups.SetSize(0);
}

int TFrameModel::ReserveJoints(int n, int step) {
    return Joints.SetSize(n, step == -1 ? Members.GrowthStep() : step);
}

int TFrameModel::ReserveSpringMembers(int n, int step) {
    return SpringMembers.SetSize(n, step == -1 ? Members.GrowthStep() : step);
}

int TFrameModel::SetMemberListCount(int n, int step) {
    return Members.SetSize(n, step == -1 ? Members.GrowthStep() : step);
}

int TFrameModel::ReserveMembers(int n, int step) {
    const int old = Members.Count();
    if (!SetMemberListCount(n, step)) return 0;
    if (DesignDataOn != 1) return 1;
    // A member list that grew is taken back when its design data cannot follow.
    if (!DesignData.SetMemberCount(n)) {
        if (n > old) Members.SetSize(old);
        return 0;
    }
    if (!Observer().ResizeDesignResults(n)) {
        if (n > old) {
            DesignData.SetMemberCount(old);
            Members.SetSize(old);
        }
        return 0;
    }
    return 1;
}

int TFrameModel::ReserveAdditional(int joints, int members, int supports, int springs, int masses,
                                   int springMembers) {
    return Joints.Reserve(Joints.Count() + joints) && Members.Reserve(Members.Count() + members) &&
           Supports.Reserve(Supports.Count() + supports) && Springs.Reserve(Springs.Count() + springs) &&
           Masses.Reserve(Masses.Count() + masses) &&
           SpringMembers.Reserve(SpringMembers.Count() + springMembers);
}

int TFrameModel::AllocateFromHeader(int joints, int members, int supports, int springs, int masses,
                                    int springMembers) {
    // A count that no list can take is a damaged header, not a small model.
    bool ok = joints >= 0 && members >= 0 && supports >= 0 && springs >= 0 && masses >= 0 &&
              springMembers >= 0;
    ok = ok && ReserveJoints(joints, -1);
    ok = ok && ReserveMembers(members, -1);
    ok = ok && Supports.ResizeWithStep(supports, true);
    ok = ok && Springs.ResizeWithStep(springs, true);
    ok = ok && Masses.ResizeWithStep(masses, true);
    ok = ok && ReserveSpringMembers(springMembers, -1);
    if (ok && AnyListError() == 0) return 1;
    ClearAll();
    return 0;
}

int TFrameModel::AnyListError() const {
    return Joints.ErrorCode() + Members.ErrorCode() + SpringMembers.ErrorCode() + Supports.ErrorCode() +
           Springs.ErrorCode() + Masses.ErrorCode() + LinkGroups.ErrorCode() + Groups.ErrorCode() +
           DesignMembers.ErrorCode() + DesignEntries.Entries.ErrorCode() +
           DesignEntries.MemberEntry.ErrorCode() + LoadCases.ErrorSum() + TimeHistoryCases.ErrorSum() +
           DesignData.ErrorSum();
}

int TFrameModel::TakeReadErrors() {
    return Joints.TakeErrorCode() + Members.TakeErrorCode() + SpringMembers.TakeErrorCode() +
           Supports.TakeErrorCode() + Springs.TakeErrorCode() + Masses.TakeErrorCode() +
           LinkGroups.TakeErrorCode() + Groups.TakeErrorCode() + DesignMembers.TakeErrorCode() +
           DesignEntries.Entries.TakeErrorCode() + DesignEntries.MemberEntry.TakeErrorCode() +
           LoadCases.TakeErrors() + TimeHistoryCases.TakeErrors() + DesignData.TakeErrors();
}

int TFrameModel::EnableDesignData(int /*flag*/) {
    int result = DesignData.Reset(Members.Count());
    if (result) result = Observer().ResizeDesignResults(Members.Count());
    DesignDataOn = 1;
    return result;
}

void TFrameModel::ResetDerivedData() {
    for (TJoint& j : Joints) j.JointFlags &= static_cast<uint16_t>(~JointFlag::Inactive);
    for (TMember& m : Members) m.MemberFlags &= static_cast<uint16_t>(~MemberFlag::Inactive);
    for (TSpringMember& m : SpringMembers) m.MemberFlags &= static_cast<uint16_t>(~MemberFlag::Inactive);
    for (TJointSpring& s : Springs) s.Active = 1;
    for (TJointSupport& s : Supports) s.ActiveDirections = kAllDirectionsActive;
    for (TJointMass& m : Masses) m.Active = 1;
    for (int c = 1; c <= LoadCases.Count(); ++c) {
        TLoadCase& lc = LoadCases.Case(c);
        lc.Active = 1;
        for (TJointLoad& l : lc.JointLoads) l.Active = 1;
        for (TMemberLoad& l : lc.MemberLoads) l.Active = 1;
        for (TThermalLoad& l : lc.ThermalLoads) l.Active = 1;
    }
}

}  // namespace bw
