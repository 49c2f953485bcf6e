/*
 * Draws a picture button and turns mouse presses and keys into clicks. A press runs inside
 * TrackPress until the tracker returns, and a release over the button goes on to Click, as Space
 * does; an arrow key clicks the neighbour through the dialog instead. Symbols and bitmaps take
 * separate paths throughout: a symbol is framed around its picture, a bitmap is inverted as a
 * whole. The rectangles for pressing, checking and invalidating are all derived from ClientRect
 * and have to stay in step.
 */
#include "controls/PictureButton.h"

#include <algorithm>
#include <vector>

#include "controls/RectTracker.h"
#include "core/geometry/PlaneGeometry.h"
#include "graphics/Colours.h"
#include "graphics/DrawScopes.h"
#include "platform/KeyState.h"

namespace bw {

namespace {

// Follows a press: the pressed look (the rectangle inverted) while the pointer is over
// the button. The pointer is kept to the rectangle, which is one pixel larger than the
// part that counts, so that leaving the button always shows.
class TPressTracker : public TRectTracker {
public:
    TPressTracker(TDrawTarget* dc, const TIntRect& rect, bool wholeButton)
        : dc_(dc), rect_(rect), wholeButton_(wholeButton) {
        SetBounds(rect.left, rect.top, rect.right, rect.bottom);
    }
    bool inside = false;

