// What a model window keeps of the joints on its screen, and the drawing tests that
// combine the model's masking with the Frame window's clipping.
#include <gtest/gtest.h>

#include <string>

#include "model/records/ModelSelection.h"
#include "tests/model/QueryFixtures.h"
#include "views/ClipMasking.h"
#include "views/ViewPoints.h"

namespace bw {
namespace {

using namespace test;

// Projects x = 100 x + 10 w + t, y = -100 y: distinct per window w and projection t.
class FakeProjection : public TViewProjection {
public:
    FakeProjection(int window, int current, bool clips) : window_(window), current_(current), clips_(clips) {}
    int ProjectionType() const override { return current_; }
    TScreenPoint ProjectToScreen(int t, const TPoint3D& p) const override {
        return {static_cast<int32_t>(100 * p.x) + 10 * window_ + t, static_cast<int32_t>(-100 * p.y)};
    }
    bool HasClipBox() const override { return clips_; }
    // The comparison is strict, so a point at exactly clipX counts as outside; with clipX = 2, x =
    // 1 is inside and x = 3 is not.
    bool PointInClipBox(const TPoint3D& p) const override { return p.x < clipX; }
    double clipX = 1e9;

private:
    int window_, current_;
    bool clips_;
};

enum Drawn { Visible, Dimmed, Hidden };

// Both modes run from 1 to 3: 1 ignores the flag, 2 dims and 3 hides. A flag matters only when it
// is 0, so mask 2, shown 0, clip 3, inside 0 is dimmed by the masking, hidden by the clipping and
// expected Hidden.
struct VisibilityRow {
    int maskMode, shown, clipMode, inside;
    Drawn expected;
};

// The masking mode decides what a masked-out record does, the clipping mode what
// a record outside the clip box does; hidden wins over dimmed.
const VisibilityRow kVisibility[] = {
    {1, 0, 1, 0, Visible}, {1, 1, 1, 1, Visible}, {2, 0, 1, 1, Dimmed},  {3, 0, 1, 1, Hidden},
    {1, 1, 2, 0, Dimmed},  {1, 1, 3, 0, Hidden},  {1, 1, 3, 1, Visible}, {2, 1, 2, 1, Visible},
    {2, 0, 3, 0, Hidden},  {3, 0, 2, 0, Hidden},  {2, 0, 2, 0, Dimmed},  {2, 1, 3, 0, Hidden},
    {3, 1, 2, 0, Dimmed},  {1, 0, 2, 0, Dimmed},  {3, 1, 3, 1, Visible}, {2, 0, 2, 1, Dimmed},
};

// Folds the two predicates into one state. Both true at once is a failure, since a record is
// either visible or dimmed; both false means hidden. The check does not stop the test, so a state
// is still returned.
Drawn StateOf(bool visible, bool dimmed) {
    EXPECT_FALSE(visible && dimmed);
    return visible ? Visible : dimmed ? Dimmed : Hidden;
}

TEST(ViewPoints, VisibilityAndDimmingMatrix) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{0, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    TViewPoints frame;
    frame.Resize(2);
    for (const VisibilityRow& r : kVisibility) {
        model.MaskMode = r.maskMode;
        const TClipping clipping{r.clipMode, &frame};
        // Both joints get the row's flags, because a member's result also depends on its ends;
        // with equal ends and the member's own Shown set to match, joint and member must reach the
        // same expected state.
        for (int j = 1; j <= 2; ++j) {
            model.Joints.At(j).Shown = r.shown;
            frame.SetInClipBox(j, r.inside != 0);
        }
        model.Members.At(1).Shown = r.shown;
        const std::string row = "mask " + std::to_string(r.maskMode) + " shown " + std::to_string(r.shown) +
                                " clip " + std::to_string(r.clipMode) + " inside " + std::to_string(r.inside);
        EXPECT_EQ(StateOf(IsJointVisible(model, clipping, 1), IsJointDimmed(model, clipping, 1)), r.expected) << row;
        EXPECT_EQ(StateOf(IsMemberVisible(model, clipping, 1), IsMemberDimmed(model, clipping, 1)), r.expected)
            << row;
        EXPECT_EQ(IsJointDrawn(model, clipping, 1), r.expected != Hidden) << row;
        EXPECT_EQ(IsMemberDrawn(model, clipping, 1), r.expected != Hidden) << row;
    }
}

TEST(ViewPoints, EveryProjectionOfAJointAndTheFrameWindowsClipBox) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{3, 2, 0}});
    FakeProjection frameProjection(1, 4, true);
    frameProjection.clipX = 2.0;
    TViewPoints frame;
    frame.UpdateAll(model, frameProjection);
    for (int t = 1; t <= 7; ++t) {
        EXPECT_EQ(frame.JointPositionInView(1, t).x, 300 + 10 + t);
        EXPECT_EQ(frame.JointPositionInView(1, t).y, -200);
    }
    EXPECT_FALSE(frame.InClipBox(1));                     // x = 3 lies outside the clip box
    EXPECT_EQ(frame.JointPositionInView(1, 0).x, 314);    // the window's own projection, 4
    frame.SetScreenPoint(1, 3, 77, 88);
    EXPECT_EQ(frame.JointPositionInView(1, 3).x, 77);
    model.SetJointPosition(1, {1, 2, 0});
    frame.UpdateScreenPoints(model, 1, frameProjection);
    EXPECT_TRUE(frame.InClipBox(1));
    EXPECT_EQ(frame.JointPositionInView(1, 3).x, 113);
    // Outside the cache nothing is stored and a joint reads as inside at (0, 0).
    frame.SetScreenPoint(9, 1, 5, 5);
    EXPECT_EQ(frame.JointPositionInView(9, 1).x, 0);
    EXPECT_TRUE(frame.InClipBox(9));
}

