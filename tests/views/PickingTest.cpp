// What lies under a screen point: the tolerance square, the depth rules of each
// projection, joints before members before spring members, the excluded joint, the
// design entries, the drawing rectangle and a member seen end-on. The joints' screen
// points are set in the window's cache by hand and differ from what the view would
// project, so every answer shows the pick reads the cache.
#include "views/Picking.h"

#include <gtest/gtest.h>

#include <cmath>

#include "graphics/ClipBox.h"
#include "graphics/RecordingContext.h"
#include "graphics/ViewExtents.h"
#include "model/records/FrameModel.h"
#include "tests/model/ModelFixtures.h"
#include "views/ViewStateProjection.h"

namespace bw {
namespace {

class Picking : public ::testing::Test {
protected:
    Picking() {
        model.Initialise();
        SetViewModelBox(state, {5, -5, 5, -5, 5, -5}, false);
    }

    // A joint at p, cached at (x, y) in every projection.
    int Joint(const TPoint3D& p, int x, int y) {
        EXPECT_EQ(model.AddJoint(p), 1);
        const int j = model.Joints.Count();
        points.Resize(model.Joints.Count());
        for (int t = kFrontView; t <= k3DView; ++t) points.SetScreenPoint(j, t, x, y);
        return j;
    }
    int Member(int a, int b) {
        EXPECT_TRUE(model.AddMember(a, b));
        return model.Members.Count();
    }
    void Show(int type) { state.SetProjection(type); }

