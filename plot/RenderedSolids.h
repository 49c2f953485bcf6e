#pragma once
// The plot window's rendered members: each member a solid of its section along the
// deflected shape of the shown case, its rings displaced by the member's deflections at
// PlotPrecision stations and turned by its twist, all magnified as the shown diagram is,
// and its faces coloured by the overlay component when one is chosen. A nonlinear result
// with the "P-D" setting bends its members about their displaced axes.
#include "plot/PlotDrawing.h"
#include "plot/StructureDiagrams.h"
#include "views/RenderedMembers.h"

namespace bw {

class TViewState;

// The overlay value a vertex or face shows for the component's value v, on a colour
// scale from `lower` to `upper` at animation fraction f (|DiagramHeight| over the
// standard height): on the absolute scale f x (|v| - lower) x 2 / range - 1, on the
// signed scale f x v x 2 / range. A range of 0 shows the scale's zero end.
double SolidOverlayValue(double v, double upper, double lower, int colourScale, double f);

// The displacement in global axes of the point at fraction t along member m of a "P-D"
// result, from `along`, its member-axis deflection as the member's values give it: the
// chord's motion between the end displacements `ends` (global axes at the member ends),
// which those values hold in the member's own axes, and the bending about the chord,
// which they hold in the axes of the member displaced by `ends`.
TPoint3D DisplacedAxesDeflection(const TFrameModel& model, int m, const TVector12& ends, double t,
                                 const TPoint3D& along);

class TDeflectedSolids : public TSolidShape {
public:
    // The drawing's plot state (stations, diagram height, overlay) as it stands now; the
    // drawing's member values read the case's loads through an index while the shape
    // lives.
    TDeflectedSolids(const TPlotDrawing& drawing, const TViewState& view);

    int Rings() const override { return rings_; }
    TSceneColouring Colouring(bool shading, const TColour& member) const override;
    void Path(int m, double h, bool values, TSolidPath& path) override;

    // Model length per metre of displacement, as the shown diagram kind is scaled.
    double Scale() const { return scale_; }

private:
    const TPlotDrawing& drawing_;
    // The members' loads found once for the whole scene.
    TPassLoadIndex loads_;
    int rings_;
    double scale_;
    // The overlay component (0 none) and its colour scale.
    int component_ = 0;
    double upper_ = 0.0;
    double lower_ = 0.0;
    double fraction_ = 1.0;
    // The shown case is a nonlinear one with the "P-D" setting.
    bool displacedAxes_ = false;
    // Kept from one member to the next.
    std::vector<double> stations_, dx_, dy_, dz_, twist_, overlay_;
};

}  // namespace bw
