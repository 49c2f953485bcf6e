#pragma once
// What the model windows show beside the model, shared by the Frame, Load and Plot
// windows, the sheets, their commands and dialogs: each window's render settings, the
// clip style and visible box, the display switches, the named colours, the Plot window's
// state (its picks among it) and redraw flags, and the member details stations. The
// application owns the one instance, as it owns the document, and hands it to what uses
// it. It follows the document: each change is brought into it before any window hears
// the change, within the change's one notification.
#include <cstdint>
#include <string>

#include "document/ModelDocument.h"
#include "plot/PlotRefreshFlags.h"
#include "plot/PlotState.h"
#include "tables/MemberStationTable.h"
#include "views/ClipMasking.h"
#include "views/ColourSettings.h"
#include "views/DisplayFlags.h"
#include "views/RenderSettings.h"

namespace bw {

class TWindowState : private TDocumentFollower {
public:
    // Follows the document for as long as it lives.
    explicit TWindowState(TModelDocument& document);
    ~TWindowState() override;
    TWindowState(const TWindowState&) = delete;
    TWindowState& operator=(const TWindowState&) = delete;

    TRenderSettingsSet& RenderSettings() { return renderSettings_; }
    const TRenderSettingsSet& RenderSettings() const { return renderSettings_; }
    // The last clip style and the visible box.
    TClipMaskState& ClipMask() { return clipMask_; }
    TDisplayFlags& DisplayFlags() { return displayFlags_; }
    const TDisplayFlags& DisplayFlags() const { return displayFlags_; }
    // The named colours the Frame, Load and Plot windows draw with.
    TColourSettings& Colours() { return colours_; }
    const TColourSettings& Colours() const { return colours_; }
    TPlotRefreshFlags& PlotRefresh() { return plotRefresh_; }
    // What the Plot window shows and draws from, its picks among it.
    TPlotState& PlotState() { return plotState_; }
    const TPlotState& PlotState() const { return plotState_; }
    TPlotSelection& PlotSelection() { return plotState_.Picked; }
    const TPlotSelection& PlotSelection() const { return plotState_.Picked; }
    // The stations along the picked entry behind the member details.
    TMemberStationTable& MemberStations() { return memberStations_; }
    const TMemberStationTable& MemberStations() const { return memberStations_; }

    // A new model as the program starts it: the document's model state cleared, and the
    // render settings, the member details stations and the redraw flags as they start;
    // heard as one change.
    void ResetForNewModel();
    // The preferences of the settings section that are the windows': the diagrams' fill
    // and the number of member details stations.
    void LoadPreferences(const std::string& section);
    void SavePreferences(const std::string& section) const;

private:
    // The picks go with the model they named and with the results they were made on; the
    // member details follow the Plot window's entry and the shown key when the change asks
    // for it; new geometry or extents raise the redraw flags; the overlay ranges follow the results;
    // what the Plot window read of the results goes with them.
    void FollowChange(TDocumentChange& change) override;
    // The overlay's colour ranges start from the maxima of the shown case's family: after
    // new results, a model read or imported, and when the shown case is of another family
    // or a time-history case (its maxima read from the results file). A range the user
    // typed stays until then.
    void FollowOverlayRanges(uint32_t kinds);

    TModelDocument& document_;
    TRenderSettingsSet renderSettings_;
    TClipMaskState clipMask_;
    TDisplayFlags displayFlags_;
    TColourSettings colours_;
    TPlotRefreshFlags plotRefresh_;
    TPlotState plotState_;
    TMemberStationTable memberStations_;
    // The result family (nonlinear folded into static) whose maxima the overlay ranges
    // hold; -1 none.
    int overlayRangesFamily_ = -1;
};

}  // namespace bw
