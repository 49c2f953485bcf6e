/*
 * Turns the current view of a model into calls on an export writer. The model's box becomes view
 * bounds, the bounds become a page in points, and then either rendered faces or plain member lines
 * are sent. The writer must be opened before it gets the page, the angles or any geometry, and is
 * ended last.
 */
#include "views/GeometryExport.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numbers/Rounding.h"
#include "core/strings/StringLists.h"
#include "graphics/ViewExtents.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "views/ModelBoxExtents.h"

namespace bw {

namespace {

// Rounded half away from zero; a scale typed far too large stays a coordinate.
int32_t PagePoints(double metres, double scale) {
    constexpr double kLimit = std::numeric_limits<int32_t>::max() - 1;
    const double points = metres * scale * kPointsPerMetre;
    // Tested before the clamp, which would let a NaN through to the integer conversion.
    if (std::isnan(points)) return 0;
    return RoundToInt(std::clamp(points, -kLimit, kLimit));
}

}  // namespace

TFrameBounds DXbounds(const TViewState& state, const TModelBox& box) {
    const double xMin = box[0], yMin = box[1], zMin = box[2], xMax = box[3], yMax = box[4], zMax = box[5];
    switch (state.Projection()) {
        // The order is top, left, bottom, right. Where a view looks against an axis, that axis is
        // negated and its minimum and maximum swap: z from 2 to 5 gives top -2 and bottom -5.
        case kTopView: return {-zMin, xMin, -zMax, xMax};
        case kRightView: return {yMax, -zMax, yMin, -zMin};
        case kLeftView: return {yMax, zMin, yMin, zMax};
        case kBottomView: return {zMax, xMin, zMin, xMax};
        case k3DView: {
            const TViewExtents e = ProjectedBoxExtents(state, ViewExtentsOf(box));
            return {e.yMax, e.xMin, e.yMin, e.xMax};
        }
        default: return {yMax, xMin, yMin, xMax};  // front and rear
    }
}

TIntRect ExportPageRect(const TFrameBounds& b, double scale) {
    // Bounds have y upward and the page has it downward, hence the negated top and bottom. A top
    // of 3 m at scale 1 becomes -8504.
    return {PagePoints(b.left, scale), PagePoints(-b.top, scale), PagePoints(b.right, scale),
            PagePoints(-b.bottom, scale)};
}

TExportResult ExportViewGeometry(const TGeometryExporter& exporter, const TViewState& state, const TFrameModel& model,
                                 const TDrawRenderedExport& drawRendered) {
    if (!exporter.Installed()) return TExportResult::NoExporter;
    double scale = 1.0;
    int optionFlag = 0, format = 1;
    TGeometryExportOptions options;
    if (!exporter.dialog->Run(GetStrMenuText(texts::DocumentTexts::SaveFrameAs), scale, optionFlag, format, options))
        return TExportResult::Cancelled;

    TModelBox box = kEmptyModelBox;
    ComputeModelExtents(model, box);
    const TFrameBounds bounds = DXbounds(state, box);
    TGeometryExportWriter& writer = *exporter.writer;
    if (!writer.Open(std::string(), bounds, state.Projection(), state.Transform())) return TExportResult::WriterFailed;
    const TIntRect page = ExportPageRect(bounds, scale);
    writer.SetPageRect(page);
    writer.SetViewAngles(state.Angles().pitch, state.Angles().yaw, state.Angles().roll);
    // A writer is asked for its scene only when there is a renderer to fill it. If either is
    // lacking, or the renderer sends nothing, the member lines are written.
    TSceneExport* scene = drawRendered ? writer.SceneExport() : nullptr;
    if (!scene || !drawRendered(page, *scene)) {
        // The bare members: offsets, supports, loads and texts stay out.
        for (const TMember& member : model.Members) {
            const int a = member.EndJoint(1), b = member.EndJoint(2);
            // A member whose end joint is not in the model is left out, since its position could
            // not be looked up.
            if (a < 1 || a > model.Joints.Count() || b < 1 || b > model.Joints.Count()) continue;
            writer.MoveTo(model.Joints.At(a).Position);
            writer.Polyline({model.Joints.At(b).Position});
        }
    }
    return writer.End() ? TExportResult::Written : TExportResult::WriterFailed;
}

}  // namespace bw
