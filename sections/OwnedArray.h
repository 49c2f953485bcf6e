#pragma once
// A growable array of owned records that are not plain bytes (they hold texts or
// further arrays). Each element lives in its own block behind a pointer held in a
// TGrowableArray, so the growth step and the out-of-memory status byte follow the
// program's growable arrays: a resize that runs out of memory returns false, records
// kErrorOutOfMemory and leaves the array as it was.
#include <cstdint>
#include <new>
#include <utility>

#include "core/containers/Allocation.h"
#include "core/containers/GrowableArray.h"

namespace bw {

template <class T>
class TOwnedArray {
public:
    explicit TOwnedArray(int growBy = 15) { pointers_.SetSize(0, growBy); }
    TOwnedArray(const TOwnedArray&) = delete;
    TOwnedArray& operator=(const TOwnedArray&) = delete;
    ~TOwnedArray() { SetSize(0); }

    int GetSize() const { return pointers_.GetSize(); }
    uint8_t Status() const { return status_; }
    void ClearStatus() { status_ = 0; }

    // Elements beyond n are deleted; new ones are default records. Negative n is refused.
    bool SetSize(int n) {
        const int old = GetSize();
        if (n < 0) return false;
        if (n <= old) {
            for (int i = n; i < old; ++i) delete pointers_[i];
            pointers_.SetSize(n);
            return true;
        }
        if (!pointers_.SetSize(n)) return Fail(old);
        for (int i = old; i < n; ++i) {
            T* element = AllocationPermitted(sizeof(T)) ? new (std::nothrow) T() : nullptr;
            if (element == nullptr) {
                for (int k = old; k < i; ++k) delete pointers_[k];
                return Fail(old);
            }
            pointers_[i] = element;
        }
        return true;
    }

    // Appends a default record; false (status 8) when memory runs out.
    bool Grow() { return SetSize(GetSize() + 1); }

    // Deletes the element at index0; later elements move down one place.
    void RemoveAt(int index0) {
        if (index0 < 0 || index0 >= GetSize()) return;
        delete pointers_[index0];
        pointers_.RemoveAt(index0);
    }

    // Becomes a deep copy of `other` with `copy(target, source)` per element, which
    // returns false when the element could not be copied. On failure this array is
    // emptied and the status is 8.
    template <class CopyFn>
    bool CopyFrom(const TOwnedArray& other, CopyFn copy) {
        if (this == &other) return true;
        SetSize(0);
        if (!SetSize(other.GetSize())) return false;
        for (int i = 0; i < GetSize(); ++i) {
            if (!copy(*pointers_[i], *other.pointers_[i])) {
                SetSize(0);
                status_ = kErrorOutOfMemory;
                return false;
            }
        }
        return true;
    }

    T& operator[](int index0) { return *pointers_[index0]; }
    const T& operator[](int index0) const { return *pointers_[index0]; }
    // 1-based access, as the library counts.
    T& At(int index1) { return *pointers_[index1 - 1]; }
    const T& At(int index1) const { return *pointers_[index1 - 1]; }

    void Swap(TOwnedArray& other) noexcept {
        std::swap(pointers_, other.pointers_);
        std::swap(status_, other.status_);
    }

private:
    bool Fail(int oldSize) {
        pointers_.SetSize(oldSize);
        pointers_.ClearStatus();
        status_ = kErrorOutOfMemory;
        return false;
    }

    TGrowableArray<T*> pointers_;
    uint8_t status_ = 0;
};

}  // namespace bw
