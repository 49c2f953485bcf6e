#pragma once
// Arrows that start at a model point and point along a model vector (loads, moments),
// projected through a view and stretched or shortened to a readable screen length.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/geometry/PlaneGeometry.h"
#include "core/geometry/Vector3D.h"
#include "graphics/Colours.h"
#include "graphics/ViewState.h"

namespace bw {

class TDrawTarget;
class TPreparedText;

struct TScreenArrow {
    TIntPoint start;
    TIntPoint end;
};

// The arrow from p along v (or -v with `reverse`) on the screen, its length held between
// `minimumPoints` and `maximumPoints` (points of `device`; pixels without one). A zero
// vector gives an arrow without length.
TScreenArrow ProjectModelArrow(const TViewState& state, const TPoint3D& p, TPoint3D v, int minimumPoints,
                               int maximumPoints, bool reverse, const TDrawTarget* device);

// The labels written so far in one pass, so that the next is written where it overprints
// none of them.
class TLabelPlaces {
public:
    // `rect` moved on by `step` as often as it takes to overprint no label taken (a step
    // of zero length or a long row of labels ends the search), then taken; the offset it
    // was moved by.
    TIntPoint Take(const TIntRect& rect, const TIntPoint& step);

private:
    bool Taken(const TIntRect& rect) const;

    std::vector<TIntRect> taken_;
};

// A force or moment arrow to draw: from `base` along `vector`, its screen length held
// between the two lengths in points; the head as `TDrawTarget::DrawArrowPacked` takes it.
struct TModelArrow {
    TPoint3D base;
    TPoint3D vector;
    int16_t minimumPoints = 0;
    int16_t maximumPoints = 0;
    bool reverse = false;
    int32_t headSize = 0;
    uint32_t widthAndFlag = 0;
    std::string label;
    // The label made ready for the target, when the caller keeps it from one redraw to the next.
    const TPreparedText* preparedLabel = nullptr;
    bool drawLabel = false;
    // Upright beside the far end rather than turned along the arrow, and in its own colour
    // rather than the arrow's.
    bool labelBeside = false;
    std::optional<TColour> labelColour;
    // Drawn from the far end back to the base.
    bool towardsBase = false;
    // A label beside the arrow moves on along it, away from the base, clear of the labels
    // of the pass written before it (those of supports standing behind one another).
    TLabelPlaces* labelPlaces = nullptr;
};

// Nothing for a zero vector, or when neither end is visible on the target.
void DrawModelArrow(TDrawTarget& target, const TViewState& state, const TModelArrow& arrow);
// A curved arrow centred on the base: half the vector to either side, the whole held
// between the two lengths.
void DrawModelMomentArrow(TDrawTarget& target, const TViewState& state, const TModelArrow& arrow);

// The text at the end of a screen segment, turned along it and kept upright.
void DrawLabelAlongSegment(TDrawTarget& target, const TIntPoint& start, const TIntPoint& end,
                           const std::string& text);
// The text level beside the end of a screen segment, clear of the segment: beyond the end
// of a segment that runs more across than up, to the right of the end of one that runs
// more up, centred on the end's height either way, moved in from the window's edge to be
// read whole; with `places`, moved on along the segment clear of the labels taken there. A
// prepared text, when given, is the text made ready.
void DrawLabelBesideSegment(TDrawTarget& target, const TIntPoint& start, const TIntPoint& end,
                            const std::string& text, const TPreparedText* prepared = nullptr,
                            TLabelPlaces* places = nullptr);

}  // namespace bw
