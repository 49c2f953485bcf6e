/*
 * Draws members and spring members displaced by one result slot, in a single colour or in segments
 * coloured by an overlay component. DeflectedShapeScale first turns the largest displacement into
 * a drawing factor. DrawDeflectedShape then lets workers form the members' screen points, each
 * with its own actions and work space, and draws the formed shapes in member order through one
 * TShapePen. Spring members follow as straight lines. The colour bar and legend at the end use the
 * same colours as the segments.
 */
#include "plot/DeflectedShape.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/BusyState.h"
#include "core/geometry/MemberTransform.h"
#include "graphics/Colours.h"
#include "graphics/Picture.h"
#include "graphics/ViewState.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "plot/PlotState.h"
#include "plot/StructureDiagrams.h"
#include "results/ElementEnds.h"
#include "results/ResultsStore.h"

namespace bw {

namespace {

// At or below this the largest displacement counts as none, and the scale becomes 0 instead of an
// enormous quotient.
constexpr double kNoDisplacement = 1e-20;
// Signed shares up to this take the cold blend, so a value of zero comes out cyan.
constexpr double kWarmThreshold = 0.0005;
// Components without value texts beside the colour bar: the displacements and rotations.
bool HasLegendValues(int component) { return component < 19 || component > 24; }

// The blend runs through HSV, so it passes the hues between the two colours. Outside 0..1 it stays
// at the nearer end colour.
TColour Blend(const TColour& a, const TColour& b, double t) {
    return InterpolateColour(ColourToHsv(a), ColourToHsv(b), std::clamp(t, 0.0, 1.0));
}

// The translations of end 1 start at index 0 and those of end 2 at index 6.
TPoint3D Triple(const TVector12& v, int first) { return {v[first], v[first + 1], v[first + 2]}; }

TPoint3D Displaced(const TPoint3D& p, double s, const TPoint3D& u) { return AddVectors(p, ScaledVector(u, s)); }

// Draws segments of the shape, coloured and widened as the overlay asks.
class TShapePen {
public:
    // Remembers the target's colour and pen width at this moment, so the caller must have set the
    // kind's own colour before.
    TShapePen(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view)
        : drawing_(drawing), dc_(dc), view_(view), baseColour_(dc.GetTextColour()), baseWidth_(dc.GetPenWidth()) {
        const TPlotState& plot = drawing.plot;
        component_ = plot.Overlay.Component();
        // The range check also guards the index into OverlayRange; a component outside it means no
        // overlay.
        if (component_ >= 1 && component_ <= kPlotComponentCount) range_ = plot.OverlayRange[component_];
        else component_ = 0;
        // Ties the colours to the diagram height: at half the standard height the ratio is 0.5 and
        // the colours reach half way along the scale.
        heightRatio_ = plot.StandardDiagramHeight > 0
                           ? std::fabs(static_cast<double>(plot.DiagramHeight)) / plot.StandardDiagramHeight
                           : 1.0;
        if (component_ > 0 && plot.PlotLineThickness >= 2)
            width_ = std::max(1, static_cast<int>(std::lround(plot.PlotLineThickness * drawing.penScale)));
    }
    // Restores the target on each way out, also when DrawDeflectedShape returns early.
    ~TShapePen() {
        dc_.SetTextColour(baseColour_);
        dc_.SetPenWidth(baseWidth_);
    }
    bool Overlay() const { return component_ > 0; }
    int Component() const { return component_; }

