/*
 * Replays a captured movie and drags the picture of a screen rectangle with the mouse. The
 * Animation functions hand their work to the TMovie, which holds the frames and the rectangle they
 * came from. ShowAnimation runs a player, which takes its next frame from a TFrameSequence on
 * timer ticks, or a scrubber, which turns the mouse's x into a frame through ScrubFrame.
 * DragRectImage runs a separate tracker that keeps its picture in a TRectImageBuffer and falls
 * back to an outline when there is no picture.
 */
#include "views/Animation.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "core/numbers/Rounding.h"
#include "graphics/DrawScopes.h"
#include "graphics/DrawTarget.h"
#include "views/ViewSurface.h"

namespace bw {

namespace {

// The replays' gestures start with their current point this far from the start, so that
// the first move shows them at once and the ticks run from the start.
constexpr int kFarAway = -30000;

}  // namespace

// Gives the next frame, 1-based; a current frame of 0 means not started. With three frames the
// cyclic kind gives 1, 2, 3, 1 and the other kind 1, 2, 3, 2, 1, 2.
int TFrameSequence::Next() {
    if (last_ <= 1 || current_ == 0) {
        current_ = 1;
        rising_ = true;
        return current_;
    }
    if (kind_ == kCyclic) {
        current_ = current_ >= last_ ? 1 : current_ + 1;
        return current_;
    }
    // The direction turns before the step is taken, so the end frames are not shown twice running.
    if (rising_ && current_ >= last_) rising_ = false;
    else if (!rising_ && current_ <= 1) rising_ = true;
    current_ += rising_ ? 1 : -1;
    return current_;
}

int ScrubFrame(int x, int left, int right, int frames) {
    if (frames <= 1 || right <= left) return 1;
    // The product is taken in 64 bits so that it cannot overflow. With 10 frames between 100 and
    // 300, x = 200 gives 5, x = 299 gives 9 and x = 300 gives 10; x = 100 gives 0, which the clamp
    // lifts to 1.
    const int64_t frame = int64_t(frames) * (int64_t(x) - left) / (int64_t(right) - left);
    return static_cast<int>(std::clamp<int64_t>(frame, 1, frames));
}

int SteppedInterval(int milliseconds, bool faster) {
    // The two steps do not cancel out: 100 goes to 90 when faster, and then to 99 when slower.
    return RoundToInt(milliseconds * (faster ? 0.9 : 1.1));
}

int AnimationBegin(int captureKind, int left, int top, int right, int bottom, int& frameCount, TMovie& movie) {
    return movie.Begin(captureKind, left, top, right, bottom, frameCount, captureKind == kStoreInAviFile);
}
int AnimationBeginFrame(int n, TMovie& movie) { return movie.BeginFrame(n); }
int AnimationEndFrame(int n, TMovie& movie) { return movie.CaptureFrame(n); }
void AnimationShowFrame(int n, TMovie& movie) { movie.ShowFrame(n); }
int AnimationFrameCount(const TMovie& movie) { return movie.FrameCount(); }
void AnimationEnd(TMovie& movie) { movie.Clear(); }

void ShowAnimation(int mode, TDrawTarget* context, TMovie& movie) {
    if (movie.FrameCount() < 1) return;
    const TDrawScope scope(context);
    if (mode == kAnimateScrub) {
        TAnimationScrubber scrubber(movie);
        const TIntPoint from = context ? context->GetCursorPoint() : TIntPoint{};
        scrubber.Scrub(context, from);
        return;
    }
    // A mode that is neither scrub nor bounce plays as a cycle.
    TAnimationPlayer player(movie, mode == kAnimateBounce ? TFrameSequence::kBounce : TFrameSequence::kCyclic);
    player.Play(context);
}

TAnimationPlayer::TAnimationPlayer(TMovie& movie, TFrameSequence::Kind kind)
    : movie_(movie), frames_(kind, movie.FrameCount()) {
    SetMoveInterval(kind == TFrameSequence::kBounce ? kBounceInterval : kCycleInterval);
}

void TAnimationPlayer::Play(TDrawTarget* context) { Track(context, kFarAway, kFarAway, 0, 0, kClick, kFree, 0); }

void TAnimationPlayer::OnTick() {
    // The sequence advances only on the ticks the divider lets through, so no frame is skipped in
    // between.
    if (divider_.Next() == 1) movie_.ShowFrame(frames_.Next());
}

void TAnimationScrubber::Scrub(TDrawTarget* context, const TIntPoint& from) {
    // Only the mouse's x picks the frame.
    Track(context, kFarAway, from.y, from.x, from.y, kDrag, kHorizontal, 0);
}

void TAnimationScrubber::DrawShape() {
    const TIntRect& r = movie_.CaptureRect();
    movie_.ShowFrame(ScrubFrame(current_.x, r.left, r.right, movie_.FrameCount()));
}

bool TRectImageBuffer::Create(int width, int height) {
    // The old picture goes first, so both need not fit in memory at once; a failed Create
    // therefore leaves the buffer empty.
    Release();
    if (width <= 0 || height <= 0) return false;
    try {
        image_.Resize(width, height);
    } catch (const std::bad_alloc&) {
        Release();
        return false;
    }
    return true;
}

bool TRectImageBuffer::CopyFromScreen(const TIntRect& rect) {
    if (!IsValid()) return false;
    const TIntRect source{rect.left, rect.top, rect.left + image_.width, rect.top + image_.height};
    // The screen is read into a separate image, so a failed read or one of the wrong size leaves
    // the held picture unchanged.
    TPixelImage copy;
    if (!surface_.ReadImage(source, copy) || copy.width != image_.width || copy.height != image_.height) return false;
    image_ = std::move(copy);
    return true;
}

bool TRectImageBuffer::CopyToScreen(const TIntRect& part, const TIntPoint& at) {
    return IsValid() && surface_.WriteImage(image_, part, at);
}

TIntRect TRectImageDragger::MovedRect(const TIntPoint& offset) const {
    TIntRect moved = rect_;
    OffsetRect(moved, offset.x, offset.y);
    return moved;
}

void TRectImageDragger::OnShow() {
    startPoint_ = current_;
    offset_ = frameOffset_ = {0, 0};
    // An invalid buffer is the sign for the whole drag that an outline is moved instead of the
    // picture.
    if (!buffer_.Create(rect_.right - rect_.left, rect_.bottom - rect_.top) || !buffer_.CopyFromScreen(rect_))
        buffer_.Release();
    if (!buffer_.IsValid()) DrawTrackerFrame(MovedRect(frameOffset_));
}

void TRectImageDragger::DrawShape() {
    offset_ = {current_.x - startPoint_.x, current_.y - startPoint_.y};
    if (!buffer_.IsValid()) {
        // EraseShape draws the outline again at this offset, so it must stay the one last drawn.
        frameOffset_ = offset_;
        DrawTrackerFrame(MovedRect(frameOffset_));
        return;
    }
    // The picture moves within the rectangle: only what of it stays inside is shown.
    const TIntPoint corner{rect_.left + offset_.x, rect_.top + offset_.y};
    const TPixelImage& image = buffer_.Image();
    const TIntRect part = VisibleImagePart(image, {0, 0, image.width, image.height}, corner, rect_);
    // The part is in picture coordinates, so the corner is added back. For a rectangle from x =
    // 100 dragged 30 to the left, the corner is 70, the part starts at 30 and it lands at 100.
    if (!IsRectEmpty(part)) buffer_.CopyToScreen(part, {corner.x + part.left, corner.y + part.top});
}

void TRectImageDragger::EraseShape() {
    if (!buffer_.IsValid()) DrawTrackerFrame(MovedRect(frameOffset_));
}

void TRectImageDragger::OnHide() {
    // Erasing must come before the release: with the buffer gone, EraseShape would draw an outline
    // that was never on screen.
    EraseShape();
    buffer_.Release();
}

int DragRectImage(TDrawTarget* context, TImageSurface& surface, int left, int top, int right, int bottom,
                  TIntPoint& point) {
    const TDrawScope scope(context);
    TRectImageDragger dragger(surface, {left, top, right, bottom});
    const int shown = dragger.Track(context, point.x, point.y, point.x, point.y, TRectTracker::kDrag,
                                    TRectTracker::kFree, 0);
    // `point` comes in as the start of the drag and goes out as the distance moved. A cancelled
    // drag gives 0, 0 and returns 0, just as one that ends where it began.
    point = shown && !dragger.Cancelled() ? dragger.Offset() : TIntPoint{0, 0};
    return point.x != 0 || point.y != 0 ? 1 : 0;
}

}  // namespace bw
