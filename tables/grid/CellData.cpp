/*
 * Holds the lookups and comparisons behind the cell, column and choice records. Two cells compare
 * equal when what they show and how they look agree, which callers can use to tell a real change
 * from a repeated one. The repaint helpers go through the record's owner, so a record built
 * without one can pass through the same code and paint nothing.
 */
#include "tables/grid/CellData.h"

#include <algorithm>
#include <cctype>

#include "tables/grid/GridCore.h"

namespace bw {

namespace {

// Both strings must hold at least count bytes; FindText compares sizes before it calls. The
// unsigned cast keeps tolower defined for bytes above 127.
bool EqualIgnoringCase(const std::string& a, const std::string& b, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

TRgb8 ToScreenColour(const TColour16& colour) {
    return {static_cast<uint8_t>(colour.Red >> 8), static_cast<uint8_t>(colour.Green >> 8),
            static_cast<uint8_t>(colour.Blue >> 8)};
}

const std::string& TChoiceList::Item(int n) const {
    static const std::string kNone;
    return n >= 1 && n <= Count() ? items_[static_cast<size_t>(n - 1)] : kNone;
}

// Whole matches are tried over the full list first, so with the items "Abc" and "Ab" the text "ab"
// gives 2, not 1. An empty text with prefixes allowed gives 1, unless an item is itself empty.
int TChoiceList::FindText(const std::string& text, bool allowPrefix) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].size() == text.size() && EqualIgnoringCase(items_[i], text, text.size()))
            return static_cast<int>(i) + 1;
    }
    if (!allowPrefix) return 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].size() >= text.size() && EqualIgnoringCase(items_[i], text, text.size()))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

std::string TChoiceList::Join() const {
    std::string joined;
    for (const auto& item : items_) joined += item + "\n";
    return joined;
}

void TCellData::RedrawRow() const {
    if (Owner && Row > 0) Owner->Repaints().RedrawGridRow(Row);
}

void TCellData::RedrawColumn() const {
    if (Owner && Column > 0) Owner->Repaints().RedrawGridColumn(Column);
}

void TCellData::RedrawGrid() const {
    if (Owner) Owner->Repaints().RedrawAll();
}

bool TCellData::InBulkEdit() const { return Owner && Owner->Cells().BulkEditRunning(); }

bool TCellData::operator==(const TCellData& other) const {
    if (!(State == other.State) || Type != other.Type || Text != other.Text || Value != other.Value) return false;
    const uint32_t colourFlags = kHasTextColour | kHasBackColour;
    if ((Flags & colourFlags) != (other.Flags & colourFlags)) return false;
    if (HasTextColour() && !(TextColour == other.TextColour)) return false;
    if (HasBackColour() && !(BackColour == other.BackColour)) return false;
    return true;
}

bool SetCellEnabled(TCellData& cell, bool enabled) {
    cell.State.Enabled = enabled ? 1 : 0;
    return !enabled;
}

// HasOwnChoices and FitsText are not compared either.
bool TColumnInfo::operator==(const TColumnInfo& other) const {
    return Title == other.Title && SecondLine == other.SecondLine && ThirdLine == other.ThirdLine &&
           Visible == other.Visible && Alignment == other.Alignment && ReadOnly == other.ReadOnly &&
           Type == other.Type && Width == other.Width && Spare == other.Spare && State == other.State;
}

}  // namespace bw
