#pragma once
// Removing a deleted joint or member from a list of records that refer to it.
#include <cstdint>

#include "model/records/RecordList.h"

namespace bw {

// Removes every record whose reference (ref(record), a 32-bit number) is the
// deleted number n, and moves the references above n down by one. True when
// any record was removed or renumbered.
template <class R, class Ref>
bool RemoveAndRenumber(TRecordList<R>& list, int32_t n, Ref ref) {
    bool changed = false;
    for (int i = list.Count(); i >= 1; --i) {
        int32_t& k = ref(list.At(i));
        if (k == n) {
            list.RemoveAt(i, 1);
            changed = true;
        } else if (k > n) {
            --k;
            changed = true;
        }
    }
    return changed;
}

}  // namespace bw
