/*
 * Turns a listing into pages of text. Layout takes the printer's painter and the two rectangles,
 * resets the writer, measures the font in BeginPrinting and lets the content compose itself
 * through the writing calls. Those calls share one pen position, and NewLine closes the page and
 * opens the next when a line no longer fits. Drawing goes to whatever Target answers, while widths
 * are measured on the printer during layout. The recorded writer swaps the target for a painter on
 * a QPicture, one for each page, and PrintPage plays such a picture back later.
 */
#include "print/ui/ListingWriter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <new>

#include "graphics/ui/QtDrawing.h"
#include "platform/SystemInfo.h"

namespace bw {

namespace {
// The sample whose width, over its 81 characters, is the average character width.
constexpr const char* kWidthSample =
    "The-quick1brown-fox2jumps-ove3r-the-laz4y-dog.-Th5e-quick-b6rown-fox-7jumps-ove8r";
constexpr int kWidthSampleLength = 81;

// The right and bottom edges are exclusive here. QRect's own right() is left + width - 1, so a
// rectangle at 100 with width 50 gives 150, not 149.
TIntRect ToIntRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// Where a text of `width` starts in a column.
int AlignedX(int16_t alignment, const TIntRect& column, int width) {
    // In a column from 100 to 200, a text 40 wide starts at 130 centred and at 160 right-aligned.
    // A text wider than a right-aligned column starts left of it; nothing is clipped.
    switch (alignment) {
        case TListingWriter::kCentre: return column.left + (column.right - column.left - width) / 2;
        case TListingWriter::kRight: return column.right - width;
        default: return column.left;
    }
}
}  // namespace

int TListingWriter::Layout(QPainter& printer, const QRect& paper, const QRect& margins) {
    printer_ = &printer;
    paper_ = paper;
    text_ = margins;
    // Reset is virtual: the recorded writer drops its earlier pages here, so a second layout
    // starts from an empty list.
    Reset();
    BeginPrinting();
    printer_ = nullptr;
    return pageCount_;
}

void TListingWriter::BeginPrinting() {
    TFontSpec font = font_;
    font.logFont.height = 0;  // from the point size, for the printer's resolution
    printerFont_ = ui::MakeDrawFont(font, printer_->device()->logicalDpiY());
    currentFont_ = printerFont_;
    style_ = kPlain;
    printer_->setFont(printerFont_);
    const QFontMetrics metrics(printerFont_, printer_->device());
    lineHeight_ = metrics.ascent() + metrics.descent() + metrics.leading();
    charWidth_ = metrics.horizontalAdvance(QString::fromLatin1(kWidthSample)) / kWidthSampleLength;
    // Two lines at the foot stay free.
    text_.setBottom(text_.bottom() - 2 * lineHeight_);
    pageCount_ = 0;
    NewPage();
    content_.Compose(*this);
    EndPage();
}

void TListingWriter::NewLine() {
    // y_ is the top of a line. With a line height of 40, a gap of 2 and the text bottom at 1100,
    // the limit is 1060: a next line at 1058 stays on the page, one at 1060 opens a new page.
    const int next = y_ + GetLineGap() + lineHeight_;
    const int textBottom = text_.top() + text_.height();
    if (next < textBottom - lineHeight_) {
        x_ = text_.left();
        y_ = next;
        return;
    }
    EndPage();
    NewPage();
}

void TListingWriter::NewPage() {
    if (newPageDepth_ > 0) return;  // a page's own start writes lines of its own
    ++newPageDepth_;
    ++pageCount_;
    // The pen is placed before the content's StartPage runs, so whatever that call writes or moves
    // decides where the body begins.
    x_ = text_.left();
    y_ = text_.top() + lineHeight_;
    StartPage();
    content_.StartPage(text_, pageCount_);
    --newPageDepth_;
}

// Texts are drawn at a point: a picture that records a text in a rectangle loses the
// lines drawn after it when played back.
int TListingWriter::DrawTextAt(int x, const std::string& text) {
    QPainter* target = Target();
    if (!target) return 0;
    const QString line = QString::fromStdString(text);
    const QFontMetrics metrics(currentFont_, MeasuringDevice());
    target->drawText(QPoint(x, y_ + metrics.ascent()), line);
    return metrics.horizontalAdvance(line);
}

QPaintDevice* TListingWriter::MeasuringDevice() const {
    const QPainter* painter = printer_ ? printer_ : page_;
    return painter ? painter->device() : nullptr;
}

int TListingWriter::TextWidth(const std::string& text) const {
    return QFontMetrics(currentFont_, MeasuringDevice()).horizontalAdvance(QString::fromStdString(text));
}

void TListingWriter::DrawOn(QPainter* painter) {
    page_ = painter;
    if (page_ && !printer_) page_->setFont(currentFont_);
}

void TListingWriter::WriteLine(const std::string& text) {
    x_ += DrawTextAt(x_, text);
    NewLine();
}

void TListingWriter::DrawRule() {
    // The pen moves even without a target, so the layout is the same whether or not the page is
    // drawn.
    y_ += lineHeight_;
    if (QPainter* target = Target()) target->drawLine(x_, y_, text_.left() + text_.width(), y_);
    NewLine();
}

void TListingWriter::SetFontStyle(int style, int points) {
    style_ = style;
    // Each call starts again from the listing font, so styles replace one another: bold followed
    // by italic gives italic only. The line height stays that of the listing font.
    currentFont_ = printerFont_;
    currentFont_.setBold((style & kBold) != 0 || printerFont_.bold());
    currentFont_.setItalic((style & kItalic) != 0 || printerFont_.italic());
    currentFont_.setUnderline((style & kUnderline) != 0 || printerFont_.underline());
    if (points != 0 && MeasuringDevice())
        currentFont_.setPixelSize(
            std::max(1, printerFont_.pixelSize() + plat::PointsToPixels(points, MeasuringDevice()->logicalDpiY())));
    if (QPainter* target = Target()) target->setFont(currentFont_);
}

void TListingWriter::SetEqualColumns(int n) { columns_.SetEqual(n, ToIntRect(text_), lineHeight_); }

void TListingWriter::SetWeightedColumns(int n, const std::vector<double>& weights) {
    columns_.SetWeighted(n, weights, ToIntRect(text_), lineHeight_);
}

void TListingWriter::DrawCell(const std::string& text, int column, int16_t alignment) {
    if (!Target()) return;
    DrawTextAt(AlignedX(alignment, columns_.Column(column), TextWidth(text)), text);
}

void TListingWriter::DrawTextIn(const std::string& text, const TIntRect& box, int16_t alignment) {
    QPainter* target = Target();
    if (!target) return;
    const QFontMetrics metrics(currentFont_, MeasuringDevice());
    const int baseline = box.top + (box.bottom - box.top - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
    target->drawText(QPoint(AlignedX(alignment, box, TextWidth(text)), baseline), QString::fromStdString(text));
}

// --- Recorded pages ---------------------------------------------------------------------

TRecordedListingWriter::~TRecordedListingWriter() { EndPage(); }

void TRecordedListingWriter::Reset() {
    // The painter must end before the picture it paints on is destroyed by the clear.
    EndPage();
    pages_.clear();
    incomplete_ = false;
}

bool TRecordedListingWriter::AddPage() {
    try {
        pages_.push_back(std::make_unique<QPicture>());
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void TRecordedListingWriter::StartPage() {
    // After one failure no later page is recorded. Target then answers null, so the layout runs on
    // and counts pages without drawing, and PageCount can exceed RecordedPages.
    if (incomplete_ || !AddPage()) {
        incomplete_ = true;
        return;
    }
    QPicture& page = *pages_.back();
    page.setBoundingRect(PageRect());
    recording_ = std::make_unique<QPainter>(&page);
    recording_->setFont(CurrentFont());
    recording_->setPen(Qt::black);
}

void TRecordedListingWriter::EndPage() {
    if (recording_) recording_->end();
    recording_.reset();
}

void TRecordedListingWriter::PrintPage(QPainter& painter, int page) {
    if (page <= 0 || page > RecordedPages()) return;
    const QPicture& picture = *pages_[static_cast<size_t>(page - 1)];
    // Playing back scales a picture from its own resolution to the device's; the page was
    // recorded in the printer's pixels already.
    painter.save();
    // With a picture at 96 dpi and a device at 600, playback enlarges by 6.25 and this scale of
    // 0.16 cancels it.
    painter.scale(double(picture.logicalDpiX()) / painter.device()->logicalDpiX(),
                  double(picture.logicalDpiY()) / painter.device()->logicalDpiY());
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

}  // namespace bw
