/*
 * Runs a program's print hooks on a QPrinter, and carries page settings between a record and a
 * printer. RunPrintJob gives the hooks a callback that can show the Print dialog, then passes the
 * prepared job to a page runner. PrintPages, the default runner, opens the painter, wraps it in a
 * device and calls the hooks sheet by sheet. One PrintInfo goes through the whole job and carries
 * the range, the current page and the sign to stop. Page setup rests on ReadPrinter and
 * WritePrinter, which convert between the record's whole-number units and Qt's layout units.
 */
#include "platform/qt/QtPrinting.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace plat::qt {

QtPrintDevice::QtPrintDevice(QPainter& painter, QPrinter& printer, bool printing)
    : painter_(painter), printer_(printer), printing_(printing) {}

PrinterMetrics QtPrintDevice::Metrics() const {
    PrinterMetrics m;
    m.dpiX = printer_.logicalDpiX();
    m.dpiY = printer_.logicalDpiY();
    const QRect paper = printer_.paperRect(QPrinter::DevicePixel).toRect();
    // On a full-page printer the page is the paper, so both offsets come out as 0. Otherwise they
    // are the strips at the left and top that cannot be printed.
    const QRect page = printer_.fullPage() ? paper : printer_.pageRect(QPrinter::DevicePixel).toRect();
    m.physicalWidth = paper.width();
    m.physicalHeight = paper.height();
    m.printableWidth = page.width();
    m.printableHeight = page.height();
    m.offsetX = page.left() - paper.left();
    m.offsetY = page.top() - paper.top();
    return m;
}

void QtPrintDevice::SetMapping(const PrintMapping& mapping) {
    mapping_ = mapping;
    // A window extent of 0 gives a factor of 1 instead of a division by zero.
    auto ratio = [](int viewport, int window) { return window != 0 ? double(viewport) / window : 1.0; };
    // QTransform applies the last call to a point first: the window origin is taken off, the rest
    // is scaled, then the viewport origin is added. With window origin 100, window extent 1000,
    // viewport extent 500 and viewport origin 20, logical 300 lands on (300 - 100) * 0.5 + 20 =
    // 120.
    QTransform t;
    t.translate(mapping.viewportOrg.x, mapping.viewportOrg.y);
    t.scale(ratio(mapping.viewportExt.x, mapping.windowExt.x), ratio(mapping.viewportExt.y, mapping.windowExt.y));
    t.translate(-mapping.windowOrg.x, -mapping.windowOrg.y);
    painter_.setWorldTransform(t);
}

void QtPrintDevice::DrawDottedFrame(const PrintRect& r) {
    painter_.save();
    // A pen of width 0 is cosmetic: the frame stays one pixel wide whatever scale the mapping
    // sets.
    QPen pen(painter_.pen().color(), 0, Qt::DotLine);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    const QPoint corners[] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    for (int i = 0; i < 4; ++i) painter_.drawLine(corners[i], corners[(i + 1) % 4]);
    painter_.restore();
}

QtPrintDevice* AsQtDevice(PrintDevice& device) { return dynamic_cast<QtPrintDevice*>(&device); }

