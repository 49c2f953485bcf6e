#pragma once
// A rendered model window's solids as an open geometry export takes them: the renderer's
// faces as four-cornered faces and its lines as segments, in model coordinates.
#include "exchange/cad/GeometryExport.h"
#include "views/SceneRenderer.h"

namespace bw {

class TGeometrySceneExport final : public TSceneExport {
public:
    explicit TGeometrySceneExport(TGeometryExport& out) : out_(out) {}
    int FormatCode() const override { return out_.Format(); }
    void ExportFace(const std::array<TPoint3D, 4>& corners) override { out_.ExportFace(corners); }
    void ExportMoveTo(const TPoint3D& p) override { out_.ExportMoveTo(p); }
    void ExportPolyline(const TPoint3D& p) override { out_.ExportPolyline(p); }

private:
    TGeometryExport& out_;
};

}  // namespace bw
