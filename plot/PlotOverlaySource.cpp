#include "plot/PlotOverlaySource.h"

#include "mechanics/design/ModelEntryValues.h"
#include "plot/PlotState.h"

namespace bw {

void TPlotOverlaySource::Range(const ResultKey& /*key*/, int component, double& upper, double& lower) {
    OverlayScaleLimits(state_.OverlayRange, state_.Overlay.ColourScale(), component, upper, lower);
}

void TPlotOverlaySource::ValuesAt(const ResultKey& key, int component, int entry, double position,
                                  std::vector<double>& values) {
    double value = 0.0;
    EvaluateMemberActions(model_, actions_, key, entry, component, position, value);
    values.assign(1, value);
}

void TPlotOverlaySource::ValuesAtStations(const ResultKey& key, int component, int entry,
                                          std::vector<double> stations, std::vector<double>& values) {
    values.assign(stations.size(), 0.0);
    EntryValuesAlong(model_, actions_, key, entry, component, stations, values);
}

}  // namespace bw
