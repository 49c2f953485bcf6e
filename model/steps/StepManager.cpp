#include "model/steps/StepManager.h"

#include <algorithm>
#include <utility>

#include "core/files/PathName.h"
#include "model/records/FrameModel.h"

namespace bw {


namespace {

TStepJoint JointState(const TFrameModel& model, int j) {
    TStepJoint s;
    s.Flags = model.Joints.At(j).JointFlags & kStepJointFlags;
    s.Restraints = kAllDirectionsActive;
    for (const TJointSupport& r : model.Supports)
        if (r.Joint == j) s.Restraints = r.ActiveDirections;
    return s;
}

TStepMember MemberState(const TFrameModel& model, int m) {
    const TMember& member = model.Members.At(m);
    TStepMember s;
    s.Flags = member.MemberFlags & kStepMemberFlags;
    s.Releases = member.EndFixity;
    s.Section = member.Section;
    return s;
}

// Grows or cuts a list to n; new entries from `make` (entry number).
template <class T, class Make>
bool FitList(TRecordList<T>& list, int n, Make make) {
    const int old = list.Count();
    if (!list.SetSize(n, kDefaultGrowthStep)) return false;
    for (int i = old + 1; i <= n; ++i) list.At(i) = make(i);
    return true;
}

void SetActive(uint16_t& flags, uint16_t inactiveBit, bool active) {
    flags = active ? static_cast<uint16_t>(flags & ~inactiveBit) : static_cast<uint16_t>(flags | inactiveBit);
}

}  // namespace

bool TStep::Fit(const TFrameModel& model) {
    // New joints and members take the model's state; new cases are not applied.
    return FitList(Joints, model.Joints.Count(), [&](int j) { return JointState(model, j); }) &&
           FitList(Members, model.Members.Count(), [&](int m) { return MemberState(model, m); }) &&
           FitList(Cases, model.LoadCases.Count(), [](int) { return TStepCase{}; });
}

bool TStep::Take(const TFrameModel& model) {
    // Emptied first, every entry is a new one: the model's.
    if (!Joints.SetSize(0) || !Members.SetSize(0) || !Cases.SetSize(0) || !Fit(model)) return false;
    for (int c = 1; c <= Cases.Count(); ++c) Cases.At(c).Active = model.LoadCases.Case(c).Active != 0 ? 1 : 0;
    return true;
}

int TStepManager::AddStep(int& n, const TFrameModel& model) {
    n = 0;
    const int count = Count();
    if (!steps_.SetCount(count + 1)) return kErrorOutOfMemory;
    TStep& step = steps_.At(count + 1);
    if (!step.Fit(model)) {
        steps_.SetCount(count);
        return kErrorOutOfMemory;
    }
    StoreModelInStep(count + 1, model);
    for (int c = 1; c <= step.Cases.Count(); ++c)
        step.Cases.At(c).Active = count == 0 ? 1 : steps_.At(count).CaseActive(c);
    n = CurrentStep = count + 1;
    return 0;
}

void TStepManager::DeleteAllSteps() {
    for (int n = Count(); n >= 1; --n) steps_.RemoveAt(n, 1);
    CurrentStep = 0;
    stepFlag_ = false;
    ResultsPresent = false;
}

void TStepManager::DiscardStepResults() {
    if (DiscardResults) DiscardResults();
    ResultsPresent = false;
    stepFlag_ = false;
}

bool TStepManager::CreateSteps(const TFrameModel& model, int count) {
    if (count > 0) {
        // Added one by one every step would be the one before it: the first is copied,
        // into slots made at once.
        const int current = CurrentStep;
        const auto fail = [&](int first) {
            steps_.SetCount(first - 1);
            CurrentStep = current;
            return false;
        };
        int first = 0;
        if (AddStep(first, model) != 0) return false;
        const int last = first + count - 1;
        if (!steps_.SetCount(last)) return fail(first);
        const TStep& made = steps_.At(first);
        for (int n = first + 1; n <= last; ++n) {
            TStep& step = steps_.At(n);
            step.Joints.Assign(made.Joints);
            step.Members.Assign(made.Members);
            step.Cases.Assign(made.Cases);
            if (step.Joints.TakeErrorCode() + step.Members.TakeErrorCode() + step.Cases.TakeErrorCode() != 0)
                return fail(first);
        }
        CurrentStep = last;
    }
    return SizeStepsToModel(model) == 0;
}

int TStepManager::SizeStepsToModel(const TFrameModel& model) {
    for (int n = 1; n <= Count(); ++n)
        if (!steps_.At(n).Fit(model)) return kErrorOutOfMemory;
    return 0;
}

void TStepManager::JointDeleted(int j) {
    for (int n = 1; n <= Count(); ++n) steps_.At(n).Joints.RemoveAt(j, 1);
}

void TStepManager::MemberDeleted(int m) {
    for (int n = 1; n <= Count(); ++n) steps_.At(n).Members.RemoveAt(m, 1);
}

void TStepManager::DeleteLoadCase(int c) {
    for (int n = 1; n <= Count(); ++n) steps_.At(n).Cases.RemoveAt(c, 1);
}

void TStepManager::StoreModelInStep(int n, const TFrameModel& model) {
    if (!InRange(n)) return;
    TStep& step = steps_.At(n);
    if (!step.Fit(model)) return;
    for (int j = 1; j <= model.Joints.Count(); ++j) {
        TStepJoint& s = step.Joints.At(j);
        s.Flags = model.Joints.At(j).JointFlags & kStepJointFlags;
    }
    for (int m = 1; m <= model.Members.Count(); ++m) step.Members.At(m) = MemberState(model, m);
}

void TStepManager::ApplyStep(int n, TFrameModel& model) const {
    if (InRange(n)) ApplyStepState(steps_.At(n), model);
}

void ApplyStepState(const TStep& step, TFrameModel& model) {
    const int joints = std::min(model.Joints.Count(), step.Joints.Count());
    for (int j = 1; j <= joints; ++j) {
        uint16_t& flags = model.Joints.At(j).JointFlags;
        flags = static_cast<uint16_t>((flags & ~kStepJointFlags) | (step.Joints.At(j).Flags & kStepJointFlags));
    }
    const int members = std::min(model.Members.Count(), step.Members.Count());
    for (int m = 1; m <= members; ++m) {
        TMember& member = model.Members.At(m);
        const TStepMember& s = step.Members.At(m);
        member.MemberFlags = static_cast<uint16_t>((member.MemberFlags & ~kStepMemberFlags) | (s.Flags & kStepMemberFlags));
        member.EndFixity = s.Releases;
        member.Section = s.Section;
    }
    const auto jointActive = [&](int j) { return j < 1 || j > joints || step.Joints.At(j).Active(); };
    for (TJointSupport& r : model.Supports)
        if (r.Joint >= 1 && r.Joint <= joints)
            r.ActiveDirections = jointActive(r.Joint) ? step.Joints.At(r.Joint).Restraints : uint8_t{0};
    for (TJointSpring& r : model.Springs) r.Active = jointActive(r.Joint) ? 1 : 0;
    for (TJointMass& r : model.Masses) r.Active = jointActive(r.Joint) ? 1 : 0;
    for (TSpringMember& s : model.SpringMembers)
        SetActive(s.MemberFlags, MemberFlag::Inactive, jointActive(s.EndJoint(1)) && jointActive(s.EndJoint(2)));
    for (int c = 1; c <= model.LoadCases.Count(); ++c) {
        TLoadCase& lc = model.LoadCases.Case(c);
        const uint8_t on = step.CaseActive(c) ? 1 : 0;
        lc.Active = on;
        for (TJointLoad& l : lc.JointLoads) l.Active = on;
        for (TMemberLoad& l : lc.MemberLoads) l.Active = on;
        for (TThermalLoad& l : lc.ThermalLoads) l.Active = on;
    }
}

void TStepManager::ApplyActivity(int n, TFrameModel& model) const {
    if (Count() <= 1 || !InRange(n)) return;
    const TStep& step = steps_.At(n);
    for (int j = 1; j <= std::min(model.Joints.Count(), step.Joints.Count()); ++j)
        SetActive(model.Joints.At(j).JointFlags, JointFlag::Inactive, step.Joints.At(j).Active());
    for (int m = 1; m <= std::min(model.Members.Count(), step.Members.Count()); ++m)
        SetActive(model.Members.At(m).MemberFlags, MemberFlag::Inactive, step.Members.At(m).Active());
}

void TStepManager::SelectStepResults(int n, TFrameModel& model) {
    CurrentStep = n;
    if (!InRange(n)) return;
    ApplyStep(n, model);
    if (ResultsPresent && Count() > 1 && LoadResults) LoadResults(n);
}

bool TStepManager::SetStepFlag(bool on) {
    if (!on) {
        stepFlag_ = false;
        return true;
    }
    if (OptionFlag == 0 || !ResultsPresent || Count() <= 1 || ViewMode != StepView::Cumulative) return false;
    stepFlag_ = true;
    return true;
}

void TStepManager::Adopt(TStepManager& other) {
    DeleteAllSteps();
    std::swap(steps_.Items, other.steps_.Items);
    CurrentStep = other.CurrentStep;
    ViewMode = other.ViewMode;
    OptionFlag = other.OptionFlag;
    ResultsPresent = other.ResultsPresent;
    other.CurrentStep = 0;
    other.ResultsPresent = false;
}

std::string StepFilePath(const std::string& documentPath, const std::string& folder) {
    return FileBesideDocument(documentPath, ".Step", folder);
}

// ---- companions

std::unique_ptr<TModelFileCompanions> TStepCompanions::NewScratch() const {
    return std::make_unique<TStepCompanions>();
}

void TStepCompanions::Adopt(TModelFileCompanions& scratch) {
    if (auto* other = dynamic_cast<TStepCompanions*>(&scratch)) steps_->Adopt(other->Steps());
}

}  // namespace bw
