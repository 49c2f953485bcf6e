// The mouse over a view, against hand-worked positions. The view is 430 x 230 with the
// 15-pixel margin: the front view shows +/-10 at 10 px per metre about (215, 115). The
// clipping box (+/-5, +/-4, +/-3) frames (165, 75)-(265, 155) with the depth marker at
// (215, 115).
#include "views/ViewMouse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "controls/TrackerInput.h"
#include "core/units/Units.h"
#include "graphics/ClipBox.h"
#include "graphics/Colours.h"
#include "graphics/Cursors.h"
#include "graphics/RecordingContext.h"
#include "graphics/ViewDrawing.h"
#include "graphics/ViewExtents.h"
#include "platform/Service.h"
#include "tests/core/NumberFormatFixture.h"
#include "tests/graphics/ViewFakes.h"

namespace bw {
namespace {

using Message = TTrackMessage::Kind;

// The height decides the scale: 230 less two margins of 15 leaves 200 pixels for 20 m, hence 10
// per metre. The 400 pixels left of the width would have allowed 20.
constexpr TIntRect kViewRect{0, 0, 430, 230};

// A recording window whose mouse cursor the test moves, away from the screen's corner
// so that client and screen points differ.
class MouseContext : public TRecordingContext {
public:
    // The recording area is larger than the view, so lines that end at 429 and 229 are bounded by
    // the view and not by the context.
    MouseContext() : TRecordingContext({0, 0, 640, 480}, 96) {}
    TIntPoint GetCursorPoint() const override { return cursorAt; }  // client coordinates
    TIntPoint ClientToScreen(const TIntPoint& p) const override { return {p.x + 300, p.y + 200}; }
    TIntPoint ScreenToClient(const TIntPoint& p) const override { return {p.x - 300, p.y - 200}; }
    TIntPoint cursorAt;
};

using TLine = std::pair<TIntPoint, TIntPoint>;
// Orders lines by their four coordinates, first point before second, so that they can be map keys.
// A line drawn from the other end is a different key and does not cancel the first.
struct TLineOrder {
    bool operator()(const TLine& a, const TLine& b) const {
        return std::tie(a.first.x, a.first.y, a.second.x, a.second.y) <
               std::tie(b.first.x, b.first.y, b.second.x, b.second.y);
    }
};

class ViewMouse : public test::NumberFormatFixture {
protected:
    ViewMouse() : gestureScope_(gestures) {}
    // The base comes first and is taken down last. The unit tables are reset before the set is
    // chosen, and the model box, given as maximum before minimum for each axis, fixes the extents
    // that the pixel positions in these tests rely on. Drawing is opened here and closed in
    // TearDown.
    void SetUp() override {
        NumberFormatFixture::SetUp();
        InitUnits();
        SetUnitSet(2);  // metres, millimetres, degrees
        view.SetOwner(&owner);
        view.SetSliders(&sliders);
        view.SetDecorationsShown(true);
        SetViewModelBox(view, {5, -5, 4, -4, 3, -3}, false);
        dc.Begin(nullptr, false);
    }
    // The unit set is global, so it is put back to its initial state for whichever test runs next.
    void TearDown() override {
        dc.End();
        InitUnits();
        NumberFormatFixture::TearDown();
    }

    // Goes straight to the tracking function, as a mouse moving with no button down. It does not
    // touch the message queue, which serves the drags.
    void MoveMouseTo(int x, int y) {
        dc.cursorAt = {x, y};
        TrackMouseCoordinates(view, dc, numbers);
    }
    // Messages 30 ms apart, more than the trackers' move interval.
    void Give(Message kind, int x, int y) {
        // The clock runs on through the whole test, so messages of a second drag are later than
        // those of the first. They are queued before the press, because ViewMousePress runs the
        // drag to its end before it returns.
        time_ += 30;
        gestures.Queue(kind, x, y, time_);
    }
    // The lines that NOT-XOR drawing has left on the screen: a line drawn twice is gone.
    std::vector<TLine> LinesLeft() const {
        // Counts how often each line was drawn over the whole test so far. Drawing with NOT-XOR
        // twice restores the pixels, so an odd count means visible and an even one gone: drawn,
        // erased and drawn again is 3, still there.
        std::map<TLine, int, TLineOrder> times;
        for (const TDrawOp& op : dc.ops)
            if (op.kind == TDrawOp::Kind::Line && op.state.rop == kRopNotXorPen) ++times[{op.points[0], op.points[1]}];
        std::vector<TLine> left;
        // The map hands the lines out sorted, so the result can be compared with an expected list
        // without regard to the order of drawing.
        for (const auto& [line, n] : times)
            if (n % 2 == 1) left.push_back(line);
        return left;
    }
    // The horizontal line stands first because LinesLeft sorts by the starting x, 0 before x; this
    // holds for x above 0. The ends are the last pixels of a 430 x 230 view.
    static std::vector<TLine> CrossHairAt(int x, int y) {
        return {{{0, y}, {429, y}}, {{x, 0}, {x, 229}}};
    }
    // The coordinates are shown as the caption of the yaw slider, so that is where the tests read
    // them.
    std::string Readout() const { return sliders.captions[kYawSlider]; }
    // Zoom mode, and a press at (100, 50) dragged through `via` to `to`; it ends the mode.
    void ZoomDragFrom100And50(TIntPoint via, TIntPoint to) {
        BeginZoomMode(view);
        Give(Message::MouseMove, via.x, via.y);
        Give(Message::MouseMove, to.x, to.y);
        Give(Message::LeftUp, to.x, to.y);
        // No image drag is handed over, as the zoom band does without one. The mode has to be
        // normal again whether or not the band was large enough to zoom.
        EXPECT_EQ(ViewMousePress(view, dc, {100, 50}, nullptr, numbers), kPressPanZoom);
        EXPECT_EQ(view.MouseMode(), kMouseNormal);
    }

