#pragma once
// A growable set of flags numbered from 1. Bit i is bit (i-1) mod 32 of word
// (i-1) div 32, counted from the least significant.
#include <cstdint>

#include "core/containers/GrowableArray.h"

namespace bw {

class TBitSet {
public:
    TBitSet() = default;
    TBitSet(const TBitSet& other);
    // Copies the words; the count becomes the other's when the copy succeeded, else 0.
    TBitSet& operator=(const TBitSet& other);

    // Sets the number of bits to n; bits beyond the old count take `value`. True when
    // the words hold no memory error. A negative n changes nothing.
    bool SetSize(int n, bool value = false);
    int Count() const { return count_; }

    // Bits outside 1..Count() read as clear and are not changed.
    bool IsSet(int i) const;
    void Set(int i, bool value = true);
    void Clear(int i) { Set(i, false); }
    void SetRange(int first, int last, bool value);
    void SetAll(bool value);
    int CountSet() const;

    // The words' memory error: 0, or kErrorOutOfMemory once an allocation failed.
    uint8_t Status() const { return words_.Status(); }
    void ClearStatus() { words_.ClearStatus(); }
    const TGrowableArray<uint32_t>& Words() const { return words_; }

private:
    int count_ = 0;
    TGrowableArray<uint32_t> words_;
};

}  // namespace bw
