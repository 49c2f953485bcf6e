#include "print/ui/PrintWindow.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>

#include "platform/qt/QtPrinting.h"
#include "print/PrinterSettings.h"
#include "print/ui/PageTitles.h"
#include "print/ui/PrintColoursDialog.h"
#include "print/ui/PrintPreview.h"

namespace bw {

namespace {

constexpr double kTwipsPerPoint = 20.0;

TPrintTarget* currentTarget = nullptr;

// The preview draws every page of the job as the printer would.
void PaintPreviewPages(TPrintTarget& target, QPrinter& printer) {
    plat::PrintInfo info;
    info.preview = true;
    if (!target.OnPreparePrinting(info)) return;
    plat::qt::PrintPages(target, printer, info);
}

}  // namespace

TPrintTarget* CurrentPrintTarget() { return currentTarget; }

std::unique_ptr<QPrinter> NewTargetPrinter(const TPrintTarget& target) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (const TPrinterSettings* settings = target.GetPrinterSettings()) {
        const QSizeF paper(settings->PaperWidth() / kTwipsPerPoint, settings->PaperHeight() / kTwipsPerPoint);
        if (paper.width() > 0 && paper.height() > 0)
            printer->setPageSize(QPageSize(paper, QPageSize::Point, QString(), QPageSize::ExactMatch));
        printer->setPageOrientation(settings->orientation == TPrinterSettings::kLandscape ? QPageLayout::Landscape
                                                                                           : QPageLayout::Portrait);
    }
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
    ShowPrintPreview(std::move(request), NewTargetPrinter(*target));
}

int PrintTargetPages(TPrintTarget& target, QWidget* view) {
    std::unique_ptr<QPrinter> printer = NewTargetPrinter(target);
    return plat::qt::RunPrintJob(target, *printer, view, true);
}

void TPaintedPagesTarget::OnBeginPrinting(plat::PrintDevice& device, plat::PrintInfo& info) {
    plat::qt::QtPrintDevice* qt = plat::qt::AsQtDevice(device);
    if (!qt) return;
    // The real page count is known only now; the dialog's range takes it.
    SetPageCount(layout_ ? layout_(qt->Printer()) : 1);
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
