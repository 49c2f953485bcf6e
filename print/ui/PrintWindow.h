#pragma once
// Print Window and Print of a window through its print target: Print Window shows the
// target's pages in the print preview, Print runs the Print dialog and the job.
#include <QPrinter>
#include <QRect>
#include <functional>
#include <memory>

#include "print/PrintPage.h"

class QPainter;
class QWidget;

namespace bw {

// The print target of the window last sent to preview; the preview's Titles and Colours
// act on it. It stays set after the preview closes.
TPrintTarget* CurrentPrintTarget();

// The printer a job lays its pages out for: the paper, orientation, copies and colour
// mode of the printer settings (none: the printer's own).
std::unique_ptr<QPrinter> NewTargetPrinter(const TPrinterSettings* settings);

// Makes the target current; without a target, or for a target without a view, nothing
// more. Otherwise the preview of `view`, whose Print button runs `print` (the window's
// Print command).
void PrintWindowCommand(TPrintTarget* target, QWidget* view, std::function<void()> print);
// Print: the target's preparation with the Print dialog, then its pages on the printer
// chosen. The answer is the number of pages printed (0 on Cancel).
int PrintTargetPages(TPrintTarget& target, QWidget* view);

// The pages of a prepared job. A job printed to a file goes to a temporary beside it,
// renamed over it once complete: a failure keeps the older file, leaves no part of its
// own and says so with the file's name and the reason. The number of pages printed.
int PrintPagesKeepingTheFile(plat::PrintHooks& hooks, QPrinter& printer, plat::PrintInfo& info);

// A window whose pages a painter draws: the layout counts them when a job begins, on the
// part of the page inside the margins of the printer settings (device pixels from the
// printable area's corner; the printable area without settings), then each page is
// painted in device pixels of the printable area.
class TPaintedPagesTarget : public TPrintTarget {
public:
    using TLayout = std::function<int(QPrinter& printer, const QRect& area)>;
    using TPainter = std::function<void(QPainter& painter, QPrinter& printer, const TPrintPage& page)>;

    TPaintedPagesTarget(TLayout layout, TPainter painter) : layout_(std::move(layout)), painter_(std::move(painter)) {}

    void OnBeginPrinting(plat::PrintDevice& device, plat::PrintInfo& info) override;
    void OnPrint(plat::PrintDevice& device, plat::PrintInfo& info) override;

private:
    QRect PageArea(plat::PrintDevice& device, plat::PrintInfo& info) const;

    TLayout layout_;
    TPainter painter_;
};

}  // namespace bw
