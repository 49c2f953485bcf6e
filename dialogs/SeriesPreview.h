#pragma once
// The preview of a time series in a dialog: the x-y graph control showing the series'
// values against time as one curve, in the display units of its type. The dialog hands
// it the series its fields choose; the graph is made on the first paint, once the
// control has its window.
#include "model/loads/TimeSeries.h"
#include "plot/graph/GraphControl.h"

namespace bw {

class TSeriesPreview : public TGraphControl, private TGraphDataSource {
public:
    // The series to show (which must outlive the preview while shown); none: no curve.
    void Show(const TTimeSeries* series);
    const TTimeSeries* Shown() const { return series_; }

    void Paint() override;
    // Point i (1-based) of the series: its time and its value in display units.
    void GetPoint(int series, int i, double& x, double& y) const override;

private:
    // The curve's name, titles, units and point count for the series shown.
    void Describe();

    const TTimeSeries* series_ = nullptr;
};

}  // namespace bw
