#pragma once
// A minimal DXF writer: empty header, tables and blocks sections, then an ENTITIES section
// of lines, each from the current position to the next point. Lines end with a single
// carriage return. After the first failed write nothing more is written; the file is
// still closed at the end.
#include <string>

#include "core/geometry/Vector3D.h"

namespace bw {

class TBinaryDataFile;

class TDxfLineWriter {
public:
    // Creates the file and writes everything before the first line; "A file error
    // occurred" when it cannot be created.
    bool BeginDXFWrite(TBinaryDataFile& file);
    void MoveDXF(double x, double y, double z) { position_ = {x, y, z}; }
    // One line from the current position to (x, y, z), which becomes the current position.
    void WriteDXFLine(double x, double y, double z);
    // The end of the section and of the file, and closes it; the file layer's last error.
    int EndDXFWrite();
    int Error() const { return error_; }
    // The notation of the coordinates: 1 fixed-point, 0 scientific.
    int realNotation = 1;

    void WriteDXFChar(char c);
    // Padded with blanks in front to `width`.
    void WriteDXFText(const std::string& text, int width);
    void WriteDXFInteger(int value, int width);
    // In the program's fixed or scientific setting, always with a point; nothing for a
    // width of 0.
    void WriteDXFReal(double value, int width, int decimals);

private:
    void Group(int code);
    void Line(const std::string& text);

    TBinaryDataFile* file_ = nullptr;
    int error_ = 0;
    TPoint3D position_;
};

}  // namespace bw
