// Clipping and masking of the model windows: the styles that follow each other, the
// toggles, the joints' inside flags against the shared box and what the commands'
// helpers put into the three windows.
#include "views/ClipMasking.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "graphics/ClipBox.h"
#include "graphics/ViewExtents.h"
#include "model/records/ModelSelection.h"
#include "tests/model/QueryFixtures.h"

namespace bw {
namespace {

using namespace test;

// Drives the clip and mask controller on a small line of joints and members, with three view
// states in memory standing for the Frame, Load and Plot windows. A command starts from one view
// state and may change the frame styles of all three, the model's mask mode, the last style in the
// shared state and the window selections. Throughout, style 1 is off, 2 is gray and 3 is
// invisible. Joint flags are kept in the Frame window's joint points and have to be computed again
// after joints move. Selection sets 1, 3 and 5 belong to the Frame, Load and Plot windows.
const TIntRect kViewRect{0, 0, 400, 300};

class CountingOwner : public TViewStateOwner {
public:
    void InvalidateViewRect(const TIntRect*, bool) override { ++invalidated; }
    int invalidated = 0;
};

class FakeWindows : public TClipWindows {
public:
    // One owner serves all three states, so its count is the total over the windows. The states
    // keep a pointer into this object, which therefore has to stay where it is.
    FakeWindows() {
        for (TViewState* s : {&frame, &load, &plot}) s->SetOwner(&owner);
    }
    // Only the Frame window can be closed, through frameOpen. Load and Plot are always found, and
    // any other kind gives null.
    TViewState* ViewStateOf(int kind) override {
        switch (kind) {
            case ViewKind::Frame: return frameOpen ? &frame : nullptr;
            case ViewKind::Load: return &load;
            case ViewKind::Plot: return &plot;
            default: return nullptr;
        }
    }
    // Records the request instead of drawing, so that tests can compare the order of the redraws
    // and their invalidate argument.
    void RedrawView(int kind, bool invalidate) override { redraws.emplace_back(kind, invalidate); }

    TViewState frame = CreateViewState(kViewRect, false);
    TViewState load = CreateViewState(kViewRect, false);
    TViewState plot = CreateViewState(kViewRect, false);
    bool frameOpen = true;
    CountingOwner owner;
    std::vector<std::pair<int, bool>> redraws;
};

// Joints 1..4 along x at 0, 2, 4 and 8 m, members 1-2, 2-3 and 3-4; the Frame window's
// box runs from -1 to 5 m in x and -1 to 1 m in y and z.
class ClipMasking : public ::testing::Test {
protected:
    ClipMasking() {
        model.Initialise();
        AddJoints(model, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {8, 0, 0}});
        for (int j = 1; j <= 3; ++j) EXPECT_TRUE(model.AddMember(j, j + 1));
        // The values run maximum before minimum for x, y and z. Only the Frame state gets this
        // box, so a test that needs it in the other windows must have it shared first.
        windows.frame.ClipBox() = {5.0, -1.0, 1.0, -1.0, 1.0, -1.0};
    }

    std::vector<int> StylesOfWindows() const {
        return {windows.frame.ClipFrameStyle(), windows.load.ClipFrameStyle(), windows.plot.ClipFrameStyle()};
    }
    // Writes the states directly instead of going through the controller, so a starting style can
    // be set up without the last style or the mask mode following it.
    void SetAllStyles(int style) {
        for (TViewState* s : {&windows.frame, &windows.load, &windows.plot}) s->SetClipFrameStyle(style);
    }

