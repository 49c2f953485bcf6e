/*
 * Draws the picked joint of a frame model with its results: a small picture of the joint and its
 * members, a table of six rows and, depending on the case, reaction arrows or a history graph.
 * DrawJointView checks the joint number once and hands it to the displacement or the reaction
 * view, which index the model with it unchecked. JointViewShowsDisplacements makes that choice for
 * the layout request as well, so the layout and the drawing agree. JointHistoryShown decides in
 * the same way for both views whether a graph appears. Joints, rows and components count from 1,
 * the arrays behind them from 0.
 */
#include "plot/JointViews.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/NumberFormat.h"
#include "graphics/DrawScopes.h"
#include "graphics/ViewState.h"
#include "mechanics/geometry/JointAxes.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/records/FrameModel.h"
#include "model/steps/StepManager.h"
#include "plot/DeflectedShape.h"
#include "plot/JointResults.h"
#include "plot/MemberView.h"
#include "plot/PlotDefinitions.h"
#include "plot/PlotState.h"
#include "results/ResultsStore.h"
#include "results/TimeHistoryResults.h"
#include "views/ArrowHelpers.h"

namespace bw {

namespace {

// Compared with the kind of the result key; the three codes below go to FormatResultValue.
constexpr int kModeShapeKind = 1;
constexpr int kNonDimensional = 0;
constexpr int kDeflectionCode = 20;
constexpr int kRotationCode = 22;
// The deformed picture moves the largest displacement this many pixels.
constexpr int kDeformedPixels = 18;
// Reactions up to this get no arrow in the joint view; their rows still show them.
constexpr double kLeastArrowReaction = 0.00001;
// The screen length of a reaction arrow.
constexpr int kArrowPixels = 40;
constexpr int kHeadLength = 5, kHeadHalfWidth = 2;

int Round(double v) { return static_cast<int>(std::lround(v)); }

// The model length that the view draws `pixels` long: by the longest projected unit axis.
double ModelLengthOfPixels(const TViewState& view, int pixels) {
    // Subtracting the projected origin leaves only the length of each axis on the screen, wherever
    // the view is placed.
    const TIntPoint o = view.ProjectToScreen(TPoint3D{0.0, 0.0, 0.0});
    double longest = 0.0;
    // Taking the longest of the three keeps an axis that points at the viewer from spoiling the
    // measure. If the longest shows 20 pixels, 40 pixels are 2 model units.
    for (const TPoint3D& u : {TPoint3D{1.0, 0.0, 0.0}, TPoint3D{0.0, 1.0, 0.0}, TPoint3D{0.0, 0.0, 1.0}}) {
        const TIntPoint p = view.ProjectToScreen(u);
        longest = std::max(longest, std::hypot(double(p.x - o.x), double(p.y - o.y)));
    }
    // Zero when all three axes fall on the origin's pixel, which also avoids a division by zero.
    return longest > 0.0 ? pixels / longest : 0.0;
}

// The far end joints of the members at the joint.
std::vector<int> FarJoints(const TFrameModel& model, int joint) {
    std::vector<int> far;
    // Numbers outside the model's joints are dropped. A joint reached by two members is listed
    // twice.
    for (int i = 1; i <= model.Joints.At(joint).ConnectedMembers.Count; ++i)
        if (const int j = model.OtherEndJoint(joint, i); j >= 1 && j <= model.Joints.Count()) far.push_back(j);
    return far;
}

// Text is placed by its baseline, hence the ascent below the row's top. Values are right-aligned:
// with the cell ending at 200, a text 35 wide starts at 165.
void DrawRow(TDrawTarget& dc, const TPlotLayout& layout, int row, const std::string& name, const std::string& value,
             const std::string& unit, const std::string& at) {
    const int baseline = layout.Row(row).top + dc.GetTextMetrics().ascent;
    const TIntRect valueCell = layout.ValueCell(row);
    dc.DrawTextAt(layout.NameCell(row).left, baseline, name);
    dc.DrawTextAt(valueCell.right - dc.GetTextWidth(value), baseline, value);
    dc.DrawTextAt(layout.UnitCell(row).left, baseline, unit);
    if (!at.empty()) dc.DrawTextAt(layout.AtCell(row).left, baseline, at);
}

std::string EnvelopeAt(const TPlotDrawing& drawing, const TResultsFile* file, int value, int joint, int component) {
    // Without a file or an envelope the text is empty, and DrawRow leaves that cell alone.
    if (!file || !drawing.envelope) return {};
    return EnvelopeSourceText(*file, drawing.key, value, joint, component);
}

// The six reactions, in the joint's own axes (primed names) when it has them.
void DrawReactionTable(const TPlotDrawing& drawing, TDrawTarget& dc, const TPlotLayout& layout,
                       const TResultsFile* file, int joint) {
    double reactions[6] = {};
    // Without reactions no row is drawn at all.
    if (!JointReactions(drawing, joint, reactions)) return;
    const bool own = drawing.model.Joints.At(joint).HasLocalAxes();
    for (int i = 1; i <= 6; ++i)
        DrawRow(dc, layout, i, ReactionComponentName(i, own),
                JointResultText(i, reactions[i - 1], drawing.numbers),
                ReactionUnitText(i), EnvelopeAt(drawing, file, EnvelopeValue::Reaction, joint, i));
}

}  // namespace

int JointHistoryShown(const TPlotDrawing& drawing, bool reactions) {
    if (drawing.key.kind == 2 && !drawing.envelope)
        return reactions ? JointHistoryKind::TimeHistoryReactions : JointHistoryKind::TimeHistoryDisplacements;
    const TStepManager* steps = drawing.steps;
    // The steps pointer may be null, so it is tested before its members are read.
    if (IsStaticKey(drawing.key) && steps && steps->ResultsPresent && steps->Count() > 0)
        return reactions ? JointHistoryKind::StepReactions : JointHistoryKind::StepDisplacements;
    return JointHistoryKind::None;
}

bool ShowsJointHistory(const TPlotDrawing& drawing) {
    // The flag selects which quantity the graph shows, not whether there is one, so false answers
    // for both views.
    return JointHistoryShown(drawing, false) != JointHistoryKind::None;
}

void DrawJointHistoryArea(const TPlotDrawing& drawing, TDrawTarget& dc, const TIntRect& rect, int kind, int joint,
                          int item) {
    drawing.plot.JointHistory.Draw(dc, kind, joint, item, rect, drawing.history);
}

bool JointViewShowsDisplacements(const TFrameModel& model, const TPlotState& plot) {
    return plot.ShownDiagramKind == kDeflectionDiagram || !HasReactions(model, plot.Picked.Joint);
}

TPlotLayoutRequest JointViewLayoutRequest(const TPlotDrawing& drawing, const TIntRect& view) {
    TPlotLayoutRequest request;
    request.view = view;
    request.viewMode = PlotViewMode::Joint;
    request.deflections = JointViewShowsDisplacements(drawing.model, drawing.plot);
    request.envelope = drawing.envelope;
    return request;
}

void DrawJointView(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view, const TPlotLayout& layout,
                   const TResultsFile* file) {
    const int joint = drawing.plot.Picked.Joint;
    if (joint < 1 || joint > drawing.model.Joints.Count()) return;
    if (JointViewShowsDisplacements(drawing.model, drawing.plot))
        DrawJointDisplacementView(drawing, dc, view, layout, file, joint);
    else
        DrawJointReactionView(drawing, dc, view, layout, file, joint);
}

void DrawJointDisplacementView(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view,
                               const TPlotLayout& layout, const TResultsFile* file, int joint) {
    const TFrameModel& model = drawing.model;
    const TResultSlot* slot = drawing.store.SlotFor(drawing.key);
    // The slot holds six values per joint in joint order, so joint 3 needs at least 18.
    if (!slot || slot->displacements.size() < static_cast<std::size_t>(6 * joint)) return;
    const std::vector<int> far = FarJoints(model, joint);
    // The largest single component over this joint and its neighbours, not the length of a vector.
    // A joint that moves equally along all three axes therefore moves about 1.7 times as far as
    // the largest component.
    double largest = 0.0;
    auto grow = [&](int j) {
        const TPoint3D d = JointDisplacementVector(*slot, j);
        largest = std::max({largest, std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)});
    };
    grow(joint);
    for (int j : far) grow(j);
    // If 18 pixels are 0.9 model units and the largest component is 0.03, the scale is 30. With no
    // displacement it is 0, and the deformed lines fall on the undeformed ones.
    const double scale = largest > 0.0 ? ModelLengthOfPixels(view, kDeformedPixels) / largest : 0.0;
    auto at = [&](int j) { return model.Joints.At(j).Position; };
    auto deformed = [&](int j) { return AddVectors(at(j), ScaledVector(JointDisplacementVector(*slot, j), scale)); };
    std::vector<TIntPoint> points{view.ProjectToScreen(at(joint))};
    for (int j : far) {
        points.push_back(view.ProjectToScreen(at(j)));
        points.push_back(view.ProjectToScreen(deformed(j)));
    }
    // Both shapes go through this one box, so the points it is made from must be collected first.
    const TKeyPictureBox box(points, layout.backButton);
    auto line = [&](const TPoint3D& a, const TPoint3D& b, int pen) {
        const TIntPoint p = box.Map(view.ProjectToScreen(a)), q = box.Map(view.ProjectToScreen(b));
        dc.SetPenKind(pen);
        dc.MoveTo(p.x, p.y);
        dc.LineTo(q.x, q.y);
    };
    {
        const TDrawPenStateScope pen;
        // Members are drawn as straight lines between displaced joints; the rotations appear only
        // in the table.
        for (int j : far) {
            line(at(joint), at(j), kPenDotted);
            line(deformed(joint), deformed(j), kPenSolid);
        }
    }
    const TIntPoint p = box.Map(view.ProjectToScreen(at(joint)));
    const std::string number = FormatInteger(joint);
    dc.DrawTextAt(p.x - dc.GetTextWidth(number) - 1, p.y - 1, number);

