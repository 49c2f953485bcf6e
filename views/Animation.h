#pragma once
// Animations of the model windows and the dragged image of a rectangle. The 3D view and
// the plot view record an animation frame by frame through the capture hooks into a
// frame store, replay it with ShowAnimation until the user stops it (timed, forwards or
// to and fro, or following the mouse) and let it go. The replay and the drag are mouse
// gestures of the rectangle tracker; the drag is the pan gesture's picture.
#include "controls/RectTracker.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/settings/IntRect.h"
#include "exchange/animation/Movie.h"
#include "graphics/ImageSurface.h"

namespace bw {

class TDrawTarget;

// The frame numbers a replay shows: 1..last over and over, or 1..last..1 to and fro.
// The first call gives 1; a sequence of one frame (or none) always gives 1.
class TFrameSequence {
public:
    enum Kind { kCyclic, kBounce };
    TFrameSequence(Kind kind, int last) : kind_(kind), last_(last) {}
    int Next();

private:
    Kind kind_;
    int last_;
    int current_ = 0;
    bool rising_ = true;
};

// The frame (1..frames) for the mouse at x over the capture rectangle's left..right.
int ScrubFrame(int x, int left, int right, int frames);
// The replay's tick interval one step faster (nine tenths) or slower (eleven tenths).
int SteppedInterval(int milliseconds, bool faster);

// The capture hooks of the windows that animate; the frames are kept in memory first
// (kStoreMemoryFirst) or written to an animation file (kStoreInAviFile).
int AnimationBegin(int captureKind, int left, int top, int right, int bottom, int& frameCount, TMovie& movie);
int AnimationBeginFrame(int n, TMovie& movie);
int AnimationEndFrame(int n, TMovie& movie);
void AnimationShowFrame(int n, TMovie& movie);
int AnimationFrameCount(const TMovie& movie);
void AnimationEnd(TMovie& movie);

// How the frames are replayed: timed forwards every 20 ms, timed to and fro every 100 ms
// (both until a press; keypad plus and minus change the pace), or the frame under the
// mouse until the button is let go.
enum EAnimationMode : int { kAnimateCycle = 0, kAnimateBounce = 1, kAnimateScrub = 2 };
void ShowAnimation(int mode, TDrawTarget* context, TMovie& movie);

// A timed replay: every tick shows the next frame of its sequence.
class TAnimationPlayer : public TRectTracker {
public:
    static constexpr int kCycleInterval = 20;
    static constexpr int kBounceInterval = 100;

    TAnimationPlayer(TMovie& movie, TFrameSequence::Kind kind);
    // Until a press, Escape or Enter.
    void Play(TDrawTarget* context);

protected:
    void DrawShape() override {}
    void EraseShape() override {}
    void OnTick() override;
    void OnPlusKey() override { SetMoveInterval(SteppedInterval(MoveInterval(), true)); }
    void OnMinusKey() override { SetMoveInterval(SteppedInterval(MoveInterval(), false)); }

private:
    TMovie& movie_;
    // Every tick advances.
    TFrameSequence divider_{TFrameSequence::kCyclic, 1};
    TFrameSequence frames_;
};

// The replay that follows the mouse across the capture rectangle.
class TAnimationScrubber : public TRectTracker {
public:
    explicit TAnimationScrubber(TMovie& movie) : movie_(movie) {}
    // From the point until the button is let go.
    void Scrub(TDrawTarget* context, const TIntPoint& from);

protected:
    void DrawShape() override;
    void EraseShape() override {}

private:
    TMovie& movie_;
};

// The saved picture of a rectangle of a window.
class TRectImageBuffer {
public:
    explicit TRectImageBuffer(TImageSurface& surface) : surface_(surface) {}
    // A buffer of the size; none (and false) for a size without area or without memory.
    bool Create(int width, int height);
    void Release() { image_ = {}; }
    bool IsValid() const { return !image_.IsEmpty(); }
    // The window's pixels from the rectangle's corner, as many as the buffer holds.
    bool CopyFromScreen(const TIntRect& rect);
    // The part of the buffer onto the window, its corner at `at`.
    bool CopyToScreen(const TIntRect& part, const TIntPoint& at);
    const TPixelImage& Image() const { return image_; }

private:
    TImageSurface& surface_;
    TPixelImage image_;
};

// Drags the picture of a rectangle with the mouse, within the rectangle itself; a frame
// follows the mouse instead when the picture could not be saved.
class TRectImageDragger : public TRectTracker {
public:
    TRectImageDragger(TImageSurface& surface, const TIntRect& rect) : rect_(rect), buffer_(surface) {}
    // From the start of the drag to the mouse.
    const TIntPoint& Offset() const { return offset_; }
    bool HasImage() const { return buffer_.IsValid(); }

protected:
    void OnShow() override;
    void DrawShape() override;
    void EraseShape() override;
    void OnHide() override;

private:
    TIntRect MovedRect(const TIntPoint& offset) const;

    TIntRect rect_;
    TIntPoint startPoint_{0, 0};
    TIntPoint offset_{0, 0};
    // Where the frame was drawn last.
    TIntPoint frameOffset_{0, 0};
    TRectImageBuffer buffer_;
};

// Drags the picture of the rectangle from the point; 1 with the final offset in the
// point when it moved, else 0 with (0, 0) (also when Escape cancelled the drag).
int DragRectImage(TDrawTarget* context, TImageSurface& surface, int left, int top, int right, int bottom,
                  TIntPoint& point);

}  // namespace bw
