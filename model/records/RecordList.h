#pragma once
// The growable list that owns fixed-layout records by value, numbered from 1
// (0 = none). Running out of memory never throws out of a list operation: the
// operation answers false, the list records kErrorOutOfMemory in its error
// code and keeps the records it had. The list never clears its own error code;
// its owner reads and clears it.
//
// Records may hold texts and nested lists, so they are moved, never copied as
// raw bytes; their move constructors must not throw.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

#include "core/containers/Allocation.h"

namespace bw {

class TBinaryDataFile;

// Growth step that owners pass when they size a list "with its own step".
constexpr int kDefaultGrowthStep = 15;

template <class T>
class TRecordList {
    static_assert(std::is_nothrow_move_constructible_v<T>, "records are relocated by moving");
    static_assert(std::is_nothrow_default_constructible_v<T>, "new records cannot fail");

public:
    TRecordList() = default;
    explicit TRecordList(int growthStep) : growthStep_(growthStep) {}
    // Copies of a list belong to records being copied; a copy that cannot get its
    // storage throws std::bad_alloc, which the enclosing list operation turns
    // into its error code.
    TRecordList(const TRecordList& other)
        : arrayStep_(other.arrayStep_), growthStep_(other.growthStep_) {
        CopyOrThrow(other);
    }
    TRecordList(TRecordList&& other) noexcept { Swap(other); }
    TRecordList& operator=(const TRecordList& other) {
        if (this != &other) CopyOrThrow(other);
        return *this;
    }
    TRecordList& operator=(TRecordList&& other) noexcept {
        if (this != &other) {
            TRecordList taken(std::move(other));
            Swap(taken);
        }
        return *this;
    }
    virtual ~TRecordList() { Release(); }

    int Count() const { return count_; }
    int Capacity() const { return capacity_; }
    int ArrayStep() const { return arrayStep_; }
    int GrowthStep() const { return growthStep_; }
    void SetGrowthStep(int step) { growthStep_ = step; }
    uint8_t ErrorCode() const { return errorCode_; }
    void ClearErrorCode() { errorCode_ = 0; }
    // An owner records a memory failure of something the list holds.
    void RecordOutOfMemory() { errorCode_ = kErrorOutOfMemory; }
    // The error code, cleared.
    int TakeErrorCode() {
        const int code = errorCode_;
        errorCode_ = 0;
        return code;
    }

    // Record p, counted from 1. Positions are not tested: callers pass 1..Count().
    T& At(int p) {
        assert(p >= 1 && p <= count_);
        return items_[p - 1];
    }
    const T& At(int p) const {
        assert(p >= 1 && p <= count_);
        return items_[p - 1];
    }
    // A copy of record p. A record whose nested lists cannot be copied comes
    // back as a new record, with error code 8.
    T GetAt(int p) const {
        try {
            return At(p);
        } catch (const std::bad_alloc&) {
            errorCode_ = kErrorOutOfMemory;
            return T();
        }
    }
    T& Last() { return At(count_); }

    T* begin() { return items_; }
    T* end() { return items_ + count_; }
    const T* begin() const { return items_; }
    const T* end() const { return items_ + count_; }

    // Sets the count, creating new records or destroying records at the end.
    // step -1 keeps the current ArrayStep; 0 makes the growth automatic.
    bool SetSize(int n, int step = -1) {
        if (step != -1) arrayStep_ = step;
        if (n < 0) return false;
        if (n == 0) {
            Release();
            return true;
        }
        if (items_ == nullptr) {
            T* block = Allocate(n);
            if (block == nullptr) return Fail();
            ConstructDefaults(block, 0, n);
            items_ = block;
            count_ = capacity_ = n;
            return true;
        }
        if (n > capacity_) {
            const int newCapacity = GrowTarget(n);
            T* block = Allocate(newCapacity);
            if (block == nullptr) return Fail();
            Relocate(block);
            ConstructDefaults(items_, count_, n);
            capacity_ = newCapacity;
            count_ = n;
            return true;
        }
        if (n > count_) {
            ConstructDefaults(items_, count_, n);
        } else {
            Destroy(n, count_);
        }
        count_ = n;
        return true;
    }

    // SetSize with step GrowthStep when the flag is set, else with step 0.
    bool ResizeWithStep(int n, bool ownStep) { return SetSize(n, ownStep ? growthStep_ : 0); }

    // Room for at least c records without changing the count; the error code is
    // not set when this fails.
    bool Reserve(int c) {
        if (capacity_ >= c) return true;
        T* block = Allocate(c);
        if (block == nullptr) return false;
        Relocate(block);
        capacity_ = c;
        return true;
    }

