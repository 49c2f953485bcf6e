#pragma once
// The Plot dialog: the overlay that colours the deflected shape with the top of its colour
// scale, the stations per member, the overlay line thickness, the colour scale's mode and
// the shown diagram's scale factor. Every field is read and checked before anything is
// stored, so a refused entry leaves the plot as it was. Also the Plot Colors command.
#include <string>
#include <vector>

#include "controls/Dialog.h"
#include "controls/UserControl.h"
#include "resources/TextId.h"

namespace bw {

struct TPlotState;
class TDiagramTable;
class TOverlayValueSource;

// A horizontal line across the control in a solid pen `width` pixels wide.
class TLineSample : public TUserControl {
public:
    int width = 1;
    void Paint() override;
};

// The overlay colours from the bottom of the control to its top, one-sided or signed.
class TPlotColourBar : public TUserControl {
public:
    int colourScale = 0;
    void Paint() override;
};

// What OK changed, for the pictures to be drawn again.
struct TPlotDialogChanges {
    bool settings = false;  // stations, overlay, thickness or colour scale
    bool scale = false;     // the shown kind's scale factor
};

class TPlotDialog : public TDialog {
public:
    // `table` is the shown case's table of cached pictures (none without results);
    // `source` the plot window's overlay value source, installed with a new overlay.
    TPlotDialog(TPlotState& plot, TDiagramTable* table, TOverlayValueSource* source, const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnOK() override;

    const TPlotDialogChanges& Changes() const { return changes_; }
    // The diagram kind of each overlay list entry, the first (0) being "None".
    const std::vector<int>& OfferedKinds() const { return offered_; }

private:
    // The overlay component of the selected list entry, 0 for "None".
    int SelectedComponent() const;
    int CheckedThickness() const;
    // The colour-scale mode and the component from the controls, into the bar and the
    // three range fields.
    void ShowOverlayRange();
    void Refuse(TTextId text, int focusId);

    TPlotState& plot_;
    TDiagramTable* table_;
    TOverlayValueSource* source_;
    std::vector<int> offered_;
    TPlotColourBar bar_;
    TLineSample samples_[5];
    TPlotDialogChanges changes_;
};

// Runs the Plot dialog; on OK the changed pictures are freed. True on OK.
bool RunPlotDialog(TPlotState& plot, TDiagramTable* table, TOverlayValueSource* source,
                   const TNumericsFormat& numbers);

// Plot Colors: the 25 diagram colours in the colour picker; on OK they are stored and
// every picture drawn in the old colours is freed. True on OK.
bool EditPlotColours(TPlotState& plot);

}  // namespace bw
