#pragma once
// The results that belong to joints in the plot window's structure view: reaction arrows
// with their values at every support and spring joint, sized against the family's largest
// reactions and drawn on the deflected shape while Deflection is shown; the displacement
// texts of the Deflection labels; and the joint and reaction hover texts.
#include <functional>
#include <string>

#include "core/geometry/Vector3D.h"
#include "graphics/DrawTarget.h"
#include "plot/PlotDrawing.h"

namespace bw {

class TPicker;
class TViewState;

// Reactions of magnitude up to this get neither arrow nor text.
constexpr double kLeastReaction = 0.01;

// A support or spring joint: one with reactions.
bool HasReactions(const TFrameModel& model, int joint);

// The arrow of reaction component i (1..6) of `reactions` at joint j: false for a value
// of magnitude kLeastReaction or less; else the value (grown with the animation's
// DiagramHeight), the model vector (half the longest member for the largest reaction of
// the family, in the joint's own axes when it has them) and its relative size.
bool ReactionArrowVector(const TPlotDrawing& drawing, int joint, int i, const double reactions[6], double& value,
                         TPoint3D& vector, double& size);

// The six reactions of joint j in the key's slot, in the joint's own axes when it has them.
bool JointReactions(const TPlotDrawing& drawing, int joint, double reactions[6]);

// A reaction component's value (1-3 forces, 4-6 moments) in its display unit.
std::string JointResultText(int component, double value, const TNumericsFormat& numbers);

// Every visible, active support and spring joint's reaction arrows and values, each value
// moved on along its arrow clear of the values written before it.
void DrawSupportReactions(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view);
// Each visible joint's dx, dy and dz beside it.
void DrawJointDisplacementTexts(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view);

// A reaction symbol of the structure view: the joint and its component 1..6.
struct TReactionHit {
    int joint = 0;
    int component = 0;
};
// The reaction arrow or moment symbol within `tolerance` pixels of (x, y) inside the
// view's drawing rectangle, when the case is not a mode shape and a diagram is shown:
// forces before moments, as the display switches show them. Mode kPickFirst takes the
// first joint's hit, kPickNearest the one nearest the viewer in a plane projection.
// `excluded` (0 none) and `accept` (when set) leave joints out.
bool PickReactionSymbol(const TPlotDrawing& drawing, const TPicker& picker, const TViewState& view, int x, int y,
                        int tolerance, int mode, int excluded, const std::function<bool(int)>& accept,
                        TReactionHit& hit);

// `base` (the joint's own name) followed by its displacements while Deflection is shown:
// ", dx=" .. ", dz=" in the deflection unit, or with `rotations` ", øx=" .. ", øz=".
std::string PlotJointText(const TPlotDrawing& drawing, int joint, const std::string& base, bool rotations);
// `base` followed by the reaction components above kLeastReaction that the display
// switches show, in the joint's own axes (primed names) when it has them unless
// `otherAxes`, or, with `otherAxes`, in the axes it does not use.
std::string ReactionHoverText(const TPlotDrawing& drawing, int joint, const std::string& base, bool otherAxes);

}  // namespace bw