    TFrameModel model;
    TViewState state = CreateViewState({0, 0, 430, 230}, false);
    TViewStateProjection projection{state, false};
    TViewPoints points;
    TSelectionView view{model, 1, projection, points, TClipping{}};
    // 96 pixels per inch: 3 points are 4 pixels.
    TRecordingContext dc{{0, 0, 430, 230}, 96};
    TPicker picker{view, &dc};
};

TEST_F(Picking, TheToleranceSquareIncludesItsBounds) {
    Joint({0, 0, 0}, 100, 100);
    struct Case {
        int dx, dy;
        bool hit;
    };
    // 3 points on this device are 4 pixels.
    for (const Case& c : {Case{4, 0, true}, {5, 0, false}, {-4, -4, true}, {4, 4, true}, {0, -5, false}, {-5, 2, false}}) {
        int joint = -1;
        EXPECT_EQ(picker.FindJointAt(100 + c.dx, 100 + c.dy, joint, 3), c.hit) << c.dx << "," << c.dy;
        EXPECT_EQ(joint, c.hit ? 1 : 0);
    }
    // Without a device the tolerance is taken as pixels.
    const TPicker bare(view, nullptr);
    int joint = 0;
    EXPECT_TRUE(bare.FindJointAt(103, 100, joint, 3));
    EXPECT_FALSE(bare.FindJointAt(104, 100, joint, 3));
}

TEST_F(Picking, TheJointNearestTheViewerWinsAndEqualDepthsKeepTheLowerNumber) {
    struct Case {
        int type;
        TPoint3D first, second;
        int picked;
    };
    const Case cases[] = {
        {kFrontView, {0, 0, 0}, {0, 0, 1}, 2},  {kRearView, {0, 0, 0}, {0, 0, 1}, 1},
        {kTopView, {0, 2, 0}, {0, 1, 0}, 1},    {kBottomView, {0, 2, 0}, {0, 1, 0}, 2},
        {kRightView, {0, 0, 0}, {5, 0, 0}, 2},  {kLeftView, {0, 0, 0}, {5, 0, 0}, 1},
        {kFrontView, {0, 0, 3}, {1, 0, 3}, 1},  {k3DView, {0, 0, 0}, {0, 0, 9}, 1},
    };
    for (const Case& c : cases) {
        model.Initialise();
        Joint(c.first, 200, 80);
        Joint(c.second, 202, 81);
        Show(c.type);
        int joint = 0;
        EXPECT_TRUE(picker.FindJointAt(201, 80, joint, 3)) << c.type;
        EXPECT_EQ(joint, c.picked) << "type " << c.type;
    }
    // Mode 0 takes the first hit whatever its depth.
    Show(kFrontView);
    TPickFilter first;
    first.tolerance = 3;
    first.mode = kPickFirst;
    model.Initialise();
    Joint({0, 0, 0}, 200, 80);
    Joint({0, 0, 9}, 200, 80);
    int joint = 0;
    EXPECT_TRUE(picker.FindJointAt(200, 80, joint, first));
    EXPECT_EQ(joint, 1);
    // A predicate leaves out what it refuses.
    first.predicate = [](int j) { return j != 1; };
    EXPECT_TRUE(picker.FindJointAt(200, 80, joint, first));
    EXPECT_EQ(joint, 2);
}

TEST_F(Picking, MembersAreTakenAtTheirDepthUnderThePoint) {
    // Member 1 runs from z 0 to z 4, member 2 at z 1 crosses it a tenth along, where
    // member 1 lies at z 0.4.
    Member(Joint({0, 0, 0}, 150, 100), Joint({0, 0, 4}, 250, 100));
    Member(Joint({0, 0, 1}, 160, 50), Joint({0, 0, 1}, 160, 150));
    EXPECT_DOUBLE_EQ(picker.MemberDepthAt(1, 200, 100), 2.0);
    int member = 0;
    EXPECT_TRUE(picker.FindMemberAt(160, 100, member, 3));
    EXPECT_EQ(member, 2);
    Show(kRearView);
    EXPECT_TRUE(picker.FindMemberAt(160, 100, member, 3));
    EXPECT_EQ(member, 1);
}

TEST_F(Picking, AJointWinsOverAMemberNearerTheViewer) {
    const int j = Joint({0, 0, 0}, 100, 100);
    Member(Joint({0, 0, 5}, 80, 102), Joint({0, 0, 5}, 120, 102));
    int joint = 0, entry = 0, member = 0;
    EXPECT_TRUE(picker.PickAtPoint(100, 100, joint, entry, 3, kDesignSingleMembers));
    EXPECT_EQ(joint, j);
    EXPECT_EQ(entry, 0);
    TPickResult result;
    EXPECT_TRUE(picker.PickItem(100, 100, result, 3, kDesignSingleMembers));
    EXPECT_EQ(result.kind, kPickJoint);
    EXPECT_EQ(result.number, j);
    // Away from the joint the member answers, as a positive number.
    EXPECT_TRUE(picker.PickJointOrMember(108, 102, joint, member, 3));
    EXPECT_EQ(joint, 0);
    EXPECT_EQ(member, 1);
    // And a spring member only when no member is there.
    EXPECT_TRUE(model.AddSpringMember(Joint({0, 0, 0}, 300, 60), Joint({0, 0, 0}, 300, 120)));
    EXPECT_TRUE(picker.PickItem(301, 90, result, 3, kDesignSingleMembers));
    EXPECT_EQ(result.kind, kPickSpringMember);
    EXPECT_EQ(result.number, 1);
}

TEST_F(Picking, TheExcludedJointTakesItsMembersWithIt) {
    const int from = Joint({0, 0, 0}, 200, 100);
    Member(from, Joint({0, 0, 9}, 300, 100));       // nearer, but it starts at the excluded joint
    Member(Joint({0, 0, 0}, 250, 60), Joint({0, 0, 0}, 250, 140));
    TPickFilter filter;
    filter.tolerance = 3;
    filter.excluded = from;
    int member = 0, joint = 0;
    EXPECT_TRUE(picker.FindMemberAt(250, 100, member, filter));
    EXPECT_EQ(member, 2);
    EXPECT_FALSE(picker.FindMemberAt(280, 100, member, filter));
    EXPECT_EQ(member, 0);
    EXPECT_FALSE(picker.FindJointAt(200, 100, joint, filter));
    filter.excluded = 0;
    EXPECT_TRUE(picker.FindMemberAt(250, 100, member, filter));
    EXPECT_EQ(member, 1);
}

TEST_F(Picking, MembersAreReportedAsDesignEntriesByTheDesignMode) {
    // Members 1 and 2 form design member 1; only member 1 has a section; member 3 is single.
    Member(Joint({0, 0, 0}, 100, 50), Joint({1, 0, 0}, 200, 50));
    Member(Joint({1, 0, 0}, 100, 100), Joint({2, 0, 0}, 200, 100));
    Member(Joint({2, 0, 0}, 100, 150), Joint({3, 0, 0}, 200, 150));
    model.Members.At(1).Section = {1, 1};
    model.Members.At(3).Section = {1, 1};
    model.DesignMembers.SetSize(1);
    for (int m : {1, 2}) model.DesignMembers.At(1).MemberNumbers.Add(m);
    model.RebuildDesignMemberLinks();
    struct Case {
        int y, mode, entry;
    };
    for (const Case& c : {Case{50, kDesignSingleMembers, -1}, {50, kDesignEntries, 1},
                          {50, kDesignEntriesWithSections, 1}, {100, kDesignSingleMembers, -2},
                          {100, kDesignEntries, 1}, {100, kDesignEntriesWithSections, -2},
                          {150, kDesignEntries, -3}, {150, kDesignEntriesWithSections, -3}}) {
        int entry = 0;
        EXPECT_TRUE(picker.FindDesignEntryAt(150, c.y, entry, 3, c.mode)) << c.y;
        EXPECT_EQ(entry, c.entry) << "y " << c.y << " mode " << c.mode;
    }
    TPickResult result;
    EXPECT_TRUE(picker.PickItem(150, 50, result, 3, kDesignEntries));
    EXPECT_EQ(result.kind, kPickDesignEntry);
    EXPECT_EQ(result.number, 1);
    EXPECT_TRUE(picker.PickItem(150, 100, result, 3, kDesignEntriesWithSections));
    EXPECT_EQ(result.kind, kPickMember);
    EXPECT_EQ(result.number, 2);
}

TEST_F(Picking, NothingOutsideTheDrawingRectangleIsFound) {
    // The slider bar takes the bottom of the window.
    state.SetViewRect({0, 0, 430, 200});
    const TIntRect r = GetViewDrawRect(state);
    ASSERT_EQ(r.bottom, 200);
    // A joint on the rectangle's last row: a click one row lower finds nothing.
    Joint({0, 0, 0}, 100, r.bottom - 1);
    int joint = 0;
    EXPECT_TRUE(picker.FindJointAt(100, r.bottom - 1, joint, 3));
    EXPECT_FALSE(picker.FindJointAt(100, r.bottom, joint, 3));
    EXPECT_EQ(joint, 0);
    // A member crossing the rectangle with both ends outside is hit where it crosses;
    // one just outside it is never hit, though the point is within the tolerance.
    model.Initialise();
    Member(Joint({0, 0, 0}, r.left - 100, 100), Joint({0, 0, 0}, r.right + 100, 100));
    Member(Joint({0, 0, 0}, r.left - 100, r.top - 2), Joint({0, 0, 0}, r.right + 100, r.top - 2));
    int member = 0;
    EXPECT_TRUE(picker.FindMemberAt(50, 101, member, 3));
    EXPECT_EQ(member, 1);
    EXPECT_FALSE(picker.FindMemberAt(50, r.top, member, 3));
    // An empty model finds nothing.
    model.Initialise();
    TPickResult result;
    EXPECT_FALSE(picker.PickItem(50, 100, result, 3, kDesignSingleMembers));
    EXPECT_EQ(result.kind, kPickNothing);
}

TEST_F(Picking, FractionAlongAMemberIsItsScreenDistanceFromEndOneAndZeroEndOn) {
    Member(Joint({0, 0, 0}, 100, 150), Joint({0, 0, 8}, 200, 150));
    EXPECT_DOUBLE_EQ(picker.FractionAlongMember(150, 150, 1), 0.5);
    EXPECT_DOUBLE_EQ(picker.FractionAlongMember(125, 150, 1), 0.25);
    // The point is not projected onto the member first.
    EXPECT_DOUBLE_EQ(picker.FractionAlongMember(150, 160, 1), std::sqrt(50.0 * 50 + 10 * 10) / 100);
    EXPECT_DOUBLE_EQ(picker.MemberDepthAt(1, 125, 150), 2.0);
    // Seen end-on both ends lie on one point: 0, never a NaN, and the depth of end 1.
    Member(Joint({0, 0, 0}, 300, 60), Joint({0, 0, 5}, 300, 60));
    EXPECT_EQ(picker.FractionAlongMember(300, 60, 2), 0.0);
    EXPECT_EQ(picker.FractionAlongMember(305, 62, 2), 0.0);
    EXPECT_EQ(picker.MemberDepthAt(2, 302, 60), 0.0);
    int member = 0;
    EXPECT_TRUE(picker.FindMemberAt(301, 60, member, 3));
    EXPECT_EQ(member, 2);
}

TEST_F(Picking, ArrowsAreHitAlongTheShaftTheDrawingLayerDraws) {
    Show(kFrontView);
    const TIntRect r = GetViewDrawRect(state);
    const TPoint3D base{0, 0, 0};
    const TIntPoint s = state.ProjectToScreen(base);
    // A short force is drawn 10 points (13 pixels) long, a long moment 75 points (100).
    EXPECT_TRUE(picker.ForceArrowHit(base, {0.001, 0, 0}, false, s.x + 12, s.y, r, 1));
    EXPECT_FALSE(picker.ForceArrowHit(base, {0.001, 0, 0}, false, s.x + 20, s.y, r, 1));
    EXPECT_TRUE(picker.ForceArrowHit(base, {0.001, 0, 0}, true, s.x - 12, s.y, r, 1));
    EXPECT_TRUE(picker.MomentArrowHit(base, {1000, 0, 0}, false, s.x + 95, s.y, r, 1));
    EXPECT_FALSE(picker.MomentArrowHit(base, {1000, 0, 0}, false, s.x + 110, s.y, r, 1));
}

// A window of more than 20,000 joints and members picks through an index of screen cells:
// it finds what trying every joint and member in number order finds, in the 3D view (the
// first hit) and in the front view (the nearest, equal depths keeping the lower number),
// and after the points change it finds the joints where they are now.
class IndexedPicking : public Picking {
protected:
    static constexpr int kColumns = 150, kRows = 140;
    IndexedPicking() {
        // A lattice 12 by 10 pixels apart from just off the window's top left corner to far
        // past its other edges, its joints at depths that repeat, and three long members.
        for (int i = 0; i < kColumns; ++i)
            for (int k = 0; k < kRows; ++k) Joint({0, 0, double((i * 7 + k * 3) % 5)}, -10 + 12 * i, -10 + 10 * k);
        const auto at = [](int i, int k) { return i * kRows + k + 1; };
        for (int i = 0; i < kColumns; ++i) {
            for (int k = 0; k < kRows; ++k) {
                if (k > 0) Member(at(i, k - 1), at(i, k));
                if (i > 0) Member(at(i - 1, k), at(i, k));
            }
        }
        Member(at(0, 0), at(kColumns - 1, kRows - 1));
        Member(at(0, kRows - 1), at(kColumns - 1, 0));
        Member(at(5, 3), at(140, 60));
    }

