#include "tables/data/SeriesPointsSheet.h"

#include <cmath>

#include "core/numbers/NumberFormat.h"
#include "core/units/DisplayFormat.h"
#include "core/units/UnitConversion.h"
#include "model/loads/TimeSeries.h"
#include "tables/sheets/CellNumbers.h"

namespace bw {

namespace {

constexpr int kTimeColumn = 1, kValueColumn = 2;

}  // namespace

TTimeSeries* TSeriesPointsSheet::Chosen() const {
    return chosen_ >= 1 && chosen_ <= series_.Count() ? &series_.Series(chosen_) : nullptr;
}

int TSeriesPointsSheet::GetRowCount() {
    const TTimeSeries* series = Chosen();
    return series ? series->Points.Count() : 0;
}

void TSeriesPointsSheet::GetCellText(int16_t row, int16_t column, std::string& text, int) {
    const TTimeSeries* series = Chosen();
    if (!series || row < 1 || row > series->Points.Count()) return;
    const TSeriesPoint& point = series->Point(row);
    if (column == kTimeColumn)
        text = FormatReal(point.Time, ShownNumbers());
    else if (column == kValueColumn && series->SeriesType == SeriesType::Acceleration)
        text = FormatAcceleration(point.Value, ShownNumbers());
    else if (column == kValueColumn && series->SeriesType == SeriesType::Force)
        text = FormatForce(point.Value, ShownNumbers());
}

void TSeriesPointsSheet::SetCellText(int16_t row, int16_t column, const std::string& text, int) {
    TTimeSeries* series = Chosen();
    if (!series || row < 1 || row > series->Points.Count()) return;
    double value = 0.0;
    if (!ParseNumberText(text, value)) return;
    TSeriesPoint& point = series->Point(row);
    if (column == kTimeColumn) {
        if (row == 1 || !TimeFits(*series, row, value)) return;
        point.Time = static_cast<float>(value);
    } else if (column == kValueColumn) {
        if (series->SeriesType == SeriesType::Acceleration) value = AccelerationFromUser(value);
        else if (series->SeriesType == SeriesType::Force) value = ForceFromUser(value);
        if (!std::isfinite(static_cast<float>(value))) return;
        point.Value = static_cast<float>(value);
    } else {
        return;
    }
    series->Modified = 1;
    if (stored_) stored_();
}

bool TSeriesPointsSheet::TimeFits(const TTimeSeries& series, int point, double time) {
    // Compared as stored: a time equal to a neighbour's in single precision is refused.
    const auto stored = static_cast<float>(time);
    if (!std::isfinite(stored)) return false;
    if (point > 1 && !(stored > series.Point(point - 1).Time)) return false;
    return point == series.Points.Count() || stored < series.Point(point + 1).Time;
}

}  // namespace bw
