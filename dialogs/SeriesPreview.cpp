#include "dialogs/SeriesPreview.h"

#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "dialogs/LoadLibraryDialog.h"
#include "resources/StringIds.h"

namespace bw {

namespace {
constexpr TColour kCurveColour{0, 0, 0xFFFF, 0};
}  // namespace

void TSeriesPreview::Show(const TTimeSeries* series) {
    series_ = series;
    if (Graph()) Describe();
    Invalidate(1);
}

void TSeriesPreview::Paint() {
    if (!Graph()) {
        if (!CreateContent(0, *this)) return;
        TGraph& graph = *Graph();
        graph.AddSeries(0, 1, 1, {});
        graph.SetSeriesColours(1, kCurveColour, kCurveColour);
        graph.SetSeriesStyle(GraphStyle::Line, 1);
        Describe();
    }
    TGraphControl::Paint();
}

void TSeriesPreview::Describe() {
    TGraph& graph = *Graph();
    const int32_t type = series_ ? series_->SeriesType : SeriesType::Force;
    graph.SetSeriesName(1, series_ ? series_->Name : std::string());
    graph.SetTitles(1, GetStrMenuText(texts::JointHistoryTexts::Time), series_ ? series_->TypeName() : std::string());
    graph.SetUnits(1, TimeUnitText(), UnitTextOf(SeriesValueUnits(type)));
    graph.SetSeriesPointCount(series_ ? series_->Points.Count() : 0, 1);
}

void TSeriesPreview::GetPoint(int series, int i, double& x, double& y) const {
    x = y = 0.0;
    if (series != 1 || !series_ || i < 1 || i > series_->Points.Count()) return;
    const TSeriesPoint& p = series_->Point(i);
    x = p.Time;  // seconds in every unit set
    y = ToUserUnits(p.Value, SeriesValueUnits(series_->SeriesType));
}

}  // namespace bw
