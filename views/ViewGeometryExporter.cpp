/*
 * Passes a view's geometry to the export writer. Run lets the user set the writer's options, Open
 * starts the export, the drawing calls go straight through, and End finishes it.
 */
#include "views/ViewGeometryExporter.h"

#include "core/numbers/NumberFormat.h"
#include "views/DataExportDialog.h"

namespace bw {

TViewGeometryExporter::TViewGeometryExporter(TScaleList& scales, const TNumericsFormat& numbers)
    : scales_(scales), numbers_(numbers) {}

bool TViewGeometryExporter::Run(const std::string& title, double& scale, int& optionFlag, int& format,
                                TGeometryExportOptions& options) {
    TExportOptions& state = export_.Options();
    // Any result but 1 leaves `format` as the caller had it.
    if (RunDataExportDialog(state, scales_, numbers_, {title, scale, options.unitIndex, optionFlag, allowed_}) != 1)
        return false;
    format = state.format;
    return true;
}

bool TViewGeometryExporter::Open(const std::string& fileName, const TFrameBounds& b, int projection,
                                 const TViewTransform& transform) {
    // An empty name keeps the file already set in the writer.
    if (!fileName.empty()) export_.SetExportFile(fileName);
    export_.Options().realNotation = numbers_.fixed != 0 ? 1 : 0;
    // The view's own transform takes the points as they are.
    export_.SetProjection({&transform, 1});
    // A start that fails is ended here, before false is returned.
    if (export_.ExportGeometry(b.top, b.left, b.bottom, b.right, projection)) return true;
    export_.EndExportGeometry();
    return false;
}

void TViewGeometryExporter::SetViewAngles(int32_t pitch, int32_t yaw, int32_t roll) {
    export_.ExportViewRotation(pitch, yaw, roll);
}

void TViewGeometryExporter::MoveTo(const TPoint3D& p) { export_.ExportMoveTo(p); }

void TViewGeometryExporter::Polyline(const std::vector<TPoint3D>& points) {
    for (const TPoint3D& p : points) export_.ExportPolyline(p);
}

bool TViewGeometryExporter::End() {
    const bool written = export_.EndExportGeometry() == 1;
    // The projection was given by the address of the caller's transform, so it is dropped once the
    // writer has finished and no pointer to it stays behind.
    export_.SetProjection({});
    return written;
}

}  // namespace bw
