// The model's life cycle, its records' defaults and flags, and what running out
// of memory leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/containers/Allocation.h"
#include "model/design/DesignData.h"
#include "model/design/DesignEntries.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "sections/SectionLibrary.h"
#include "tests/model/ModelFixtures.h"

namespace bw {
namespace {

using namespace test;

// Takes a frame model through construction, initialising, editing, resetting and sizing from a
// header, and checks the design records tied to its members. FillModel supplies records for
// Initialise to clear, for ResetDerivedData to reactivate and for failed edits to leave alone. The
// memory tests let a set number of allocations succeed and then compare the model with its earlier
// state. Later tests count on its exact contents: one support on joint 1, one spring on joint 3 in
// direction 2 and one mass on joint 2. An ASSERT that fails in here leaves only this helper, and
// the calling test carries on.
void FillModel(TFrameModel& model) {
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    ASSERT_TRUE(model.AddMember(2, 3));
    ASSERT_TRUE(model.AddSpringMember(1, 3));
    model.SetJointRestraint(1, Flags({1, 2, 3}));
    ASSERT_TRUE(model.SetJointSpring(3, 10.0, 2));
    ASSERT_TRUE(model.SetJointMasses(2, {1, 1, 1, 0, 0, 0}));
    int c = 0;
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, c), 0);
    ASSERT_TRUE(model.TimeHistoryCases.SetCount(1));
    ASSERT_TRUE(model.LinkGroups.SetSize(1));
    ASSERT_TRUE(model.Groups.SetSize(1));
    ASSERT_TRUE(model.DesignMembers.SetSize(1));
    TSelectionEdit(model).AddJointToSet(1, 1);
    model.DynamicCaseCount = 3;
    // This and the dynamic case count differ from the initialised values of 1 and 0, so a missed
    // reset shows up.
    model.MaskMode = 3;
    const TSectionLibrary sections;
    // Asking for an entry's record creates it, which gives Initialise both a used slot and a
    // record to drop.
    ASSERT_NE(model.DesignData.EntryRecord(sections, 1), nullptr);
}

// Uses EXPECT throughout so that one wrong list does not hide the others. It serves for models
// that were nearly empty, filled or already initialised.
void ExpectEmptyInitialised(const TFrameModel& model) {
    EXPECT_EQ(model.MaskMode, 1);
    EXPECT_EQ(model.DesignDataOn, 1);
    EXPECT_EQ(model.DynamicCaseCount, 0);
    for (int count : {model.Joints.Count(), model.Members.Count(), model.SpringMembers.Count(),
                      model.Supports.Count(), model.Springs.Count(), model.Masses.Count(),
                      model.LinkGroups.Count(), model.Groups.Count(), model.DesignMembers.Count(),
                      model.DesignEntries.Count(), model.LoadCases.Count(), model.TimeHistoryCases.Count(),
                      model.DesignData.Slots.Count(), model.DesignData.Records.Count()})
        EXPECT_EQ(count, 0);
    EXPECT_EQ(model.Joints.SetCounts[0], 0);
    EXPECT_EQ(model.Joints.GrowthStep(), 100);
    EXPECT_EQ(model.Members.GrowthStep(), 100);
    EXPECT_EQ(model.SpringMembers.GrowthStep(), 50);
    EXPECT_EQ(model.Supports.GrowthStep(), 15);
}

// Construction alone leaves design data off and the joint growth step at 15; Initialise switches
// design data on and raises the step to 100. It is run on a sparse model, a filled one and an
// already empty one, and must give the same state each time.
TEST(FrameModel, ConstructedAndInitialisedStates) {
    TFrameModel model;
    EXPECT_EQ(model.MaskMode, 1);
    EXPECT_EQ(model.DesignDataOn, 0);
    EXPECT_EQ(model.Joints.GrowthStep(), 15);
    // Without design data a new member gets no design slot.
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    EXPECT_EQ(model.DesignData.Slots.Count(), 0);

    model.Initialise();
    ExpectEmptyInitialised(model);
    FillModel(model);
    model.Initialise();
    ExpectEmptyInitialised(model);
    model.Initialise();
    ExpectEmptyInitialised(model);
    // Joints then grow in steps of the member list's 100.
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(model.Joints.ArrayStep(), 100);
}

