#include "graphics/DrawTarget.h"

#include <algorithm>

#include "platform/SystemInfo.h"

namespace bw {

bool IsRasterOperation(int code) {
    const int low = static_cast<int16_t>(code & 0xFFFF);
    return low >= kRopBlack && low <= kRopMergePen;
}

bool TDrawTarget::Begin(TDrawDevice* device, bool doubleBuffer) {
    if (nesting_++ > 0) return false;
    BeginDraw(device, doubleBuffer);
    return true;
}

bool TDrawTarget::End() {
    if (nesting_ == 0 || --nesting_ > 0) return false;
    EndDraw();
    path_ = TPathCapture();
    return true;
}

void TDrawTarget::SetPen(int kind, int width, int style) {
    if (kind == penKind_ && width == penWidth_ && style == penStyle_) return;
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
    rop_ = static_cast<int16_t>(code & 0xFFFF);
    RasterOperationChanged();
}

void TDrawTarget::ResetClip() {
    ApplyClip(nullptr);
    clipRect_ = GetDrawRect();
}

void TDrawTarget::SetClipRect(const TIntRect& rect) {
    if (IsEmptyRect(rect)) {
        ResetClip();
        return;
    }
    ApplyClip(&rect);
    clipRect_ = rect;
}

void TDrawTarget::IntersectClipRect(const TIntRect& rect) { SetClipRect(IntersectRects(clipRect_, rect)); }

TIntPoint TDrawTarget::MoveTo(int x, int y) {
    const TIntPoint previous = position_;
    position_ = {x, y};
    if (path_.IsOpen()) path_.MoveTo(position_);
    return previous;
}

void TDrawTarget::StraightLineTo(int x, int y) {
    const TIntPoint from = position_;
    position_ = {x, y};
    if (path_.IsOpen()) path_.LineTo(from, position_);
    else DrawLine(from, position_);
}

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

void TDrawTarget::MoveRel(int dx, int dy) {
    const TIntPoint p = GetCurrentPosition();
    MoveTo(p.x + dx, p.y + dy);
}

void TDrawTarget::LineRel(int dx, int dy) {
    const TIntPoint p = GetCurrentPosition();
    LineTo(p.x + dx, p.y + dy);
}

bool TDrawTarget::PointInScreenRange(const TIntPoint& p) const {
    // Only the systems with 16-bit drawing coordinates (kinds 3 and 4) have a limit.
    const int kind = plat::GetSystemInfo().osKind;
    if (kind != 3 && kind != 4) return true;
    return p.x > -32767 && p.x < 32767 && p.y > -32767 && p.y < 32767;
}

bool TDrawTarget::RectVisible(const TIntRect& rect) const {
    if (IsPictureMode() || IsPrinting()) return true;
    return !IsEmptyRect(IntersectRects(rect, clipRect_));
}

bool TDrawTarget::PtVisible(const TIntPoint& p) const {
    if (IsPictureMode() || IsPrinting()) return true;
    return p.x >= clipRect_.left && p.x < clipRect_.right && p.y >= clipRect_.top && p.y < clipRect_.bottom;
}

TDrawState TDrawTarget::GetDrawState() const {
    TDrawState state;
    state.position = GetCurrentPosition();
    state.penWidth = state.penWidth2 = GetPenWidth();
    state.rop = GetROP2();
    state.penKind = GetPenKind();
    state.penStyle = GetPenStyle();
    return state;
}

void TDrawTarget::SetDrawState(const TDrawState& state) {
    MoveTo(state.position.x, state.position.y);
    SetPen(state.penKind, state.penWidth, state.penStyle);
    SetROP2(state.rop);
}

TIntRect IntersectRects(const TIntRect& a, const TIntRect& b) {
    const TIntRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                     std::min(a.bottom, b.bottom)};
    return IsEmptyRect(r) ? TIntRect{} : r;
}

bool IsEmptyRect(const TIntRect& r) { return r.right <= r.left || r.bottom <= r.top; }

TIntRect ScreenRectOfClient(const TDrawTarget& target) {
    const TIntRect client = target.GetClientRect();
    const TIntPoint a = target.ClientToScreen({client.left, client.top});
    const TIntPoint b = target.ClientToScreen({client.right, client.bottom});
    return {a.x, a.y, b.x, b.y};
}

}  // namespace bw
