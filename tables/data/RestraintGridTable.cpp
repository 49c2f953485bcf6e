/*
 * Presents a list of restraint points as an editable grid, one row per point, numbered from 1 as
 * in the list. Both ways of reading a cell go through CellText, and both ways of writing go
 * through Store, so the two share one set of rules. Nothing is cached: each read asks the list
 * again, and edits go straight into it.
 */
#include "tables/data/RestraintGridTable.h"

#include "controls/Utilities.h"
#include "core/units/UnitConversion.h"
#include "model/design/RestraintPoints.h"
#include "tables/sheets/CellNumbers.h"

namespace bw {

namespace {
constexpr int32_t kOfferedTypes[] = {RestraintType::Full,           RestraintType::Partial,
                                     RestraintType::Lateral,        RestraintType::Continuous,
                                     RestraintType::FullRotational, RestraintType::PartialRotational,
                                     RestraintType::Unrestrained};

// Any column other than the top one counts as the bottom flange, so callers first check that the
// column is one of the two.
int FlangeOf(int column) { return column == TRestraintGridTable::kTopColumn ? RestraintFlange::Top : RestraintFlange::Bottom; }
}  // namespace

int TRestraintGridTable::GetRowCount() { return points_.GetCount(); }

std::string TRestraintGridTable::CellText(int row, int column) const {
    if (row < 1 || row > points_.GetCount()) return {};
    if (column == kPositionColumn) return FormatLength(points_.GetPosition(row), numbers_);
    if (column == kTopColumn || column == kBottomColumn) return points_.GetTypeName(row, FlangeOf(column));
    return {};
}

bool TRestraintGridTable::Store(int row, int column, const std::string& text, std::string& refusal) {
    // A row or column that holds nothing to edit reports success, so the callers neither beep nor
    // stop.
    if (row < 1 || row > points_.GetCount()) return true;
    if (column == kTopColumn || column == kBottomColumn) return points_.SetTypeByName(row, text, FlangeOf(column));
    if (column != kPositionColumn) return true;
    // The end rows fail with an empty refusal, which makes the callers beep. With 5 points, rows 1
    // and 5 stop here and rows 2 to 4 go on.
    if (row == 1 || row == points_.GetCount()) return false;
    double value = 0.0;
    if (!ParseNumberText(text, value)) {
        refusal = NotANumberText();
        return false;
    }
    // A position beyond a neighbour's is refused without a word, as the list refuses it.
    points_.SetPosition(row, LengthFromUser(value));
    return true;
}

void TRestraintGridTable::GetCellText(int16_t row, int16_t column, std::string& text, int) { text = CellText(row, column); }

void TRestraintGridTable::SetCellText(int16_t row, int16_t column, const std::string& text, int) {
    std::string refusal;
    if (!Store(row, column, text, refusal) && refusal.empty()) Beep();
}

void TRestraintGridTable::GetCellStyle(int row, int column, TCellData& cell) {
    cell.Text = CellText(row, column);
    if (column == kPositionColumn && row == 1) SetCellEnabled(cell, false);
}

void TRestraintGridTable::StoreCellStyle(int row, int column, TCellData& cell) {
    std::string refusal;
    if (Store(row, column, cell.Text, refusal)) return;
    // The beep stands in for a missing reason; Stop is set in either case.
    if (refusal.empty()) Beep();
    cell.Stop = 1;
    cell.Refusal = refusal;
}

int TRestraintGridTable::GetChoiceList(int row, int column, TChoiceList& list) {
    if (row < 1 || row > points_.GetCount() || column == kPositionColumn) return 0;
    for (int32_t type : kOfferedTypes) list.Add(RestraintTypeName(type));
    return 1;
}

}  // namespace bw
