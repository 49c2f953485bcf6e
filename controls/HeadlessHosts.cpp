/*
 * Runs dialogs with no screen: a sheet is driven by the next queued script, a modeless dialog by a
 * callback at each pump. Counters record the calls, and ownerEnabled keeps the owner's state.
 */
#include "controls/Dialog.h"
#include "controls/Progress.h"
#include "controls/PropertySheet.h"

namespace bw {

int THeadlessDialogHosts::RunSheet(TPropertySheet& sheet) {
    ++modalRuns;
    sheet.Start();
    if (!sheetScripts_.empty()) {
        SheetScript script = std::move(sheetScripts_.front());
        sheetScripts_.erase(sheetScripts_.begin());
        if (script) script(sheet);
    }
    // With no script, or one that leaves the sheet open, cancel ends the run.
    if (!sheet.IsEnded()) sheet.PressCancel();
    return sheet.Result();
}

bool THeadlessDialogHosts::OpenModeless(TModelessUpdateDialog& dialog) {
    if (!dialog.Open()) return false;
    ++modelessOpen;
    if (ownerEnabled) {
        ownerEnabled = false;
        dialog.hostData = this;  // this host disabled the owner
    }
    return true;
}

void THeadlessDialogHosts::PumpModeless(TModelessUpdateDialog& dialog, int) {
    ++pumps;
    if (onPump) onPump(dialog);
}

void THeadlessDialogHosts::CloseModeless(TModelessUpdateDialog& dialog) {
    --modelessOpen;
    // Only the dialog that disabled the owner enables it again.
    if (dialog.hostData == this) {
        ownerEnabled = true;
        dialog.hostData = nullptr;
    }
}

}  // namespace bw

template <>
bw::TDialogHosts& plat::ServiceSlot<bw::TDialogHosts>::Fallback() {
    static bw::THeadlessDialogHosts headless;
    return headless;
}
