/*
 * Collects a series, a direction and a factor, then adds one load per selected joint to the
 * time-history case given by the target's key. The list and OnOK both use the library's first
 * table, so the chosen series number means the same in each. The factor, series and direction are
 * checked before the first load is added, and a failed check leaves the dialog open.
 */
#include "dialogs/loads/DynamicLoadDialog.h"

#include <cstdlib>

#include "controls/ListControls.h"
#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "core/numbers/NumberFormat.h"
#include "dialogs/loads/JointLoadDialog.h"
#include "model/loads/LoadLibrary.h"
#include "model/loads/TimeHistoryCases.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {
constexpr int kTimeHistoryKey = 2;
using namespace dlg::DynamicLoad;
}  // namespace

TDynamicLoadDialog::TDynamicLoadDialog(const TLoadTarget& target, const TLoadLibrary& library)
    : TLoadDialog(kTemplate, target), library_(library) {}

bool TDynamicLoadDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    DefineFirstJointVariables(Target());
    ShowDirectionButtons(Button1, LoadButtonAxes(TLoadButtonSet::Force, Target().projection), false);
    series_.Fill(library_.FirstTable(), SeriesType::Force);
    TComboBox combo(*this, Series);
    // Items are added in the order of series_, which lets OnOK pass the combo's selection straight
    // to SelectItem.
    for (int i = 1; i <= series_.ItemCount(); ++i) combo.Add(series_.ItemText(i));
    combo.SetSel(series_.SelectedItem());
    // The dialog always adds.
    Item(Add).SetCheck(1);
    Item(Remove).SetCheck(0);
    Item(Factor).SetText(FormatReal(1.0, Numbers()));
    Item(Factor).FocusAndSelectAll();
    return true;
}

void TDynamicLoadDialog::OnOK() {
    if (!UpdateData(1)) return;
    series_.SelectItem(TComboBox(*this, Series).GetSel());
    const int number = series_.SelectedSeries();
    double factor = 0.0;
    if (!ReadRealText(Item(Factor).GetText(), factor, 0)) {
        Item(Factor).FocusAndSelectAll();
        return;
    }
    // Both checks speak, one after the other.
    const bool positive = factor > 0.0;
    if (!positive) WarnById(texts::DynamicLoadMessages::FactorNotPositive);
    if (number == 0) WarnById(texts::DynamicLoadMessages::NoSeries);
    if (!positive || number == 0) return;
    const int button = CheckedButton(Button1);
    if (button < 0) return;
    const int axis = LoadButtonAxes(TLoadButtonSet::Force, Target().projection)[button];
    const ResultKey& key = Target().key;
    TTimeHistoryCaseList& cases = Model().TimeHistoryCases;
    // Case indices count from 1, so the range is tested before cases.Case is called.
    if (key.kind == kTimeHistoryKey && key.index >= 1 && key.index <= cases.Count()) {
        TSeriesRef ref;
        // One reference is set up before the loop and serves every load added here.
        TTimeHistoryCaseList::UseSeries(ref, library_.FirstTable().Series(number), number);
        TTimeHistoryCase& thc = cases.Case(key.index);
        for (int j : Target().SelectedJoints()) {
            int index = 0;
            // The button's sign moves into the factor: axis -2 with factor 1.5 is added on axis 2
            // with -1.5. This is why the typed factor itself has to be positive.
            thc.AddJointLoad(index, j, std::abs(axis), axis < 0 ? -factor : factor, ref);
        }
    }
    Accept();
}

int EditDynamicLoad(const TLoadTarget& target, const TLoadLibrary& library) {
    // Opening the dialog fills the list from the first table, so a library without groups is
    // turned away before the dialog is built.
    if (!library.Loaded || library.GroupCount() < 1) return 0;
    TDynamicLoadDialog dialog(target, library);
    return dialog.RunModal() ? 1 : 0;
}

}  // namespace bw