    void MoveTo(const TPoint3D& p) { MoveTo(view_.ProjectToScreen(p)); }
    void LineTo(const TPoint3D& p) { LineTo(view_.ProjectToScreen(p)); }
    void MoveTo(const TIntPoint& s) { dc_.MoveTo(s.x, s.y); }
    void LineTo(const TIntPoint& s) { dc_.LineTo(s.x, s.y); }
    void Segment(double value, const TIntPoint& s) {
        if (component_ > 0) {
            // The colour is set before the line is drawn, so the value belongs to the segment that
            // ends at `s`.
            dc_.SetTextColour(OverlaySegmentColour(value, range_, drawing_.plot.Overlay.ColourScale(), heightRatio_));
            if (width_ > 1) dc_.SetPenWidth(width_);
        }
        LineTo(s);
    }
    // From the pen's place through the points to `end`, in the kind's own colour.
    void Curve(const std::vector<TIntPoint>& points, const TIntPoint& end) {
        // The polyline begins at the target's current position, so a MoveTo must come first.
        // Without interior points it is a single line.
        curve_.assign(1, dc_.GetCurrentPosition());
        curve_.insert(curve_.end(), points.begin(), points.end());
        curve_.push_back(end);
        dc_.DrawPolyline(curve_.data(), static_cast<int>(curve_.size()));
    }
    // Offsets and spring members are drawn in the kind's own colour and pen.
    void Plain() {
        dc_.SetTextColour(baseColour_);
        dc_.SetPenWidth(baseWidth_);
    }

private:
    const TPlotDrawing& drawing_;
    TDrawTarget& dc_;
    const TViewState& view_;
    TColour baseColour_;
    int baseWidth_;
    int component_ = 0;
    double range_ = 0.0;
    double heightRatio_ = 1.0;
    int width_ = 1;
    std::vector<TIntPoint> curve_;
};

}  // namespace

// The count includes both ends, so 2 means a straight line. An envelope is drawn straight whatever
// the precision.
int DeflectedShapePoints(const TPlotDrawing& drawing) {
    return drawing.envelope ? 2 : std::max(2, drawing.plot.PlotPrecision);
}

int ResultFamilyIndex(int family) { return family == ResultFamily::Nonlinear ? ResultFamily::Static : family; }

namespace {

// The member's displacements in its own axes at the shape's interior points, evenly
// spaced between its ends.
struct TInteriorDisplacements {
    std::vector<double> stations, dx, dy, dz;

