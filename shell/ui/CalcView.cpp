#include "shell/ui/CalcView.h"

#include <QVBoxLayout>
#include <algorithm>

#include "core/eval/Evaluator.h"
#include "core/strings/StringLists.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/records/FrameModel.h"
#include "plot/MemberView.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "results/MemberResultsSource.h"
#include "shell/document/CalcDocument.h"
#include "tables/calc/CalcVariables.h"
#include "print/ui/PageTitles.h"

namespace bw {

namespace {

// The Plot window's picked entry; while the Plot window keeps no pick of its own, the one
// member selected in it.
int PickedEntry(const TModelDocument& document) {
    if (document.PlotSelection().DesignEntry != 0) return document.PlotSelection().DesignEntry;
    const TMemberList& members = document.Model().Members;
    for (int m = 1; m <= members.Count(); ++m)
        if (members.At(m).SetBits & SetBit(kPlotWindow)) return -m;
    return 0;
}

// The Plot window's cursor distance along the entry, when the entry is its pick.
double StationDistance(const TModelDocument& document, int entry) {
    if (entry == 0 || entry != document.PlotSelection().DesignEntry) return 0.0;
    return std::clamp(document.PlotState().MemberCursorPosition, 0.0,
                      PickedEntryOf(document.Model(), entry).length);
}

}  // namespace

TBWCalcView::TBWCalcView(const std::string& section, TModelDocument& model, TCalcDocument& calc, QWidget* parent)
    : TModelWindowView(kCalcWindow, section, parent), model_(model), calc_(calc), sheet_(new TCalcSheetView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sheet_);
    setFocusProxy(sheet_);
    sheet_->SetTitleDrawer([this](QPainter& painter, const QRect& page, int number, int count) {
        TPageTitleSource source;
        source.pageCount = count;
        source.frameText = PrintedTitle();
        return PrintPageTitles(painter, page, number, source);
    });
    sheet_->PrintTarget().Titles().source = [this] {
        TPageTitleSource source;
        source.frameText = PrintedTitle();
        return source;
    };
    calc_.AttachSheet(&sheet_->Sheet(), [this] { sheet_->StorePendingEdit(); });
    model_.Subscribe(*this);
}

std::string TBWCalcView::PrintedTitle() const {
    return GetFrameTitle() + ' ' + GetStrMenuText(texts::ShortCaptions::View);
}

TBWCalcView::~TBWCalcView() {
    model_.Unsubscribe(*this);
    calc_.AttachSheet(nullptr);
}

bool TBWCalcView::CanCalculate() const { return model_.Model().Members.SetCounts[kPlotWindow - 1] == 1; }

TCalcEvaluation TBWCalcView::Calculate() {
    // The sheet sees the variables only while it is evaluated.
    TScopedProgramVariables variables;
    const TStoreResultsSource source(model_.Model(), model_.Results(), &model_.Steps(), &model_.Request(),
                                     &model_.ResultsFile());
    const int entry = PickedEntry(model_);
    DefineCalculateVariables({model_.Model(), model_.Sections(), model_.Results(), source, model_.ShownKey(),
                              entry, StationDistance(model_, entry),
                              ResultDisplayPreferences().tensionPositive != 0});
    return sheet_->EvaluateSheet(model_.Numbers());
}

void TBWCalcView::SaveSettings(const std::string& section) {
    sheet_->SaveSettings(section);
    SetSettingsSection(section);
}

bool TBWCalcView::GetFontSpec(TFontSpec& font) const {
    font = sheet_->SheetFont();
    return true;
}

bool TBWCalcView::SetFontSpec(const TFontSpec& font) {
    sheet_->SetSheetFont(font);
    return true;
}

bool TBWCalcView::OnCommand(int command) {
    if (command == cmd::Calculate) {
        if (CanCalculate()) Calculate();
        return true;
    }
    if (IsFileCommand(command)) return calc_.OnCommand(command);
    return sheet_->OnCommand(command) || TModelWindowView::OnCommand(command);
}

bool TBWCalcView::OnUpdateCommand(int command, TCommandUI& ui) {
    if (command == cmd::Calculate) {
        ui.Enable(CanCalculate());
        return true;
    }
    if (IsFileCommand(command)) return calc_.OnUpdateCommand(command, ui);
    const TSheetCommandState state = sheet_->CommandState(command);
    if (!state.Handled) return TModelWindowView::OnUpdateCommand(command, ui);
    ui.Enable(state.Enabled);
    ui.SetCheck(state.Checked);
    return true;
}

void TBWCalcView::DocumentChanged(const TDocumentChange& change) {
    if (change.Has(Change::MemberDetails) && change.memberDetailsNewCase) calc_.ClearResultsKeepingFlag();
}

}  // namespace bw
