#include "tables/grid/GridCore.h"

#include <algorithm>

#include "core/numbers/NumberFormat.h"

namespace bw {

namespace {

constexpr TRgb8 kDisabledText{192, 192, 192};
constexpr int kCaptionPadding = 6;

// A state applied over a look: greying locks; a bold or italic state sets the font.
void ApplyState(const TCellState& state, TCellLook& look) {
    if (!state.Enabled) {
        look.HasTextColour = true;
        look.TextColour = kDisabledText;
        look.Disabled = true;
        look.ReadOnly = true;
    }
    if (state.Bold || !state.Upright) {
        look.Bold = state.Bold != 0;
        look.Italic = !state.Upright;
    }
}

}  // namespace

TGridCore::TGridCore() : data_(*this) {}

bool TGridCore::AttachTable(TSheetTable* table, bool withCaption) {
    if (!table_) table_ = table;
    if (!withCaption) return true;
    MeasureCaption();
    return captionShown_;
}

void TGridCore::MeasureCaption() {
    const int textHeight = measure_ ? measure_->LineHeight() + measure_->ExternalLeading() : 0;
    captionHeight_ = textHeight + kCaptionPadding;
    captionShown_ = true;
}

void TGridCore::SetSortable(bool on) {
    sortAllowed_ = on;
    data_.SetSortAllRows(on);
}

bool TGridCore::CanUndoBulkEdit() const {
    return !data_.IsSorted() && GetRowCount() == GetTableRowCount() && undoOfBulkEdits_;
}

void TGridCore::SetCaption(const std::string& text) {
    if (text == caption_) return;
    caption_ = text;
    if (repaint_ && !updatesLocked_) repaint_->InvalidateCaption();
}

void TGridCore::SetZoom(int percent) {
    if (percent <= 0 || percent == zoom_) return;
    zoom_ = percent;
    RedrawAll();
}

int TGridCore::TextWidth(const std::string& text, bool bold) const {
    if (measure_) return bold ? measure_->BoldTextWidth(text) : measure_->TextWidth(text);
    const int divisor = std::max(1, 1000 / zoom_);
    return static_cast<int>(text.size()) * 1000 / divisor;
}

// Column definitions.

int TGridCore::AddColumn(const TColumnInfo& info) {
    TColumnInfo column = info;
    if (column.Width < 0) {
        column.Width = std::max({-column.Width, TextWidth(column.Title), TextWidth(column.SecondLine)});
        column.FitsText = 1;
    }
    column.Width = std::max(column.Width, kMinColumnWidth);
    const int count = data_.AppendColumn(column);
    RefitHeaderRow();
    data_.RefreshColumns(true);
    return count;
}

void TGridCore::RemoveColumns(int first, int last) {
    if (first <= 0 || first > last || last > GetColumnInfoCount()) return;
    data_.RemoveColumns(first, last);
    data_.RefreshColumns(true);
}

void TGridCore::RemoveAllColumns() {
    if (GetColumnInfoCount() > 0) RemoveColumns(1, GetColumnInfoCount());
}

void TGridCore::SetColumnHidden(int definition, bool hide) {
    TColumnInfo info;
    if (!GetColumnInfo(definition, info)) return;
    info.Visible = hide ? 0 : 1;
    SetColumnInfo(definition, info, true);
}

void TGridCore::SetColumnsHidden(const std::vector<uint8_t>& marked, bool hide) {
    bool stored = false;
    for (size_t i = 0; i < marked.size(); ++i) {
        const int definition = static_cast<int>(i) + 1;
        TColumnInfo info;
        if (!marked[i] || !GetColumnInfo(definition, info)) continue;
        info.Visible = hide ? 0 : 1;
        SetColumnInfo(definition, info, false);
        stored = true;
    }
    if (stored) data_.RefreshColumns(true);
}

void TGridCore::ShowAllColumns(bool hide) {
    SetColumnsHidden(std::vector<uint8_t>(static_cast<size_t>(GetColumnInfoCount()), 1), hide);
}

bool TGridCore::IsColumnHidden(int definition) const {
    const TColumnInfo* column = data_.ColumnAt(definition);
    return column && !column->Visible;
}

int TGridCore::GetColumnWidth(int definition, bool skipHidden) const {
    const TColumnInfo* column = data_.ColumnAt(definition);
    if (!column || (skipHidden && !column->Visible)) return 0;
    return column->Width;
}

void TGridCore::SetColumnWidth(int definition, int width) {
    if (width >= kMinColumnWidth) data_.SetColumnWidth(definition, width);
}

void TGridCore::SetColumnWidthShown(int definition, int width) {
    if (!data_.IsValidColumn(definition) || width < kMinColumnWidth) return;
    if (IsColumnHidden(definition)) SetColumnWidth(definition, width);
    else SetGridColumnWidth(TableColumnToGrid(definition), width);
}

void TGridCore::FitColumnToText(int definition, const std::string& text) {
    SetColumnWidthShown(definition, TextWidth(text));
}

void TGridCore::SetColumnWidths(const TColumnWidths& widths) {
    bool any = false;
    for (const auto& [definition, width] : widths) {
        if (!data_.IsValidColumn(definition)) continue;
        SetColumnWidth(definition, width);
        any = true;
    }
    if (any) RedrawAll();
}

void TGridCore::StoreGridColumnWidth(int gridColumn, int width) {
    if (gridColumn < 1 || gridColumn > GetColCount()) return;
    if (width == -1) width = AutoColumnWidth(gridColumn, true);
    SetColumnWidth(GridColumnToTable(gridColumn), width);
}

void TGridCore::SetGridColumnWidth(int gridColumn, int width) {
    ApplyColumnWidths({{gridColumn, width}});
}

void TGridCore::ApplyColumnWidths(const TColumnWidths& widths) {
    bool any = false;
    for (const auto& [gridColumn, width] : widths) {
        if (gridColumn < 1 || gridColumn > GetColCount() || width < kMinColumnWidth) continue;
        StoreGridColumnWidth(gridColumn, width);
        RedrawGridColumn(gridColumn);
        any = true;
    }
    if (any) RefitHeaderRow();
}

void TGridCore::SetColumnTexts(int definition, const std::string& title, const std::string& second,
                               const std::string& third) {
    TColumnInfo info;
    if (!GetColumnInfo(definition, info)) return;
    info.Title = title;
    info.SecondLine = second;
    info.ThirdLine = third;
    SetColumnInfo(definition, info, true);
    // New units: the cells' texts change with the headers.
    textsChanged_ = true;
}

int TGridCore::AutoColumnWidth(int gridColumn, bool withHeaders) const {
    const TColumnInfo* column = data_.ColumnAt(GridColumnToTable(gridColumn));
    if (!column) return kMinColumnWidth;
    int width = kMinColumnWidth;
    if (withHeaders) {
        for (const auto* line : {&column->Title, &column->SecondLine, &column->ThirdLine})
            width = std::max(width, TextWidth(*line));
    }
    for (int r = 1; r <= GetRowCount(); ++r) {
        const TCellLook look = CellLook(r, gridColumn);
        width = std::max(width, TextWidth(look.Text, look.Bold));
    }
    return width;
}

void TGridCore::WidenColumnsToTexts() {
    for (int c = 1; c <= GetColCount(); ++c) {
        const int definition = GridColumnToTable(c);
        const TColumnInfo* column = data_.ColumnAt(definition);
        if (!column || !column->FitsText) continue;
        const int widest = AutoColumnWidth(c, true);
        if (widest > column->Width) SetColumnWidth(definition, widest);
    }
}

void TGridCore::RefitHeaderRow() { RedrawGridRow(0); }

// Table access.

bool TGridCore::IsTableCell(int tableRow, int definition) const {
    return tableRow >= 1 && tableRow <= GetTableRowCount() && data_.IsValidColumn(definition);
}

bool TGridCore::IsDataCell(int gridRow, int gridColumn) const {
    return gridRow >= 1 && gridRow <= GetRowCount() && gridColumn >= 1 && gridColumn <= GetColCount();
}

bool TGridCore::GetTableCell(int tableRow, int definition, TCellData& cell) const {
    if (!table_ || !IsTableCell(tableRow, definition)) return false;
    table_->GetCellStyle(tableRow, definition, cell);
    return true;
}

bool TGridCore::SetTableCell(int tableRow, int definition, TCellData& cell) {
    if (!table_ || !IsTableCell(tableRow, definition)) return false;
    if (InTransaction() && undoRecording_) {
        TStoredCell before{tableRow, definition, TCellData(cell.Row, cell.Column, ColumnCellType(definition), this)};
        GetTableCell(tableRow, definition, before.Before);
        transaction_.push_back(std::move(before));
    }
    table_->StoreCellStyle(tableRow, definition, cell);
    return true;
}

bool TGridCore::GetRowInfo(int tableRow, TRowInfo& info) const {
    if (!table_ || tableRow < 1 || tableRow > GetTableRowCount()) return false;
    return table_->GetRowState(tableRow, info) != 0;
}

bool TGridCore::IsRowHidden(int tableRow) const {
    TRowInfo info{tableRow, 1, {}};
    return GetRowInfo(tableRow, info) && info.Shown == 0;
}

bool TGridCore::GetChoiceList(int gridRow, int gridColumn, TChoiceList& list) const {
    list.RemoveAll();
    return IsDataCell(gridRow, gridColumn) && TableChoices(GridRowToTable(gridRow), GridColumnToTable(gridColumn), list);
}

bool TGridCore::TableChoices(int tableRow, int definition, TChoiceList& list) const {
    list.RemoveAll();
    if (!table_) return false;
    if (!table_->GetChoiceList(tableRow, definition, list)) data_.GetColumnChoices(definition, list);
    return !list.Empty();
}

std::string TGridCore::GetValue(int tableRow, int definition) const {
    TCellData cell(0, 0, ColumnCellType(definition), this);
    return GetTableCell(tableRow, definition, cell) ? cell.Text : std::string();
}

int TGridCore::GetTableRowCount() const { return table_ ? std::max(0, table_->GetRowCount()) : 0; }

void TGridCore::SyncBeforePaint() {
    if (data_.RefreshRows(false)) textsChanged_ = true;
    if (measure_) data_.RescaleColumnWidths(measure_->CharWidth(), measure_->LineHeight(), false);
    // Every row is measured only in the first paint after the rows were read again, and
    // only where texts have a measure.
    if (textsChanged_ && measure_) WidenColumnsToTexts();
    textsChanged_ = false;
}

std::string TGridCore::ShownText(int tableRow, int definition) const {
    TCellData cell(TableRowToGrid(tableRow), TableColumnToGrid(definition), ColumnCellType(definition), this);
    if (!GetTableCell(tableRow, definition, cell)) return {};
    TCellLook look;
    ComposeValue(cell, tableRow, definition, look);
    return look.Text;
}

// The composed look.

TCellType TGridCore::ColumnCellType(int definition) const {
    const TColumnInfo* column = data_.ColumnAt(definition);
    if (!column) return TCellType::Edit;
    return column->Type == TCellType::Edit && column->ReadOnly ? TCellType::StaticText : column->Type;
}

bool TGridCore::ReadCell(int gridRow, int gridColumn, TCellData& cell) const {
    if (!table_ || !IsDataCell(gridRow, gridColumn)) return false;
    const int definition = GridColumnToTable(gridColumn);
    cell = TCellData(gridRow, gridColumn, ColumnCellType(definition), this);
    return GetTableCell(GridRowToTable(gridRow), definition, cell);
}

TCellLook TGridCore::CellLook(int gridRow, int gridColumn) const {
    if (gridRow >= 1 && gridColumn >= 1) return DataCellLook(gridRow, gridColumn);
    if (gridRow >= 1 && gridColumn == 0) return RowHeaderLook(gridRow);
    if (gridRow == 0 && gridColumn >= 1) return ColumnHeaderLook(gridColumn);
    TCellLook corner;
    corner.Header = true;
    corner.ReadOnly = true;
    return corner;
}

TCellLook TGridCore::RowHeaderLook(int gridRow) const {
    TCellLook look;
    look.Header = true;
    look.ReadOnly = true;
    look.Type = TCellType::StaticText;
    if (gridRow > GetRowCount()) return look;
    TRowInfo info{GridRowToTable(gridRow), 1, {}};
    if (GetRowInfo(info.Row, info)) ApplyState(info.State, look);
    look.Text = FormatInteger(gridRow);
    return look;
}

TCellLook TGridCore::ColumnHeaderLook(int gridColumn) const {
    TCellLook look;
    look.Header = true;
    look.ReadOnly = true;
    look.Disabled = true;  // header cells never become current
    look.Type = TCellType::StaticText;
    const TColumnInfo* column = gridColumn <= GetColCount() ? data_.ColumnAt(GridColumnToTable(gridColumn)) : nullptr;
    if (!column) return look;
    look.Align = static_cast<TColumnAlign>(std::clamp(column->Alignment, 0, 2));
    look.Text = column->SecondLine.empty() ? column->Title : column->Title + "\n" + column->SecondLine;
    look.WordWrap = !column->SecondLine.empty();
    return look;
}

TCellLook TGridCore::DataCellLook(int gridRow, int gridColumn) const {
    TCellLook look;
    const TColumnInfo* column = gridColumn <= GetColCount() ? data_.ColumnAt(GridColumnToTable(gridColumn)) : nullptr;
    if (!column || gridRow > GetRowCount()) return look;
    look.Align = static_cast<TColumnAlign>(std::clamp(column->Alignment, 0, 2));
    look.ReadOnly = column->ReadOnly != 0;
    look.Type = ColumnCellType(GridColumnToTable(gridColumn));
    TRowInfo info{GridRowToTable(gridRow), 1, {}};
    if (GetRowInfo(info.Row, info)) ApplyState(info.State, look);
    TCellData cell;
    if (!ReadCell(gridRow, gridColumn, cell)) return look;
    ApplyState(cell.State, look);
    if (cell.HasTextColour()) {
        look.HasTextColour = true;
        look.TextColour = ToScreenColour(cell.TextColour);
    }
    if (cell.HasBackColour()) {
        look.HasBackColour = true;
        look.BackColour = ToScreenColour(cell.BackColour);
    }
    look.TipText = cell.TipText;
    look.Type = cell.Type;
    ComposeValue(cell, GridRowToTable(gridRow), GridColumnToTable(gridColumn), look);
    return look;
}

void TGridCore::ComposeValue(const TCellData& cell, int tableRow, int definition, TCellLook& look) const {
    switch (cell.Type) {
        case TCellType::CheckBox:
            if (cell.Value == 0 || cell.Value == 1) look.CheckState = cell.Value;
            else look.CheckState = cell.Text.empty() || cell.Text == "0" ? 0 : 1;
            look.Text = FormatInteger(look.CheckState);
            break;
        case TCellType::ChoiceList:
            if (cell.Value < 0) {
                look.Text = cell.Text;
            } else if (cell.Value > 0) {
                TChoiceList list;
                TableChoices(tableRow, definition, list);
                look.Text = list.Count() >= cell.Value ? list.Item(cell.Value) : std::string();
            }
            break;
        case TCellType::Edit:
        case TCellType::StaticText:
            look.Text = cell.Text;
            break;
    }
}

// The store rule.

bool TGridCore::StoreCell(int gridRow, int gridColumn, const std::string& value, std::string* refusal) {
    if (refusal) refusal->clear();
    TCellData current;
    if (!ReadCell(gridRow, gridColumn, current)) return true;
    if (CellLook(gridRow, gridColumn).ReadOnly) return true;
    // The edit changes the value only: state and colours stay as the table gave them.
    TCellData changed = current;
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
    if (changed == current) return true;
    SetTableCell(GridRowToTable(gridRow), GridColumnToTable(gridColumn), changed);
    if (!changed.Stop) return true;
    if (!bulkEditRunning_) {
        if (refusal) *refusal = changed.Refusal;
        return true;
    }
    if (!changed.Refusal.empty()) Messages().Beep();
    return false;
}

// Selection and the current cell.

TGridRange TGridCore::AsCellRange(const TGridRange& range) const {
    TGridRange cells = range;
    switch (range.Kind) {
        case TRangeKind::Rows:
            cells.Left = 1;
            cells.Right = GetColCount();
            break;
        case TRangeKind::Columns:
            cells.Top = 1;
            cells.Bottom = GetRowCount();
            break;
        case TRangeKind::Table:
            cells = {TRangeKind::Table, 1, 1, GetRowCount(), GetColCount(), range.Valid};
            break;
        case TRangeKind::Cells:
            break;
    }
    return cells;
}

bool TGridCore::GetSelection(TGridRange& range) const {
    if (!selection_.Valid) return false;
    range = AsCellRange(selection_);
    return true;
}

void TGridCore::GetSelectionBounds(int& top, int& left, int& bottom, int& right) const {
    TGridRange range;
    if (!GetSelection(range)) range = AsCellRange(TGridRange::Table());
    top = range.Top, left = range.Left, bottom = range.Bottom, right = range.Right;
}

bool TGridCore::SelectRange(const TGridRange& range) {
    const TGridRange cells = AsCellRange(range);
    if (!cells.Valid || cells.Top < 1 || cells.Left < 1 || cells.Top > cells.Bottom || cells.Left > cells.Right ||
        cells.Bottom > GetRowCount() || cells.Right > GetColCount())
        return false;
    if (selection_.Valid) Redraw(selection_);
    selection_ = range;
    Redraw(range);
    MoveCurrentCell(cells.Top, cells.Left);
    if (listener_) listener_->SelectionChanged();
    return true;
}

bool TGridCore::SelectTableCell(int tableRow, int definition) {
    const int r = TableRowToGrid(tableRow), c = TableColumnToGrid(definition);
    return r > 0 && c > 0 && SelectCell(r, c);
}

bool TGridCore::SelectTableRow(int tableRow) {
    const int r = TableRowToGrid(tableRow);
    return r > 0 && SelectGridRow(r);
}

bool TGridCore::SelectTableColumn(int definition) {
    const int c = TableColumnToGrid(definition);
    return c > 0 && SelectGridColumn(c);
}

void TGridCore::ClearSelection() {
    if (!selection_.Valid) return;
    Redraw(selection_);
    selection_ = TGridRange();
    if (listener_) listener_->SelectionChanged();
}

bool TGridCore::IsSingleCellSelected() const {
    return selection_.Valid && selection_.Kind == TRangeKind::Cells && selection_.Top == selection_.Bottom &&
           selection_.Left == selection_.Right;
}

bool TGridCore::AreRowsSelected() const { return selection_.Valid && selection_.Kind == TRangeKind::Rows; }

bool TGridCore::IsOneRowSelected() const { return AreRowsSelected() && selection_.Top == selection_.Bottom; }

bool TGridCore::AreColumnsSelected() const { return selection_.Valid && selection_.Kind == TRangeKind::Columns; }

bool TGridCore::IsOneColumnSelected() const { return AreColumnsSelected() && selection_.Left == selection_.Right; }

bool TGridCore::IsTableSelected() const { return selection_.Valid && selection_.Kind == TRangeKind::Table; }

bool TGridCore::IsRowInRowSelection(int gridRow) const {
    return AreRowsSelected() && gridRow >= selection_.Top && gridRow <= selection_.Bottom;
}

bool TGridCore::IsColumnInColumnSelection(int gridColumn) const {
    return AreColumnsSelected() && gridColumn >= selection_.Left && gridColumn <= selection_.Right;
}

bool TGridCore::IsCellInSelection(int gridRow, int gridColumn) const {
    return selection_.Valid && AsCellRange(selection_).Contains(gridRow, gridColumn);
}

bool TGridCore::RangeHasReadOnlyCells(const TGridRange& range) const {
    const TGridRange cells = AsCellRange(range);
    if (!cells.Valid || cells.Top < 0 || cells.Left < 0 || cells.Bottom > GetRowCount() ||
        cells.Right > GetColCount())
        return true;
    for (int r = cells.Top; r <= cells.Bottom; ++r) {
        for (int c = cells.Left; c <= cells.Right; ++c) {
            if (CellLook(r, c).ReadOnly) return true;
        }
    }
    return false;
}

bool TGridCore::BeginSelectionAt(int gridRow, int gridColumn) {
    if (gridRow != 0 || gridColumn != 0) return true;
    if (IsTableSelected()) return false;
    ClearSelection();
    return true;
}

bool TGridCore::CanBecomeCurrent(int gridRow, int gridColumn) const {
    return IsDataCell(gridRow, gridColumn) && !CellLook(gridRow, gridColumn).Disabled;
}

bool TGridCore::MoveCurrentCell(int gridRow, int gridColumn) {
    gridRow = std::min(std::max(gridRow, 1), GetRowCount());
    gridColumn = std::min(std::max(gridColumn, 1), GetColCount());
    if (!CanBecomeCurrent(gridRow, gridColumn)) return false;
    if (currentRow_ > 0) RedrawCell(currentRow_, currentColumn_);
    currentRow_ = gridRow;
    currentColumn_ = gridColumn;
    RedrawCell(gridRow, gridColumn);
    return true;
}

void TGridCore::GridShapeChanged() {
    if (currentRow_ > GetRowCount() || currentColumn_ > GetColCount()) currentRow_ = currentColumn_ = 0;
    if (!selection_.Valid) return;
    const TGridRange cells = AsCellRange(selection_);
    if (cells.Bottom > GetRowCount() || cells.Right > GetColCount() || cells.Top > cells.Bottom ||
        cells.Left > cells.Right)
        selection_ = TGridRange();
}

// Repaints.

bool TGridCore::RepaintNow() const {
    if (deferDepth_ > 0) {
        deferredPending_ = true;
        return false;
    }
    if (updatesLocked_) {
        lockedPending_ = true;
        return false;
    }
    return repaint_ != nullptr;
}

void TGridCore::Redraw(const TGridRange& range) const {
    if (!range.Valid || !RepaintNow()) return;
    TGridRange cells = AsCellRange(range);
    // Whole rows and columns include their header cells.
    if (range.Kind == TRangeKind::Rows || range.Kind == TRangeKind::Table) cells.Left = 0;
    if (range.Kind == TRangeKind::Columns || range.Kind == TRangeKind::Table) cells.Top = 0;
    repaint_->InvalidateCells(cells.Top, cells.Left, cells.Bottom, cells.Right);
}

void TGridCore::RedrawTableCell(int tableRow, int definition) const {
    const int r = TableRowToGrid(tableRow), c = TableColumnToGrid(definition);
    if (r > 0 && c > 0) RedrawCell(r, c);
}

void TGridCore::RedrawTableRow(int tableRow) const {
    const int r = TableRowToGrid(tableRow);
    if (r > 0) RedrawGridRow(r);
}

void TGridCore::RedrawTableColumn(int definition) const {
    const int c = TableColumnToGrid(definition);
    if (c > 0) RedrawGridColumn(c);
}

void TGridCore::RedrawAll() const {
    if (RepaintNow()) repaint_->InvalidateAll();
}

void TGridCore::BeginDeferredRepaint() {
    if (deferDepth_++ == 0) deferredPending_ = false;
}

void TGridCore::EndDeferredRepaint() {
    if (deferDepth_ == 0 || --deferDepth_ > 0) return;
    if (!deferredPending_) return;
    deferredPending_ = false;
    RedrawAll();
}

void TGridCore::SetUpdatesLocked(bool locked) {
    const bool wasLocked = updatesLocked_;
    updatesLocked_ = locked;
    if (wasLocked && !locked && lockedPending_) {
        lockedPending_ = false;
        RedrawAll();
    }
}

// Transactions.

void TGridCore::BeginTransaction() { ++transactionDepth_; }

void TGridCore::CommitTransaction() {
    if (transactionDepth_ == 0) return;
    if (--transactionDepth_ == 0) transaction_.clear();
}

void TGridCore::RollbackTransaction() {
    if (transactionDepth_ == 0) return;
    transactionDepth_ = 0;
    std::vector<TStoredCell> stored;
    stored.swap(transaction_);
    for (auto it = stored.rbegin(); it != stored.rend(); ++it) {
        if (table_ && IsTableCell(it->TableRow, it->Definition))
            table_->StoreCellStyle(it->TableRow, it->Definition, it->Before);
    }
    if (!stored.empty()) RedrawAll();
}

}  // namespace bw
