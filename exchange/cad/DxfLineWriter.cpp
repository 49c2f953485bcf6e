/*
 * Writes a DXF text of LINE entities, as group codes and values each ended by a carriage return.
 * BeginDXFWrite opens the file and writes everything up to the start of the entities, each
 * WriteDXFLine adds one line, and EndDXFWrite ends the section and closes the file. All output
 * passes through WriteDXFChar and WriteDXFText, which do nothing once error_ is set, so callers
 * need not check each write and the first error is the one returned.
 */
#include "exchange/cad/DxfLineWriter.h"

#include "core/files/BinaryDataFile.h"
#include "core/files/PathName.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/ErrorMessages.h"
#include "exchange/cad/GeometryExport.h"
#include "resources/StringIds.h"

namespace bw {

namespace {
constexpr int kCodeWidth = 3;
constexpr int kCountWidth = 6;
constexpr int kCoordinateWidth = 12;
constexpr int kCoordinateDecimals = 6;
}  // namespace

bool TDxfLineWriter::BeginDXFWrite(TBinaryDataFile& file) {
    error_ = 0;
    file_ = &file;
    if (!file.OpenFile(1, 0, FileKind::Text, 0)) {
        // The fallback keeps error_ nonzero even if the file reports no code. With file_ null,
        // later writes are skipped and EndDXFWrite returns this error without closing.
        error_ = file.GetLastError() != 0 ? file.GetLastError() : FileError::WriteFault;
        file_ = nullptr;
        ShowErrorMessage(0, texts::DxfReader::FileError);
        return false;
    }
    Group(0), Line("SECTION"), Group(2), Line("HEADER"), Group(0), Line("ENDSEC");
    Group(0), Line("SECTION"), Group(2), Line("TABLES");
    // Table names in capitals: readers look them up so.
    for (const char* table : {"LTYPE", "LAYER", "STYLE", "VIEW"}) {
        Group(0), Line("TABLE"), Group(2), Line(table);
        // Each table is declared with 0 entries.
        Group(70), WriteDXFText("0", kCountWidth), WriteDXFChar('\r');
        Group(0), Line("ENDTAB");
    }
    Group(0), Line("ENDSEC");
    Group(0), Line("SECTION"), Group(2), Line("BLOCKS"), Group(0), Line("ENDSEC");
    Group(0), Line("SECTION"), Group(2), Line("ENTITIES");
    return error_ == 0;
}

void TDxfLineWriter::WriteDXFLine(double x, double y, double z) {
    // LINE with its Z groups is the 3D line every reader takes.
    Line("0"), Line("LINE"), Group(8), Line("0");
    const TPoint3D to{x, y, z};
    const double coordinates[] = {position_.x, position_.y, position_.z, to.x, to.y, to.z};
    // Codes 10, 20, 30 carry the start point and 11, 21, 31 the end point.
    const int codes[] = {10, 20, 30, 11, 21, 31};
    for (int k = 0; k < 6; ++k) {
        Group(codes[k]);
        WriteDXFReal(coordinates[k], kCoordinateWidth, kCoordinateDecimals);
        WriteDXFChar('\r');
    }
    // The next line starts where this one ended, so successive calls draw a connected path.
    position_ = to;
}

int TDxfLineWriter::EndDXFWrite() {
    Group(0), Line("ENDSEC"), Group(0), Line("EOF");
    if (file_ == nullptr) return error_;
    // The file is closed even after a failed write; the result of closing counts only when no
    // earlier error is held.
    const int closed = file_->Close(1);
    if (error_ == 0) error_ = closed;
    file_ = nullptr;
    return error_;
}

void TDxfLineWriter::WriteDXFChar(char c) {
    if (error_ != 0 || file_ == nullptr) return;
    error_ = file_->WriteByte(static_cast<unsigned char>(c));
}

void TDxfLineWriter::WriteDXFText(const std::string& text, int width) {
    if (error_ != 0 || file_ == nullptr) return;
    const std::string field = RightAlignedField(text, width);
    error_ = file_->Write(static_cast<uint32_t>(field.size()), field.data());
}

void TDxfLineWriter::WriteDXFInteger(int value, int width) { WriteDXFText(FormatInteger(value), width); }

void TDxfLineWriter::WriteDXFReal(double value, int width, int decimals) {
    // A width of 0 or less writes no number at all.
    if (width > 0) WriteDXFText(ExportRealText(value, decimals, realNotation), width);
}

void TDxfLineWriter::Group(int code) {
    WriteDXFInteger(code, kCodeWidth);
    WriteDXFChar('\r');
}

void TDxfLineWriter::Line(const std::string& text) {
    WriteDXFText(text, 0);
    WriteDXFChar('\r');
}

}  // namespace bw