int PrintPages(PrintHooks& hooks, QPrinter& printer, PrintInfo& info) {
    QPainter painter;
    // No hook has been called yet, so a failure here owes the hooks no OnEndPrinting.
    if (!painter.begin(&printer)) return 0;
    QtPrintDevice device(painter, printer);
    hooks.OnBeginPrinting(device, info);
    // A printer that cannot make copies itself (a PDF file) is sent every copy; a preview
    // shows one.
    const int copies = info.preview || printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    // For three copies of pages 1 and 2, collated printing sets this to 1 and the order is 1 2 1 2
    // 1 2; uncollated printing sets it to 3 and the order is 1 1 1 2 2 2.
    const int together = printer.collateCopies() ? 1 : copies;
    int printed = 0;
    // One sheet of the page; false when the job has no such page. `probing` lets a job
    // whose last page is unknown stop there.
    auto sheet = [&](int page, bool probing) {
        info.currentPage = page;
        // When the last page is unknown, pages after the first start with the flag off, so
        // OnPrepareDC has to switch it on for the job to go on. Repeats do not probe, since their
        // page has already been printed.
        info.continuePrinting = !probing || info.dialog.maxPage != kUnknownLastPage || page == info.FromPage();
        // Every page starts from the device's own mapping.
        device.SetMapping({});
        hooks.OnPrepareDC(device, &info);
        if (!info.continuePrinting) return false;
        // The painter starts on a fresh sheet, so the first page asks for none. Asking after
        // OnPrepareDC has agreed keeps a job that ends there from leaving a blank sheet.
        if (printed > 0) printer.newPage();
        const PrinterMetrics m = device.Metrics();
        // Converted after OnPrepareDC, because the hook may have set a mapping of its own; the
        // rectangle is the printable area in that mapping's units.
        const PrintPoint topLeft = device.DeviceToLogical({0, 0});
        const PrintPoint bottomRight = device.DeviceToLogical({m.printableWidth, m.printableHeight});
        info.drawRect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
        hooks.OnPrint(device, info);
        ++printed;
        return true;
    };
    // Starting one before the first page makes the collated loop below empty when no page was
    // printed.
    int lastPage = info.FromPage() - 1;
    for (int page = info.FromPage(); page <= info.ToPage(); ++page) {
        if (!sheet(page, true)) break;
        lastPage = page;
        for (int copy = 2; copy <= together; ++copy) sheet(page, false);
    }
    // The first loop printed one collated set; this adds the others, up to the last page that
    // really came out.
    for (int copy = 2; together == 1 && copy <= copies; ++copy)
        for (int page = info.FromPage(); page <= lastPage; ++page) sheet(page, false);
    // Called while the painter is still active, so the device stays usable in the hook.
    hooks.OnEndPrinting(device, info);
    // If the painter cannot finish, the job counts as 0 sheets, however many were drawn.
    return painter.end() ? printed : 0;
}

int RunPrintJob(PrintHooks& hooks, QPrinter& printer, QWidget* dialogParent, bool showDialog,
                const PageRunner& printPages) {
    PrintInfo info;
    // The callback holds this function's arguments by reference, so it must not be called after
    // RunPrintJob returns.
    info.doPreparePrinting = [&](PrintInfo& job) {
        if (!showDialog || job.preview) return true;
        QPrintDialog dialog(&printer, dialogParent);
        const int maxPage = job.dialog.maxPage;
        dialog.setMinMax(job.dialog.minPage, maxPage);
        QPrintDialog::PrintDialogOptions options = dialog.options();
        options.setFlag(QAbstractPrintDialog::PrintSelection, !job.dialog.noSelection);
        options.setFlag(QAbstractPrintDialog::PrintPageRange, !job.dialog.noPageNums);
        dialog.setOptions(options);
        if (dialog.exec() != QDialog::Accepted) return false;
        // The range is copied back only when the user chose pages; for another choice the job
        // keeps the numbers it had.
        job.dialog.pageNums = printer.printRange() == QPrinter::PageRange;
        if (job.dialog.pageNums) {
            job.dialog.fromPage = printer.fromPage();
            job.dialog.toPage = printer.toPage();
        }
        return true;
    };
    // A refusal ends the job before a painter is opened on the printer.
    if (!hooks.OnPreparePrinting(info)) return 0;
    return printPages(hooks, printer, info);
}

