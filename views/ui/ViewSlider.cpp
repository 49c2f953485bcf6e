/*
 * Turns mouse input on a degree scale and its thumb button into scroll codes, and paints that
 * scale. Presses and moves arrive on the slider itself or through TSliderThumb, are brought to
 * device pixels and onto the channel, and go to the Track methods of TSliderCtrl, which change
 * track_ and call Report. TViewSlider answers Report with its own OnScroll, which picks a hook by
 * code; the setters move the track without reporting. A change of position or layout has to end in
 * TrackChanged, which moves the button and has the surface redrawn. The track works in device
 * pixels and widget geometry in logical ones, so rectangles pass through LogicalRect before
 * setGeometry.
 */
#include "views/ui/ViewSlider.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/FontTable.h"
#include "graphics/ui/QtDrawing.h"
#include "resources/StringIds.h"

namespace bw::ui {

namespace {

// The scale's face among the font table's faces, and its height in pixels.
constexpr int kScaleFontPixels = 8;
// The numbers of a vertical scale end this far from the window's edge; the caption
// stands this far beyond its tick.
constexpr int kNumberInset = 2;
constexpr int kCaptionGap = 4;

// Rounds each edge by itself rather than the size, so rectangles that share an edge in device
// pixels still share it afterwards. At a ratio of 1.5, edges 10 and 31 become 7 and 21, a width of
// 14.
TIntRect LogicalRect(const TIntRect& r, double ratio) {
    return {static_cast<int>(std::lround(r.left / ratio)), static_cast<int>(std::lround(r.top / ratio)),
            static_cast<int>(std::lround(r.right / ratio)), static_cast<int>(std::lround(r.bottom / ratio))};
}

}  // namespace

// --- the slider control -------------------------------------------------------------

TSliderCtrl::TSliderCtrl(QWidget* parent) : TDrawWidget(parent) {
    // The timer runs only while a press in the channel is held: TrackPress starts it, RepeatPage
    // or TrackRelease stops it.
    connect(&repeat_, &QTimer::timeout, this, [this] { RepeatPage(); });
}

void TSliderCtrl::SetPos(int position) {
    if (track_.SetPosition(position)) TrackChanged();
}

void TSliderCtrl::SetRangeMin(int minimum) {
    track_.SetRangeMin(minimum);
    TrackChanged();
}

void TSliderCtrl::SetRangeMax(int maximum) {
    track_.SetRangeMax(maximum);
    TrackChanged();
}

void TSliderCtrl::SetRange(int minimum, int maximum) {
    track_.SetRange(minimum, maximum);
    TrackChanged();
}

void TSliderCtrl::SetThumbLength(int length) {
    track_.SetThumbLength(length);
    TrackChanged();
}

void TSliderCtrl::SetVertical(bool vertical) {
    track_.SetVertical(vertical);
    TrackChanged();
}

void TSliderCtrl::TrackChanged() { InvalidateSurface(nullptr, true); }

void TSliderCtrl::resizeEvent(QResizeEvent* event) {
    // The track keeps its own copy of the client size in device pixels, so it must be set again
    // here before the thumb is placed from it.
    TDrawWidget::resizeEvent(event);
    const TIntRect client = ClientRect();
    track_.SetSize(client.right - client.left, client.bottom - client.top);
    TrackChanged();
}

void TSliderCtrl::TrackPress(const TIntPoint& p) {
    pressed_ = true;
    pagingCode_ = -1;
    const TIntRect thumb = track_.ThumbRect();
    if (PointInRect(p, thumb)) {
        dragging_ = true;
        // Remembers how far into the thumb it was taken, so that the first move doesn't make it
        // jump. Nothing is reported until the position changes or the button comes up.
        grab_ = track_.Along(p) - (track_.Vertical() ? thumb.top : thumb.left);
        return;
    }
    if (!track_.InPagingBand(p)) return;
    const int code = track_.PageToward(track_.Along(p));
    // The first page is reported even when Step moves nothing; the repeats in RepeatPage are
    // reported only when they move the thumb.
    if (track_.Step(code)) TrackChanged();
    Report(code);
    pagingCode_ = code;
    pagingAlong_ = track_.Along(p);
    repeat_.start(kRepeatDelayMs);
}

void TSliderCtrl::RepeatPage() {
    // The first call comes after the long delay; from here on the timer runs at the short
    // interval.
    repeat_.setInterval(kRepeatIntervalMs);
    const TIntRect thumb = track_.ThumbRect();
    const int thumbStart = track_.Vertical() ? thumb.top : thumb.left;
    const int thumbEnd = track_.Vertical() ? thumb.bottom : thumb.right;
    // The end is exclusive: a thumb from 40 to 50 has reached a mouse at 40 or 49, but not at 50.
    const bool reached = pagingAlong_ >= thumbStart && pagingAlong_ < thumbEnd;
    // The thumb has come to the mouse, or the mouse went back behind it.
    if (!pressed_ || reached || track_.PageToward(pagingAlong_) != pagingCode_ || !track_.Step(pagingCode_)) {
        // Step stands last in the condition, so the thumb moves only when the other tests have let
        // it. Once stopped, paging starts again only with a new press, even if the mouse moves on.
        repeat_.stop();
        return;
    }
    TrackChanged();
    Report(pagingCode_);
}

void TSliderCtrl::TrackMove(const TIntPoint& p) {
    // Keeps the goal of a held page under the mouse, so RepeatPage compares the thumb with where
    // the mouse is now and not with where it went down.
    if (pagingCode_ >= 0) pagingAlong_ = track_.Along(p);
    if (!dragging_) return;
    // PositionAt is given the thumb's centre, so the grab offset comes off and half the breadth
    // goes on. A thumb starting at 40 and taken at 46 has a grab of 6; with the mouse at 60 it
    // starts at 54.
    const int centre = track_.Along(p) - grab_ + TSliderTrack::kThumbBreadth / 2;
    if (!track_.SetPosition(track_.PositionAt(centre))) return;
    TrackChanged();
    Report(kScrollThumbTrack);
}

void TSliderCtrl::TrackRelease() {
    if (!pressed_) return;
    // The state is cleared before the reports, so a hook that calls back into the slider finds the
    // press already over. A drag reports its final position first, and the end comes last.
    pressed_ = false;
    repeat_.stop();
    pagingCode_ = -1;
    if (dragging_) {
        dragging_ = false;
        Report(kScrollThumbPosition);
    }
    Report(kScrollEnd);
}

// --- the thumb ----------------------------------------------------------------------

TSliderThumb::TSliderThumb(TViewSlider& slider) : QPushButton(&slider), slider_(slider) {
    // The button takes no focus, so the keys stay with the slider, which passes them on.
    setFocusPolicy(Qt::NoFocus);
}

// These handlers don't call QPushButton's own, so the button neither sinks nor emits clicked. Qt
// keeps sending it the moves while the mouse button is held, even when the pointer has left it.
void TSliderThumb::mousePressEvent(QMouseEvent* event) { slider_.ThumbMouse(event, *this); }
void TSliderThumb::mouseMoveEvent(QMouseEvent* event) { slider_.ThumbMouse(event, *this); }
void TSliderThumb::mouseReleaseEvent(QMouseEvent* event) { slider_.ThumbMouse(event, *this); }

// --- the view slider ----------------------------------------------------------------

TViewSlider::TViewSlider(QWidget* parent) : TSliderCtrl(parent), thumb_(*this) {
    setFocusPolicy(Qt::ClickFocus);
}

void TViewSlider::Create(int style, int orientation, const TIntRect& rect, int minimum, int maximum,
                         int position, QWidget* parent, int id, const std::string& caption) {
    // Later calls keep the id, the parent and the rectangle of the first one; only the settings
    // below this block are applied again.
    if (!created_) {
        created_ = true;
        id_ = id;
        if (parent) setParent(parent);
        MoveWindowRepaint(rect.left, rect.top, rect.right, rect.bottom);
        thumb_.show();
        SetThumbLength(kSliderThumbLength);
        // Qt hides a widget when its parent is set, so showing it has to follow setParent.
        show();
    }
    SetVertical(orientation != 0);
    style_ = style;
    // PaintScale uses this count to find the tick the caption stands beside.
    stepCount_ = SliderStepCount(minimum, maximum);
    SetRange(minimum, maximum);
    SetPos(position);
    SetLineSize(kSliderLineSize);
    SetPageSize(kSliderPageSize);
    // Assigned without a redraw of its own, because SetActive below ends in TrackChanged.
    caption_ = caption;
    SetActive(true);
}

void TViewSlider::SetCaption(const std::string& caption) {
    caption_ = caption;
    TrackChanged();
}

void TViewSlider::Resize(int width, int height) {
    const TIntPoint corner = DevicePoint(pos());
    MoveWindowRepaint(corner.x, corner.y, corner.x + width, corner.y + height);
}

void TViewSlider::MoveTo(int x, int y) {
    const TIntRect client = ClientRect();
    MoveWindowRepaint(x, y, x + client.right - client.left, y + client.bottom - client.top);
}

void TViewSlider::MoveWindowRepaint(int left, int top, int right, int bottom) {
    const TIntRect r = LogicalRect({left, top, right, bottom}, PixelRatio());
    // A rectangle whose right or bottom edge lies before its left or top one gives a size of zero,
    // not a negative one.
    setGeometry(r.left, r.top, std::max(r.right - r.left, 0), std::max(r.bottom - r.top, 0));
    TrackChanged();
}

void TViewSlider::SetActive(bool active) {
    active_ = active;
    thumb_.setVisible(active);
    TrackChanged();
}

void TViewSlider::OnScroll(int code, int horizontal, int vertical) {
    const int position = IsVertical() ? vertical : horizontal;
    switch (code) {
        case kScrollLineUp: OnLineUp(position); break;
        case kScrollLineDown: OnLineDown(position); break;
        case kScrollPageUp: OnPageUp(position); break;
        case kScrollPageDown: OnPageDown(position); break;
        case kScrollThumbPosition: OnThumbPosition(position); break;
        case kScrollThumbTrack: OnThumbTrack(position); break;
        case kScrollTop: OnTop(position); break;
        case kScrollBottom: OnBottom(position); break;
        case kScrollEnd: OnEndScroll(position); break;
        default: break;
    }
}

void TViewSlider::Report(int code) {
    // The view hands a slider's report back to the slider that made it.
    const int position = GetPos();
    // The position goes in the slot for the orientation and 0 in the other, and OnScroll reads the
    // same slot back: a vertical slider at 90 sends 0 and 90.
    OnScroll(code, IsVertical() ? 0 : position, IsVertical() ? position : 0);
}

void TViewSlider::TrackChanged() {
    PlaceThumb();
    TSliderCtrl::TrackChanged();
}

void TViewSlider::PlaceThumb() {
    // One pixel in from the window's edges, over the thumb.
    const TIntRect r = LogicalRect(GetThumbRect(), PixelRatio());
    thumb_.setGeometry(r.left, r.top, std::max(r.right - r.left, 0), std::max(r.bottom - r.top, 0));
}

void TViewSlider::Press(const TIntPoint& p) {
    if (!active_) return;
    const TIntPoint onto = track_.OntoChannel(p);
    // A press off the channel starts again from its point on the channel. This ends only because
    // OntoChannel leaves a point already there unchanged, and BeginDrag runs once, before any
    // report of the press.
    if (!(onto == p)) return Press(onto);
    BeginDrag();
    TrackPress(p);
}

void TViewSlider::Move(const TIntPoint& p) {
    if (!active_) return;
    TrackMove(track_.OntoChannel(p));
}

void TViewSlider::ThumbMouse(QMouseEvent* event, QWidget& thumb) {
    const TIntPoint p = track_.FromThumb(DevicePoint(thumb.mapTo(this, event->position())));
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (event->button() == Qt::LeftButton) Press(p);
            break;
        case QEvent::MouseMove:
            // In a move event button() names no button, so the held ones have to be read from
            // buttons().
            if (event->buttons() & Qt::LeftButton) Move(p);
            break;
        case QEvent::MouseButtonRelease:
            if (event->button() == Qt::LeftButton) {
                TrackRelease();
                EndDrag();
            }
            break;
        default: break;
    }
}

void TViewSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Press(DevicePoint(event->position()));
}

void TViewSlider::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) Move(DevicePoint(event->position()));
}

void TViewSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    TrackRelease();
    EndDrag();
}

void TViewSlider::keyPressEvent(QKeyEvent* event) {
    // The view's keys work while the slider has the focus.
    if (QWidget* view = parentWidget()) QCoreApplication::sendEvent(view, event);
    else event->ignore();
}

void TViewSlider::FillBackground(const TIntRect& rect) {
    TDrawContext& context = DrawContext();
    const TDrawScope scope(&context);
    context.FillRectColour(rect, FromQColor(palette().color(QPalette::Button)));
}

void TViewSlider::DrawSurface() {
    // The background goes first because it covers the whole client area, and DrawOver last so that
    // it lies on top of the scale.
    FillBackground(ClientRect());
    if (active_) PaintScale();
    DrawOver();
}

void TViewSlider::PaintScale() {
    TDrawTarget* dc = CurrentDrawContext();
    if (!dc) return;
    const TDrawPenStateScope penState;
    const TDrawColourScope colours;
    TFontSpec font = MakeFontSpec(-1, PixelsToPointsY(dc, kScaleFontPixels), 0);
    font.logFont.SetFaceName(GetStrMenuText(texts::FontFaces::Arial));
    const TSelectedFont selected(*dc, font);
    dc->ResetPen();
    dc->SetTextColour(SystemDrawColours().foreground);

    const bool vertical = IsVertical();
    const TIntRect client = ClientRect();
    const int across = vertical ? client.right : client.bottom;
    // Read after the font is selected, since the metrics and the text widths below are those of
    // the current font.
    const int textHeight = dc->GetTextMetrics().height;
    const std::vector<TSliderTick> ticks =
        SliderScale(GetRangeMin(), GetRangeMax(), track_.ChannelStart(), track_.ChannelLength(),
                    TSliderTrack::kThumbBreadth);
    const int middle = SliderMiddleStep(stepCount_);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const TSliderTick& tick = ticks[i];
        int reach = tick.length;
        if (tick.numbered) {
            const std::string number = FormatInteger(tick.value);
            const int width = dc->GetTextWidth(number);
            TIntRect box;
            if (vertical) {
                // In a window 60 wide, a number 12 wide lies from 46 to 58, and its tick runs from
                // 0 to 46, stopping where the text begins.
                box = {across - kNumberInset - width, tick.position - textHeight / 2, across - kNumberInset,
                       tick.position - textHeight / 2 + textHeight};
                reach = box.left;
            } else {
                // Adding the full width after taking off half keeps odd widths whole: 13 gives 6
                // before the tick and 7 after it.
                box = {tick.position - width / 2, across - 1 - textHeight, tick.position - width / 2 + width,
                       across - 1};
                reach = box.top;
            }
            dc->DrawTextInBox(number, box, vertical ? -1 : 0, false, false);
        }
        if (static_cast<int>(i) == middle && !caption_.empty()) {
            const int width = dc->GetTextWidth(caption_);
            const TIntRect box =
                vertical ? TIntRect{0, tick.position - kCaptionGap - textHeight, across - kNumberInset,
                                    tick.position - kCaptionGap}
                         : TIntRect{tick.position + kCaptionGap, across - 1 - textHeight,
                                    tick.position + kCaptionGap + width, across - 1};
            dc->DrawTextInBox(caption_, box, vertical ? -1 : 0, false, false);
        }
        // A number wider than the window would put the end of its tick below zero; the line then
        // has no length instead of running backwards.
        reach = std::max(reach, 0);
        if (vertical) {
            dc->MoveTo(0, tick.position);
            dc->LineTo(reach, tick.position);
        } else {
            dc->MoveTo(tick.position, 0);
            dc->LineTo(tick.position, reach);
        }
    }
}

}  // namespace bw::ui
