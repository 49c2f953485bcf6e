#pragma once
// The rules of a tabbed sheet window that need no widget: how sheets are made and
// numbered, bound to their table models and given their permissions, the window's
// title, and the font and column widths kept under the window's settings section. The
// window that holds the tabs implements the few operations on its tabs.
#include <functional>
#include <string>

#include "core/settings/FontSpec.h"

namespace bw {

class TGridCore;
class TSheetTable;

class TSheetSurface {
public:
    virtual ~TSheetSurface() = default;

    // ---- the tabs, 1-based
    virtual int SheetCount() const = 0;
    virtual std::string SheetTitle(int n) const = 0;
    // The grid of sheet n; none when n is out of range or the sheet has no grid.
    virtual TGridCore* SheetGrid(int n) const = 0;
    // The sheet number of the tab shown; 0 when there is none.
    virtual int CurrentSheet() const = 0;
    // The font of sheet n's grid at zoom 100, and the font given to it (it repaints).
    virtual TFontSpec SheetFont(int n) const = 0;
    virtual void SetSheetFont(int n, const TFontSpec& font) = 0;

    // A sheet for the table model: the first call names the window's first sheet, later
    // calls add a tab. The sheet number (1.. in creation order), 0 when no sheet with a
    // grid could be made; then nothing is bound.
    int CreateSheet(const std::string& title, TSheetTable* table, bool withCaption);
    // CreateSheet, and the new grid's permissions: fill always, column hiding and sorting
    // as asked. None on failure.
    TGridCore* AddGridSheet(const std::string& title, TSheetTable* table, bool withCaption, bool sortable,
                            bool columnsHideable);
    TGridCore* AddSheet(const std::string& title, TSheetTable* table, bool withCaption) {
        return AddGridSheet(title, table, withCaption, true, true);
    }

    // The frame's title, " View" and, with a current sheet, " - " and its tab title.
    std::string SheetWindowTitle(const std::string& frameTitle) const;

    // Every sheet, from the last to the first, takes the font.
    void SetAllSheetsFont(const TFontSpec& font);
    // The current sheet's font, then the columns of every sheet from the last to the
    // first; sheets of one title share a subkey, so the lowest number wins.
    void SaveSheetSettings(const std::string& section) const;
    // The stored font, when there is one, goes to every sheet.
    void LoadSheetSettings(const std::string& section);
    // Every sheet takes the widths and hidden columns stored under its subkey.
    void RestoreColumnWidths(const std::string& section);

    // Runs the window's registration (which builds the sheets and loads the settings)
    // with the current grid's repaints held and its store recording off; the grid current
    // afterwards records again.
    void RegisterSheetWindow(const std::function<void()>& registerInViewList);

protected:
    // The tab a new sheet goes into: with `reuseFirst` the first tab, which takes the
    // title; otherwise a new tab with a new sheet view. Its tab number, 0 when none.
    virtual int OpenSheetTab(const std::string& title, bool reuseFirst) = 0;
    // The view of tab `tab` keeps its sheet number.
    virtual void SetSheetNumber(int tab, int number) = 0;

private:
    void SaveSheetColumns(const std::string& key, int n) const;
    void RestoreSheetColumns(const std::string& key, int n);

    bool firstSheetClaimed_ = false;
};

}  // namespace bw
