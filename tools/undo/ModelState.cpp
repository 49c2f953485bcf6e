#include "tools/undo/ModelState.h"

#include "core/containers/Allocation.h"
#include "core/strings/StringLists.h"
#include "model/state/ModelSwap.h"

namespace bw {

namespace {

int Copy(const TFrameModel& from, TFrameModel& to) { return CopyModelContents(from, to) ? 0 : kErrorOutOfMemory; }

}  // namespace

TModelState::TModelState(const TModelState& other, int& failed)
    : key_(other.key_), description_(other.description_) {
    failed = Copy(other.model_, model_);
}

int TModelState::TakeFromModel(const TFrameModel& model, const ResultKey& key, int list, int item) {
    description_ = GetStrMenuText(list, item);
    key_ = key;
    return Copy(model, model_);
}

int TModelState::PutIntoModel(TFrameModel& model, ResultKey& key) const {
    TFrameModel restored;
    if (const int failed = Copy(model_, restored); failed != 0) return failed;
    SwapModelContents(model, restored);
    key = key_;
    return 0;
}

void TModelState::Clear() {
    description_.clear();
    model_.Initialise();
}

}  // namespace bw
