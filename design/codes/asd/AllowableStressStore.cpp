/*
 * Wraps a growable array, mapping record numbers from 1 to slots from 0 and answering bad
 * arguments with 0 or nullptr.
 */
#include "design/codes/asd/AllowableStressStore.h"

#include "core/containers/Allocation.h"

namespace bw {

int TAllowableStressStore::SetSize(int n, int step) {
    if (n < 0) return 0;
    if (!records_.SetSize(n, step)) {
        // The failure is remembered here, so the array's own status can be cleared.
        error_ = kErrorOutOfMemory;
        records_.ClearStatus();
        return 0;
    }
    return 1;
}

AllowableStresses* TAllowableStressStore::Find(int m) {
    return m >= 1 && m <= records_.GetSize() ? &records_[m - 1] : nullptr;
}

const AllowableStresses* TAllowableStressStore::Find(int m) const {
    return m >= 1 && m <= records_.GetSize() ? &records_[m - 1] : nullptr;
}

int TAllowableStressStore::RemoveAt(int m) {
    if (m < 1 || m > records_.GetSize()) return 0;
    records_.RemoveAt(m - 1, 1);
    return 1;
}

}  // namespace bw
