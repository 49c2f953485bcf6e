#pragma once
// The model document's exchange operations without their windows: the import of a file
// by its type code and the exports by export code. The document shows the file dialog,
// the progress text and the wait cursor around them and redraws afterwards.
#include "core/files/PathName.h"

namespace bw {

class TSectionLibrary;

class TBinaryDataFile;
class TFrameModel;
class TResultsStore;
struct TNumericsFormat;

namespace ExportCode {
constexpr int TextModel = 1;       // "FORTRAN Text"
constexpr int SpreadsheetText = 2;
constexpr int DesignText = 3;
// The model as a drawing, through the geometry export writer (exchange/cad/).
constexpr int Dxf2D = 4;
constexpr int Dxf3D = 5;
constexpr int Archive = 6;
constexpr int Iges = 7;
constexpr int Vrml = 8;
constexpr int RenderMan = 9;
}  // namespace ExportCode

// Reads an exchange file into the model (and its static results into the store): "TEXT"
// through the text model reader, "ARCH" through the archive translator; "SGTX" has no reader and is refused. 1 on success; 0
// after the reader told the user what went wrong, with model and store as they were.
// A text file that is no text model (its second line is no unit word) is read as a DXF
// drawing, whose lines become the frame. The file's sections are looked for in
// `sections`, the library in use.
int ImportExchangeFile(TBinaryDataFile& file, TTypeCode code, TFrameModel& model, const TSectionLibrary& sections,
                       TResultsStore& store);
// True for the type codes ImportExchangeFile reads.
bool IsExchangeImportType(TTypeCode code);

// Writes the export of that code to the file; 1 when written, 0 after a reported failure
// or for a code without a writer here. The text model's reals follow the notation of
// `numbers`.
int ExportModel(int code, TBinaryDataFile& file, const TFrameModel& model, const TSectionLibrary& sections,
                const TResultsStore& store, const TNumericsFormat& numbers);

}  // namespace bw