    const bool mode = drawing.key.kind == kModeShapeKind;
    for (int i = 1; i <= 6; ++i) {
        // Joint 3, component 2 is at index 6 * 2 + 2 - 1 = 13.
        const double v = slot->displacements[6 * (joint - 1) + i - 1];
        // All six values of a mode shape are formatted as plain numbers; otherwise 1 to 3 are
        // deflections and 4 to 6 rotations.
        const int code = mode ? kNonDimensional : i <= 3 ? kDeflectionCode : kRotationCode;
        DrawRow(dc, layout, i, JointComponentName(i, false), FormatResultValue(code, v, drawing.numbers),
                DisplacementUnitText(i), EnvelopeAt(drawing, file, EnvelopeValue::Displacement, joint, i));
    }
    if (const int history = JointHistoryShown(drawing, false); history != JointHistoryKind::None)
        DrawJointHistoryArea(drawing, dc, layout.HistoryGraphRect(), history, joint, drawing.key.index);
    // Set whether or not a graph was drawn, so the colours on leaving don't depend on the case.
    dc.SetTextColour(ColourBlack);
    dc.SetBackColour(ColourWhite);
}

void DrawJointResultArrows(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view,
                           const TPlotLayout& layout, const TResultsFile* file, int joint) {
    double reactions[6] = {};
    // This leaves out the table too, since it is drawn at the end of this function.
    if (!JointReactions(drawing, joint, reactions)) return;
    const TFrameModel& model = drawing.model;
    const bool own = model.Joints.At(joint).HasLocalAxes();
    // The arrows cross here and not at the joint's own screen point; the joint's position serves
    // only to find their directions.
    const TIntPoint c{(layout.graph.left + layout.graph.right) / 2, (layout.graph.top + layout.graph.bottom) / 2};
    const TPoint3D base = model.Joints.At(joint).Position;
    const double length = ModelLengthOfPixels(view, kArrowPixels);
    const bool momentArcs = ResultDisplayPreferences().momentArcs != 0;
    for (int i = 1; i <= 6; ++i) {
        const double v = reactions[i - 1];
        if (std::fabs(v) <= kLeastArrowReaction) continue;
        double u[3] = {0.0, 0.0, 0.0};
        // Forces and moments share the axes: components 2 and 5 both give index 1. The length is
        // the same for every reaction, so an arrow shows the sense and the table the size.
        u[(i - 1) % 3] = length * (v < 0.0 ? -1.0 : 1.0);
        // Reactions of such a joint are along its own axes, so the vector must be turned into the
        // model's axes before it is projected.
        if (own) VectorTransform3(JointAxisAngles(model, joint), u);
        const TIntPoint p0 = view.ProjectToScreen(base);
        const TIntPoint p1 = view.ProjectToScreen(AddVectors(base, TPoint3D{u[0], u[1], u[2]}));
        double dx = p1.x - p0.x, dy = p1.y - p0.y;
        if (dx == 0.0 && dy == 0.0) {
            // An axis that points at the viewer shows no force; its moment turns about c.
            if (i <= 3) continue;
            dx = kArrowPixels;
        }
        // A moment is drawn a third longer than a force, 53.3 pixels instead of 40, so it reaches
        // past a force arrow along the same axis.
        if (i > 3) dx *= 4.0 / 3.0, dy *= 4.0 / 3.0;
        // Half the length goes to each side of c. Rounding the half keeps the arrow centred: 53.3
        // / 2 becomes 27 on both sides.
        const TIntPoint a{c.x - Round(dx / 2), c.y - Round(dy / 2)}, b{c.x + Round(dx / 2), c.y + Round(dy / 2)};
        if (i <= 3) dc.DrawArrow(a.x, a.y, b.x, b.y, false, kHeadLength, kHeadHalfWidth);
        else if (momentArcs) DrawCurvedScreenArrow(dc, a.x, a.y, b.x, b.y, v > 0.0);
        else dc.DrawArrow(a.x, a.y, b.x, b.y, true, kHeadLength, kHeadHalfWidth);
    }
    // Reached even when every reaction was too small for an arrow.
    DrawReactionTable(drawing, dc, layout, file, joint);
}

