#pragma once
// The lateral restraints grid of the Bending page: one row per restraint point, its
// position and its restraint types at the top and the bottom flange, over the page's own
// list. The positions of the two ends are not typed here: the first stays at 0 and the
// last at the entry's length.
#include <cstdint>
#include <string>

#include "tables/grid/SheetTable.h"

namespace bw {

class TRestraintPointList;
struct TNumericsFormat;

class TRestraintGridTable : public TSheetTable {
public:
    static constexpr int kPositionColumn = 1, kTopColumn = 2, kBottomColumn = 3;

    TRestraintGridTable(TRestraintPointList& points, const TNumericsFormat& numbers)
        : points_(points), numbers_(numbers) {}

    int GetRowCount() override;
    void GetCellText(int16_t row, int16_t column, std::string& text, int spare) override;
    void SetCellText(int16_t row, int16_t column, const std::string& text, int spare) override;
    // An end's position is greyed. A refused position or type beeps and stops a fill; a
    // text that is no number is refused with its reason.
    void GetCellStyle(int row, int column, TCellData& cell) override;
    void StoreCellStyle(int row, int column, TCellData& cell) override;
    // The restraint types in the order they are offered.
    int GetChoiceList(int row, int column, TChoiceList& list) override;

private:
    std::string CellText(int row, int column) const;
    // False when refused; `refusal` says why when the user is to read it.
    bool Store(int row, int column, const std::string& text, std::string& refusal);

    TRestraintPointList& points_;
    const TNumericsFormat& numbers_;
};

}  // namespace bw
