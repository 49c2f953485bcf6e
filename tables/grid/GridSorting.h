#pragma once
// Sorting a grid's rows by the clicked column: the permission, the commands' tests and the
// cycle of double clicks on a column header. The row map itself is the grid's data.
#include "tables/grid/BrowserData.h"
#include "tables/grid/GridCells.h"

namespace bw {

class TGridSorting {
public:
    TGridSorting(TBrowserData& data, const TGridCells& cells) : data_(data), cells_(cells) {}

    // Sorting allowed sorts every row; otherwise a shown last row stays in place.
    void SetSortable(bool on);
    bool IsSortable() const { return sortAllowed_; }

    // Sort (true) or unsort (false) by the clicked column.
    bool CanSortByClickedColumn(bool sort) const;
    bool IsSortedByClickedColumn(bool ascending) const;
    // The clicked cell is forgotten afterwards, whatever happened.
    void SortByClickedColumn(bool sort, bool ascending);
    // A double click on a grid column's header while sorting is allowed: ascending, then
    // descending, then table order. False when it is no such click.
    bool CycleSortAt(int gridColumn);

private:
    TBrowserData& data_;
    const TGridCells& cells_;
    bool sortAllowed_ = false;
};

}  // namespace bw
