/*
 * Writes the model's members into a CAD or scene file through one geometry export object.
 * WriteModelDrawing sorts the export codes: DXF goes to WriteDxfModel, which follows the
 * projection and rendering of a model window, and the others go to ExportModelDrawing, which needs
 * no window. Both set the options, file and format first, open the geometry with the model's
 * extents, send members only if that succeeded, and take their result from closing the export.
 */
#include "commands/file/ModelDrawingExport.h"

#include <array>

#include "exchange/ModelExchange.h"
#include "exchange/cad/GeometryExport.h"
#include "model/queries/MemberEnds.h"
#include "model/queries/MemberSections.h"
#include "model/queries/ModelExtents.h"
#include "model/records/FrameModel.h"
#include "sections/SectionQueries.h"
#include "document/ModelDocument.h"
#include "plot/WindowState.h"
#include "views/RenderedExport.h"
#include "views/RenderedMembers.h"
#include "views/ViewList.h"

namespace bw {

namespace {

bool TakesOnlyFaces(int format) { return format == ExportFormat::Vrml || format == ExportFormat::RenderMan; }

// Joint to joint, through the rigid offset ends where the member has them.
void ExportMemberLine(TGeometryExport& out, const TFrameModel& model, int m) {
    const TMember& member = model.Members.At(m);
    // The path has two to four points: with an offset at end 2 only, it runs joint 1, offset end
    // 2, joint 2.
    out.ExportMoveTo(model.Joints.At(member.EndJoint(1)).Position);
    for (int e = 1; e <= 2; ++e)
        if (member.HasEndOffset(e)) out.ExportPolyline(MemberEndPosition(model, m, e));
    out.ExportPolyline(model.Joints.At(member.EndJoint(2)).Position);
}

// A section name's size in points.
constexpr int16_t kSectionNameSize = 9;

void ExportSectionNames(TGeometryExport& out, const TFrameModel& model, const TSectionLibrary& sections) {
    for (int m = 1; m <= model.Members.Count(); ++m) {
        SectionRef ref;
        // A member without a section, or whose reference the library does not hold, gets no text,
        // so SectionName is asked only for valid references.
        if (!GetMemberSectionRef(model, m, ref) || !sections.IsValidSection(ref.group, ref.section)) continue;
        out.ExportText(EntryPointAt(model, -m, 0.5), SectionName(sections, ref), kSectionNameSize);
    }
}

// The member's section ring at both ends, joined by one face per outline edge.
void ExportMemberSolid(TGeometryExport& out, const TFrameModel& model, const TSectionLibrary& sections, int m) {
    const TSectionRing ring = SectionRing(model, sections, -m, 1.0);
    const TPoint3D ends[2] = {EntryPointAt(model, -m, 0.0), EntryPointAt(model, -m, 1.0)};
    const auto corner = [&](int end, int point) {
        // Ring edges number their points from 1, while the vector counts from 0.
        const TSectionPoint& p = ring.points[static_cast<std::size_t>(point - 1)];
        // The outline lies across the member, so its x is zero; the offset is turned into global
        // axes before the end position is added.
        TPoint3D v{0.0, p.y, p.z};
        MemberVectorToGlobal(model, m, v);
        return TPoint3D{ends[end].x + v.x, ends[end].y + v.y, ends[end].z + v.z};
    };
    const int count = static_cast<int>(ring.points.size());
    for (const TRingEdge& edge : ring.edges) {
        // An edge naming a point outside the ring is skipped, as corner does no range check;
        // number 0 would wrap to a huge index.
        if (edge.i < 1 || edge.i > count || edge.j < 1 || edge.j > count) continue;
        // The corners go round the face: edge 1-2 gives start 1, start 2, far 2, far 1. Listing
        // the far end as 1, 2 would cross the sides.
        out.ExportFace({corner(0, edge.i), corner(0, edge.j), corner(1, edge.j), corner(1, edge.i)});
    }
}

}  // namespace

int DrawingExportFormat(int code) {
    switch (code) {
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
    // Only the two 2D formats clear this flag; faces and 3D lines keep their depth.
    const int is3D = format == ExportFormat::Dxf2D || format == ExportFormat::Iges2D ? 0 : 1;
    out.SetExportFormat(format, is3D, 1.0);
    out.SetExportFile(path);
    std::array<double, 6> box{};  // minimum x, y, z, maximum x, y, z
    // The extents are passed below as maximum y, minimum x, minimum y, maximum x: a model from (0,
    // 0, 0) to (10, 4, 6) gives 4, 0, 0, 10.
    GetBoundingBox(model, box, 1, 0);
    // The front view: the model's own axes, and in 2D its x-y plane.
    if (out.ExportGeometry(box[4], box[0], box[1], box[3], ExportView::Front)) {
        for (int m = 1; m <= model.Members.Count(); ++m) {
            if (TakesOnlyFaces(format))
                ExportMemberSolid(out, model, sections, m);
            else
                ExportMemberLine(out, model, m);
        }
    }
    // The export is closed even when it could not be opened, since the result comes from here.
    return out.EndExportGeometry();
}

TDxfModelWindow DxfModelWindowOf(int activeKind) {
    TDxfModelWindow window;
    window.kind = activeKind == kLoadWindow || activeKind == kPlotWindow ? activeKind : kFrameWindow;
    // Without an open window of that kind, state stays null and sendRendered empty, which
    // WriteDxfModel tests before using either.
    if (TViewSurface* view = GetViewByKind(window.kind)) {
        window.state = view->ModelViewState();
        // The callback holds a plain pointer to the view, so the returned value must be used while
        // that window exists.
        window.sendRendered = [view](TSceneExport& out) { return view->ExportRenderedScene(out); };
    }
    return window;
}

int WriteDxfModel(const std::string& path, int is3D, const TDxfModelWindow& window, const TModelDocument& document,
                  const TWindowState& windows) {
    const TFrameModel& model = document.Model();
    TGeometryExport out;
    out.Options().realNotation = document.Numbers().fixed != 0 ? 1 : 0;
    out.SetExportFile(path);
    out.SetExportFormat(is3D != 0 ? ExportFormat::Dxf3D : ExportFormat::Dxf2D, is3D != 0 ? 1 : 0, 1.0);
    // This projection shapes the 2D drawing; in 3D it only helps decide whether rendered faces are
    // sent.
    const int projection = window.state ? window.state->Projection() : ExportView::Front;
    // A 2D drawing of the 3D projection is the view's own picture of the model.
    if (window.state) out.SetProjection({&window.state->Transform(), 1});
    const TModelBox& box = document.Extents();  // minimum x, y, z, maximum x, y, z
    if (out.ExportGeometry(box[4], box[0], box[1], box[3], is3D != 0 ? ExportView::Front : projection)) {
        // Faces need all of these: a 3D export, a window with a state and a sender, and rendering
        // in effect for its current projection.
        const bool rendered = is3D != 0 && window.state && window.sendRendered &&
                              IsRendered(windows.RenderSettings().Of(window.kind), projection);
        // The scene writes into the export already open, so faces, lines and names share one file.
        TGeometrySceneExport scene(out);
        // A scene that could not be built leaves the members to their lines.
        if (!rendered || !window.sendRendered(scene))
            for (int m = 1; m <= model.Members.Count(); ++m) ExportMemberLine(out, model, m);
        // Names are added after either faces or lines, in 2D and 3D alike.
        if (windows.DisplayFlags().sectionNames != 0) ExportSectionNames(out, model, document.Sections());
    }
    return out.EndExportGeometry();
}

int WriteModelDrawing(const std::string& path, int code, const TModelDocument& document,
                      const TWindowState& windows) {
    // The DXF codes must be taken first, because DrawingExportFormat answers 0 for them.
    if (code == ExportCode::Dxf2D || code == ExportCode::Dxf3D)
        return WriteDxfModel(path, code == ExportCode::Dxf3D ? 1 : 0, DxfModelWindowOf(GetActiveViewKind()), document,
                             windows);
    if (const int format = DrawingExportFormat(code); format != 0)
        return ExportModelDrawing(format, path, document.Model(), document.Sections(), document.Numbers());
    return 0;
}

}  // namespace bw
