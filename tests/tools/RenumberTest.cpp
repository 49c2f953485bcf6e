// Renumbering by position: the tolerance of the comparison, the order of a small plane
// frame, every reference following its joint or member, results following their rows,
// and a sorted model left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "model/records/FrameModel.h"
#include "results/ResultsStore.h"
#include "tools/generate/Renumber.h"

namespace bw {
namespace {

// Axes are numbered 1 for x, 2 for y and 3 for z, and listed in the order in which they are
// compared: bays compare x, y, z and floors y, z, x.
constexpr std::array<int, 3> kBays{1, 2, 3};
constexpr std::array<int, 3> kFloors{2, 3, 1};

TEST(ComparePositionsTest, CoordinatesCloserThanTheToleranceLeaveItToTheNextAxis) {
    struct Case {
        TPoint3D a, b;
        std::array<int, 3> axes;
        int expected;
    };
    // A later axis counts only when the earlier ones are equal within the tolerance. These cases
    // place the limit between 0.011, still equal, and 0.012, already apart. In the first floors
    // case y decides with 1 against 2, although x would give the opposite order.
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, kBays, -1},
        {{1, 0, 0}, {0, 0, 0}, kBays, 1},
        {{0.01, 0, 0}, {0, 1, 0}, kBays, -1},      // x counts as equal: y decides
        {{0.012, 0, 0}, {0, 1, 0}, kBays, 1},      // 0.012 apart is apart
        {{0.011, 0.005, 0.011}, {0, 0, 0}, kBays, 0},
        {{5, 1, 0}, {0, 2, 0}, kFloors, -1},       // by floors y comes first
        {{0, 1, 2}, {0, 1, 1}, {3, 2, 1}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComparePositions(c.a, c.b, c.axes), c.expected) << c.a.x << " " << c.a.y << " " << c.a.z;
}

TEST(RenumberOrderTest, TheDialogsOrdersAndBack) {
    EXPECT_EQ(AxesOf(TRenumberOrder::Bays), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(AxesOf(TRenumberOrder::Floors), (std::array<int, 3>{2, 3, 1}));
    EXPECT_EQ(AxesOf(TRenumberOrder::Frames), (std::array<int, 3>{3, 2, 1}));
    // OrderOf must undo AxesOf for the three orders, so that settings stored as axes lead back to
    // the same choice.
    for (TRenumberOrder o : {TRenumberOrder::Bays, TRenumberOrder::Floors, TRenumberOrder::Frames})
        EXPECT_EQ(OrderOf(AxesOf(o)), o);
}

class RenumberTest : public ::testing::Test {
protected:
    RenumberTest() { model.Initialise(); }
    void Joints(std::initializer_list<TPoint3D> points) {
        for (const TPoint3D& p : points) ASSERT_TRUE(model.AddJoint(p));
    }
    // Ends are given as joint numbers, so a test calls Joints before Members.
    void Members(std::initializer_list<std::pair<int, int>> ends) {
        for (const auto& [a, b] : ends) ASSERT_TRUE(model.AddMember(a, b));
    }
    // The vector follows the joint numbers from 0: element j is the position of joint j + 1.
    std::vector<TPoint3D> Positions() const {
        std::vector<TPoint3D> p;
        for (const TJoint& j : model.Joints) p.push_back(j.Position);
        return p;
    }
    // Settings left at their defaults renumber joints and members by bays. The results are
    // optional; a null pointer runs the renumbering on the model alone.
    bool Renumber(TRenumberSettings settings, TResultsStore* results = nullptr) {
        return RenumberJointsAndMembers(model, results, settings);
    }
    TFrameModel model;
};

// A two-storey, two-bay plane frame in x-y: columns at x 0, 4, 8, floors at y 0, 3, 6,
// numbered out of order.
TEST_F(RenumberTest, APlaneFrameByFloorsAndByBays) {
    Joints({{8, 6, 0}, {0, 0, 0}, {4, 3, 0}, {8, 0, 0}, {0, 6, 0}, {4, 0, 0}, {0, 3, 0}, {8, 3, 0}, {4, 6, 0}});
    TRenumberSettings floors;
    floors.axes = kFloors;
    ASSERT_TRUE(Renumber(floors));
    const std::vector<TPoint3D> byFloors = Positions();
    // By floors, j / 3 is the floor and j % 3 the column: j = 5 is joint 6, at y = 3 and x = 8.
    for (int j = 0; j < 9; ++j) {
        EXPECT_DOUBLE_EQ(byFloors[std::size_t(j)].y, 3.0 * (j / 3)) << j + 1;
        EXPECT_DOUBLE_EQ(byFloors[std::size_t(j)].x, 4.0 * (j % 3)) << j + 1;
    }
    // The second run starts from the floor order, not from the order the joints were entered in.
    // By bays the roles change: j = 5 now lies at x = 4 and y = 6.
    ASSERT_TRUE(Renumber({}));
    const std::vector<TPoint3D> byBays = Positions();
    for (int j = 0; j < 9; ++j) {
        EXPECT_DOUBLE_EQ(byBays[std::size_t(j)].x, 4.0 * (j / 3)) << j + 1;
        EXPECT_DOUBLE_EQ(byBays[std::size_t(j)].y, 3.0 * (j % 3)) << j + 1;
    }
}

TEST_F(RenumberTest, XValuesAHundredthApartCountAsEqual) {
    // An exact comparison would put the joint at x = 0.01 last. Within the tolerance the three x
    // values are equal, so y alone sets the order 0, 1, 2.
    Joints({{0.01, 1, 0}, {0, 2, 0}, {0.0, 0, 0}});
    ASSERT_TRUE(Renumber({}));
    EXPECT_DOUBLE_EQ(model.Joints.At(1).Position.y, 0.0);
    EXPECT_DOUBLE_EQ(model.Joints.At(2).Position.y, 1.0);
    EXPECT_DOUBLE_EQ(model.Joints.At(3).Position.y, 2.0);
}

TEST_F(RenumberTest, LoadsSupportsAndMemberEndsFollowTheirJoint) {
    // Joint 7 lies second from the left: it becomes joint 2.
    Joints({{0, 0, 0}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}, {9, 0, 0}, {10, 0, 0}, {1, 0, 0}});
    // Joint 7 is the second end of member 1 and the first end of member 2, so both end slots are
    // tested. Old joint 2 at x = 6 moves up to 3, and the members become {1, 2} and {2, 3}.
    Members({{1, 7}, {7, 2}});
    int number = 0;
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, number), 0);
    ASSERT_EQ(model.LoadCases.Case(1).AddJointLoad(7, -5.0, 2), 0);
    TSixFlags pinned{};
    pinned[0] = pinned[1] = pinned[2] = 1;
    model.SetJointRestraint(7, pinned);
    ASSERT_EQ(model.TimeHistoryCases.AddCase(TimeHistoryKind::Dynamic, number), 0);
    int index = 0;
    ASSERT_EQ(model.TimeHistoryCases.Case(1).AddJointLoad(index, 7, 1, 1.0, {}), 0);
    ASSERT_TRUE(model.SetJointMasses(7, {10, 10, 10, 0, 0, 0}));

    TRenumberSettings jointsOnly;
    // The members keep their numbers in this run, so the checks below can look them up as 1 and 2.
    jointsOnly.members = false;
    ASSERT_TRUE(Renumber(jointsOnly));
    EXPECT_DOUBLE_EQ(model.Joints.At(2).Position.x, 1.0);
    EXPECT_EQ(model.LoadCases.Case(1).JointLoads.At(1).Joint, 2);
    ASSERT_EQ(model.Supports.Count(), 1);
    EXPECT_EQ(model.Supports.At(1).Joint, 2);
    EXPECT_EQ(model.Masses.At(1).Joint, 2);
    EXPECT_EQ(model.TimeHistoryCases.Case(1).Loads.At(1).Joint, 2);
    EXPECT_EQ(model.Members.At(1).EndJoints[1], 2);
    EXPECT_EQ(model.Members.At(2).EndJoints[0], 2);
    EXPECT_EQ(model.Members.At(2).EndJoints[1], 3);  // x = 6
    // The joints' lists of connected members went with the joints.
    EXPECT_EQ(model.Joints.At(2).ConnectedMembers.Count, 2);
}

