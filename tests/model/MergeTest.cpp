// Merging one model into another: placement, joining, overlap refusal, attributes and names.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/containers/Allocation.h"
#include "model/merge/ModelMerge.h"
#include "model/records/ModelSelection.h"
#include "model/state/ModelSwap.h"
#include "tests/model/ModelFileSupport.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

// A portal: two columns and a beam, supports at the feet.
void BuildPortal(TFrameModel& model) {
    model.Initialise();
    // The expected values below count on this numbering: foot 1, knee 2, knee 3, foot 4, with
    // members 1 to 3 in the same order round the frame.
    AddJoints(model, {{0, 0, 0}, {0, 3, 0}, {5, 3, 0}, {5, 0, 0}});
    model.AddMember(1, 2);
    model.AddMember(2, 3);
    model.AddMember(3, 4);
    model.SetJointRestraint(1, Flags({1, 2, 3}));
    model.SetJointRestraint(4, Flags({1, 2, 3}));
}

// The tolerance absorbs what rounding leaves of a quarter turn, where cos(pi / 2) comes out near
// 6e-17 instead of 0.
void ExpectPoint(const TPoint3D& p, const TPoint3D& q) {
    EXPECT_NEAR(p.x, q.x, 1e-12);
    EXPECT_NEAR(p.y, q.y, 1e-12);
    EXPECT_NEAR(p.z, q.z, 1e-12);
}

// Target and source start as identical portals, so the offset decides which joints meet. Tests may
// change either model before calling MergeAt, which returns 1 for a completed merge and 0 for one
// that was refused or ran out of memory.
class Merge : public ::testing::Test {
protected:
    Merge() {
        BuildPortal(target);
        BuildPortal(source);
    }
    int MergeAt(const TPoint3D& offset, bool connect) {
        TMergeOptions options;
        // Design members are merged even with DesignData off: the out-of-memory test ends with
        // two, one from each model.
        options.DesignData = options.StaticLoads = options.TimeHistoryLoads = 0;
        options.Connect = connect ? 1 : 0;
        TCopyTransform move{CopyKind::Linear, offset.x, offset.y, offset.z};
        return MergeModel(target, source, options, move, 1, message, true);
    }

    HeadlessPlatform platform;
    TFrameModel target, source;
    std::string message;
};

// Each source joint meets its twin, so each source member would lie between two joints that a
// target member already connects.
TEST_F(Merge, AnIdenticalModelAtTheOriginWithConnectOnIsRefusedAndChangesNothing) {
    EXPECT_EQ(MergeAt({0, 0, 0}, true), 0);
    EXPECT_EQ(message, "You can not copy members on top of existing members");
    EXPECT_EQ(target.Joints.Count(), 4);
    EXPECT_EQ(target.Members.Count(), 3);
    EXPECT_EQ(target.Supports.Count(), 2);
}

TEST_F(Merge, ACopyPlacedBeyondWhatTheModelFileHoldsIsRefusedNamingTheJointAndChangesNothing) {
    // The limit is the largest float, about 3.40282e38. Joint 5 is the number the first copied
    // joint would get after the target's four.
    EXPECT_EQ(MergeAt({0, 0, 3.5e38}, false), 0);
    EXPECT_EQ(message, "The z coordinate of joint 5 must be a number from -3.40282e+038 to 3.40282e+038 (in SI units).");
    EXPECT_EQ(target.Joints.Count(), 4);
    EXPECT_EQ(target.Members.Count(), 3);
    EXPECT_EQ(MergeAt({0, 0, 3e38}, false), 1);
}

TEST_F(Merge, WithConnectOffEveryJointAndMemberIsAddedAgain) {
    EXPECT_EQ(MergeAt({0, 0, 0}, false), 1);
    EXPECT_EQ(target.Joints.Count(), 8);
    EXPECT_EQ(target.Members.Count(), 6);
    // Without joining, source joint j becomes joint 4 + j, so source member 2, from joint 2 to 3,
    // is now member 5 from 6 to 7.
    EXPECT_EQ(Ends(target, 5), (std::array<int32_t, 2>{6, 7}));
    EXPECT_EQ(target.Supports.Count(), 4);
    EXPECT_EQ(target.Supports.At(4).Joint, 8);
    EXPECT_TRUE(message.empty());
}

TEST_F(Merge, APlacedCopyJoinsTheJointsItMeetsAndDropsTheirAttributes) {
    source.SetJointRestraint(2, Flags({4}));
    // Raised 3 m, the copy's feet stand on the portal's knees.
    EXPECT_EQ(MergeAt({0, 3, 0}, true), 1);
    EXPECT_EQ(target.Joints.Count(), 6);
    EXPECT_EQ(target.Members.Count(), 6);
    // Source joints 1 and 4 join joints 2 and 3, while source joints 2 and 3 become 5 and 6. The
    // source column from 1 to 2 therefore runs from 2 to 5, and the one from 3 to 4 runs from 6 to
    // 3.
    EXPECT_EQ(Ends(target, 4), (std::array<int32_t, 2>{2, 5}));
    EXPECT_EQ(Ends(target, 6), (std::array<int32_t, 2>{6, 3}));
    // The joined feet keep what they had; only the new joint gets the copied support.
    ASSERT_EQ(target.Supports.Count(), 3);
    EXPECT_EQ(target.Supports.At(3).Joint, 5);
    ExpectPoint(target.Joints.At(6).Position, {5, 6, 0});
}

