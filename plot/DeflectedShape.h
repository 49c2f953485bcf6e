#pragma once
// The deflected shape of the shown case (diagram kind 18): every member and spring member
// drawn in its displaced position, magnified so that the largest displacement shows, with
// rigid end offsets as straight links from the displaced joints; coloured segment by
// segment by the overlay component when one is chosen, with the texts of its colour bar.
#include "core/files/Colour.h"
#include "core/geometry/Vector3D.h"
#include "core/settings/IntRect.h"
#include "graphics/DrawTarget.h"
#include "mechanics/along/DiagramTypes.h"
#include "plot/PlotDrawing.h"

namespace bw {

class TgmPicture;
class TViewState;
struct TResultSlot;

// The overlay's colours: the signed scale runs yellow to red above zero and cyan to blue
// below, the absolute scale blue to red.
inline constexpr TColour kOverlayRed{0xFFFF, 0, 0, 0};
inline constexpr TColour kOverlayYellow{0xFFFF, 0xFFFF, 0, 0};
inline constexpr TColour kOverlayCyan{0, 0xFFFF, 0xFFFF, 0};
inline constexpr TColour kOverlayBlue{0, 0, 0xFFFF, 0};

// Points per member: 2 for an envelope time-history item, else PlotPrecision.
int DeflectedShapePoints(const TPlotDrawing& drawing);
// The family whose maxima the shape's scale and the overlay ranges read: nonlinear static
// counts as static.
int ResultFamilyIndex(int family);
// The largest displacement of the key's family: of its joints, or for static results of
// its joints or along its members.
double LargestDisplacement(const TPlotDrawing& drawing);
// Model length per metre of displacement: f >= 0 of the kind's scale factor draws the
// largest displacement f x |DiagramHeight| pixels long, f < 0 magnifies |f| times; negated
// when DiagramHeight is negative. 0 when there is no displacement to scale by. The
// deflected shape reads its own kind's factor, the rendered solids the shown kind's.
double DeflectedShapeScale(const TPlotDrawing& drawing, const TViewState& view, int kind = kDeflectionDiagram);
// The joint's three translations in the slot; zeros beyond its arrays.
TPoint3D JointDisplacementVector(const TResultSlot& slot, int joint);

// The colour of a segment whose overlay value is `value` on a scale up to `range`: on
// the signed scale yellow to red above zero and cyan to blue below, on the absolute
// scale blue to red; `heightRatio` is |DiagramHeight| / StandardDiagramHeight.
TColour OverlaySegmentColour(double value, double range, int colourScale, double heightRatio);

void DrawDeflectedShape(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view, int points,
                        TgmPicture* picture);

// The overlay's colour bar in the rectangle, for the colour scale's mode.
void DrawOverlayColourBar(TDrawTarget& dc, int colourScale, const TIntRect& bar);
// The texts beside the overlay colour bar `bar`: the range at the top, its negative (or
// "0" on the absolute scale) at the bottom, the component's name and unit at the middle.
void DrawOverlayLegend(TDrawTarget& dc, const TIntRect& bar, int component, double range, int colourScale,
                       const TNumericsFormat& numbers);

}  // namespace bw