    TFrameModel model;
    TClipMaskState shared;
    TViewPoints frameJoints;
    FakeWindows windows;
    // Declared last because it is built from the four members above. It works on those same
    // objects, so a test may change the model or the shared state directly and the next command
    // sees it.
    TClipMasking clip{model, shared, frameJoints, windows};
};

TEST_F(ClipMasking, AStyleChosenForOneMechanismIsTakenByTheOtherWhenItIsOn) {
    enum Which { Clip, Mask };
    struct Row {
        const char* what;
        int clip, mask, last;
        Which which;
        int style;
        int clipAfter, maskAfter, lastAfter;
    };
    // A style of 2 or 3 becomes the last style and is also taken by the other mechanism if that is
    // on. In the first row masking is at 2, so Clip Invisible moves both to 3; in the third row
    // masking is at 1 and stays there. Choosing 1 switches off only its own mechanism.
    const Row rows[] = {
        {"Clip Invisible while masking is gray", 1, 2, 2, Clip, 3, 3, 3, 3},
        {"Mask Gray while clipping is invisible", 3, 1, 3, Mask, 2, 2, 2, 2},
        {"Clip Gray while masking is off", 1, 1, 3, Clip, 2, 2, 1, 2},
        {"Mask Invisible while clipping is off", 1, 1, 2, Mask, 3, 1, 3, 3},
        {"No Clipping leaves masking and the last style", 2, 3, 3, Clip, 1, 1, 3, 3},
        {"No Masking leaves clipping and the last style", 3, 2, 2, Mask, 1, 3, 1, 2},
    };
    for (const Row& r : rows) {
        // The rows share one fixture, so every starting value is written again and nothing carries
        // over from the row before.
        SetAllStyles(r.clip);
        model.MaskMode = r.mask;
        shared.lastClipStyle = r.last;
        r.which == Clip ? clip.SetClipMode(r.style, windows.frame) : clip.SetMaskMode(r.style, windows.frame);
        EXPECT_EQ(StylesOfWindows(), (std::vector<int>(3, r.clipAfter))) << r.what;
        EXPECT_EQ(clip.ClipMode(), r.clipAfter) << r.what;
        EXPECT_EQ(model.MaskMode, r.maskAfter) << r.what;
        EXPECT_EQ(shared.lastClipStyle, r.lastAfter) << r.what;
    }
}

TEST_F(ClipMasking, TheTogglesSwitchOnWithTheLastStyleOfEither) {
    EXPECT_EQ(shared.lastClipStyle, 2) << "a fresh start";
    clip.ToggleClipping(windows.frame);
    EXPECT_EQ(clip.ClipMode(), 2);
    clip.ToggleClipping(windows.frame);
    EXPECT_EQ(clip.ClipMode(), 1);

    // Switching off does not count as a last style: 3 followed by 1 leaves 3 remembered, and the
    // toggle returns to it.
    clip.SetClipMode(3, windows.frame);
    clip.SetClipMode(1, windows.frame);
    clip.ToggleClipping(windows.frame);
    EXPECT_EQ(clip.ClipMode(), 3) << "back to invisible after Clip Invisible and No Clipping";

    clip.SetClipMode(1, windows.frame);
    clip.ToggleMasking(windows.frame);
    EXPECT_EQ(model.MaskMode, 3) << "the masking toggle takes the clipping's last style";
    EXPECT_EQ(clip.ClipMode(), 1);
    clip.ToggleMasking(windows.frame);
    EXPECT_EQ(model.MaskMode, 1);
}

TEST_F(ClipMasking, ChangingTheStyleRedrawsTheWindowsAndRefreshesOnlyStatesThatChange) {
    // Load already has the style that is about to be chosen, which makes it the one state the
    // command has no reason to refresh.
    windows.load.SetClipFrameStyle(2);
    clip.SetClipMode(2, windows.frame);
    EXPECT_EQ(windows.owner.invalidated, 2) << "the Frame and Plot states changed, the Load state did not";
    using Redraws = std::vector<std::pair<int, bool>>;
    const Redraws atOnce{{1, false}, {3, false}, {5, false}, {2, false}, {4, false}};
    // Has to stop the test when there are fewer than five redraws, since end() - 5 would otherwise
    // point before the start of the vector.
    ASSERT_GE(windows.redraws.size(), atOnce.size());
    // Only the final five are compared, so redraws made by earlier steps of the command are
    // allowed.
    const Redraws last(windows.redraws.end() - 5, windows.redraws.end());
    EXPECT_EQ(last, atOnce);
}

TEST_F(ClipMasking, AJointOnAFaceOfTheBoxIsOutsideAndItsMembersAreNotShown) {
    clip.SetClipMode(3, windows.frame);
    EXPECT_EQ(clip.Clipping().mode, 3);
    // The joints move, so their flags are computed again.
    const double face = windows.frame.ClipBox().xMax;
    // The face is read back from the box rather than written as 5.0, because a shared box falls on
    // whole pixels and the joint must lie exactly on it.
    model.Joints.At(3).Position = {face, 0, 0};
    clip.UpdateJointClipFlags(windows.frame);
    const std::vector<int> inside{frameJoints.InClipBox(1), frameJoints.InClipBox(2), frameJoints.InClipBox(3),
                                  frameJoints.InClipBox(4)};
    // The test against the box is strict: x = 0 and x = 2 are inside, while the joint at xMax
    // counts as outside just like the one at 8.
    EXPECT_EQ(inside, (std::vector<int>{1, 1, 0, 0}));
    const TClipping on = clip.Clipping();
    EXPECT_TRUE(IsMemberVisible(model, on, 1));
    EXPECT_FALSE(IsMemberVisible(model, on, 2)) << "one end on the face";
    EXPECT_FALSE(IsMemberVisible(model, on, 3));
    // The minimum corner comes first here, unlike in the clip box. The values are the extent of
    // the visible joints, 0 to 2 in x, and not the clip box itself.
    EXPECT_EQ(shared.visibleBox, (TModelBox{0, 0, 0, 2, 0, 0})) << "joints 1 and 2 are what is visible";

    clip.SetClipMode(1, windows.frame);
    for (int m = 1; m <= 3; ++m) EXPECT_TRUE(IsMemberVisible(model, clip.Clipping(), m)) << "clipping off, m " << m;
}

TEST_F(ClipMasking, SwitchingOnDropsHiddenObjectsFromTheWindowsSelections) {
    // Adding a member also puts its two end joints into the set. Set 2 gets the same content as a
    // control.
    for (int s : {1, 2, 3, 5})
        for (int m = 1; m <= 3; ++m) TSelectionEdit(model).AddMemberToSet(m, s);
    clip.SetClipMode(2, windows.frame);
    // Member 2 ends at x = 2 and 4, inside the box, and stays. Member 3 reaches x = 8, so it goes
    // together with joint 4, while joint 3 remains.
    for (int s : {1, 3, 5}) {
        EXPECT_TRUE(TModelSelection(model).IsMemberInSet(2, s)) << "set " << s;
        EXPECT_FALSE(TModelSelection(model).IsMemberInSet(3, s)) << "set " << s;
        EXPECT_TRUE(TModelSelection(model).IsJointInSet(3, s)) << "set " << s;
        EXPECT_FALSE(TModelSelection(model).IsJointInSet(4, s)) << "set " << s;
    }
    EXPECT_TRUE(TModelSelection(model).IsMemberInSet(3, 2)) << "set 2 is no window's";
    ExpectCountsMatchBits(model);

    // Clipping goes off first so that masking alone decides; otherwise joint 4 at x = 8 would be
    // missing from the visible box below.
    clip.SetClipMode(1, windows.frame);
    model.Members.At(1).Shown = 0;
    model.Joints.At(1).Shown = 0;
    clip.SetMaskMode(3, windows.frame);
    EXPECT_FALSE(TModelSelection(model).IsMemberInSet(1, 1));
    EXPECT_FALSE(TModelSelection(model).IsJointInSet(1, 1));
    EXPECT_TRUE(TModelSelection(model).IsMemberInSet(2, 1));
    EXPECT_EQ(shared.visibleBox, (TModelBox{2, 0, 0, 8, 0, 0})) << "masking alone: joints 2 to 4";
    ExpectCountsMatchBits(model);
}

TEST_F(ClipMasking, PruningDropsOnlyWhatEachWindowsOwnClippingHidesAndRecounts) {
    for (int s : {1, 3, 5})
        for (int m = 1; m <= 3; ++m) TSelectionEdit(model).AddMemberToSet(m, s);
    // All three windows now hold the same box, so only their styles can explain why one selection
    // is pruned and the others are not.
    clip.ShareClipBox(windows.frame);
    windows.frame.SetClipFrameStyle(2);  // only the Frame window clips
    model.Joints.SetCounts[2] = 17;      // a count gone stale is rebuilt from the bits
    clip.DeselectHidden(true);
    // Joint 4 at x = 8 lies beyond the box, so set 1 loses it and member 3. Sets 3 and 5 keep both
    // because their windows do not clip.
    EXPECT_EQ(SelectedIn(model, 1), "J1 J2 J3 M1 M2");
    EXPECT_EQ(SelectedIn(model, 3), "J1 J2 J3 J4 M1 M2 M3");
    EXPECT_EQ(SelectedIn(model, 5), "J1 J2 J3 J4 M1 M2 M3");
    ExpectCountsMatchBits(model);
    EXPECT_EQ(windows.redraws.size(), 3u);
}

TEST_F(ClipMasking, TheSharedBoxGoesToEveryWindowWithoutMargin) {
    clip.ShareClipBox(windows.frame);
    const TViewExtents box = windows.frame.ClipBox();
    EXPECT_NEAR(box.xMax, 5.0, 0.1) << "the box only falls on whole pixels";
    EXPECT_NEAR(box.xMin, -1.0, 0.1);
    EXPECT_EQ(windows.load.ClipBox(), box);
    EXPECT_EQ(windows.plot.ClipBox(), box);

    windows.frameOpen = false;
    EXPECT_EQ(clip.ClipMode(), 1) << "no Frame window: clipping reads as off";
    // Differs from the box shared before, so an xMax of 1 in the Plot window can only have come
    // from Load.
    windows.load.ClipBox() = {1.0, 0.0, 1.0, 0.0, 1.0, 0.0};
    clip.ShareClipBox(windows.load);
    EXPECT_NEAR(windows.plot.ClipBox().xMax, 1.0, 0.1);
}

TEST_F(ClipMasking, ClipToWindowTakesTheDrawingRectangleLessFourPixelsIn2DOnly) {
    const TViewExtents before = windows.frame.ClipBox();
    clip.ClipToWindow(windows.frame);
    const TViewExtents& box = windows.frame.ClipBox();
    const TIntRect r = GetViewDrawRect(windows.frame);
    // The top left corner pairs xMin with yMax, as y grows upwards in the model but downwards on
    // the screen.
    const TIntPoint topLeft = windows.frame.ProjectToScreen({box.xMin, box.yMax, 0});
    const TIntPoint bottomRight = windows.frame.ProjectToScreen({box.xMax, box.yMin, 0});
    EXPECT_NEAR(topLeft.x, r.left + 4, 1);
    EXPECT_NEAR(topLeft.y, r.top + 4, 1);
    EXPECT_NEAR(bottomRight.x, r.right - 4, 1);
    EXPECT_NEAR(bottomRight.y, r.bottom - 4, 1);
    EXPECT_NEAR(box.zMin, before.zMin, 0.1) << "the front view does not show z";
    EXPECT_NEAR(box.zMax, before.zMax, 0.1);
    EXPECT_EQ(windows.plot.ClipBox(), box);

    windows.frame.ClipBox() = before;
    SetProjectionType(windows.load, k3DView);
    windows.load.ClipBox() = before;
    // Emptied so that the equality at the end proves the box was passed on and not left over from
    // the first half.
    windows.plot.ClipBox() = {};
    clip.ClipToWindow(windows.load);
    EXPECT_NEAR(windows.load.ClipBox().xMax, 5.0, 0.1) << "the 3D projection leaves the box";
    EXPECT_NEAR(windows.load.ClipBox().yMin, -1.0, 0.1);
    EXPECT_EQ(windows.plot.ClipBox(), windows.load.ClipBox()) << "and only shares it";
}

TEST_F(ClipMasking, TheModelAndTheSelectionGiveBoxesWithTheMargin) {
    clip.RefreshClipBoxes({0, 0, 0, 8, 2, 1});
    for (const TViewState* s : {&windows.frame, &windows.load, &windows.plot}) {
        const TViewExtents& b = s->ClipBox();
        // The margin matters because a joint on a face counts as outside: a box fitted exactly to
        // the model would hide its outermost joints.
        EXPECT_LT(b.xMin, 0.0);
        EXPECT_GT(b.xMax, 8.0);
        EXPECT_GT(b.zMax, 1.0);
        EXPECT_GT(b.xMin, -0.5) << "a few pixels of margin";
    }

    TSelectionEdit(model).AddJointToSet(2, 3);
    TSelectionEdit(model).AddJointToSet(3, 3);
    // The argument is a selection set, here joints 2 and 3 at x = 2 and 4. The resulting box
    // reaches the Plot window although set 3 is Load's.
    ASSERT_TRUE(clip.ClipToSelection(3));
    EXPECT_LT(windows.plot.ClipBox().xMin, 2.0);
    EXPECT_GT(windows.plot.ClipBox().xMin, 1.5);
    EXPECT_GT(windows.plot.ClipBox().xMax, 4.0);
    EXPECT_LT(windows.plot.ClipBox().xMax, 4.5);

    const TViewExtents kept = windows.frame.ClipBox();
    // An empty selection gives no extent to clip to, so the call reports false and the boxes stay
    // as they were.
    EXPECT_FALSE(clip.ClipToSelection(5)) << "nothing selected in the Plot window";
    EXPECT_EQ(windows.frame.ClipBox(), kept);
}

// Joints 1..8 on a line, member i from joint i to joint i + 1.
TEST(SetMasking, MaskOutKeepsJointsOfShownMembers) {
    TFrameModel model;
    model.Initialise();
    for (int j = 1; j <= 8; ++j) ASSERT_TRUE(model.AddJoint({double(j), 0, 0}));
    for (int m = 1; m <= 7; ++m) ASSERT_TRUE(model.AddMember(m, m + 1));
    TSelectionEdit(model).AddMemberToSet(2, 1);  // joints 2, 3
    MaskOutSet(model, 1);
    EXPECT_EQ(model.Members.At(2).Shown, 0);
    EXPECT_EQ(model.Joints.At(2).Shown, 1);  // member 1 (joints 1, 2) is shown
    EXPECT_EQ(model.Joints.At(3).Shown, 1);  // member 3 (joints 3, 4) is shown
    // Member 1 alone: its joint 1 belongs to no other member and goes.
    ShowAll(model);
    // The set still holds member 2 and its joints, which would otherwise be masked out along with
    // member 1.
    TSelectionEdit(model).ClearSet(1);
    TSelectionEdit(model).AddMemberToSet(1, 1);
    MaskOutSet(model, 1);
    EXPECT_EQ(model.Joints.At(1).Shown, 0);
    EXPECT_EQ(model.Joints.At(2).Shown, 1);

    // Sets the flag both ways: joint 1 and member 1, hidden by the step before, are shown again,
    // and everything outside the set is hidden.
    MaskToSet(model, 1);
    for (int j = 1; j <= 8; ++j) EXPECT_EQ(model.Joints.At(j).Shown, j <= 2 ? 1 : 0) << j;
    for (int m = 1; m <= 7; ++m) EXPECT_EQ(model.Members.At(m).Shown, m == 1 ? 1 : 0) << m;
    ShowAll(model);
    for (const TMember& m : model.Members) EXPECT_EQ(m.Shown, 1);
    ExpectCountsMatchBits(model);
}

}  // namespace
}  // namespace bw
