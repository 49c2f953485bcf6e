#pragma once
// The program's exporter of Shift with Copy: the Data Export dialog asks for the format,
// scale and file, and the geometry export writer writes the window's frame into it. The
// writer's options are kept for the run of the program, so the dialog opens with the
// last choices.
#include "exchange/cad/GeometryExport.h"
#include "views/GeometryExport.h"
#include "views/RenderedExport.h"

namespace bw {

class TScaleList;
struct TNumericsFormat;

class TViewGeometryExporter final : public TGeometryExportDialog, public TGeometryExportWriter {
public:
    // The named drawing scales and the number format of the document's fields.
    TViewGeometryExporter(TScaleList& scales, const TNumericsFormat& numbers);
    // The format is kept by reference: a temporary one would be gone by the first export.
    TViewGeometryExporter(TScaleList& scales, const TNumericsFormat&& numbers) = delete;

    bool Run(const std::string& title, double& scale, int& optionFlag, int& format,
             TGeometryExportOptions& options) override;
    bool Open(const std::string& fileName, const TFrameBounds& bounds, int projection,
              const TViewTransform& transform) override;
    // The writer takes its picture frame from the bounds.
    void SetPageRect(const TIntRect&) override {}
    void SetViewAngles(int32_t pitch, int32_t yaw, int32_t roll) override;
    void MoveTo(const TPoint3D& p) override;
    void Polyline(const std::vector<TPoint3D>& points) override;
    bool End() override;
    TSceneExport* SceneExport() override { return &scene_; }

    TGeometryExporter Exporter() { return {this, this}; }

private:
    TScaleList& scales_;
    const TNumericsFormat& numbers_;
    TGeometryExport export_;
    TGeometrySceneExport scene_{export_};
    const TExportGeometryTable allowed_;
};

}  // namespace bw
