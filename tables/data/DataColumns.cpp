/*
 * Gives a grid its columns from a sheet's list and later renews their header texts by position, so
 * both calls must get the same list in the same order.
 */
#include "tables/data/DataColumns.h"

#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "tables/grid/GridCore.h"

namespace bw {

std::string ForceAndMomentUnits() { return ForceUnitText() + "," + MomentUnitText(); }

std::string ForceMomentAndDistForceUnits() { return ForceAndMomentUnits() + "," + DistForceUnitText(); }

namespace {

std::string UnitLineOf(const TDataColumn& column) { return column.UnitLine ? column.UnitLine() : std::string(); }

}  // namespace

void AddDataColumns(TGridCore& grid, std::span<const TDataColumn> columns) {
    for (const TDataColumn& column : columns) {
        TColumnInfo info;
        info.Title = GetStrMenuText(column.Header);
        info.SecondLine = UnitLineOf(column);
        info.Alignment = static_cast<int>(column.Align);
        // A negative width marks a minimum instead of a fixed size: a MinWidth of 60 is passed as
        // -60.
        info.Width = -column.MinWidth;
        info.ReadOnly = column.Editable ? 0 : 1;
        info.Type = column.Type;
        grid.Columns().AddColumn(info);
    }
}

void RenewDataUnitLines(TGridCore& grid, std::span<const TDataColumn> columns) {
    int definition = 0;
    for (const TDataColumn& column : columns) {
        // Counted before the test, so a column without a unit line still uses up its number and
        // those after it keep theirs. This expects the list's first column to be the grid's column
        // 1.
        ++definition;
        if (column.UnitLine)
            grid.Columns().SetColumnTexts(definition, GetStrMenuText(column.Header), column.UnitLine(), {});
    }
}

}  // namespace bw
