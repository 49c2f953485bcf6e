#include "core/strings/BitSet.h"

#include <algorithm>
#include <bit>

namespace bw {
namespace {

// The words grow by at least this many at a time.
constexpr int kWordGrowth = 15;

int WordsFor(int bits) { return bits / 32 + (bits % 32 != 0 ? 1 : 0); }

}  // namespace

TBitSet::TBitSet(const TBitSet& other) { *this = other; }

TBitSet& TBitSet::operator=(const TBitSet& other) {
    if (this != &other) count_ = words_.Copy(other.words_) ? other.count_ : 0;
    return *this;
}

bool TBitSet::SetSize(int n, bool value) {
    if (n >= 0 && words_.SetSize(WordsFor(n), kWordGrowth)) {
        const int old = count_;
        count_ = n;
        if (n > old) SetRange(old + 1, n, value);
    }
    return words_.Status() == 0;
}

bool TBitSet::IsSet(int i) const {
    if (i < 1 || i > count_) return false;
    return (words_[(i - 1) / 32] >> ((i - 1) % 32)) & 1u;
}

void TBitSet::Set(int i, bool value) {
    if (i < 1 || i > count_) return;
    const uint32_t bit = uint32_t{1} << ((i - 1) % 32);
    uint32_t& word = words_[(i - 1) / 32];
    word = value ? (word | bit) : (word & ~bit);
}

void TBitSet::SetRange(int first, int last, bool value) {
    first = std::max(first, 1);
    last = std::min(last, count_);
    for (int i = first; i <= last; ++i) Set(i, value);
}

void TBitSet::SetAll(bool value) {
    if (count_ > 0) SetRange(1, count_, value);
}

int TBitSet::CountSet() const {
    int set = 0;
    const int full = count_ / 32;
    for (int k = 0; k < full; ++k) set += std::popcount(words_[k]);
    // Bits beyond the count may still be set in the last word after shrinking.
    if (count_ % 32 != 0) {
        set += std::popcount(words_[full] & ((uint32_t{1} << (count_ % 32)) - 1));
    }
    return set;
}

}  // namespace bw
