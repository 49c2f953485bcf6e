/*
 * Evaluates a calculation sheet for the member picked in the Plot window. Calculate finds the
 * picked entry and the cursor's place along it, defines the sheet's variables from the model and
 * its results, and evaluates the sheet while those variables are in scope. From the first
 * calculation on, a document change that brings new member details clears the results and queues
 * one recalculation, which runs after the change has been handled. Commands are tried on the
 * window's own table first and on the sheet's after it.
 */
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
#include "tables/calc/CalcDocument.h"
#include "views/ViewList.h"
#include "results/CalcVariables.h"
#include "plot/WindowState.h"
#include "print/ui/PageTitles.h"

namespace bw {

namespace {

// The Plot window's picked entry; while the Plot window keeps no pick of its own, the one
// member selected in it.
int PickedEntry(const TModelDocument& document, const TWindowState& windows) {
    // A pick held by the Plot window is passed on as it stands. Failing that, a selected member
    // comes back as its negated number, so member 3 gives -3, and 0 means nothing is picked. The
    // scan stops at the first selected member, which is the only one just when CanCalculate holds.
    if (windows.PlotSelection().DesignEntry != 0) return windows.PlotSelection().DesignEntry;
    const TMemberList& members = document.Model().Members;
    for (int m = 1; m <= members.Count(); ++m)
        if (members.At(m).SetBits & SetBit(kPlotWindow)) return -m;
    return 0;
}

// The Plot window's cursor distance along the entry, when the entry is its pick.
double StationDistance(const TModelDocument& document, const TWindowState& windows, int entry) {
    // An entry found by the member scan also gets 0, since the Plot window's own pick is then 0
    // and cannot equal it. The clamp covers a cursor left beyond a shorter entry: at 7.5 on a
    // length of 6.0 it gives 6.0.
    if (entry == 0 || entry != windows.PlotSelection().DesignEntry) return 0.0;
    return std::clamp(windows.PlotState().MemberCursorPosition, 0.0,
                      PickedEntryOf(document.Model(), entry).length);
}

}  // namespace

TBWCalcView::TBWCalcView(const std::string& section, TModelDocument& model, const TWindowState& windows,
                         TCalcDocument& calc, QWidget* parent)
    : TModelWindowView(kCalcWindow, section, parent),
      model_(model),
      windows_(windows),
      calc_(calc),
      sheet_(new TCalcSheetView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sheet_);
    setFocusProxy(sheet_);
    // Called for each printed page with its number and the page count, so the title is read at
    // print time and follows a changed window title.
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
    // The calculation document can have a cell still being typed stored through this callback.
    // Both the sheet pointer and the callback reach into this view, so the destructor has to
    // detach them.
    calc_.AttachSheet(&sheet_->Sheet(), [this] { sheet_->StorePendingEdit(); });
    model_.Subscribe(*this);
    AddCommands({{cmd::Calculate, [this] { Calculate(); }, [this](TCommandUI& ui) { ui.Enable(CanCalculate()); }}});
    AddCommands(WindowDocumentTable([this] { return &calc_; }));
}

std::string TBWCalcView::PrintedTitle() const {
    return GetFrameTitle() + ' ' + GetStrMenuText(texts::ShortCaptions::View);
}

// The model and the calculation document are held by reference and may live on after the view, so
// both must let go of it here.
TBWCalcView::~TBWCalcView() {
    model_.Unsubscribe(*this);
    calc_.AttachSheet(nullptr);
}

// The counts are kept per window from index 0 while window kinds start at 1, hence the minus one.
bool TBWCalcView::CanCalculate() const { return model_.Model().Members.SetCounts[kPlotWindow - 1] == 1; }

// Makes no test of CanCalculate itself; with nothing picked, the entry and the distance are both
// 0.
TCalcEvaluation TBWCalcView::Calculate() {
    // Set before the evaluation, so a sheet whose rows fail still follows later picks.
    calculated_ = true;
    // The sheet sees the variables only while it is evaluated.
    TScopedProgramVariables variables;
    const TStoreResultsSource source(model_.Model(), model_.Results(), &model_.Steps(), &model_.Request(),
                                     &model_.ResultsFile());
    const int entry = PickedEntry(model_, windows_);
    DefineCalculateVariables({model_.Model(), model_.Sections(), model_.Results(), source, model_.ShownKey(),
                              entry, StationDistance(model_, windows_, entry),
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

// The order matters for a command that both tables know: the window's row wins and the sheet's is
// not run.
bool TBWCalcView::CommandNotify(int command) {
    return TModelWindowView::CommandNotify(command) || sheet_->Commands().Execute(command);
}

bool TBWCalcView::OnUpdateCommand(int command, TCommandUI& ui) {
    return TModelWindowView::OnUpdateCommand(command, ui) || sheet_->Commands().Update(command, ui);
}

void TBWCalcView::DocumentChanged(const TDocumentChange& change) {
    // Other changes to member details leave the results alone; just those flagged as a new member
    // or case clear them.
    if (!change.Has(Change::MemberDetails) || !change.memberDetailsNewCase) return;
    calc_.ClearResultsKeepingFlag();
    // After the pick's own handling: a failing row's message must not open inside it.
    if (!calculated_ || recalculationQueued_) return;
    // Several picks before the event loop runs again share one recalculation, which then uses the
    // last of them. Qt drops the queued call if the view is destroyed first.
    recalculationQueued_ = true;
    QMetaObject::invokeMethod(this, [this] { RecalculateForNewPick(); }, Qt::QueuedConnection);
}

void TBWCalcView::RecalculateForNewPick() {
    // Cleared before the calculation, so that a change arriving during it can queue another.
    recalculationQueued_ = false;
    // An edit that took the results away is no new pick to calculate for.
    if (!CanCalculate() || !model_.Results().IsResultAvailable(model_.ShownKey())) return;
    // A recalculation that merely follows a pick leaves the document's modified state as it was,
    // whereas the Calculate command calls Calculate without this wrapper.
    calc_.KeepingModifiedFlag([this] { Calculate(); });
}

TCommandTable CalculateFromPlotWindowTable(std::function<TBWCalcView*()> calcWindow) {
    // Looked up anew at each use, because the active window, the CalcSheet window and the number
    // of picked members can all change after the table is made.
    const auto target = [calcWindow]() -> TBWCalcView* {
        TBWCalcView* calc = GetActiveViewKind() == kPlotWindow ? calcWindow() : nullptr;
        return calc && calc->CanCalculate() ? calc : nullptr;
    };
    return {{cmd::Calculate,
             [target] {
                 // Tested again on execution, so a command sent without a fresh menu update does
                 // nothing when there is no target.
                 if (TBWCalcView* calc = target()) calc->Calculate();
             },
             [target](TCommandUI& ui) { ui.Enable(target() != nullptr); }}};
}

}  // namespace bw
