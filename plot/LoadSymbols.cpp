#include "plot/LoadSymbols.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "controls/BusyState.h"
#include "core/numbers/Rounding.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "graphics/Colours.h"
#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/ModelArrows.h"
#include "graphics/ViewExtents.h"
#include "model/loads/LoadKinds.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "views/ArrowHelpers.h"
#include "views/ArrowSets.h"
#include "views/DrawHelpers.h"
#include "views/ModelTexts.h"
#include "views/RenderedMembers.h"
#include "views/SceneVisibility.h"
#include "views/SupportSymbols.h"
#include "views/SymbolDirections.h"
#include "views/ViewStateProjection.h"

namespace bw {

namespace {

// Symbol lengths as fractions of the longest member.
constexpr double kForceLength = 0.3;
constexpr double kMomentVectorLength = 0.2;
// Trapezoid heights as fractions of the symbol vector: the largest load, and the least
// height that still shows.
constexpr double kTrapezoidHeight = 0.75;
constexpr double kLeastTrapezoidHeight = 0.2;
constexpr int kLocalLoadPattern = 5;
constexpr int kThermometerSymbol = 282;
// Temperatures closer than this read as one.
constexpr double kSameTemperature = 1e-6;
// Pixels from the member's midpoint to the thermometer, and on to its text.
constexpr int kThermometerLift = 2;
constexpr int kThermalLabelLift = 12;
// The ground-motion symbol, in points.
constexpr int kExcitationPoints = 40;
constexpr int kTriadPoints = 75;
constexpr int kLabelGapPoints = 5;
constexpr int kGroundMotionInset = 60;
// An excitation pointing more than 45 degrees out of a plane view is left out.
constexpr double kLeastProjectedShare = 0.707;
constexpr std::size_t kLongestExcitationLabel = 31;

// Label kinds of ValueLabelText.
constexpr int kPlainLabel = 0;
constexpr int kMomentLabel = 1;
constexpr int kForceLabel = 2;
constexpr int kDistributedLabel = 3;
// Label modes of an axis load: the value in its unit, or as a plain number (time-history
// factors).
enum class TLabelMode { Unit, Plain };

TPoint3D AlongAxis(int axis, double length) {
    TPoint3D v;
    (axis == 1 ? v.x : axis == 2 ? v.y : v.z) = length;
    return v;
}

TIntPoint Along(const TScreenSegment& s, double t) {
    return {RoundToInt(s.a.x + t * (s.b.x - s.a.x)), RoundToInt(s.a.y + t * (s.b.y - s.a.y))};
}

TIntPoint Plus(const TIntPoint& p, const TIntPoint& d) { return {p.x + d.x, p.y + d.y}; }

// A load relative to its family's largest; none without a largest.
double Relative(double value, double reference) { return reference > 0.0 ? value / reference : 0.0; }

// The scale references of a static case: forces, moments and distributed loads.
struct TLoadReferences {
    double force = 0.0;
    double moment = 0.0;
    double distributed = 0.0;

    explicit TLoadReferences(const TLoadCase& c)
        : force(std::max(c.MaxJointForce(), c.MaxMemberPointLoad())),
          moment(std::max(c.MaxJointMoment(), c.MaxMemberMoment())),
          distributed(c.MaxDistributedLoad()) {}
};

class TLoadPainter {
public:
    TLoadPainter(TDrawTarget& dc, const TModelScene& scene, const TSymbolList& symbols, bool momentArcs)
        : dc_(dc), scene_(scene), model_(scene.Model()), state_(scene.Window().state), symbols_(symbols),
          momentArcs_(momentArcs), labelled_(scene.flags.loadValues != 0),
          symbolView_(state_) {
        tables_.SetUp(symbolView_, model_, true);
    }

    void DrawStaticCase(const TLoadCase& c) {
        const TLoadReferences refs(c);
        DrawJointLoads(c, refs);
        if (scene_.flags.selfWeights == 0 && c.CaseType == CaseType::SelfWeight) return;
        DrawMemberLoads(c, refs);
        DrawThermalLoads(c);
    }

