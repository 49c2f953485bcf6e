/*
 * Carries a listing from hand-over to paper. PrintContent keeps it and opens the preview;
 * OnBeginPrinting lays it out for the device and sets the page count; OnPrint then draws one page
 * of it with its titles. The layout must come first, since the page count it yields is what the
 * titles show.
 */
#include "print/ui/PrintListView.h"

#include <QPainter>

#include "controls/Messages.h"
#include "controls/Progress.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "graphics/ui/QtDrawing.h"
#include "platform/qt/QtPrinting.h"
#include "print/PrinterSettings.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// Right and bottom are exclusive in TIntRect: {10, 20, 110, 220} becomes a QRect 100 wide and 200
// high.
QRect ToQRect(const TIntRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }
}  // namespace

TPrintListViewBase::TPrintListViewBase(const TPrinterSettings* settings) : TPrintTarget(settings) {
    SetPageTitles(&titles_);
    // Names no document or file, so the titles fall back on the program's installed document. The
    // callback holds this object's address and reads the count and title afresh at each call.
    titles_.source = [this] {
        TPageTitleSource source;
        source.pageCount = GetPageCount();
        source.frameText = title;
        return source;
    };
}

TPrintListViewBase::~TPrintListViewBase() = default;

void TPrintListViewBase::PrintContent(std::unique_ptr<TListingContent> content) {
    content_ = std::move(content);
    if (openPreview) openPreview();
}

void TPrintListViewBase::OnBeginPrinting(plat::PrintDevice& device, plat::PrintInfo& info) {
    plat::qt::QtPrintDevice* qt = plat::qt::AsQtDevice(device);
    // With no listing the page count and range stay untouched.
    if (!content_ || !qt) return;
    const TStatusMessage busy({});
    TPrintPage page(&info, &device, GetPrinterSettings());
    page.PrepareDC();
    const QRect paper = ToQRect(page.GetPhysicalPageRect());
    const QRect text = ToQRect(page.SetDrawRectToMargins());
    TListingWriter& writer = content_->Writer();
    SetPageCount(writer.Layout(qt->Painter(), paper, text));
    info.dialog.maxPage = GetPageCount();
    // A listing whose later pages could not be kept says so instead of printing blanks.
    if (const auto* recorded = dynamic_cast<const TRecordedListingWriter*>(&writer); recorded && recorded->Incomplete()) {
        // If 40 pages were laid out but 25 recorded, the range ends at 25; with none recorded it
        // still ends at 1.
        info.dialog.maxPage = std::max(1, recorded->RecordedPages());
        MessageByIdWithArgs(texts::ListingMessages::IncompleteListing, FormatInteger(recorded->RecordedPages()), {}, {},
                            {}, MB_OK, MB_ICONEXCLAMATION);
    }
}

void TPrintListViewBase::OnPrint(plat::PrintDevice& device, plat::PrintInfo& info) {
    plat::qt::QtPrintDevice* qt = plat::qt::AsQtDevice(device);
    if (!qt) return;
    QPainter& painter = qt->Painter();
    TPrintPage page(&info, &device, GetPrinterSettings());
    const QRect body = ToQRect(page.SetDrawRectToMargins());
    page.DrawPageFrame();
    // Without a listing the page still gets its frame and titles.
    if (content_) content_->PrintPage(painter, info.currentPage);
    // The titles in the listing font, for this printer's resolution.
    if (const TPrinterSettings* settings = GetPrinterSettings()) {
        TFontSpec font = settings->font;
        // Changes a copy; the settings keep their height.
        font.logFont.height = 0;
        painter.save();
        // Must precede PrintTitles, which measures its rows with the painter's current font.
        painter.setFont(ui::MakeDrawFont(font, painter.device()->logicalDpiY()));
        const QRect rest = titles_.PrintTitles(painter, body, info.currentPage);
        // Left plus width restores the exclusive right edge; QRect::right() would be one short.
        page.SetDrawRect({rest.left(), rest.top(), rest.left() + rest.width(), rest.top() + rest.height()});
        painter.restore();
    }
}

}  // namespace bw
