#include "model/state/ModelSwap.h"

#include <new>
#include <utility>
#include <vector>

#include "model/records/FrameModel.h"

namespace bw {

namespace {

template <class List>
void SwapCounted(List& a, List& b) {
    a.Swap(b);
    std::swap(a.SetCounts, b.SetCounts);
}

// A list copied with its growth steps, so that the copy grows as the original would.
template <class List>
bool CopyList(const List& from, List& to) {
    to.Assign(from);
    if (to.TakeErrorCode() != 0) return false;
    to.SetGrowthStep(from.GrowthStep());
    return to.SetSize(to.Count(), from.ArrayStep());
}

template <class List>
bool CopyCounted(const List& from, List& to) {
    to.SetCounts = from.SetCounts;
    return CopyList(from, to);
}

bool CopyLists(const TFrameModel& from, TFrameModel& to) {
    to.MaskMode = from.MaskMode;
    if (!CopyCounted(from.Joints, to.Joints) || !CopyCounted(from.Members, to.Members) ||
        !CopyCounted(from.SpringMembers, to.SpringMembers) || !CopyCounted(from.Supports, to.Supports) ||
        !CopyCounted(from.Springs, to.Springs) || !CopyCounted(from.Masses, to.Masses) ||
        !CopyList(from.LinkGroups, to.LinkGroups) || !CopyList(from.Groups, to.Groups) ||
        !CopyList(from.DesignMembers, to.DesignMembers) ||
        !CopyList(from.DesignEntries.Entries, to.DesignEntries.Entries) ||
        !CopyList(from.DesignEntries.MemberEntry, to.DesignEntries.MemberEntry))
        return false;
    // The load case list empties itself when a case could not be copied.
    to.LoadCases.Assign(from.LoadCases);
    if (to.LoadCases.Count() != from.LoadCases.Count()) return false;
    to.DynamicCaseCount = from.DynamicCaseCount;
    to.TimeHistoryCases.Assign(from.TimeHistoryCases);
    if (to.TimeHistoryCases.ErrorCode != 0) return false;
    to.DesignDataOn = from.DesignDataOn;
    to.DesignData.Settings = from.DesignData.Settings;
    return CopyList(from.DesignData.Slots, to.DesignData.Slots) &&
           CopyList(from.DesignData.Records, to.DesignData.Records);
}

}  // namespace

void SwapModelContents(TFrameModel& a, TFrameModel& b) {
    if (&a == &b) return;
    std::swap(a.MaskMode, b.MaskMode);
    SwapCounted(a.Joints, b.Joints);
    SwapCounted(a.Members, b.Members);
    SwapCounted(a.SpringMembers, b.SpringMembers);
    SwapCounted(a.Supports, b.Supports);
    SwapCounted(a.Springs, b.Springs);
    SwapCounted(a.Masses, b.Masses);
    a.LinkGroups.Swap(b.LinkGroups);
    a.Groups.Swap(b.Groups);
    a.DesignMembers.Swap(b.DesignMembers);
    a.DesignEntries.Entries.Swap(b.DesignEntries.Entries);
    a.DesignEntries.MemberEntry.Swap(b.DesignEntries.MemberEntry);
    // Load cases hold no reference to their model, so their owners can trade them.
    a.LoadCases.Cases.Items.Swap(b.LoadCases.Cases.Items);
    std::swap(a.DynamicCaseCount, b.DynamicCaseCount);
    a.TimeHistoryCases.Cases.Items.Swap(b.TimeHistoryCases.Cases.Items);
    std::swap(a.DesignDataOn, b.DesignDataOn);
    a.DesignData.Slots.Swap(b.DesignData.Slots);
    a.DesignData.Records.Swap(b.DesignData.Records);
    std::swap(a.DesignData.Settings, b.DesignData.Settings);
}

int CopyModelContents(const TFrameModel& from, TFrameModel& to) {
    if (&from == &to) return 1;
    // Texts of records may still throw where the lists' own storage reports.
    try {
        return CopyLists(from, to) ? 1 : 0;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

namespace {

// What an edit on a copy deleted, heard again by the model's own observer once the copy
// is taken.
class TDeletionRecorder final : public TModelObserver {
public:
    void JointDeleted(TFrameModel& /*model*/, int joint) override { deleted.push_back({true, joint}); }
    void MemberDeleted(TFrameModel& /*model*/, int member) override { deleted.push_back({false, member}); }
    std::vector<std::pair<bool, int>> deleted;
};

}  // namespace

int EditModelCopy(TFrameModel& model, const std::function<bool(TFrameModel&)>& edit) {
    TFrameModel copy;
    if (!CopyModelContents(model, copy)) return 0;
    TDeletionRecorder recorder;
    copy.SetObserver(&recorder);
    if (!edit(copy)) return 0;
    copy.SetObserver(nullptr);
    SwapModelContents(model, copy);
    TModelObserver& observer = model.Observer();
    for (const auto& [joint, number] : recorder.deleted) {
        if (joint) observer.JointDeleted(model, number);
        else observer.MemberDeleted(model, number);
    }
    observer.CountsChanged(model);
    observer.ResizeDesignResults(model.Members.Count());
    return 1;
}

}  // namespace bw
