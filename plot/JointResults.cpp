/*
 * Turns the joint values of the result slot picked by the drawing's key into arrows, texts and a
 * hit test. Drawing and picking of reactions follow the same path: SupportJoints lists the joints,
 * JointReactions fetches six values, and ReactionArrowVector sizes and turns each arrow, so a
 * symbol is picked where it is drawn. The displacement and hover texts read the slot directly.
 * Slots hold six consecutive values per joint, with joints and components counted from 1. A
 * missing slot draws nothing and leaves a base text as it was.
 */
#include "plot/JointResults.h"

#include <cmath>
#include <set>

#include "controls/BusyState.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "graphics/ModelArrows.h"
#include "graphics/ViewState.h"
#include "mechanics/geometry/JointAxes.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/records/FrameModel.h"
#include "plot/DeflectedShape.h"
#include "plot/PlotDefinitions.h"
#include "plot/PlotState.h"
#include "resources/StringIds.h"
#include "results/ResultQueries.h"
#include "results/ResultsStore.h"
#include "graphics/ViewExtents.h"
#include "views/ArrowHelpers.h"
#include "views/Picking.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "views/ColourSettings.h"
#include "views/DrawHelpers.h"
#include "views/StructureDrawing.h"
#include "views/TextRuns.h"

namespace bw {

namespace {

// Least magnitude an arrow's value is scaled down to, so that its vector keeps a direction.
constexpr double kSmallestArrowValue = 1e-6;
constexpr int kDeflectionComponent = 20;
constexpr int kNonDimensionalComponent = 0;
constexpr int kModeShapeKind = 1;

bool HasOwnAxes(const TFrameModel& model, int j) { return model.Joints.At(j).HasLocalAxes(); }
bool IsInactive(const TFrameModel& model, int j) {
    return (model.Joints.At(j).JointFlags & JointFlag::Inactive) != 0;
}

// The set merges supports and springs, so a joint with both, or with several springs, appears
// once. Joint numbers outside the model are dropped, which lets callers index Joints without a
// check. The ascending order also fixes each support's place among the prepared labels.
std::set<int> SupportJoints(const TFrameModel& model) {
    std::set<int> joints;
    for (int i = 1; i <= model.Supports.Count(); ++i) joints.insert(model.Supports.At(i).Joint);
    for (int i = 1; i <= model.Springs.Count(); ++i) joints.insert(model.Springs.At(i).Joint);
    std::erase_if(joints, [&](int j) { return j < 1 || j > model.Joints.Count(); });
    return joints;
}

}  // namespace

bool HasReactions(const TFrameModel& model, int joint) { return SupportJoints(model).contains(joint); }

namespace {

// The value that gets a full-size arrow. Taking the larger of the family's own and the static
// maximum keeps arrows comparable between cases: with 40 in the family and 100 in static, a
// reaction of 40 is drawn at 0.4. A negative family index counts as zero, and a result of zero is
// handled by ReactionArrowVector.
double ReferenceReaction(const TResultsStore& store, const ResultKey& key, bool moment) {
    const int family = TResultsStore::FamilyOf(key);
    auto largest = [&](int f) {
        if (f < 0) return 0.0;
        const TResultFamily& r = store.Family(f);
        return moment ? r.largestReactionMoment : r.largestReactionForce;
    };
    // Forces share the static family's scale with nonlinear results; moments keep their own.
    const int own = moment ? family : ResultFamilyIndex(family);
    return std::max(largest(own), largest(ResultFamily::Static));
}

// A mode shape has no unit: its values are written as the Result window's table writes
// them; a case's in the deflection unit.
std::string DisplacementLabel(const ResultKey& key, double value, const TNumericsFormat& numbers) {
    if (key.kind == kModeShapeKind) return FormatResultValue(kNonDimensionalComponent, value, numbers);
    return TrimTrailingZeros(FormatResultValue(kDeflectionComponent, value, numbers), numbers);
}

std::string UnitOf(int component) { return component <= 3 ? ForceUnitText() : MomentUnitText(); }

}  // namespace

bool JointReactions(const TPlotDrawing& drawing, int joint, double reactions[6]) {
    const TResultSlot* slot = drawing.store.SlotFor(drawing.key);
    // Joint 3 occupies elements 12 to 17, so the slot must hold at least 18 values. On false the
    // caller's array is left untouched.
    if (!slot || slot->reactions.size() < static_cast<std::size_t>(6 * joint)) return false;
    for (int k = 0; k < 6; ++k) reactions[k] = slot->reactions[6 * (joint - 1) + k];
    if (HasOwnAxes(drawing.model, joint)) VectorDirection(JointAxisAngles(drawing.model, joint), reactions);
    return true;
}

bool ReactionArrowVector(const TPlotDrawing& drawing, int joint, int i, const double reactions[6], double& value,
                         TPoint3D& vector, double& size) {
    double v = reactions[i - 1];
    // Tested before scaling, so an arrow does not drop out at the small heights of an animation.
    if (std::fabs(v) <= kLeastReaction) return false;
    const TPlotState& plot = drawing.plot;
    // The magnitude of the height is used, so a negative diagram height does not reverse the
    // arrows.
    if (plot.StandardDiagramHeight > 0) v *= std::fabs(static_cast<double>(plot.DiagramHeight)) / plot.StandardDiagramHeight;
    // At height zero the product is a signed zero; copysign keeps the reaction's sign, so -50
    // becomes -0.000001 and not a vector without direction.
    if (std::fabs(v) < kSmallestArrowValue) v = std::copysign(kSmallestArrowValue, v);
    value = reactions[i - 1];
    const double reference = ReferenceReaction(drawing.store, drawing.key, i > 3);
    // Without a reference there is nothing to divide by, and the arrow gets full size with the
    // sign of its value.
    size = reference > 0.0 ? v / reference : std::copysign(1.0, v);
    double w[3] = {0.0, 0.0, 0.0};
    // Moments reuse the three axes of the forces: component 5 gives index 1, the y axis, just as
    // component 2 does.
    w[(i - 1) % 3] = drawing.LongestMember() * size * 0.5;
    // The components were taken in the joint's own axes by JointReactions, so the vector has to be
    // turned back into model axes for drawing and picking.
    if (HasOwnAxes(drawing.model, joint)) VectorTransform3(JointAxisAngles(drawing.model, joint), w);
    vector = {w[0], w[1], w[2]};
    return true;
}

std::string JointResultText(int component, double value, const TNumericsFormat& numbers) {
    return component <= 3 ? FormatForce(value, numbers) : FormatMoment(value, numbers);
}

void DrawSupportReactions(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view) {
    const TResultSlot* slot = drawing.store.SlotFor(drawing.key);
    if (!slot) return;
    const TDrawState saved = dc.GetDrawState();
    const TColour foreground = dc.GetTextColour();
    const TFrameModel& model = drawing.model;
    const bool deflected = drawing.plot.ShownDiagramKind == kDeflectionDiagram;
    const double scale = deflected ? DeflectedShapeScale(drawing, view) : 0.0;
    const bool momentArcs = ResultDisplayPreferences().momentArcs != 0;
    // The ramp's deep end: a small reaction's pale arrow still gets a value one can read.
    const TColour valueColour = RedRampColour(1.0, 0.0, 1.0);
    dc.SetTextColour(valueColour);
    TTextRuns* texts = drawing.reactionTexts;
    if (texts) texts->UseKey(dc);
    // Each support's six labels keep their places among the texts while it stays a support.
    int support = 0;
    // Supports standing behind one another in a plane view write their values one beyond
    // the other along the arrows, not over each other.
    TLabelPlaces places;
    for (int j : SupportJoints(model)) {
        // Counted before the skips below, so hiding a joint does not shift the label numbers of
        // the supports after it.
        ++support;
        if (!drawing.JointShown(j) || IsInactive(model, j)) continue;
        TPoint3D p = model.Joints.At(j).Position;
        // The arrow's base moves with the displaced joint, at the same scale as the deflected
        // shape. PickReactionSymbol repeats this step, and the two must stay alike.
        if (deflected) p = AddVectors(p, ScaledVector(JointDisplacementVector(*slot, j), scale));
        double reactions[6];
        if (!JointReactions(drawing, j, reactions)) continue;
        for (int i = 1; i <= 6; ++i) {
            if (i <= 3 ? drawing.flags.forceReactions == 0 : drawing.flags.momentReactions == 0) continue;
            double value = 0.0, size = 0.0;
            TPoint3D w;
            if (!ReactionArrowVector(drawing, j, i, reactions, value, w, size)) continue;
            // Shading changes the arrow's colour only; the label keeps valueColour. With shading
            // off, the colour set before the loop stays in force for all arrows.
            if (drawing.flags.reactionShading != 0) dc.SetTextColour(RedRampColour(std::fabs(size), 0.0, 1.0));
            TModelArrow arrow;
            arrow.base = p;
            arrow.vector = w;
            // The label shows the magnitude, since the arrow already carries the direction.
            // Moments pass their sign separately below.
            arrow.label = JointResultText(i, std::fabs(value), drawing.numbers);
            // Six numbers belong to each support: component 2 of the third support uses 6 * 2 + 2
            // = 14.
            if (texts) arrow.preparedLabel = texts->Get(dc, 6 * (support - 1) + i, arrow.label);
            arrow.drawLabel = true;
            arrow.labelBeside = true;
            arrow.labelColour = valueColour;
            arrow.labelPlaces = &places;
            if (i <= 3) DrawForceArrow(dc, view, arrow);
            else DrawMomentArrow(dc, view, arrow, value > 0.0, momentArcs);
        }
    }
    dc.SetTextColour(foreground);
    dc.SetDrawState(saved);
}

// Applies the same joint filters, display switches and arrow vectors as DrawSupportReactions; a
// change to one belongs in the other, or clicks would miss the drawn symbols. The hit is cleared
// first, so it holds joint 0 and component 0 whenever the result is false.
bool PickReactionSymbol(const TPlotDrawing& drawing, const TPicker& picker, const TViewState& view, int x, int y,
                        int tolerance, int mode, int excluded, const std::function<bool(int)>& accept,
                        TReactionHit& hit) {
    hit = {};
    const TResultSlot* slot = drawing.store.SlotFor(drawing.key);
    if (!slot || drawing.key.kind == kModeShapeKind || drawing.plot.ShownDiagramKind <= 0) return false;
    const TIntRect rect = GetViewDrawRect(view);
    if (x < rect.left || x >= rect.right || y < rect.top || y >= rect.bottom) return false;
    const TFrameModel& model = drawing.model;
    const bool deflected = drawing.plot.ShownDiagramKind == kDeflectionDiagram;
    const double scale = deflected ? DeflectedShapeScale(drawing, view) : 0.0;
    const int type = view.Projection();
    bool found = false;
    double bestDepth = 0.0;
    for (int j : SupportJoints(model)) {
        if (j == excluded || (accept && !accept(j)) || !drawing.JointShown(j) || IsInactive(model, j)) continue;
        TPoint3D p = model.Joints.At(j).Position;
        if (deflected) p = AddVectors(p, ScaledVector(JointDisplacementVector(*slot, j), scale));
        double reactions[6];
        if (!JointReactions(drawing, j, reactions)) continue;
        int component = 0;
        // Stops at the first component that is hit, so where a joint's force arrow and moment
        // symbol overlap the force wins.
        for (int i = 1; i <= 6 && component == 0; ++i) {
            if (i <= 3 ? drawing.flags.forceReactions == 0 : drawing.flags.momentReactions == 0) continue;
            double value = 0.0, size = 0.0;
            TPoint3D w;
            if (!ReactionArrowVector(drawing, j, i, reactions, value, w, size)) continue;
            const bool on = i <= 3 ? picker.ForceArrowHit(p, w, false, x, y, rect, tolerance)
                                   : picker.MomentArrowHit(p, w, false, x, y, rect, tolerance);
            if (on) component = i;
        }
        if (component == 0) continue;
        const double depth = picker.JointDepth(j);
        // The first hit is taken whatever its depth. In nearest mode, front to right views then
        // prefer the greater depth and the remaining plane views the smaller: depths 4 and then 7
        // select the second joint in the former and keep the first in the latter. Equal depths
        // keep the lower joint number.
        const bool better = !found || (mode == kPickNearest && ((type >= kFrontView && type <= kRightView && depth > bestDepth) ||
                                                                (type > kRightView && type < k3DView && depth < bestDepth)));
        if (better) hit = {j, component}, bestDepth = depth;
        found = true;
        // Depths are not compared in the 3D view, so looking beyond the first hit would change
        // nothing.
        if (mode == kPickFirst || type == k3DView) break;
    }
    return found;
}

void DrawJointDisplacementTexts(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view) {
    const TResultSlot* slot = drawing.store.SlotFor(drawing.key);
    if (!slot) return;
    const TFrameModel& model = drawing.model;
    for (int j = 1; j <= model.Joints.Count(); ++j) {
        if (!drawing.JointShown(j)) continue;
        // The text stands at the undeformed joint position, not on the deflected shape.
        const TIntPoint at = view.ProjectToScreen(model.Joints.At(j).Position);
        // Joints off the screen are passed over before any text is formatted, which saves work in
        // large models.
        if (!PointOnScreen(dc, at, true)) continue;
        PumpProgress();
        const TPoint3D d = JointDisplacementVector(*slot, j);
        std::string text;
        for (double v : {d.x, d.y, d.z}) {
            if (!text.empty()) text += ",";
            text += DisplacementLabel(drawing.key, v, drawing.numbers);
        }
        dc.MoveTo(at.x, at.y);
        dc.DrawText(text);
    }
}

std::string PlotJointText(const TPlotDrawing& drawing, int joint, const std::string& base, bool rotations) {
    std::string text = base;
    if (drawing.plot.ShownDiagramKind != kDeflectionDiagram) return text;
    const TResultSlot* slot = drawing.store.SlotFor(drawing.key);
    if (!slot || slot->displacements.size() < static_cast<std::size_t>(6 * joint)) return text;
    for (int k = 1; k <= 3; ++k) {
        const int component = rotations ? k + 3 : k;
        // With rotations, k = 2 means component 5; for joint 3 that is element 6 * 2 + 4 = 16.
        const double v = slot->displacements[6 * (joint - 1) + component - 1];
        const std::string name = rotations ? GetStrMenuText(texts::PlotWindowTexts::Rx + (k - 1))
                                           : JointComponentName(k, false);
        text += ", " + name + "=" +
                (rotations ? FormatRotation(v, drawing.numbers) + " " + RotationUnitText()
                           : FormatDeflection(v, drawing.numbers) + " " + DeflectionUnitText());
    }
    return text;
}

std::string ReactionHoverText(const TPlotDrawing& drawing, int joint, const std::string& base, bool otherAxes) {
    std::string text = base;
    const TResultSlot* slot = drawing.store.SlotFor(drawing.key);
    if (!slot || slot->reactions.size() < static_cast<std::size_t>(6 * joint)) return text;
    double r[6];
    // Copied from the slot and not through JointReactions, which would already have turned the
    // values into the joint's own axes.
    for (int k = 0; k < 6; ++k) r[k] = slot->reactions[6 * (joint - 1) + k];
    const bool own = HasOwnAxes(drawing.model, joint);
    // Own axes are used by default when the joint has them, and otherAxes flips the choice. A
    // joint with own axes then shows the values as stored; one without them is turned by
    // JointOrientation instead.
    const bool local = own != otherAxes;
    if (local) VectorDirection(own ? JointAxisAngles(drawing.model, joint) : JointOrientation(drawing.model, joint), r);
    for (int i = 1; i <= 6; ++i) {
        if (i <= 3 ? drawing.flags.forceReactions == 0 : drawing.flags.momentReactions == 0) continue;
        // Tested after the turn, so a component can be listed in one set of axes and left out in
        // the other. The sign is kept here, unlike in the arrow labels, because no arrow shows it.
        if (std::fabs(r[i - 1]) <= kLeastReaction) continue;
        text += ", " + ReactionComponentName(i, local) + "=" + JointResultText(i, r[i - 1], drawing.numbers) + " " +
                UnitOf(i);
    }
    return text;
}

}  // namespace bw