TEST(FrameModel, NewRecordsTakeTheirDefaults) {
    TFrameModel model;
    model.Initialise();
    // Reserving or sizing the lists creates records without the Add functions, so the values read
    // below are the records' own defaults.
    ASSERT_TRUE(model.ReserveJoints(1));
    ASSERT_TRUE(model.ReserveMembers(1));
    ASSERT_TRUE(model.ReserveSpringMembers(1));
    ASSERT_TRUE(model.Supports.SetSize(1));
    ASSERT_TRUE(model.Springs.SetSize(1));
    ASSERT_TRUE(model.Masses.SetSize(1));

    const TJoint& j = model.Joints.At(1);
    EXPECT_EQ(j.Shown, 1);
    EXPECT_EQ(j.JointFlags, 0);
    EXPECT_EQ(j.ConnectedMembers.Count, 0);

    const TMember& m = model.Members.At(1);
    EXPECT_EQ(m.EndFixity.Bytes, (std::array<uint8_t, 2>{0x0F, 0xFF}));
    // The first byte is the low half of the word: 0x0F + 0xFF * 256 = 0xFF0F.
    EXPECT_EQ(m.EndFixity.Word(), 0xFF0F);
    EXPECT_EQ(m.Shown, 1);
    EXPECT_EQ(m.Section.group, 0);
    EXPECT_EQ(m.Section.section, 0);
    EXPECT_EQ(m.MemberFlags, 0);
    EXPECT_EQ(model.DesignData.Slots.Count(), 1);
    // With design data on, the new member gets a slot at once, but 0 means that no design record
    // belongs to it yet.
    EXPECT_EQ(model.DesignData.SlotOf(1), 0);

    EXPECT_EQ(model.SpringMembers.At(1).Shown, 1);
    EXPECT_EQ(model.SpringMembers.At(1).Stiffnesses, (std::array<double, 6>{}));
    // 0x7E sets bits 1 to 6 and leaves bit 0 clear.
    EXPECT_EQ(model.Supports.At(1).ActiveDirections, 0x7E);
    EXPECT_EQ(model.Springs.At(1).Active, 1);
    // Unlike springs, masses start inactive; ResetDerivedData is what turns them on.
    EXPECT_EQ(model.Masses.At(1).Active, 0);
}

TEST(FrameModel, OffsetAndOrientationFlagsFollowTheStoredVector) {
    struct Case {
        TPoint3D vector;
        bool present;
    };
    // The limit applies to the size of a component whatever its sign: 0.0009 counts as no vector,
    // while 0.002 and -0.0011 count as one.
    const std::vector<Case> cases = {
        {{0.0005, 0, 0}, false}, {{0.002, 0, 0}, true}, {{0, 0, 0}, false},
        {{0, 0.0009, 0}, false}, {{0, 0.002, 0}, true}, {{0, 0, -0.0011}, true}};
    // The same two records are used for all vectors, so going from 0.002 back to 0 also proves
    // that a flag already set is cleared again.
    TMember member;
    TJoint joint;
    for (const Case& c : cases) {
        for (int e = 1; e <= 2; ++e) {
            member.SetEndOffset(e, c.vector);
            EXPECT_EQ(member.HasEndOffset(e), c.present) << e << " " << c.vector.x << c.vector.y;
        }
        joint.SetOrientation(c.vector);
        EXPECT_EQ((joint.JointFlags & JointFlag::HasOrientation) != 0, c.present) << c.vector.y;
    }
    // The stored offset is given out only while its flag is set.
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    // Starts with values no offset here uses, so that a refused call can be seen to leave the
    // output alone.
    TPoint3D out{7, 7, 7};
    model.Members.At(1).SetEndOffset(2, {0.0001, 0, 0});
    EXPECT_FALSE(model.Members.GetEndOffset(1, 2, out));
    EXPECT_EQ(out, (TPoint3D{7, 7, 7}));
    model.Members.At(1).SetEndOffset(2, {0, 0.5, 0});
    EXPECT_TRUE(model.Members.GetEndOffset(1, 2, out));
    EXPECT_EQ(out, (TPoint3D{0, 0.5, 0}));
    // Each end has its own flag: setting end 2 gives end 1 no offset.
    EXPECT_FALSE(model.Members.GetEndOffset(1, 1, out));
}

