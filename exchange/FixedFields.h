#pragma once
// Fixed-width fields of the column-aligned text files: integers and reals right-aligned
// in their columns, texts left-aligned, lines ended by CR LF. The readers of these files
// read free-format, so a value must keep at least one blank before it: a value that does
// not fit its columns is written with fewer decimals, then in exponent form, and only
// when even that does not fit is its field widened. No digit is ever cut.
#include <cstdint>
#include <string>

namespace bw {

class TBinaryDataFile;

// The texts of the fields, without writing them.
// Integers are 32-bit: counts and numbers above 32767 are written in full.
std::string FixedIntegerField(int width, int32_t value);
// The value with `decimals` decimals in fixed-point or scientific notation, with a point
// whatever the user's separator; a magnitude below 1e-15 (fixed) or 1.17549435e-36
// (scientific) is written as zero, never as "-0".
std::string FixedRealField(int width, int decimals, double value, bool fixedNotation);
// The text padded on the right to the width; a longer text is written whole.
std::string FixedTextField(int width, const std::string& text);

// Writes fields into an open file. Each write pumps the busy state first. The first
// failed write is kept (a later good write does not hide it), so that a writer may test
// after a group of fields.
class TFixedFieldWriter {
public:
    // Reals in fixed-point notation or in scientific.
    TFixedFieldWriter(TBinaryDataFile& file, bool fixedNotation) : file_(file), fixed_(fixedNotation) {}

    void WriteIntegerField(int width, int32_t value) { Put(FixedIntegerField(width, value)); }
    void WriteRealField(int width, int decimals, double value) { Put(FixedRealField(width, decimals, value, fixed_)); }
    void WriteExportFormatted(int width, const std::string& text) { Put(FixedTextField(width, text)); }
    void WriteBlanks(int count) { Put(std::string(count > 0 ? count : 0, ' ')); }
    void WriteExportLineEnd() { Put("\r\n"); }

    // The error of the last write, and the first error since the writer was made.
    int LastWriteResult() const { return last_; }
    int FirstError() const { return first_; }
    bool Failed() const { return first_ != 0; }

private:
    void Put(const std::string& text);

    TBinaryDataFile& file_;
    bool fixed_;
    int last_ = 0;
    int first_ = 0;
};

}  // namespace bw
