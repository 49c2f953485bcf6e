/*
 * Pins down how TBitSet, a growable set of bits numbered from 1 and packed into 32-bit words,
 * behaves through its public calls. The tests read the same state from several sides: IsSet for
 * one bit, CountSet for the total, Words for the raw layout and the capacity. Two of them hold a
 * ScopedAllocationFailure to show what a set contains and reports once memory runs out.
 */
#include "core/strings/BitSet.h"

#include <gtest/gtest.h>

#include "core/containers/Allocation.h"

namespace bw {
namespace {

TEST(BitSet, SizingSetsNewBitsToTheValue) {
    TBitSet bits;
    EXPECT_EQ(bits.Count(), 0);
    EXPECT_EQ(bits.CountSet(), 0);

    ASSERT_TRUE(bits.SetSize(40, true));
    EXPECT_EQ(bits.Count(), 40);
    EXPECT_EQ(bits.CountSet(), 40);
    // 40 bits take two words; the second uses only its low 8 bits, so it reads 0xFF even though
    // the new bits were set.
    ASSERT_EQ(bits.Words().GetSize(), 2);
    EXPECT_EQ(bits.Words()[0], 0xFFFFFFFFu);
    EXPECT_EQ(bits.Words()[1], 0xFFu);

    // Shrinking keeps the dropped bits in the last word; growing again sets them.
    ASSERT_TRUE(bits.SetSize(10, false));
    EXPECT_EQ(bits.Words().GetSize(), 1);
    EXPECT_EQ(bits.CountSet(), 10);
    // Bit 11 still lies inside the one remaining word, but reads are limited by the count of 10.
    EXPECT_FALSE(bits.IsSet(11));
    ASSERT_TRUE(bits.SetSize(40, false));
    EXPECT_EQ(bits.CountSet(), 10);
    for (int i = 1; i <= 40; ++i) EXPECT_EQ(bits.IsSet(i), i <= 10) << i;

    EXPECT_TRUE(bits.SetSize(-1, true));
    EXPECT_EQ(bits.Count(), 40);
    EXPECT_EQ(bits.CountSet(), 10);
}

TEST(BitSet, SingleBitsFollowTheWordRule) {
    TBitSet bits;
    ASSERT_TRUE(bits.SetSize(33));
    bits.Set(1);
    bits.Set(33);
    EXPECT_EQ(bits.CountSet(), 2);
    EXPECT_EQ(bits.Words()[0], 1u);
    EXPECT_EQ(bits.Words()[1], 1u);
    // Bit n sits in word (n - 1) / 32 at position (n - 1) % 32, so 32 is the top bit of word 0 and
    // 33 the lowest of word 1.
    bits.Set(32);
    EXPECT_EQ(bits.Words()[0], 0x80000001u);
    bits.Clear(1);
    EXPECT_FALSE(bits.IsSet(1));
    EXPECT_TRUE(bits.IsSet(32));

    // Outside 1..count nothing is read or written.
    bits.Set(0);
    bits.Set(34);
    EXPECT_FALSE(bits.IsSet(0));
    EXPECT_FALSE(bits.IsSet(34));
    EXPECT_EQ(bits.CountSet(), 2);
}

TEST(BitSet, RangesAndAll) {
    TBitSet bits;
    ASSERT_TRUE(bits.SetSize(100));
    bits.SetRange(30, 70, true);
    EXPECT_EQ(bits.CountSet(), 41);
    EXPECT_FALSE(bits.IsSet(29));
    EXPECT_TRUE(bits.IsSet(30));
    EXPECT_TRUE(bits.IsSet(70));
    EXPECT_FALSE(bits.IsSet(71));
    bits.SetRange(60, 500, false);  // clipped to the count
    // Both ends of a range count: 60..70 takes away 11 of the 41 bits.
    EXPECT_EQ(bits.CountSet(), 30);
    bits.SetAll(true);
    EXPECT_EQ(bits.CountSet(), 100);
    bits.SetAll(false);
    EXPECT_EQ(bits.CountSet(), 0);
}

TEST(BitSet, WordsGrowByAtLeastFifteen) {
    TBitSet bits;
    ASSERT_TRUE(bits.SetSize(40));
    ASSERT_TRUE(bits.SetSize(70));  // 3 words needed
    EXPECT_EQ(bits.Words().Capacity(), 2 + 15);
    ASSERT_TRUE(bits.SetSize(32 * 40));
    // 1280 bits need 40 words, 23 more than the 17 there, so the minimum step of fifteen no longer
    // matters.
    EXPECT_EQ(bits.Words().Capacity(), 40);
}

TEST(BitSet, FailedGrowthKeepsTheOldBits) {
    TBitSet bits;
    ASSERT_TRUE(bits.SetSize(40));
    bits.Set(3);
    bits.Set(40);
    {
        ScopedAllocationFailure noMemory;
        EXPECT_FALSE(bits.SetSize(10000, true));
    }
    EXPECT_EQ(bits.Status(), kErrorOutOfMemory);
    EXPECT_EQ(bits.Count(), 40);
    EXPECT_EQ(bits.CountSet(), 2);
    EXPECT_TRUE(bits.IsSet(3));
    EXPECT_TRUE(bits.IsSet(40));

    // The error stays until its owner clears it.
    EXPECT_FALSE(bits.SetSize(41));
    bits.ClearStatus();
    EXPECT_TRUE(bits.SetSize(42, true));
    EXPECT_EQ(bits.CountSet(), 3);  // 3, 40 and 42
    EXPECT_FALSE(bits.IsSet(41));
}

TEST(BitSet, AssignmentCopiesOrEmpties) {
    TBitSet source;
    ASSERT_TRUE(source.SetSize(50));
    source.Set(7);
    source.Set(50);

    TBitSet copy;
    copy = source;
    EXPECT_EQ(copy.Count(), 50);
    EXPECT_TRUE(copy.IsSet(7));
    EXPECT_TRUE(copy.IsSet(50));
    EXPECT_EQ(copy.CountSet(), 2);
    source.Clear(7);
    EXPECT_TRUE(copy.IsSet(7));  // the words were copied, not shared

    TBitSet failed;
    {
        ScopedAllocationFailure noMemory;
        failed = source;
    }
    EXPECT_EQ(failed.Count(), 0);
    EXPECT_EQ(failed.Status(), kErrorOutOfMemory);
}

}  // namespace
}  // namespace bw
