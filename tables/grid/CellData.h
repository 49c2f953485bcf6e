#pragma once
// The records a grid and its table model exchange: one cell, one row, one column
// definition, and a cell's list of choices.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/grid/CellTypes.h"

namespace bw {

class TGridCore;

struct TCellState {
    int Upright = 1;  // 0 draws the text italic
    int Enabled = 1;  // 0 greys the text, locks the cell and keeps it from becoming current
    int Bold = 0;
    bool operator==(const TCellState&) const = default;
};

// Three 16-bit channels and a pad; the screen colour takes each channel's high byte.
struct TColour16 {
    uint16_t Red = 0, Green = 0, Blue = 0, Pad = 0;
    bool operator==(const TColour16&) const = default;
};

struct TRgb8 {
    uint8_t Red = 0, Green = 0, Blue = 0;
    bool operator==(const TRgb8&) const = default;
};
TRgb8 ToScreenColour(const TColour16& colour);

// A 1-based list of texts.
class TChoiceList {
public:
    void Add(const std::string& text) { items_.push_back(text); }
    void RemoveAll() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }
    // Item n (1-based); empty outside 1..Count.
    const std::string& Item(int n) const;
    // The first item equal to the text ignoring case; failing that, with prefixes allowed,
    // the first item that starts with the text ignoring case. 0 when none.
    int FindText(const std::string& text, bool allowPrefix) const;
    // Every item followed by "\n".
    std::string Join() const;
    bool Equals(const TChoiceList& other) const { return items_ == other.items_; }

private:
    std::vector<std::string> items_;
};

struct TCellData {
    // Bits of Flags, numbered from 1 with the first byte's most significant bit first.
    static constexpr uint32_t kHasTextColour = 0x80000000u;
    static constexpr uint32_t kHasBackColour = 0x40000000u;

    TCellData() = default;
    TCellData(int row, int column, TCellType type, const TGridCore* owner = nullptr)
        : Row(row), Column(column), Type(type), Owner(owner) {}

    int Row = 0, Column = 0;  // grid position of the cell
    TCellType Type = TCellType::Edit;
    std::string Text;
    // Check box: 0 or 1. Choice list: 1-based item index; 0 or below, the text stands alone.
    int Value = -1;
    uint32_t Flags = 0;
    TCellState State;
    TColour16 TextColour;
    TColour16 BackColour{65535, 65535, 65535, 0};
    std::string TipText;
    const TGridCore* Owner = nullptr;
    // Set by a table model that refuses a value, to stop a running fill or paste.
    int Stop = 0;
    // Why it refused, when the user is to be told (a typed text that is no number).
    std::string Refusal;

    bool HasTextColour() const { return (Flags & kHasTextColour) != 0; }
    bool HasBackColour() const { return (Flags & kHasBackColour) != 0; }
    void SetTextColour(const TColour16& c) { TextColour = c; Flags |= kHasTextColour; }
    void SetBackColour(const TColour16& c) { BackColour = c; Flags |= kHasBackColour; }
    const std::string& GetText() const { return Text; }
    const std::string& GetTipText() const { return TipText; }

    // Repaints in the owner grid; nothing without an owner.
    void RedrawRow() const;
    void RedrawColumn() const;
    void RedrawGrid() const;
    bool InBulkEdit() const;

    // Position, tip, owner, stop and refusal take no part; a colour counts only when its flag
    // is set.
    bool operator==(const TCellData& other) const;
};

// Keeps Upright and Bold; true when the cell ends disabled.
bool SetCellEnabled(TCellData& cell, bool enabled);

struct TRowInfo {
    int Row = 0;  // table row
    int Shown = 1;
    TCellState State;
};

enum class TColumnAlign { Left = 0, Centre = 1, Right = 2 };

struct TColumnInfo {
    std::string Title;
    std::string SecondLine;  // the data sheets put the unit here
    std::string ThirdLine;   // measured and copied with the headers, never drawn
    int HasOwnChoices = 0;
    TChoiceList Choices;
    int Visible = 1;
    int Alignment = 0;  // TColumnAlign
    int ReadOnly = 0;
    TCellType Type = TCellType::Edit;
    int Width = 80;  // pixels at the grid's reference font metrics
    int Spare = -1;
    // 1 for a column added with an automatic width: it widens to its widest text whenever
    // the grid reads its rows again.
    int FitsText = 0;
    TCellState State;

    // The choices take no part.
    bool operator==(const TColumnInfo& other) const;
};

}  // namespace bw
