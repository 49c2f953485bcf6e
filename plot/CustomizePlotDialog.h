#pragma once
// The Customize Plot dialog: for each of the 25 diagram kinds, which result components it
// draws over the frame and which it lists in the member view. A click on a component
// changes the plot definition at once; OK keeps every definition in the settings store,
// Cancel puts back all 25 as they were when the dialog opened.
#include "controls/Dialog.h"
#include "plot/PlotDefinitions.h"

namespace bw {

class TCustomizePlotDialog : public TDialog {
public:
    // `kind` is the plot shown first (1..25); `memberView` edits the member-view
    // components first.
    TCustomizePlotDialog(TPlotDefinitions& definitions, int kind, bool memberView);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnEditChange(int id) override;
    void OnOK() override;
    void OnCancel() override;

    int SelectedPlot() const { return selected_; }
    bool EditsStructure() const { return structure_; }

private:
    // The component check boxes from the selected plot's flags of the edited view.
    void ShowFlags();

    TPlotDefinitions& definitions_;
    const TPlotDefinitions saved_;
    int selected_;
    bool structure_;
};

// Runs the dialog while a diagram kind is shown (1..25); true on OK.
bool RunCustomizePlotDialog(TPlotDefinitions& definitions, int kind, bool memberView);

}  // namespace bw
