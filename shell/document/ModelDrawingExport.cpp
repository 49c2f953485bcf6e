#include "shell/document/ModelDrawingExport.h"

#include <array>

#include "exchange/ModelExchange.h"
#include "exchange/cad/GeometryExport.h"
#include "model/records/FrameModel.h"
#include "views/RenderedMembers.h"

namespace bw {

namespace {

bool TakesOnlyFaces(int format) { return format == ExportFormat::Vrml || format == ExportFormat::RenderMan; }

// Joint to joint, through the rigid offset ends where the member has them.
void ExportMemberLine(TGeometryExport& out, const TFrameModel& model, int m) {
    const TMember& member = model.Members.At(m);
    out.ExportMoveTo(model.Joints.At(member.EndJoint(1)).Position);
    for (int e = 1; e <= 2; ++e)
        if (member.HasEndOffset(e)) out.ExportPolyline(model.MemberEndPosition(m, e));
    out.ExportPolyline(model.Joints.At(member.EndJoint(2)).Position);
}

// The member's section ring at both ends, joined by one face per outline edge.
void ExportMemberSolid(TGeometryExport& out, const TFrameModel& model, const TSectionLibrary& sections, int m) {
    const TSectionRing ring = SectionRing(model, sections, -m, 1.0);
    const TPoint3D ends[2] = {EntryPointAt(model, -m, 0.0), EntryPointAt(model, -m, 1.0)};
    const auto corner = [&](int end, int point) {
        const TSectionPoint& p = ring.points[static_cast<std::size_t>(point - 1)];
        TPoint3D v{0.0, p.y, p.z};
        MemberVectorToGlobal(model, m, v);
        return TPoint3D{ends[end].x + v.x, ends[end].y + v.y, ends[end].z + v.z};
    };
    const int count = static_cast<int>(ring.points.size());
    for (const TRingEdge& edge : ring.edges) {
        if (edge.i < 1 || edge.i > count || edge.j < 1 || edge.j > count) continue;
        out.ExportFace({corner(0, edge.i), corner(0, edge.j), corner(1, edge.j), corner(1, edge.i)});
    }
}

}  // namespace

int DrawingExportFormat(int code) {
    switch (code) {
        case ExportCode::Dxf2D: return ExportFormat::Dxf2D;
        case ExportCode::Dxf3D: return ExportFormat::Dxf3D;
        case ExportCode::Iges: return ExportFormat::Iges3D;
        case ExportCode::Vrml: return ExportFormat::Vrml;
        case ExportCode::RenderMan: return ExportFormat::RenderMan;
        default: return 0;
    }
}

int ExportModelDrawing(int format, const std::string& path, const TFrameModel& model, const TSectionLibrary& sections,
                       const TNumericsFormat& numbers) {
    TGeometryExport out;
    out.Options().realNotation = numbers.fixed != 0 ? 1 : 0;
    const int is3D = format == ExportFormat::Dxf2D || format == ExportFormat::Iges2D ? 0 : 1;
    out.SetExportFormat(format, is3D, 1.0);
    out.SetExportFile(path);
    std::array<double, 6> box{};  // minimum x, y, z, maximum x, y, z
    model.GetBoundingBox(box, 1, 0);
    // The front view: the model's own axes, and in 2D its x-y plane.
    if (out.ExportGeometry(box[4], box[0], box[1], box[3], ExportView::Front)) {
        for (int m = 1; m <= model.Members.Count(); ++m) {
            if (TakesOnlyFaces(format))
                ExportMemberSolid(out, model, sections, m);
            else
                ExportMemberLine(out, model, m);
        }
    }
    return out.EndExportGeometry();
}

}  // namespace bw
