/*
 * Two passes over the model's design entries, which are numbered from 1. One copies auto design's
 * best sections from the design records into the members and rebuilds the given set from the
 * entries it changed; the other goes the opposite way, from the members' section into the record.
 * Both fetch the record through one helper that answers null when the entry has none, and then
 * leave that entry's section alone.
 */
#include "design/BestSections.h"

#include "design/codes/CodeDispatch.h"
#include "model/design/DesignData.h"
#include "model/design/DesignEntries.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"

namespace bw {

namespace {

// The entry's record when the design data are on and it has one.
TDesignRecord* ExistingRecord(TFrameModel& model, const TSectionLibrary& sections, int k) {
    if (model.DesignDataOn == 0 || model.DesignData.SlotOf(TDesignEntries(model).RepresentativeMember(k)) == 0)
        return nullptr;
    return model.DesignData.EntryRecord(sections, k);
}

void SetEntryInSet(TFrameModel& model, int k, int set, bool in) {
    const int key = TDesignEntries(model).RepresentativeMember(k);
    // A key below 1 means there is no member to stand for the entry, so the set stays as it was.
    if (key < 1) return;
    if (in)
        TSelectionEdit(model).AddDesignMemberToSet(key, set);
    else
        TSelectionEdit(model).RemoveDesignMemberFromSet(key, set);
}

}  // namespace

int ApplyBestSections(TFrameModel& model, const TSectionLibrary& sections, bool selectedOnly, int set) {
    int changed = 0;
    for (int k = 1; k <= model.DesignEntries.Count(); ++k) {
        // The set is both input and output: entry k's membership is read here, before the calls
        // below rewrite it. One member in the set is enough to choose the entry.
        const bool chosen = !selectedOnly || AnyEntryMemberInSet(model, k, set);
        const TDesignRecord* record = chosen ? ExistingRecord(model, sections, k) : nullptr;
        // Bit 0 of the flags says that BestSection holds a result; without it the field must not
        // reach the members.
        if (record == nullptr || !TestBit32(record->DesignFlags, 0)) {
            SetEntryInSet(model, k, set, false);
            continue;
        }
        SetEntrySection(model, sections, EntryIdAt(model, k), record->BestSection);
        SetEntryInSet(model, k, set, true);
        ++changed;
    }
    return changed;
}

void UpdateDesignSections(TFrameModel& model, const TSectionLibrary& sections, bool allEntries, int set) {
    if (model.DesignDataOn != 1) return;
    for (int k = 1; k <= model.DesignEntries.Count(); ++k) {
        if (!allEntries && !AnyEntryMemberInSet(model, k, set)) continue;
        TDesignRecord* record = ExistingRecord(model, sections, k);
        if (record == nullptr) continue;
        // The record takes the section first, then loses its results, which were worked out for
        // the section it held before.
        record->SetSection(sections, TDesignEntries(model).Section(k));
        ClearEntryDesignResults(model, sections, k, 0);
    }
}

}  // namespace bw