    void Evaluate(const TPlotDrawing& drawing, TModelMemberActions& actions, int member, int points) {
        const TFrameModel& model = drawing.model;
        const double length =
            Length3(SubtractVectors(MemberEndPosition(model, member, 2), MemberEndPosition(model, member, 1)));
        const int interior = std::max(0, points - 2);
        stations.resize(interior);
        // Point k lies at k / (points - 1) of the length: a length of 6 with 5 points gives 1.5, 3
        // and 4.5. Form divides the member in the same way, and the two must stay in step.
        for (int k = 1; k <= interior; ++k) stations[k - 1] = k * (length / (points - 1));
        // The vectors are used again for the next member; zeros clear out its predecessor's values
        // before new ones are asked for.
        dx.assign(interior, 0.0);
        dy.assign(interior, 0.0);
        dz.assign(interior, 0.0);
        actions.Values(drawing.key, member, ResultKind::DisplacementX, stations, dx);
        actions.Values(drawing.key, member, ResultKind::DisplacementX + 1, stations, dy);
        actions.Values(drawing.key, member, ResultKind::DisplacementX + 2, stations, dz);
    }
};

// The largest displacement along the members of the shown slot, at the points the shape
// is drawn through.
double LargestMemberDisplacement(const TPlotDrawing& drawing) {
    const int points = DeflectedShapePoints(drawing);
    // Without interior points there is nothing to measure, and 0 leaves the joints' maximum to
    // decide.
    if (points <= 2) return 0.0;
    TInteriorDisplacements along;
    double largest = 0.0;
    for (int m = 1; m <= drawing.model.Members.Count(); ++m) {
        along.Evaluate(drawing, drawing.actions, m, points);
        const auto& [stations, dx, dy, dz] = along;
        for (std::size_t k = 0; k < stations.size(); ++k) {
            // A vector is as long in the member's axes as in global ones, so no rotation is needed
            // here.
            largest = std::max(largest, std::sqrt(dx[k] * dx[k] + dy[k] * dy[k] + dz[k] * dz[k]));
        }
    }
    return largest;
}

}  // namespace

double LargestDisplacement(const TPlotDrawing& drawing) {
    const int family = TResultsStore::FamilyOf(drawing.key);
    // A key without a family yields 0, which DeflectedShapeScale turns into a scale of 0.
    if (family < 0) return 0.0;
    const double joints = drawing.store.Family(ResultFamilyIndex(family)).largestDisplacement;
    // A loaded beam sags between its joints further than they move: a static shape is
    // scaled to the larger of the joints' and the members' largest displacement, so that
    // all of it fits. A beam of a mode can bend between joints that hardly move; the
    // family's member maximum is every mode's together, so a mode is scaled to its own.
    switch (ResultFamilyIndex(family)) {
        case ResultFamily::Static:
            return std::max(joints, MaxDiagramValue(drawing.store, drawing.key, kDeflectionDiagram));
        case ResultFamily::Modes:
            return std::max(joints, LargestMemberDisplacement(drawing));
        default:
            return joints;
    }
}

double DeflectedShapeScale(const TPlotDrawing& drawing, const TViewState& view, int kind) {
    const TPlotState& plot = drawing.plot;
    const double f = drawing.ScaleFactor(kind);
    // A negative diagram height turns the shape to the opposite side.
    const double sign = plot.DiagramHeight < 0 ? -1.0 : 1.0;
    // A negative factor is a fixed magnification that does not depend on the results and follows
    // the diagram height: -50 with height 20 against a standard of 40 gives 50 * 20 / 40 = 25.
    if (f < 0.0) {
        if (plot.StandardDiagramHeight <= 0) return 0.0;
        return sign * -f * std::fabs(static_cast<double>(plot.DiagramHeight)) / plot.StandardDiagramHeight;
    }
    const double largest = LargestDisplacement(drawing);
    if (largest <= kNoDisplacement) return 0.0;
    // Otherwise the shape is fitted: the largest displacement is drawn as long as the diagram
    // height times the factor. If the height is worth 2 model units, the factor is 1 and the
    // largest displacement is 0.01, the scale is 200.
    return sign * view.ScreenToModelLength(std::abs(plot.DiagramHeight)) * f / largest;
}

TPoint3D JointDisplacementVector(const TResultSlot& slot, int joint) {
    // Joints count from 1 and take six floats each: joint 3 starts at index 12 and needs 18
    // values. A joint beyond the results gives a zero vector and so is drawn in its undisplaced
    // place.
    if (joint < 1 || slot.displacements.size() < static_cast<std::size_t>(6 * joint)) return {};
    const float* d = slot.displacements.data() + 6 * (joint - 1);
    return {d[0], d[1], d[2]};
}

TColour OverlaySegmentColour(double value, double range, int colourScale, double heightRatio) {
    // A range of 0 (no results of the component) colours as the scale's zero.
    const double t = range > 0.0 ? value / range : 0.0;
    if (colourScale == OverlayScale::Signed) {
        // The share is clamped before the height ratio is applied, and Blend clamps the product
        // again. A value of -30 in a range of 60 at ratio 1 gives -0.5, half way from cyan to
        // blue.
        const double u = heightRatio * std::clamp(t, -1.0, 1.0);
        return u > kWarmThreshold ? Blend(kOverlayYellow, kOverlayRed, u) : Blend(kOverlayCyan, kOverlayBlue, -u);
    }
    // The sign is dropped here, so -30 and 30 in a range of 60 both lie half way from blue to red.
    return Blend(kOverlayBlue, kOverlayRed, heightRatio * std::clamp(std::fabs(t), 0.0, 1.0));
}

namespace {

// A member's displaced shape as a worker forms it, drawn afterwards in member order: on
// the screen, the displaced ends, the points between them, and at an end with an offset
// its displaced joint.
struct TFormedShape {
    bool shown = false;
    double length = 0.0;  // between the member's ends
    TIntPoint start, end;
    std::vector<TIntPoint> interior;
    bool linked1 = false, linked2 = false;
    TIntPoint joint1, joint2;

