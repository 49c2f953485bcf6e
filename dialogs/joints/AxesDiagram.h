#pragma once
// The Joint Orientation dialog's preview: the global axes and a joint's local axes turned
// by the angles typed, seen as the Frame window sees them.
#include <string>
#include <vector>

#include "controls/UserControl.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/geometry/Vector3D.h"

namespace bw {

class TViewState;

struct TAxisArrow {
    TIntPoint tip;  // from the diagram's centre, in pixels
    std::string label;
};

// The global axes 1.75 units long ("x", "y", "z"; in a plane view not the one that points
// out of the screen) and the local axes one unit long turned by the angles ("x'", "y'",
// "z'"); `unit` is in pixels.
std::vector<TAxisArrow> AxesDiagramArrows(const TViewState& view, const TPoint3D& angles, int unit);

class TAxesDiagram : public TUserControl {
public:
    TAxesDiagram(const TViewState& view, const TPoint3D& angles) : view_(view), angles_(angles) {}
    void Paint() override;

private:
    const TViewState& view_;
    const TPoint3D& angles_;
};

}  // namespace bw
