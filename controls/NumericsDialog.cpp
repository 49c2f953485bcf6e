/*
 * Lets the user choose fixed or scientific notation and the number of decimals, with a sample that
 * follows each choice. The dialog writes straight into the caller's format, since the sample is
 * drawn from it. The copy made at construction is what Cancel puts back.
 */
#include "controls/NumericsDialog.h"

#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

TNumericsDialog::TNumericsDialog(TNumericsFormat& numbers)
    : TDialog(dlg::Numerics::kTemplate), numbers_(numbers), saved_(numbers) {}

void TNumericsDialog::DoDataExchange(TDataExchange& dx) { DDX_Text(dx, dlg::Numerics::Decimals, decimalsText_); }

void TNumericsDialog::ShowSample() { Item(dlg::Numerics::Sample).SetText(FormatReal(0.0, numbers_)); }

bool TNumericsDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    const bool fixed = numbers_.fixed == 1;
    Item(dlg::Numerics::Decimal).SetCheck(fixed ? 1 : 0);
    Item(dlg::Numerics::Scientific).SetCheck(fixed ? 0 : 1);
    // The text is set before UpdateData(0), which passes it on to the control.
    decimalsText_ = FormatInteger(numbers_.decimals);
    UpdateData(0);
    ShowSample();
    Item(dlg::Numerics::Decimals).FocusAndSelectAll();
    InitControls(1, 1);
    return true;
}

void TNumericsDialog::OnCommand(int id) {
    if (id == dlg::Numerics::Decimal || id == dlg::Numerics::Scientific) {
        // The notation is stored at the click, so OnOK() has only the decimals left to read.
        numbers_.fixed = id == dlg::Numerics::Decimal ? 1 : 0;
        ShowSample();
        Item(dlg::Numerics::Decimals).FocusAndSelectAll();
        return;
    }
    TDialog::OnCommand(id);
}

// Keystroke by keystroke the text is often an expression not yet complete ("2*"), so the
// sample follows every text that is already a number of decimals, and only OK complains.
void TNumericsDialog::OnEditChange(int id) {
    if (id != dlg::Numerics::Decimals) return;
    UpdateData(1);
    // Tested first because ReadIntegerText() would show a message for a half-typed expression.
    if (decimalsText_.empty() || !IsNumberText(decimalsText_)) return;
    int value = 0;
    // A number out of range leaves the last good format and sample in place.
    if (!ReadIntegerText(decimalsText_, value, 0) || value < 0 || value > kMaxDecimals) return;
    numbers_.decimals = static_cast<int16_t>(value);
    ShowSample();
}

void TNumericsDialog::OnOK() {
    UpdateData(1);
    // With no text the dialog just stays open, without a message.
    if (decimalsText_.empty()) return;
    int value = 0;
    if (!ReadIntegerText(decimalsText_, value, 0)) {
        Item(dlg::Numerics::Decimals).FocusAndSelectAll();
        return;
    }
    // The value is checked after rounding, so "-0.4" becomes 0 and passes while "-0.5" becomes -1
    // and is refused.
    if (value < 0 || value > kMaxDecimals) {
        MessageByIdWithArgs(texts::NumberMessages::DecimalsRange, "0", FormatInteger(kMaxDecimals), {}, {}, MB_OK, 0);
        Item(dlg::Numerics::Decimals).FocusAndSelectAll();
        return;
    }
    numbers_.decimals = static_cast<int16_t>(value);
    EndDialog(kIdOk);
}

void TNumericsDialog::OnCancel() {
    numbers_ = saved_;
    EndDialog(kIdCancel);
}

// numbers is changed while the dialog runs; after Cancel it holds its former values again.
bool RunNumericsDialog(TNumericsFormat& numbers) {
    TNumericsDialog dialog(numbers);
    return dialog.RunModal();
}

}  // namespace bw
