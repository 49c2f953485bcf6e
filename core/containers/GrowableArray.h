#pragma once
// A growable array of plain records that reports memory exhaustion through a status
// byte instead of throwing: a failed resize returns false, records kErrorOutOfMemory
// and leaves the array as it was.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "core/containers/Allocation.h"

namespace bw {

template <class T>
class TGrowableArray {
    static_assert(std::is_trivially_copyable_v<T>, "elements are copied as bytes");

public:
    TGrowableArray() = default;
    TGrowableArray(const TGrowableArray& other) : growBy_(other.growBy_) { Copy(other); }
    TGrowableArray(TGrowableArray&& other) noexcept { Swap(other); }
    TGrowableArray& operator=(const TGrowableArray& other) {
        if (this != &other) Copy(other);
        return *this;
    }
    TGrowableArray& operator=(TGrowableArray&& other) noexcept {
        if (this != &other) {
            TGrowableArray taken(std::move(other));
            Swap(taken);  // our old block leaves with `taken`
        }
        return *this;
    }
    ~TGrowableArray() { FreeBlock(data_); }

    // growBy other than -1 replaces the stored step (0 = automatic). A negative count is
    // refused without touching the status; memory exhaustion sets kErrorOutOfMemory.
    bool SetSize(int count, int growBy = -1) {
        if (count < 0) return false;
        if (growBy != -1) growBy_ = std::max(growBy, 0);
        if (count == 0) {
            FreeBlock(data_);
            data_ = nullptr;
            size_ = capacity_ = 0;
            return true;
        }
        if (data_ == nullptr) {
            T* block = Allocate(count);
            if (block == nullptr) return Fail();
            std::memset(static_cast<void*>(block), 0, Bytes(count));
            data_ = block;
            size_ = capacity_ = count;
            return true;
        }
        if (count <= capacity_) {
            if (count > size_) ZeroFill(size_, count);
            size_ = count;
            return true;
        }
        const int newCapacity = GrownCapacity(capacity_, growBy_, count);
        T* block = Allocate(newCapacity);
        if (block == nullptr) return Fail();
        std::memcpy(static_cast<void*>(block), data_, Bytes(size_));
        std::memset(static_cast<void*>(block + size_), 0, Bytes(count - size_));
        FreeBlock(data_);
        data_ = block;
        capacity_ = newCapacity;
        size_ = count;
        return true;
    }

    int GetSize() const { return size_; }
    int Capacity() const { return capacity_; }
    int GrowBy() const { return growBy_; }
    uint8_t Status() const { return status_; }
    void ClearStatus() { status_ = 0; }

    // Becomes a copy of `other`'s elements; on failure nothing is copied (status 8).
    bool Copy(const TGrowableArray& other) {
        if (this == &other) return true;
        if (!SetSize(other.size_)) return false;
        if (size_ > 0) std::memcpy(static_cast<void*>(data_), other.data_, Bytes(size_));
        return true;
    }

    T& operator[](int index0) {
        assert(index0 >= 0 && index0 < size_);
        return data_[index0];
    }
    const T& operator[](int index0) const {
        assert(index0 >= 0 && index0 < size_);
        return data_[index0];
    }
    T* Data() { return data_; }
    const T* Data() const { return data_; }

    bool Add(const T& value) { return InsertAt(size_, value, 1); }

    // Inserts `count` copies of `value` before position index0 (index0 == size appends).
    // `value` may live in this array. Indices outside 0..size are refused.
    bool InsertAt(int index0, const T& value, int count = 1) {
        if (index0 < 0 || index0 > size_ || count < 0 || count > INT32_MAX - size_) return false;
        if (count == 0) return true;
        const T copy = value;  // the block may move
        const int oldSize = size_;
        if (!SetSize(size_ + count)) return false;
        std::memmove(static_cast<void*>(data_ + index0 + count), data_ + index0,
                     Bytes(oldSize - index0));
        for (int i = 0; i < count; ++i) data_[index0 + i] = copy;
        return true;
    }

    // Removes up to `count` elements from index0; the capacity stays.
    void RemoveAt(int index0, int count = 1) {
        if (index0 < 0 || index0 >= size_ || count <= 0) return;
        count = std::min(count, size_ - index0);
        std::memmove(static_cast<void*>(data_ + index0), data_ + index0 + count,
                     Bytes(size_ - index0 - count));
        size_ -= count;
    }

private:
    static std::size_t Bytes(int count) { return static_cast<std::size_t>(count) * sizeof(T); }
    static T* Allocate(int count) { return static_cast<T*>(AllocateBlock(Bytes(count))); }
    void ZeroFill(int from, int to) {
        std::memset(static_cast<void*>(data_ + from), 0, Bytes(to - from));
    }
    bool Fail() {
        status_ = kErrorOutOfMemory;
        return false;
    }
    void Swap(TGrowableArray& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        std::swap(growBy_, other.growBy_);
        std::swap(status_, other.status_);
    }

    T* data_ = nullptr;
    int size_ = 0;
    int capacity_ = 0;
    int growBy_ = 0;
    uint8_t status_ = 0;
};

}  // namespace bw
