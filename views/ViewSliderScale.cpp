#include "views/ViewSliderScale.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/Rounding.h"

namespace bw {

namespace {

constexpr int kQuarterTurn = 90;
constexpr int kEighthTurn = 45;

int TickLength(int offset) {
    if (offset % kQuarterTurn == 0) return 5;
    if (offset % kQuarterTurn == kEighthTurn) return 8;
    return 4;
}

}  // namespace

int SliderStepCount(int minimum, int maximum) {
    return maximum > minimum ? (maximum - minimum) / kSliderStepDegrees : 0;
}

int SliderMiddleStep(int stepCount) { return RoundToInt(stepCount / 2.0); }

std::vector<TSliderTick> SliderScale(int minimum, int maximum, int channelStart, int channelLength,
                                     int thumbBreadth) {
    const int steps = SliderStepCount(minimum, maximum);
    const int middle = SliderMiddleStep(steps);
    const double step = steps > 0 ? double(channelLength - thumbBreadth) / steps : 0.0;
    const double origin = channelStart + thumbBreadth / 2.0;
    std::vector<TSliderTick> ticks;
    ticks.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const int offset = kSliderStepDegrees * i;
        TSliderTick tick;
        tick.position = static_cast<int>(std::trunc(origin + i * step));
        tick.length = TickLength(offset);
        tick.numbered = i == 0 || i == steps || i == middle || offset % kQuarterTurn == 0;
        tick.value = minimum + offset;
        ticks.push_back(tick);
    }
    return ticks;
}

void TSliderTrack::SetSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

void TSliderTrack::SetRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    position_ = std::clamp(position_, minimum_, maximum_);
}

bool TSliderTrack::SetPosition(int position) {
    const int clamped = std::clamp(position, minimum_, maximum_);
    if (clamped == position_) return false;
    position_ = clamped;
    return true;
}

int TSliderTrack::ChannelLength() const {
    const int along = vertical_ ? height_ : width_;
    return std::max(along - 2 * kChannelGap, 0);
}

int TSliderTrack::Travel() const { return std::max(ChannelLength() - kThumbBreadth, 0); }

TIntRect TSliderTrack::ChannelRect() const {
    const int across = vertical_ ? width_ : height_;
    const int farEdge = std::max(across - kChannelGap, 0);
    const int nearEdge = std::max(farEdge - kChannelWidth, 0);
    const int start = ChannelStart(), end = start + ChannelLength();
    return vertical_ ? TIntRect{nearEdge, start, farEdge, end} : TIntRect{start, nearEdge, end, farEdge};
}

int TSliderTrack::ThumbCentre() const {
    const double span = maximum_ - minimum_;
    const double offset = span > 0 ? (position_ - minimum_) * Travel() / span : 0.0;
    return static_cast<int>(std::trunc(ChannelStart() + kThumbBreadth / 2.0 + offset));
}

TIntRect TSliderTrack::ThumbRect() const {
    const int across = vertical_ ? width_ : height_;
    const int farEdge = std::max(across - 1, 0);
    const int nearEdge = std::clamp(farEdge - thumbLength_, std::min(1, farEdge), farEdge);
    const int start = ThumbCentre() - kThumbBreadth / 2, end = start + kThumbBreadth;
    return vertical_ ? TIntRect{nearEdge, start, farEdge, end} : TIntRect{start, nearEdge, end, farEdge};
}

int TSliderTrack::PositionAt(int along) const {
    const int travel = Travel();
    if (travel <= 0) return minimum_;
    const double offset = along - ChannelStart() - kThumbBreadth / 2.0;
    const int position = minimum_ + RoundToInt(offset * (maximum_ - minimum_) / travel);
    return std::clamp(position, minimum_, maximum_);
}

TIntPoint TSliderTrack::OntoChannel(const TIntPoint& p) const {
    const TIntRect channel = ChannelRect();
    TIntPoint moved = p;
    if (vertical_ && p.x < channel.left) moved.x = channel.left + 1;
    if (!vertical_ && p.y < channel.top) moved.y = channel.top + 1;
    return moved;
}

TIntPoint TSliderTrack::FromThumb(const TIntPoint& p) const {
    const TIntRect channel = ChannelRect();
    return vertical_ ? TIntPoint{channel.right, p.y} : TIntPoint{p.x, channel.bottom};
}

bool TSliderTrack::InPagingBand(const TIntPoint& p) const {
    const TIntRect channel = ChannelRect();
    const int across = Across(p), along = Along(p);
    const int nearEdge = vertical_ ? channel.left : channel.top;
    const int farEdge = vertical_ ? width_ : height_;
    return across >= nearEdge && across < farEdge && along >= 0 && along < (vertical_ ? height_ : width_);
}

int TSliderTrack::PageToward(int along) const { return along < ThumbCentre() ? kScrollPageUp : kScrollPageDown; }

bool TSliderTrack::Step(int code) {
    switch (code) {
        case kScrollLineUp: return SetPosition(position_ - lineSize_);
        case kScrollLineDown: return SetPosition(position_ + lineSize_);
        case kScrollPageUp: return SetPosition(position_ - pageSize_);
        case kScrollPageDown: return SetPosition(position_ + pageSize_);
        case kScrollTop: return SetPosition(minimum_);
        case kScrollBottom: return SetPosition(maximum_);
        default: return false;
    }
}

}  // namespace bw
