#include "model/state/ModelSwap.h"

#include <utility>

#include "model/records/FrameModel.h"

namespace bw {

namespace {

template <class List>
void SwapCounted(List& a, List& b) {
    a.Swap(b);
    std::swap(a.SetCounts, b.SetCounts);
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
}

}  // namespace bw