    void DrawTimeHistoryCase(const TTimeHistoryCase& c) {
        if (c.Kind == TimeHistoryKind::Seismic) {
            DrawGroundMotionSymbol(c, !state_.AxesShown());
            return;
        }
        for (const TTimeHistoryLoad& load : c.Loads) {
            if (!KeepGoing()) return;
            if (!JointTakesLoad(load.Joint) || std::abs(load.Direction) < 1 || std::abs(load.Direction) > 6) continue;
            const double sign = load.Factor > 0.0 ? 1.0 : load.Factor < 0.0 ? -1.0 : 0.0;
            DrawAxisLoad(TLabelMode::Plain, model_.Joints.At(load.Joint).Position, load.Direction, load.Factor, sign);
        }
    }

private:
    bool JointTakesLoad(int j) const {
        return j >= 1 && j <= model_.Joints.Count() && IsJointVisible(model_, scene_.structure.clipping, j);
    }
    bool MemberTakesLoad(int m) const { return m >= 1 && m <= model_.Members.Count() && IsMemberShown(dc_, scene_, m); }

    void Shade(double relative) const {
        if (scene_.flags.loadShading != 0) dc_.SetTextColour(LoadShadeColour(std::fabs(relative)));
    }

    // A force arrow with its tip on p, or a moment symbol about p, along `vector`, which
    // carries the load's sense.
    void DrawVectorSymbol(const TPoint3D& p, const TPoint3D& vector, bool moment, int labelKind, double value) {
        TModelArrow arrow;
        arrow.base = p;
        arrow.vector = vector;
        if (moment) {
            arrow.label = ValueLabelText(labelKind, value, scene_.numbers);
            arrow.drawLabel = labelled_;
            DrawMomentArrow(dc_, state_, arrow, false, momentArcs_);
            return;
        }
        arrow.reverse = true;
        arrow.towardsBase = true;
        DrawForceArrow(dc_, state_, arrow);
        if (!labelled_ || IsZeroVector(vector)) return;
        const TScreenArrow drawn = ProjectModelArrow(state_, p, vector, ArrowStyleForce.minimumLength,
                                                     ArrowStyleForce.maximumLength, true, &dc_);
        DrawValueLabel(dc_, labelKind, drawn.start, drawn.end, value, scene_.numbers);
    }

    // A load of magnitude h along or about global axis |g| (1..3 forces, 4..6 moments),
    // Lmax x 0.3 long at relative magnitude 1.
    void DrawAxisLoad(TLabelMode mode, const TPoint3D& p, int g, double h, double relative) {
        const int direction = std::abs(g);
        const bool moment = direction > 3;
        const double length = Longest() * std::fabs(relative) * kForceLength;
        Shade(relative);
        const TPoint3D v = AlongAxis(moment ? direction - 3 : direction, h > 0.0 ? length : -length);
        const int kind = mode == TLabelMode::Plain ? kPlainLabel : moment ? kMomentLabel : kForceLabel;
        DrawVectorSymbol(p, v, moment, kind, h);
    }

    void DrawJointLoads(const TLoadCase& c, const TLoadReferences& refs) {
        for (const TJointLoad& load : c.JointLoads) {
            if (!KeepGoing()) return;
            const int d = load.Direction, axis = std::abs(d);
            if (axis < 1 || axis > 6 || !JointTakesLoad(load.Joint)) continue;
            const bool moment = axis > 3;
            DrawJointLoadSymbol(load.Joint, d, load.Magnitude,
                                Relative(load.Magnitude, moment ? refs.moment : refs.force));
        }
    }

    void DrawJointLoadSymbol(int j, int d, double m, double r) {
        const TJoint& joint = model_.Joints.At(j);
        const int axis = std::abs(d);
        const bool moment = axis > 3;
        const double length = !moment        ? Longest() * std::fabs(r) * kForceLength
                              : momentArcs_ ? Longest() * kForceLength
                                            : Longest() * std::fabs(r) * kMomentVectorLength;
        const int k = moment ? axis - 3 : axis;
        const double signedLength = m > 0.0 ? length : -length;
        TPoint3D v = AlongAxis(k, signedLength);
        if (d < 0) {
            TArrowSet axes;
            JointAxisVectors(signedLength, joint.Orientation, axes);
            v = axes.Entry(k).vector;
        }
        Shade(r);
        DrawVectorSymbol(joint.Position, v, moment, moment ? kMomentLabel : kForceLabel, m);
    }

