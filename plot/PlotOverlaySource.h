#pragma once
// The plot window's overlay value source: the colour scale from the plot state's overlay
// ranges, the values from the member results along design entries.
#include "mechanics/along/ModelMemberActions.h"
#include "plot/OverlayValues.h"

namespace bw {

class TFrameModel;
struct TPlotState;

class TPlotOverlaySource : public TOverlayValueSource {
public:
    TPlotOverlaySource(const TFrameModel& model, TModelMemberActions& actions, const TPlotState& state)
        : model_(model), actions_(actions), state_(state) {}

    // OverlayScaleLimits of the state's ranges and colour scale.
    void Range(const ResultKey& key, int component, double& upper, double& lower) override;
    void ValuesAt(const ResultKey& key, int component, int entry, double position,
                  std::vector<double>& values) override;
    void ValuesAtStations(const ResultKey& key, int component, int entry, std::vector<double> stations,
                          std::vector<double>& values) override;

private:
    const TFrameModel& model_;
    TModelMemberActions& actions_;
    const TPlotState& state_;
};

}  // namespace bw
