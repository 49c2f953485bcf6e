/*
 * Moves a whole model into a snapshot and back, with running out of memory reported as a number.
 * TakeFromModel fills the snapshot, and PutIntoModel copies it into a temporary model before it
 * touches the live one.
 */
#include "tools/undo/ModelState.h"

#include "core/containers/Allocation.h"
#include "core/strings/StringLists.h"
#include "model/state/ModelSwap.h"

namespace bw {

namespace {

int Copy(const TFrameModel& from, TFrameModel& to) { return CopyModelContents(from, to) ? 0 : kErrorOutOfMemory; }

}  // namespace

// Copying the model can fail, so the caller must test `failed` before using the new object.
TModelState::TModelState(const TModelState& other, int& failed)
    : key_(other.key_), ownSections_(other.ownSections_), description_(other.description_),
      sideValues_(other.sideValues_) {
    failed = Copy(other.model_, model_);
}

int TModelState::TakeFromModel(const TFrameModel& model, const ResultKey& key, int list, int item,
                               const TSectionLibrary* sections) {
    description_ = GetStrMenuText(list, item);
    key_ = key;
    ownSections_.reset();
    // The model's own group is the library's last, so its number is GroupCount().
    if (sections != nullptr && sections->HasFrameGroup() && sections->GroupCount() > 0)
        ownSections_ = sections->GetGroup(sections->GroupCount());
    return Copy(model, model_);
}

int TModelState::PutIntoModel(TFrameModel& model, ResultKey& key, TSectionLibrary* sections) const {
    TFrameModel restored;
    if (const int failed = Copy(model_, restored); failed != 0) return failed;
    // The swap works on a copy, so the snapshot can be put back again later.
    SwapModelContents(model, restored);
    key = key_;
    if (ownSections_ && sections != nullptr && sections->HasFrameGroup() && sections->GroupCount() > 0)
        sections->GetGroup(sections->GroupCount()) = *ownSections_;
    return 0;
}

void TModelState::Clear() {
    description_.clear();
    ownSections_.reset();
    sideValues_.clear();
    model_.Initialise();
}

}  // namespace bw
