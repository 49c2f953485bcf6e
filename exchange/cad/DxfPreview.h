#pragma once
// A preview of the drawing store through a view: its lines, its polylines and its circles
// (as octagons), with the view's clipping rule: the clipping frame off draws everything,
// gray draws what lies outside the clipping box in gray, invisible draws only what lies
// inside.
#include "core/files/Colour.h"
#include "core/geometry/Vector3D.h"

namespace bw {

class TDrawTarget;
class TViewState;

inline constexpr TColour kDxfInsideColour{0, 0, 0, 0};
inline constexpr TColour kDxfOutsideColour{0xBFFF, 0xBFFF, 0xBFFF, 0};

// The target's pen and colours are as they were afterwards.
void DrawDXFGeometry(TViewState& state, TDrawTarget& target);
// The segment from the current position (p) to q, by the clipping rule; a segment left out
// still moves the position to q.
void DrawDXFSegment(TViewState& state, TDrawTarget& target, const TPoint3D& p, const TPoint3D& q);

}  // namespace bw
