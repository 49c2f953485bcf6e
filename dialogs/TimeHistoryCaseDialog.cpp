/*
 * Edits one time-history case in a modal dialog through form_, a working copy loaded from the case
 * by the constructor. OnInitDialog fills the series lists and shows the form; ReadFields and
 * ShowFields then carry values between controls and form, and OnOK stores the form into the case
 * once its checks pass. The ground accelerations and their graph are handled only for a seismic
 * case, since the dynamic template is shown without them. The functions at the end check a case's
 * number and kind before opening the dialog on it, or add a case and delete it again if the dialog
 * is not confirmed.
 */
#include "dialogs/TimeHistoryCaseDialog.h"

#include <cmath>

#include "results/ResultsStore.h"
#include "results/TimeHistoryResults.h"
#include "controls/ListControls.h"
#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringHelpers.h"
#include "core/strings/StringLists.h"
#include "dialogs/AnalyseDialog.h"
#include "dialogs/DialogFields.h"
#include "model/loads/LoadLibrary.h"
#include "model/loads/TimeHistoryCases.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {
// The form holds the damping ratio as a fraction and the field shows it in per cent: 0.05 in the
// form is 5 in the field.
constexpr double kPerCent = 100.0;
constexpr int kAxes = 3;
constexpr int kCaseNameLength = 31;

// The library's first table, or an empty one while no library is loaded.
const TTimeSeriesTable& SeriesTable(const TLoadLibrary& library) {
    // Static because a reference to it is returned; a local table would be gone before the caller
    // could read it.
    static const TTimeSeriesTable none;
    return library.Loaded && library.GroupCount() >= 1 ? library.FirstTable() : none;
}
}  // namespace

// The template is chosen from thc.Kind because form_ does not exist yet while the base is built.
// IsSeismic() reads form_, so it can be asked only after Load has run.
TTimeHistoryCaseDialog::TTimeHistoryCaseDialog(TTimeHistoryCase& thc, const TLoadLibrary& library,
                                               const std::vector<double>& modeFrequencies)
    : TDialog(thc.Kind == TimeHistoryKind::Seismic ? dlg::SeismicCase::kTemplate : dlg::DynamicCase::kTemplate),
      case_(thc),
      library_(library) {
    form_.Load(thc, modeFrequencies);
    if (IsSeismic()) preview_.Attach(*this, dlg::SeismicCase::Preview);
}

bool TTimeHistoryCaseDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    for (int k = 0; IsSeismic() && k < kAxes; ++k) {
        // The box receives the items in the order of series_[k], so a position in the box is also
        // an item number there. An item number is not a series number: SelectSeries and
        // SelectedSeries deal in the table's numbers, SelectItem and SelectedItem in positions.
        series_[k].Fill(SeriesTable(library_), SeriesType::Acceleration);
        TComboBox combo(*this, TimeHistoryId::Series(k));
        for (int i = 1; i <= series_[k].ItemCount(); ++i) combo.Add(series_[k].ItemText(i));
        series_[k].SelectSeries(form_.ground[k].seriesNumber);
        combo.SetSel(series_[k].SelectedItem());
    }
    if (IsSeismic()) {
        // With no ground in use the search ends at 3, which is no ground, and ground 0 is
        // previewed instead. This has to follow the filling above, as PreviewGround reads the
        // selection back from the box.
        int first = 0;
        while (first < kAxes && !form_.ground[first].inUse) ++first;
        PreviewGround(first < kAxes ? first : 0);
    }
    ShowFields();
    Item(TimeHistoryId::Name).FocusAndSelectAll();
    return true;
}

// Writes the form to the fields and enables only the damping fields of the chosen entry: alpha and
// beta, or the ratio with its two frequencies. The series boxes are left alone; they are set when
// the dialog opens.
void TTimeHistoryCaseDialog::ShowFields() {
    using namespace TimeHistoryId;
    Item(Name).SetText(form_.name);
    Item(TimeStep).SetText(FieldReal(form_.timeStep));
    Item(StepCount).SetText(FormatInteger(form_.stepCount));
    const bool ratio = form_.dampingEntry == DampingInput::Ratio;
    Item(Coefficients).SetCheck(ratio ? 0 : 1);
    Item(Ratio).SetCheck(ratio ? 1 : 0);
    Item(Alpha).SetText(FieldReal(form_.alpha));
    Item(Beta).SetText(FieldReal(form_.beta));
    Item(RatioPercent).SetText(FieldReal(form_.ratio * kPerCent));
    Item(Frequency1).SetText(FieldReal(form_.frequency1));
    Item(Frequency2).SetText(FieldReal(form_.frequency2));
    for (int id : {Alpha, Beta}) Item(id).Enable(!ratio);
    for (int id : {RatioPercent, Frequency1, Frequency2}) Item(id).Enable(ratio);
    for (int k = 0; IsSeismic() && k < kAxes; ++k) {
        Item(InUse(k)).SetCheck(form_.ground[k].inUse ? 1 : 0);
        for (int axis = 0; axis < kAxes; ++axis) Item(Direction(k, axis)).SetText(FieldReal(form_.ground[k].direction[axis]));
    }
}

