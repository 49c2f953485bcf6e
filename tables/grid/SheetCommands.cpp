/*
 * Builds the sheet's command table: a row holds a command id, its action and, where the command
 * can be unavailable, an updater that sets the item's state. The actions call the grid's sorting,
 * clipboard, commands and columns, and the view's host where there is one. The caller's afterRun,
 * when given, is added to the finished rows at the end, so a new row has to be pushed before that
 * step to get it.
 */
#include "tables/grid/SheetCommands.h"

#include <utility>

#include "resources/CommandIds.h"
#include "tables/grid/GridCore.h"

namespace bw {

TCommandTable TSheetCommands::Table(std::function<void()> afterRun) {
    // The lambdas capture these references and not this object, so the rows must not outlive the
    // grid or its parts.
    TGridCore& grid = grid_;
    TGridSorting& sorting = grid.Sorting();
    TGridCommands& commands = grid.Commands();
    TGridClipboard& clipboard = grid.Clipboard();
    using TUpdate = std::function<void(TCommandUI&)>;
    // Makes an updater from a test; the test runs again at each update, so the item follows the
    // grid's present state.
    const auto when = [](std::function<bool()> enabled) {
        return TUpdate([enabled](TCommandUI& ui) { ui.Enable(enabled()); });
    };
    TCommandTable rows;
    // Without a host the font and print commands have no rows at all.
    if (host_) {
        ISheetViewHost& host = *host_;
        rows.push_back({cmd::ViewFont, [&host] { host.ChooseFont(); }, {}});
        rows.push_back({cmd::FilePrintWindow, [&host] { host.PrintWindow(); }, {}});
        rows.push_back({cmd::FilePrint, [&host] { host.PrintSheet(); }, {}});
    }
    rows.push_back({cmd::EditClear, [&clipboard] { clipboard.ClearSelectedCell(); },
                    when([&clipboard] { return clipboard.CanClear(); })});
    rows.push_back(
        {cmd::EditCopy, [&clipboard] { clipboard.Copy(); }, when([&clipboard] { return clipboard.CanCopy(); })});
    // The sheets never cut: the item stays off.
    rows.push_back({cmd::EditCut, {}, when([&clipboard] { return clipboard.CanCut(); })});
    rows.push_back({cmd::EditPaste, [&clipboard] { clipboard.Paste(); },
                    when([&clipboard] { return clipboard.CanPaste(); })});
    // Sorting by the clicked column, each direction checked while the rows are so sorted.
    for (const bool ascending : {true, false})
        rows.push_back({ascending ? cmd::GridSortAscending : cmd::GridSortDescending,
                        [&sorting, ascending] { sorting.SortByClickedColumn(true, ascending); },
                        [&sorting, ascending](TCommandUI& ui) {
                            ui.Enable(sorting.CanSortByClickedColumn(true));
                            ui.SetCheck(sorting.IsSortedByClickedColumn(ascending));
                        }});
    // The direction passed has no effect when unsorting.
    rows.push_back({cmd::GridUnsortRows, [&sorting] { sorting.SortByClickedColumn(false, true); },
                    when([&sorting] { return sorting.CanSortByClickedColumn(false); })});
    for (const bool hide : {true, false})
        rows.push_back({hide ? cmd::GridHideColumns : cmd::GridShowColumns,
                        [&commands, hide] { commands.SetColumnsHiddenFromSelection(hide); },
                        when([&commands, hide] { return commands.CanHideShowColumns(hide); })});
    rows.push_back({cmd::GridShowAllColumns, [&commands] { commands.ShowAllColumnsCommand(); }, {}});
    rows.push_back({cmd::GridSizeColumnsToText, [&commands] { commands.SizeColumnsToText(); },
                    when([&commands] { return commands.CanSizeColumnsToText(); })});
    for (const TFillDirection direction : {TFillDirection::Down, TFillDirection::Right})
        rows.push_back({direction == TFillDirection::Down ? cmd::GridFillDown : cmd::GridFillRight,
                        [&commands, direction] { commands.FillSelection(direction); },
                        when([&commands, direction] { return commands.CanFill(direction); })});
    rows.push_back({cmd::ViewSizeToFit, [&grid] { grid.Columns().SetZoom(TGridColumns::kDefaultZoom); }, {}});
    for (const bool in : {true, false})
        rows.push_back({in ? cmd::ViewZoom : cmd::ViewShrink, [&commands, in] { commands.Zoom(in); },
                        when([&commands, in] { return commands.CanZoom(in); })});
    // Rows without an action, such as cut, stay without one; wrapping them would make an empty
    // action look runnable and fail when called. The old action is moved into the new lambda
    // before that replaces it.
    if (afterRun)
        for (TCommandRow& row : rows)
            if (row.run)
                row.run = [run = std::move(row.run), afterRun] {
                    // afterRun follows even a command that found nothing to do, but not one that
                    // throws.
                    run();
                    afterRun();
                };
    return rows;
}

}  // namespace bw