    // Puts n copies of r at positions p..p+n-1; beyond the end the gap is padded
    // with new records. r may be a record of this list. Once the storage has
    // room, a single record is placed without allocating again.
    bool InsertAt(int p, const T& r, int n = 1) {
        if (p < 1 || n < 0) return false;
        if (n == 0) return true;
        const int oldCount = count_;
        const int first = std::min(p - 1, oldCount);  // where the copies are built
        const int64_t newCount64 = std::max<int64_t>(int64_t{p} - 1, oldCount) + n;
        if (newCount64 > INT32_MAX) return Fail();
        const int newCount = static_cast<int>(newCount64);
        // The copies are made before any record moves, so that r stays valid.
        T* copies = nullptr;
        alignas(T) unsigned char single[sizeof(T)];
        if (n == 1) {
            copies = reinterpret_cast<T*>(single);
        } else {
            copies = Allocate(n);
            if (copies == nullptr) return Fail();
        }
        int made = 0;
        try {
            for (; made < n; ++made) new (copies + made) T(r);
        } catch (...) {
            DestroyRange(copies, 0, made);
            if (n != 1) FreeBlock(copies);
            return Fail();
        }
        if (!Reserve(GrowTarget(newCount))) {
            DestroyRange(copies, 0, n);
            if (n != 1) FreeBlock(copies);
            return Fail();
        }
        if (p - 1 > oldCount) ConstructDefaults(items_, oldCount, p - 1);
        // Records from p on move up by n places, from the last down.
        const int tail = std::max(oldCount - (p - 1), 0);
        for (int i = tail - 1; i >= 0; --i) {
            new (items_ + first + n + i) T(std::move(items_[first + i]));
            items_[first + i].~T();
        }
        for (int i = 0; i < n; ++i) {
            new (items_ + (p - 1) + i) T(std::move(copies[i]));
            copies[i].~T();
        }
        if (n != 1) FreeBlock(copies);
        count_ = newCount;
        return true;
    }

    bool Add(const T& r) { return InsertAt(count_ + 1, r, 1); }

    // Destroys records p..p+n-1 and closes the gap; the capacity stays.
    bool RemoveAt(int p, int n = 1) {
        if (p < 1 || n <= 0 || p > count_) return true;
        n = std::min(n, count_ - p + 1);
        Destroy(p - 1, p - 1 + n);
        for (int i = p - 1 + n; i < count_; ++i) {
            new (items_ + i - n) T(std::move(items_[i]));
            items_[i].~T();
        }
        count_ -= n;
        return true;
    }

    // Becomes an element-by-element copy of `other`. When memory runs out the
    // error code becomes 8 and the list keeps its records.
    TRecordList& Assign(const TRecordList& other) {
        if (this == &other) return *this;
        try {
            CopyOrThrow(other);
        } catch (const std::bad_alloc&) {
            errorCode_ = kErrorOutOfMemory;
        }
        return *this;
    }

    void Swap(TRecordList& other) noexcept {
        std::swap(items_, other.items_);
        std::swap(count_, other.count_);
        std::swap(capacity_, other.capacity_);
        std::swap(arrayStep_, other.arrayStep_);
        std::swap(growthStep_, other.growthStep_);
        std::swap(errorCode_, other.errorCode_);
    }

    // The capacity that SetSize would choose for count n.
    int GrowTarget(int n) const {
        if (items_ == nullptr || n <= capacity_) return n;
        return GrownCapacity(capacity_, arrayStep_, n);
    }

protected:
    bool Fail() {
        errorCode_ = kErrorOutOfMemory;
        return false;
    }

private:
    static T* Allocate(int n) {
        return static_cast<T*>(AllocateBlock(static_cast<std::size_t>(n) * sizeof(T)));
    }
    static void ConstructDefaults(T* block, int from, int to) {
        for (int i = from; i < to; ++i) new (block + i) T();
    }
    static void DestroyRange(T* block, int from, int to) {
        for (int i = from; i < to; ++i) block[i].~T();
    }
    void Destroy(int from, int to) { DestroyRange(items_, from, to); }

    // Moves the records into `block` and releases the old storage.
    void Relocate(T* block) noexcept {
        for (int i = 0; i < count_; ++i) {
            new (block + i) T(std::move(items_[i]));
            items_[i].~T();
        }
        FreeBlock(items_);
        items_ = block;
    }

    void Release() noexcept {
        Destroy(0, count_);
        FreeBlock(items_);
        items_ = nullptr;
        count_ = capacity_ = 0;
    }

