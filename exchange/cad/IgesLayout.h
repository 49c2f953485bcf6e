#pragma once
// The IGES file's line layout: 72 columns of data, the section letter in column 73 and
// the line's sequence number ending in column 80; parameter-data lines keep columns
// 65-72 for the sequence number of their entity's first directory line.
#include <array>
#include <string>
#include <vector>

namespace bw {

namespace IgesSection {
constexpr int Start = 0, Global = 1, Directory = 2, Parameter = 3, Terminate = 4;
}
// Lines written so far in each section, indexed by IgesSection.
using TIgesCounts = std::array<int, 5>;

inline constexpr int kIgesLineColumns = 80;
inline constexpr int kIgesDataColumns = 72;
inline constexpr int kIgesParameterColumns = 64;
// Copious-data lines stop one column short of the parameter field's end.
inline constexpr int kIgesPolylineColumns = 63;

// The 80 columns of a line: data from column 1 (cut at column 72), letter, number.
std::string IgesLine(const std::string& data, int section, int sequence);
// A parameter-data line: data in columns 1-64, the directory pointer ending in column 72.
std::string IgesParameterLine(const std::string& data, int directoryLine, int sequence);

// Tokens (each a parameter with its delimiter) packed into lines of at most `columns`
// characters, a new line starting before a token that does not fit. A token longer than
// a whole line (a long string) is continued over as many lines as it needs.
std::vector<std::string> PackIgesTokens(const std::vector<std::string>& tokens, int columns);

// "<count>H<text>".
std::string Hollerith(const std::string& text);

struct IgesUnits {
    int flag;
    const char* name;
};
// By the unit index of the export: metre, centimetre, millimetre, foot, inch (metre for
// any other index).
IgesUnits IgesUnitsOf(int unitIndex);

struct TIgesDirectoryEntry {
    int type = 0;
    int parameter = 0;   // sequence number of the first parameter line
    int lineFont = 0;    // 0: blank field
    std::string status;  // eight digits
    int lineCount = 0;
    int form = 0;        // 0: blank field
    // The B-spline entities write 0 in the level, view, matrix, label display, line
    // weight, colour and form fields, and a label and subscript.
    bool zeroFields = false;
    std::string label;
    int subscript = 0;
};
// The two 80-column data texts (without letter and number) of an entity.
std::array<std::string, 2> IgesDirectoryLines(const TIgesDirectoryEntry& entry);
// The data of the terminate line: S, G, D and P with their line counts in 8 columns each.
std::string IgesTerminateData(const TIgesCounts& counts);

// The status text of a directory entry: inside a trimmed-surface group by type,
// "00000000" outside one.
std::string IgesStatusNumber(int type, bool inTrimmedSurfaceGroup);

}  // namespace bw
