/*
 * Passes the dialog helpers' calls on to a grid core, keeping nothing itself but the font. The
 * work lies in the two numberings: data rows and columns count the table's, shown ones count what
 * the grid displays in its present order. Calls that cross over go through the core's row and
 * column maps first. Column changes read the stored record, alter a part and hand it back, so that
 * the rest is kept.
 */
#include "tables/grid/GridBrowserWnd.h"

#include "tables/grid/GridCore.h"

namespace bw {

namespace {

// The description's cell types are the grid's (0 edit, 2 choice list, 3 check box).
TCellType CellTypeOf(int extra) {
    switch (extra) {
        case 2: return TCellType::ChoiceList;
        case 3: return TCellType::CheckBox;
        default: return TCellType::Edit;
    }
}

}  // namespace

void TGridBrowserWnd::SelectRange(const TCellRange& range) {
    grid_.Selection().SelectRange(TGridRange::CellsRange(range.top, range.left, range.bottom, range.right));
}

bool TGridBrowserWnd::GetSelection(TCellRange& range) const {
    TGridRange selected;
    // Without a selection the caller's range stays as it was.
    if (!grid_.Selection().GetSelection(selected)) return false;
    range = {selected.Top, selected.Left, selected.Bottom, selected.Right};
    return true;
}

std::string TGridBrowserWnd::GetCellText(int dataRow, int dataColumn) const {
    // A hidden row or column maps to 0, which CellLook would take for a header. The test below
    // turns that into an empty text instead.
    const int row = grid_.TableRowToGrid(dataRow), column = grid_.TableColumnToGrid(dataColumn);
    return row > 0 && column > 0 ? grid_.Cells().CellLook(row, column).Text : std::string();
}

// Takes shown positions and returns the text the table holds, not the composed one: for a choice
// cell this can differ from the item GetCellText shows.
std::string TGridBrowserWnd::GetValueText(int row, int column) const {
    return grid_.Cells().GetValue(grid_.GridRowToTable(row), grid_.GridColumnToTable(column));
}

int TGridBrowserWnd::DataRowOf(int shownRow) const { return grid_.GridRowToTable(shownRow); }

int TGridBrowserWnd::DataColOf(int shownColumn) const { return grid_.GridColumnToTable(shownColumn); }

int TGridBrowserWnd::AppendColumn(const TColumnDescription& column) {
    TColumnInfo info;
    info.Title = column.title;
    info.SecondLine = column.title2;
    info.ThirdLine = column.title3;
    // The order matters, as a cell stores its choice as a 1-based index into this list.
    for (const auto& choice : column.choices) info.Choices.Add(choice);
    info.HasOwnChoices = column.choices.empty() ? 0 : 1;
    // The description's alignment codes are the column's own.
    info.Alignment = column.alignment;
    info.ReadOnly = column.flag == 0 ? 1 : 0;
    info.Type = CellTypeOf(column.extra);
    info.Width = column.width;
    return grid_.Columns().AddColumn(info);
}

void TGridBrowserWnd::SetColumnTitles(int column, const std::string& title, const std::string& title2) {
    TColumnInfo info;
    // SetColumnTexts takes all three lines, so the third is read back and passed on unchanged.
    if (grid_.GetColumnInfo(column, info)) grid_.Columns().SetColumnTexts(column, title, title2, info.ThirdLine);
}

void TGridBrowserWnd::SetColumnFlag(int column, int flag) {
    TColumnInfo info;
    if (!grid_.GetColumnInfo(column, info)) return;
    info.ReadOnly = flag == 0 ? 1 : 0;
    // Setting the flag a column already has leaves the record equal to the stored one, and the
    // header is then not refitted.
    grid_.SetColumnInfo(column, info, true);
}

void TGridBrowserWnd::SetColumnWidth(int column, int width) { grid_.Columns().SetColumnWidthShown(column, width); }

int TGridBrowserWnd::TextWidth(const std::string& text) const { return grid_.Columns().TextWidth(text); }

void TGridBrowserWnd::RemoveColumns(int first, int last) {
    grid_.Columns().RemoveColumns(first, last);
    grid_.Repaints().RedrawAll();
}

int TGridBrowserWnd::ColumnCount() const { return grid_.GetColumnInfoCount(); }

int TGridBrowserWnd::GetRowCount() const { return grid_.GetRowCount(); }

int TGridBrowserWnd::GetColCount() const { return grid_.GetColCount(); }

int TGridBrowserWnd::Redraw() {
    grid_.Repaints().RedrawAll();
    return 1;
}

void TGridBrowserWnd::FillSelection(bool fromLeft) {
    grid_.Commands().FillSelection(fromLeft ? TFillDirection::Right : TFillDirection::Down);
}

int TGridBrowserWnd::Refresh() {
    grid_.RefreshRows(true);
    // Repaints even when the same rows are shown, since their values may have changed.
    grid_.Repaints().RedrawAll();
    return 1;
}

}  // namespace bw
