/*
 * Fallback behaviour for tables that override little: the record calls go through the 16-bit text
 * calls, and the rest do nothing or answer 0 or false.
 */
#include "tables/grid/SheetTable.h"

#include <limits>

namespace bw {

namespace {

// The text operations take 16-bit positions; a larger table must not reach another row.
bool FitsTextOperations(int row, int column) {
    // 32767 is the last position the cast keeps; row 65537 would wrap to 1 and reach that row's
    // text instead.
    constexpr int kMax = std::numeric_limits<int16_t>::max();
    return row >= 0 && row <= kMax && column >= 0 && column <= kMax;
}

}  // namespace

void TSheetTable::GetCellText(int16_t, int16_t, std::string&, int) {}

void TSheetTable::SetCellText(int16_t, int16_t, const std::string&, int) {}

void TSheetTable::GetCellStyle(int row, int column, TCellData& cell) {
    // Out of range, the record keeps whatever the caller put in it.
    if (!FitsTextOperations(row, column)) return;
    std::string text;
    // The text starts empty, so a table that overrides neither this call nor GetCellStyle shows
    // blank cells.
    GetCellText(static_cast<int16_t>(row), static_cast<int16_t>(column), text, 0);
    cell.Text = text;
}

void TSheetTable::StoreCellStyle(int row, int column, TCellData& cell) {
    if (FitsTextOperations(row, column))
        SetCellText(static_cast<int16_t>(row), static_cast<int16_t>(column), cell.Text, 0);
}

int TSheetTable::GetRowState(int, TRowInfo&) { return 0; }

void TSheetTable::CellClicked(int, int) {}

int TSheetTable::CellDoubleClicked(int, int) { return 0; }

int TSheetTable::CellCommand(int, int) { return 0; }

int TSheetTable::GetChoiceList(int, int, TChoiceList&) { return 0; }

void TSheetTable::BeginRowScan() {}

void TSheetTable::EndRowScan() {}

void TSheetTable::AddWidestRows(int, std::vector<int>&) {}

bool TSheetTable::InsertRows(int, int) { return false; }

bool TSheetTable::RemoveRows(int, int) { return false; }

}  // namespace bw