    void DrawMemberLoads(const TLoadCase& c, const TLoadReferences& refs) {
        for (int i = 1; i <= c.MemberLoads.Count(); ++i) {
            if (!KeepGoing()) return;
            const TMemberLoad& load = c.MemberLoads.At(i);
            if (scene_.flags.selfWeights == 0 && load.Kind > kSelfWeightMarkLimit) continue;
            if (!MemberTakesLoad(load.Member)) continue;
            DrawMemberLoad(load, MemberScreenSegment(scene_.structure, load.Member, 0), refs);
        }
    }

    void DrawMemberLoad(const TMemberLoad& load, const TScreenSegment& screen, const TLoadReferences& refs) {
        const TLoadKindCode form = DecodeLoadKind(load.Kind);
        if (!form.Valid()) return;
        const TMemberEnds ends = MemberEndPositions(model_, load.Member);
        const double L = Length3(SubtractVectors(ends.end2, ends.end1));
        // A member without length has nowhere to carry a load.
        if (!(L > 0.0)) return;
        const double a = load.LeftDistance, w1 = load.LeftMagnitude;
        const TPoint3D p = a > 0.0 ? PointAlong(ends, a / L) : ends.end1;
        const TIntPoint start = a > 0.0 ? Along(screen, a / L) : screen.a;
        if (form.IsDistributed()) {
            const double b = load.RightDistance;
            const TIntPoint end = b > 0.0 ? Along(screen, (L - b) / L) : screen.b;
            DrawDistributedLoad(load, form, p, start, end, refs.distributed);
            return;
        }
        const bool moment = form.IsMoment();
        const double r = Relative(w1, moment ? refs.moment : refs.force);
        if (form.Global) {
            DrawAxisLoad(TLabelMode::Unit, p, form.Direction(), w1, r);
            return;
        }
        TPoint3D v = AlongAxis(form.Axis, Longest() * r * kForceLength);
        MemberVectorToGlobal(model_, load.Member, v);
        // An axial point load reads best in full colour.
        Shade(!moment && form.Axis == 1 ? 1.0 : r);
        DrawVectorSymbol(p, v, moment, moment ? kMomentLabel : kForceLabel, w1);
    }

    // The screen vector the trapezoid of a distributed load stands out along, and its fill.
    struct TTrapezoidDirection {
        TIntPoint d;
        int pattern = kLocalLoadPattern;
    };

    TTrapezoidDirection TrapezoidDirection(const TMemberLoad& load, const TLoadKindCode& form,
                                           const TPoint3D& p) const {
        // Against the axis when the load pushes along it, so the symbol stands on the side
        // the load comes from.
        const bool against = load.LeftMagnitude > 0.0 || load.RightMagnitude > 0.0;
        TTrapezoidDirection direction;
        if (form.Global) {
            tables_.GetSymbolSize(form.Effective, against, direction.pattern, direction.d.x, direction.d.y);
            return direction;
        }
        // An axial load is drawn across the member, as a local y load.
        const int axis = form.Axis == 3 ? 3 : 2;
        const double length = state_.ScreenToModelLength(PointsToPixelsX(&dc_, kLoadSymbolPoints));
        TPoint3D v = AlongAxis(axis, against ? -length : length);
        MemberVectorToGlobal(model_, load.Member, v);
        const TIntPoint from = state_.ProjectToScreen(p), to = state_.ProjectToScreen(AddVectors(p, v));
        direction.d = {to.x - from.x, to.y - from.y};
        return direction;
    }

