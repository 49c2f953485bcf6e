#include "shell/ui/ReportPrinting.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>

#include "platform/qt/QtPrinting.h"

namespace bw {

namespace {
QRect ToQRect(const TIntRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)); }

// The page within the page setup's margins; the printable area without printer settings.
QRect MarginsOf(TPrintPage& page) {
    return ToQRect(page.GetPrinterSettings() ? page.SetDrawRectToMargins() : page.GetDrawRect());
}
}  // namespace

TReportPrintTarget::TReportPrintTarget(std::function<const QTextDocument*()> text,
                                       std::function<std::string()> frameText)
    : text_(std::move(text)) {
    titles_.source = [this, frameText = std::move(frameText)] {
        TPageTitleSource source;
        source.pageCount = GetPageCount();
        if (frameText) source.frameText = frameText();
        return source;
    };
    SetPageTitles(&titles_);
}

void TReportPrintTarget::OnBeginPrinting(plat::PrintDevice& device, plat::PrintInfo& info) {
    plat::qt::QtPrintDevice* qt = plat::qt::AsQtDevice(device);
    const QTextDocument* text = text_ ? text_() : nullptr;
    if (!qt || !text) return;
    TPrintPage page(&info, &device, GetPrinterSettings());
    const QRect margins = MarginsOf(page);
    // Every page has the same titles' height: the body of page 1 is the body of each.
    body_ = titles_.DrawTitles(qt->Painter(), margins, false);
    pages_.reset(text->clone());
    pages_->documentLayout()->setPaintDevice(&qt->Printer());
    pages_->setDocumentMargin(0);
    pages_->setPageSize(QSizeF(std::max(1, body_.width()), std::max(1, body_.height())));
    SetPageCount(std::max(1, pages_->pageCount()));
    info.dialog.maxPage = GetPageCount();
    if (info.dialog.toPage > info.dialog.maxPage) info.dialog.toPage = info.dialog.maxPage;
}

void TReportPrintTarget::OnPrint(plat::PrintDevice& device, plat::PrintInfo& info) {
    plat::qt::QtPrintDevice* qt = plat::qt::AsQtDevice(device);
    if (!qt) return;
    TPrintPage page(&info, &device, GetPrinterSettings());
    const QRect margins = MarginsOf(page);
    page.DrawPageFrame();
    QPainter& painter = qt->Painter();
    const int number = page.GetCurrentPage();
    titles_.PrintTitles(painter, margins, number);
    if (!pages_ || number < 1 || number > GetPageCount()) return;
    const double height = pages_->pageSize().height();
    const QRectF shown(0, (number - 1) * height, pages_->pageSize().width(), height);
    painter.save();
    painter.translate(body_.left(), body_.top() - shown.top());
    pages_->drawContents(&painter, shown);
    painter.restore();
}

}  // namespace bw