    // Builds the copy aside and takes it only when every record was copied.
    void CopyOrThrow(const TRecordList& other) {
        T* block = nullptr;
        if (other.count_ > 0) {
            block = Allocate(other.count_);
            if (block == nullptr) throw std::bad_alloc();
            int made = 0;
            try {
                for (; made < other.count_; ++made) new (block + made) T(other.items_[made]);
            } catch (...) {
                DestroyRange(block, 0, made);
                FreeBlock(block);
                throw;
            }
        }
        Release();
        items_ = block;
        count_ = capacity_ = other.count_;
    }

    T* items_ = nullptr;
    int count_ = 0;
    int capacity_ = 0;
    int arrayStep_ = 0;
    int growthStep_ = kDefaultGrowthStep;
    mutable uint8_t errorCode_ = 0;  // GetAt records a failed copy too
};

// Joint and member numbers of named sets and the other integer lists of the
// model. A new element is 0.
class TIntList : public TRecordList<int32_t> {
public:
    using TRecordList<int32_t>::TRecordList;

    // The first position at or after `start` (from 1 when start <= 0) holding v.
    bool Find(int start, int32_t v, int& position) const;
    // Removes the first element equal to v; with `renumber`, every element above v
    // then decreases by 1. True when v was found.
    bool RemoveNumber(int32_t v, bool renumber);
    // Renumbers through `map` (entry k = new number of old number k, 0 = gone),
    // from the last element to the first; elements outside 1..map count stay.
    // With `drop`, an element whose new number is 0 is removed. True when any
    // element lay in 1..map count.
    bool Renumber(const TIntList& map, bool drop);

    // Stored form: the count, then the elements, each a 32-bit integer.
    // Read refuses a count of 0 or less (the list unchanged) and a count that
    // the rest of the file cannot hold (file error 38); running out of memory
    // leaves error 8 in the list and in the file. 1 when read.
    bool Read(TBinaryDataFile& file);
    // Reads n elements (n > 0) that follow in the file, with the same checks.
    bool ReadElements(TBinaryDataFile& file, int n);
    // 1 when the file reports no error.
    bool Write(TBinaryDataFile& file) const;
};

// Makes sure the list can hold n records without allocating again, growing
// as SetSize would. On failure the list keeps its records and its error code
// becomes 8.
template <class List>
bool RoomFor(List& list, int n) {
    if (list.Capacity() >= n) return true;
    if (list.Reserve(list.GrowTarget(n))) return true;
    list.RecordOutOfMemory();
    return false;
}

// Objects owned through pointers, created and deleted as the count changes.
// Slot i (1-based) holds object i.
template <class T>
class TOwnedPtrArray {
public:
    TOwnedPtrArray() = default;
    TOwnedPtrArray(const TOwnedPtrArray&) = delete;
    TOwnedPtrArray& operator=(const TOwnedPtrArray&) = delete;
    ~TOwnedPtrArray() { SetCount(0); }

    int Count() const { return Items.Count(); }
    int ErrorCode() const { return errorCode_; }
    void ClearErrorCode() { errorCode_ = 0; }
    T& At(int p) { return *Items.At(p); }
    const T& At(int p) const { return *Items.At(p); }
    // Records that memory ran out, for a copy that had to give up.
    void MarkOutOfMemory() { errorCode_ = kErrorOutOfMemory; }

    // Objects beyond n are deleted; new objects are default-constructed. When one
    // cannot be made, the objects made by this call are deleted again and the
    // error code becomes 8.
    bool SetCount(int n) {
        const int m = Count();
        if (n < 0) return false;
        if (n < m) {
            for (int i = n + 1; i <= m; ++i) delete Items.At(i);
            Items.SetSize(n);
            return true;
        }
        if (n == m) return true;
        if (!Items.ResizeWithStep(n, true)) return Fail(m);
        for (int i = m + 1; i <= n; ++i) {
            T* object = AllocationPermitted(sizeof(T)) ? new (std::nothrow) T() : nullptr;
            if (object == nullptr) {
                for (int k = m + 1; k < i; ++k) delete Items.At(k);
                return Fail(m);
            }
            Items.At(i) = object;
        }
        return true;
    }

    // Deletes objects p..p+n-1 and removes their slots; nothing for a range
    // outside 1..Count().
    bool RemoveAt(int p, int n = 1) {
        if (n < 1 || p < 1 || p + n - 1 > Count()) return true;
        for (int i = p; i < p + n; ++i) delete Items.At(i);
        Items.RemoveAt(p, n);
        return true;
    }

    TRecordList<T*> Items;

private:
    bool Fail(int keep) {
        Items.SetSize(keep);
        errorCode_ = kErrorOutOfMemory;
        return false;
    }
    int errorCode_ = 0;
};

}  // namespace bw
