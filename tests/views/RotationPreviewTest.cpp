// The rotation preview: which members it takes, what it draws and what ending a drag
// does to the view.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "graphics/Colours.h"
#include "graphics/RecordingContext.h"
#include "graphics/ViewExtents.h"
#include "tests/model/QueryFixtures.h"
#include "views/RotationPreview.h"

namespace bw {
namespace {

using namespace test;

// Member i of n runs from (i, 1, 1) to (i, 1, 2): inside the box {0, 0, 0, 400, 2, 3}.
void AddCrossMembers(TFrameModel& model, int n) {
    for (int i = 1; i <= n; ++i) {
        ASSERT_TRUE(model.AddJoint({double(i), 1, 1}));
        ASSERT_TRUE(model.AddJoint({double(i), 1, 2}));
        ASSERT_TRUE(model.AddMember(2 * i - 1, 2 * i));
    }
}

std::vector<int32_t> Descending(int from, int to) {
    std::vector<int32_t> v;
    for (int m = from; m >= to; --m) v.push_back(m);
    return v;
}

class RotationPreviewMembers : public ::testing::Test {
protected:
    RotationPreviewMembers() { model.Initialise(); }

    std::vector<int32_t> Collected(int clipMode = 1) {
        const TPreviewScene scene{model, {clipMode, nullptr}, extents, visibleBox};
        std::vector<int32_t> members;
        const int n = CollectMembers(scene, members);
        EXPECT_EQ(n, static_cast<int>(members.size()));
        return members;
    }

