#pragma once
// The points of one time series as a grid table: time in seconds, then the value in
// the display unit of the series' type (acceleration or force). The first point's time
// stays where it is, and times keep increasing.
#include <functional>
#include <string>

#include "tables/grid/SheetTable.h"

namespace bw {

class TTimeSeries;
class TTimeSeriesTable;

class TSeriesPointsSheet : public TSheetTable {
public:
    // `chosen` is the series the owner shows (0 none); `stored` runs after a value was
    // stored (the owner marks its copy changed and drops the time-history results).
    TSeriesPointsSheet(TTimeSeriesTable& series, const int& chosen, std::function<void()> stored)
        : series_(series), chosen_(chosen), stored_(std::move(stored)) {}

    int GetRowCount() override;
    void GetCellText(int16_t row, int16_t column, std::string& text, int spare) override;
    void SetCellText(int16_t row, int16_t column, const std::string& text, int spare) override;

private:
    TTimeSeries* Chosen() const;
    // Between its neighbours' times.
    static bool TimeFits(const TTimeSeries& series, int point, double time);

    TTimeSeriesTable& series_;
    const int& chosen_;
    std::function<void()> stored_;
};

}  // namespace bw
