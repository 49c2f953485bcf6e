// One sheet over a generated 100,000-row table in a window of its own, for looking at the
// grid widget: header, row numbers, selection, editors, the pop-up menu and the caption.
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <cstdio>
#include <string>
#include <vector>

#include "tables/ui/TabGridLeaf.h"

namespace {

constexpr int kRows = 100000;

class DemoTable : public bw::TSheetTable {
public:
    DemoTable() : edited_(kRows) {}
    int GetRowCount() override { return kRows; }
    void GetCellStyle(int row, int column, bw::TCellData& cell) override {
        const std::string& edit = edited_[static_cast<size_t>(row - 1)];
        switch (column) {
        case 1: cell.Text = "Member " + std::to_string(row); break;
        case 2: cell.Text = !edit.empty() ? edit : (row % 3 == 0 ? "Pinned" : "Fixed"); break;
        case 3: {
            char text[32];
            std::snprintf(text, sizeof text, "%.3f", (row * 37 % 1000) / 7.0);
            cell.Text = text;
            break;
        }
        case 4: cell.Value = row % 2; break;
        default: cell.Text = "read only"; cell.State.Enabled = row % 5 != 0; break;
        }
        if (column == 3 && row % 7 == 0) cell.State.Bold = 1;
        if (column == 1) cell.TipText = "The member's label";
    }
    void StoreCellStyle(int row, int column, bw::TCellData& cell) override {
        if (column == 2) edited_[static_cast<size_t>(row - 1)] = cell.Text;
    }
    int GetChoiceList(int, int column, bw::TChoiceList& list) override {
        if (column != 2) return 0;
        for (const char* text : {"Fixed", "Pinned", "Free"}) list.Add(text);
        return 1;
    }

private:
    std::vector<std::string> edited_;
};

// The window around the sheet: its menus from a small fixed list, titles on printed pages.
class DemoHost : public bw::ISheetHost {
public:
    explicit DemoHost(bw::TTabGridLeaf& leaf) : leaf_(leaf) {}
    void SetAllSheetsFont(const bw::TFontSpec& font) override { leaf_.SetGridFont(font); }
    QRect DrawPageTitles(QPainter& painter, const QRect& page, int pageNumber, int) override {
        painter.drawText(page.topLeft() + QPoint(0, 14), QString::number(pageNumber));
        return page.adjusted(0, 24, 0, 0);
    }
    std::string PrintTitle() const override { return "Demo"; }
    int WindowKind() const override { return 0; }
    QMenu* MakeGridMenu(const bw::TGridContextMenu& choice, QWidget* parent) override {
        auto* menu = new QMenu(parent);
        menu->addAction(QString("menu %1").arg(choice.Menu));
        if (choice.AppendFill) menu->addAction(QString("fill"));
        return menu;
    }

private:
    bw::TTabGridLeaf& leaf_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    DemoTable table;
    bw::TTabGridLeaf leaf;
    DemoHost host(leaf);
    leaf.SetHost(&host);
    bw::TGridCore& grid = leaf.Grid();
    grid.AttachTable(&table, true);
    grid.SetCaption("Members of the demo frame");
    grid.SetSortable(true);
    grid.SetColumnHidingAllowed(true);
    grid.SetFillAllowed(true);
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
    for (const auto& column : columns) {
        bw::TColumnInfo info;
        info.Title = column.title;
        info.SecondLine = column.second;
        info.Type = column.type;
        info.Alignment = column.align;
        info.Width = 110;
        grid.AddColumn(info);
    }
    grid.RefreshRows(false);
    leaf.resize(760, 520);
    leaf.setWindowTitle("grid sheet demo");
    leaf.show();
    return app.exec();
}