void DrawJointKeyPicture(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view,
                         const TPlotLayout& layout, int joint) {
    const TFrameModel& model = drawing.model;
    auto screen = [&](int j) { return view.ProjectToScreen(model.Joints.At(j).Position); };
    // The picked joint must stay first: the loop below draws a line from points[0] to each of the
    // others.
    std::vector<TIntPoint> points{screen(joint)};
    for (int j : FarJoints(model, joint)) points.push_back(screen(j));
    const TKeyPictureBox box(points, layout.backButton);
    const TIntPoint p = box.Map(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const TIntPoint q = box.Map(points[i]);
        dc.MoveTo(p.x, p.y);
        dc.LineTo(q.x, q.y);
    }
    dc.DrawTextAt(p.x + 2, p.y - 2, FormatInteger(joint));
}

void DrawJointReactionView(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view,
                           const TPlotLayout& layout, const TResultsFile* file, int joint) {
    const bool own = drawing.model.Joints.At(joint).HasLocalAxes();
    // Tested before the history, so a mode shape gets six zero rows without units and
    // JointReactions is not called.
    if (drawing.key.kind == kModeShapeKind) {
        for (int i = 1; i <= 6; ++i)
            DrawRow(dc, layout, i, ReactionComponentName(i, own),
                    FormatResultValue(kNonDimensional, 0.0, drawing.numbers), {}, {});
    } else if (const int history = JointHistoryShown(drawing, true); history != JointHistoryKind::None) {
        // The table is drawn here because DrawJointResultArrows, which otherwise draws it, is not
        // called in this branch.
        DrawReactionTable(drawing, dc, layout, file, joint);
        DrawJointHistoryArea(drawing, dc, layout.HistoryGraphRect(), history, joint, drawing.key.index);
        dc.SetTextColour(ColourBlack);
        dc.SetBackColour(ColourWhite);
    } else {
        DrawJointResultArrows(drawing, dc, view, layout, file, joint);
    }
    // The key picture follows in all three cases, even when there were no reactions to show.
    DrawJointKeyPicture(drawing, dc, view, layout, joint);
}

}  // namespace bw
