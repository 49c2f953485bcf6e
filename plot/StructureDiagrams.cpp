/*
 * Draws one kind of result diagram along the members and spring members, and the value labels that
 * go with it. DrawStructureDiagram sets up the colours, the load index and the label recording,
 * then hands over to the deflected shape or to the action diagrams. For members, the drawing's
 * workers turn stations and values into screen outlines, which the caller draws in member order;
 * the spring members follow one by one. That order numbers the labels, so points recorded under
 * different projections share one list of values. DrawValueLabels later draws from this recording.
 */
#include "plot/StructureDiagrams.h"

#include <algorithm>
#include <cmath>

#include "controls/BusyState.h"
#include "core/geometry/MemberTransform.h"
#include "core/geometry/Vector3D.h"
#include "graphics/DrawScopes.h"
#include "graphics/HatchPatterns.h"
#include "graphics/Picture.h"
#include "graphics/ViewState.h"
#include "mechanics/along/DiagramTypes.h"
#include "mechanics/design/ModelEntryValues.h"
#include "mechanics/element/MemberRecovery.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "plot/DeflectedShape.h"
#include "plot/DiagramStations.h"
#include "plot/DiagramTables.h"
#include "plot/PlotHelpers.h"
#include "plot/PlotState.h"
#include "results/MemberResultsSource.h"
#include "results/ResultQueries.h"
#include "results/ResultsStore.h"
#include "views/ModelTexts.h"

namespace bw {

namespace {

// An absolute tolerance on neighbouring values, whatever their size: a diagram whose steps are all
// smaller classes as flat throughout.
constexpr double kSameValue = 0.001;
// A largest value up to this counts as no diagram, which also keeps DiagramScale from dividing by
// zero.
constexpr double kNoDiagram = 1e-20;
// Reached when the global axis lies within about 0.00014 radians of the element.
constexpr double kParallelCosine = 0.99999999;
constexpr double kShortestNormal = 1e-12;
// A curve under a distributed load is drawn in chords through its stations: this many
// less two inside a load over the whole member, or the window's precision when higher. A
// chord over 1/h of the span misses a parabola by 1/h^2 of its rise: 1/400 with 20 chords,
// where 6 chords miss by 1/36, a pixel or two of a diagram of usual height. An odd number
// inside puts one at the middle, where a symmetric load's peak is.
constexpr int kActionSubdivisions = 21;

// Value label categories of ValueLabelText.
constexpr int kMomentLabel = 1;
constexpr int kForceLabel = 2;
constexpr int kDeflectionLabel = 4;
constexpr int kStressLabel = 5;

// Kinds drawn in the local x-z plane. The others lie in the x-y plane, except 19 to 21, whose
// plane depends on how the element lies to a global axis.
bool InPlaneZ(int kind) {
    switch (kind) {
        case 2: case 4: case 9: case 10: case 12: case 16: case 17: return true;
        default: return false;
    }
}
bool IsGlobalMomentKind(int kind) { return kind >= 19 && kind <= 21; }


struct TElementAxes {
    TPoint3D p1, p2;
    TMatrix3 r;  // columns: the local axes in global components
    // The local point (a, b, c), measured from end 1, in global axes: p1 plus each local axis
    // times its component.
    TPoint3D ToGlobal(double a, double b, double c) const {
        return {p1.x + a * r[0][0] + b * r[0][1] + c * r[0][2], p1.y + a * r[1][0] + b * r[1][1] + c * r[1][2],
                p1.z + a * r[2][0] + b * r[2][1] + c * r[2][2]};
    }
};

// Kind 2 reads the spring members and every other value the members. The direction runs from end 1
// to end 2, so stations count from end 1.
TElementAxes ElementAxes(const TFrameModel& model, int elementKind, int n) {
    TElementAxes e;
    if (elementKind == 2) {
        e.p1 = SpringMemberEndPosition(model, n, 1);
        e.p2 = SpringMemberEndPosition(model, n, 2);
        e.r = MemberAxesFromDirection(SubtractVectors(e.p2, e.p1), model.SpringMembers.At(n).RollAngle);
    } else {
        e.p1 = MemberEndPosition(model, n, 1);
        e.p2 = MemberEndPosition(model, n, 2);
        e.r = MemberAxesFromDirection(SubtractVectors(e.p2, e.p1), model.Members.At(n).RollAngle);
    }
    return e;
}

// The point of value v at distance x in the element's local axes, for the kind.
TPoint3D DiagramPointLocal(int kind, const TElementAxes& axes, double x, double sv) {
    // Positive values go to the negative z side, and to the positive y side for the y kinds below.
    if (InPlaneZ(kind)) return {x, 0.0, -sv};
    if (IsGlobalMomentKind(kind)) {
        const int axis = kind - 19;  // 0 X, 1 Y, 2 Z
        // The global axis in local components: row `axis` of the axes matrix.
        const TPoint3D g{axes.r[axis][0], axes.r[axis][1], axes.r[axis][2]};
        // About an axis along the element there is no normal to take, as the cross product below
        // vanishes, so the diagram goes along y.
        if (std::fabs(g.x) > kParallelCosine) return {x, sv, 0.0};
        // The cross product of the element's x axis and g, normal to both. The minus signs below
        // make it agree with the plain kinds: g along local z gives d = (0, -1, 0) and the point
        // (x, sv, 0); g along local y gives d = (0, 0, 1) and (x, 0, -sv).
        TPoint3D d{0.0, -g.z, g.y};
        const double length = Length3(d);
        if (length >= kShortestNormal) d = ScaledVector(d, 1.0 / length);
        return {x, -sv * d.y, -sv * d.z};
    }
    return {x, sv, 0.0};
}

TIntPoint Midpoint(const TIntPoint& a, const TIntPoint& b) { return InterpolateScreenPoint(a, b, 0.5); }

}  // namespace

// Numbers the labels in drawing order and stores value and points under the same number. A second
// projection adds its points to the values already listed, so each pass must meet the same labels
// in the same order.
struct TLabelRecording {
    TDiagramTable* table = nullptr;
    int kind = 0;
    int projection = 0;
    // The labels were listed for another projection: only this one's points are added.
    bool listed = false;
    // The number last given; Add raises it first, so labels count from 1.
    int next = 0;

