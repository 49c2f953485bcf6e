#pragma once
// The DXF reader: the ENTITIES sections of an ASCII DXF file become the plain geometry of
// the drawing store (exchange/cad/DxfGeometry.h). LINE and 3DLINE give lines; POLYLINE
// with its VERTEXes and LWPOLYLINE give polylines, a 3DFACE a closed polyline of its four
// corners; an ARC is broken into lines of about the configuration's arc segment length;
// CIRCLEs are kept. Every point goes through the current import configuration, so the
// store holds metres along the model's axes. Other entities are passed over and counted
// by kind in the store.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
constexpr int Refused = 6;      // a value the drawing cannot be read with: nothing kept
constexpr int Binary = 7;       // a binary DXF file, which is not read
}  // namespace DxfRead

// What a parse ended with; a refusal names the line of the file and what is wrong there.
struct TDxfParse {
    int status = DxfRead::Ok;
    int line = 0;
    std::string reason;
};

// Parses the text of a DXF file into geometry (which is emptied first), mapping points
// through the options' current configuration and breaking arcs into pieces of
// arcSegment metres (the configuration's when not given). Shows no message.
TDxfParse ParseDXF(std::string_view text, TImportOptions& options, TDXFGeometry& geometry);
TDxfParse ParseDXF(std::string_view text, TImportOptions& options, TDXFGeometry& geometry, double arcSegment);

// The members a drawing would make, counted without building them: its straight
// segments and the length of each arc, which the arc segment length breaks into pieces.
struct TDxfMemberCount {
    int64_t straight = 0;
    std::vector<double> arcMetres;
    int64_t Members(double arcSegment) const;
};
TDxfParse CountDXFMembers(std::string_view text, TImportOptions& options, TDxfMemberCount& count);

// The most members a drawing may make without asking first.
constexpr int64_t kMostDxfMembers = 1000000;

// The arc segment length to read the drawing with: the configuration's when the drawing
// makes no more than kMostDxfMembers with it; else the user is told how many and offered
// coarser pieces (or, when coarser pieces cannot help, all of them). Nothing when cancelled.
std::optional<double> ChooseArcSegment(const TDxfMemberCount& count, double arcSegment);

// True when the text begins with a group 0 "SECTION" (after any comments).
bool LooksLikeDXF(std::string_view text);
// True when the text begins as a binary DXF file does.
bool IsBinaryDXF(std::string_view text);

// The comment the program's own DXF output begins with: the points that follow are the
// model's coordinates in metres.
std::string OwnDrawingComment();
// True when the text begins with that comment.
bool IsOwnDrawing(std::string_view text);

// The message of a parse's result, shown once; nothing for Ok, Cancelled and FileError.
void ReportDXFRead(const TDxfParse& result);

// Reads the file the data file names and, when it begins like a DXF file, runs the Import
// Options dialog for the "DXF" format and parses it into the program's drawing store
// (emptied first). Reports what went wrong; relabelAxes and hideThirdAxis go to the
// dialog. Cancel, in the dialog or in the question of too many members, reads nothing. The program's own drawing is offered the configuration
// that keeps its points; the next file is offered the choice made before it.
int ReadDXFFile(TBinaryDataFile& file, bool relabelAxes, bool hideThirdAxis);

}  // namespace bw