TEST(FrameModel, ResetDerivedDataMakesEverythingActive) {
    TFrameModel model;
    model.Initialise();
    FillModel(model);
    // Inactive is set next to a lasting property, here and on member 2, to show that the reset
    // clears the one bit and keeps Pinned and TensionOnly.
    model.Joints.At(1).JointFlags |= JointFlag::Inactive | JointFlag::Pinned;
    model.Members.At(2).MemberFlags |= MemberFlag::Inactive | MemberFlag::TensionOnly;
    model.SpringMembers.At(1).MemberFlags |= MemberFlag::Inactive;
    // Leaves a single direction active; the reset must bring back all six, 0x7E.
    model.Supports.At(1).ActiveDirections = 0x02;
    model.Springs.At(1).Active = 0;
    // The reset also goes down into the load cases and the loads inside them.
    TLoadCase& lc = model.LoadCases.Case(1);
    lc.Active = 0;
    lc.AddJointLoad(1, 1.0, 2);
    lc.JointLoads.At(1).Active = 0;
    model.ResetDerivedData();
    EXPECT_EQ(model.Joints.At(1).JointFlags, JointFlag::Pinned);
    EXPECT_EQ(model.Members.At(2).MemberFlags, MemberFlag::TensionOnly);
    EXPECT_EQ(model.SpringMembers.At(1).MemberFlags, 0);
    EXPECT_EQ(model.Supports.At(1).ActiveDirections, 0x7E);
    EXPECT_EQ(model.Springs.At(1).Active, 1);
    // Nothing in this test activates the mass, so the 1 comes from the reset replacing the default
    // 0.
    EXPECT_EQ(model.Masses.At(1).Active, 1);
    EXPECT_EQ(lc.Active, 1);
    EXPECT_EQ(lc.JointLoads.At(1).Active, 1);
}

TEST(FrameModel, AllocateFromHeaderLeavesAnEmptyModelWhenAListCannotBeSized) {
    TFrameModel model;
    model.Initialise();
    ASSERT_TRUE(model.AllocateFromHeader(3, 2, 1, 1, 1, 1));
    EXPECT_EQ(model.Joints.Count(), 3);
    EXPECT_EQ(model.Members.Count(), 2);
    EXPECT_EQ(model.DesignData.Slots.Count(), 2);
    EXPECT_EQ(model.SpringMembers.Count(), 1);

    // The failure moves from the first allocation to the second and the third, so lists already
    // sized before it must be emptied too.
    for (int successes : {0, 1, 2}) {
        {
            // Confined to this block so that the checks run with normal allocation.
            ScopedAllocationFailure fail(successes);
            EXPECT_FALSE(model.AllocateFromHeader(300, 200, 10, 10, 10, 10)) << successes;
        }
        for (int count : {model.Joints.Count(), model.Members.Count(), model.Supports.Count(),
                          model.Springs.Count(), model.Masses.Count(), model.SpringMembers.Count()})
            EXPECT_EQ(count, 0);
        // Taking the errors also clears them, so the second call gives 0 and the next round starts
        // with none recorded.
        EXPECT_GE(model.TakeReadErrors(), kErrorOutOfMemory);
        EXPECT_EQ(model.TakeReadErrors(), 0);
    }
    // A negative count is a damaged header.
    EXPECT_FALSE(model.AllocateFromHeader(2, -1, 0, 0, 0, 0));
    // The joint count of 2 was valid by itself, yet one bad count empties the whole model.
    EXPECT_EQ(model.Joints.Count(), 0);
}

