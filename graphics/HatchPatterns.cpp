/*
 * Keeps 8 x 8 patterns under numbers: lasting ones in a growable list of slots, and short-lived
 * ones in a ring of twenty above the highest slot number. Text and cell grids are first turned
 * into eight row bytes, which are then stored by number; drawing code gets them back by value
 * through Rows. The program's one table is shared and can be changed, so a replaced pattern shows
 * up for every later lookup of its number.
 */
#include "graphics/HatchPatterns.h"

#include <new>

#include "core/files/BinaryDataFile.h"

namespace bw {

namespace {

struct TDefinedPattern {
    int number;
    const char* hex;
};

// Patterns 25 to 32 repeat 17 to 24.
constexpr TDefinedPattern kPatterns[] = {
    {1, "FFFFFFFFFFFFFFFF"},  {2, "0000000000000000"},  {3, "AA55AA55AA55AA55"},  {4, "8822882288228822"},
    {5, "DD77DD77DD77DD77"},  {6, "00FF000000FF0000"},  {7, "2222222222222222"},  {8, "1122448811224488"},
    {9, "8844221188442211"},  {10, "0102040810204080"}, {11, "8040201008040201"}, {12, "1F3E7CF8F1E3C78F"},
    {13, "F87C3E1F8FC7E3F1"}, {14, "404040404040FF40"}, {15, "9966669999666699"}, {17, "AAAAAAAAAAAAAAAA"},
    {18, "1111222244448888"}, {19, "1122448811224488"}, {20, "030C30C0030C30C0"}, {21, "FF00FF00FF00FF00"},
    {22, "C0300C03C0300C03"}, {23, "8844221188442211"}, {24, "8888444422221111"}, {25, "AAAAAAAAAAAAAAAA"},
    {26, "1111222244448888"}, {27, "1122448811224488"}, {28, "030C30C0030C30C0"}, {29, "FF00FF00FF00FF00"},
    {30, "C0300C03C0300C03"}, {31, "8844221188442211"}, {32, "8888444422221111"}, {33, "3C78F0E1C3870F1E"},
    {34, "0F1E3C78F0E1C387"}, {35, "C3870F1E3C78F0E1"}, {36, "F0E1C3870F1E3C78"},
};
constexpr TPatternRows kSolidRows{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr int kFirstSlots = 16;
constexpr int kDefinedSlots = 148;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Mirrors a row left to right, bit 0 becoming bit 7: 0x12 turns into 0x48.
uint8_t Reversed(uint8_t b) {
    uint8_t r = 0;
    for (int i = 0; i < 8; ++i)
        if (b & (1u << i)) r = static_cast<uint8_t>(r | (0x80u >> i));
    return r;
}

}  // namespace

std::optional<TPatternRows> ParsePatternHex(const std::string& hex) {
    // The exact length is checked first, so the indexing below stays within the text.
    if (hex.size() != 16) return std::nullopt;
    TPatternRows rows{};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int high = HexDigit(hex[2 * r]), low = HexDigit(hex[2 * r + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        rows[r] = static_cast<uint8_t>(high * 16 + low);
    }
    return rows;
}

TPatternRows PatternFromCells(const std::array<uint8_t, 64>& cells) {
    TPatternRows rows{};
    // Cell 10 is in row 1, column 2, and sets bit 0x80 >> 2 = 0x20 there.
    for (int i = 0; i < 64; ++i)
        if (cells[static_cast<std::size_t>(i)]) rows[static_cast<std::size_t>(i / 8)] |= static_cast<uint8_t>(0x80u >> (i % 8));
    return rows;
}

THatchPatternTable::THatchPatternTable() {
    EnsurePatternSlots(kFirstSlots);
    for (const TDefinedPattern& p : kPatterns)
        if (p.number <= kFirstSlots) DefinePattern(p.number, p.hex);
    // The slots must exist before their patterns are defined, since DefinePattern refuses a number
    // beyond the current count. Its result is not looked at here, so a new entry numbered above
    // this count would stay undefined and draw solid.
    EnsurePatternSlots(kDefinedSlots);
    for (const TDefinedPattern& p : kPatterns)
        if (p.number > kFirstSlots) DefinePattern(p.number, p.hex);
}

bool THatchPatternTable::EnsurePatternSlots(int n) {
    if (n < 0 || n > kMaxPatternSlots) return false;
    try {
        // Shrinking drops the patterns of the removed slots; growing again brings those numbers
        // back undefined.
        slots_.resize(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool THatchPatternTable::DefinePattern(int number, const std::string& hex) { return ReplacePattern(number, hex); }

int THatchPatternTable::AddPattern(const std::string& hex) {
    const std::optional<TPatternRows> rows = ParsePatternHex(hex);
    return rows ? AddPattern(*rows) : 0;
}

int THatchPatternTable::AddPattern(const TPatternRows& rows) {
    // Always appends and never fills a gap: the first pattern added to a new table becomes number
    // 149, although 37 to 148 are still undefined.
    if (!EnsurePatternSlots(SlotCount() + 1)) return 0;
    slots_.back() = rows;
    return SlotCount();
}

bool THatchPatternTable::ReplacePattern(int number, const std::string& hex) {
    const std::optional<TPatternRows> rows = ParsePatternHex(hex);
    return rows && ReplacePattern(number, *rows);
}

bool THatchPatternTable::ReplacePattern(int number, const TPatternRows& rows) {
    if (number < 1 || number > SlotCount()) return false;
    slots_[static_cast<std::size_t>(number - 1)] = rows;
    return true;
}

int THatchPatternTable::MakeTempPattern(const TPatternRows& bytes) {
    // Runs 1 to 20 and then starts again at 1. The first call returns 2001 and the twenty-first
    // returns 2001 again with new rows, so a temporary number keeps its pattern only until twenty
    // more have been made.
    tempCounter_ = tempCounter_ % kTempPatternCount + 1;
    TPatternRows& rows = temp_[static_cast<std::size_t>(tempCounter_ - 1)];
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = Reversed(bytes[r]);
    tempMade_[static_cast<std::size_t>(tempCounter_ - 1)] = true;
    return kFirstTempPattern - 1 + tempCounter_;
}

bool THatchPatternTable::IsDefined(int number) const {
    // Slot numbers end at 2000 at most, so they cannot collide with temporary ones. A number
    // between the last slot and 2001 gives a negative t below and counts as undefined.
    if (number >= 1 && number <= SlotCount()) return slots_[static_cast<std::size_t>(number - 1)].has_value();
    const int t = number - kFirstTempPattern;
    return t >= 0 && t < kTempPatternCount && tempMade_[static_cast<std::size_t>(t)];
}

TPatternRows THatchPatternTable::Rows(int number) const {
    // This check also guards the two lookups below: past it, the slot is known to hold a value, or
    // the temporary index is in range.
    if (!IsDefined(number)) return kSolidRows;
    if (number <= SlotCount()) return *slots_[static_cast<std::size_t>(number - 1)];
    return temp_[static_cast<std::size_t>(number - kFirstTempPattern)];
}

THatchPatternTable& HatchPatterns() {
    static THatchPatternTable table;
    return table;
}

int ReadPatternBytes(TPatternRows& bytes, TBinaryDataFile& file) {
    int result = 0;
    // Rows read before an error stay in the array, so after a non-zero result it can mix new and
    // old rows.
    for (uint8_t& b : bytes)
        if ((result = file.ReadByte(b)) != 0) break;
    return result;
}

int WritePatternBytes(const TPatternRows& bytes, TBinaryDataFile& file) {
    int result = 0;
    for (const uint8_t b : bytes)
        if ((result = file.WriteByte(b)) != 0) break;
    return result;
}

}  // namespace bw
