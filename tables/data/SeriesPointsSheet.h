#pragma once
// The points of one time series as a grid table: time in seconds, then the value in
// the display unit of the series' type (acceleration or force). The first point's time
// stays where it is; whether the times ascend is the owner's check, made when the
// series is left.
#include <functional>
#include <string>

#include "tables/grid/SheetTable.h"

namespace bw {

struct TNumericsFormat;
class TTimeSeries;
class TTimeSeriesTable;

class TSeriesPointsSheet : public TSheetTable {
public:
    static constexpr int kTimeColumn = 1, kValueColumn = 2;

    // `chosen` is the series the owner shows (0 none); `numbers` the document's format the
    // cells are written in; `stored` runs after a value was stored (the owner drops the
    // time-history results).
    TSeriesPointsSheet(TTimeSeriesTable& series, const int& chosen, const TNumericsFormat& numbers,
                       std::function<void()> stored)
        : series_(series), chosen_(chosen), numbers_(numbers), stored_(std::move(stored)) {}

    int GetRowCount() override;
    void GetCellText(int16_t row, int16_t column, std::string& text, int spare) override;
    void SetCellText(int16_t row, int16_t column, const std::string& text, int spare) override;
    // The grid's cells go past the 16-bit rows of the text operations: a series may hold
    // more points than those reach. A text that is no number, or a number no point can
    // hold, is refused with its reason.
    void GetCellStyle(int row, int column, TCellData& cell) override;
    void StoreCellStyle(int row, int column, TCellData& cell) override;

private:
    TTimeSeries* Chosen() const;
    std::string CellText(int row, int column) const;
    // The reason a text was refused; empty when it was stored or not asked for.
    std::string Store(int row, int column, const std::string& text);

    TTimeSeriesTable& series_;
    const int& chosen_;
    const TNumericsFormat& numbers_;
    std::function<void()> stored_;
};

}  // namespace bw
