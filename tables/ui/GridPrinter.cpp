/*
 * Splits a grid into pages and paints them on a paged device. Plan measures the grid and divides
 * its rows into blocks and its columns into bands; one block crossed with one band is a page.
 * Layout keeps that plan for PrintPage, so it has to run before the first page is painted. Print
 * goes through all the pages itself, while the print target hands out layout and page painting as
 * two callbacks.
 */
#include "tables/ui/GridPrinter.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <algorithm>

#include "tables/grid/GridCore.h"

namespace bw {

namespace {
constexpr double kScreenPixelsPerInch = 96.0;
}

// A device of 600 dots per inch gives 6.25: pages are laid out in screen pixels and enlarged only
// when painted.
double TGridPrinter::Scale(QPagedPaintDevice& device) const {
    return device.logicalDpiX() / kScreenPixelsPerInch;
}

QRect TGridPrinter::DeviceArea(QPagedPaintDevice& device) const {
    return area_.isEmpty() ? QRect(0, 0, device.width(), device.height()) : area_;
}

QRect TGridPrinter::PageRect(QPagedPaintDevice& device) const {
    const double scale = Scale(device);
    const QRect area = DeviceArea(device);
    // The corner is 0, 0 because PrintPage moves the painter to the area first. At a scale of 6.25
    // an area 4800 wide becomes 768.
    return QRect(0, 0, static_cast<int>(area.width() / scale), static_cast<int>(area.height() / scale));
}

TGridPrinter::TPlan TGridPrinter::Plan(QPagedPaintDevice& device) {
    core_.Columns().SyncBeforePaint();
    // Kept in a member because PaintPage places the cells by the same metrics the plan was made
    // with.
    metrics_ = MeasureGrid(core_, QFontMetrics(font_));
    TPlan plan;
    const QRect page = PageRect(device);
    plan.Body = page;
    if (titles_) {
        // A dry run finds the titles' height; the page count is not known yet.
        QPicture dry;
        // Recorded into a picture, so nothing reaches the device; the drawer answers with the room
        // left for the grid.
        QPainter painter(&dry);
        painter.setFont(font_);
        plan.Body = titles_(painter, page, 1, 0);
    }
    const int rows = core_.GetRowCount(), columns = core_.GetColCount();
    if (rows < 1 || columns < 1) return plan;
    // A body 900 high with a header of 40 and rows of 20 holds 43 rows, so 100 rows fall into 1 to
    // 43, 44 to 86 and 87 to 100. At least one row a page keeps the loop moving.
    const int perPage = std::max(1, (plan.Body.height() - metrics_.HeaderHeight) / std::max(1, metrics_.RowHeight));
    for (int first = 1; first <= rows; first += perPage) plan.RowBlocks.emplace_back(first, std::min(rows, first + perPage - 1));
    const int across = plan.Body.width() - metrics_.RowHeaderWidth;
    for (int first = 1; first <= columns;) {
        // ColumnX(last + 2) is the right edge of the next column. Three columns of 300 in a room
        // of 700 make the bands 1 to 2 and 3 alone.
        int last = first;
        // A column wider than the page still gets a page of its own.
        while (last < columns && metrics_.ColumnX(last + 2) - metrics_.ColumnX(first) <= across) ++last;
        plan.ColumnBands.emplace_back(first, last);
        first = last + 1;
    }
    return plan;
}

int TGridPrinter::PageCount(QPagedPaintDevice& device) { return Plan(device).Count(); }

void TGridPrinter::PaintPage(QPainter& painter, const TPlan& plan, int rowBlock, int columnBand) const {
    // Plain names, not structured bindings: the cell lambda captures them.
    const int firstRow = plan.RowBlocks[static_cast<size_t>(rowBlock)].first;
    const int lastRow = plan.RowBlocks[static_cast<size_t>(rowBlock)].second;
    const int firstColumn = plan.ColumnBands[static_cast<size_t>(columnBand)].first;
    const int lastColumn = plan.ColumnBands[static_cast<size_t>(columnBand)].second;
    const int left = plan.Body.left(), top = plan.Body.top();
    const int shiftX = metrics_.ColumnX(firstColumn);
    auto cellRect = [&](int row, int column) {
        const int y = row == 0 ? top : top + metrics_.HeaderHeight + (row - firstRow) * metrics_.RowHeight;
        const int height = row == 0 ? metrics_.HeaderHeight : metrics_.RowHeight;
        if (column == 0) return QRect(left, y, metrics_.RowHeaderWidth, height);
        return QRect(left + metrics_.RowHeaderWidth + metrics_.ColumnX(column) - shiftX, y, metrics_.ColumnWidth(column), height);
    };
    TCellLook corner;
    corner.Header = true;
    PaintCell(painter, cellRect(0, 0), corner, font_, colours_);
    for (int c = firstColumn; c <= lastColumn; ++c) PaintCell(painter, cellRect(0, c), core_.Cells().CellLook(0, c), font_, colours_);
    for (int r = firstRow; r <= lastRow; ++r) {
        PaintCell(painter, cellRect(r, 0), core_.Cells().CellLook(r, 0), font_, colours_);
        for (int c = firstColumn; c <= lastColumn; ++c) PaintCell(painter, cellRect(r, c), core_.Cells().CellLook(r, c), font_, colours_);
    }
}

int TGridPrinter::Print(QPagedPaintDevice& device) {
    const int count = Layout(device);
    if (count == 0) return 0;
    QPainter painter(&device);
    if (!painter.isActive()) return 0;
    for (int number = 1; number <= count; ++number) {
        if (number > 1) device.newPage();
        PrintPage(painter, device, number);
    }
    return count;
}

int TGridPrinter::Layout(QPagedPaintDevice& device) {
    layout_ = Plan(device);
    return layout_.Count();
}

void TGridPrinter::PrintPage(QPainter& painter, QPagedPaintDevice& device, int number) {
    const int count = layout_.Count();
    if (number < 1 || number > count) return;
    // The column bands go across, each printed down the rows before the next.
    const int blocks = static_cast<int>(layout_.RowBlocks.size());
    painter.save();
    // A transform left by the caller is dropped; the move comes before the scaling because the
    // area is in device pixels.
    painter.resetTransform();
    painter.translate(DeviceArea(device).topLeft());
    const double scale = Scale(device);
    painter.scale(scale, scale);
    painter.setFont(font_);
    painter.setPen(Qt::black);
    // The real page count is known now. The rectangle answered is not used, as the plan has fixed
    // the body.
    if (titles_) titles_(painter, PageRect(device), number, count);
    // With 3 blocks and 2 bands, page 4 is block 0 of band 1.
    PaintPage(painter, layout_, (number - 1) % blocks, (number - 1) / blocks);
    painter.restore();
}

// The base is built before make_ and job_, so the lambdas keep only this and read the members when
// called. Each layout makes a fresh printer, which paints the pages that follow; no printer means
// no pages.
TGridPrintTarget::TGridPrintTarget(TMakePrinter make)
    : TPaintedPagesTarget(
          [this](QPrinter& printer, const QRect& area) {
              job_ = make_();
              if (!job_) return 0;
              job_->SetPageArea(area);
              return job_->Layout(printer);
          },
          [this](QPainter& painter, QPrinter& printer, const TPrintPage& page) {
              if (job_) job_->PrintPage(painter, printer, page.GetCurrentPage());
          }),
      make_(std::move(make)) {
    // A sheet runs over many pages: the preview may show two side by side.
    SetTwoPages(true);
    SetPageTitles(&titles_);
}

}  // namespace bw
