#pragma once
// One selected range of a grid, in grid rows and columns (1-based, inclusive).
namespace bw {

enum class TRangeKind { Cells, Rows, Columns, Table };

struct TGridRange {
    TRangeKind Kind = TRangeKind::Cells;
    int Top = 0, Left = 0, Bottom = 0, Right = 0;
    bool Valid = false;

    static TGridRange CellsRange(int top, int left, int bottom, int right) {
        return {TRangeKind::Cells, top, left, bottom, right, true};
    }
    static TGridRange Cell(int row, int column) { return CellsRange(row, column, row, column); }
    // Whole rows and columns keep only their own bounds until turned into cells.
    static TGridRange Rows(int top, int bottom) { return {TRangeKind::Rows, top, 0, bottom, 0, true}; }
    static TGridRange Columns(int left, int right) { return {TRangeKind::Columns, 0, left, 0, right, true}; }
    static TGridRange Table() { return {TRangeKind::Table, 0, 0, 0, 0, true}; }

    bool Contains(int row, int column) const {
        return Valid && row >= Top && row <= Bottom && column >= Left && column <= Right;
    }

    // Whole rows, columns and the table as the cells they cover in a grid of that size.
    TGridRange AsCells(int rowCount, int columnCount) const {
        TGridRange cells = *this;
        switch (Kind) {
            case TRangeKind::Rows:
                cells.Left = 1;
                cells.Right = columnCount;
                break;
            case TRangeKind::Columns:
                cells.Top = 1;
                cells.Bottom = rowCount;
                break;
            case TRangeKind::Table:
                cells = {TRangeKind::Table, 1, 1, rowCount, columnCount, Valid};
                break;
            case TRangeKind::Cells:
                break;
        }
        return cells;
    }
};

}  // namespace bw