TEST_F(RenumberTest, MembersOnlyFollowTheirMidpointsWithTheirLoadsAndGroups) {
    Joints({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}});
    // The midpoints lie at x = 5, 1 and 3, so members 1, 2, 3 become 3, 1, 2. The load and the
    // group both refer to old member 1 and must name member 3 afterwards.
    Members({{3, 4}, {1, 2}, {2, 3}});
    int number = 0;
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, number), 0);
    ASSERT_EQ(model.LoadCases.Case(1).AddMemberLoad(1, 1, 0.0, 0.0, -3.0, -3.0, 0.0, false, 2.0), 0);
    TGroup group;
    group.MemberNumbers.Add(1);
    ASSERT_TRUE(model.Groups.Add(group));

    TRenumberSettings membersOnly;
    membersOnly.joints = false;
    ASSERT_TRUE(Renumber(membersOnly));
    EXPECT_DOUBLE_EQ(model.Joints.At(4).Position.x, 6.0);
    const std::pair<int, int> ends[] = {{1, 2}, {2, 3}, {3, 4}};
    for (int m = 1; m <= 3; ++m) {
        EXPECT_EQ(model.Members.At(m).EndJoints[0], ends[m - 1].first);
        EXPECT_EQ(model.Members.At(m).EndJoints[1], ends[m - 1].second);
    }
    EXPECT_EQ(model.LoadCases.Case(1).MemberLoads.At(1).Member, 3);
    EXPECT_EQ(model.Groups.At(1).MemberNumbers.At(1), 3);
    // The joints keep their numbers, but their lists of connected members hold member numbers and
    // have to be rewritten too.
    EXPECT_EQ(model.Joints.At(4).ConnectedMembers.At(1), 3);
}

