#pragma once
// Where a model window shows an item, in screen coordinates: a joint, a point along a
// member, a point of the projection plane and the middle of an edge of the grid. Other
// code asks for them to place its own things beside the window's picture. Joints and
// members are read from what the window last drew (its cached joint points).
#include <cstdint>

#include "core/geometry/PlaneGeometry.h"

namespace bw {

class TDrawTarget;
class TFrameModel;
class TViewPoints;
class TViewState;

struct TItemPositionView {
    const TFrameModel& model;
    const TViewState& state;
    const TViewPoints& points;
    // The context the window draws on.
    const TDrawTarget& dc;
    // Where the client area's (0, 0) lies on the screen.
    TIntPoint clientOrigin;
};

// Joint j's cached point in the window's current projection; the client origin for a
// number the model does not hold.
TIntPoint JointScreenPosition(const TItemPositionView& view, int joint);
// The point `percent` % of the way from member m's end 1 to its end 2, rigid offsets
// included, each coordinate truncated toward zero; 50 % for a percentage outside 1..99;
// the client origin for a number the model does not hold.
TIntPoint MemberScreenPosition(const TItemPositionView& view, int member, int percent);
// A point of the projection plane given by two coordinates in 1/100000 of the display
// length unit: (x, z) in the top and bottom views, (z, y) in the right and left views,
// (x, y) in the front and rear views. The 3D projection has no such plane: there the
// window's current drawing position.
TIntPoint PlanePointScreenPosition(const TItemPositionView& view, int32_t first, int32_t second);

enum class TGridEdge { Top, Bottom, Left, Right };
// The middle of one edge of the rectangle that the grid lines of the current projection
// span; the client origin while the projection has no grid lines.
TIntPoint GridEdgeScreenPosition(const TItemPositionView& view, TGridEdge edge);

}  // namespace bw