TEST_F(Merge, JointsJoinWithinTheToleranceOnEachAxisOnly) {
    source.Initialise();
    AddJoints(source, {{2.005, 0, 0}, {2.0, 4.0, 0}});
    source.AddMember(1, 2);
    target.Initialise();
    AddJoints(target, {{2, 0, 0}});
    EXPECT_EQ(MergeAt({0, 0, 0}, true), 1);
    EXPECT_EQ(target.Joints.Count(), 2) << "0.005 m away joins";

    source.Joints.At(1).Position = {2.006, 0, 0};
    // Rebuilding the target removes what the first merge added, so the count below is one old
    // joint plus two new ones.
    target.Initialise();
    AddJoints(target, {{2, 0, 0}});
    EXPECT_EQ(MergeAt({0, 0, 0}, true), 1);
    EXPECT_EQ(target.Joints.Count(), 3) << "0.006 m away does not";
}

TEST_F(Merge, ACopiedLinkGroupTakesTheFirstFreeNumberedName) {
    for (const char* name : {"Group3", "Links"}) {
        TLinkGroup g;
        g.Name = name;
        g.JointNumbers.Add(1);
        g.JointNumbers.Add(4);
        g.MasterJoint = 1;
        target.LinkGroups.Add(g);
    }
    TLinkGroup own;
    own.Name = "Links";
    own.JointNumbers.Add(2);
    own.JointNumbers.Add(3);
    own.MasterJoint = 2;
    source.LinkGroups.Add(own);
    // Nothing meets at z = 10, so source joints 2 and 3 become 6 and 7. The new group is the
    // third, and with Group3 taken it becomes Group4, although Group1 and Group2 are free.
    EXPECT_EQ(MergeAt({0, 0, 10}, true), 1);
    ASSERT_EQ(target.LinkGroups.Count(), 3);
    EXPECT_EQ(target.LinkGroups.At(3).Name, "Group4");
    EXPECT_EQ(Values(target.LinkGroups.At(3).JointNumbers), (std::vector<int32_t>{6, 7}));
}

TEST_F(Merge, ALinkGroupKeepsOnlyTheJointsTheMergeAdded) {
    TLinkGroup own;
    for (int j : {1, 2, 3}) own.JointNumbers.Add(j);
    own.MasterJoint = 1;
    source.LinkGroups.Add(own);
    EXPECT_EQ(MergeAt({0, 3, 0}, true), 1);  // source joint 1 joins joint 2; 2 and 3 are new joints 5 and 6
    ASSERT_EQ(target.LinkGroups.Count(), 1);
    EXPECT_EQ(Values(target.LinkGroups.At(1).JointNumbers), (std::vector<int32_t>{5, 6}));
    // The source master was joined to an existing joint and left the group, so the first joint
    // that remains takes over.
    EXPECT_EQ(target.LinkGroups.At(1).MasterJoint, 5);
}

// Something of every kind the model file holds, on the portal.
void AddEveryKindOfRecord(TFrameModel& model) {
    model.Joints.At(2).Label = "Knee";
    model.SetJointSpring(3, 2e5, 1);
    model.SetJointMasses(2, {100, 100, 100, 0, 0, 0});
    int number = 0;
    model.LoadCases.AddCase(CaseType::Ordinary, number);
    model.LoadCases.Case(number).AddJointLoad(2, 10e3, 1);
    model.LoadCases.Case(number).AddMemberLoad(2, 14, 0, 0, -5e3, -5e3, 0, false, 5);
    model.TimeHistoryCases.AddCase(TimeHistoryKind::Seismic, number);
    TLinkGroup links;
    links.Name = "Eaves";
    for (int j : {2, 3}) links.JointNumbers.Add(j);
    links.MasterJoint = 2;
    model.LinkGroups.Add(links);
    TGroup columns;
    columns.Name = "Columns";
    for (int m : {1, 3}) columns.MemberNumbers.Add(m);
    model.Groups.Add(columns);
    TDesignMember knee;
    knee.Name = "Knee";
    for (int m : {1, 2}) knee.MemberNumbers.Add(m);
    model.DesignMembers.Add(knee);
    // The groups and the design member went straight into their lists, so the cross links are
    // rebuilt after the last of them.
    model.RebuildLinks();
}

TEST_F(Merge, ACopyOfAModelWritesTheSameFile) {
    AddEveryKindOfRecord(target);
    TempDir dir;
    ASSERT_EQ(WriteModelFile(target, dir.File("a.bwd")), 1);
    TFrameModel copy;
    ASSERT_EQ(CopyModelContents(target, copy), 1);
    ASSERT_EQ(WriteModelFile(copy, dir.File("b.bwd")), 1);
    EXPECT_EQ(FileBytes(dir.File("a.bwd")), FileBytes(dir.File("b.bwd")));
}

