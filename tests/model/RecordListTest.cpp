/*
 * Checks the growable lists that hold the model's records: how their capacity grows, what new
 * records contain, and what is left when memory runs out. Positions count from 1. Shortage is
 * produced by ScopedAllocationFailure, which acts until its enclosing braces end, so the checks
 * after a block run with memory available again. A failed SetSize leaves a code on the list that
 * stays until TakeErrorCode reads and clears it. The last tests turn to integer lists, arrays that
 * own their objects, and spring members that follow the deletion of a joint.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/containers/Allocation.h"
#include "model/records/FrameModel.h"
#include "tests/model/ModelFixtures.h"
#include "model/records/RecordList.h"

namespace bw {
namespace {

using namespace test;

// The default of 7 tells a properly constructed record from zeroed memory, and the string shows
// whether records are copied, moved and destroyed as objects instead of as raw bytes.
struct Labelled {
    int32_t value = 7;
    std::string text;
};

TEST(RecordList, GrowthIsHalfAgainOrTheStepWhereThatIsMore) {
    struct Case {
        // The new capacity adds the largest of half the count, the step and 4. With 5 records half
        // is 2, so 4 are added and 9 result; 8000 records with step 100 gain 4000, with step 5000
        // they gain 5000.
        int count, step, capacityAfterGrowingByOne;
    };
    // Step 0 is none of the list's own; at least 4 more.
    for (const Case c : {Case{100, 0, 150}, Case{5, 0, 9}, Case{20000, 0, 30000}, Case{10, 100, 110},
                         Case{8000, 100, 12000}, Case{8000, 5000, 13000}}) {
        TRecordList<int32_t> list;
        // The first sizing allocates exactly the count, so a single further record forces the list
        // to grow.
        ASSERT_TRUE(list.SetSize(c.count, c.step));
        ASSERT_EQ(list.Capacity(), c.count);
        // No step is given here; the list keeps the one from the first call.
        ASSERT_TRUE(list.SetSize(c.count + 1));
        EXPECT_EQ(list.Capacity(), c.capacityAfterGrowingByOne) << c.count << " by " << c.step;
    }
}

TEST(RecordList, JointsAddedOneByOneMoveTheListFewTimes) {
    // Joints grow in steps of the member list's 100; a list that grew by its step alone
    // would move a thousand times on the way to 100,000.
    TFrameModel model;
    model.Initialise();
    int moves = 0;
    const TJoint* block = nullptr;
    for (int j = 1; j <= 100000; ++j) {
        ASSERT_TRUE(model.AddJoint({double(j), 0, 0}));
        // A changed address of the first record means that the whole block was moved. The first
        // joint counts as a move too, because block starts as null.
        if (&model.Joints.At(1) != block) ++moves;
        block = &model.Joints.At(1);
    }
    // Growing by half from 100 records reaches 100,000 in about 18 moves, which leaves room below
    // the limit.
    EXPECT_LT(moves, 30);
    EXPECT_EQ(model.Joints.Count(), 100000);
    // The first record has been through all the moves, so its value shows that contents are
    // carried along.
    EXPECT_EQ(model.Joints.At(1).Position.x, 1.0);
    EXPECT_EQ(model.Joints.At(100000).Position.x, 100000.0);
}

TEST(RecordList, SizeZeroReleasesStorageAndNewRecordsTakeDefaults) {
    TRecordList<Labelled> list;
    ASSERT_TRUE(list.SetSize(5));
    // Written so that the old text would show if the storage were reused without making new
    // records.
    list.At(2).text = "kept";
    ASSERT_TRUE(list.SetSize(0));
    EXPECT_EQ(list.Capacity(), 0);
    ASSERT_TRUE(list.SetSize(3));
    EXPECT_EQ(list.Capacity(), 3);
    for (const Labelled& r : list) {
        EXPECT_EQ(r.value, 7);
        EXPECT_TRUE(r.text.empty());
    }

    TFrameModel model;
    TJointList& joints = model.Joints;
    ASSERT_TRUE(joints.SetSize(2));
    EXPECT_EQ(joints.At(2).Shown, 1);
    EXPECT_TRUE(joints.At(2).Label.empty());
}

TEST(RecordList, InsertBeyondTheEndPadsWithNewRecordsAndKeepsTexts) {
    TRecordList<Labelled> list;
    Labelled first{1, "first label that is long enough to live on the heap"};
    ASSERT_TRUE(list.Add(first));
    Labelled r{9, "nine"};
    // The list has one record. Positions 2 and 3 are filled with defaults and the two copies go to
    // 4 and 5, which makes five records.
    ASSERT_TRUE(list.InsertAt(4, r, 2));
    ASSERT_EQ(list.Count(), 5);
    EXPECT_EQ(list.At(1).text, first.text);
    EXPECT_EQ(list.At(2).value, 7);
    EXPECT_EQ(list.At(3).value, 7);
    EXPECT_EQ(list.At(4).text, "nine");
    EXPECT_EQ(list.At(5).text, "nine");
    // Inserting a copy of one of its own records in front of it.
    ASSERT_TRUE(list.InsertAt(1, list.At(4), 1));
    // The record passed in is itself shifted by the insertion. If the copy were taken only after
    // the shift, position 1 would get the text of a different record.
    EXPECT_EQ(list.At(1).text, "nine");
    EXPECT_EQ(list.At(2).text, first.text);
}

TEST(RecordList, RemovingTheLastRecordKeepsTheCapacity) {
    TRecordList<int32_t> list;
    ASSERT_TRUE(list.SetSize(6));
    const int capacity = list.Capacity();
    list.RemoveAt(6, 1);
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.Capacity(), capacity);
}

TEST(RecordList, AssignCopiesDeeplyAndToItselfChangesNothing) {
    TRecordList<Labelled> a;
    a.Add({1, "one"});
    a.Add({2, "two"});
    // An Assign that emptied the target first would destroy its own source here.
    a.Assign(a);
    ASSERT_EQ(a.Count(), 2);
    EXPECT_EQ(a.At(2).text, "two");
    TRecordList<Labelled> b;
    b.Assign(a);
    a.At(1).text = "changed";
    EXPECT_EQ(b.At(1).text, "one");
}

TEST(RecordList, RunningOutOfMemoryKeepsTheRecordsAndRecordsError8) {
    TRecordList<Labelled> list;
    ASSERT_TRUE(list.SetSize(2));  // exactly full
    list.At(1) = {1, "one"};
    list.At(2) = {2, "two"};
    TRecordList<Labelled> other;
    other.SetSize(10);
    {
        ScopedAllocationFailure fail;
        EXPECT_FALSE(list.SetSize(100));
        // The list is exactly full, so even one record needs new storage and is refused; with
        // spare capacity this insertion could succeed.
        EXPECT_FALSE(list.InsertAt(1, Labelled{3, "three"}, 1));
        // Its outcome is not checked here; the failure shows below, where the list still has its
        // own two records and not the ten of the other list.
        list.Assign(other);
        EXPECT_FALSE(list.Reserve(1000));
    }
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.At(1).text, "one");
    EXPECT_EQ(list.At(2).text, "two");
    // Taking the code also clears it, as the next line shows. SetSize, InsertAt and Assign leave
    // the code behind, while a failed Reserve does not.
    EXPECT_EQ(list.TakeErrorCode(), kErrorOutOfMemory);
    EXPECT_EQ(list.ErrorCode(), 0);
    // Reserve alone fails without touching the code.
    {
        ScopedAllocationFailure fail;
        EXPECT_FALSE(list.Reserve(1000));
    }
    EXPECT_EQ(list.ErrorCode(), 0);

    // A copy of a record with nested lists that cannot be made comes back new, with error 8.
    TRecordList<TGroup> groups;
    ASSERT_TRUE(groups.SetSize(1));
    groups.At(1).Name = "G";
    groups.At(1).MemberNumbers = IntList({1, 2, 3});
    TGroup copy;
    {
        ScopedAllocationFailure fail;
        // The nested member list needs storage of its own, which is refused. The error goes to the
        // list the record came from, not to the copy, and the stored record keeps its three
        // members.
        copy = groups.GetAt(1);
    }
    EXPECT_EQ(copy.MemberNumbers.Count(), 0);
    EXPECT_EQ(groups.TakeErrorCode(), kErrorOutOfMemory);
    EXPECT_EQ(Values(groups.GetAt(1).MemberNumbers), (std::vector<int32_t>{1, 2, 3}));
}

TEST(IntList, FindStartsAtTheGivenPositionAndFromOneWhenNotPositive) {
    const TIntList list = IntList({4, 8, 4, 9});
    // Starts at -1 to show that Find always sets the position: 1 from the start, 3 when searching
    // from position 2, and 0, not the last hit, when nothing is found.
    int p = -1;
    EXPECT_TRUE(list.Find(0, 4, p));
    EXPECT_EQ(p, 1);
    EXPECT_TRUE(list.Find(2, 4, p));
    EXPECT_EQ(p, 3);
    EXPECT_FALSE(list.Find(1, 5, p));
    EXPECT_EQ(p, 0);
}

TEST(IntList, RenumberingByAMap) {
    const TIntList map = IntList({1, 0, 2});
    TIntList dropped = IntList({1, 2, 3, 7});
    // Number 2 maps to 0 and disappears, 3 becomes 2, and 7 stays because the map has only three
    // entries. Without dropping, the 0 is kept in place and the length does not change.
    dropped.Renumber(map, true);
    EXPECT_EQ(Values(dropped), (std::vector<int32_t>{1, 2, 7}));
    TIntList kept = IntList({1, 2, 3, 7});
    kept.Renumber(map, false);
    EXPECT_EQ(Values(kept), (std::vector<int32_t>{1, 0, 2, 7}));
}

// Counts the objects alive, so one that is leaked or deleted twice leaves the total wrong.
struct Counted {
    Counted() { ++alive; }
    ~Counted() { --alive; }
    static inline int alive = 0;
};

TEST(OwnedPtrArray, FailedGrowthDeletesWhatItMadeAndKeepsTheRest) {
    {
        TOwnedPtrArray<Counted> array;
        ASSERT_TRUE(array.SetCount(2));
        {
            // The slots grow, the first new object is made, the second is refused.
            ScopedAllocationFailure fail(1);
            // Three more objects are wanted. The one that was made is deleted again, so the count
            // of objects returns to 2 and matches the array.
            EXPECT_FALSE(array.SetCount(5));
        }
        EXPECT_EQ(array.Count(), 2);
        EXPECT_EQ(Counted::alive, 2);
        EXPECT_EQ(array.ErrorCode(), kErrorOutOfMemory);
        // Position 2 exists, but five objects from there run past the end. The call is then
        // ignored as a whole, and object 2 is not removed either.
        array.RemoveAt(2, 5);  // beyond the count: nothing
        EXPECT_EQ(array.Count(), 2);
        array.RemoveAt(1, 1);
        EXPECT_EQ(Counted::alive, 1);
    }
    // Checked outside the inner braces, after the array's destructor has deleted the last object.
    EXPECT_EQ(Counted::alive, 0);
}

TEST(SpringMemberList, DeletingAnUnusedJointStillRenumbers) {
    TFrameModel model;
    TSpringMemberList& springs = model.SpringMembers;
    springs.SetSize(3);
    springs.At(1).EndJoints = {1, 4};
    springs.At(2).EndJoints = {3, 5};
    springs.At(3).EndJoints = {2, 6};
    // The second spring ends at joint 3 and goes with it. In the others the higher joint numbers
    // move down by one: {1, 4} becomes {1, 3} and {2, 6} becomes {2, 5}.
    springs.DeleteJoint(3);
    ASSERT_EQ(springs.Count(), 2);
    EXPECT_EQ(springs.At(1).EndJoints, (std::array<int32_t, 2>{1, 3}));
    EXPECT_EQ(springs.At(2).EndJoints, (std::array<int32_t, 2>{2, 5}));
    // No spring uses joint 9 or a higher one, so nothing is removed and nothing renumbered.
    springs.DeleteJoint(9);
    EXPECT_EQ(springs.At(2).EndJoints, (std::array<int32_t, 2>{2, 5}));
}

}  // namespace
}  // namespace bw
