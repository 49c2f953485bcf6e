/*
 * Keeps prepared texts by item number so that a redraw prepares only new or changed ones; UseKey
 * must run before Get, which compares the text but not the key.
 */
#include "views/TextRuns.h"

#include <algorithm>

namespace bw {

void TTextRuns::UseKey(const TDrawTarget& dc) {
    const TPreparedTextKey key = dc.PreparedTextKey();
    if (key == key_) return;
    Clear();
    key_ = key;
}

const TPreparedText* TTextRuns::Get(const TDrawTarget& dc, int n, const std::string& text) {
    const auto index = static_cast<std::size_t>(std::max(n, 1) - 1);
    if (index >= texts_.size()) {
        if (kept_ >= kMostKept) return nullptr;
        texts_.resize(index + 1);
    }
    std::unique_ptr<TPreparedText>& slot = texts_[index];
    if (!slot) {
        if (kept_ >= kMostKept) return nullptr;
        // Counts filled slots, not the vector's size: item 5000 alone counts as one.
        ++kept_;
    }
    if (!slot || slot->Text() != text) slot = dc.PrepareText(text);
    return slot.get();
}

void TTextRuns::Clear() {
    texts_.clear();
    kept_ = 0;
}

void TModelTextRuns::Clear() {
    for (TTextRuns* runs : {&joints, &memberNames, &memberLengths, &springMemberNames, &springMemberLengths,
                            &sectionNames, &designEntries})
        runs->Clear();
}

}  // namespace bw
