#pragma once
// The DXF reader: the ENTITIES section of an ASCII DXF file becomes the plain geometry of
// the drawing store (exchange/cad/DxfGeometry.h). LINE and 3DLINE give lines; POLYLINE
// with its VERTEXes gives a polyline, a 3DFACE a closed polyline of its four corners; an
// ARC is broken into lines of about the configuration's arc segment length; CIRCLEs are
// kept. Every point goes through the current import configuration, so the store holds
// metres along the model's axes. Other entities are passed over.
#include <string>
#include <string_view>

namespace bw {

class TBinaryDataFile;
class TImportOptions;
struct TDXFGeometry;

namespace DxfRead {
constexpr int Ok = 0;
constexpr int NotDxf = 1;       // the first pair is no group 0 "SECTION"
constexpr int OutOfMemory = 2;  // nothing kept
constexpr int Truncated = 3;    // the ENTITIES section does not end: what came before is kept
constexpr int Cancelled = 4;    // the Import Options dialog was cancelled
constexpr int FileError = 5;    // reported by the file layer
}  // namespace DxfRead

// Parses the text of a DXF file into geometry (which is emptied first), mapping points
// through the options' current configuration. Shows no message.
int ParseDXF(std::string_view text, TImportOptions& options, TDXFGeometry& geometry);

// True when the text begins with a group 0 "SECTION" (after any comments).
bool LooksLikeDXF(std::string_view text);

// The comment the program's own DXF output begins with: the points that follow are the
// model's coordinates in metres.
std::string OwnDrawingComment();
// True when the text begins with that comment.
bool IsOwnDrawing(std::string_view text);

// The message of a DxfRead result, shown once; nothing for Ok, Cancelled and FileError.
void ReportDXFRead(int result);

// Reads the file the data file names and, when it begins like a DXF file, runs the Import
// Options dialog for the "DXF" format and parses it into the program's drawing store
// (emptied first). Reports what went wrong; relabelAxes and hideThirdAxis go to the
// dialog. Cancel reads nothing. The program's own drawing is offered the configuration
// that keeps its points; the next file is offered the choice made before it.
int ReadDXFFile(TBinaryDataFile& file, bool relabelAxes, bool hideThirdAxis);

}  // namespace bw
