#include "core/containers/GrowableArray.h"

#include <gtest/gtest.h>

#include "core/containers/Allocation.h"
#include "core/containers/WordMap.h"

namespace bw {
namespace {

struct TPoint16 {  // the 16-byte point records of the geometry import
    float x, y, z;
    int32_t tag;
};

TGrowableArray<double> Counting(int count) {
    TGrowableArray<double> a;
    EXPECT_TRUE(a.SetSize(count));
    for (int i = 0; i < count; ++i) a[i] = i + 0.5;
    return a;
}

// The first `count` elements still hold what Counting wrote.
void ExpectCountingPrefix(const TGrowableArray<double>& a, int count) {
    ASSERT_GE(a.GetSize(), count);
    for (int i = 0; i < count; ++i) ASSERT_EQ(a[i], i + 0.5) << "at " << i;
}

void ExpectCounting(const TGrowableArray<double>& a, int count) {
    EXPECT_EQ(a.GetSize(), count);
    ExpectCountingPrefix(a, count);
}

TEST(GrowableArray, AutomaticGrowthIsHalfAgainAndAtLeastFour) {
    struct Case {
        int size, capacityAfterOneMore;
    };
    const Case cases[] = {{100, 150}, {10, 15}, {20000, 30000}, {6, 10}, {41, 61}, {8200, 12300}};
    for (const Case& c : cases) {
        TGrowableArray<double> a = Counting(c.size);
        EXPECT_EQ(a.Capacity(), c.size);  // the first allocation is exact
        ASSERT_TRUE(a.Add(-1.0));
        EXPECT_EQ(a.Capacity(), c.capacityAfterOneMore) << "from " << c.size;
        EXPECT_EQ(a.GetSize(), c.size + 1);
        EXPECT_EQ(a[c.size], -1.0);
        ExpectCountingPrefix(a, c.size);
    }
}

TEST(GrowableArray, ExplicitStepAndLargeJumps) {
    TGrowableArray<double> a = Counting(10);
    ASSERT_TRUE(a.SetSize(11, 30));
    EXPECT_EQ(a.GrowBy(), 30);
    EXPECT_EQ(a.Capacity(), 40);
    ASSERT_TRUE(a.SetSize(41, 3));  // a step smaller than half the capacity: half of it
    EXPECT_EQ(a.Capacity(), 60);
    ASSERT_TRUE(a.SetSize(200));  // beyond capacity + growth: exactly the count
    EXPECT_EQ(a.Capacity(), 200);
    EXPECT_EQ(a.GrowBy(), 3);   // -1 keeps the stored step
}

TEST(GrowableArray, SizeZeroFreesAndTheNextAllocationIsExact) {
    TGrowableArray<double> a = Counting(100);
    ASSERT_TRUE(a.SetSize(0));
    EXPECT_EQ(a.Data(), nullptr);
    EXPECT_EQ(a.Capacity(), 0);
    ASSERT_TRUE(a.SetSize(5));
    EXPECT_EQ(a.Capacity(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a[i], 0.0);
}

TEST(GrowableArray, RegrowingInsideTheAllocationZeroesOldValues) {
    TGrowableArray<double> a = Counting(8);
    ASSERT_TRUE(a.SetSize(2));
    EXPECT_EQ(a.Capacity(), 8);  // shrinking keeps the allocation
    ASSERT_TRUE(a.SetSize(6));
    ExpectCountingPrefix(a, 2);
    for (int i = 2; i < 6; ++i) EXPECT_EQ(a[i], 0.0) << "at " << i;
}

TEST(GrowableArray, FailedGrowthLeavesTheArrayAsItWas) {
    TGrowableArray<double> a = Counting(100);
    const double* block = a.Data();
    {
        ScopedAllocationFailure fail;
        EXPECT_FALSE(a.SetSize(101));
        EXPECT_EQ(a.Status(), kErrorOutOfMemory);
        EXPECT_FALSE(a.Add(1.0));
        EXPECT_FALSE(a.InsertAt(0, 1.0, 3));
        EXPECT_EQ(a.Capacity(), 100);
        EXPECT_EQ(a.Data(), block);
        ExpectCounting(a, 100);
        // Within the allocation nothing is allocated, so nothing fails.
        EXPECT_TRUE(a.SetSize(99));
        EXPECT_TRUE(a.SetSize(100));
    }
    a.ClearStatus();
    EXPECT_EQ(a.Status(), 0);
    EXPECT_TRUE(a.Add(1.0));
}

TEST(GrowableArray, FailedFirstAllocationAndFailedCopy) {
    TGrowableArray<double> empty;
    TGrowableArray<double> source = Counting(4);
    TGrowableArray<double> target = Counting(2);
    {
        ScopedAllocationFailure fail;
        EXPECT_FALSE(empty.SetSize(1));
        EXPECT_EQ(empty.GetSize(), 0);
        EXPECT_EQ(empty.Status(), kErrorOutOfMemory);
        EXPECT_FALSE(target.Copy(source));
        EXPECT_EQ(target.Status(), kErrorOutOfMemory);
        ExpectCounting(target, 2);
    }
    ASSERT_TRUE(target.Copy(source));
    ExpectCounting(target, 4);
    target[0] = 9.0;
    EXPECT_EQ(source[0], 0.5);  // separate storage
}

TEST(GrowableArray, RefusesNegativeCountsAndBadPositionsWithoutStatus) {
    TGrowableArray<double> a = Counting(3);
    EXPECT_FALSE(a.SetSize(-1));
    EXPECT_FALSE(a.InsertAt(4, 1.0));
    EXPECT_FALSE(a.InsertAt(-1, 1.0));
    EXPECT_FALSE(a.InsertAt(0, 1.0, -2));
    EXPECT_EQ(a.Status(), 0);
    ExpectCounting(a, 3);
}

TEST(GrowableArray, InsertAndRemove) {
    TGrowableArray<TPoint16> a;
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(a.Add(TPoint16{float(i), 0, 0, i}));
    ASSERT_TRUE(a.InsertAt(1, TPoint16{0, 0, 0, 77}, 2));
    ASSERT_TRUE(a.InsertAt(a.GetSize(), TPoint16{0, 0, 0, 99}));
    const int afterInsert[] = {0, 77, 77, 1, 2, 3, 99};
    ASSERT_EQ(a.GetSize(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(a[i].tag, afterInsert[i]) << "at " << i;

    const int capacity = a.Capacity();
    a.RemoveAt(1, 2);
    a.RemoveAt(3, 100);  // clipped at the end
    a.RemoveAt(7);       // outside: nothing
    const int afterRemove[] = {0, 1, 2};
    ASSERT_EQ(a.GetSize(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a[i].tag, afterRemove[i]) << "at " << i;
    EXPECT_EQ(a.Capacity(), capacity);
}

TEST(GrowableArray, AddingAnElementOfItselfSurvivesTheMove) {
    TGrowableArray<double> a = Counting(4);  // full: the next Add reallocates
    ASSERT_TRUE(a.Add(a[1]));
    ASSERT_TRUE(a.InsertAt(0, a[4], 8));  // past the capacity again
    EXPECT_EQ(a[4], 1.5);
    EXPECT_EQ(a[12], 1.5);
    EXPECT_EQ(a[8], 0.5);
}

TEST(AllocationFailure, SucceedsTheGivenNumberOfTimesAndNests) {
    EXPECT_TRUE(AllocationPermitted(8));
    {
        ScopedAllocationFailure outer(2);
        EXPECT_TRUE(AllocationPermitted(8));
        {
            ScopedAllocationFailure inner;
            EXPECT_FALSE(AllocationPermitted(8));
        }
        EXPECT_TRUE(AllocationPermitted(8));  // the outer count resumes
        EXPECT_FALSE(AllocationPermitted(8));
    }
    EXPECT_TRUE(AllocationPermitted(8));
}

struct TRecord20 {
    int32_t values[5];
};

TEST(WordMap, InsertsReplacesAndRemovesInSharedBuckets) {
    uint8_t status = 0;
    TWordMap<TRecord20> map(status);
    // Keys 0..15 and 272 = 17 * 16 all fall into the first of 17 buckets.
    const uint32_t keys[] = {0, 1, 15, 272, 0xFFFFFFFFu, 16};
    for (uint32_t k : keys) ASSERT_TRUE(map.SetAt(k, TRecord20{{int32_t(k), 1, 2, 3, 4}}));
    EXPECT_EQ(map.GetCount(), 6);
    ASSERT_TRUE(map.SetAt(15, TRecord20{{-15, 0, 0, 0, 0}}));
    EXPECT_EQ(map.GetCount(), 6);

    EXPECT_TRUE(map.RemoveKey(1));  // from the middle of a chain
    EXPECT_FALSE(map.RemoveKey(1));
    EXPECT_FALSE(map.RemoveKey(2));
    TRecord20 found{};
    EXPECT_FALSE(map.Lookup(1, found));
    for (uint32_t k : {0u, 272u, 0xFFFFFFFFu, 16u}) {
        ASSERT_TRUE(map.Lookup(k, found)) << k;
        EXPECT_EQ(found.values[0], int32_t(k));
        EXPECT_EQ(found.values[4], 4);
    }
    ASSERT_TRUE(map.Lookup(15, found));
    EXPECT_EQ(found.values[0], -15);
    EXPECT_EQ(map.GetCount(), 5);
    EXPECT_EQ(status, 0);

    map.RemoveAll();
    EXPECT_EQ(map.GetCount(), 0);
    EXPECT_FALSE(map.Lookup(0, found));
    EXPECT_TRUE(map.SetAt(3, TRecord20{}));
}

TEST(WordMap, MemoryFailureIsWrittenToTheOwner) {
    uint8_t status = 0;
    TWordMap<uint32_t> map(status);
    {
        ScopedAllocationFailure fail(1);  // the buckets, but no block of nodes
        EXPECT_FALSE(map.SetAt(5, 50));
        EXPECT_EQ(status, kErrorOutOfMemory);
        EXPECT_EQ(map.GetCount(), 0);
    }
    status = 0;
    for (uint32_t key = 0; key < 10; ++key) ASSERT_TRUE(map.SetAt(key, key * 10));  // one block
    {
        ScopedAllocationFailure fail;
        EXPECT_FALSE(map.SetAt(1000, 1));   // needs a new block
        EXPECT_EQ(status, kErrorOutOfMemory);
        EXPECT_TRUE(map.SetAt(3, 33));      // replacing allocates nothing
        EXPECT_TRUE(map.RemoveKey(4));
        EXPECT_TRUE(map.SetAt(1000, 1));    // reuses the freed node
    }
    uint32_t value = 0;
    ASSERT_TRUE(map.Lookup(3, value));
    EXPECT_EQ(value, 33u);
    ASSERT_TRUE(map.Lookup(1000, value));
    EXPECT_EQ(value, 1u);
    EXPECT_EQ(map.GetCount(), 10);
}

}  // namespace
}  // namespace bw
