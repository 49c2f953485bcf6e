/*
 * Implements the part of a drawing context that does not depend on the device: pass nesting, pen
 * and raster state, the clip rectangle, the position, and the lines, arrows and visibility tests
 * built on them. State is stored here first and then handed to the device through hooks such as
 * PenChanged, ApplyClip and DrawLine. Lines pass through one choice: an open path collects them,
 * otherwise they reach the device. The clip rectangle kept here also answers the visibility tests,
 * so it has to change together with the device's clip.
 */
#include "graphics/DrawTarget.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/numbers/Rounding.h"
#include "graphics/DeviceUnits.h"
#include "graphics/HatchPatterns.h"
#include "graphics/TextPlacement.h"
#include "platform/SystemInfo.h"

namespace bw {

namespace {

bool SixteenBitCoordinates() { return plat::DrawsAtSixteenBitCoordinates(plat::GetSystemInfo()); }

// The largest signed 16-bit number. It is used with both signs, so -32768 is outside the range:
// 40000 clamps to 32767 and -32768 to -32767.
constexpr int kCoordinateLimit = 32767;

int ClampCoordinate(int v) { return std::clamp(v, -kCoordinateLimit, kCoordinateLimit); }


}  // namespace

// The high half is ignored: 0x1000D reads as 13 and is accepted, while 0xFFFF reads as -1 and is
// refused, as is 0.
bool IsRasterOperation(int code) {
    const int low = static_cast<int16_t>(code & 0xFFFF);
    return low >= kRopBlack && low <= kRopMergePen;
}

bool TDrawTarget::Begin(TDrawDevice* device, bool doubleBuffer) {
    // The count rises for nested calls too, so each Begin needs its End. The device and buffer
    // arguments of a nested call are ignored.
    if (nesting_++ > 0) return false;
    BeginDraw(device, doubleBuffer);
    return true;
}

bool TDrawTarget::End() {
    // An End without a Begin answers false and leaves the count at zero, so it cannot upset the
    // next pass.
    if (nesting_ == 0 || --nesting_ > 0) return false;
    EndDraw();
    // Drops a path left open, which would otherwise swallow the lines of the next pass.
    path_ = TPathCapture();
    return true;
}

void TDrawTarget::SetPen(int kind, int width, int style) {
    if (kind == penKind_ && width == penWidth_ && style == penStyle_) return;
    // Compared before the fields are overwritten, and the hook is called after, so that the device
    // reads the new pen when it builds it.
    const bool kindChanged = kind != penKind_;
    penKind_ = kind;
    penWidth_ = width;
    penStyle_ = style;
    PenChanged(kindChanged);
}

void TDrawTarget::ResetPen() {
    SetPen(kPenSolid, 1, kPenStyleKind);
    SetROP2(kRopCopyPen);
}

// Sets the fields alone and calls no hook, so the device's own pen and raster operation are not
// touched from here.
void TDrawTarget::StartPenState() {
    // The kind goes back to solid with the pen, so that a later SetPen of the kind an
    // earlier pass left behind is not taken for no change.
    penKind_ = kPenSolid;
    penWidth_ = 1;
    penStyle_ = kPenStyleKind;
    rop_ = kRopCopyPen;
}

void TDrawTarget::SetROP2(int code) {
    if (!IsRasterOperation(code)) return;
    // Stores the low half that was tested, so GetROP2 answers 13 for 0x1000D. Unlike SetPen, the
    // hook runs even when the operation stays the same.
    rop_ = static_cast<int16_t>(code & 0xFFFF);
    RasterOperationChanged();
}

void TDrawTarget::ResetClip() {
    ApplyClip(nullptr);
    // The device has no clip now, but IntersectClipRect and the visibility tests still need a real
    // rectangle to work with.
    clipRect_ = GetDrawRect();
}

void TDrawTarget::SetClipRect(const TIntRect& rect) {
    if (IsRectEmpty(rect)) {
        ResetClip();
        return;
    }
    ApplyClip(&rect);
    clipRect_ = rect;
}

// Rectangles that do not overlap give an empty one, which SetClipRect takes as a request to remove
// the clip. DrawTextBox tests for that before it narrows.
void TDrawTarget::IntersectClipRect(const TIntRect& rect) { SetClipRect(IntersectRects(clipRect_, rect)); }

TIntPoint TDrawTarget::MoveTo(int x, int y) {
    const TIntPoint previous = position_;
    position_ = {x, y};
    if (path_.IsOpen()) path_.MoveTo(position_);
    return previous;
}

// The position moves on whether the line is drawn or collected, so a chain of lines joins up in
// both cases.
void TDrawTarget::StraightLineTo(int x, int y) {
    const TIntPoint from = position_;
    position_ = {x, y};
    if (path_.IsOpen()) path_.LineTo(from, position_);
    else DrawLine(from, position_);
}

// With a pen 5 wide, h is 2: a line from (0,0) to (10,0) is drawn from (2,2) to (12,2). The last
// MoveTo sets the position to the plain (10,0); without it the next line would add the shift
// again.
void TDrawTarget::LineTo(int x, int y) {
    if (penWidth_ < 3) {
        StraightLineTo(x, y);
        return;
    }
    const int h = (penWidth_ - 1) / 2;
    const TIntPoint from = position_;
    MoveTo(from.x + h, from.y + h);
    StraightLineTo(x + h, y + h);
    MoveTo(x, y);
}

void TDrawTarget::DrawSegment(const TIntPoint& from, const TIntPoint& to) {
    if (path_.IsOpen()) path_.LineTo(from, to);
    else DrawLine(from, to);
}

void TDrawTarget::DrawSegments(const TIntPoint* points, int count) {
    if (!path_.IsOpen()) {
        DrawLines(points, count);
        return;
    }
    // Fewer than two points make no segment.
    for (int i = 0; i + 1 < count; ++i) path_.LineTo(points[i], points[i + 1]);
}

void TDrawTarget::DrawPolyline(const TIntPoint* points, int count) {
    // The first and last points are read below, so an empty list has to leave here.
    if (count < 1) return;
    // A thin pen draws the lines where they lie: all of them go at once.
    if (penWidth_ < 3) {
        DrawSegments(points, count);
        // DrawSegments does not move the position, so the move to the last point is made here.
        MoveTo(points[count - 1].x, points[count - 1].y);
        return;
    }
    // A thick pen goes through LineTo point by point, because that is where each line gets its
    // shift.
    MoveTo(points[0].x, points[0].y);
    for (int i = 1; i < count; ++i) LineTo(points[i].x, points[i].y);
}

void TDrawTarget::DrawLines(const TIntPoint* points, int count) {
    for (int i = 0; i + 1 < count; ++i) DrawLine(points[i], points[i + 1]);
}

bool TDrawTarget::ClipLine(TIntPoint& a, TIntPoint& b) const { return ClipSegmentToRect(a, b, GetDrawRect()); }

void TDrawTarget::DrawQuadOutline(const TQuad& quad) {
    for (int i = 0; i < 3; ++i) DrawSegment(quad[i], quad[i + 1]);
}

std::unique_ptr<TPreparedText> TDrawTarget::PrepareText(const std::string& text) const {
    return std::make_unique<TPreparedText>(text, GetTextWidth(text));
}

void TDrawTarget::DrawPreparedTextOnBox(const TPreparedText& text, const TIntRect& box, int baseline) {
    EraseRect(box);
    MoveTo(box.left, baseline);
    DrawPreparedText(text);
}

void TDrawTarget::DrawTextAt(int x, int y, const std::string& text) {
    // MoveTo hands back the old position, which is needed afterwards because DrawText moves along
    // the baseline.
    const TIntPoint back = MoveTo(x, y);
    DrawText(text);
    MoveTo(back.x, back.y);
}

void TDrawTarget::DrawVerticalText(const std::string& text) {
    const TIntPoint at = GetCurrentPosition();
    DrawVerticalText(at.x, at.y, text);
}

void TDrawTarget::DrawTextBox(const TTextBox& box) {
    if (!box.vertical) {
        DrawTextInBox(box.text, box.rect, box.alignment, box.clip, false);
        return;
    }
    // An empty box is refused before any clipping, since its rectangle would remove the clip
    // instead of narrowing it.
    if (IsRectEmpty(box.rect) || !IsDrawing()) return;
    const TIntRect saved = clipRect_;
    if (box.clip) {
        // A box outside the clip shows nothing (narrowing to nothing would unclip).
        const TIntRect narrowed = IntersectRects(saved, box.rect);
        if (IsRectEmpty(narrowed)) return;
        SetClipRect(narrowed);
    }
    const TIntPoint at = TextAnchor(GetTextMetrics(), GetTextWidth(box.text), box.rect, box.alignment, true);
    DrawVerticalText(at.x, at.y, box.text);
    // The early returns above come before the clip is changed, so this is the one place that has
    // to put it back.
    if (box.clip) SetClipRect(saved);
}

// (ux, uy) is the unit vector towards the tip. The base lies `length` back along it, and its two
// corners stand halfWidth plus g or g2 to either side. For tip (100,50), direction (1,0), length
// 10, half-width 4 and no extra, they are (90,54) and (90,46). The tip is repeated to close the
// polygon.
void TDrawTarget::ArrowHead(const TIntPoint& tip, double ux, double uy, int length, int halfWidth, int g, int g2) {
    const TIntPoint corners[4] = {
        tip,
        {static_cast<int>(tip.x - length * ux - (halfWidth + g) * uy),
         static_cast<int>(tip.y - length * uy + (halfWidth + g2) * ux)},
        {static_cast<int>(tip.x - length * ux + (halfWidth + g) * uy),
         static_cast<int>(tip.y - length * uy - (halfWidth + g2) * ux)},
        tip,
    };
    SetROP2(kRopMaskPen);
    FillPolygon(corners, 4, kSolidPattern, kOutlineSolid);
}

void TDrawTarget::DrawArrow(int x1, int y1, int x2, int y2, bool twoHeads, int headLength, int headHalfWidth) {
    // A zero length would divide by zero below.
    headLength = std::max(headLength, 1);
    const int lp = PointsToPixelsX(this, headLength);
    const int wp = PointsToPixelsX(this, headHalfWidth);
    const TDrawState state = GetDrawState();
    // Half the scaled pen width. It widens the heads, and below it shifts a shaft that is exactly
    // horizontal or vertical.
    const int g = ScaleForDevice(state.penWidth, this) / 2;
    const int g2 = ScaleForDevice(state.penWidth2, this) / 2;

    const int dx = x2 - x1, dy = y2 - y1;
    // The shaft stops short of the tip, by about the head's length.
    const int n = std::max(std::abs(dx) / headLength + 1, std::abs(dy) / headLength + 1);
    TIntPoint start{x1, y1}, shaftEnd{x2 - dx / n, y2 - dy / n};
    if (dy == 0) start.y += g2, shaftEnd.y += g2;
    if (dx == 0) start.x += g, shaftEnd.x += g;
    MoveTo(start.x, start.y);
    LineTo(shaftEnd.x, shaftEnd.y);

    // Multiplied as doubles, because the square of a large distance would overflow an int.
    const double s = std::sqrt(double(dx) * dx + double(dy) * dy);
    // Points that coincide have no direction, and dividing by s would fail, so such an arrow gets
    // no head.
    if (s <= 1.0) return;
    const double ux = dx / s, uy = dy / s;
    TIntPoint tip{x2, y2};
    ArrowHead(tip, ux, uy, lp, wp, g, g2);
    if (!twoHeads) return;
    // The second head has its tip one head length back along the shaft and points the same way:
    // with lp 10 on a line from x 0 to 100, its tip is at 90.
    if (dx != 0) tip.x -= RoundToInt(lp * dx / s);
    if (dy != 0) tip.y -= RoundToInt(lp * dy / s);
    ArrowHead(tip, ux, uy, lp, wp, g, g2);
}

void TDrawTarget::DrawArrowPacked(int x1, int y1, int x2, int y2, int32_t headSize, uint32_t widthAndFlag) {
    SetPenWidth(static_cast<int>(widthAndFlag & 0xFFFF));
    if (widthAndFlag > 0x1FFFF) return;
    // Shifted as unsigned and then narrowed, so each half keeps its own sign: 0x000A0004 gives
    // length 10 and half-width 4. A widthAndFlag of 0x10003 means a pen 3 wide and two heads.
    const int length = static_cast<int16_t>(static_cast<uint32_t>(headSize) >> 16);
    const int halfWidth = static_cast<int16_t>(headSize & 0xFFFF);
    DrawArrow(x1, y1, x2, y2, (widthAndFlag & 0x10000) != 0, length, halfWidth);
}

void TDrawTarget::DrawCurvedArrow(int x1, int y1, int x2, int y2, int radius, bool direction) {
    // The circle drawn has one and a half times the given radius, once that is converted to
    // pixels.
    const int r = static_cast<int>(PointsToPixelsX(this, radius) * 1.5);
    const int near = PointsToPixelsX(this, 3);
    const bool longArrow = std::abs(x2 - x1) > near || std::abs(y2 - y1) > near;
    const TIntPoint centre{(x1 + x2) / 2, (y1 + y2) / 2};
    const int dx = x2 - x1;
    // Taking off a whole turn for lines that run left leaves the sines and cosines below
    // unchanged.
    const int theta = AngleOfVector(dx, y2 - y1) - (dx < 0 ? 360 : 0);
    TIntRect circle{centre.x - r, centre.y - r, centre.x + r, centre.y + r};

    SetPenWidth(1);
    if (longArrow) {
        MoveTo(x1, y1);
        LineTo(x2, y2);
        // A gap in the line where the arc crosses it.
        SetPenWidth(5);
        // The order matters: the line, then the gap, then the arc, or erasing would wipe the arc.
        // The shrinking is undone afterwards, so that the arc and the head start from the full
        // circle.
        DeflateRect(circle, 2, 2);
        EraseArc(circle, theta - 120, 210);
        DeflateRect(circle, -2, -2);
    }
    // Needed again after the wide erasing pen, or the arc would be drawn 5 pixels wide.
    SetPenWidth(1);
    DrawArc(circle, theta - 120, 210);

    // The head: a narrow slice of a slightly larger circle moved to the arc's end.
    DeflateRect(circle, -3, -3);
    const double t = theta * std::numbers::pi / 180.0;
    const double c180 = r * std::cos(std::numbers::pi - t), c90 = r * std::cos(std::numbers::pi / 2 - t);
    const double s180 = r * std::sin(std::numbers::pi - t), s90 = r * std::sin(std::numbers::pi / 2 - t);
    // The centre of the moved circle becomes the point of the head. With theta 0 and r 30 the
    // circle moves 30 down, and 30 left when `direction` is set or 30 right when it is not.
    if (direction) OffsetRect(circle, RoundToInt(c180 - c90), -RoundToInt(s180 - s90));
    else OffsetRect(circle, RoundToInt(-c180 - c90), -RoundToInt(-s180 - s90));
    DrawPie(circle, direction ? theta - 15 : theta - 25, 40);
}

void TDrawTarget::DrawCurvedArrowPacked(int x1, int y1, int x2, int y2, int32_t packedRadius, uint32_t penWidth,
                                        bool direction) {
    SetPenWidth(static_cast<int>(penWidth & 0xFFFF));
    if (penWidth >= 0x10000) return;
    // The radius is the signed high half, so 0x00140000 gives 20; the low half is not used.
    DrawCurvedArrow(x1, y1, x2, y2, static_cast<int16_t>(static_cast<uint32_t>(packedRadius) >> 16), direction);
}

void TDrawTarget::MoveRel(int dx, int dy) {
    const TIntPoint p = GetCurrentPosition();
    MoveTo(p.x + dx, p.y + dy);
}

void TDrawTarget::LineRel(int dx, int dy) {
    const TIntPoint p = GetCurrentPosition();
    LineTo(p.x + dx, p.y + dy);
}

bool TDrawTarget::LimitsCoordinates() const { return !IsPrinting() && !IsPictureMode() && SixteenBitCoordinates(); }

// Both limits are excluded here, so a coordinate that clamping has moved to 32767 does not pass
// this test.
bool TDrawTarget::PointInScreenRange(const TIntPoint& p) const {
    if (!LimitsCoordinates()) return true;
    return p.x > -kCoordinateLimit && p.x < kCoordinateLimit && p.y > -kCoordinateLimit && p.y < kCoordinateLimit;
}

int TDrawTarget::ClampToScreenRange(int v) const { return LimitsCoordinates() ? ClampCoordinate(v) : v; }

// The device is asked once per point or rectangle: visibility tests run per object.
TIntPoint TDrawTarget::ClampPointToScreenRange(const TIntPoint& p) const {
    if (!LimitsCoordinates()) return p;
    return {ClampCoordinate(p.x), ClampCoordinate(p.y)};
}

TIntRect TDrawTarget::ClampRectToScreenRange(const TIntRect& r) const {
    if (!LimitsCoordinates()) return r;
    return {ClampCoordinate(r.left), ClampCoordinate(r.top), ClampCoordinate(r.right), ClampCoordinate(r.bottom)};
}

// A rectangle wholly beyond the limit, say from x 40000 to 50000, has both sides clamped to 32767.
// That leaves it no width, so it counts as not visible.
bool TDrawTarget::RectVisible(const TIntRect& rect) const {
    if (IsPictureMode() || IsPrinting()) return true;
    return !IsRectEmpty(IntersectRects(ClampRectToScreenRange(rect), clipRect_));
}

// Being static, it knows no target and looks at the system alone; ClampPointToScreenRange also
// leaves printing and picture mode unclamped.
TIntPoint TDrawTarget::ClampScreenPoint(const TIntPoint& p) {
    if (!SixteenBitCoordinates()) return p;
    return {ClampCoordinate(p.x), ClampCoordinate(p.y)};
}

bool TDrawTarget::PtVisible(const TIntPoint& point) const {
    if (IsPictureMode() || IsPrinting()) return true;
    return PointInRect(ClampPointToScreenRange(point), clipRect_);
}

TDrawState TDrawTarget::GetDrawState() const {
    TDrawState state;
    state.position = GetCurrentPosition();
    // Both widths come from the same pen, so the two offsets DrawArrow derives from them start
    // from one value.
    state.penWidth = state.penWidth2 = GetPenWidth();
    state.rop = GetROP2();
    state.penKind = GetPenKind();
    state.penStyle = GetPenStyle();
    return state;
}

// The position goes back through MoveTo, so with a path open the restore also adds a move to that
// path. An unchanged pen costs nothing, as SetPen returns early.
void TDrawTarget::SetDrawState(const TDrawState& state) {
    MoveTo(state.position.x, state.position.y);
    SetPen(state.penKind, state.penWidth, state.penStyle);
    SetROP2(state.rop);
}

TIntRect IntersectRects(const TIntRect& a, const TIntRect& b) {
    TIntRect common;
    OverlapRects(a, b, common);
    return common;
}

TIntRect ScreenRectOfClient(const TDrawTarget& target) {
    const TIntRect client = target.GetClientRect();
    const TIntPoint a = target.ClientToScreen({client.left, client.top});
    const TIntPoint b = target.ClientToScreen({client.right, client.bottom});
    return {a.x, a.y, b.x, b.y};
}

}  // namespace bw
