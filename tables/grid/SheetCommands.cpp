#include "tables/grid/SheetCommands.h"

#include "resources/CommandIds.h"
#include "tables/grid/GridCore.h"

namespace bw {

namespace {

TSheetCommandState Offered(bool enabled, bool checked = false) { return {true, enabled, checked}; }

}  // namespace

TSheetCommandState TSheetCommands::State(int command) const {
    switch (command) {
        case cmd::ViewFont:
        case cmd::FilePrintWindow: return host_ ? Offered(true) : TSheetCommandState();
        case cmd::EditClear: return Offered(grid_.CanClear());
        case cmd::EditCopy: return Offered(grid_.CanCopy());
        case cmd::EditCut: return Offered(grid_.CanCut());
        case cmd::EditPaste: return Offered(grid_.CanPaste());
        case cmd::GridSortAscending:
            return Offered(grid_.CanSortByClickedColumn(true), grid_.IsSortedByClickedColumn(true));
        case cmd::GridSortDescending:
            return Offered(grid_.CanSortByClickedColumn(true), grid_.IsSortedByClickedColumn(false));
        case cmd::GridUnsortRows: return Offered(grid_.CanSortByClickedColumn(false));
        case cmd::GridHideColumns: return Offered(grid_.CanHideShowColumns(true));
        case cmd::GridShowColumns: return Offered(grid_.CanHideShowColumns(false));
        case cmd::GridShowAllColumns: return Offered(true);
        case cmd::GridSizeColumnsToText: return Offered(grid_.CanSizeColumnsToText());
        case cmd::GridFillDown: return Offered(grid_.CanFill(TFillDirection::Down));
        case cmd::GridFillRight: return Offered(grid_.CanFill(TFillDirection::Right));
        case cmd::ViewSizeToFit: return Offered(true);
        case cmd::ViewZoom: return Offered(grid_.CanZoom(true));
        case cmd::ViewShrink: return Offered(grid_.CanZoom(false));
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
        case cmd::EditClear: grid_.ClearSelectedCell(); break;
        case cmd::EditCopy: grid_.Copy(); break;
        case cmd::EditPaste: grid_.Paste(); break;
        case cmd::GridSortAscending: grid_.SortByClickedColumn(true, true); break;
        case cmd::GridSortDescending: grid_.SortByClickedColumn(true, false); break;
        case cmd::GridUnsortRows: grid_.SortByClickedColumn(false, true); break;
        case cmd::GridHideColumns: grid_.SetColumnsHiddenFromSelection(true); break;
        case cmd::GridShowColumns: grid_.SetColumnsHiddenFromSelection(false); break;
        case cmd::GridShowAllColumns: grid_.ShowAllColumnsCommand(); break;
        case cmd::GridSizeColumnsToText: grid_.SizeColumnsToText(); break;
        case cmd::GridFillDown: grid_.FillSelection(TFillDirection::Down); break;
        case cmd::GridFillRight: grid_.FillSelection(TFillDirection::Right); break;
        case cmd::ViewSizeToFit: grid_.SetZoom(TGridCore::kDefaultZoom); break;
        case cmd::ViewZoom: grid_.Zoom(true); break;
        case cmd::ViewShrink: grid_.Zoom(false); break;
        default: break;  // Cut: never enabled
    }
    return true;
}

}  // namespace bw
