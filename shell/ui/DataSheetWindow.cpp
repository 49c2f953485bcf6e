/*
 * Shows the model's data as tabbed grids and keeps their rows in step with the document. The entry
 * list, the tables and the grids run in parallel, so one index serves all three and a tab's number
 * is that index plus one. Document changes are gathered and handled in one deferred refresh, which
 * touches just the sheets that follow what changed; a new model is read at once. The load case the
 * rows were last read for is remembered, so that a plain redraw can tell when another is shown.
 * Paste and fill run inside a single undo step.
 */
#include "shell/ui/DataSheetWindow.h"

#include <QTimer>
#include <algorithm>
#include <utility>

#include "core/strings/StringLists.h"
#include "plot/WindowState.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "document/CommandRouting.h"
#include "shell/ui/DataSheets.h"
#include "tables/data/DataSheetTable.h"
#include "tables/data/LoadTables.h"
#include "tables/grid/GridCore.h"
#include "views/ViewList.h"

namespace bw {

TDataSheetWindowView::TDataSheetWindowView(const std::string& section, TModelDocument& document,
                                           const TWindowState& windows, QWidget* parent)
    : TSheetWindowView(kDataWindow, section, document, parent),
      document_(document),
      context_(document, windows.DisplayFlags(), windows.RenderSettings()),
      rowsKey_(document.ShownKey()) {
    context_.SetFrameClipping(FrameWindowClipping);
    document_.Subscribe(*this);
    AddTabCommands(DataTabCommands());
    AddCommands(BulkEditTable());
}

TDataSheetWindowView::~TDataSheetWindowView() { document_.Unsubscribe(*this); }

void TDataSheetWindowView::BuildDataSheets() {
    // The sheets are built once; a second call leaves them as they are.
    if (!tables_.empty()) return;
    for (const TDataSheetEntry& entry : DataSheetEntries()) {
        // The table is stored before its grid is made, as the grid works on a plain pointer to it
        // and the view keeps it alive.
        tables_.push_back(entry.MakeTable(context_, document_));
        // A typed cell is one undo step, named after its sheet unless the sheet names its own.
        if (auto* data = dynamic_cast<TDataSheetTable*>(tables_.back().get()); data && !data->HasEditStep())
            data->SetEditStep(entry.Title);
        TGridCore* grid = Sheets().AddSheet(GetStrMenuText(entry.Title), tables_.back().get(),
                                            entry.WithCaption);
        // A null grid is stored too. Skipping it would shift the later grids against their entries
        // and tables, which is why the loops over the grids test for null.
        grids_.push_back(grid);
        if (!grid) continue;
        entry.AddColumns(*grid);
        if (entry.Follow) entry.Follow(*tables_.back(), *grid, document_);
        grid->RefreshRows(false);
    }
    rowsKey_ = document_.ShownKey();
}

int TDataSheetWindowView::TabPositionOfCommand(int command) {
    const auto commands = DataTabCommands();
    // Positions count from 1, leaving 0 for a command that is no tab's: the first command gives 1,
    // the third gives 3.
    const auto found = std::find(commands.begin(), commands.end(), command);
    return found == commands.end() ? 0 : static_cast<int>(found - commands.begin()) + 1;
}

bool TDataSheetWindowView::HasSheet(int tab) const {
    return tab >= 1 && tab <= static_cast<int>(grids_.size()) && grids_[static_cast<size_t>(tab - 1)];
}

int TDataSheetWindowView::TabOfCommand(int command) const {
    // A known command whose sheet has no grid also gives 0, so callers have one value to test.
    const int tab = TabPositionOfCommand(command);
    return HasSheet(tab) ? tab : 0;
}

std::string TDataSheetWindowView::GetTitle() const {
    return TSheetWindowView::GetTitle() +
           LoadSheetTitleSuffix(document_.Model(), document_.ShownKey(), Sheets().CurrentTab());
}

void TDataSheetWindowView::Invalidate() {
    // The Load Case bar only redraws the windows when another case is chosen.
    if (!(rowsKey_ == document_.ShownKey())) UpdateLoadSheets();
    TSheetWindowView::Invalidate();
}

void TDataSheetWindowView::UpdateDataSheetHeaders() {
    const auto entries = DataSheetEntries();
    // Bounded by the grids rather than the entries, so nothing is touched before the sheets are
    // built.
    for (size_t i = 0; i < grids_.size(); ++i)
        if (grids_[i] && entries[i].RenewUnitLines) entries[i].RenewUnitLines(*grids_[i]);
    TSheetWindowView::Invalidate();
}

void TDataSheetWindowView::UpdateLoadSheets() {
    // Taken before the refresh, so a redraw arriving during it finds the key current and does not
    // start another.
    rowsKey_ = document_.ShownKey();
    RefreshRowsOf([](const TDataSheetEntry& entry) { return entry.FollowsLoadCase; });
}

void TDataSheetWindowView::RefreshSheets(uint32_t kinds) {
    // Has to be worked out before the next line overwrites the old key.
    const bool newCase = !(rowsKey_ == document_.ShownKey());
    rowsKey_ = document_.ShownKey();
    RefreshRowsOf([kinds, newCase](const TDataSheetEntry& entry) {
        // One shared bit is enough: with kinds 6, a sheet following 4 is refreshed, while one
        // following 8 is refreshed only if it follows the load case and that has changed.
        return (entry.RowsFollow & kinds) != 0 || (newCase && entry.FollowsLoadCase);
    });
}

void TDataSheetWindowView::RefreshRowsOf(const std::function<bool(const TDataSheetEntry&)>& which) {
    const auto entries = DataSheetEntries();
    for (size_t i = 0; i < grids_.size(); ++i)
        if (grids_[i] && which(entries[i])) RefreshSheet(i);
    // Calls the base class directly, as this class's own version would check the load case again.
    TSheetWindowView::Invalidate();
}

void TDataSheetWindowView::RefreshSheet(size_t index) {
    const TDataSheetEntry& entry = DataSheetEntries()[index];
    // The grid is matched to the document first, as when it was built, and its rows are refreshed
    // after that.
    if (entry.Follow) entry.Follow(*tables_[index], *grids_[index], document_);
    grids_[index]->RefreshRows(true);
}

void TDataSheetWindowView::DocumentChanged(const TDocumentChange& change) {
    // Headers are renewed at once, even when the rows wait for the queued refresh. The change then
    // goes on to the rows as well.
    if (change.Has(Change::Units)) UpdateDataSheetHeaders();
    // A new model comes from no cell store, and read at once its rows are measured in the
    // first paint only: a refresh queued behind that paint would measure them all again.
    if (change.Has(Change::NewModel)) RefreshSheets(change.kinds);
    else QueueRefresh(change.kinds);
}

void TDataSheetWindowView::QueueRefresh(uint32_t kinds) {
    // A cell's own store sends the notification while the grid is still storing it.
    const bool queued = queuedKinds_ != 0;
    // Kinds add up until the timer fires: 1 and then 4 give a single refresh with 5. A nonzero
    // value also means that a timer is already waiting, and a change with no kinds starts none.
    queuedKinds_ |= kinds;
    if (queued || queuedKinds_ == 0) return;
    QTimer::singleShot(0, this, [this] {
        // Copied and cleared before the refresh, so that a change made during it starts a timer of
        // its own instead of being lost.
        const uint32_t kinds = queuedKinds_;
        queuedKinds_ = 0;
        RefreshSheets(kinds);
    });
}

bool TDataSheetWindowView::TakesLoadCase() const {
    const auto entries = DataSheetEntries();
    const int tab = Sheets().CurrentTab();
    // The range test covers a window without a current tab, which then takes no load case.
    return tab >= 1 && tab <= static_cast<int>(entries.size()) && entries[static_cast<size_t>(tab - 1)].TakesLoadCase;
}

void TDataSheetWindowView::EditCurrentSheet(TTextId step, const std::function<void(TTabGridLeaf&)>& edit) {
    TTabGridLeaf* view = Sheets().CurrentView();
    if (!view) return;
    // Every cell stored joins this one step; an edit that changed nothing leaves none.
    const int changedBefore = context_.ChangedEdits();
    // Opened before the edit and kept to the end of the function, so the cells stored by the edit
    // fall inside it. With 7 changed edits counted before and still 7 after, the step is
    // cancelled; with 8 it stays.
    TModelDocument::TEditStep editStep(document_, step);
    edit(*view);
    if (context_.ChangedEdits() == changedBefore) editStep.Cancel(false);
}

void TDataSheetWindowView::FillCurrentSheet(TFillDirection direction) {
    EditCurrentSheet(texts::General::Duplicate,
                     [direction](TTabGridLeaf& view) { view.Grid().Commands().FillSelection(direction); });
}

TCommandTable TDataSheetWindowView::BulkEditTable() {
    // The grid's own Fill and Paste items (its right-button menu) run as the window's
    // commands do, so that each is one step however it was chosen.
    struct TFill {
        int command;
        TFillDirection direction;
    };
    // The window's two fill commands and the grid's two lead to the same two directions, so either
    // menu gives the same undo step.
    constexpr TFill kFills[] = {{cmd::DataFillFromTopRow, TFillDirection::Down},
                                {cmd::DataFillFromLeftColumn, TFillDirection::Right},
                                {cmd::GridFillDown, TFillDirection::Down},
                                {cmd::GridFillRight, TFillDirection::Right}};
    TCommandTable rows;
    // A paste is one step too, however many cells it writes: the history keeps few steps.
    rows.push_back({cmd::EditPaste,
                    [this] {
                        // Goes to the sheet's own commands, because the window's would lead back
                        // to this row.
                        EditCurrentSheet(texts::GridEditSteps::Paste,
                                         [](TTabGridLeaf& view) { view.Commands().Execute(cmd::EditPaste); });
                    },
                    [this](TCommandUI& ui) {
                        // Disabled here when no sheet answers, since nothing else would set the
                        // item's state.
                        if (!Sheets().UpdateSheetCommand(cmd::EditPaste, ui)) ui.Enable(false);
                    }});
    // The direction is captured by value because the row outlives the local fill list.
    for (const TFill& fill : kFills)
        rows.push_back({fill.command, [this, direction = fill.direction] { FillCurrentSheet(direction); },
                        [this, direction = fill.direction](TCommandUI& ui) {
                            // Asked for at each update, as the current tab and its selection
                            // change while the table stays.
                            const TTabGridLeaf* view = Sheets().CurrentView();
                            ui.Enable(view && view->Grid().Commands().CanFill(direction));
                        }});
    return rows;
}

}  // namespace bw