// Works field by field and stops at the first bad number, so after false the form holds a mixture
// of new and earlier values. The case itself is not touched here.
bool TTimeHistoryCaseDialog::ReadFields(bool quiet) {
    using namespace TimeHistoryId;
    // Reads one field; `out` keeps its earlier value on failure. The number is divided by the
    // scale, so 5 with a scale of 100 is kept as 0.05.
    const auto real = [&](int id, double& out, double scale = 1.0) {
        double v = 0.0;
        // A value beyond any range is no number for the analysis either.
        if (!ReadRealText(Item(id).GetText(), v, 1) || !std::isfinite(v)) {
            if (!quiet) {
                WarnNotANumber();
                FocusControl(id, true);
            }
            return false;
        }
        out = v / scale;
        return true;
    };
    form_.name = Item(Name).GetText();
    double steps = 0.0;
    if (!real(TimeStep, form_.timeStep) || !real(StepCount, steps)) return false;
    if (!real(Alpha, form_.alpha) || !real(Beta, form_.beta) || !real(RatioPercent, form_.ratio, kPerCent) ||
        !real(Frequency1, form_.frequency1) || !real(Frequency2, form_.frequency2))
        return false;
    // Rounds to the nearest whole number, 99.6 giving 100. A negative count or one from 2e9 up
    // becomes 0, which keeps the cast within the range of int.
    form_.stepCount = steps >= 0 && steps < 2e9 ? static_cast<int>(steps + 0.5) : 0;
    for (int k = 0; IsSeismic() && k < kAxes; ++k) {
        form_.ground[k].inUse = Item(InUse(k)).GetCheck();
        for (int axis = 0; axis < kAxes; ++axis)
            if (!real(Direction(k, axis), form_.ground[k].direction[axis])) return false;
        // The position in the box is turned into the series number by series_[k]; the form stores
        // the number.
        series_[k].SelectItem(TComboBox(*this, Series(k)).GetSel());
        form_.ground[k].seriesNumber = series_[k].SelectedSeries();
    }
    return true;
}

// The order matters: the typed values are read first so that the conversion starts from them, and
// the result is shown last. ReadFields does not look at the two buttons, so the form learns of the
// choice here.
void TTimeHistoryCaseDialog::OnCommand(int id) {
    if (id == TimeHistoryId::Coefficients || id == TimeHistoryId::Ratio) {
        // The damping shown is converted to the other form.
        ReadFields(true);
        form_.SetDampingEntry(id == TimeHistoryId::Ratio ? DampingInput::Ratio : DampingInput::Coefficients);
        ShowFields();
        return;
    }
    TDialog::OnCommand(id);
}

// A selection without a valid series number, or an empty table, clears the curve. The preview is
// given a pointer into the library's table, so that table must stay in place while the dialog is
// open.
void TTimeHistoryCaseDialog::PreviewGround(int k) {
    const TTimeSeriesTable& table = SeriesTable(library_);
    series_[k].SelectItem(TComboBox(*this, TimeHistoryId::Series(k)).GetSel());
    const int n = series_[k].SelectedSeries();
    preview_.Show(n >= 1 && n <= table.Count() ? &table.Series(n) : nullptr);
}

void TTimeHistoryCaseDialog::OnSelChange(int id) {
    for (int k = 0; IsSeismic() && k < kAxes; ++k)
        if (id == TimeHistoryId::Series(k)) return PreviewGround(k);
    TDialog::OnSelChange(id);
}

void TTimeHistoryCaseDialog::OnOK() {
    // Each failed step below returns with the dialog still open, and the case is written only by
    // Store, the last step before closing.
    if (!ReadFields(false)) return;
    // The model file keeps at most this many characters of the name.
    if (CharCount(form_.name) > kCaseNameLength) {
        WarnByIdWithArgs(texts::AnalyseDialogs::CaseNameTooLong, FormatInteger(kCaseNameLength));
        Item(TimeHistoryId::Name).FocusAndSelectAll();
        return;
    }
    TTextId refusal;
    if (!form_.Validate(refusal)) {
        WarnByIdWithArgs(refusal, form_.name);
        return;
    }
    if (!form_.Store(case_, library_)) return;
    EndDialog(kIdOk);
}

bool EditTimeHistoryCase(TTimeHistoryCase& thc, const TLoadLibrary& library, const std::vector<double>& modeFrequencies) {
    TTimeHistoryCaseDialog dialog(thc, library, modeFrequencies);
    return dialog.RunModal();
}

namespace {
bool EditCaseOfKind(TTimeHistoryCaseList& cases, int n, int kind, const TLoadLibrary& library,
                    const std::vector<double>& modeFrequencies) {
    // The number is tested first, so the case is looked up only for a number within the list.
    if (n < 1 || n > cases.Count() || cases.Case(n).Kind != kind) return false;
    return EditTimeHistoryCase(cases.Case(n), library, modeFrequencies);
}
}  // namespace

bool EditDynamicLoadCase(TTimeHistoryCaseList& cases, int n, const TLoadLibrary& library,
                         const std::vector<double>& modeFrequencies) {
    return EditCaseOfKind(cases, n, TimeHistoryKind::Dynamic, library, modeFrequencies);
}

bool EditSeismicLoadCase(TTimeHistoryCaseList& cases, int n, const TLoadLibrary& library,
                         const std::vector<double>& modeFrequencies) {
    return EditCaseOfKind(cases, n, TimeHistoryKind::Seismic, library, modeFrequencies);
}

bool AddTimeHistoryCase(TTimeHistoryCaseList& cases, int kind, const TLoadLibrary& library,
                        const std::vector<double>& modeFrequencies) {
    int number = 0;
    // This is the overload with three arguments, not a recursion; it hands back the new case's
    // number, which counts from 1. That number is needed afterwards to open the case and to delete
    // it on a cancel.
    if (!AddTimeHistoryCase(cases, kind, number) || number < 1) return false;
    if (EditTimeHistoryCase(cases.Case(number), library, modeFrequencies)) return true;
    cases.DeleteCase(number);
    return false;
}

}  // namespace bw
