#pragma once
// Small helpers of the plot drawing: the standard diagram height, points between two
// screen points, and the "C"/"T" letter after an axial value.
#include <string>

#include "core/files/Colour.h"
#include "core/geometry/PlaneGeometry.h"
#include "model/queries/ModelExtents.h"

namespace bw {

class TDrawTarget;
struct TNumericsFormat;
class TViewState;
struct TPlotState;

// The screen height of the largest diagram value for a model whose projection spans
// `extent` pixels at its larger side: 2 pixels below 20, else 6.6 % of it, never below 2.
int StandardDiagramHeightOfExtent(int extent);
// Projects the eight corners of the model's box through the view and sets the state's
// StandardDiagramHeight from the larger side of the box around them; returns it.
int ComputeStandardDiagramHeight(TPlotState& state, const TViewState& view, const TModelBox& box);

// The point a fraction t of the way from a to b, each coordinate rounded half away from zero.
TIntPoint InterpolateScreenPoint(const TIntPoint& a, const TIntPoint& b, double t);

// The pale tint of a diagram's colour that the area under its curve is filled with.
TColour DiagramFillColour(const TColour& colour);

// The letter after the label of an axial diagram (kinds 5, 7 to 10 and 13 to 17): "T" for
// tension, "C" for compression as the "Tension Positive" preference signs the value; empty
// for the other kinds.
std::string AxialSenseLetter(int kind, double value, bool tensionPositive);
// The value label of a diagram of `kind` (DrawValueLabel of |value| in the unit of
// `labelKind`, at `text` on the side away from `base`), with the axial letter after it.
void DrawTensionCompressionLabel(TDrawTarget& dc, int kind, int labelKind, const TIntPoint& base,
                                 const TIntPoint& text, double value, bool tensionPositive,
                                 const TNumericsFormat& numbers);

}  // namespace bw