    // What PickItem answers, worked out by trying every joint, then every member.
    TPickResult Expected(int x, int y) const {
        const TIntRect r = GetViewDrawRect(state);
        const bool nearest = state.Projection() != k3DView;
        const auto search = [&](int count, auto hit, auto depth) {
            int found = 0;
            double best = 0.0;
            for (int n = 1; n <= count; ++n) {
                if (!hit(n)) continue;
                if (found == 0 || (nearest && depth(n) > best)) {
                    found = n;
                    best = depth(n);
                    if (!nearest) break;
                }
            }
            return found;
        };
        const int pixels = 4;  // 3 points on this device
        if (const int j = search(
                model.Joints.Count(), [&](int n) { return picker.HitTestJoint(n, x, y, pixels); },
                [&](int n) { return picker.JointDepth(n); }))
            return {kPickJoint, j};
        if (const int m = search(
                model.Members.Count(), [&](int n) { return picker.HitTestMember(n, x, y, r, pixels); },
                [&](int n) { return picker.MemberDepthAt(n, x, y); }))
            return {kPickMember, m};
        return {};
    }

    void ExpectScanAnswers(int type) {
        Show(type);
        for (int x = 0; x < 430; x += 13) {
            for (int y = 0; y < 230; y += 9) {
                TPickResult picked;
                picker.PickItem(x, y, picked, 3, kDesignSingleMembers);
                const TPickResult expected = Expected(x, y);
                EXPECT_EQ(picked.kind, expected.kind) << type << " at " << x << "," << y;
                EXPECT_EQ(picked.number, expected.number) << type << " at " << x << "," << y;
            }
        }
    }
};

TEST_F(IndexedPicking, FindsWhatTryingEveryJointAndMemberFinds) {
    ASSERT_GT(model.Joints.Count(), 20000);
    ExpectScanAnswers(k3DView);
    ExpectScanAnswers(kFrontView);
}

TEST_F(IndexedPicking, FollowsThePointsWhenTheyChange) {
    Show(k3DView);
    int joint = 0;
    ASSERT_TRUE(picker.FindJointAt(206, 100, joint, 3));
    const int before = joint;
    // Every joint moves far off the window, one returns to a place of its own.
    for (int j = 1; j <= model.Joints.Count(); ++j)
        for (int t = kFrontView; t <= k3DView; ++t) points.SetScreenPoint(j, t, 5000, 5000);
    points.SetScreenPoint(before, k3DView, 20, 20);
    EXPECT_FALSE(picker.FindJointAt(206, 100, joint, 3));
    ASSERT_TRUE(picker.FindJointAt(21, 19, joint, 3));
    EXPECT_EQ(joint, before);
    // Members added since are found as well.
    const int a = Joint({0, 0, 0}, 300, 50), b = Joint({0, 0, 0}, 300, 150);
    const int added = Member(a, b);
    int member = 0;
    ASSERT_TRUE(picker.FindMemberAt(301, 100, member, 3));
    EXPECT_EQ(member, added);
}

}  // namespace
}  // namespace bw