namespace {

QPageLayout::Unit UnitOf(const PageSetupRecord& record) {
    return record.metric ? QPageLayout::Millimeter : QPageLayout::Inch;
}
// Page-setup units per unit of the layout.
double UnitScale(const PageSetupRecord& record) { return record.metric ? 100.0 : 1000.0; }

void ReadPrinter(const QPrinter& printer, PageSetupRecord& record) {
    const QPageLayout layout = printer.pageLayout();
    const QPageLayout::Unit unit = UnitOf(record);
    const double scale = UnitScale(record);
    const QMarginsF margins = layout.margins(unit);
    record.hasMargins = true;
    // Half an inch becomes 500 and 12.7 mm becomes 1270. Rounding keeps a product that falls just
    // short of a whole number from losing a unit.
    record.margins = {int(std::lround(margins.left() * scale)), int(std::lround(margins.top() * scale)),
                      int(std::lround(margins.right() * scale)), int(std::lround(margins.bottom() * scale))};
    // The full rectangle follows the orientation, so metric landscape A4 is read as 29700 by
    // 21000.
    const QSizeF paper = layout.fullRect(unit).size();
    record.paperSize = {int(std::lround(paper.width() * scale)), int(std::lround(paper.height() * scale))};
    record.orientation = {true, layout.orientation() == QPageLayout::Landscape ? 2 : 1};
    record.copies = {true, printer.copyCount()};
    record.colour = {true, printer.colorMode() == QPrinter::GrayScale ? 1 : 2};
    // A size without a Windows paper number gives 0 and leaves the type unset, so WritePrinter
    // then goes by the paper size.
    const int paperId = layout.pageSize().windowsId();
    record.paperType = {paperId > 0, paperId};
    record.quality = {};  // Qt's printer has no print-quality setting
}

// The margins go to the dialog's printer only: the program keeps its own and prints
// within them on a printer that keeps its least margins.
void WritePrinter(QPrinter& printer, const PageSetupRecord& record, bool withMargins) {
    const QPageLayout::Unit unit = UnitOf(record);
    const double scale = UnitScale(record);
    // Starts from the printer's present layout, so what the record does not set stays as it was.
    QPageLayout layout = printer.pageLayout();
    if (record.orientation.has)
        layout.setOrientation(record.orientation.value == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The paper size is given as seen in the page's orientation.
    QSizeF paper(record.paperSize.x / scale, record.paperSize.y / scale);
    // QPageSize wants the upright size, and the layout turns it itself: 297 by 210 mm in landscape
    // is passed as 210 by 297. The orientation must therefore be settled first.
    if (layout.orientation() == QPageLayout::Landscape) paper.transpose();
    // A paper number that Qt knows wins over the measured size.
    if (record.paperType.has && QPageSize::id(record.paperType.value) != QPageSize::Custom) {
        layout.setPageSize(QPageSize(QPageSize::id(record.paperType.value)));
    } else if (paper.width() > 0 && paper.height() > 0) {
        const QPageSize::Unit sizeUnit = record.metric ? QPageSize::Millimeter : QPageSize::Inch;
        layout.setPageSize(QPageSize(paper, sizeUnit, QString(), QPageSize::FuzzyMatch));
    }
    if (withMargins && record.hasMargins) {
        // setMargins reads its numbers in the layout's current units, so the units are set first.
        layout.setUnits(unit);
        const PrintRect& m = record.margins;
        layout.setMargins(QMarginsF(m.left / scale, m.top / scale, m.right / scale, m.bottom / scale));
    }
    printer.setPageLayout(layout);
    if (record.copies.has && record.copies.value > 0) printer.setCopyCount(record.copies.value);
    if (record.colour.has) printer.setColorMode(record.colour.value == 1 ? QPrinter::GrayScale : QPrinter::Color);
}

}  // namespace

QtPageSetup::QtPageSetup() : printer_(QPrinter::HighResolution) {
    // Run takes true from a runner to mean that the printer it was handed now holds the user's
    // choices.
    runner_ = [](QPrinter& printer, QWidget* parent) {
        QPageSetupDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
}

bool QtPageSetup::PrinterDefaults(PageSetupRecord& record) {
    if (!printer_.isValid()) return false;
    ReadPrinter(printer_, record);
    return true;
}

bool QtPageSetup::Run(PageSetupRecord& record) {
    // The dialog works on a copy, so that Cancel leaves the printer as it was.
    QPrinter scratch(QPrinter::HighResolution);
    scratch.setOutputFormat(printer_.outputFormat());
    if (printer_.outputFormat() == QPrinter::NativeFormat) scratch.setPrinterName(printer_.printerName());
    scratch.setPageLayout(printer_.pageLayout());
    WritePrinter(scratch, record, true);
    if (!runner_(scratch, QApplication::activeWindow())) return false;
    // The choices go into the record alone; printer_ changes when SelectPrinter is called with it.
    ReadPrinter(scratch, record);
    return true;
}

void QtPageSetup::SelectPrinter(const PageSetupRecord& record) { WritePrinter(printer_, record, false); }

void ApplyToPrinter(QPrinter& printer, const PageSetupRecord& record) { WritePrinter(printer, record, false); }

QPrinter* ApplicationPrinter() {
    auto* qtSetup = dynamic_cast<QtPageSetup*>(&PageSetup());
    // The printer is a member of the service, so the pointer is good no longer than the service
    // is.
    return qtSetup ? &qtSetup->Printer() : nullptr;
}

}  // namespace plat::qt
