#include "tools/undo/ModelState.h"

#include <utility>

#include "core/strings/StringLists.h"

namespace bw {

namespace {

template <class List>
void CopyCountedList(const List& from, List& to) {
    to.Assign(from);
    to.SetCounts = from.SetCounts;
}

template <class List>
void SwapCountedList(List& a, List& b) noexcept {
    a.Swap(b);
    std::swap(a.SetCounts, b.SetCounts);
}

}  // namespace

int CopyEditableParts(const TFrameModel& from, TFrameModel& to) {
    if (&from == &to) return 0;
    to.MaskMode = from.MaskMode;
    CopyCountedList(from.Joints, to.Joints);
    CopyCountedList(from.Members, to.Members);
    CopyCountedList(from.SpringMembers, to.SpringMembers);
    CopyCountedList(from.Supports, to.Supports);
    CopyCountedList(from.Springs, to.Springs);
    CopyCountedList(from.Masses, to.Masses);
    to.LinkGroups.Assign(from.LinkGroups);
    to.Groups.Assign(from.Groups);
    to.DesignMembers.Assign(from.DesignMembers);
    to.DesignEntries.Entries.Assign(from.DesignEntries.Entries);
    to.DesignEntries.MemberEntry.Assign(from.DesignEntries.MemberEntry);
    to.LoadCases.Assign(from.LoadCases);
    to.DynamicCaseCount = from.DynamicCaseCount;
    to.TimeHistoryCases.Assign(from.TimeHistoryCases);
    to.DesignDataOn = from.DesignDataOn;
    to.DesignData.Slots.Assign(from.DesignData.Slots);
    to.DesignData.Records.Assign(from.DesignData.Records);
    return to.TakeReadErrors();
}

void SwapEditableParts(TFrameModel& a, TFrameModel& b) noexcept {
    std::swap(a.MaskMode, b.MaskMode);
    SwapCountedList(a.Joints, b.Joints);
    SwapCountedList(a.Members, b.Members);
    SwapCountedList(a.SpringMembers, b.SpringMembers);
    SwapCountedList(a.Supports, b.Supports);
    SwapCountedList(a.Springs, b.Springs);
    SwapCountedList(a.Masses, b.Masses);
    a.LinkGroups.Swap(b.LinkGroups);
    a.Groups.Swap(b.Groups);
    a.DesignMembers.Swap(b.DesignMembers);
    a.DesignEntries.Entries.Swap(b.DesignEntries.Entries);
    a.DesignEntries.MemberEntry.Swap(b.DesignEntries.MemberEntry);
    a.LoadCases.Cases.Swap(b.LoadCases.Cases);
    std::swap(a.DynamicCaseCount, b.DynamicCaseCount);
    a.TimeHistoryCases.Cases.Swap(b.TimeHistoryCases.Cases);
    std::swap(a.TimeHistoryCases.Modified, b.TimeHistoryCases.Modified);
    std::swap(a.TimeHistoryCases.ErrorCode, b.TimeHistoryCases.ErrorCode);
    std::swap(a.DesignDataOn, b.DesignDataOn);
    a.DesignData.Slots.Swap(b.DesignData.Slots);
    a.DesignData.Records.Swap(b.DesignData.Records);
}

TModelState::TModelState(const TModelState& other, int& failed)
    : key_(other.key_), description_(other.description_) {
    failed = CopyEditableParts(other.model_, model_);
}

int TModelState::TakeFromModel(const TFrameModel& model, const ResultKey& key, int list, int item) {
    description_ = GetStrMenuText(list, item);
    key_ = key;
    return CopyEditableParts(model, model_);
}

int TModelState::PutIntoModel(TFrameModel& model, ResultKey& key) const {
    TFrameModel restored;
    if (const int failed = CopyEditableParts(model_, restored); failed != 0) return failed;
    SwapEditableParts(model, restored);
    key = key_;
    return 0;
}

void TModelState::Clear() {
    description_.clear();
    model_.Initialise();
}

}  // namespace bw
