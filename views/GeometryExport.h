#pragma once
// Export of a model window's frame as a geometry file (Shift with Copy): the frame
// bounds of the view, the page in points, and the steps that drive an export writer.
// The writers of the formats and their dialog stand behind the two interfaces here;
// a program without them has no exporter, and the export does nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/geometry/Vector3D.h"
#include "core/settings/IntRect.h"
#include "model/queries/ModelExtents.h"

namespace bw {

class TFrameModel;
class TSceneExport;
class TViewState;
class TViewTransform;

// Model units in the plane of the projection, y upward.
struct TFrameBounds {
    double top = 0.0, left = 0.0, bottom = 0.0, right = 0.0;
    friend bool operator==(const TFrameBounds&, const TFrameBounds&) = default;
};

// The frame bounds of the view's projection type for the model's extents box; in the 3D
// projection the box's eight corners through the view's transform.
TFrameBounds DXbounds(const TViewState& state, const TModelBox& box);

inline constexpr double kPointsPerMetre = 2834.6457;
// The page rectangle in points: left, -top, right and -bottom times the scale, each
// rounded half away from zero (and kept within 32-bit coordinates).
TIntRect ExportPageRect(const TFrameBounds& bounds, double scale);

// What the export dialog takes besides scale, option flag and format: the length unit of
// the file (0 metre, 1 centimetre, 2 millimetre, 3 foot, 4 inch), handed back unchanged.
struct TGeometryExportOptions {
    int unitIndex = 0;
};

class TGeometryExportDialog {
public:
    virtual ~TGeometryExportDialog() = default;
    // Runs the dialog titled `title` on the values; false when cancelled.
    virtual bool Run(const std::string& title, double& scale, int& optionFlag, int& format,
                     TGeometryExportOptions& options) = 0;
};

class TGeometryExportWriter {
public:
    virtual ~TGeometryExportWriter() = default;
    // Opens the export (an empty name: the writer chose the file); false, with nothing
    // more to do, when it could not (the writer reports why). A 3D view drawn in 2D goes
    // through the view's transform.
    virtual bool Open(const std::string& fileName, const TFrameBounds& bounds, int projection,
                      const TViewTransform& transform) = 0;
    virtual void SetPageRect(const TIntRect& pointsRect) = 0;
    // For formats that record a viewpoint.
    virtual void SetViewAngles(int32_t pitch, int32_t yaw, int32_t roll) = 0;
    // Model points: a polyline starts at the point moved to and runs through the others.
    virtual void MoveTo(const TPoint3D& p) = 0;
    virtual void Polyline(const std::vector<TPoint3D>& points) = 0;
    // The open export as a rendered window's renderer sends its faces and lines into it;
    // none for a writer that takes no rendered scene.
    virtual TSceneExport* SceneExport() { return nullptr; }
    // Finishes the export; false when the file was not written (the writer said why).
    virtual bool End() = 0;
};

// The program's exporter: both or neither.
struct TGeometryExporter {
    TGeometryExportDialog* dialog = nullptr;
    TGeometryExportWriter* writer = nullptr;
    bool Installed() const { return dialog && writer; }
};

// The rendered window's faces sent into the open export on the page rectangle; false
// when the window sent none (it is not rendered). The view supplies it.
using TDrawRenderedExport = std::function<bool(const TIntRect& pageRect, TSceneExport& out)>;

enum class TExportResult { Written, Cancelled, NoExporter, WriterFailed };

// Asks the dialog, opens the writer with the view's frame bounds, hands it the page and
// the view's angles, then sends the rendered faces (when the writer takes them and the
// view sent some) or one line per member from its end-1 to its end-2 joint in number
// order, and ends the export: WriterFailed when the writer could not open or finish it.
TExportResult ExportViewGeometry(const TGeometryExporter& exporter, const TViewState& state, const TFrameModel& model,
                                 const TDrawRenderedExport& drawRendered = {});

}  // namespace bw
