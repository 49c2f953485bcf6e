// One scroll step of the grid widget over a 100,000-row sheet: the sync before the paint
// (row refresh and layout) and the paint of the visible cells into an image, against
// QPainter drawing the same cells directly in the same run (each cell's text formatted,
// its box outlined and the text drawn in it; the headers' texts as well): counters
// qpainter_s and ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <memory>
#include <string>

#include "bench/support/Yardstick.h"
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

// The cells of rows first.. on screen, header row and row headers included, drawn straight
// into the image with the widget's font and sizes.
void PaintCellsDirectly(QImage& image, const bw::TBrowserGridWidget& widget, int first) {
    const bw::TGridMetrics& m = widget.Metrics();
    QPainter painter(&image);
    painter.setFont(widget.font());
    painter.fillRect(image.rect(), Qt::white);
    painter.setPen(Qt::black);
    const int rows = image.height() / std::max(1, m.RowHeight) + 1;
    const auto cell = [&](int x, int y, int width, const QString& text) {
        const QRect box(x, y, width, m.RowHeight);
        painter.drawRect(box);
        painter.drawText(box.adjusted(2, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, text);
    };
    for (int c = 1; c <= kColumns; ++c)
        cell(m.RowHeaderWidth + m.ColumnX(c), 0, m.ColumnWidth(c), QString("Column %1").arg(c));
    for (int r = 0; r < rows; ++r) {
        const int row = first + r, y = m.HeaderHeight + r * m.RowHeight;
        cell(0, y, m.RowHeaderWidth, QString::number(row));
        for (int c = 1; c <= kColumns; ++c)
            cell(m.RowHeaderWidth + m.ColumnX(c), y, m.ColumnWidth(c),
                 QString::fromStdString(std::to_string(row * kColumns + c)));
    }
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
    QImage image(widget.viewport()->size(), QImage::Format_RGB32), direct(image.size(), QImage::Format_RGB32);
    QScrollBar* bar = widget.verticalScrollBar();
    int step = 0, first = 1;
    bw::bench::TimeAgainst(
        state, "qpainter",
        [&] {
            const int value = (step++ * 997 * widget.Metrics().RowHeight) % std::max(1, bar->maximum());
            bar->setValue(value);
            widget.viewport()->render(&image);  // the paint runs the sync first
            first = 1 + value / std::max(1, widget.Metrics().RowHeight);
        },
        [&] { PaintCellsDirectly(direct, widget, first); });
}
BENCHMARK(BM_GridScrollStep)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
