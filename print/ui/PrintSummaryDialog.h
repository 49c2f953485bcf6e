#pragma once
// The Print dialog of the summary: the report of listings or the member diagram pages,
// the load cases they print, the report's sections and grouping, the diagram kinds, and
// whether only the selected joints and members are listed. It works on a copy of the
// options; OK hands them back.
#include <vector>

#include "controls/Dialog.h"
#include "mechanics/results/ResultKey.h"
#include "print/ui/PrintOptions.h"

namespace bw {

class TFrameModel;
class TResultsStore;

// What the dialog reads of the model: its results and the selection of the window of the
// current view kind (selection set 1 frame, 3 load, 5 plot).
struct TPrintSummaryContext {
    const TFrameModel& model;
    const TResultsStore& store;
    int selectionSet = 1;

    int SelectedMemberCount() const;
    int SelectedJointCount() const;
    bool StaticResults() const;
    bool ModeShapes() const;
    // Diagram pages need static results and a selected member.
    bool DiagramsAllowed() const { return StaticResults() && SelectedMemberCount() > 0; }
};

class TPrintSummaryDialog : public TDialog {
public:
    // keys: rebuilt on opening, the list the listings walk.
    TPrintSummaryDialog(const TPrintOptions& options, std::vector<ResultKey>& keys, const TPrintSummaryContext& context);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;
    // The options as OK left them.
    const TPrintOptions& Options() const { return options_; }

private:
    // The controls enabled for the output kind, the Dynamics check box and the results.
    void EnableForKind(bool report);
    void EnableDynamicsGroup(bool report);
    void EnableSelectedOnly();
    bool AnyResultListingChecked() const;
    bool Checked(int id) const { return Item(id).GetCheck() == 1; }

    TPrintOptions options_;
    std::vector<ResultKey>& keys_;
    const TPrintSummaryContext& context_;
};

// Runs the dialog; on OK the options and keys take the user's choices.
bool RunPrintSummaryDialog(TPrintOptions& options, std::vector<ResultKey>& keys, const TPrintSummaryContext& context);

}  // namespace bw