    void DrawDistributedLoad(const TMemberLoad& load, const TLoadKindCode& form, const TPoint3D& p,
                             const TIntPoint& start, const TIntPoint& end, double t) {
        const TTrapezoidDirection direction = TrapezoidDirection(load, form, p);
        const double w1 = load.LeftMagnitude, w2 = load.RightMagnitude;
        const bool uniform = w1 == w2;
        const double h1 = kTrapezoidHeight * std::fabs(Relative(w1, t));
        const double h2 = kTrapezoidHeight * std::fabs(Relative(w2, t));
        const TIntPoint& d = direction.d;
        // A load too small to see gets the least height, except at the small end of a
        // growing load, which keeps its true size.
        const auto offset = [&](double h, bool keepTrueSize) {
            const TIntPoint o{RoundToInt(h * d.x), RoundToInt(h * d.y)};
            const TIntPoint least{RoundToInt(kLeastTrapezoidHeight * d.x), RoundToInt(kLeastTrapezoidHeight * d.y)};
            const bool tooSmall = std::abs(o.x) <= std::abs(least.x) && std::abs(o.y) <= std::abs(least.y);
            return tooSmall && !keepTrueSize ? least : o;
        };
        const TIntPoint o1 = offset(h1, !uniform && std::fabs(w2) > std::fabs(w1));
        const TIntPoint o2 = offset(h2, !uniform && std::fabs(w1) > std::fabs(w2));
        const TQuad corners{start, Plus(start, o1), Plus(end, o2), end};

        Shade(2.0 * h2);
        dc_.SetROP2(kRopMaskPen);
        dc_.FillQuad(corners, direction.pattern, kOutlineNone);
        dc_.ResetPen();
        dc_.MoveTo(corners[3].x, corners[3].y);
        for (const TIntPoint& corner : corners) dc_.LineTo(corner.x, corner.y);

        if (!labelled_ || (o1 == TIntPoint{} && o2 == TIntPoint{})) return;
        if (uniform) {
            const TIntPoint loaded{(start.x + end.x) / 2, (start.y + end.y) / 2};
            const TIntPoint edge{(corners[1].x + corners[2].x) / 2, (corners[1].y + corners[2].y) / 2};
            DrawValueLabel(dc_, kDistributedLabel, loaded, edge, w1, scene_.numbers);
            return;
        }
        if (w1 != 0.0) DrawValueLabel(dc_, kDistributedLabel, start, corners[1], w1, scene_.numbers);
        if (w2 != 0.0) DrawValueLabel(dc_, kDistributedLabel, end, corners[2], w2, scene_.numbers);
    }

    void DrawThermalLoads(const TLoadCase& c) {
        for (int i = 1; i <= c.ThermalLoads.Count(); ++i) {
            if (!KeepGoing()) return;
            const TThermalLoad& load = c.ThermalLoads.At(i);
            if (!MemberTakesLoad(load.Member)) continue;
            TIntPoint p = MemberMidpointOnScreen(scene_.structure, load.Member);
            p.y -= kThermometerLift;
            DrawSymbolBitmap(dc_, symbols_, p.x, p.y, kThermometerSymbol);
            DrawThermalLabel(load, p);
        }
    }

    void DrawThermalLabel(const TThermalLoad& load, const TIntPoint& p) {
        if (!labelled_) return;
        const TNumericsFormat& numbers = scene_.numbers;
        const auto text = [&numbers](double temperature) {
            return TrimTrailingZeros(FormatTemperatureChange(temperature, numbers), numbers);
        };
        std::string label = text(load.TopTemp);
        if (std::fabs(load.TopTemp - load.BottomTemp) >= kSameTemperature) label += "/" + text(load.BottomTemp);
        DrawLabelAtPoint(dc_, {p.x, p.y - kThermalLabelLift}, 1, label);
    }

    // The excitations of a seismic case as arrows from a point near the drawing's lower
    // left corner, with the global axes beside them when asked.
    void DrawGroundMotionSymbol(const TTimeHistoryCase& c, bool withAxes) {
        const TDrawSnapshotScope saved(dc_);
        const TIntRect area = GetViewDrawRect(state_);
        const int inset = PointsToPixelsX(&dc_, kGroundMotionInset);
        const TIntPoint base{area.left + inset, area.bottom - inset};
        const bool planeView = state_.Projection() != 7;
        dc_.SetPenWidth(2);
        if (withAxes) {
            for (int axis = 1; axis <= 3; ++axis) {
                if (planeView && IsLineOfSight(axis)) continue;
                DrawSymbolArrow(base, AlongAxis(axis, 1.0), kTriadPoints,
                                GetStrMenuText(texts::AxisLabels::X + (axis - 1)), false);
            }
        }
        for (int e = 3; e >= 1; --e) {
            const TExcitation& excitation = c.Excitations[static_cast<std::size_t>(e - 1)];
            const TPoint3D v{excitation.Direction[0], excitation.Direction[1], excitation.Direction[2]};
            if (excitation.InUse == 0 || IsZeroVector(v)) continue;
            const std::string word = GetStrMenuText(texts::SeriesChooser::North + (e - 1));
            std::string label = excitation.SeriesName.empty() ? word : excitation.SeriesName + " (" + word + ")";
            if (label.size() > kLongestExcitationLabel) label.resize(kLongestExcitationLabel);
            DrawSymbolArrow(base, ScaledVector(v, 1.0 / Length3(v)), kExcitationPoints, label, planeView);
        }
    }

