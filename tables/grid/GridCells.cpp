/*
 * Stands between the grid and its table: it reads cells, composes how they look, and stores edits.
 * Reading starts from a record preset with the column's type, lets the table fill it, then layers
 * column, row state, cell state and cell colours into a look, later layers winning where they set
 * something. Edits take the opposite path, from typed text to a changed record to the table, and
 * leave an undo step when recording is on. Grid positions are turned into table rows and column
 * definitions before the table is asked.
 */
#include "tables/grid/GridCells.h"

#include <algorithm>
#include <vector>

#include "core/numbers/NumberFormat.h"

namespace bw {

namespace {

constexpr TRgb8 kDisabledText{192, 192, 192};

// A state applied over a look: greying locks; a bold or italic state sets the font.
void ApplyState(const TCellState& state, TCellLook& look) {
    // An enabled state resets nothing here, so a cell in a greyed row stays locked whatever its
    // own state says.
    if (!state.Enabled) {
        look.HasTextColour = true;
        look.TextColour = kDisabledText;
        look.Disabled = true;
        look.ReadOnly = true;
    }
    // A plain state leaves the font alone, so a bold row stays bold under a plain cell. A cell
    // that is only italic replaces both settings and ends italic without bold.
    if (state.Bold || !state.Upright) {
        look.Bold = state.Bold != 0;
        look.Italic = !state.Upright;
    }
}

}  // namespace

// Table access.

bool TGridCells::IsTableCell(int tableRow, int definition) const {
    return tableRow >= 1 && tableRow <= GetTableRowCount() && data_.IsValidColumn(definition);
}

bool TGridCells::IsDataCell(int gridRow, int gridColumn) const {
    return gridRow >= 1 && gridRow <= data_.RowCount() && gridColumn >= 1 && gridColumn <= data_.ColumnCount();
}

bool TGridCells::GetTableCell(int tableRow, int definition, TCellData& cell) const {
    if (!table_ || !IsTableCell(tableRow, definition)) return false;
    table_->GetCellStyle(tableRow, definition, cell);
    return true;
}

bool TGridCells::SetTableCell(int tableRow, int definition, TCellData& cell) {
    if (!table_ || !IsTableCell(tableRow, definition)) return false;
    if (!Recording()) {
        table_->StoreCellStyle(tableRow, definition, cell);
        return true;
    }
    // Both reads start from the same blank record, so any difference between them comes from the
    // table.
    const TCellData blank(cell.Row, cell.Column, ColumnCellType(definition), owner_);
    TCellData before = blank, after = blank;
    GetTableCell(tableRow, definition, before);
    table_->StoreCellStyle(tableRow, definition, cell);
    // What the table made of the record is what a redo gives it back.
    GetTableCell(tableRow, definition, after);
    // A store that leaves the cell as it was adds no undo step. Tip text is not compared, so a
    // change to it alone is not recorded.
    if (!(after == before)) history_.RecordCell(tableRow, definition, before, after);
    return true;
}

bool TGridCells::InsertTableRows(int tableRow, int count) {
    // One row past the end is allowed, to append: with 5 rows, 6 is the last valid position.
    if (!table_ || count < 1 || tableRow < 1 || tableRow > GetTableRowCount() + 1) return false;
    if (!table_->InsertRows(tableRow, count)) return false;
    if (Recording()) history_.RecordRows(tableRow, count, true);
    return true;
}

// The removed rows' cells are recorded first, so that taking the removal back puts them
// into the rows it inserts again.
bool TGridCells::RemoveTableRows(int tableRow, int count) {
    // The last removed row must exist: with 5 rows, removing 2 from row 4 ends at 5 and passes,
    // removing 3 would end at 6 and is refused.
    if (!table_ || count < 1 || tableRow < 1 || tableRow + count - 1 > GetTableRowCount()) return false;
    struct TSaved {
        int TableRow, Definition;
        TCellData Cell;
    };
    std::vector<TSaved> saved;
    if (Recording()) {
        for (int row = tableRow; row < tableRow + count; ++row)
            for (int definition = 1; definition <= data_.ColumnInfoCount(); ++definition) {
                TCellData cell(data_.TableRowToGrid(row), data_.TableColumnToGrid(definition), ColumnCellType(definition), owner_);
                if (GetTableCell(row, definition, cell)) saved.push_back({row, definition, std::move(cell)});
            }
    }
    if (!table_->RemoveRows(tableRow, count)) return false;
    if (!Recording()) return true;
    // Goes to the history directly, because the record is the same before and after and
    // SetTableCell's comparison would drop it.
    for (const TSaved& cell : saved) history_.RecordCell(cell.TableRow, cell.Definition, cell.Cell, cell.Cell);
    history_.RecordRows(tableRow, count, false);
    return true;
}

bool TGridCells::GetChoiceList(int gridRow, int gridColumn, TChoiceList& list) const {
    list.RemoveAll();
    return IsDataCell(gridRow, gridColumn) && TableChoices(data_.GridRowToTable(gridRow), data_.GridColumnToTable(gridColumn), list);
}

bool TGridCells::TableChoices(int tableRow, int definition, TChoiceList& list) const {
    list.RemoveAll();
    if (!table_) return false;
    // The column's choices serve only when the table answers false. A table that answers true with
    // an empty list leaves the cell without choices.
    if (!table_->GetChoiceList(tableRow, definition, list)) data_.GetColumnChoices(definition, list);
    return !list.Empty();
}

std::string TGridCells::GetValue(int tableRow, int definition) const {
    TCellData cell(0, 0, ColumnCellType(definition), owner_);
    return GetTableCell(tableRow, definition, cell) ? cell.Text : std::string();
}

// Composes the value as drawing does, so a choice cell with Value 2 in the list "Low", "High"
// gives "High" rather than the text the table holds. Hidden rows can be asked too; their grid row
// is then 0.
std::string TGridCells::ShownText(int tableRow, int definition) const {
    TCellData cell(data_.TableRowToGrid(tableRow), data_.TableColumnToGrid(definition), ColumnCellType(definition), owner_);
    if (!GetTableCell(tableRow, definition, cell)) return {};
    TCellLook look;
    ComposeValue(cell, tableRow, definition, look);
    return look.Text;
}

// The composed look.

TCellType TGridCells::CellTypeOf(const TColumnInfo& column) {
    // Only a read-only edit column turns into static text; read-only check boxes and choice lists
    // keep their type.
    return column.Type == TCellType::Edit && column.ReadOnly ? TCellType::StaticText : column.Type;
}

TCellType TGridCells::ColumnCellType(int definition) const {
    const TColumnInfo* column = data_.ColumnAt(definition);
    return column ? CellTypeOf(*column) : TCellType::Edit;
}

bool TGridCells::ReadCell(int gridRow, int gridColumn, TCellData& cell) const {
    if (!table_ || !IsDataCell(gridRow, gridColumn)) return false;
    const int definition = data_.GridColumnToTable(gridColumn);
    cell = TCellData(gridRow, gridColumn, ColumnCellType(definition), owner_);
    return GetTableCell(data_.GridRowToTable(gridRow), definition, cell);
}

TCellLook TGridCells::CellLook(int gridRow, int gridColumn) const {
    // The row state is fetched here for a single cell. A pass over a whole row can fetch it once
    // and call DataCellLook directly.
    if (gridRow >= 1 && gridColumn >= 1) return DataCellLook(gridRow, gridColumn, RowState(gridRow));
    if (gridRow >= 1 && gridColumn == 0) return RowHeaderLook(gridRow);
    if (gridRow == 0 && gridColumn >= 1) return ColumnHeaderLook(gridColumn);
    TCellLook corner;
    corner.Header = true;
    corner.ReadOnly = true;
    return corner;
}

TCellLook TGridCells::RowHeaderLook(int gridRow) const {
    TCellLook look;
    look.Header = true;
    look.ReadOnly = true;
    look.Type = TCellType::StaticText;
    if (gridRow > data_.RowCount()) return look;
    TRowInfo info{data_.GridRowToTable(gridRow), 1, {}};
    if (GetRowInfo(info.Row, info)) ApplyState(info.State, look);
    // The header shows the grid position, so the numbers still run 1, 2, 3 after a sort.
    look.Text = FormatInteger(gridRow);
    return look;
}

TCellLook TGridCells::ColumnHeaderLook(int gridColumn) const {
    TCellLook look;
    look.Header = true;
    look.ReadOnly = true;
    look.Disabled = true;  // header cells never become current
    look.Type = TCellType::StaticText;
    // The count is checked first because positions beyond it map to themselves: with 3 of 5
    // definitions shown, column 4 would otherwise take the title of definition 4.
    const TColumnInfo* column = gridColumn <= data_.ColumnCount() ? data_.ColumnAt(data_.GridColumnToTable(gridColumn)) : nullptr;
    if (!column) return look;
    // Keeps the cast within the enum: -1 becomes Left, 7 becomes Right.
    look.Align = static_cast<TColumnAlign>(std::clamp(column->Alignment, 0, 2));
    look.Text = column->SecondLine.empty() ? column->Title : column->Title + "\n" + column->SecondLine;
    look.WordWrap = !column->SecondLine.empty();
    return look;
}

std::optional<TCellState> TGridCells::RowState(int gridRow) const {
    if (gridRow < 1 || gridRow > data_.RowCount()) return std::nullopt;
    TRowInfo info{data_.GridRowToTable(gridRow), 1, {}};
    if (!GetRowInfo(info.Row, info)) return std::nullopt;
    return info.State;
}

TCellLook TGridCells::DataCellLook(int gridRow, int gridColumn, const std::optional<TCellState>& rowState) const {
    // A pass over the rows calls this for every cell: the column is looked up once and the
    // cell's texts move into the look.
    TCellLook look;
    if (!IsDataCell(gridRow, gridColumn)) return look;
    const int definition = data_.GridColumnToTable(gridColumn);
    const TColumnInfo* column = data_.ColumnAt(definition);
    if (!column) return look;
    look.Align = static_cast<TColumnAlign>(std::clamp(column->Alignment, 0, 2));
    look.ReadOnly = column->ReadOnly != 0;
    look.Type = CellTypeOf(*column);
    if (rowState) ApplyState(*rowState, look);
    const int tableRow = data_.GridRowToTable(gridRow);
    TCellData cell(gridRow, gridColumn, look.Type, owner_);
    if (!GetTableCell(tableRow, definition, cell)) return look;
    ApplyState(cell.State, look);
    // Applied after the states, so a cell's own text colour replaces the grey of a disabled row or
    // cell, which stays locked all the same.
    if (cell.HasTextColour()) {
        look.HasTextColour = true;
        look.TextColour = ToScreenColour(cell.TextColour);
    }
    if (cell.HasBackColour()) {
        look.HasBackColour = true;
        look.BackColour = ToScreenColour(cell.BackColour);
    }
    look.TipText = std::move(cell.TipText);
    // The table may have given this cell another type than its column's, and the value must be
    // composed by that one.
    look.Type = cell.Type;
    ComposeValue(cell, tableRow, definition, look);
    return look;
}

// May move the text out of the cell, so callers must be done with cell.Text by then.
void TGridCells::ComposeValue(TCellData& cell, int tableRow, int definition, TCellLook& look) const {
    switch (cell.Type) {
        case TCellType::CheckBox:
            if (cell.Value == 0 || cell.Value == 1) look.CheckState = cell.Value;
            else look.CheckState = cell.Text.empty() || cell.Text == "0" ? 0 : 1;
            look.Text = FormatInteger(look.CheckState);
            break;
        case TCellType::ChoiceList:
            if (cell.Value < 0) {
                look.Text = std::move(cell.Text);
            } else if (cell.Value > 0) {
                TChoiceList list;
                TableChoices(tableRow, definition, list);
                // An index past the end of the list, such as 4 with 3 items, shows as empty.
                look.Text = list.Count() >= cell.Value ? list.Item(cell.Value) : std::string();
            }
            break;
        case TCellType::Edit:
        case TCellType::StaticText:
            look.Text = std::move(cell.Text);
            break;
    }
}

// The store rule.

bool TGridCells::StoreCell(int gridRow, int gridColumn, const std::string& value, std::string* refusal) {
    if (refusal) refusal->clear();
    TCellData current;
    if (!ReadCell(gridRow, gridColumn, current)) return true;
    // The composed look is asked because the column, the row state or the cell state may each lock
    // the cell.
    if (CellLook(gridRow, gridColumn).ReadOnly) return true;
    // The edit changes the value only: state and colours stay as the table gave them.
    TCellData changed = current;
    // Cleared so that a Stop found after the store was set by the table for this value.
    changed.Stop = 0;
    changed.Value = -1;
    switch (changed.Type) {
        case TCellType::CheckBox:
            changed.Value = ParseInteger(value);
            changed.Text = FormatInteger(changed.Value);
            break;
        case TCellType::ChoiceList: {
            TChoiceList list;
            GetChoiceList(gridRow, gridColumn, list);
            // A beginning is enough: "hi" in the list "Low", "High" stores Value 2 and the text
            // "High". A text that matches nothing is kept as typed with Value -1, and the table
            // may still refuse it.
            const int found = list.FindText(value, true);
            changed.Value = found > 0 ? found : -1;
            changed.Text = found > 0 ? list.Item(found) : value;
            break;
        }
        case TCellType::Edit:
        case TCellType::StaticText:
            changed.Text = value;
            break;
    }
    // An unchanged value never reaches the table, so it can neither be refused nor leave an undo
    // step.
    if (changed == current) return true;
    SetTableCell(data_.GridRowToTable(gridRow), data_.GridColumnToTable(gridColumn), changed);
    if (!changed.Stop) return true;
    if (!bulkEditRunning_) {
        if (refusal) *refusal = changed.Refusal;
        return true;
    }
    // Beeps only when the table gave a reason; a Stop without one ends the run silently.
    if (!changed.Refusal.empty()) links_.Messages->Beep();
    return false;
}

}  // namespace bw
