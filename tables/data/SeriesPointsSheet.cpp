/*
 * Shows the points of the series the owner has chosen and writes typed times and values back into
 * them. Both the 16-bit text operations and the cell style operations end in CellText for reading
 * and Store for writing, so range checks and unit conversion live in one place. Store tests a text
 * completely before it touches the point, then marks the series modified and calls the owner's
 * callback.
 */
#include "tables/data/SeriesPointsSheet.h"

#include <cmath>

#include "core/numbers/NumberFormat.h"
#include "core/units/UnitConversion.h"
#include "model/loads/TimeSeries.h"
#include "tables/sheets/CellNumbers.h"

namespace bw {

// Series are numbered from 1, and chosen_ refers to the owner's own number, so a changed choice
// shows at the next call. A number outside the table gives nullptr, which callers treat as an
// empty sheet.
TTimeSeries* TSeriesPointsSheet::Chosen() const {
    return chosen_ >= 1 && chosen_ <= series_.Count() ? &series_.Series(chosen_) : nullptr;
}

int TSeriesPointsSheet::GetRowCount() {
    const TTimeSeries* series = Chosen();
    return series ? series->Points.Count() : 0;
}

std::string TSeriesPointsSheet::CellText(int row, int column) const {
    const TTimeSeries* series = Chosen();
    if (!series || row < 1 || row > series->Points.Count()) return {};
    const TSeriesPoint& point = series->Point(row);
    if (column == kTimeColumn) return FormatReal(point.Time, numbers_);
    if (column != kValueColumn) return {};
    if (series->SeriesType == SeriesType::Acceleration) return FormatAcceleration(point.Value, numbers_);
    if (series->SeriesType == SeriesType::Force) return FormatForce(point.Value, numbers_);
    return {};
}

std::string TSeriesPointsSheet::Store(int row, int column, const std::string& text) {
    TTimeSeries* series = Chosen();
    if (!series || row < 1 || row > series->Points.Count()) return {};
    // The first point's time is passed over without a reason, so the grid does not stop on it.
    if (column != kValueColumn && (column != kTimeColumn || row == 1)) return {};
    double value = 0.0;
    if (!ParseNumberText(text, value)) return NotANumberText();
    // Only the value column is converted; times stay in seconds.
    if (column == kValueColumn && series->SeriesType == SeriesType::Acceleration) value = AccelerationFromUser(value);
    else if (column == kValueColumn && series->SeriesType == SeriesType::Force) value = ForceFromUser(value);
    // Points are kept as singles: a value beyond their range is no number either.
    const auto stored = static_cast<float>(value);
    if (!std::isfinite(stored)) return NotANumberText();
    TSeriesPoint& point = series->Point(row);
    if (column == kTimeColumn) point.Time = stored;
    else point.Value = stored;
    series->Modified = 1;
    if (stored_) stored_();
    return {};
}

void TSeriesPointsSheet::GetCellText(int16_t row, int16_t column, std::string& text, int) {
    text = CellText(row, column);
}

void TSeriesPointsSheet::SetCellText(int16_t row, int16_t column, const std::string& text, int) {
    Store(row, column, text);
}

void TSeriesPointsSheet::GetCellStyle(int row, int column, TCellData& cell) { cell.Text = CellText(row, column); }

void TSeriesPointsSheet::StoreCellStyle(int row, int column, TCellData& cell) {
    // An empty reason lets the grid go on; otherwise Stop and the reason go back in the cell.
    const std::string refusal = Store(row, column, cell.Text);
    if (refusal.empty()) return;
    cell.Stop = 1;
    cell.Refusal = refusal;
}

}  // namespace bw