// Leaves the list with no spare room, so that the next record needs an allocation.
template <class List>
void Compact(List& list) {
    // The records wait in a copy while the list is emptied and sized afresh. Sizing from empty
    // gives room for exactly n records, which the last check confirms, and the records are then
    // moved back.
    List copy;
    copy.Assign(list);
    const int n = list.Count();
    ASSERT_TRUE(list.SetSize(0));
    ASSERT_TRUE(list.SetSize(n));
    for (int i = 1; i <= n; ++i) list.At(i) = std::move(copy.At(i));
    ASSERT_EQ(list.Capacity(), n);
}

// FillModel leaves spare room in lists that grow in steps, where a new record would fit without an
// allocation and the failure would never be met. Naming the record list type makes Compact's
// scratch copy a plain list of records.
void CompactModel(TFrameModel& m) {
    Compact<TRecordList<TJoint>>(m.Joints);
    Compact<TRecordList<TMember>>(m.Members);
    Compact<TRecordList<TSpringMember>>(m.SpringMembers);
    Compact<TRecordList<TJointSupport>>(m.Supports);
    Compact<TRecordList<TJointSpring>>(m.Springs);
    Compact<TRecordList<TJointMass>>(m.Masses);
    Compact<TRecordList<int32_t>>(m.DesignEntries.Entries);
    Compact<TRecordList<int32_t>>(m.DesignEntries.MemberEntry);
    Compact<TRecordList<int32_t>>(m.DesignData.Slots);
}

// Each editing operation, with every allocation it makes failing in turn, either
// succeeds or leaves the model exactly as it was with error 8 recorded.
TEST(FrameModel, RunningOutOfMemoryLeavesTheModelAsItWas) {
    struct Row {
        std::string what;
        // Returns nonzero for success, so that operations with different results can share one
        // loop.
        std::function<int(TFrameModel&)> operation;
    };
    const TJointSupport support = [] {
        TJointSupport s;
        s.Directions = Flags({3});
        return s;
    }();
    const std::vector<Row> rows = {
        {"AddJoint", [](TFrameModel& m) { return m.AddJoint({7, 0, 0}); }},
        {"AddMember", [](TFrameModel& m) { return m.AddMember(1, 3); }},
        {"AddSpringMember", [](TFrameModel& m) { return m.AddSpringMember(1, 3); }},
        {"SetJointRestraint",
         [](TFrameModel& m) {
             m.SetJointRestraint(3, Flags({2, 3}));
             // Success is read from the support count: FillModel leaves one support on joint 1, so
             // a new one on joint 3 makes two.
             return int(m.Supports.Count() == 2);
         }},
        {"SetJointDisplacement", [](TFrameModel& m) { return m.SetJointDisplacement(3, 0.01, Flags({2})); }},
        {"AddSupportRecord", [&](TFrameModel& m) { return m.AddSupportRecord(1, support); }},
        {"SetJointSpring", [](TFrameModel& m) { return m.SetJointSpring(1, 5.0, 1); }},
        {"SetJointMasses", [](TFrameModel& m) { return m.SetJointMasses(1, {1, 1, 1, 0, 0, 0}); }},
    };
    // Design entries and slots are counted as well, because adding a member extends more than the
    // member list and a failed add must undo all of it.
    auto counts = [](const TFrameModel& m) {
        return std::vector<int>{m.Joints.Count(), m.Members.Count(), m.SpringMembers.Count(),
                                m.Supports.Count(), m.Springs.Count(), m.Masses.Count(),
                                m.DesignEntries.Count(), m.DesignData.Slots.Count()};
    };
    for (const Row& row : rows) {
        bool succeeded = false;
        // Each round starts from a new model and allows one more allocation than the last, until
        // the operation gets through. The limit of 20 ends the loop for an operation that never
        // succeeds, which the check after the loop reports.
        for (int successes = 0; successes < 20 && !succeeded; ++successes) {
            TFrameModel model;
            model.Initialise();
            FillModel(model);
            CompactModel(model);
            // The setup must leave no error behind, or the check for the recorded error could pass
            // without the operation failing.
            ASSERT_EQ(model.TakeReadErrors(), 0);
            const std::vector<int> before = counts(model);
            // Equal counts would not reveal a support record that was moved or overwritten, so its
            // joint is compared too.
            const int supportJoint = model.Supports.At(1).Joint;
            int result = 0;
            {
                ScopedAllocationFailure fail(successes);
                result = row.operation(model);
            }
            if (result) {
                // Success with no allocation allowed would mean that the row never tested a
                // failure.
                EXPECT_GT(successes, 0) << row.what << " allocated nothing";
                succeeded = true;
                EXPECT_EQ(model.AnyListError(), 0) << row.what;
                continue;
            }
            EXPECT_EQ(counts(model), before) << row.what << " after " << successes;
            EXPECT_EQ(model.Supports.At(1).Joint, supportJoint) << row.what;
            EXPECT_EQ(model.Springs.At(1).Direction, 2) << row.what;
            EXPECT_EQ(model.TakeReadErrors(), kErrorOutOfMemory) << row.what << " after " << successes;
        }
        EXPECT_TRUE(succeeded) << row.what;
    }
}

