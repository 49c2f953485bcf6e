#pragma once
// The model as a drawing in a CAD file of the File menu's exports: its members as lines
// (DXF, IGES), in DXF seen as the active model window shows it and with its sections'
// names, or as the solids of their sections, as the rendered views show them, for the
// formats that take only faces (VRML, RenderMan).
#include <functional>
#include <string>

namespace bw {

class TFrameModel;
class TModelDocument;
class TSceneExport;
class TSectionLibrary;
class TViewState;
class TWindowState;
struct TNumericsFormat;

// The geometry export format behind a File menu export code of IGES, VRML or RenderMan;
// 0 for a code of another exporter (the DXF codes among them).
int DrawingExportFormat(int code);

// Writes the drawing; 1 when the file was written, 0 after a failure that has been
// reported.
int ExportModelDrawing(int format, const std::string& path, const TFrameModel& model, const TSectionLibrary& sections,
                       const TNumericsFormat& numbers);

// What the DXF export of the model takes of a model window.
struct TDxfModelWindow {
    // 1 Frame, 3 Load, 5 Plot.
    int kind = 1;
    // The window's view state; none (no such window open): the front projection.
    const TViewState* state = nullptr;
    // Sends the window's rendered solids into the open export; false when it sent none.
    std::function<bool(TSceneExport&)> sendRendered;
};

// The window whose view and rendering the DXF export follows: the model window of the
// active kind, the Frame window's for any kind but Load and Plot.
TDxfModelWindow DxfModelWindowOf(int activeKind);

// The members as lines from joint to joint through their offset ends, in the window's
// projection (2D) or in the model's axes (3D), and each member's section name at its
// midpoint while the windows show section names. A 3D export of a window rendered in its
// 3D projection writes the rendered faces in place of the lines. 1 when the file was
// written, 0 after a failure that has been reported.
int WriteDxfModel(const std::string& path, int is3D, const TDxfModelWindow& window, const TModelDocument& document,
                  const TWindowState& windows);

// The drawing of a File menu export code (the DXF codes and those DrawingExportFormat
// knows), as the windows show the model; 1 when written, 0 after a reported failure or
// for a code of another exporter.
int WriteModelDrawing(const std::string& path, int code, const TModelDocument& document,
                      const TWindowState& windows);

}  // namespace bw
