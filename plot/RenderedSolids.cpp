/*
 * Works out, member by member, the points, twists and overlay values from which deflected members
 * are drawn as solids. The constructor settles what the members of one pass share: the number of
 * rings, the displacement scale, the overlay component with its range, and whether deflections are
 * read in displaced axes. Path then fills one member's path from its end displacements and the
 * results along it, while Colouring picks the scene mode to match. The working buffers are kept
 * between calls, so each call to Path overwrites those of the last.
 */
#include "plot/RenderedSolids.h"

#include <algorithm>
#include <cmath>

#include "graphics/SceneShading.h"
#include "graphics/ViewState.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/design/DesignEntries.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "core/geometry/MemberTransform.h"
#include "plot/DeflectedShape.h"
#include "plot/PlotState.h"
#include "results/ElementEnds.h"
#include "results/ResultsStore.h"

namespace bw {

namespace {

// A member's geometry moved by the end displacements of one result, as the analysis's
// displaced axes read it.
class TDisplacedMember final : public TMemberGeometrySource {
public:
    // Keeps references, not copies: the model and the displacements must outlive the object, as
    // they do in the single call it is built for below.
    TDisplacedMember(const TFrameModel& model, const TVector12& ends) : model_(model), ends_(ends) {}
    void MemberEnds(int m, TPoint3D& end1, TPoint3D& end2, double& roll) const override {
        end1 = MemberEndPosition(model_, m, 1);
        end2 = MemberEndPosition(model_, m, 2);
        roll = model_.Members.At(m).RollAngle;
    }
    // The twelve values run end 1 translations, end 1 rotations, end 2 translations, end 2
    // rotations, three each. The member number is ignored, as the object speaks for one member
    // only.
    void EndMotion(int, TPoint3D& t1, TPoint3D& t2, TPoint3D& r1, TPoint3D& r2) const override {
        t1 = Triple(0);
        r1 = Triple(3);
        t2 = Triple(6);
        r2 = Triple(9);
    }

private:
    TPoint3D Triple(int i) const { return {ends_[i], ends_[i + 1], ends_[i + 2]}; }
    const TFrameModel& model_;
    const TVector12& ends_;
};

}  // namespace

// Splits the deflection into the straight line between the displaced ends and the bending left
// over. The line is turned into the member's undisplaced axes to be subtracted from `along`, and
// only the remainder is turned back through the displaced axes.
TPoint3D DisplacedAxesDeflection(const TFrameModel& model, int m, const TVector12& ends, double t,
                                 const TPoint3D& along) {
    // At t = 0.25, end displacements of 4 and 8 give 0.75 * 4 + 0.25 * 8 = 5.
    const TPoint3D chord{(1.0 - t) * ends[0] + t * ends[6], (1.0 - t) * ends[1] + t * ends[7],
                         (1.0 - t) * ends[2] + t * ends[8]};
    TPoint3D plain = chord;
    GlobalToMemberVector(MemberEndPosition(model, m, 1), MemberEndPosition(model, m, 2), model.Members.At(m).RollAngle,
                         plain.x, plain.y, plain.z);
    TPoint3D bending = SubtractVectors(along, plain);
    TDesignEntries(model).MemberToGlobal(-m, bending, TDisplacedMember(model, ends), true);
    return AddVectors(chord, bending);
}

// Brings a value to the scene's colour scale. Signed, with f = 1 and limits of 50 and -50, 25
// gives 0.5 and -50 gives -1. Otherwise the magnitude counts: between 20 and 100, a value of 60 or
// -60 gives 40 * 2 / 80 - 1 = 0. An empty range yields the middle of a signed scale or the bottom
// of the other.
double SolidOverlayValue(double v, double upper, double lower, int colourScale, double f) {
    const double range = upper - lower;
    if (colourScale == OverlayScale::Signed) return range > 0.0 ? f * v * 2.0 / range : 0.0;
    return range > 0.0 ? f * (std::fabs(v) - lower) * 2.0 / range - 1.0 : -1.0;
}

TDeflectedSolids::TDeflectedSolids(const TPlotDrawing& drawing, const TViewState& view)
    : drawing_(drawing),
      loads_(drawing),
      rings_(DeflectedShapePoints(drawing)),
      scale_(DeflectedShapeScale(drawing, view, drawing.plot.ShownDiagramKind)) {
    const TPlotState& plot = drawing.plot;
    const int component = plot.Overlay.Component();
    if (component >= 1 && component <= kPlotComponentCount) {
        component_ = component;
        plot.Overlay.QueryRange(drawing.key, component, upper_, lower_);
    }
    // Overlay colours weaken along with the diagram height: 300 against a standard 400 gives 0.75.
    if (plot.StandardDiagramHeight > 0)
        fraction_ = std::fabs(static_cast<double>(plot.DiagramHeight)) / plot.StandardDiagramHeight;
    const ResultKey& key = drawing.key;
    // The index is checked against the load cases before it is used to look one up.
    displacedAxes_ = IsNonlinearStaticKey(key) && key.index >= 1 && key.index <= drawing.model.LoadCases.Count() &&
                     drawing.model.LoadCases.Case(key.index).Settings.FramePDelta != 0;
}

TSceneColouring TDeflectedSolids::Colouring(bool shading, const TColour& member) const {
    if (!shading) return {kSceneHiddenLines, member, member};
    // Component 0 means no overlay, so the solids keep the member's own colour.
    if (component_ == 0) return {kSceneShaded, member, member};
    const bool signedScale = drawing_.plot.Overlay.ColourScale() == OverlayScale::Signed;
    return {signedScale ? kSceneRedToBlue : kSceneTwoColours, kOverlayRed, kOverlayBlue};
}

void TDeflectedSolids::Path(int m, double h, bool values, TSolidPath& path) {
    const TFrameModel& model = drawing_.model;
    const TPoint3D p1 = MemberEndPosition(model, m, 1), p2 = MemberEndPosition(model, m, 2);
    const TPoint3D chord = SubtractVectors(p2, p1);
    const double length = Length3(chord);
    const int n = rings_;
    stations_.resize(static_cast<std::size_t>(n));
    // Stations are evenly spaced and stop short of each end by the fraction h. With h = 0.05, 7
    // rings and a length of 10 they run 0.5, 2, 3.5 and so on to 9.5. The division needs at least
    // two rings.
    for (int k = 0; k < n; ++k) stations_[k] = (h + k * (1.0 - 2.0 * h) / (n - 1)) * length;

    // The offset ends move with their joints as the deflected shape's lines do.
    TVector12 u{};
    // Without a result slot the displacements stay zero and the ends do not move.
    if (const TResultSlot* slot = drawing_.store.SlotFor(drawing_.key)) {
        MemberEndDisplacements(model, *slot, kMemberElement, m, u);
        const TMember& member = model.Members.At(m);
        if (member.HasEndOffset(1) || member.HasEndOffset(2)) MemberOffsetTransform(model, kMemberElement, m, u);
    }
    auto along = [&](int kind, std::vector<double>& out) {
        // Sized before and after the call, so the loops below find exactly n values whatever the
        // call does to the length.
        out.assign(static_cast<std::size_t>(n), 0.0);
        drawing_.actions.Values(drawing_.key, m, kind, stations_, out);
        out.resize(static_cast<std::size_t>(n), 0.0);
    };
    // An envelope's shape is straight between its ends' displacements.
    if (!drawing_.envelope) {
        along(ResultKind::DisplacementX, dx_);
        along(ResultKind::DisplacementY, dy_);
        along(ResultKind::DisplacementZ, dz_);
    }
    along(ResultKind::RotationX, twist_);

    path.points.resize(static_cast<std::size_t>(n));
    path.twists.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        // A member without length has its first ring at end 1 and the others at end 2, which
        // avoids dividing by zero.
        const double t = length > 0.0 ? stations_[k] / length : (k == 0 ? 0.0 : 1.0);
        TPoint3D d;
        if (drawing_.envelope) {
            d = {(1.0 - t) * u[0] + t * u[6], (1.0 - t) * u[1] + t * u[7], (1.0 - t) * u[2] + t * u[8]};
        } else if (h <= 0.0 && (k == 0 || k == n - 1)) {
            // Rings right at the ends take the end displacements themselves, offsets included, not
            // the values read along the member.
            d = k == 0 ? TPoint3D{u[0], u[1], u[2]} : TPoint3D{u[6], u[7], u[8]};
        } else if (displacedAxes_) {
            d = DisplacedAxesDeflection(model, m, u, t, {dx_[k], dy_[k], dz_[k]});
        } else {
            // These results are in member axes and must be turned to global ones before they are
            // added to the global points.
            d = {dx_[k], dy_[k], dz_[k]};
            MemberVectorToGlobal(model, m, d);
        }
        path.points[k] = AddVectors(AddVectors(p1, ScaledVector(chord, t)), ScaledVector(d, scale_));
        path.twists[k] = scale_ * twist_[k];
    }

    // Emptied before the return below, so that a path used again does not keep the values of an
    // earlier member.
    path.ringValues.clear();
    path.bandValues.clear();
    if (!values || component_ == 0) return;
    overlay_.assign(static_cast<std::size_t>(n), 0.0);
    drawing_.plot.Overlay.EvaluateAtStations(drawing_.key, component_, -m, stations_, overlay_);
    overlay_.resize(static_cast<std::size_t>(n), 0.0);
    const int colourScale = drawing_.plot.Overlay.ColourScale();
    for (int k = 0; k < n; ++k) {
        path.ringValues.push_back(SolidOverlayValue(overlay_[k], upper_, lower_, colourScale, fraction_));
        // There is one band fewer than rings. Its two values are averaged before conversion, so 40
        // and -40 give 0, where averaging the converted magnitudes would give the colour of 40.
        if (k + 1 < n)
            path.bandValues.push_back(
                SolidOverlayValue((overlay_[k] + overlay_[k + 1]) / 2.0, upper_, lower_, colourScale, fraction_));
    }
}

}  // namespace bw
