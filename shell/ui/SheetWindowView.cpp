#include "shell/ui/SheetWindowView.h"

#include <QVBoxLayout>
#include <optional>

#include "document/ModelDocument.h"
#include "shell/ui/GridMenus.h"
#include "shell/ui/ModelView.h"
#include "tables/sheets/RowSelection.h"
#include "views/ViewList.h"

namespace bw {

TClipping FrameWindowClipping() {
    const BWThreeDView* frame = ModelViewOfKind(kFrameWindow);
    return frame ? frame->FrameClipping() : TClipping();
}

void TBWGridView::HandOverSelection(const std::function<bool(TFrameModel&, const TClipping&)>& handOver) {
    // Inside another edit (a command that selects a row) the hand-over is part of it: a
    // cancel would drop that edit as well.
    std::optional<TModelDocument::TEditStep> step;
    if (!document_.InUndoStep()) step.emplace(document_);
    if (handOver(document_.Model(), FrameWindowClipping())) document_.MarkChanged(Change::Selection);
    else if (step) step->Cancel(false);
}

void TBWDataView::OnSheetActivated() {
    HandOverSelection([this](TFrameModel& model, const TClipping& clipping) {
        return HandOverDataSheetSelection(model, clipping, Grid(), SheetNumber(), Kind());
    });
}

void TBWResultView::OnSheetActivated() {
    HandOverSelection([this](TFrameModel& model, const TClipping& clipping) {
        return HandOverResultSheetSelection(model, clipping, Grid(), SheetNumber(), Kind());
    });
}

TSheetWindowView::TSheetWindowView(int kind, const std::string& section, TModelDocument& document, QWidget* parent)
    : TModelWindowView(kind, section, parent) {
    auto makeView = [&document, kind]() -> TTabGridLeaf* {
        if (kind == kDataWindow) return new TBWDataView(document, kind);
        return new TBWResultView(document, kind);
    };
    sheets_ = new TMultiSheetView(kind, makeView, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sheets_);
    setFocusProxy(sheets_);
    sheets_->SetFrameTitle([this] { return GetFrameTitle(); });
    sheets_->SetMenuMaker([this](const TGridContextMenu& choice, QWidget* owner) -> QMenu* {
        return Menus() ? LoadGridMenu(*Menus(), choice, owner) : nullptr;
    });
    connect(sheets_, &TMultiSheetView::SheetShown, this, [this] { SyncActivation(); });
}

void TSheetWindowView::CreateView() {
    // The grids rescale their columns to a new font, so the font the widths were saved
    // with comes first; loading it again with the settings then changes nothing.
    sheets_->RegisterSheetWindow([this] {
        BuildSheets();
        sheets_->LoadSheetSettings(SettingsSection());
        sheets_->RestoreColumnWidths(SettingsSection());
    });
}

void TSheetWindowView::SaveSettings(const std::string& section) {
    sheets_->SaveSheetSettings(section);
    SetSettingsSection(section);
}

bool TSheetWindowView::GetFontSpec(TFontSpec& font) const {
    if (!sheets_->CurrentView()) return false;
    font = sheets_->SheetFont(sheets_->CurrentTab());
    return true;
}

bool TSheetWindowView::SetFontSpec(const TFontSpec& font) {
    TTabGridLeaf* view = sheets_->CurrentView();
    if (!view) return false;
    view->SetGridFont(font);
    return true;
}

bool TSheetWindowView::CommandNotify(int command) {
    return TModelWindowView::CommandNotify(command) || sheets_->RunSheetCommand(command);
}

bool TSheetWindowView::OnUpdateCommand(int command, TCommandUI& ui) {
    return TModelWindowView::OnUpdateCommand(command, ui) || sheets_->UpdateSheetCommand(command, ui);
}

void TSheetWindowView::AddTabCommands(std::span<const int> commands) {
    TCommandTable rows;
    for (const int command : commands)
        rows.push_back({command,
                        [this, command] {
                            if (const int tab = TabOfCommand(command)) {
                                ApplicationViewList().Activate(WindowKind());
                                sheets_->ShowSheet(tab);
                            }
                        },
                        [this, command](TCommandUI& ui) {
                            const int tab = TabOfCommand(command);
                            ui.Enable(tab != 0);
                            ui.SetCheck(tab != 0 && tab == sheets_->CurrentTab());
                        }});
    tabs_.Add(rows);
    AddCommands(std::move(rows));
}

bool TSheetWindowView::ShowTabOfCommand(int command) {
    const TCommandRow* row = tabs_.Find(command);
    if (row) row->run();
    return row != nullptr;
}

bool TSheetWindowView::UpdateTabCommand(int command, TCommandUI& ui) const { return tabs_.Update(command, ui); }

void TSheetWindowView::SyncActivation() {
    const bool frameActive = IsActiveFrame();
    const bool kindActive = ApplicationViewList().ActiveKind() == WindowKind();
    if (frameActive == kindActive) return;
    if (frameActive) Activate();
    else Deactivate();
}

}  // namespace bw
