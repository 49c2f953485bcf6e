/*
 * Adds sheets to a surface, ties each to its table, and saves or restores fonts and column widths
 * through the settings functions. Sheets are addressed by a number from 1, and settings are found
 * by tab title. Font and widths are loaded by separate calls, each reaching only the sheets that
 * exist at that time.
 */
#include "tables/sheets/SheetSurface.h"

#include <vector>

#include "core/strings/StringLists.h"
#include "resources/StringIds.h"
#include "tables/grid/GridCore.h"
#include "tables/grid/GridGuards.h"
#include "tables/sheets/SheetSettings.h"

namespace bw {

namespace {

// The stored width of every column definition, shown or not.
std::vector<TSheetColumnWidth> ColumnWidthsOf(const TGridCore& grid) {
    std::vector<TSheetColumnWidth> columns;
    for (int i = 1; i <= grid.GetColumnInfoCount(); ++i)
        columns.push_back({grid.Columns().GetColumnWidth(i, false), grid.Columns().IsColumnHidden(i)});
    return columns;
}

}  // namespace

int TSheetSurface::CreateSheet(const std::string& title, TSheetTable* table, bool withCaption) {
    // Only the first call asks to reuse the first tab; the claim is made before opening, so it
    // holds even if that fails.
    const bool reuseFirst = !firstSheetClaimed_;
    firstSheetClaimed_ = true;
    const int tab = OpenSheetTab(title, reuseFirst);
    TGridCore* grid = tab > 0 ? SheetGrid(tab) : nullptr;
    if (!grid) return 0;
    // The tab just opened is given the sheet count as its number, and AddGridSheet finds the grid
    // again by that number.
    const int number = SheetCount();
    SetSheetNumber(tab, number);
    grid->AttachTable(table, withCaption);
    // Undo recording starts off; RegisterSheetWindow turns it on for the current sheet.
    grid->Cells().SetUndoRecording(false);
    return number;
}

TGridCore* TSheetSurface::AddGridSheet(const std::string& title, TSheetTable* table, bool withCaption, bool sortable,
                                       bool columnsHideable) {
    const int number = CreateSheet(title, table, withCaption);
    TGridCore* grid = number > 0 ? SheetGrid(number) : nullptr;
    if (!grid) return nullptr;
    grid->Commands().SetColumnHidingAllowed(columnsHideable);
    grid->Commands().SetFillAllowed(true);
    grid->Sorting().SetSortable(sortable);
    return grid;
}

std::string TSheetSurface::SheetWindowTitle(const std::string& frameTitle) const {
    std::string title = frameTitle + " " + GetStrMenuText(texts::ShortCaptions::View);
    // Without a current sheet the title ends after the view text.
    if (const int current = CurrentSheet(); current > 0) title += " - " + SheetTitle(current);
    return title;
}

void TSheetSurface::SetAllSheetsFont(const TFontSpec& font) {
    for (int n = SheetCount(); n >= 1; --n) SetSheetFont(n, font);
}

void TSheetSurface::SaveSheetColumns(const std::string& key, int n) const {
    // The bw:: is needed because the member function of the same name hides the free one.
    if (const TGridCore* grid = SheetGrid(n)) bw::SaveSheetColumns(key, ColumnWidthsOf(*grid));
}

void TSheetSurface::SaveSheetSettings(const std::string& section) const {
    // One font is stored for all sheets, taken from the current one. With no current sheet the
    // font is not written, but the columns still are.
    if (const int current = CurrentSheet(); current > 0) WriteSheetFont(section, SheetFont(current));
    for (int n = SheetCount(); n >= 1; --n) SaveSheetColumns(SheetSettingsKey(section, SheetTitle(n)), n);
}

void TSheetSurface::LoadSheetSettings(const std::string& section) {
    TFontSpec font;
    if (ReadSheetFont(section, font)) SetAllSheetsFont(font);
}

void TSheetSurface::RestoreSheetColumns(const std::string& key, int n) {
    TGridCore* grid = SheetGrid(n);
    if (!grid) return;
    // Starts from the present widths, so columns without a usable stored value compare equal below
    // and are not touched.
    std::vector<TSheetColumnWidth> columns = ColumnWidthsOf(*grid);
    const std::vector<TSheetColumnWidth> before = columns;
    bw::RestoreSheetColumns(key, columns);
    const ScreenUpdateLock lock(grid, true);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] == before[i]) continue;
        const int definition = static_cast<int>(i) + 1;
        // A hidden column gets its stored width as well, so both parts of the setting are
        // restored.
        if (columns[i].hidden) {
            grid->Columns().SetColumnWidth(definition, columns[i].width);
            grid->Columns().SetColumnHidden(definition, true);
        } else {
            grid->Columns().SetColumnWidthShown(definition, columns[i].width);
        }
    }
}

// Call this once the sheets have their columns, as only existing column definitions are looked up.
void TSheetSurface::RestoreColumnWidths(const std::string& section) {
    for (int n = 1; n <= SheetCount(); ++n) RestoreSheetColumns(SheetSettingsKey(section, SheetTitle(n)), n);
}

// Undo recording stays off while the callback runs. The inner block ends the screen lock before
// recording is turned on, and the current sheet is looked up again in case the callback changed
// it.
void TSheetSurface::RegisterSheetWindow(const std::function<void()>& registerInViewList) {
    {
        TGridCore* grid = SheetGrid(CurrentSheet());
        const ScreenUpdateLock lock(grid, true);
        if (grid) grid->Cells().SetUndoRecording(false);
        if (registerInViewList) registerInViewList();
    }
    if (TGridCore* grid = SheetGrid(CurrentSheet())) grid->Cells().SetUndoRecording(true);
}

}  // namespace bw
