#pragma once
// A sheet surface whose tabs are plain records with headless grids, for the tests of
// what is built on a sheet window.
#include <memory>
#include <string>
#include <vector>

#include "tables/grid/GridCore.h"
#include "tables/sheets/SheetSurface.h"

namespace bw::test {

// The tabs as plain records; the window starts with one untitled sheet, as the tab
// window does.
class ListSheetSurface : public TSheetSurface {
public:
    struct Sheet {
        std::string title;
        std::unique_ptr<TGridCore> grid = std::make_unique<TGridCore>();
        int number = 0;
        TFontSpec font;
    };

    ListSheetSurface() { sheets.emplace_back().title = "Sheet 1"; }

    int SheetCount() const override { return static_cast<int>(sheets.size()); }
    std::string SheetTitle(int n) const override { return Valid(n) ? At(n).title : std::string(); }
    TGridCore* SheetGrid(int n) const override { return Valid(n) ? At(n).grid.get() : nullptr; }
    int CurrentSheet() const override { return Valid(current) ? At(current).number : 0; }
    TFontSpec SheetFont(int n) const override { return Valid(n) ? At(n).font : TFontSpec(); }
    void SetSheetFont(int n, const TFontSpec& font) override {
        if (Valid(n)) sheets[static_cast<size_t>(n - 1)].font = font;
    }

    std::vector<Sheet> sheets;
    int current = 1;
    bool refuseViews = false;

protected:
    int OpenSheetTab(const std::string& title, bool reuseFirst) override {
        if (refuseViews) return 0;
        if (!reuseFirst) sheets.emplace_back();
        sheets.back().title = title;
        return SheetCount();
    }
    void SetSheetNumber(int tab, int number) override { sheets[static_cast<size_t>(tab - 1)].number = number; }

private:
    bool Valid(int n) const { return n >= 1 && n <= SheetCount(); }
    const Sheet& At(int n) const { return sheets[static_cast<size_t>(n - 1)]; }
};

}  // namespace bw::test
