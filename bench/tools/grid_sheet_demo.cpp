// One sheet over a generated 100,000-row table in a window of its own, for looking at the
// grid widget: header, row numbers, selection, editors, the pop-up menu and the caption.
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <cstdio>
#include <string>
#include <vector>

#include "shell/ui/GridMenus.h"
#include "shell/ui/MenuManager.h"
#include "print/ui/PageTitles.h"
#include "tables/ui/TabGridLeaf.h"

namespace {

constexpr int kRows = 100000;

// Works out its cells from the row and column whenever they are asked for, so the long table costs
// one string a row, for the edits of column 2. Rows and columns count from 1.
class DemoTable : public bw::TSheetTable {
public:
    DemoTable() : edited_(kRows) {}
    int GetRowCount() override { return kRows; }
    void GetCellStyle(int row, int column, bw::TCellData& cell) override {
        // The row is not checked here: it must lie in 1 to kRows, since row 0 would index before
        // the vector.
        const std::string& edit = edited_[static_cast<size_t>(row - 1)];
        switch (column) {
        case 1: cell.Text = "Member " + std::to_string(row); break;
        // An empty string means no edit, so storing empty text brings the generated word back:
        // "Pinned" in row 3, "Fixed" in row 4.
        case 2: cell.Text = !edit.empty() ? edit : (row % 3 == 0 ? "Pinned" : "Fixed"); break;
        case 3: {
            char text[32];
            // Gives lengths that vary without being stored: row 30 has 1110 % 1000 = 110, over 7.0
            // is "15.714". The product reaches 3,700,000 at the last row, well within an int.
            std::snprintf(text, sizeof text, "%.3f", (row * 37 % 1000) / 7.0);
            cell.Text = text;
            break;
        }
        case 4: cell.Value = row % 2; break;
        // Rows 5, 10, 15 and so on are disabled, to show both states in one column.
        default: cell.Text = "read only"; cell.State.Enabled = row % 5 != 0; break;
        }
        if (column == 3 && row % 7 == 0) cell.State.Bold = 1;
        if (column == 1) cell.TipText = "The member's label";
    }
    // Only column 2 is kept; text stored for another column is dropped, and the next read
    // generates that cell again.
    void StoreCellStyle(int row, int column, bw::TCellData& cell) override {
        if (column == 2) edited_[static_cast<size_t>(row - 1)] = cell.Text;
    }
    // The choices are the same in every row; 0 tells the caller that the column has no list.
    int GetChoiceList(int, int column, bw::TChoiceList& list) override {
        if (column != 2) return 0;
        for (const char* text : {"Fixed", "Pinned", "Free"}) list.Add(text);
        return 1;
    }

private:
    std::vector<std::string> edited_;
};

// The window around the sheet: the program's own grid menus, whose commands go back to the
// sheet, and its page titles on printed pages.
class DemoHost : public bw::ISheetHost, public bw::TCommandTarget {
public:
    // The router asks the lambda for its targets, and this host is the only one. The menus are
    // built on the router, so router_ must stay declared before menus_.
    explicit DemoHost(bw::TTabGridLeaf& leaf)
        : leaf_(leaf), router_([this] { return std::vector<bw::TCommandTarget*>{this}; }), menus_(router_) {}
    void SetAllSheetsFont(const bw::TFontSpec& font) override { leaf_.SetGridFont(font); }
    QRect DrawPageTitles(QPainter& painter, const QRect& page, int pageNumber, int pageCount) override {
        bw::TPageTitleSource source;
        source.pageCount = pageCount;
        source.frameText = PrintTitle();
        return bw::PrintPageTitles(painter, page, pageNumber, source);
    }
    std::string PrintTitle() const override { return "Grid sheet demo"; }
    int WindowKind() const override { return 0; }
    QMenu* MakeGridMenu(const bw::TGridContextMenu& choice, QWidget* parent) override {
        return bw::LoadGridMenu(menus_, choice, parent);
    }
    // A menu command comes here through the router and goes on to the sheet's own commands, whose
    // answer is passed back unchanged.
    bool OnCommand(int command) override { return leaf_.Commands().Execute(command); }
    bool OnUpdateCommand(int command, bw::TCommandUI& ui) override { return leaf_.Commands().Update(command, ui); }

private:
    bw::TTabGridLeaf& leaf_;
    bw::TCommandRouter router_;
    bw::TMenuManager menus_;
};

}  // namespace

// The application object comes first because Qt widgets need one. The table is declared before the
// leaf, so it is still there while the leaf is destroyed.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    DemoTable table;
    bw::TTabGridLeaf leaf;
    DemoHost host(leaf);
    leaf.SetHost(&host);
    bw::TGridCore& grid = leaf.Grid();
    grid.AttachTable(&table, true);
    grid.SetCaption("Members of the demo frame");
    grid.Sorting().SetSortable(true);
    grid.Commands().SetColumnHidingAllowed(true);
    grid.Commands().SetFillAllowed(true);
    const struct {
        const char* title;
        const char* second;
        bw::TCellType type;
        int align;
    } columns[] = {{"Member", "", bw::TCellType::StaticText, 0},
                   {"End", "fixity", bw::TCellType::ChoiceList, 0},
                   {"Length", "m", bw::TCellType::Edit, 2},
                   {"Shown", "", bw::TCellType::CheckBox, 1},
                   {"Note", "", bw::TCellType::Edit, 0}};
    // The order of the array gives the column numbers that DemoTable switches on: "End" is second,
    // hence case 2 there. Moving a column here means renumbering its case, its store and its
    // choice list.
    for (const auto& column : columns) {
        bw::TColumnInfo info;
        info.Title = column.title;
        info.SecondLine = column.second;
        info.Type = column.type;
        info.Alignment = column.align;
        info.Width = 110;
        grid.Columns().AddColumn(info);
    }
    grid.RefreshRows(false);
    leaf.resize(760, 520);
    leaf.setWindowTitle("grid sheet demo");
    leaf.show();
    return app.exec();
}