// The window re-projects only its current projection, and only once its view changed.
TEST(ViewPoints, OnlyAStaleCurrentProjectionIsProjectedAgain) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{3, 2, 0}, {1, 0, 0}});
    TViewPoints points;
    const FakeProjection front(1, 1, false), top(1, 2, false);
    for (int t = 1; t <= kProjections; ++t) EXPECT_TRUE(points.ViewChanged(t)) << "a new cache is stale";
    EXPECT_TRUE(points.UpdateCurrentProjection(model, front));
    EXPECT_EQ(points.JointPositionInView(1, 1).x, 311);
    EXPECT_EQ(points.JointPositionInView(1, 2).x, 0) << "the other projections wait for their turn";
    EXPECT_FALSE(points.ViewChanged(1));
    EXPECT_TRUE(points.ViewChanged(2));

    // Moved joints are not seen until the view says it changed.
    model.SetJointPosition(1, {5, 2, 0});
    // Projection 1 is no longer stale, so the call returns false and leaves 311 in place although
    // the joint's new x would give 511.
    EXPECT_FALSE(points.UpdateCurrentProjection(model, front));
    EXPECT_EQ(points.JointPositionInView(1, 1).x, 311);
    // 0 stands for the current projection here too, so this makes projection 1 stale.
    points.SetViewChanged(0);
    EXPECT_TRUE(points.UpdateCurrentProjection(model, front));
    EXPECT_EQ(points.JointPositionInView(1, 1).x, 511);

    // Projection 2 has been stale since the start, so no change needs to be announced. The call
    // also takes over the projection's type as currentProjection, and the point shows the moved
    // joint: 500 + 10 + 2.
    EXPECT_TRUE(points.UpdateCurrentProjection(model, top));
    EXPECT_EQ(points.currentProjection, 2);
    EXPECT_EQ(points.JointPositionInView(1, 2).x, 512);

    // A new joint makes every projection stale, not only the current one.
    AddJoints(model, {{2, 0, 0}});
    EXPECT_TRUE(points.UpdateCurrentProjection(model, top));
    EXPECT_EQ(points.JointPositionInView(3, 2).x, 212);
    // Projection 1 was brought up to date before the third joint was added, so its stale flag can
    // only come from that addition.
    EXPECT_TRUE(points.ViewChanged(1));
    points.SetAllViewsChanged();
    EXPECT_TRUE(points.ViewChanged(2));
    points.UpdateAll(model, front);
    for (int t = 1; t <= kProjections; ++t) EXPECT_FALSE(points.ViewChanged(t)) << t;
}

TEST(ViewPoints, TwoWindowsProjectOneJointIndependently) {
    TFrameModel model;
    model.Initialise();
    AddJoints(model, {{1, 1, 0}, {5, 0, 0}});
    FakeProjection frameProjection(1, 1, true), loadProjection(3, 2, false);
    frameProjection.clipX = 2.0;
    TViewPoints frame, load;
    frame.UpdateAll(model, frameProjection);
    load.UpdateAll(model, loadProjection);
    EXPECT_EQ(frame.JointPositionInView(1, 0).x, 111);
    EXPECT_EQ(load.JointPositionInView(1, 0).x, 132);
    // Projection 0 resolves to the load window's own type, 2, which is why the frame's point for
    // projection 2 is the one checked next.
    load.SetScreenPoint(1, 0, 7, 7);
    EXPECT_EQ(frame.JointPositionInView(1, 2).x, 112);  // the other window's point stays
    EXPECT_FALSE(frame.InClipBox(2));
    EXPECT_TRUE(load.InClipBox(2));                      // only the Frame window clips
}