    // Inverting twice restores the pixels, so each call must flip the flag and the screen
    // together. For a bitmap with client (0, 0, 40, 30) the press rectangle is (-1, -1, 41, 31)
    // and the inverted part (1, 1, 39, 29), the same part PaintControl inverts for a checked
    // bitmap.
    void ToggleHighlight() {
        inside = !inside;
        if (dc_) dc_->InvertRect(wholeButton_ ? GrowRect(rect_, -2) : rect_);
    }

protected:
    void DrawShape() override {
        // Toggles only when the pointer crosses the edge; a toggle on every move would make the
        // button flicker.
        if (PointInRect(current_, GrowRect(rect_, -1)) != inside) ToggleHighlight();
    }
    void EraseShape() override {}

private:
    TDrawTarget* dc_;
    TIntRect rect_;
    bool wholeButton_;
};

}  // namespace

TIntRect TPictureButton::ClientRect() const { return ClientRectFor(GetRect()); }

void TPictureButton::Invalidate(int erase) {
    if (IsAttached() && DrawContext()) {
        // A bitmap's check inverts the whole button, so all of it is drawn again.
        const TIntRect r = Kind() == kBitmap ? PressRect() : GetPictureRect(ClientRect(), margin + 1);
        DrawContext()->Invalidate(&r, erase != 0);
    }
}

void TPictureButton::SetCheck(int state) {
    if (StoreCheck(state, false)) Invalidate(1);
}

TIntRect TPictureButton::PressRect() const {
    const TIntRect c = ClientRect();
    return GrowRect(Kind() == kBitmap ? c : GetPictureRect(c, margin), 1);
}

int TPictureButton::TrackPress(int x, int y, int) {
    TDrawTarget* dc = DrawContext();
    TPressTracker tracker(dc, PressRect(), Kind() == kBitmap);
    const TDrawScope scope(dc);
    // The press starts on the button, so it is highlighted before tracking; a click without any
    // movement then ends with inside still true.
    tracker.ToggleHighlight();
    tracker.Track(dc, x, y, x, y, TRectTracker::kDrag, TRectTracker::kFree, 1);
    // Read before the highlight is taken back, because ToggleHighlight also flips inside.
    const bool result = tracker.inside;
    // The picture comes back at once; a bitmap stays inverted until the repaint its new
    // state brings.
    if (Kind() != kBitmap && tracker.inside) tracker.ToggleHighlight();
    return result ? 1 : 0;
}

// The command goes last, so that its handler finds this button and its group in their new state.
void TPictureButton::Click() {
    CycleCheck();
    if (ButtonKind() == 1) Dialog()->CheckRadioInGroup(Id());
    SendCommandToParent();
}

// The press counts as taken even when the pointer was released outside and no click followed.
bool TPictureButton::MouseDown(int x, int y, int flags, bool) {
    if (TrackPress(x, y, flags)) Click();
    return true;
}

void TPictureButton::PaintControl() {
    TDrawTarget* dc = DrawContext();
    if (!dc) return;
    const TDrawScope scope(dc);
    if (!dc->IsDrawing() || !IsVisible()) return;
    const TDrawPenStateScope state;
    dc->ResetPen();
    const TIntRect c = ClientRect();
    Draw(c, dc);
    TIntRect q = GetPictureRect(c, 0);
    if (Kind() == kBitmap) {
        dc->SetPenWidth(1);
        dc->FrameRect(c);
        q = c;
    }
    // Only state 1 shows: the indeterminate state looks unchecked.
    if (GetCheck() == 1) {
        if (Kind() == kBitmap) {
            // A disabled bitmap is not inverted when checked, while a disabled symbol still shows
            // its state by a dotted frame.
            if (IsEnabled()) dc->InvertRect(GrowRect(q, -1));
        } else {
            if (!IsEnabled()) dc->SetPenKind(kPenDotted);
            dc->SetPenWidth(2);
            dc->FrameRect(GrowRect(q, margin));
        }
    }
    if (focused_ && Kind() != kBitmap) DrawFocusMark(*dc);
}

bool TPictureButton::EraseBackground() {
    TDrawTarget* dc = DrawContext();
    if (Kind() != kBitmap || !dc) return false;
    dc->FillRectColour(ClientRect(), SystemDrawColours().background);
    return true;
}

void TPictureButton::FocusChanged(bool gained) {
    focused_ = gained;
    Invalidate(1);
}

void TPictureButton::DrawFocusMark(TDrawTarget& dc) const {
    const TDrawPenStateScope state;
    const TDrawColourScope colours;
    const TIntRect q = GetPictureRect(ClientRect(), 0);
    // A fifth of the shorter side, at most 3: a side of 10 gives 2, a side of 32 gives 3.
    const int inset = std::min(std::min(q.right - q.left + 1, q.bottom - q.top + 1) / 5, 3);
    dc.ResetPen();
    dc.SetPenKind(kPenDotted);
    // With a black pen this mode inverts what lies below, so the mark shows on light and dark
    // pictures alike.
    dc.SetROP2(kRopNotXorPen);
    dc.SetTextColour(ColourBlack);
    dc.FrameRect(GrowRect(q, -inset));
}

bool TPictureButton::KeyDown(int key, bool, int) {
    if (key == plat::Key::Space) {
        Click();
        return true;
    }
    const bool back = key == plat::Key::Left || key == plat::Key::Up;
    const bool forward = key == plat::Key::Right || key == plat::Key::Down;
    if ((!back && !forward) || ButtonKind() != 1 || !Dialog()) return false;
    const std::vector<int> group = Dialog()->RadioGroupOf(Id());
    const auto at = std::find(group.begin(), group.end(), Id());
    if (at == group.end()) return false;
    const int n = static_cast<int>(group.size());
    // The next button that can take the focus, round the group.
    for (int step = 1, i = static_cast<int>(at - group.begin()); step < n; ++step) {
        // Adding n - step walks backwards without a negative remainder: in a group of 4, going
        // back from index 0 gives (0 + 3) % 4 = 3.
        const int next = group[static_cast<std::size_t>((i + (forward ? step : n - step)) % n)];
        const TControlProxy item = Dialog()->Item(next);
        if (!item.IsEnabled() || !item.IsVisible()) continue;
        Dialog()->FocusControl(next, false);
        Dialog()->UserClick(next);
        return true;
    }
    // No other button could take the focus; the arrow key is still used up.
    return true;
}

// Measured from an empty rectangle, so the size follows from the picture and margin, not from the
// present window.
void TPictureButton::PreferredSize(int& width, int& height) const {
    const TIntRect r = Kind() == kBitmap ? GrowRect(GetPictureRect({}, 0), 1) : GetPictureRect({}, margin + 2);
    width = r.right - r.left;
    height = r.bottom - r.top;
}

}  // namespace bw