TEST(DesignData, RecordsLiveInTheSlotOfTheEntrysFirstMember) {
    TFrameModel model;
    TSectionLibrary sections;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}});
    for (int m = 1; m <= 7; ++m) ASSERT_TRUE(model.AddMember(m, m + 1));
    for (int m = 1; m <= 7; ++m) model.Members.At(m).Length = 1.0;
    ASSERT_TRUE(model.DesignMembers.SetSize(1));
    // Members 5, 6 and 7 share one design entry and members 1 to 4 have one each, giving 4 + 1 = 5
    // entries after RebuildLinks.
    model.DesignMembers.At(1).MemberNumbers = IntList({5, 6, 7});
    model.RebuildLinks();
    ASSERT_EQ(model.DesignEntries.Count(), 5);
    const int entry = model.DesignEntries.MemberEntry.At(6);
    EXPECT_EQ(entry, 5);
    EXPECT_EQ(TDesignEntries(model).RepresentativeMember(entry), 5);
    // A negative number names the member directly, so -3 gives member 3 and no entry is looked up.
    EXPECT_EQ(TDesignEntries(model).RepresentativeMember(-3), 3);

    // A copy does not create the record; it is set up for the entry's length.
    const TDesignRecord copy = TDesignEntries(model).CopyRecordOfMember(sections, 6);
    // The three members of the entry are 1.0 long each, so the default Lcx is 3.0.
    EXPECT_EQ(copy.Lcx, 3.0f);
    EXPECT_EQ(model.DesignData.Records.Count(), 0);
    TDesignRecord* record = model.DesignData.EntryRecord(sections, entry);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(model.DesignData.Records.Count(), 1);
    EXPECT_GT(model.DesignData.SlotOf(5), 0);
    // Only the first member's slot holds the record number; member 6 keeps 0 and finds its record
    // through its entry.
    EXPECT_EQ(model.DesignData.SlotOf(6), 0);
    // The pointer leads to the stored record, so the change must appear in copies taken through
    // members 6 and 7.
    record->Lcx = 2.5f;
    EXPECT_EQ(TDesignEntries(model).CopyRecordOfMember(sections, 6).Lcx, 2.5f);
    EXPECT_EQ(TDesignEntries(model).CopyRecordOfMember(sections, 7).Lcx, 2.5f);

    // Switching the design data on again drops every record.
    ASSERT_TRUE(model.EnableDesignData());
    EXPECT_EQ(model.DesignData.Records.Count(), 0);
    // The slots are made again, one for each of the 7 members, although the records are gone.
    EXPECT_EQ(model.DesignData.Slots.Count(), 7);
}

}  // namespace
}  // namespace bw