// Joints 1..8 on a line; member i joins joints i and i+1.
class ViewPointsModel : public ::testing::Test {
protected:
    void SetUp() override {
        model.Initialise();
        for (int j = 1; j <= 8; ++j) ASSERT_TRUE(model.AddJoint({double(j), 0, 0}));
        for (int m = 1; m <= 7; ++m) ASSERT_TRUE(model.AddMember(m, m + 1));
        // The cache needs room for the eight joints before the tests set points or clip flags,
        // because writes outside it are dropped.
        frame.Resize(8);
    }
    // Runs after each test of the fixture, so edits made through masking, sets or restraints must
    // leave the stored counts in step with the records' flags.
    void TearDown() override { ExpectCountsMatchBits(model); }

    TFrameModel model;
    TViewPoints frame;
};

TEST_F(ViewPointsModel, MaskToRectangleUsesTheWindowsScreenPointsWithOpenRightAndBottom) {
    // The points below are stored for projection 2, so masking has to read the window's current
    // projection to find them.
    frame.currentProjection = 2;
    for (int j = 1; j <= 8; ++j) frame.SetScreenPoint(j, 2, 10 * j, 5);
    MaskToRectangle(model, frame, TIntRect{20, 0, 50, 10});  // x 20, 30, 40 inside; 50 is the right edge
    for (int j = 1; j <= 8; ++j) EXPECT_EQ(model.Joints.At(j).Shown, j >= 2 && j <= 4 ? 1 : 0) << j;
    // A member stays shown only if both its ends are inside: members 2 and 3 lie between joints 2
    // and 4, while 1 and 4 each have one end outside.
    for (int m = 1; m <= 7; ++m) EXPECT_EQ(model.Members.At(m).Shown, m == 2 || m == 3 ? 1 : 0) << m;
}

TEST_F(ViewPointsModel, ResetClippingClearsTheWindowSetsAndShowsEverything) {
    TSelectionEdit(model).AddMemberToSet(1, 1);
    TSelectionEdit(model).AddMemberToSet(2, 3);
    TSelectionEdit(model).AddMemberToSet(3, 5);
    TSelectionEdit(model).AddMemberToSet(4, 2);
    MaskOutSet(model, 1);
    frame.SetInClipBox(5, false);
    ResetClipping(model, frame);
    for (int s : {1, 3, 5}) EXPECT_EQ(model.Members.SetCounts[s - 1], 0);
    // SetCounts is indexed from 0 while sets are numbered from 1, so this is set 2, which the
    // reset leaves alone.
    EXPECT_EQ(model.Members.SetCounts[1], 1);
    for (int j = 1; j <= 8; ++j) EXPECT_TRUE(model.Joints.At(j).Shown == 1 && frame.InClipBox(j)) << j;
    for (const TMember& m : model.Members) EXPECT_EQ(m.Shown, 1);
}

TEST_F(ViewPointsModel, BoundaryRecordsAndMembersAreDrawnWithTheirJoints) {
    model.SetJointRestraint(8, Flags({1}));
    frame.SetInClipBox(8, false);
    TClipping clipping{3, &frame};
    // The 1 is the number of the boundary record, not of a joint: the record belongs to joint 8,
    // which lies outside the clip box, while joint 1 is inside.
    EXPECT_EQ(IsSupportDrawn(model, clipping, 1), 0);
    // One end outside is enough to hide a member: 7 joins joints 7 and 8, while 6 has both ends
    // inside.
    EXPECT_EQ(IsMemberDrawn(model, clipping, 7), 0);
    EXPECT_EQ(IsMemberDrawn(model, clipping, 6), 1);
    clipping.mode = 2;
    EXPECT_EQ(IsSupportDrawn(model, clipping, 1), 1);
    EXPECT_TRUE(IsMemberDimmed(model, clipping, 7));
    EXPECT_FALSE(IsMemberVisible(model, clipping, 7));
}

}  // namespace
}  // namespace bw
