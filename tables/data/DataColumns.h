#pragma once
// The column set-up shared by the Data window's sheets: each sheet lists its columns
// once, and the same list gives a grid its columns and renews their unit lines after
// a change of units.
#include <span>
#include <string>

#include "resources/TextId.h"
#include "tables/grid/CellData.h"

namespace bw {

class TGridCore;

struct TDataColumn {
    TTextId Header;                       // the header
    std::string (*UnitLine)() = nullptr;  // the second header line; none: empty
    TColumnAlign Align = TColumnAlign::Centre;
    int MinWidth = 60;  // at least this, wider when a header line is wider
    bool Editable = true;
    TCellType Type = TCellType::Edit;
};

// The unit texts of columns holding quantities of several kinds.
std::string ForceAndMomentUnits();
std::string ForceMomentAndDistForceUnits();

void AddDataColumns(TGridCore& grid, std::span<const TDataColumn> columns);
// Headers and unit lines again in the current units; widths stay.
void RenewDataUnitLines(TGridCore& grid, std::span<const TDataColumn> columns);

}  // namespace bw
