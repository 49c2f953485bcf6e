#pragma once
// Prints a grid page by page in the cell looks of the screen: the columns that fit across a
// page (the rest on following pages), the header row and the row numbers on every page, and
// the page titles at the head of each page.
#include <QFont>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

#include "print/ui/PageTitles.h"
#include "print/ui/PrintWindow.h"
#include "tables/ui/GridPainter.h"

class QPagedPaintDevice;
class QPainter;

namespace bw {

class TGridCore;

class TGridPrinter {
public:
    // Draws the titles of a page and answers the part left for the grid (page coordinates).
    using TTitleDrawer = std::function<QRect(QPainter&, const QRect& page, int pageNumber, int pageCount)>;

    // `font` is the grid's font at zoom 100; the page is laid out in screen pixels.
    TGridPrinter(TGridCore& core, const QFont& font) : core_(core), font_(font) {}
    void SetTitleDrawer(TTitleDrawer drawer) { titles_ = std::move(drawer); }
    // The part of each page the grid and its titles take, in device pixels; the whole
    // device while it is empty.
    void SetPageArea(const QRect& area) { area_ = area; }

    // The pages of the grid on the device; 0 when there is nothing to print.
    int PageCount(QPagedPaintDevice& device);
    // Prints every page; the answer is the number printed.
    int Print(QPagedPaintDevice& device);
    // Lays the grid out on the device and keeps the layout; the answer is its pages.
    int Layout(QPagedPaintDevice& device);
    // Page `number` (1-based) of the last layout, with its titles, on a painter that is
    // painting on the device.
    void PrintPage(QPainter& painter, QPagedPaintDevice& device, int number);

private:
    struct TPlan {
        QRect Body;                                  // the grid's part of each page
        std::vector<std::pair<int, int>> RowBlocks;  // first and last grid rows per page
        std::vector<std::pair<int, int>> ColumnBands;
        int Count() const { return static_cast<int>(RowBlocks.size() * ColumnBands.size()); }
    };

    TPlan Plan(QPagedPaintDevice& device);
    void PaintPage(QPainter& painter, const TPlan& plan, int rowBlock, int columnBand) const;
    QRect DeviceArea(QPagedPaintDevice& device) const;
    // The page area in the screen pixels the grid is laid out in.
    QRect PageRect(QPagedPaintDevice& device) const;
    double Scale(QPagedPaintDevice& device) const;

    TGridCore& core_;
    QFont font_;
    TGridMetrics metrics_;
    TGridColours colours_;
    TTitleDrawer titles_;
    TPlan layout_;
    QRect area_;
};

// The print target of a sheet: each job lays out a grid printer that `make` gives. Its
// page titles are what the preview's Titles edits; the owner tells them its window.
class TGridPrintTarget : public TPaintedPagesTarget {
public:
    using TMakePrinter = std::function<std::unique_ptr<TGridPrinter>()>;
    explicit TGridPrintTarget(TMakePrinter make);

    TPageTitles& Titles() { return titles_; }

private:
    TMakePrinter make_;
    std::unique_ptr<TGridPrinter> job_;
    TPageTitles titles_;
};

}  // namespace bw
