/*
 * Decides when the grid can be sorted by the clicked column and has the grid's data sort or unsort
 * its rows. The clicked column is shared state in that data: the tests and the sort read it, and
 * CycleSortAt sets it itself before sorting.
 */
#include "tables/grid/GridSorting.h"

namespace bw {

void TGridSorting::SetSortable(bool on) {
    sortAllowed_ = on;
    data_.SetSortAllRows(on);
}

bool TGridSorting::CanSortByClickedColumn(bool sort) const {
    if (!sort) return data_.IsSorted();
    const int tableRows = cells_.GetTableRowCount();
    // The last row stays in place, so it is no row to sort.
    const bool lastRowStays = !data_.SortAllRows() && tableRows > 0 && !cells_.IsRowHidden(tableRows);
    // With two rows and the last one staying, 1 row can move, so there is nothing to sort.
    const int movable = data_.RowCount() - (lastRowStays ? 1 : 0);
    if (!sortAllowed_ || movable <= 1) return false;
    return data_.ClickedColumn > 0 && data_.ClickedColumn <= data_.ColumnCount();
}

bool TGridSorting::IsSortedByClickedColumn(bool ascending) const {
    return data_.IsSorted() && data_.SortColumn() == data_.GridColumnToTable(data_.ClickedColumn) &&
           data_.SortAscending() == ascending;
}

void TGridSorting::SortByClickedColumn(bool sort, bool ascending) {
    const TRowScan scan(cells_.Table());
    if (sortAllowed_ && CanSortByClickedColumn(sort)) {
        if (sort) data_.SortRange(data_.ClickedColumn, ascending, false);
        else data_.Unsort();
    }
    // With -1 here, CanSortByClickedColumn(true) is false until a column is set again.
    data_.ClickedRow = data_.ClickedColumn = -1;
}

bool TGridSorting::CycleSortAt(int gridColumn) {
    if (gridColumn < 1 || gridColumn > data_.ColumnCount() || !sortAllowed_) return false;
    data_.ClickedRow = 0;
    data_.ClickedColumn = gridColumn;
    const bool ascendingHere =
        data_.IsSorted() && data_.SortAscending() && data_.SortColumn() == data_.GridColumnToTable(gridColumn);
    // Any other sorted state, be it this column descending or another column, goes back to table
    // order; another column sorts at the next double click.
    if (!data_.IsSorted()) SortByClickedColumn(true, true);
    else if (ascendingHere) SortByClickedColumn(true, false);
    else SortByClickedColumn(false, true);
    return true;
}

}  // namespace bw