TEST_F(RenumberTest, AnAlreadySortedModelKeepsEveryNumber) {
    Joints({{0, 0, 0}, {0, 3, 0}, {4, 0, 0}, {4, 3, 0}});
    // The midpoints (0, 1.5), (2, 3) and (4, 1.5) are already in order by x, and so are the joints
    // by x and then y. Neither the numbers nor the direction of a member from its first to its
    // second end may change.
    Members({{1, 2}, {2, 4}, {3, 4}});
    ASSERT_TRUE(Renumber({}));
    const TPoint3D expected[] = {{0, 0, 0}, {0, 3, 0}, {4, 0, 0}, {4, 3, 0}};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(model.Joints.At(j).Position.x, expected[j - 1].x);
        EXPECT_EQ(model.Joints.At(j).Position.y, expected[j - 1].y);
    }
    const std::pair<int, int> ends[] = {{1, 2}, {2, 4}, {3, 4}};
    for (int m = 1; m <= 3; ++m) {
        EXPECT_EQ(model.Members.At(m).EndJoints[0], ends[m - 1].first);
        EXPECT_EQ(model.Members.At(m).EndJoints[1], ends[m - 1].second);
    }
}

TEST_F(RenumberTest, StaticAndNonlinearRowsFollowTheirJointsAndMembers) {
    // The joints are entered from right to left, so the renumbering has to swap them and, with
    // them, their rows in the results.
    Joints({{4, 0, 0}, {0, 0, 0}});
    Members({{1, 2}});
    TResultsStore results;
    for (int family : {ResultFamily::Static, ResultFamily::Nonlinear, ResultFamily::Modes}) {
        ASSERT_EQ(results.AllocateFamily(family, 1, 2, 1), 0);
        results.SetFamilyPresent(family, 1);
        TResultSlot& slot = results.Family(family).slots[0];
        // Joint n's displacement x is n; its reaction x 10 n.
        for (int n = 1; n <= 2; ++n) {
            // A joint has six values in a row, so joint n starts at 6 * (n - 1): joint 1 at index
            // 0 and joint 2 at index 6. The reactions are filled and checked only where the slot
            // has them.
            slot.displacements[std::size_t(6 * (n - 1))] = float(n);
            if (!slot.reactions.empty()) slot.reactions[std::size_t(6 * (n - 1))] = float(10 * n);
        }
    }
    ASSERT_TRUE(Renumber({}, &results));
    for (int family : {ResultFamily::Static, ResultFamily::Nonlinear, ResultFamily::Modes}) {
        const TResultSlot& slot = results.Family(family).slots[0];
        // The joint at x = 0 was joint 2 and is joint 1 now.
        EXPECT_EQ(slot.displacements[0], 2.0f) << family;
        EXPECT_EQ(slot.displacements[6], 1.0f) << family;
        if (!slot.reactions.empty()) {
            EXPECT_EQ(slot.reactions[0], 20.0f) << family;
        }
    }
}

TEST_F(RenumberTest, NearlyCoincidentJointsInBulkEndAsAPermutation) {
    // Points jittered within the tolerance: no strict weak order, yet the sort ends.
    std::mt19937 random(7);
    // Two points of a column can differ by up to 0.012 in x, just past the tolerance. So -0.006
    // equals 0 and 0 equals 0.006, yet the two outer values are apart. std::sort requires a
    // consistent order, and its behaviour is undefined with such a comparison.
    std::uniform_real_distribution<double> jitter(-0.006, 0.006);
    for (int j = 0; j < 400; ++j) ASSERT_TRUE(model.AddJoint({(j % 5) + jitter(random), jitter(random), 0.0}));
    std::vector<double> before;
    for (const TJoint& j : model.Joints) before.push_back(j.Position.x);
    ASSERT_TRUE(Renumber({}));
    std::vector<double> after;
    for (const TJoint& j : model.Joints) after.push_back(j.Position.x);
    std::sort(before.begin(), before.end());
    std::vector<double> sortedAfter = after;
    std::sort(sortedAfter.begin(), sortedAfter.end());
    // Both lists are sorted and compared exactly: a joint lost, doubled or moved would show up as
    // a different x value. The order itself is left to the check below.
    EXPECT_EQ(before, sortedAfter);
    // Columns 1 m apart come out column by column.
    for (std::size_t i = 1; i < after.size(); ++i) EXPECT_LE(std::lround(after[i - 1]), std::lround(after[i])) << i;
}

}  // namespace
}  // namespace bw
