#include "print/ui/PrintWindow.h"

#include <fcntl.h>
#include <unistd.h>

#include <QPainter>

#include "core/files/BinaryDataFile.h"
#include "core/files/PlatformFile.h"
#include "controls/Messages.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtPrinting.h"
#include "print/PrinterSettings.h"
#include "print/ui/PageTitles.h"
#include "print/ui/PrintColoursDialog.h"
#include "print/ui/PrintPreview.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

TPrintTarget* currentTarget = nullptr;

// The preview draws every page of the job as the printer would.
void PaintPreviewPages(TPrintTarget& target, QPrinter& printer) {
    plat::PrintInfo info;
    info.preview = true;
    if (!target.OnPreparePrinting(info)) return;
    plat::qt::PrintPages(target, printer, info);
}

// A complete PDF ends with its end-of-file mark (and a line end).
bool EndsAsAPdf(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char tail[16] = {};
    const off_t size = ::lseek(fd, 0, SEEK_END);
    const off_t from = size > off_t(sizeof tail) ? size - off_t(sizeof tail) : 0;
    std::size_t got = 0;
    const bool read = size > 0 && bw::ReadBytesAt(fd, tail, sizeof tail, uint64_t(from), got) == 0;
    ::close(fd);
    return read && std::string_view(tail, got).find("%%EOF") != std::string_view::npos;
}

// Why the printer's writes into the file stopped short: the system's answer to one more
// byte at its end (a full disk, the size limit), or an I/O error.
int WhyTheFileStoppedShort(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = bw::WriteAllBytes(fd, "\n", 1);
    ::close(fd);
    return error != 0 ? error : EIO;
}

void ShowPrintFileError(int error, const std::string& path) {
    plat::ShowWarning(FileErrorText(FileErrorFromErrno(error), path));
}

}  // namespace

int PrintPagesKeepingTheFile(plat::PrintHooks& hooks, QPrinter& printer, plat::PrintInfo& info) {
    const std::string target = printer.outputFileName().toStdString();
    if (target.empty() || printer.outputFormat() != QPrinter::PdfFormat) {
        const int printed = plat::qt::PrintPages(hooks, printer, info);
        // Every job prints its first page at least: none means that the printer would
        // not start or finish it, which is said rather than nothing at all.
        if (printed == 0)
            MessageByIdWithArgs(texts::PrinterMessages::PrinterRefused, printer.printerName().toStdString(), {}, {}, {},
                                MB_OK, MB_ICONEXCLAMATION);
        return printed;
    }
    std::string temporary;
    int fd = -1;
    if (const int error = CreateReplacementOf(target, temporary, fd)) {
        ShowPrintFileError(error, target);
        return 0;
    }
    ::close(fd);
    printer.setOutputFileName(QString::fromStdString(temporary));
    int printed = plat::qt::PrintPages(hooks, printer, info);
    printer.setOutputFileName(QString::fromStdString(target));
    int error = 0;
    if (!EndsAsAPdf(temporary)) error = WhyTheFileStoppedShort(temporary);
    if (error == 0) {
        const int synced = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
        error = synced < 0 ? errno : SyncFile(synced);
        if (synced >= 0) ::close(synced);
    }
    if (error == 0) error = ReplaceFile(temporary, target);
    if (error != 0) {
        ::unlink(temporary.c_str());
        ShowPrintFileError(error, target);
        return 0;
    }
    SyncFolderOf(target);
    return printed;
}

TPrintTarget* CurrentPrintTarget() { return currentTarget; }

std::unique_ptr<QPrinter> NewTargetPrinter(const TPrinterSettings* settings) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (settings) plat::qt::ApplyToPrinter(*printer, settings->FillPageSetup());
    return printer;
}

void PrintWindowCommand(TPrintTarget* target, QWidget* view, std::function<void()> print) {
    currentTarget = target;
    if (!target || !target->HasView() || !view) return;
    TPreviewRequest request;
    request.view = view;
    request.paint = [target](QPrinter& printer) { PaintPreviewPages(*target, printer); };
    request.print = std::move(print);
    request.allowsTwoPages = target->TwoPages();
    if (TPageTitles* titles = target->GetPageTitles())
        request.editTitles = [titles] { return EditPrintTitles(*titles); };
    if (target->OffersColourChoice()) {
        request.chooseColours = [target] {
            bool blackAndWhite = target->BlackAndWhite();
            if (!ChoosePrintColours(blackAndWhite)) return false;
            target->SetBlackAndWhite(blackAndWhite);
            return true;
        };
    }
    ShowPrintPreview(std::move(request), NewTargetPrinter(target->GetPrinterSettings()));
}

int PrintTargetPages(TPrintTarget& target, QWidget* view) {
    std::unique_ptr<QPrinter> printer = NewTargetPrinter(target.GetPrinterSettings());
    return plat::qt::RunPrintJob(target, *printer, view, true, PrintPagesKeepingTheFile);
}

QRect TPaintedPagesTarget::PageArea(plat::PrintDevice& device, plat::PrintInfo& info) const {
    const plat::PrinterMetrics m = device.Metrics();
    const QRect printable(0, 0, m.printableWidth, m.printableHeight);
    if (!GetPrinterSettings()) return printable;
    // The margin rectangle counts from the sheet's corner in device pixels while the
    // device keeps its own mapping, as it does until the first page is prepared.
    TPrintPage page(&info, &device, GetPrinterSettings());
    const TIntRect r = page.GetMarginRect();
    const QRect margins(QPoint(r.left - m.offsetX, r.top - m.offsetY), QPoint(r.right - m.offsetX - 1, r.bottom - m.offsetY - 1));
    return margins.intersected(printable);
}

void TPaintedPagesTarget::OnBeginPrinting(plat::PrintDevice& device, plat::PrintInfo& info) {
    plat::qt::QtPrintDevice* qt = plat::qt::AsQtDevice(device);
    if (!qt) return;
    // The real page count is known only now; the dialog's range takes it.
    SetPageCount(layout_ ? layout_(qt->Printer(), PageArea(device, info)) : 1);
    info.dialog.maxPage = GetPageCount();
    if (info.dialog.toPage > info.dialog.maxPage) info.dialog.toPage = info.dialog.maxPage;
}

void TPaintedPagesTarget::OnPrint(plat::PrintDevice& device, plat::PrintInfo& info) {
    plat::qt::QtPrintDevice* qt = plat::qt::AsQtDevice(device);
    if (!qt || !painter_) return;
    TPrintPage page(&info, &device, GetPrinterSettings());
    painter_(qt->Painter(), qt->Printer(), page);
}

}  // namespace bw
