/*
 * Asks whether all members or just the selected ones take the best sections found, then applies
 * them to the model as one undoable change. The dialog gives its answer through a reference to the
 * caller's variable, which is written on OK. Results are dropped and design records updated only
 * once at least one entry has changed.
 */
#include "dialogs/design/BestSectionDialog.h"

#include "controls/Messages.h"
#include "design/BestSections.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "results/ResultsStore.h"
#include "document/ModelDocument.h"

namespace bw {

namespace {
constexpr int kFrameSelection = 1;
}  // namespace

TBestSectionDialog::TBestSectionDialog(bool anySelected, bool& selectedOnly)
    : TDialog(dlg::BestSection::kTemplate), anySelected_(anySelected), selectedOnly_(selectedOnly) {}

bool TBestSectionDialog::OnInitDialog() {
    using namespace dlg::BestSection;
    TDialog::OnInitDialog();
    // Without a selection this choice is disabled and the other one checked, so exactly one of the
    // two is set at the start.
    Item(SelectedOnly).Enable(anySelected_);
    Item(SelectedOnly).SetCheck(anySelected_ ? 1 : 0);
    Item(AllMembers).SetCheck(anySelected_ ? 0 : 1);
    Item(kIdOk).SetFocus();
    return true;
}

void TBestSectionDialog::OnOK() {
    selectedOnly_ = Item(dlg::BestSection::SelectedOnly).GetCheck() == 1;
    EndDialog(kIdOk);
}

bool UseBestSections(TModelDocument& document) {
    TFrameModel& model = document.Model();
    bool selectedOnly = false;
    TBestSectionDialog dialog(TModelSelection(model).FirstSelectedMember(kFrameSelection) != 0, selectedOnly);
    if (!dialog.RunModal()) return false;
    TModelDocument::TEditStep step(document, texts::DesignSettingsSteps::UseBestSections);
    // With no entry changed the open step is cancelled and the method returns before the results
    // are discarded.
    if (ApplyBestSections(model, document.Sections(), selectedOnly, kFrameSelection) == 0) {
        step.Cancel(true);
        WarnById(texts::ReportTexts::NoOptimizedSections);
        return false;
    }
    // The stored results belong to the old sections.
    document.DiscardResults(ResultFamily::All, 0);
    UpdateDesignSections(model, document.Sections(), !selectedOnly, kFrameSelection);
    document.MarkChanged(Change::Attributes | Change::Selection);
    return true;
}

}  // namespace bw