    // The axis along which a plane view looks: x in the side views, y in the top and
    // bottom ones, z in the front and rear ones.
    bool IsLineOfSight(int axis) const {
        switch (state_.Projection()) {
            case 3: case 4: return axis == 1;
            case 2: case 6: return axis == 2;
            case 1: case 5: return axis == 3;
            default: return false;
        }
    }

    // An arrow `points` long on the screen (before foreshortening) along unit vector u
    // from the screen point, its text 5 points beyond the tip. With `dropSteep`, one that
    // shows at most 0.707 of its length is left out.
    void DrawSymbolArrow(const TIntPoint& base, const TPoint3D& u, int points, const std::string& label,
                         bool dropSteep) {
        const int full = PointsToPixelsX(&dc_, points);
        const TPoint3D v = ScaledVector(u, state_.ScreenToModelLength(full));
        const TIntPoint o = state_.ProjectToScreen({}), q = state_.ProjectToScreen(v);
        const double dx = q.x - o.x, dy = q.y - o.y, shown = std::hypot(dx, dy);
        if (shown <= 0.0 || (dropSteep && shown <= kLeastProjectedShare * full)) return;
        const TIntPoint tip{base.x + RoundToInt(dx), base.y + RoundToInt(dy)};
        DrawScreenArrowWithPen(base, tip);
        const double beyond = PointsToPixelsX(&dc_, kLabelGapPoints) / shown;
        DrawLabelAtLineEnd(dc_, base, {tip.x + RoundToInt(dx * beyond), tip.y + RoundToInt(dy * beyond)}, label);
    }

    void DrawScreenArrowWithPen(const TIntPoint& from, const TIntPoint& to) {
        dc_.DrawArrowPacked(from.x, from.y, to.x, to.y, ArrowStyleForce.PackedHead(), ArrowStyleForce.PackedPen());
    }

    TDrawTarget& dc_;
    const TModelScene& scene_;
    const TFrameModel& model_;
    const TViewState& state_;
    const TSymbolList& symbols_;
    const bool momentArcs_;
    const bool labelled_;
    // The symbols' scale, found at the first load drawn: a case without loads, on a large
    // model, need not go over every member for it.
    double Longest() {
        if (!longest_) longest_ = LongestMemberLength(model_);
        return *longest_;
    }
    std::optional<double> longest_;
    TViewStateSymbolView symbolView_;
    TSymbolTables tables_;
};

}  // namespace

TColour LoadShadeColour(double relative) {
    return InterpolateColour({0.667f, 0.2f, 1.0f}, {0.667f, 0.75f, 0.7f}, relative);
}

void DrawCaseLoads(TDrawTarget& dc, const TModelScene& scene, const TSymbolList& symbols, const ResultKey& key,
                   bool momentArcs) {
    const TFrameModel& model = scene.Model();
    const TDrawSnapshotScope saved(dc);
    TLoadPainter painter(dc, scene, symbols, momentArcs);
    if (key.kind == 0 && key.index >= 1 && key.index <= model.LoadCases.Count())
        painter.DrawStaticCase(model.LoadCases.Case(key.index));
    else if (key.kind == 2 && key.index >= 1 && key.index <= model.TimeHistoryCases.Count())
        painter.DrawTimeHistoryCase(model.TimeHistoryCases.Case(key.index));
}

}  // namespace bw
