/*
 * Edits a caller's flag through a reference, reading it when the dialog opens and writing it in
 * OnOK, so the flag must outlive the dialog.
 */
#include "print/ui/PrintColoursDialog.h"

#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace Colours = dlg::PrintColours;

TPrintColoursDialog::TPrintColoursDialog(bool& blackAndWhite)
    : TDialog(Colours::kTemplate), blackAndWhite_(blackAndWhite) {}

bool TPrintColoursDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    Item(Colours::Normal).SetCheck(blackAndWhite_ ? 0 : 1);
    Item(Colours::BlackAndWhite).SetCheck(blackAndWhite_ ? 1 : 0);
    return true;
}

void TPrintColoursDialog::OnOK() {
    UpdateData(1);
    // Stored before the dialog ends, so the caller finds the new value when RunModal returns.
    blackAndWhite_ = Item(Colours::BlackAndWhite).GetCheck() != 0;
    EndDialog(kIdOk);
}

bool ChoosePrintColours(bool& blackAndWhite) {
    TPrintColoursDialog dialog(blackAndWhite);
    return dialog.RunModal();
}

}  // namespace bw