    // Reads the model, the results, the view and `actions` only: safe on several threads
    // at once, each with its own actions and its own `along` to work in.
    void Form(const TPlotDrawing& drawing, const TViewState& view, TModelMemberActions& actions,
              TInteriorDisplacements& along, const TResultSlot& slot, int m, int points, double s) {
        const TFrameModel& model = drawing.model;
        // For a member that is not shown the other fields keep old contents, so the drawing step
        // must test this flag first.
        shown = !drawing.Animating() || drawing.MemberShown(m);
        if (!shown) return;
        const TMember& member = model.Members.At(m);
        const TPoint3D p1 = MemberEndPosition(model, m, 1), p2 = MemberEndPosition(model, m, 2);
        length = Length3(SubtractVectors(p2, p1));
        TVector12 u{};
        MemberEndDisplacements(model, slot, kMemberElement, m, u);
        // Applied before the ends are placed, because p1 and p2 are the member's ends, which an
        // offset sets apart from its joints.
        if (member.HasEndOffset(1) || member.HasEndOffset(2)) MemberOffsetTransform(model, kMemberElement, m, u);
        start = view.ProjectToScreen(Displaced(p1, s, Triple(u, 0)));
        end = view.ProjectToScreen(Displaced(p2, s, Triple(u, 6)));
        const auto joint = [&](int e) {
            const int j = member.EndJoint(e);
            return view.ProjectToScreen(Displaced(model.Joints.At(j).Position, s, JointDisplacementVector(slot, j)));
        };
        linked1 = member.HasEndOffset(1);
        linked2 = member.HasEndOffset(2);
        if (linked1) joint1 = joint(1);
        if (linked2) joint2 = joint(2);
        // Cleared before the early return, so a two-point shape cannot keep the points of an
        // earlier member.
        interior.clear();
        if (points <= 2) return;
        along.Evaluate(drawing, actions, m, points);
        // The same even division as the stations in Evaluate. The two ends are not part of the
        // loop; they come from the end displacements above.
        const TPoint3D step = ScaledVector(SubtractVectors(p2, p1), 1.0 / (points - 1));
        // The columns of this matrix are the member's axes in global terms, so the product below
        // turns a displacement from member to global axes.
        const TMatrix3 r = MemberAxesFromDirection(SubtractVectors(p2, p1), member.RollAngle);
        for (int k = 1; k <= points - 2; ++k) {
            const double a = along.dx[k - 1], b = along.dy[k - 1], c = along.dz[k - 1];
            const TPoint3D global{r[0][0] * a + r[0][1] * b + r[0][2] * c, r[1][0] * a + r[1][1] * b + r[1][2] * c,
                                  r[2][0] * a + r[2][1] * b + r[2][2] * c};
            interior.push_back(view.ProjectToScreen(Displaced(AddVectors(p1, ScaledVector(step, k)), s, global)));
        }
    }
};

}  // namespace

void DrawDeflectedShape(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view, int points,
                        TgmPicture* picture) {
    const TResultSlot* slot = drawing.store.SlotFor(drawing.key);
    // Fewer than two points would leave no segment, and both the station spacing and the last
    // overlay index depend on having one.
    if (!slot || points < 2) return;
    const TFrameModel& model = drawing.model;
    const double s = DeflectedShapeScale(drawing, view);
    TShapePen pen(drawing, dc, view);
    const int segments = points - 1;
    std::vector<double> overlay(segments, 0.0), midpoints(segments);
    std::vector<TModelMemberActions> actions = WorkerMemberActions(drawing);
    const int members = model.Members.Count();
    std::vector<TFormedShape> batch(static_cast<std::size_t>(MemberFormPlaces(members)));
    // One work space for each set of actions, so that a worker's number picks both.
    std::vector<TInteriorDisplacements> along(actions.size());
    const auto form = [&](int item, int place, int worker) {
        // Items count from 0 and members from 1. A worker writes to its own place, actions and
        // work space and only reads the rest.
        batch[place].Form(drawing, view, actions[worker], along[worker], *slot, item + 1, points, s);
    };
    const auto draw = [&](int item, int place) {
        const TFormedShape& shape = batch[place];
        if (!shape.shown) return true;
        const int m = item + 1;
        if (picture) picture->AddObjectMarker(kObjectMember, m);
        PumpProgress();
        // The member before may have left an overlay colour and width on the target.
        pen.Plain();
        pen.MoveTo(shape.start);
        if (shape.linked1) {
            pen.LineTo(shape.joint1);
            // Back to the member's end after the link, because the shape is drawn on from the
            // current position.
            pen.MoveTo(shape.start);
        }
        if (pen.Overlay()) {
            const double d = shape.length / segments;
            // A segment takes its colour from the value at its middle: a length of 6 with 5 points
            // has four segments of 1.5, with stations 0.75, 2.25, 3.75 and 5.25.
            for (int k = 0; k < segments; ++k) midpoints[k] = (k + 0.5) * d;
            drawing.plot.Overlay.EvaluateAtStations(drawing.key, pen.Component(), -m, midpoints, overlay);
            // Makes sure there is one value for each segment, whatever size the call left; missing
            // ones count as 0.
            overlay.resize(segments, 0.0);
            // There is one interior point fewer than there are segments, so the last segment, to
            // the member's end, is drawn after the loop.
            for (std::size_t k = 0; k < shape.interior.size(); ++k) pen.Segment(overlay[k], shape.interior[k]);
            pen.Segment(overlay[segments - 1], shape.end);
        } else {
            pen.Curve(shape.interior, shape.end);
        }
        if (shape.linked2) {
            pen.Plain();
            pen.LineTo(shape.joint2);
        }
        return true;
    };
    // A run that is not completed leaves out the spring members too; the pen's destructor still
    // restores the target.
    if (!FormMembersInOrder(drawing, members, form, draw)) return;
    pen.Plain();
    const int penStyle = dc.GetPenStyle();
    for (int i = 1; i <= model.SpringMembers.Count(); ++i) {
        if (IsAborted()) break;
        if (drawing.Animating() && !drawing.SpringMemberShown(i)) continue;
        if (picture) picture->AddObjectMarker(kObjectSpringMember, i);
        PumpProgress();
        const TSpringMember& spring = model.SpringMembers.At(i);
        TVector12 u{};
        MemberEndDisplacements(model, *slot, kSpringMemberElement, i, u);
        if (spring.HasEndOffset(1) || spring.HasEndOffset(2)) MemberOffsetTransform(model, kSpringMemberElement, i, u);
        const TPoint3D a = Displaced(SpringMemberEndPosition(model, i, 1), s, Triple(u, 0));
        const TPoint3D b = Displaced(SpringMemberEndPosition(model, i, 2), s, Triple(u, 6));
        // Links each offset end to its displaced joint. This comes before the style change, so the
        // links keep the caller's pen style and the spring member alone is dash-dot-dot.
        for (int e = 1; e <= 2; ++e) {
            if (!spring.HasEndOffset(e)) continue;
            const int j = spring.EndJoint(e);
            pen.MoveTo(Displaced(model.Joints.At(j).Position, s, JointDisplacementVector(*slot, j)));
            pen.LineTo(e == 1 ? a : b);
        }
        dc.SetPenStyle(kPenStyleDashDotDot);
        pen.MoveTo(a);
        pen.LineTo(b);
        dc.SetPenStyle(penStyle);
    }
}

void DrawOverlayColourBar(TDrawTarget& dc, int colourScale, const TIntRect& bar) {
    // A scale other than the signed one gets the plain bar from blue to red.
    if (colourScale == OverlayScale::Signed) DrawSignedColourBar(dc, kOverlayYellow, kOverlayRed, kOverlayCyan, kOverlayBlue, bar);
    else DrawColourBar(dc, kOverlayBlue, kOverlayRed, bar);
}

void DrawOverlayLegend(TDrawTarget& dc, const TIntRect& bar, int component, double range, int colourScale,
                       const TNumericsFormat& numbers) {
    const TTextMetrics metrics = dc.GetTextMetrics();
    const int line = metrics.ascent + metrics.descent + metrics.externalLeading;
    auto rightAligned = [&](const std::string& text, int top) {
        dc.DrawTextAt(bar.left - 1 - dc.GetTextWidth(text), top, text);
    };
    // The top value is the range; the bottom one is 0 on the absolute scale and the negative range
    // otherwise.
    if (HasLegendValues(component)) {
        rightAligned(FormatResultValue(component, range, numbers), bar.top + line);
        rightAligned(colourScale == OverlayScale::Absolute ? std::string("0")
                                                           : FormatResultValue(component, -range, numbers),
                     bar.bottom - line);
    }
    // The name stands just above the middle and the unit just below. For a bar from 0 to 200 and a
    // line height of 16 they start at 84 and 100, and the values at 16 and 184.
    const int middle = (bar.top + bar.bottom) / 2;
    rightAligned(ResultQuantityName(component), middle - line);
    rightAligned(ResultUnitText(component), middle);
}

}  // namespace bw
