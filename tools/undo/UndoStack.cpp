#include "tools/undo/UndoStack.h"

#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// The internal steps of the first Undo; their names are never shown.
constexpr int kInternalList = 0;

// Member-count bands: the limit of the band, and the count that bounds it.
struct TLimitBand {
    int below;
    int limit;
    int bound;
};
constexpr TLimitBand kLimitBands[] = {{100, 10, 100}, {200, 8, 200}, {500, 5, 500}, {1000, 3, 1000}};
constexpr TLimitBand kLargestBand{0, 2, 1200};

void AppendDescription(std::string& text, const std::string& description) {
    if (!description.empty()) text += " (" + description + ")";
}

}  // namespace

int TModelUndoStack::BeginStep(int list, int item) {
    if (pending_) {
        // The previous value passed is 0, not the limit: only a model of more than
        // 1320 members ever changes it (to 2, for good).
        int v = 0;
        if (ChooseLimit(v)) SetLimit(v);
        if (limit_ >= 2) {
            if (browsing_) {
                DropNewest();
                browsing_ = false;
            }
            while (Count() > 0 && cursor_ < Count()) DropNewest();
            PushPending();
            pending_ = false;
        }
    }
    const int failed = SavePending(list, item);
    if (failed == 0) pending_ = true;
    return failed;
}

int TModelUndoStack::CancelStep(bool restore) {
    if (!pending_) return 0;
    const int failed = restore ? PutBack(pendingState_) : 0;
    pending_ = false;
    return failed;
}

bool TModelUndoStack::CanUndo() const {
    if (pending_) return true;
    if (browsing_) return cursor_ > 0 && cursor_ < Count();
    return cursor_ > 0;
}

bool TModelUndoStack::CanRedo() const { return !pending_ && browsing_ && cursor_ >= 0 && cursor_ < Count() - 1; }

int TModelUndoStack::Undo() {
    if (!CanUndo()) return 0;
    if (limit_ >= 2 && (!browsing_ || pending_)) {
        // The state before the last edit goes into the history, then the model as it is
        // now, so that Redo can come back to it.
        BeginStep(kInternalList, 0);
        BeginStep(kInternalList, 0);
        pending_ = false;
        browsing_ = true;
        --cursor_;
    }
    const int failed = RestoreState(cursor_);
    --cursor_;
    return failed;
}

int TModelUndoStack::Redo() {
    if (!CanRedo()) return 0;
    const int failed = RestoreState(cursor_ + 2);
    ++cursor_;
    return failed;
}

std::string TModelUndoStack::UndoMenuText() const {
    std::string text = GetStrMenuText(texts::General::Undo);
    if (CanUndo()) AppendDescription(text, pending_ ? PendingDescription() : Description(cursor_));
    return text + "\tCtrl+Z";
}

std::string TModelUndoStack::RedoMenuText() const {
    std::string text = GetStrMenuText(texts::General::Redo);
    if (CanRedo()) AppendDescription(text, Description(cursor_ + 1));
    return text + "\tCtrl+Y";
}

void TModelUndoStack::SectionDeleted(int g, int s) {
    if (sections_ != nullptr && sections_->HasFrameGroup() && g == sections_->GroupCount()) return;
    for (auto& entry : history_) entry->SectionDeleted(g, s);
    pendingState_.SectionDeleted(g, s);
}

void TModelUndoStack::ClearAll() {
    history_.clear();
    pendingState_.Clear();
    Reset();
}

void TModelUndoStack::Reset() {
    cursor_ = 0;
    pending_ = false;
    browsing_ = false;
}

int TModelUndoStack::SavePending(int list, int item) {
    const int failed = pendingState_.TakeFromModel(model_, currentKey_, list, item, sections_);
    pendingState_.SetSideValues(side_ != nullptr ? side_->Take() : std::vector<double>{});
    return failed;
}

int TModelUndoStack::PutBack(const TModelState& state) {
    const int failed = state.PutIntoModel(model_, currentKey_, sections_);
    if (failed == 0 && side_ != nullptr) side_->Put(state.SideValues());
    return failed;
}

void TModelUndoStack::PushPending() {
    int failed = 0;
    auto entry = std::make_unique<TModelState>(pendingState_, failed);
    // A copy that memory could not finish would put back half a model: the step goes,
    // and the oldest entry stays, since nothing takes its place.
    if (failed == 0) {
        if (Count() >= limit_) history_.pop_front();
        history_.push_back(std::move(entry));
    }
    cursor_ = Count();
}

void TModelUndoStack::DropNewest() {
    if (!history_.empty()) history_.pop_back();
}

bool TModelUndoStack::ChooseLimit(int& v) const {
    const int members = model_.Members.Count();
    const int old = v;
    TLimitBand band = kLargestBand;
    for (const TLimitBand& b : kLimitBands)
        if (members < b.below) {
            band = b;
            break;
        }
    v = band.limit;
    return (band.limit < old && members < band.bound * 9 / 10) || (band.limit > old && members > band.bound * 11 / 10);
}

void TModelUndoStack::SetLimit(int n) {
    if (n <= 2) browsing_ = false;
    while (n < Count()) {
        history_.pop_front();
        --cursor_;
    }
    if (cursor_ < 0) cursor_ = 0;
    limit_ = n;
}

int TModelUndoStack::RestoreState(int n) {
    if (n < 1 || n > Count()) return 0;
    return PutBack(Entry(n));
}

}  // namespace bw
