#pragma once
// The model as a drawing in a CAD file of the File menu's exports: its members as lines
// in the model's own axes (DXF, IGES), or as the solids of their sections, as the
// rendered views show them, for the formats that take only faces (VRML, RenderMan).
#include <string>

namespace bw {

class TFrameModel;
class TSectionLibrary;
struct TNumericsFormat;

// The geometry export format behind a File menu export code; 0 for a code of another
// exporter.
int DrawingExportFormat(int code);

// Writes the drawing; 1 when the file was written, 0 after a failure that has been
// reported.
int ExportModelDrawing(int format, const std::string& path, const TFrameModel& model, const TSectionLibrary& sections,
                       const TNumericsFormat& numbers);

}  // namespace bw
