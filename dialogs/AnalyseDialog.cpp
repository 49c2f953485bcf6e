/*
 * Shows an analysis request as check boxes, radio groups and number fields, and writes it back on
 * OK. OnInitDialog fills the controls, OnCommand notes a click on the 2D or 3D choice, and OnOK
 * checks everything before changing the request. RunAnalyseDialog ties this together, first
 * working out from the model which choices may be offered.
 */
#include "dialogs/AnalyseDialog.h"

#include <cmath>

#include "controls/Messages.h"
#include "core/numbers/NumberFormat.h"
#include "dialogs/DialogFields.h"
#include "model/queries/PlaneFrame.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {

constexpr double kPerCent = 100.0;

// The group's control ids must be consecutive, starting at first. A chosen value outside 0 to
// count - 1 leaves every button clear.
void SetRadio(TDialog& d, int first, int count, int chosen) {
    for (int k = 0; k < count; ++k) d.Item(first + k).SetCheck(k == chosen ? 1 : 0);
}

// Gives the position within the group, not the control id, and the fallback when no button is set.
int CheckedRadio(const TDialog& d, int first, int count, int fallback) {
    for (int k = 0; k < count; ++k)
        if (d.Item(first + k).GetCheck()) return k;
    return fallback;
}

}  // namespace

bool PlaneAnalysisAllowed(const TFrameModel& model) {
    return IsPlanarModel(model) && IsPlanarLoading(model) && IsPlanarTimeHistory(model);
}

TAnalyseDialog::TAnalyseDialog(TAnalysisRequest& request, bool planeAllowed, bool hasTimeHistoryCases)
    : TDialog(dlg::Analyse::kTemplate), request_(request), planeAllowed_(planeAllowed), hasTimeHistory_(hasTimeHistoryCases) {}

bool TAnalyseDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    using namespace dlg::Analyse;
    Item(Linear).SetCheck(request_.LinearStatic ? 1 : 0);
    Item(Nonlinear).SetCheck(request_.NonlinearStatic ? 1 : 0);
    Item(Dynamic).SetCheck(request_.Dynamic ? 1 : 0);
    // Without a time-history case there is nothing to analyse through time.
    Item(TimeHistory).SetCheck(hasTimeHistory_ && request_.TimeHistory ? 1 : 0);
    Item(TimeHistory).Enable(hasTimeHistory_);

    // Until the user has chosen, a frame that can be analysed in 2D is offered so.
    bool plane = request_.PlaneAnalysis != 0;
    // A planar model starts on 2D here, but once the user has chosen 3D it stays on 3D. The next
    // line overrides both cases when the model is not planar, even if the request holds 2D.
    if (!request_.AnalysisTypeChosen) plane = planeAllowed_;
    if (!planeAllowed_) plane = false;
    Item(Plane2D).Enable(planeAllowed_);
    SetRadio(*this, Plane2D, 2, plane ? 0 : 1);

    SetRadio(*this, ReportNone, 3, request_.Reporting);
    Item(Modes).SetText(FormatInteger(request_.ModeCount));
    Item(Iterations).SetText(FormatInteger(request_.ModalIterationLimit));
    // Stored as a fraction, shown as a percentage: 0.001 is formatted as 0.1. The text is kept so
    // that OnOK can tell whether the user edited it.
    convergenceText_ = FieldReal(request_.ModalConvergence * kPerCent);
    Item(Convergence).SetText(convergenceText_);
    SetRadio(*this, Lumped, 2, request_.MassMatrixType == MassMatrix::Lumped ? 0 : 1);
    Item(Linear).SetFocus();
    return true;
}

void TAnalyseDialog::OnCommand(int id) {
    // Clicks are noted here because comparing the buttons at OK could not tell a deliberate choice
    // from the one offered.
    if (id == dlg::Analyse::Plane2D || id == dlg::Analyse::Space3D) {
        typeChosen_ = true;
        return;
    }
    TDialog::OnCommand(id);
}

void TAnalyseDialog::OnOK() {
    using namespace dlg::Analyse;
    // Values are collected in locals first, so an early return on bad input leaves the request
    // unchanged.
    const int linear = Item(Linear).GetCheck(), nonlinear = Item(Nonlinear).GetCheck();
    const int dynamic = Item(Dynamic).GetCheck();
    const int timeHistory = hasTimeHistory_ ? Item(TimeHistory).GetCheck() : 0;
    if (!linear && !nonlinear && !dynamic && !timeHistory) {
        WarnById(texts::AnalyseDialogs::NoAnalysisKind);
        Item(Linear).SetFocus();
        return;
    }
    int32_t modes = 0, iterations = 0;
    if (!ReadIntField(*this, Modes, kMinModes, kMaxModeCount, modes)) return;
    if (!ReadIntField(*this, Iterations, 1, kMaxIterationLimit, iterations)) return;
    const std::string convergenceText = Item(Convergence).GetText();
    double convergence = request_.ModalConvergence;
    // An unedited field keeps the stored fraction exactly. Reading the text back could lose
    // digits: 0.0012345 shown as 0.123 would return as 0.00123.
    if (convergenceText != convergenceText_) {
        double percent = 0.0;
        if (!ReadRealField(*this, Convergence, percent)) return;
        convergence = percent / kPerCent;
    }
    // An untouched value came from a model file: it is checked all the same.
    if (!(convergence > 0.0) || !std::isfinite(convergence)) {
        // NaN lands here too, because it fails every comparison and the test is written as a
        // negated "greater than"; infinity is caught by isfinite.
        WarnById(texts::AnalyseDialogs::ConvergenceAboveZero);
        FocusControl(Convergence, true);
        return;
    }

    request_.LinearStatic = linear;
    request_.NonlinearStatic = nonlinear;
    request_.Dynamic = dynamic;
    request_.TimeHistory = timeHistory;
    request_.ModeCount = modes;
    request_.ModalIterationLimit = iterations;
    request_.ModalConvergence = convergence;
    // With neither button set, the fallback of 1 selects the distributed matrix.
    request_.MassMatrixType = CheckedRadio(*this, Lumped, 2, 1) == 0 ? MassMatrix::Lumped : MassMatrix::Distributed;
    request_.Reporting = CheckedRadio(*this, ReportNone, 3, ReportingLevel::Brief);
    request_.PlaneAnalysis = Item(Plane2D).GetCheck() && planeAllowed_ ? 1 : 0;
    // Set but not cleared here: an OK without a click on 2D or 3D leaves the flag as it was, so an
    // unchosen type is offered afresh from the model next time.
    if (typeChosen_) request_.AnalysisTypeChosen = 1;
    EndDialog(kIdOk);
}

// Planarity is tested once, before the dialog opens, and its result holds for as long as the
// dialog is shown.
bool RunAnalyseDialog(TAnalysisRequest& request, const TFrameModel& model) {
    TAnalyseDialog dialog(request, PlaneAnalysisAllowed(model), model.TimeHistoryCases.Count() > 0);
    return dialog.RunModal();
}

}  // namespace bw
