#pragma once
// The print layer on Qt: a print device over a painter on a QPrinter, the job that runs a
// window's print hooks page by page, and the application's printer with its page-setup
// dialog.
#include <QPrinter>
#include <functional>

#include "platform/Printing.h"

class QPainter;
class QWidget;

namespace plat::qt {

// Device pixels count from the painter's origin: the printable area's corner, or the
// sheet's when the printer prints the full page.
class QtPrintDevice : public PrintDevice {
public:
    QtPrintDevice(QPainter& painter, QPrinter& printer, bool printing = true);
    bool IsPrinting() const override { return printing_; }
    PrinterMetrics Metrics() const override;
    PrintMapping Mapping() const override { return mapping_; }
    void SetMapping(const PrintMapping& mapping) override;
    void DrawDottedFrame(const PrintRect& rect) override;

    QPainter& Painter() const { return painter_; }
    QPrinter& Printer() const { return printer_; }

private:
    QPainter& painter_;
    QPrinter& printer_;
    bool printing_;
    PrintMapping mapping_;
};

// The device a hook was handed as the Qt device it is (null for another kind).
QtPrintDevice* AsQtDevice(PrintDevice& device);

// Runs begin, the pages of the job's range and end on the printer, which must not be
// painting yet; a printer that cannot make copies gets each of them, collated or not as
// it is set. The answer is the number of sheets printed.
int PrintPages(PrintHooks& hooks, QPrinter& printer, PrintInfo& info);

// What prints the pages of a prepared job; PrintPages by default.
using PageRunner = std::function<int(PrintHooks& hooks, QPrinter& printer, PrintInfo& info)>;

// A whole job: the hooks' preparation (with the Print dialog over `dialogParent` when
// `showDialog`), then the pages. 0 when the preparation or the dialog was cancelled.
int RunPrintJob(PrintHooks& hooks, QPrinter& printer, QWidget* dialogParent, bool showDialog,
                const PageRunner& printPages = PrintPages);

// The application's printer and the page-setup dialog on it.
class QtPageSetup : public PageSetupService {
public:
    // Runs the dialog over the active window; the default one is Qt's page-setup dialog.
    using DialogRunner = std::function<bool(QPrinter& printer, QWidget* parent)>;

    QtPageSetup();
    bool PrinterDefaults(PageSetupRecord& record) override;
    bool Run(PageSetupRecord& record) override;
    void SelectPrinter(const PageSetupRecord& record) override;

    QPrinter& Printer() { return printer_; }
    void SetDialogRunner(DialogRunner runner) { runner_ = std::move(runner); }

private:
    QPrinter printer_;
    DialogRunner runner_;
};

// The record's paper, orientation, copies and colour mode made the printer's; its margins
// stay the printer's least ones, inside which the program lays out its own.
void ApplyToPrinter(QPrinter& printer, const PageSetupRecord& record);

// The printer of the page-setup service in force; null when that is not a Qt one.
QPrinter* ApplicationPrinter();

}  // namespace plat::qt
