// One scroll step of the grid widget over a 100,000-row sheet: the sync before the paint
// (row refresh and layout) and the paint of the visible cells into an image.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <memory>
#include <string>

#include "tables/ui/BrowserGridWidget.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 8;

class NumberedTable : public bw::TSheetTable {
public:
    int GetRowCount() override { return kRows; }
    void GetCellStyle(int row, int column, bw::TCellData& cell) override {
        cell.Text = std::to_string(row * kColumns + column);
    }
};

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_grid_widget";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

void BM_GridScrollStep(benchmark::State& state) {
    App();
    NumberedTable table;
    bw::TBrowserGridWidget widget;
    widget.resize(1200, 900);
    widget.Core().AttachTable(&table, true);
    for (int c = 1; c <= kColumns; ++c) {
        bw::TColumnInfo info;
        info.Title = "Column " + std::to_string(c);
        widget.Core().Columns().AddColumn(info);
    }
    widget.Core().RefreshRows(false);
    widget.SyncLayout();
    QImage image(widget.viewport()->size(), QImage::Format_RGB32);
    QScrollBar* bar = widget.verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        bar->setValue((step++ * 997 * widget.Metrics().RowHeight) % std::max(1, bar->maximum()));
        widget.viewport()->render(&image);  // the paint runs the sync first
    }
}
BENCHMARK(BM_GridScrollStep)->Unit(benchmark::kMillisecond);

}  // namespace
