#include "tables/grid/SheetCommands.h"

#include "resources/CommandIds.h"
#include "tables/grid/GridCore.h"

namespace bw {

namespace {

TSheetCommandState Offered(bool enabled, bool checked = false) { return {true, enabled, checked}; }

}  // namespace

TSheetCommandState TSheetCommands::State(int command) const {
    const TGridSorting& sorting = grid_.Sorting();
    switch (command) {
        case cmd::ViewFont:
        case cmd::FilePrint:
        case cmd::FilePrintWindow: return host_ ? Offered(true) : TSheetCommandState();
        case cmd::EditClear: return Offered(grid_.Clipboard().CanClear());
        case cmd::EditCopy: return Offered(grid_.Clipboard().CanCopy());
        case cmd::EditCut: return Offered(grid_.Clipboard().CanCut());
        case cmd::EditPaste: return Offered(grid_.Clipboard().CanPaste());
        case cmd::GridSortAscending:
            return Offered(sorting.CanSortByClickedColumn(true), sorting.IsSortedByClickedColumn(true));
        case cmd::GridSortDescending:
            return Offered(sorting.CanSortByClickedColumn(true), sorting.IsSortedByClickedColumn(false));
        case cmd::GridUnsortRows: return Offered(sorting.CanSortByClickedColumn(false));
        case cmd::GridHideColumns: return Offered(grid_.Commands().CanHideShowColumns(true));
        case cmd::GridShowColumns: return Offered(grid_.Commands().CanHideShowColumns(false));
        case cmd::GridShowAllColumns: return Offered(true);
        case cmd::GridSizeColumnsToText: return Offered(grid_.Commands().CanSizeColumnsToText());
        case cmd::GridFillDown: return Offered(grid_.Commands().CanFill(TFillDirection::Down));
        case cmd::GridFillRight: return Offered(grid_.Commands().CanFill(TFillDirection::Right));
        case cmd::ViewSizeToFit: return Offered(true);
        case cmd::ViewZoom: return Offered(grid_.Commands().CanZoom(true));
        case cmd::ViewShrink: return Offered(grid_.Commands().CanZoom(false));
        default: return {};
    }
}

bool TSheetCommands::Run(int command) {
    const TSheetCommandState state = State(command);
    if (!state.Handled) return false;
    if (!state.Enabled) return true;
    switch (command) {
        case cmd::ViewFont: host_->ChooseFont(); break;
        case cmd::FilePrintWindow: host_->PrintWindow(); break;
        case cmd::FilePrint: host_->PrintSheet(); break;
        case cmd::EditClear: grid_.Clipboard().ClearSelectedCell(); break;
        case cmd::EditCopy: grid_.Clipboard().Copy(); break;
        case cmd::EditPaste: grid_.Clipboard().Paste(); break;
        case cmd::GridSortAscending: grid_.Sorting().SortByClickedColumn(true, true); break;
        case cmd::GridSortDescending: grid_.Sorting().SortByClickedColumn(true, false); break;
        case cmd::GridUnsortRows: grid_.Sorting().SortByClickedColumn(false, true); break;
        case cmd::GridHideColumns: grid_.Commands().SetColumnsHiddenFromSelection(true); break;
        case cmd::GridShowColumns: grid_.Commands().SetColumnsHiddenFromSelection(false); break;
        case cmd::GridShowAllColumns: grid_.Commands().ShowAllColumnsCommand(); break;
        case cmd::GridSizeColumnsToText: grid_.Commands().SizeColumnsToText(); break;
        case cmd::GridFillDown: grid_.Commands().FillSelection(TFillDirection::Down); break;
        case cmd::GridFillRight: grid_.Commands().FillSelection(TFillDirection::Right); break;
        case cmd::ViewSizeToFit: grid_.Columns().SetZoom(TGridColumns::kDefaultZoom); break;
        case cmd::ViewZoom: grid_.Commands().Zoom(true); break;
        case cmd::ViewShrink: grid_.Commands().Zoom(false); break;
        default: break;  // Cut: never enabled
    }
    return true;
}

}  // namespace bw