// Every allocation of the merge, the copy it is built on included, is made to fail in
// turn: each failure leaves the target writing the very file it wrote before.
TEST_F(Merge, AMergeThatRunsOutOfMemoryPartWayLeavesTheTargetAsItWas) {
    AddEveryKindOfRecord(target);
    AddEveryKindOfRecord(source);
    TempDir dir;
    ASSERT_EQ(WriteModelFile(target, dir.File("before.bwd")), 1);
    const Bytes before = FileBytes(dir.File("before.bwd"));
    int failures = 0;
    int merged = 0;
    // One more allocation is allowed on each pass until the merge succeeds; the cap of 10000 ends
    // the loop if it never does.
    for (int allowed = 0; allowed < 10000 && !merged; ++allowed) {
        {
            // The limit ends with this block, so that writing and reading the file for the
            // comparison runs without it.
            ScopedAllocationFailure failAfter(allowed);
            merged = MergeAt({0, 3, 0}, true);
        }
        if (merged) break;
        ++failures;
        ASSERT_EQ(WriteModelFile(target, dir.File("after.bwd")), 1);
        ASSERT_EQ(FileBytes(dir.File("after.bwd")), before) << "after " << allowed << " allocations";
    }
    ASSERT_EQ(merged, 1);
    EXPECT_GT(failures, 20) << "the failures reached into the merge itself";
    // Source joints 1 and 4 join joints 2 and 3; the rest is added.
    EXPECT_EQ(target.Joints.Count(), 6);
    EXPECT_EQ(target.Members.Count(), 6);
    EXPECT_EQ(target.LinkGroups.Count(), 2);
    EXPECT_EQ(target.Groups.Count(), 2);
    EXPECT_EQ(target.DesignMembers.Count(), 2);
    // Target members 1 and 2 meet at joint 2, and the copied column standing on it makes three.
    EXPECT_EQ(target.Joints.At(2).ConnectedMembers.Count, 3);
}

TEST_F(Merge, DuplicateCopiesAllOrNone) {
    const int before = target.Members.Count();
    TDuplicateSettings settings;
    settings.Copies = 3;
    settings.Steps[0] = {0, 3, 0};
    for (int m = 1; m <= before; ++m) TSelectionEdit(target).AddMemberToSet(m, 1);
    std::string text;
    for (int allowed = 0; allowed < 10000; ++allowed) {
        int done = 0;
        {
            ScopedAllocationFailure failAfter(allowed);
            done = DuplicateSelection(target, settings, text);
        }
        if (done) break;
        // With three copies asked for, a failure in the second or third must take back the earlier
        // ones too, leaving the single portal.
        ASSERT_EQ(target.Members.Count(), before) << "after " << allowed << " allocations";
        ASSERT_EQ(target.Joints.Count(), 4);
    }
    EXPECT_EQ(target.Members.Count(), 4 * before);
}

TEST(CopyTransform, PlacesPointsByLinearCylindricalAndSphericalSteps) {
    const double half = std::numbers::pi / 2;
    ExpectPoint(TCopyTransform{CopyKind::Linear, 1, 2, 3}.Apply({1, 1, 1}, 2), {3, 5, 7});
    // The radius grows from 2 to 3, the height by 3, and the quarter turn about Y carries x to -z.
    ExpectPoint(TCopyTransform{CopyKind::Cylindrical, 1, 3, half}.Apply({2, 0, 0}, 1), {0, 3, -3});
    // A point on the axis has no outward direction, so two steps change its height alone: 5 + 2 *
    // 3 = 11.
    ExpectPoint(TCopyTransform{CopyKind::Cylindrical, 1, 3, half}.Apply({0, 5, 0}, 2), {0, 11, 0});
    ExpectPoint(TCopyTransform{CopyKind::Spherical, 2, 0.3, 0.4}.Apply({0, 0, 0}, 3), {0, 0, 0});
    // Outward by 1 along the radius, then a quarter turn about Z.
    ExpectPoint(TCopyTransform{CopyKind::Spherical, 1, half, 0}.Apply({2, 0, 0}, 1), {0, 3, 0});
    ExpectPoint(TCopyTransform{CopyKind::Cylindrical, 1, 3, half}.Apply({2, 0, 0}, 0), {2, 0, 0});
}

TEST(FindMemberBetween, FindsTheLowestMemberInEitherDirection) {
    TFrameModel model;
    BuildPortal(model);
    model.AddMember(3, 2);
    // Member 4 matches the order 3, 2 exactly, but member 2 joins the same joints and has the
    // lower number. The 0 below means no single member joins the two.
    EXPECT_EQ(FindMemberBetween(model, 3, 2), 2);
    EXPECT_EQ(FindMemberBetween(model, 1, 3), 0);
}

}  // namespace
}  // namespace bw