    MouseContext dc;
    test::FakeOwner owner;
    test::FakeSliders sliders;
    TViewState view = CreateViewState(kViewRect, false);
    THeadlessTrackerInput gestures;

private:
    // Declared after the gestures it installs, so it is built later and released before they are
    // destroyed.
    plat::ScopedService<TTrackerInput> gestureScope_;
    uint32_t time_ = 1000;
};

TEST_F(ViewMouse, TheReadOutShowsThePointItsOffsetFromThePressTheLengthAndTheAngle) {
    // Pressed at model (1, 2), the mouse now at (4, 6).
    ASSERT_EQ(ViewMousePress(view, dc, {225, 95}, nullptr, numbers), kPressClick);
    // The press at (225, 95) stays the origin of the offsets: 255 - 215 = 40 pixels is x = 4, and
    // 115 - 55 = 60 is y = 6, as y grows upward. From (1, 2) that is 3 and 4, so the length is 5
    // and the angle atan(4/3) = 53.130.
    EXPECT_EQ(FormatCoordinateReadout(view, {255, 55}, numbers),
              "x=4.000 y=6.000 z=0.000 dx=3.000 dy=4.000 dz=0.000 L=5.000 Ø=53.130");
    view.SetPlanar(true);
    EXPECT_EQ(FormatCoordinateReadout(view, {255, 55}, numbers), "x=4.000 y=6.000 dx=3.000 dy=4.000 L=5.000 Ø=53.130");

    // Straight up, straight down, no offset at all.
    struct TCase {
        TIntPoint at;
        const char* angle;
    };
    // With dx = 0 the angle cannot come from a plain quotient dy/dx. The points lie 40 pixels
    // above the press, 40 below it and on it, where the angle is given as 0.
    for (const TCase c : {TCase{{225, 55}, "Ø=90.000"}, TCase{{225, 135}, "Ø=-90.000"}, TCase{{225, 95}, "Ø=0.000"}}) {
        const std::string text = FormatCoordinateReadout(view, c.at, numbers);
        EXPECT_EQ(text.substr(text.rfind(' ') + 1), c.angle) << text;
    }

    // The second unit set shows deflections in millimetres, so the same point reads 4000 in place
    // of 4.
    view.SetUnitKind(kDeflectionUnits);
    EXPECT_EQ(FormatCoordinateReadout(view, {255, 55}, numbers).substr(0, 22), "x=4000.000 y=6000.000 ");
}

TEST_F(ViewMouse, TheReadOutFollowsTheMouseInPlaneViewsOnly) {
    MoveMouseTo(255, 55);
    EXPECT_EQ(Readout().substr(0, 16), "x=4.000 y=6.000 ");
    EXPECT_TRUE(LinesLeft().empty()) << "no crosshair in normal mode";

    // The caption is emptied first, so that text left by the front view cannot pass for a read-out
    // in 3D.
    sliders.captions = {};
    SetProjectionType(view, k3DView);
    MoveMouseTo(100, 100);
    EXPECT_EQ(Readout(), "");
}

TEST_F(ViewMouse, PointPickingLeavesOneCrosshairSnappedToTheGridWhereTheMouseIs) {
    SetViewMouseMode(view, kMousePick);
    // Each move has to take away the crosshair of the one before. The position given twice matters
    // most: drawing there once more without erasing would cancel the crosshair and upset the count
    // for the moves that follow.
    MoveMouseTo(100, 50);
    MoveMouseTo(120, 60);
    MoveMouseTo(120, 60);
    MoveMouseTo(130, 70);
    EXPECT_EQ(LinesLeft(), CrossHairAt(130, 70));
    EXPECT_TRUE(view.MouseCaptured());
    EXPECT_TRUE(owner.captured);

    // A press takes the crosshair away; the next move puts it where the mouse is.
    EXPECT_EQ(ViewMousePress(view, dc, {130, 70}, nullptr, numbers), kPressClick);
    EXPECT_TRUE(LinesLeft().empty());
    MoveMouseTo(140, 80);
    EXPECT_EQ(LinesLeft(), CrossHairAt(140, 80));

    // With snap on, the 1 m grid is every 10 px from the origin at (215, 115).
    view.SetGridSpacing({1, 1, 1});
    view.SetGridSnap(true);
    // Grid columns near 103 are 95 and 105, and rows near 57 are 55 and 65, so the nearest
    // crossing is (105, 55), model point (-11, 6).
    MoveMouseTo(103, 57);
    EXPECT_EQ(LinesLeft(), CrossHairAt(105, 55));

    // Leaving the mode gives the capture back, both in the view's own flag and at its owner.
    SetViewMouseMode(view, kMouseNormal);
    EXPECT_FALSE(view.MouseCaptured());
    EXPECT_FALSE(owner.captured);
}

TEST_F(ViewMouse, TheCursorFollowsTheModeAndTheFrameUnderTheMouse) {
    view.SetClipFrameStyle(kClipFrameGray);
    struct TCase {
        int mode;
        TIntPoint p;
        bool hovering;
        int cursor;
    };
    // The frame's corners are at x 165 and 265, y 75 and 155, so (264, 157) is 1 and 2 pixels off
    // one and still counts as on it. (200, 75) lies on the top edge and (165, 115) on the left
    // one. The frame matters in normal mode while hovering; the other modes keep their own cursor
    // even on a corner.
    const TCase cases[] = {
        {kMouseNormal, {165, 75}, true, kViewCursorFrameCorner}, {kMouseNormal, {264, 157}, true, kViewCursorFrameCorner},
        {kMouseNormal, {200, 75}, true, kViewCursorFrameRow},    {kMouseNormal, {165, 115}, true, kViewCursorFrameColumn},
        {kMouseNormal, {200, 100}, true, kViewCursorCross},      {kMouseNormal, {165, 75}, false, kViewCursorCross},
        {kMousePick, {165, 75}, true, kViewCursorCross},         {kMousePan, {165, 75}, true, kViewCursorPan},
        {kMouseZoom, {165, 75}, true, kViewCursorZoom},
    };
    for (const TCase& c : cases) {
        view.SetMouseMode(c.mode);
        EXPECT_EQ(ViewCursorNumber(view, c.p, c.hovering), c.cursor) << c.mode << " " << c.p.x << "," << c.p.y;
    }
    view.SetMouseMode(kMouseNormal);
    view.SetClipFrameStyle(kClipFrameOff);
    EXPECT_EQ(ViewCursorNumber(view, {165, 75}, true), kViewCursorCross) << "the frame is off";
    view.SetClipFrameStyle(kClipFrameGray);
    SetProjectionType(view, k3DView);
    EXPECT_EQ(ViewCursorNumber(view, {165, 75}, true), kViewCursorCross) << "no frame in 3D";

    // The program's cursors look like what they do.
    using S = TCursorShape;
    const std::pair<int, S> shapes[] = {{kViewCursorFrameCorner, S::SizeAll}, {kViewCursorFrameRow, S::SizeNS},
                                        {kViewCursorFrameColumn, S::SizeWE}, {kViewCursorZoom, S::Cross}};
    for (const auto& [number, shape] : shapes) EXPECT_EQ(LoadDrawCursor(number).shape, shape) << number;
    // The view was left in 3D above, where the frame gives no cursor, so the front view has to
    // come back before the corner is tried again.
    SetProjectionType(view, kFrontView);
    UpdateViewCursor(view, dc, {165, 75}, true);
    EXPECT_EQ(dc.cursor.shape, S::SizeAll);
    EXPECT_FALSE(view.MouseCaptured()) << "normal mode keeps no capture";
    // Zoom mode is set so that normal mode cannot be the reason for the missing capture.
    owner.othersHoldTheMouse = true;
    view.SetMouseMode(kMouseZoom);
    UpdateViewCursor(view, dc, {165, 75}, true);
    EXPECT_FALSE(view.MouseCaptured()) << "another window holds the mouse";
}

TEST_F(ViewMouse, AZoomDragUnderFourPixelsEndsZoomModeAndLeavesTheView) {
    // A copy, not a reference: the extents are changed in place, and a reference would be compared
    // with itself.
    const TViewExtents before = view.Extents(kFrontView);
    // The release is 3 pixels right and 2 down of the press, under the limit both ways.
    ZoomDragFrom100And50({102, 51}, {103, 52});
    EXPECT_EQ(view.Extents(kFrontView), before);
    EXPECT_EQ(owner.wholeInvalidations, 0);

    // A band from (100, 50) to (140, 90) zooms to x -11.5..-7.5 and y 2.5..6.5.
    ZoomDragFrom100And50({120, 70}, {140, 90});
    // From the origin at (215, 115): (100 - 215) / 10 = -11.5 and (140 - 215) / 10 = -7.5; the
    // lower edge is (115 - 90) / 10 = 2.5 and the upper (115 - 50) / 10 = 6.5.
    const TViewExtents& e = view.Extents(kFrontView);
    EXPECT_DOUBLE_EQ(e.xMin, -11.5);
    EXPECT_DOUBLE_EQ(e.xMax, -7.5);
    EXPECT_DOUBLE_EQ(e.yMin, 2.5);
    EXPECT_DOUBLE_EQ(e.yMax, 6.5);
    // One redraw after two drags, so the short one asked for none.
    EXPECT_EQ(owner.wholeInvalidations, 1);
}

TEST_F(ViewMouse, TheRightButtonDragsAZoomRectangleOnlyInZoomMode) {
    const TViewExtents before = view.Extents(kFrontView);
    for (const int mode : {kMousePick, kMouseNormal, kMousePan}) {
        view.SetMouseMode(mode);
        // The last argument marks the right button. No messages are queued, since an ignored press
        // starts no drag, and the mode must survive it.
        EXPECT_EQ(ViewMousePress(view, dc, {100, 50}, nullptr, numbers, true), kPressIgnored) << mode;
        EXPECT_EQ(view.MouseMode(), mode);
    }
    EXPECT_EQ(view.Extents(kFrontView), before);

    // The same band as the left button's, ended by the right button's release.
    BeginZoomMode(view);
    // Queued by hand because the helper ends its drag with the left button's release.
    Give(Message::MouseMove, 120, 70);
    Give(Message::MouseMove, 140, 90);
    Give(Message::RightUp, 140, 90);
    EXPECT_EQ(ViewMousePress(view, dc, {100, 50}, nullptr, numbers, true), kPressPanZoom);
    EXPECT_EQ(view.MouseMode(), kMouseNormal);
    const TViewExtents& e = view.Extents(kFrontView);
    EXPECT_DOUBLE_EQ(e.xMin, -11.5);
    EXPECT_DOUBLE_EQ(e.xMax, -7.5);
    EXPECT_DOUBLE_EQ(e.yMin, 2.5);
    EXPECT_DOUBLE_EQ(e.yMax, 6.5);
}

TEST_F(ViewMouse, EnteringZoomModeTwiceStillTakesTheCrosshairAway) {
    BeginZoomMode(view);
    MoveMouseTo(100, 50);
    // The second call must not forget the crosshair already on the screen at (100, 50). If it did,
    // the next move would not erase it and four lines would be left in place of two.
    BeginZoomMode(view);
    MoveMouseTo(150, 80);
    EXPECT_EQ(LinesLeft(), CrossHairAt(150, 80));
    EXPECT_EQ(view.MouseMode(), kMouseZoom);
}

TEST_F(ViewMouse, APanDragMovesTheViewByItsOffset) {
    std::vector<TIntRect> areas;
    // Takes the place of the drag of the view's image: it notes the area it was given and reports
    // a fixed offset through the point, with true for a completed drag.
    const TRectImageDrag drag = [&areas](const TIntRect& area, TIntPoint& point) {
        areas.push_back(area);
        point = {10, -5};
        return true;
    };
    // Text is put there beforehand so that the empty read-out after the pan shows that the pan
    // cleared it.
    sliders.captions[kYawSlider] = "x=1";
    BeginPanMode(view);
    EXPECT_EQ(ViewMousePress(view, dc, {100, 50}, drag, numbers), kPressPanZoom);
    EXPECT_EQ(areas, (std::vector<TIntRect>{{0, 0, 429, 229}}));
    // 10 px right and 5 px up at 10 px per metre: x 1 m down, y 0.5 m down.
    const TViewExtents& e = view.Extents(kFrontView);
    // The picture follows the mouse, so the extents go the other way: -10 - 1 = -11 across, and
    // -10 - 0.5 = -10.5 upward.
    EXPECT_DOUBLE_EQ(e.xMin, -11);
    EXPECT_DOUBLE_EQ(e.xMax, 9);
    EXPECT_DOUBLE_EQ(e.yMin, -10.5);
    EXPECT_DOUBLE_EQ(e.yMax, 9.5);
    EXPECT_EQ(view.MouseMode(), kMouseNormal);
    EXPECT_EQ(owner.wholeInvalidations, 1);
    EXPECT_EQ(Readout(), "");

    BeginPanMode(view);
    EXPECT_EQ(ViewMousePress(view, dc, {100, 50}, nullptr, numbers), kPressPanZoom);
    EXPECT_EQ(view.MouseMode(), kMouseNormal) << "without a drag the mode still ends";
    EXPECT_DOUBLE_EQ(view.Extents(kFrontView).xMin, -11);

    // A view that the main window's work area cuts off pans only what the work area shows,
    // 2 pixels inside it.
    owner.workArea = TIntRect{-40, 20, 300, 400};
    BeginPanMode(view);
    EXPECT_EQ(ViewMousePress(view, dc, {100, 50}, drag, numbers), kPressPanZoom);
    // The work area drawn in by 2 pixels is -38, 22, 298, 398. Cut with the view's 0, 0, 429, 229
    // it leaves 0, 22, 298, 229.
    EXPECT_EQ(areas.back(), (TIntRect{0, 22, 298, 229}));
}

TEST_F(ViewMouse, DraggingAFrameEdgeMovesTheBoxAndRedrawsAroundTheFrame) {
    view.SetClipFrameStyle(kClipFrameGray);
    // A coarse grid makes snapping noticeable: the edge is dropped at (282 - 215) / 10 = 6.7,
    // which a 3 m grid would pull to 6.
    view.SetGridSpacing({3, 3, 3});
    view.SetGridSnap(true);  // off while the frame moves
    // Needed for the count in LinesLeft: the drag erases the old frame by drawing it again, and
    // without this first drawing that erasure would look like a line left on the screen.
    DrawClipFrame(view, dc, GetViewDrawRect(view));  // as the view shows it
    Give(Message::MouseMove, 275, 140);
    Give(Message::MouseMove, 282, 140);
    Give(Message::LeftUp, 282, 140);
    EXPECT_EQ(ViewMousePress(view, dc, {265, 115}, nullptr, numbers), kPressFrameMoved);
    // The press takes hold of the right edge at x 265 and lets go 17 pixels further on, 5 + 1.7 =
    // 6.7. The 25 pixels downward change nothing in the box.
    EXPECT_DOUBLE_EQ(view.ClipBox().xMax, 6.7);
    EXPECT_DOUBLE_EQ(view.ClipBox().xMin, -5);
    EXPECT_DOUBLE_EQ(view.ClipBox().yMax, 4) << "the right edge moves only sideways";
    // Snapping is suspended for the drag and has to be on again afterwards.
    EXPECT_TRUE(view.GridSnap());
    // The old frame and then the new one, each with 5 pixels around it: 165 - 5 = 160 on the left,
    // 265 + 5 = 270 and 282 + 5 = 287 on the right.
    EXPECT_EQ(owner.invalidated, (std::vector<TIntRect>{{160, 70, 270, 160}, {160, 70, 287, 160}}));
    EXPECT_EQ(Readout().substr(0, 17), "x=6.700 y=-2.500 ") << "the read-out follows the mouse";
    // The old frame's right edge was taken away, the new one is left.
    const std::vector<TLine> lines = LinesLeft();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), TLine{{265, 0}, {265, 230}}), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), TLine{{282, 0}, {282, 230}}), 1);

    // The edge now stands at 282. A release at the point of the press moves nothing, which is
    // answered differently from a frame that moved.
    Give(Message::LeftUp, 282, 100);
    EXPECT_EQ(ViewMousePress(view, dc, {282, 100}, nullptr, numbers), kPressFrameKept);
    EXPECT_EQ(ViewMousePress(view, dc, {200, 100}, nullptr, numbers), kPressClick) << "off the frame";
    // The same point on the edge as before, so that the disabled view is the reason why the press
    // is ignored.
    view.SetEnabled(false);
    EXPECT_EQ(ViewMousePress(view, dc, {282, 100}, nullptr, numbers), kPressIgnored);
}

}  // namespace
}  // namespace bw
