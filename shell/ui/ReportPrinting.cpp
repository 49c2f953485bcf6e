#include "shell/ui/ReportPrinting.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/qt/QtPrinting.h"
#include "report/ui/RichTextDocument.h"

namespace bw {

namespace {
QRect ToQRect(const TIntRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)); }

// The page within the page setup's margins; the printable area without printer settings.
QRect MarginsOf(TPrintPage& page) {
    return ToQRect(page.GetPrinterSettings() ? page.SetDrawRectToMargins() : page.GetDrawRect());
}

// The layout takes a paragraph's side margins and first-line indent in the pixels of the
// device it lays out on, where it scales the rest (list indents, tab stops, pictures,
// tables) from the screen's; the report's indents are the screen's, so on the printer
// they are scaled here.
void ScaleIndentsToDevice(QTextDocument& document, const QPaintDevice& device) {
    const double scale = device.logicalDpiX() * TwipsPerPixel() / 1440.0;
    if (scale == 1.0) return;
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.leftMargin() == 0 && format.rightMargin() == 0 && format.textIndent() == 0) continue;
        format.setLeftMargin(format.leftMargin() * scale);
        format.setRightMargin(format.rightMargin() * scale);
        format.setTextIndent(format.textIndent() * scale);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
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
    // Every page has the same titles' height: the body of page 1 is the body of each,
    // measured with the titles' texts, without which a title takes no room.
    titles_.Prepare();
    titles_.PreparePageItem(1);
    body_ = titles_.DrawTitles(qt->Painter(), margins, false);
    pages_.reset(text->clone());
    pages_->documentLayout()->setPaintDevice(&qt->Printer());
    ScaleIndentsToDevice(*pages_, qt->Printer());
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