    void Add(int elementKind, int number, double value, const TIntPoint& axis, const TIntPoint& diagram) {
        ++next;
        if (!listed) table->SetLabel(kind, next, elementKind, number, value);
        table->SetPoints(kind, projection, next, {axis.x, axis.y, diagram.x, diagram.y});
    }
};

bool TPlotDrawing::MemberShown(int m) const { return IsMemberVisible(model, clipping, m); }
bool TPlotDrawing::SpringMemberShown(int i) const { return IsSpringMemberVisible(model, clipping, i); }
bool TPlotDrawing::JointShown(int j) const { return IsJointVisible(model, clipping, j); }
// Without a table the factor of 1 draws the largest value at the full diagram height.
double TPlotDrawing::ScaleFactor(int kind) const { return table ? table->ScaleFactor(kind) : 1.0; }
bool TPlotDrawing::Animating() const { return plot.PlotAnimating != 0; }
// A negative length means not yet worked out. It is kept in the drawing, and in the case's table
// when there is one, so the model is searched once.
double TPlotDrawing::LongestMember() const {
    if (longestMember >= 0.0) return longestMember;
    // The case's table keeps it from one redraw to the next: it is freed with the results.
    if (table && table->longestMember < 0.0) table->longestMember = LongestMemberLength(model);
    longestMember = table ? table->longestMember : LongestMemberLength(model);
    return longestMember;
}

int CompareDiagramValues(double a, double b) {
    if (std::fabs(a - b) < kSameValue) return 1;
    return a - b >= kSameValue ? 2 : 0;
}

// The first index compares the previous value with this one, the second this one with the next: 0
// up, 1 level, 2 down. An end station stands in for its missing neighbour and so looks level on
// that side. The values 0, 5, 5, 2 give FlatThenRise, RiseThenFlat, FlatThenFall and FallThenFlat.
// k must lie in 1 to the number of values.
int ClassifyStation(int k, const std::vector<double>& values) {
    const int n = static_cast<int>(values.size());
    const double c = values[k - 1];
    const double p = k > 1 ? values[k - 2] : c;
    const double q = k < n ? values[k] : c;
    static constexpr int kTable[3][3] = {{StationClass::Rising, StationClass::RiseThenFlat, StationClass::Peak},
                                         {StationClass::FlatThenRise, StationClass::Flat, StationClass::FlatThenFall},
                                         {StationClass::Valley, StationClass::FallThenFlat, StationClass::Falling}};
    return kTable[CompareDiagramValues(p, c)][CompareDiagramValues(c, q)];
}

bool IsLabelledStation(int k, int count, int stationClass, bool animating) {
    if (animating) return false;
    // Tested before the first station, so a lone station gets its label, and a constant diagram
    // gets exactly one, at its last station.
    if (k == count) return true;
    if (k == 1) return stationClass != StationClass::Flat;
    // RiseThenFlat and FallThenFlat are left out because a plateau is labelled once, at the
    // station where it ends.
    return stationClass == StationClass::Valley || stationClass == StationClass::Peak ||
           stationClass == StationClass::FlatThenFall || stationClass == StationClass::FlatThenRise;
}

double MaxDiagramValue(const TResultsStore& store, const ResultKey& key, int kind) {
    // Stays 0, and so draws no diagram, if the lookup below writes nothing.
    double value = 0.0;
    // The maxima table only reads through a store it may write; reading changes nothing.
    TStoreMaximaTable table(const_cast<TResultsStore&>(store));
    GetDiagramMaximum(table, key, kind, value);
    return std::fabs(value);
}

double DiagramScale(const TPlotDrawing& drawing, const TViewState& view, int kind, double largest) {
    const double f = drawing.ScaleFactor(kind);
    const TPlotState& plot = drawing.plot;
    // A fixed scale depends on neither the largest value nor the zoom. With f = -0.02 and
    // DiagramHeight at half the standard height, a value of 100 is drawn 1 model length from the
    // axis.
    if (f < 0.0)
        return plot.StandardDiagramHeight > 0 ? -f * plot.DiagramHeight / plot.StandardDiagramHeight : 0.0;
    if (std::fabs(largest) <= kNoDiagram) return 0.0;
    // With f = 1, a height of 40 pixels and a largest value of 200, the scale is the model length
    // of 40 pixels over 200, so a value of 100 stands 20 pixels off. The absolute value keeps the
    // diagram on its own side of the axis.
    return view.ScreenToModelLength(plot.DiagramHeight) * f / std::fabs(largest);
}

// Kinds not named here, whatever their number, are labelled as stresses.
int DiagramLabelKind(int kind) {
    if (kind == 1 || kind == 2 || kind == 6 || IsGlobalMomentKind(kind)) return kMomentLabel;
    if ((kind >= 3 && kind <= 5) || kind == 22 || kind == 23) return kForceLabel;
    if (kind == kDeflectionDiagram) return kDeflectionLabel;
    return kStressLabel;
}

namespace {

// One element's diagram worked out ahead of its drawing: the outline on the screen (the
// axis ends around the diagram's points) and the places of its labels.
struct TFormedDiagram {
    // The value is kept unscaled for the text; the two points are where it belongs on the axis and
    // on the curve.
    struct TLabel {
        double value;
        TIntPoint axis, diagram;
    };
    std::vector<TIntPoint> outline;
    std::vector<TLabel> labels;
};

// Reads the model and the view only: safe on several threads at once.
void FormMemberDiagram(const TPlotDrawing& drawing, const TViewState& view, int kind, int elementKind, int number,
                       const std::vector<double>& stations, const std::vector<double>& values, double scale,
                       bool labelled, TFormedDiagram& formed) {
    // The caller may pass a place that held another member's diagram. Clearing it first also means
    // that an element without stations leaves an empty outline, which DrawFormedDiagram passes
    // over.
    formed.outline.clear();
    formed.labels.clear();
    // Surplus entries in the longer list are ignored.
    const int count = static_cast<int>(std::min(stations.size(), values.size()));
    if (count == 0) return;
    const TElementAxes axes = ElementAxes(drawing.model, elementKind, number);
    const double length = Length3(SubtractVectors(axes.p2, axes.p1));
    const TIntPoint a1 = view.ProjectToScreen(axes.p1);
    const TIntPoint a2 = view.ProjectToScreen(axes.p2);
    const bool animating = drawing.Animating();

    std::vector<TIntPoint>& outline = formed.outline;
    outline.reserve(count + 2);
    outline.push_back(a1);
    // The screen point where the current plateau began, for centring its label.
    TIntPoint anchor = a1;
    for (int k = 1; k <= count; ++k) {
        const double x = stations[k - 1], v = values[k - 1];
        const TPoint3D local = DiagramPointLocal(kind, axes, x, scale * v);
        outline.push_back(view.ProjectToScreen(axes.ToGlobal(local.x, local.y, local.z)));
        const TIntPoint here = outline.back();
        const int cls = ClassifyStation(k, values);
        // At station 1 the anchor is the station itself, so a midpoint taken there is the same
        // point.
        if (k == 1) anchor = here;
        // The class is taken from the unscaled values, so neither zoom nor diagram height changes
        // which stations are labelled.
        if (labelled && IsLabelledStation(k, count, cls, animating)) {
            const bool plateau = cls == StationClass::FlatThenFall || cls == StationClass::FlatThenRise ||
                                 cls == StationClass::Flat;
            const TIntPoint diagram = plateau ? Midpoint(anchor, here) : here;
            const TIntPoint axis = plateau ? Midpoint(a1, a2)
                                           : InterpolateScreenPoint(a1, a2, length > 0.0 ? x / length : 0.0);
            formed.labels.push_back({v, axis, diagram});
        }
        // Moves wherever the curve changes its course and holds through a plateau. For 0, 5, 5, 5,
        // 2 it is set at station 2, station 3 leaves it, and station 4 puts the label midway
        // between stations 2 and 4.
        if (cls != StationClass::Rising && cls != StationClass::Falling && cls != StationClass::Flat) anchor = here;
    }
    // The outline runs from end 1 over the curve to end 2, count + 2 points. Filling closes it
    // along the axis, while the polyline leaves the axis undrawn.
    outline.push_back(a2);
}

// Runs in element order, since the recording numbers the labels as they arrive here.
void DrawFormedDiagram(const TPlotDrawing& drawing, TDrawTarget& dc, int elementKind, int number,
                       const TFormedDiagram& formed, TLabelRecording* labels) {
    const std::vector<TIntPoint>& outline = formed.outline;
    if (outline.empty()) return;
    if (labels)
        for (const TFormedDiagram::TLabel& label : formed.labels)
            labels->Add(elementKind, number, label.value, label.axis, label.diagram);
    // The polygon is filled in the text colour, which is therefore changed for the fill and put
    // back before the outline goes over it.
    if (drawing.plot.DiagramFill != 0) {
        const TColour foreground = dc.GetTextColour();
        dc.SetTextColour(DiagramFillColour(foreground));
        dc.FillPolygon(outline.data(), static_cast<int>(outline.size()), kSolidPattern, kOutlineNone);
        dc.SetTextColour(foreground);
    }
    dc.DrawPolyline(outline.data(), static_cast<int>(outline.size()));
}

}  // namespace

// Forms and draws in one go. Without a recording no label places are worked out.
void DrawMemberDiagram(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view, int kind,
                       int elementKind, int number, const std::vector<double>& stations,
                       const std::vector<double>& values, double scale, TLabelRecording* labels) {
    TFormedDiagram formed;
    FormMemberDiagram(drawing, view, kind, elementKind, number, stations, values, scale, labels != nullptr, formed);
    DrawFormedDiagram(drawing, dc, elementKind, number, formed, labels);
}

const TWorkerPool& TPlotDrawing::Workers() const {
    // One pool, made at first use and shared by all drawings that bring none of their own.
    static const TWorkerPool own(0);
    return workers ? *workers : own;
}

// Entry w belongs to worker w alone, so that no two threads share the set-up one of them keeps.
std::vector<TModelMemberActions> WorkerMemberActions(const TPlotDrawing& drawing) {
    std::vector<TModelMemberActions> actions;
    actions.reserve(static_cast<std::size_t>(drawing.Workers().Threads()));
    for (int w = 0; w < drawing.Workers().Threads(); ++w) actions.push_back(drawing.actions.Sibling());
    return actions;
}

TPassLoadIndex::TPassLoadIndex(const TPlotDrawing& drawing) : actions_(drawing.actions) {
    const TFrameModel& model = drawing.model;
    const int c = drawing.key.index;
    // Other results, and case numbers outside 1 to the count, leave the index unset, and Index()
    // then gives null.
    if (!IsStaticKey(drawing.key) || c < 1 || c > model.LoadCases.Count()) return;
    index_ = TCaseLoadIndex(model.LoadCases.Case(c), model.Members.Count());
    // The actions hold a pointer into this object. DrawStructureDiagram sets it before
    // DrawActionDiagrams makes the workers' siblings.
    actions_.UseLoadIndex(&index_);
}

// Takes the pointer back before index_ goes, as the drawing's actions live on. It clears whatever
// index is set, so keep one pass at a time on a drawing.
TPassLoadIndex::~TPassLoadIndex() { actions_.UseLoadIndex(nullptr); }

namespace {

// A member's diagram as a worker forms it, for the caller to draw in member order.
struct TMemberDiagramWork {
    // Settled by the worker for each member anew, because the place may still hold an earlier
    // member's diagram.
    bool shown = false;
    TFormedDiagram diagram;
};

// What a worker forms a member's diagram from, kept for its next member.
struct TMemberValues {
    TStationList stations;
    std::vector<double> values;
};

// The workers run `form`, each on its own actions and buffers and writing to the place it is
// given; `draw` then takes the places in member order. Drawing calls, markers and label recording
// belong in `draw`, since the target, the picture and the recording are shared.
void DrawActionDiagrams(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view, int kind,
                        double largest, TgmPicture* picture, TLabelRecording* labels, const TCaseLoadIndex* loads) {
    const TFrameModel& model = drawing.model;
    const double scale = DiagramScale(drawing, view, kind, largest);
    const int component = DiagramResultKind(kind);
    const bool everyCase = StationsTakeEveryCase(drawing.steps);
    const int subdivisions = std::max(kActionSubdivisions, drawing.plot.PlotPrecision);
    std::vector<TModelMemberActions> actions = WorkerMemberActions(drawing);
    const int members = model.Members.Count();
    // At most 8192 places: a model of 10000 members uses them again, so a diagram lasts only until
    // its member is drawn.
    std::vector<TMemberDiagramWork> batch(static_cast<std::size_t>(MemberFormPlaces(members)));
    std::vector<TMemberValues> along(actions.size());
    const auto form = [&](int item, int place, int worker) {
        // Items count from 0, members from 1.
        const int m = item + 1;
        TMemberDiagramWork& w = batch[place];
        // Hidden members are left out only during animation, when no labels are recorded.
        // Otherwise all are formed, so the label list does not depend on the clipping.
        w.shown = !drawing.Animating() || drawing.MemberShown(m);
        if (!w.shown) return;
        TMemberValues& a = along[worker];
        a.stations.Clear();
        BuildEntryStations(model, everyCase, drawing.key, -m, kind, subdivisions, a.stations, loads);
        a.values.assign(a.stations.Count(), 0.0);
        DisplayValuesAlong(model, actions[worker], drawing.key, -m, component, a.stations.Values(), a.values);
        FormMemberDiagram(drawing, view, kind, 1, m, a.stations.Values(), a.values, scale, labels != nullptr,
                          w.diagram);
    };
    const auto draw = [&](int item, int place) {
        const TMemberDiagramWork& w = batch[place];
        // True lets the pass go on to the next member; false would end it.
        if (!w.shown) return true;
        PumpProgress();
        if (picture) picture->AddObjectMarker(kObjectMember, item + 1);
        DrawFormedDiagram(drawing, dc, 1, item + 1, w.diagram, labels);
        return true;
    };
    // A stopped drawing leaves out the spring members as well.
    if (!FormMembersInOrder(drawing, members, form, draw)) return;
    std::vector<double> values;
    for (int i = 1; i <= model.SpringMembers.Count(); ++i) {
        if (IsAborted()) return;
        if (drawing.Animating() && !drawing.SpringMemberShown(i)) continue;
        PumpProgress();
        if (picture) picture->AddObjectMarker(kObjectSpringMember, i);
        const double length = Length3(SubtractVectors(SpringMemberEndPosition(model, i, 2),
                                                      SpringMemberEndPosition(model, i, 1)));
        // The two inner stations lie a small share of the length from the ends, so the curve has a
        // value just inside each end besides the one at it.
        const double delta = kDiagramEndShare * length;
        const std::vector<double> stations{0.0, delta, length - delta, length};
        values.assign(stations.size(), 0.0);
        // A spring member without values is passed over and takes no label number.
        if (!SpringMemberValuesAlong(drawing.store, drawing.key, i, component, stations, values)) continue;
        // The signs come before the diagram is formed, so that peaks and valleys are judged on the
        // values as shown.
        ApplyDisplaySigns(component, values);
        DrawMemberDiagram(drawing, dc, view, kind, 2, i, stations, values, scale, labels);
    }
}

}  // namespace

void DrawStructureDiagram(const TPlotDrawing& drawing, TDrawTarget& dc, const TViewState& view, int kind,
                          TgmPicture* picture, bool recordLabels) {
    const TDrawState saved = dc.GetDrawState();
    const TColour foreground = dc.GetTextColour();
    const double largest = MaxDiagramValue(drawing.store, drawing.key, kind);
    // Kinds count from 1, the colours from 0.
    dc.SetTextColour(drawing.plot.DiagramColours[kind - 1]);
    dc.SetPen(kPenSolid, 1, kPenStyleKind);
    ResetMemberTransformCache();
    TLabelRecording labels;
    TLabelRecording* recording = nullptr;
    // No station is labelled while animating, so recording then would wipe this projection's
    // points and put none in their place.
    if (recordLabels && drawing.table && !drawing.Animating()) {
        labels = {drawing.table, kind, view.Projection(), !drawing.table->Labels(kind).empty(), 0};
        // The points are recorded afresh, while the values, once listed, stay for the other
        // projections.
        drawing.table->ClearPoints(kind, view.Projection());
        recording = &labels;
    }
    if (drawing.model.Members.Count() > 0 && largest > kNoDiagram) {
        // Must outlive both branches, whose values along the members are read through it.
        const TPassLoadIndex loads(drawing);
        if (kind == kDeflectionDiagram)
            DrawDeflectedShape(drawing, dc, view, DeflectedShapePoints(drawing), picture);
        else if (drawing.key.kind != 1)
            DrawActionDiagrams(drawing, dc, view, kind, largest, picture, recording, loads.Index());
    }
    dc.SetTextColour(foreground);
    dc.SetDrawState(saved);
}

TIntPoint TPictureMapping::Map(int x, int y) const {
    // Halves round away from zero: factor 0.5 and offset 10 take 25 to 22.5, drawn at 23.
    return {static_cast<int32_t>(std::lround(offsetX + factor * x)),
            static_cast<int32_t>(std::lround(offsetY + factor * y))};
}

void DrawValueLabels(const TPlotDrawing& drawing, TDrawTarget& dc, int kind, int projection,
                     const TPictureMapping& mapping) {
    if (!drawing.table) return;
    const std::vector<TDiagramLabel>& labels = drawing.table->Labels(kind);
    const std::vector<TDiagramPoints>& points = drawing.table->Points(kind, projection);
    const bool tensionPositive = ResultDisplayPreferences().tensionPositive != 0;
    const int labelKind = DiagramLabelKind(kind);
    // Label i and point i belong together by position. A drawing stopped early can leave fewer
    // points than labels, and the rest are then not drawn.
    const std::size_t n = std::min(labels.size(), points.size());
    for (std::size_t i = 0; i < n; ++i) {
        const TDiagramLabel& label = labels[i];
        // Asked at drawing time, so a changed clipping takes effect without recording again.
        const bool shown = label.elementKind == 2 ? drawing.SpringMemberShown(label.number)
                                                  : drawing.MemberShown(label.number);
        if (!shown) continue;
        const TDiagramPoints& p = points[i];
        // a and b are the point on the axis, c and d the one on the diagram, as
        // TLabelRecording::Add stored them.
        DrawTensionCompressionLabel(dc, kind, labelKind, mapping.Map(p.a, p.b), mapping.Map(p.c, p.d), label.value,
                                    tensionPositive, drawing.numbers);
    }
}

}  // namespace bw
