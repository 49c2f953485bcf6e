#pragma once
// The per-member store of a code's checker: one record per design entry position, grown
// in steps of 15 records, new records zeroed (value-initialised); a failed resize keeps
// the old records and leaves error code 8.
#include <type_traits>

#include "model/records/RecordList.h"

namespace bw {

template <class T>
class TMemberStore {
    static_assert(std::is_trivially_copyable_v<T>, "a store record is plain data");

public:
    int Resize(int n) { return records_.SetSize(n, kDefaultGrowthStep) ? 1 : 0; }
    int Remove(int k) { return records_.RemoveAt(k) ? 1 : 0; }
    void Clear() { records_.SetSize(0); }
    int Count() const { return records_.Count(); }
    int ErrorCode() const { return records_.ErrorCode(); }
    // Record k, nullptr outside 1..Count().
    T* At(int k) { return k >= 1 && k <= records_.Count() ? &records_.At(k) : nullptr; }
    const T* At(int k) const { return k >= 1 && k <= records_.Count() ? &records_.At(k) : nullptr; }
    // Record k, the store first grown to `count` records (k at least) when it lacks k: a
    // check never finds its entry without a record. nullptr for k < 1 or out of memory.
    T* Reach(int k, int count) {
        if (k >= 1 && k > records_.Count()) Resize(count > k ? count : k);
        return At(k);
    }
    // Record k of `from` (a worker's copy of this store) into this one, grown to hold it.
    void Take(const TMemberStore& from, int k) {
        const T* source = from.At(k);
        if (source == nullptr) return;
        if (T* target = Reach(k, from.Count())) *target = *source;
    }

private:
    TRecordList<T> records_{kDefaultGrowthStep};
};

}  // namespace bw
