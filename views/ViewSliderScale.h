#pragma once
// The rotation sliders' arithmetic, without a window: the track of a slider (its range,
// position, line and page sizes, where its channel and thumb lie in the window and which
// position a point of the channel stands for) and its degree scale (a tick every 15
// degrees, longer ones every 45 and 90, numbers at the ends, the middle and every 90).
#include <vector>

#include "core/geometry/PlaneGeometry.h"
#include "core/settings/IntRect.h"

namespace bw {

// What a slider reports, in the order of its scroll hooks.
enum ESliderScroll : int {
    kScrollLineUp = 0,
    kScrollLineDown = 1,
    kScrollPageUp = 2,
    kScrollPageDown = 3,
    kScrollThumbPosition = 4,
    kScrollThumbTrack = 5,
    kScrollTop = 6,
    kScrollBottom = 7,
    kScrollEnd = 8,
};
constexpr int kSliderScrollCodes = 9;

constexpr int kSliderStepDegrees = 15;
constexpr int kSliderThumbLength = 21;
constexpr int kSliderLineSize = 1;
constexpr int kSliderPageSize = 15;

struct TSliderTick {
    // Along the channel, in window pixels.
    int position = 0;
    int length = 0;
    bool numbered = false;
    // The degrees the tick stands for.
    int value = 0;
    friend bool operator==(const TSliderTick&, const TSliderTick&) = default;
};

// Whole 15-degree steps over the range; none for a range shorter than a step.
int SliderStepCount(int minimum, int maximum);
// The step at the middle of the scale, which carries the caption.
int SliderMiddleStep(int stepCount);
// One tick per step and one at the start, spread over the channel less the thumb so
// that each stands under the thumb's centre at its degrees (a scale without steps has
// its one tick at the start).
std::vector<TSliderTick> SliderScale(int minimum, int maximum, int channelStart, int channelLength,
                                     int thumbBreadth);

// The track of a slider window: the range (minimum at the top or left), the position
// within it, and where the channel and the thumb lie. The channel runs along the window
// at the far side from the scale (the right of a vertical slider, the bottom of a
// horizontal one); the thumb stands across it and reaches to one pixel from the edges.
class TSliderTrack {
public:
    // The thumb's size along the channel, and the channel's gap from the window's ends.
    static constexpr int kThumbBreadth = 11;
    static constexpr int kChannelGap = 2;
    static constexpr int kChannelWidth = 4;

    void SetVertical(bool vertical) { vertical_ = vertical; }
    bool Vertical() const { return vertical_; }
    void SetSize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The position is kept within the range.
    void SetRange(int minimum, int maximum);
    void SetRangeMin(int minimum) { SetRange(minimum, maximum_); }
    void SetRangeMax(int maximum) { SetRange(minimum_, maximum); }
    int RangeMin() const { return minimum_; }
    int RangeMax() const { return maximum_; }
    // True when the position changed.
    bool SetPosition(int position);
    int Position() const { return position_; }
    void SetLineSize(int size) { lineSize_ = size; }
    int LineSize() const { return lineSize_; }
    void SetPageSize(int size) { pageSize_ = size; }
    int PageSize() const { return pageSize_; }
    // The thumb's length across the channel.
    void SetThumbLength(int length) { thumbLength_ = length; }
    int ThumbLength() const { return thumbLength_; }

    TIntRect ChannelRect() const;
    TIntRect ThumbRect() const;
    // Where the channel starts along the window, and its length.
    int ChannelStart() const { return kChannelGap; }
    int ChannelLength() const;
    // A point's coordinate along the channel and across it.
    int Along(const TIntPoint& p) const { return vertical_ ? p.y : p.x; }
    int Across(const TIntPoint& p) const { return vertical_ ? p.x : p.y; }
    // The position whose thumb centre lies nearest to the coordinate along the channel.
    int PositionAt(int along) const;
    // A point on the scale side of the channel moved to one pixel inside its edge;
    // other points unchanged.
    TIntPoint OntoChannel(const TIntPoint& p) const;
    // A point of the thumb as the slider takes it: across the channel, at its far edge.
    TIntPoint FromThumb(const TIntPoint& p) const;
    // A press there pages: the point lies in the channel's band (from the channel's
    // edge on the scale side to the far edge of the window).
    bool InPagingBand(const TIntPoint& p) const;
    // The page towards the point: kScrollPageUp before the thumb's centre, else
    // kScrollPageDown.
    int PageToward(int along) const;
    // Moves as the code says (lines, pages, top, bottom); true when the position changed.
    bool Step(int code);

private:
    int ThumbCentre() const;
    int Travel() const;

    bool vertical_ = false;
    int width_ = 0, height_ = 0;
    int minimum_ = 0, maximum_ = 100;
    int position_ = 0;
    int lineSize_ = 1;
    int pageSize_ = 20;
    int thumbLength_ = kSliderThumbLength;
};

}  // namespace bw
