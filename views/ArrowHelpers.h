#pragma once
// The arrows of the model windows' loads, reactions and arrow pictures: their three
// styles, ready operations on the drawing context's arrow primitives and the
// model-space arrows, and the screen ends of a load arrow for a direction code.
#include <cstdint>

#include "core/geometry/PlaneGeometry.h"
#include "graphics/DrawTarget.h"
#include "graphics/ModelArrows.h"
#include "graphics/ViewState.h"

namespace bw {

struct TArrowStyle {
    int16_t headHalfWidth;  // points
    int16_t headLength;     // points
    int16_t minimumLength;  // points on the screen, of a model-space arrow
    int16_t maximumLength;
    int16_t penWidth;   // pixels
    int16_t twoHeads;   // 0 one head, 1 two

    // As TDrawTarget::DrawArrowPacked takes them.
    int32_t PackedHead() const { return (int32_t{headLength} << 16) | uint16_t(headHalfWidth); }
    uint32_t PackedPen() const { return uint32_t(uint16_t(penWidth)) | (twoHeads != 0 ? 0x10000u : 0u); }
};

inline constexpr TArrowStyle ArrowStyleSmall{2, 5, 8, 50, 2, 0};
inline constexpr TArrowStyle ArrowStyleForce{2, 5, 10, 75, 2, 0};
inline constexpr TArrowStyle ArrowStyleMomentVector{2, 5, 10, 75, 2, 1};

// From the first point to the second, its head there, when either end is visible.
void DrawScreenArrow(TDrawTarget& dc, int x1, int y1, int x2, int y2);
// Two heads one behind the other at the second point, pen width 2, when either end is
// visible; the head sizes are points (whole points count). Nothing while Shift is held.
void DrawArrowBetween(TDrawTarget& dc, int x1, int y1, int x2, int y2, double headLength, double headHalfWidth);
// A curved arrow between the points, the force style's head pair as its size.
void DrawCurvedScreenArrow(TDrawTarget& dc, int x1, int y1, int x2, int y2, bool direction);
// The request's lengths, head and pen are filled in from the style.
void DrawForceArrow(TDrawTarget& dc, const TViewState& state, TModelArrow request);
// With moment arcs a curved arrow (turned by `direction`), otherwise a straight
// double-headed one.
void DrawMomentArrow(TDrawTarget& dc, const TViewState& state, TModelArrow request, bool direction,
                     bool momentArcs);

// The screen offset of a load arrow along axis |code| (its sign the direction), for the
// sizes and the projection type its owner was made with.
class TLoadArrowOffsets {
public:
    virtual ~TLoadArrowOffsets() = default;
    virtual TIntPoint Offset(int signedAxis) const = 0;
};

// The two ends of a load or reaction arrow at `point`: codes 1..3 forces along x, y, z,
// 4..6 moments about them; other codes leave both points as they are.
void LoadArrowEnds(const TLoadArrowOffsets& offsets, int code, TIntPoint& point, TIntPoint& end, double value,
                   bool centred, bool reversed, bool momentArcs);

}  // namespace bw
