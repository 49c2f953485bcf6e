#pragma once
// The hatch patterns: every pen kind and every fill is an 8 x 8 two-colour pattern
// chosen by number. Pattern 1 is solid and 2 empty; the others are halftones, stripes,
// diagonals and cross-hatches. A set bit draws in the text colour, a clear one in the
// background colour; the most significant bit of a row is its leftmost pixel.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bw {

class TBinaryDataFile;

using TPatternRows = std::array<uint8_t, 8>;

constexpr int kSolidPattern = 1;
constexpr int kEmptyPattern = 2;
constexpr int kMaxPatternSlots = 2000;
// Numbers of the renderer's temporary patterns, used in turn.
constexpr int kFirstTempPattern = 2001;
constexpr int kTempPatternCount = 20;

// Sixteen hexadecimal digits, two per row, first row first; nullopt for anything else.
std::optional<TPatternRows> ParsePatternHex(const std::string& hex);
// 64 cells, row by row, a non-zero cell drawing in the text colour.
TPatternRows PatternFromCells(const std::array<uint8_t, 64>& cells);

class THatchPatternTable {
public:
    // Patterns 1 to 15 and 17 to 36 defined in 148 slots.
    THatchPatternTable();

    int SlotCount() const { return static_cast<int>(slots_.size()); }
    // Grows (new slots without a pattern) or shrinks the table; false, unchanged, for a
    // count outside 0..2000 or when memory runs out.
    bool EnsurePatternSlots(int n);
    // Defines pattern `number` of the slots; false for a number outside them or text
    // that is not sixteen hexadecimal digits.
    bool DefinePattern(int number, const std::string& hex);
    // A new slot with the pattern: its number, or 0 when all 2000 are in use or the
    // text is not a pattern.
    int AddPattern(const std::string& hex);
    int AddPattern(const TPatternRows& rows);
    // Only for a number within the slots.
    bool ReplacePattern(int number, const std::string& hex);
    bool ReplacePattern(int number, const TPatternRows& rows);
    // The next temporary pattern (2001..2020) from eight bytes whose least significant
    // bit is the leftmost pixel and a set bit draws in the text colour.
    int MakeTempPattern(const TPatternRows& bytes);

    bool IsDefined(int number) const;
    // The rows of pattern `number`; a number without a pattern draws solid.
    TPatternRows Rows(int number) const;

private:
    std::vector<std::optional<TPatternRows>> slots_;  // number n at n - 1
    std::array<TPatternRows, kTempPatternCount> temp_{};
    std::array<bool, kTempPatternCount> tempMade_{};
    int tempCounter_ = 0;
};

// The program's table: pen kinds and fills name its patterns everywhere.
THatchPatternTable& HatchPatterns();

// The eight bytes of a pattern one by one (section materials keep their fills so); the
// file's error code, 0 on success, and nothing further after an error.
int ReadPatternBytes(TPatternRows& bytes, TBinaryDataFile& file);
int WritePatternBytes(const TPatternRows& bytes, TBinaryDataFile& file);

}  // namespace bw