    TFrameModel model;
    TModelBox extents{0, 0, 0, 400, 2, 3};
    TModelBox visibleBox{0, 0, 0, 351, 2, 3};
};

TEST_F(RotationPreviewMembers, ThreeHundredFiftyAreAllTakenInModelOrder) {
    AddCrossMembers(model, 350);
    std::vector<int32_t> all(350);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(Collected(), all);
}

// With 351 members none of which lies on a face, the scan from 351 down takes a member
// once it and all below it fit: 350 down to 2 (member 1 is never taken).
TEST_F(RotationPreviewMembers, BeyondThreeHundredFiftyOutlineMembersFirst) {
    AddCrossMembers(model, 351);
    EXPECT_EQ(Collected(), Descending(350, 2));

    // Member 351 with both ends on the face y = 0 is outline: taken, and then only from
    // 349 down do the rest fit.
    model.Joints.At(701).Position.y = 0;
    model.Joints.At(702).Position.y = 0;
    std::vector<int32_t> expected{351};
    for (int32_t m : Descending(349, 2)) expected.push_back(m);
    EXPECT_EQ(Collected(), expected);
}

// Member 351 lies on the visible box's face x = 351 but inside the model's extents:
// only with clipping or masking on does it count as outline.
TEST_F(RotationPreviewMembers, TheVisibleBoxDecidesWhileClippingOrMaskingIsOn) {
    AddCrossMembers(model, 351);
    std::vector<int32_t> outline{351};
    for (int32_t m : Descending(349, 2)) outline.push_back(m);
    EXPECT_EQ(Collected(1), Descending(350, 2));
    EXPECT_EQ(Collected(2), outline);
    model.MaskMode = 2;
    EXPECT_EQ(Collected(1), outline);
}

TEST_F(RotationPreviewMembers, JointsWithinFiveMillimetresOfAFace) {
    const TModelBox box{0, 0, 0, 10, 10, 10};
    struct TCase {
        TPoint3D p;
        bool onFace;
    };
    const TCase cases[] = {{{5, 5, 5}, false},       {{0.004, 5, 5}, true}, {{5, 9.996, 5}, true},
                           {{5, 5, 10.004}, true},   {{5, 5, 0.006}, false}, {{-0.0049, 5, 5}, true}};
    for (const TCase& c : cases) {
        model.Initialise();
        model.AddJoint(c.p);
        EXPECT_EQ(JointOnBoxFace(model, 1, box), c.onFace) << c.p.x << " " << c.p.y << " " << c.p.z;
    }
}

class CountingOwner : public TViewStateOwner, public TPreviewWindow {
public:
    void InvalidateViewRect(const TIntRect*, bool erase) override {
        ++invalidations;
        EXPECT_TRUE(erase);
    }
    void PreviewEnded(int type) override { ended.push_back(type); }
    int invalidations = 0;
    std::vector<int> ended;
};

// A front view of 10 px per metre about (215, 115).
class RotationPreviewDrawing : public ::testing::Test {
protected:
    RotationPreviewDrawing() : state(CreateViewState({0, 0, 430, 230}, false)), preview(owner) {
        model.Initialise();
        state.SetOwner(&owner);
        AddJoints(model, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
        EXPECT_TRUE(model.AddMember(1, 2));
        EXPECT_TRUE(model.AddMember(2, 3));
        dc.Begin(nullptr, false);
    }
    ~RotationPreviewDrawing() override { dc.End(); }

    TPreviewScene Scene() { return {model, {1, nullptr}, extents, extents}; }

    TFrameModel model;
    TModelBox extents{0, 0, 0, 2, 2, 0};
    TViewState state;
    CountingOwner owner;
    TRotationPreview preview;
    TRecordingContext dc{{0, 0, 430, 230}};
};

TEST_F(RotationPreviewDrawing, MasksHidingEveryMemberDrawNothingAndEndDoesNotInvalidate) {
    model.MaskMode = 3;
    for (TMember& m : model.Members) m.Shown = 0;
    EXPECT_FALSE(preview.Begin(dc, state, Scene()));
    EXPECT_TRUE(dc.ops.empty());
    preview.End(dc, state);
    EXPECT_EQ(owner.invalidations, 0);
    EXPECT_TRUE(owner.ended.empty());
}

// An offset at the second end of member 1 only: one extra segment, from joint 2 to the
// offset end, in "Member Offsets"; member 2 after it keeps the pen's colour.
TEST_F(RotationPreviewDrawing, OffsetsShownDrawOneSegmentPerOffsetEnd) {
    model.Members.At(1).SetEndOffset(2, {0, 1, 0});
    const TColour ink{0x8000, 0, 0, 0};
    dc.SetTextColour(ink);
    TPreviewScene scene = Scene();
    ASSERT_TRUE(preview.Begin(dc, state, scene));
    ASSERT_EQ(dc.ops.size(), 3u);
    EXPECT_EQ(dc.ops[0].points[0], (TIntPoint{215, 115}));
    EXPECT_EQ(dc.ops[0].points[1], (TIntPoint{235, 105}));
    EXPECT_EQ(dc.ops[1].points[0], (TIntPoint{235, 115}));
    EXPECT_EQ(dc.ops[1].points[1], (TIntPoint{235, 105}));
    EXPECT_EQ(dc.ops[1].colours.foreground, NearestDeviceColour(scene.colours.memberOffsets));
    EXPECT_EQ(dc.ops[2].colours.foreground, NearestDeviceColour(ink));
    // The view's drawing rectangle clips while the preview draws.
    EXPECT_EQ(dc.ops[0].clip, (TIntRect{0, 0, 430, 230}));

    dc.ops.clear();
    scene.memberOffsets = false;
    preview.Redraw(dc, state, scene);
    EXPECT_EQ(dc.ops.size(), 2u);
}

TEST_F(RotationPreviewDrawing, EndAfterADrawingBeginRedrawsTheViewAndGivesTheContextBack) {
    dc.SetPenWidth(3);
    dc.SetPenStyle(kPenStyleDot);
    const TColour back{0x1200, 0x3400, 0x5600, 0};
    dc.SetBackColour(back);
    TPreviewScene scene = Scene();
    ASSERT_TRUE(preview.Begin(dc, state, scene));
    EXPECT_TRUE(preview.Drawn());
    // The pen is reset for the wireframe, and the background is "Background".
    EXPECT_EQ(dc.ops[0].state.penWidth, 1);
    EXPECT_EQ(dc.ops[0].state.penStyle, kPenStyleKind);
    EXPECT_EQ(dc.GetBackColour(), NearestDeviceColour(scene.colours.background));
    SetProjectionType(state, kTopView);
    owner.invalidations = 0;
    preview.End(dc, state);
    EXPECT_FALSE(preview.Drawn());
    EXPECT_TRUE(preview.Members().empty());
    EXPECT_EQ(owner.invalidations, 1);
    EXPECT_EQ(owner.ended, std::vector<int>{kTopView});
    EXPECT_EQ(dc.GetPenWidth(), 3);
    EXPECT_EQ(dc.GetPenStyle(), kPenStyleDot);
    EXPECT_EQ(dc.GetBackColour(), NearestDeviceColour(back));
    // A second End does nothing more.
    preview.End(dc, state);
    EXPECT_EQ(owner.invalidations, 1);
}

}  // namespace
}  // namespace bw
