#include "dialogs/NonlinearDialog.h"

#include <cmath>

#include "controls/ListControls.h"
#include "controls/Messages.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "dialogs/AnalyseDialog.h"
#include "dialogs/DialogFields.h"
#include "model/loads/LoadCases.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {

// The convergence norms' texts follow ResidualForces.
constexpr int kNormCount = 3;

}  // namespace

TNonlinearAnalysisDialog::TNonlinearAnalysisDialog(TAnalysisRequest& request, const TLoadCaseList& cases)
    : TDialog(dlg::Nonlinear::kTemplate), request_(request), cases_(cases) {}

bool TNonlinearAnalysisDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    using namespace dlg::Nonlinear;
    TListBox list(*this, Cases);
    for (int c = 1; c <= cases_.Count(); ++c)
        list.Add(FormatStrMenuText(texts::AnalyseDialogs::CaseLine, FormatInteger(c), cases_.Case(c).Name));
    // Making an item current selects it alone: the request's selection comes after.
    if (cases_.Count() > 0) list.SetCurSel(1);
    for (int c = 1; c <= cases_.Count(); ++c) list.Select(c, request_.NonlinearCase(c) != 0);

    const TAnalysisSettings& s = request_.NonlinearSettings;
    Item(MemberPDelta).SetCheck(s.MemberPDelta ? 1 : 0);
    Item(CoordUpdating).SetCheck(0);
    Item(FramePDelta).SetCheck(s.FramePDelta ? 1 : 0);
    Item(AxialShortening).SetCheck(s.AxialShortening ? 1 : 0);
    Item(TensionCompression).SetCheck(s.TensionOnly || s.CompressionOnly ? 1 : 0);
    Item(Increments).SetText(FormatInteger(s.Increments));
    Item(MaxIterations).SetText(FormatInteger(s.MaxIterations));
    Item(MinIterations).SetText(FormatInteger(s.MinIterations));
    toleranceText_ = FieldReal(s.Tolerance);
    Item(Tolerance).SetText(toleranceText_);
    for (int k = 0; k < kNormCount; ++k) {
        Item(NormForces + k).SetText(GetStrMenuText(texts::AnalysisSettings::ResidualForces + k));
        Item(NormForces + k).SetCheck(s.ConvergenceNorm == ConvergenceNorm::Forces + k ? 1 : 0);
    }
    Item(Cases).SetFocus();
    return true;
}

void TNonlinearAnalysisDialog::OnOK() {
    using namespace dlg::Nonlinear;
    TListBox list(*this, Cases);
    bool any = false;
    for (int c = 1; c <= cases_.Count(); ++c) any = any || list.IsSelected(c);
    if (!any) {
        WarnById(texts::AnalyseDialogs::NoNonlinearCase);
        Item(Cases).SetFocus();
        return;
    }
    int32_t increments = 0, maxIterations = 0, minIterations = 0;
    if (!ReadIntField(*this, Increments, 1, kMaxIncrements, increments)) return;
    if (!ReadIntField(*this, MaxIterations, 1, kMaxNonlinearIterations, maxIterations)) return;
    if (!ReadIntField(*this, MinIterations, 1, maxIterations, minIterations)) return;
    double tolerance = request_.NonlinearSettings.Tolerance;
    if (Item(Tolerance).GetText() != toleranceText_) {
        if (!ReadRealField(*this, Tolerance, tolerance)) return;
    }
    if (!(tolerance > 0.0 && tolerance <= 1.0)) {
        WarnById(texts::AnalyseDialogs::ToleranceRange);
        FocusControl(Tolerance, true);
        return;
    }

    for (int c = 1; c <= cases_.Count(); ++c) request_.NonlinearCase(c) = list.IsSelected(c) ? 1 : 0;
    TAnalysisSettings& s = request_.NonlinearSettings;
    s.SetMemberPDelta(Item(MemberPDelta).GetCheck());
    s.SetCoordUpdating(0);
    s.SetFramePDelta(Item(FramePDelta).GetCheck());
    const int32_t tensionCompression = Item(TensionCompression).GetCheck();
    s.SetTensionOnly(tensionCompression);
    s.SetCompressionOnly(tensionCompression);
    s.SetIncrements(increments);
    s.SetMaxIterations(maxIterations);
    s.SetMinIterations(minIterations);
    s.SetTolerance(tolerance);
    for (int k = 0; k < kNormCount; ++k)
        if (Item(NormForces + k).GetCheck()) s.SetConvergenceNorm(ConvergenceNorm::Forces + k);
    EndDialog(kIdOk);
}

bool RunNonlinearAnalysisDialog(TAnalysisRequest& request, const TLoadCaseList& cases) {
    TNonlinearAnalysisDialog dialog(request, cases);
    return dialog.RunModal();
}

}  // namespace bw
