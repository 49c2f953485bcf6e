/*
 * Builds the fixed-column lines of an IGES file as plain strings. Nothing here keeps state or
 * touches the file, so sequence numbers and counts come from the caller. Parameter tokens are
 * packed into short lines first, and IgesParameterLine then completes each of them on top of
 * IgesLine. A directory entry or the terminate counts become bare data text, which the caller
 * still has to pass through IgesLine for its letter and number.
 */
#include "exchange/cad/IgesLayout.h"

#include <algorithm>

namespace bw {

namespace {

// Indexed by the IgesSection constants, so the order must follow their values.
constexpr char kLetters[] = {'S', 'G', 'D', 'P', 'T'};
constexpr int kFieldColumns = 8;

// The number's digits ending in column `lastColumn` (1-based) of the line.
void PlaceNumber(std::string& line, long value, int lastColumn) {
    const std::string digits = std::to_string(value);
    // 12 ending in column 80 starts at index 78. A number too long for the columns before its end
    // keeps only its last digits, so the line's length never changes.
    const int first = std::max(0, lastColumn - static_cast<int>(digits.size()));
    line.replace(static_cast<std::size_t>(first), static_cast<std::size_t>(lastColumn - first),
                 digits.substr(digits.size() - static_cast<std::size_t>(lastColumn - first)));
}

void PlaceText(std::string& line, const std::string& text, int lastColumn) {
    // Not clamped as numbers are: the text must fit before lastColumn, so callers cut it to 8
    // columns.
    const int first = lastColumn - static_cast<int>(text.size());
    line.replace(static_cast<std::size_t>(first), text.size(), text);
}

}  // namespace

std::string IgesLine(const std::string& data, int section, int sequence) {
    std::string line(kIgesLineColumns, ' ');
    line.replace(0, std::min<std::size_t>(data.size(), kIgesDataColumns), data, 0, kIgesDataColumns);
    line[kIgesDataColumns] = kLetters[section];
    PlaceNumber(line, sequence, kIgesLineColumns);
    return line;
}

std::string IgesParameterLine(const std::string& data, int directoryLine, int sequence) {
    std::string line = IgesLine(data.substr(0, kIgesParameterColumns), IgesSection::Parameter, sequence);
    PlaceNumber(line, directoryLine, kIgesDataColumns);
    return line;
}

std::vector<std::string> PackIgesTokens(const std::vector<std::string>& tokens, int columns) {
    std::vector<std::string> lines;
    std::string current;
    // At least 1, or the splitting loop below would never end.
    const std::size_t width = static_cast<std::size_t>(std::max(columns, 1));
    for (const std::string& token : tokens) {
        if (!current.empty() && current.size() + token.size() > width) {
            lines.push_back(current);
            current.clear();
        }
        current += token;
        // With a width of 10, a token of 25 characters gives two full lines, and the 5 left over
        // stay open for the next token.
        while (current.size() > width) {
            lines.push_back(current.substr(0, width));
            current.erase(0, width);
        }
    }
    // An empty token list still gives one empty line.
    if (!current.empty() || lines.empty()) lines.push_back(current);
    return lines;
}

// The count is in bytes, so a UTF-8 character may count more than once.
std::string Hollerith(const std::string& text) { return std::to_string(text.size()) + "H" + text; }

IgesUnits IgesUnitsOf(int unitIndex) {
    switch (unitIndex) {
        case 1: return {10, "CM"};
        case 2: return {2, "MM"};
        case 3: return {4, "FT"};
        case 4: return {1, "IN"};
        default: return {6, "M"};
    }
}

std::array<std::string, 2> IgesDirectoryLines(const TIgesDirectoryEntry& entry) {
    std::array<std::string, 2> lines{std::string(kIgesDataColumns, ' '), std::string(kIgesDataColumns, ' ')};
    // Field n ends in column 8n, so field 9 ends in column 72.
    auto field = [](std::string& line, int number, long value) { PlaceNumber(line, value, number * kFieldColumns); };
    field(lines[0], 1, entry.type);
    field(lines[0], 2, entry.parameter);
    if (entry.lineFont != 0) field(lines[0], 4, entry.lineFont);
    PlaceText(lines[0], entry.status.substr(0, kFieldColumns), 9 * kFieldColumns);
    field(lines[1], 1, entry.type);
    field(lines[1], 4, entry.lineCount);
    if (entry.form != 0 || entry.zeroFields) field(lines[1], 5, entry.form);
    if (entry.zeroFields) {
        for (int number : {5, 6, 7, 8}) field(lines[0], number, 0);
        for (int number : {2, 3}) field(lines[1], number, 0);
        PlaceText(lines[1], entry.label.substr(0, kFieldColumns), 8 * kFieldColumns);
        field(lines[1], 9, entry.subscript);
    }
    return lines;
}

std::string IgesTerminateData(const TIgesCounts& counts) {
    std::string data(4 * kFieldColumns, ' ');
    for (int s = IgesSection::Start; s <= IgesSection::Parameter; ++s) {
        // Each letter opens its 8 columns and the count ends them, which leaves 7 digits.
        data[static_cast<std::size_t>(s * kFieldColumns)] = kLetters[s];
        PlaceNumber(data, counts[static_cast<std::size_t>(s)], (s + 1) * kFieldColumns);
    }
    return data;
}

std::string IgesStatusNumber(int type, bool inTrimmedSurfaceGroup) {
    if (!inTrimmedSurfaceGroup) return "00000000";
    switch (type) {
        case 106: return "00010000";
        case 126: return "00010500";
        case 128: return "00010000";
        case 142: return "00010001";
        case 144: return "00000001";
        default: return "00000000";
    }
}

}  // namespace bw
