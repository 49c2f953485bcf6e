#pragma once
// The text of each export format, made for one export by the geometry export writer.
#include <memory>

#include "exchange/cad/GeometryExport.h"

namespace bw {

// Formats 5 and 6: a single ENTITIES section of LINE, 3DFACE and TEXT entities.
std::unique_ptr<TExportFormatWriter> MakeDxfOutput(TGeometryExport& out);
// Formats 3 and 4: the 80-column file of copious-data polylines and general notes.
std::unique_ptr<TExportFormatWriter> MakeIgesOutput(TGeometryExport& out);
// Format 10: a VRML 2.0 world of one indexed face set per face.
std::unique_ptr<TExportFormatWriter> MakeVrmlOutput(TGeometryExport& out);
// Format 8: a RenderMan scene of one polygon per face.
std::unique_ptr<TExportFormatWriter> MakeRibOutput(TGeometryExport& out);
// Format 1: the drawing recorded as a picture in points and put on the clipboard.
std::unique_ptr<TExportFormatWriter> MakeClipboardPictureOutput(TGeometryExport& out);
// Format 2: a version 2 PICT file of line, text and polygon opcodes inside the picture frame.
std::unique_ptr<TExportFormatWriter> MakePictOutput(TGeometryExport& out);
// Format 7: an Encapsulated PostScript file bounded by the picture frame.
std::unique_ptr<TExportFormatWriter> MakeEpsOutput(TGeometryExport& out);
// Format 9: a 3DMF text file of lines, polylines, polygons and triangle meshes.
std::unique_ptr<TExportFormatWriter> MakeMetafile3DOutput(TGeometryExport& out);

}  // namespace bw
