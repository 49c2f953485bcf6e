/*
 * Draws a paragraph ruler for a text edit and lets the mouse drag its indents and tab stops. On
 * idle passes, Update compares the page, unit, paragraph indents and scroll position with those
 * last shown and repaints when one differs. A press hands control to markers_, and while it tracks
 * a marker Update stands still and a dotted line follows in the text. The release writes the
 * indents to the selection, then reads the paragraph back as the new shown state.
 */
#include "shell/ui/RulerBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include "graphics/FontTable.h"
#include "platform/SystemInfo.h"
#include "platform/qt/QtPlatform.h"
#include "report/ReportEditor.h"
#include "resources/icons/ruler_block.xpm"
#include "resources/icons/ruler_down.xpm"
#include "resources/icons/ruler_tab.xpm"
#include "resources/icons/ruler_up.xpm"
#include "report/ui/ReportFormats.h"

namespace bw {

namespace {

constexpr int kBandTop = TRulerMarkers::kBandTop;
// Counted from kBandTop, since paintEvent moves the painter there before the ticks are drawn.
constexpr int kTickCentre = 8;
constexpr int kFontPixels = 8;

// The images are drawn in the classic button colours; each is shown in the palette's.
QPixmap MappedImage(const char* const xpm[], const QPalette& palette) {
    // In a 32-bit format setPixel takes a colour; in an indexed image it would take an index into
    // the colour table.
    QImage image = QPixmap(xpm).toImage().convertToFormat(QImage::Format_ARGB32);
    const struct {
        QRgb drawn;
        QPalette::ColorRole role;
    } map[] = {{qRgb(0, 0, 0), QPalette::ButtonText},
               {qRgb(255, 255, 255), QPalette::Light},
               {qRgb(192, 192, 192), QPalette::Button},
               {qRgb(128, 128, 128), QPalette::Dark}};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The comparisons use the pixel as first read, so a replaced colour is not mapped
            // again. If ButtonText is white, a black pixel turns white and is not then taken for
            // the drawn white and given Light.
            const QRgb pixel = image.pixel(x, y);
            // A clear pixel can have the colour bits of black; without this test it would become
            // an opaque ButtonText.
            if (qAlpha(pixel) == 0) continue;
            for (const auto& m : map)
                if ((pixel & RGB_MASK) == (m.drawn & RGB_MASK)) image.setPixel(x, y, palette.color(m.role).rgb());
        }
    return QPixmap::fromImage(image);
}

TRulerMarkers::TSize SizeOf(const QPixmap& p) { return {p.width(), p.height()}; }

}  // namespace

// A dotted line down the text, where the dragged marker would put its indent or tab.
class TDragLine : public QWidget {
public:
    explicit TDragLine(QWidget* parent) : QWidget(parent) {
        // The line lies over the text, so mouse events must pass through to what is beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // An explicit hide keeps Qt from showing the line along with its parent.
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        painter.drawLine(0, 0, 0, height());
    }
};

// The drag line is a child of the edit's viewport, which owns it. The edit is held by reference
// and read on idle passes, so it must outlive them.
TRulerBar::TRulerBar(QTextEdit& text, QWidget* parent)
    : QWidget(parent), text_(text), dragLine_(new TDragLine(text.viewport())) {
    setObjectName(QStringLiteral("ruler"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setCursor(Qt::ArrowCursor);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    const plat::TSystemInfo& system = plat::GetSystemInfo();
    // When the system reports no resolution, the widget's own is used.
    scale_.dpi = system.logicalDpiX > 0 ? system.logicalDpiX : logicalDpiX();
    // The oldest systems' text had no sunken edge for the ruler to lead into.
    sunkenEdge_ = system.osKind != 1;
    QFont font(QString::fromStdString(GetTableFont(FontEntry::Default).logFont.FaceName()));
    font.setPixelSize(kFontPixels);
    setFont(font);
    LoadImages();
    // Changes of caret, format and scrolling are found by this polling, not by signals from the
    // edit. A hidden ruler skips the work.
    idle_ = std::make_unique<plat::qt::IdleHook>([this] {
        if (isVisible()) Update();
    });
}

TRulerBar::~TRulerBar() = default;

const QWidget* TRulerBar::DragLine() const { return dragLine_->isVisible() ? dragLine_ : nullptr; }

QSize TRulerBar::sizeHint() const { return {QWidget::sizeHint().width(), kHeight}; }

// The image sizes go to markers_ in the same step, so its idea of the markers matches the images
// drawn.
void TRulerBar::LoadImages() {
    block_ = MappedImage(ruler_block_xpm, palette());
    up_ = MappedImage(ruler_up_xpm, palette());
    down_ = MappedImage(ruler_down_xpm, palette());
    tab_ = MappedImage(ruler_tab_xpm, palette());
    markers_.SetImageSizes(SizeOf(block_), SizeOf(up_), SizeOf(down_), SizeOf(tab_));
}

void TRulerBar::changeEvent(QEvent* event) {
    // The pixmaps hold the old palette's colours, so a repaint alone would not recolour them.
    if (event->type() == QEvent::PaletteChange) {
        LoadImages();
        update();
    }
    QWidget::changeEvent(event);
}

int TRulerBar::TextOrigin() const {
    // The text starts the document's margin into the edit's viewport, before scrolling.
    const QPoint start(static_cast<int>(text_.document()->documentMargin()), 0);
    // Goes by way of screen coordinates because the ruler does not lie inside the viewport.
    return mapFromGlobal(text_.viewport()->mapToGlobal(start)).x();
}

void TRulerBar::Update() {
    // During a drag, Show would put the markers back at the indents the document still has.
    if (markers_.Tracked()) return;
    bool changed = false;
    const TRulerPage page = page_ ? page_() : TRulerPage{};
    if (page != shownPage_) {
        shownPage_ = page;
        changed = true;
    }
    const TRulerUnit unit = RulerUnitOf(units_ ? units_() : units::kUnset);
    if (unit.twipsPerUnit != unit_.twipsPerUnit) {
        unit_ = unit;
        changed = true;
    }
    const TParaIndents indents = ParaIndentsOf(TSelectionFormat(text_).GetParaFormat());
    // A new page or unit shows the markers again even when the indents are the same.
    if (changed || indents != shownIndents_) {
        shownIndents_ = indents;
        markers_.Show(indents, shownPage_);
        changed = true;
    }
    // Starts from the current scale to keep its dpi; just the origin and scroll are read anew. A
    // difference here needs no Show, because the markers' pixels are worked out from the scale
    // when painting.
    TRulerScale scale = scale_;
    scale.origin = TextOrigin();
    scale.scroll = text_.horizontalScrollBar()->value();
    if (scale != scale_) {
        scale_ = scale;
        changed = true;
    }
    if (changed) update();
}

void TRulerBar::paintEvent(QPaintEvent*) {
    // Without a usable unit there is no scale to draw; mousePressEvent refuses such a press too.
    if (unit_.twipsPerUnit <= 0) return;
    QPainter painter(this);
    DrawBand(painter);
    // From here x counts from the start of the text: with origin 10 and scroll 30, a mark at 50
    // lands on the widget's x 30. DrawBand comes before this because it works in widget
    // coordinates and makes its own shift.
    painter.translate(scale_.origin - scale_.scroll, kBandTop);
    DrawTicks(painter);
    for (const TRulerMarker& tab : markers_.Tabs())
        if (tab.Position() != 0) DrawMarker(painter, tab, tab_);
    painter.setPen(palette().color(QPalette::Dark));
    for (int mark : DefaultTabMarks(markers_.TabPositions(), shownPage_)) {
        const int x = scale_.Pixels(mark);
        painter.drawLine(x, 16, x, 17);
    }
    // Later markers are painted over earlier ones where they meet.
    DrawMarker(painter, markers_.LeftIndent(), block_);
    DrawMarker(painter, markers_.LeftIndent().Triangle(), up_);
    DrawMarker(painter, markers_.FirstLine(), down_);
    DrawMarker(painter, markers_.RightIndent(), up_);
}

void TRulerBar::DrawBand(QPainter& painter) const {
    const QPalette& p = palette();
    // Below the band, in the bar's whole width: a strip of button face, then the top of
    // the text's sunken edge.
    painter.fillRect(QRect(0, kBandTop + 17, width(), 3), p.color(QPalette::Button));
    painter.fillRect(QRect(0, kBandTop + 21, width(), 6), p.color(QPalette::Base));
    // The sunken edge is two nested lines at the top and sides, and its bottom is left open so
    // that it runs on into the text below. The other branch draws two flat lines instead.
    if (sunkenEdge_) {
        painter.setPen(p.color(QPalette::Dark));
        painter.drawLine(0, kBandTop + 21, width() - 1, kBandTop + 21);
        painter.drawLine(0, kBandTop + 21, 0, height() - 1);
        painter.setPen(p.color(QPalette::Shadow));
        painter.drawLine(1, kBandTop + 22, width() - 2, kBandTop + 22);
        painter.drawLine(1, kBandTop + 22, 1, height() - 1);
        painter.setPen(p.color(QPalette::Light));
        painter.drawLine(width() - 1, kBandTop + 21, width() - 1, height() - 1);
        painter.setPen(p.color(QPalette::Button));
        painter.drawLine(width() - 2, kBandTop + 22, width() - 2, height() - 1);
    } else {
        painter.setPen(p.color(QPalette::Dark));
        painter.drawLine(0, kBandTop + 19, width() - 1, kBandTop + 19);
        painter.setPen(p.color(QPalette::Shadow));
        painter.drawLine(0, kBandTop + 20, width() - 1, kBandTop + 20);
    }

    // The band: the writing area up to the right margin, button face past it to the
    // paper's end.
    painter.save();
    painter.translate(scale_.origin - scale_.scroll, kBandTop);
    // The fills leave room for the lines between them. With w 600 and end 700, the writing area
    // fills x 1 to 598, the margin line is at 600 with a light line at 601, the button face fills
    // 602 to 698 and the paper's edge is at 699.
    const int w = scale_.Pixels(shownPage_.TextWidth());
    const int end = scale_.Pixels(shownPage_.PaperEnd());
    painter.fillRect(QRect(1, 2, w - 2, 13), p.color(QPalette::Base));
    painter.fillRect(QRect(w + 2, 2, end - w - 3, 13), p.color(QPalette::Button));
    painter.setPen(p.color(QPalette::Dark));
    painter.drawLine(0, 0, end - 1, 0);
    painter.drawLine(end - 1, 0, end - 1, 15);
    painter.setPen(p.color(QPalette::Shadow));
    painter.drawLine(0, 1, 0, 15);
    painter.drawLine(0, 1, w, 1);
    painter.setPen(p.color(QPalette::Text));
    painter.drawLine(w, 1, w, 15);
    painter.setPen(p.color(QPalette::Base));
    painter.drawLine(w + 1, 2, w + 1, 15);
    painter.restore();
}

void TRulerBar::DrawTicks(QPainter& painter) const {
    painter.setPen(palette().color(QPalette::Text));
    for (const TRulerTick& tick : RulerTicks(unit_, shownPage_)) {
        const int x = scale_.Pixels(tick.twips);
        switch (tick.kind) {
            case TRulerTick::TKind::Small: painter.drawLine(x, kTickCentre - 1, x, kTickCentre); break;
            case TRulerTick::TKind::Medium: painter.drawLine(x, kTickCentre - 2, x, kTickCentre + 2); break;
            case TRulerTick::TKind::Number:
                // The box is there to centre the number on its tick; it is 20 pixels to either
                // side of x.
                painter.drawText(QRect(x - 20, kTickCentre - 10, 40, 20), Qt::AlignCenter,
                                 QString::fromStdString(tick.text));
                break;
        }
    }
}

void TRulerBar::DrawMarker(QPainter& painter, const TRulerMarker& marker, const QPixmap& image) const {
    painter.drawPixmap(marker.Left(scale_), marker.Top(), image);
}

void TRulerBar::ShowDragLine() {
    const TRulerMarker* marker = markers_.Tracked();
    if (!marker) return dragLine_->hide();
    // PixelOf is used as an x of the ruler itself, so it goes through the screen to the viewport's
    // coordinates. Only the x matters, as the line spans the viewport's whole height.
    const QPoint at = dragLine_->parentWidget()->mapFromGlobal(mapToGlobal(QPoint(scale_.PixelOf(marker->Position()), 0)));
    dragLine_->setGeometry(at.x(), 0, 1, dragLine_->parentWidget()->height());
    dragLine_->show();
    dragLine_->raise();
}

void TRulerBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || unit_.twipsPerUnit <= 0) return QWidget::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    if (markers_.Press(at.x(), at.y(), scale_, shownPage_)) {
        ShowDragLine();
        update();
    }
    // The press is taken even when it caught no marker.
    event->accept();
}

void TRulerBar::mouseMoveEvent(QMouseEvent* event) {
    if (!markers_.Tracked()) return QWidget::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    markers_.Move(at.x(), at.y(), scale_, shownPage_, unit_.snapGrid);
    ShowDragLine();
    // Paints at once, so that the marker keeps up with the mouse and the drag line.
    repaint();
}

// Update was held off during the drag, so shownIndents_ still has the indents from before it and
// tells whether the drag changed something.
void TRulerBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !markers_.Tracked()) return QWidget::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    const TParaIndents indents = markers_.Release(at.x(), at.y(), scale_, shownPage_, unit_.snapGrid);
    dragLine_->hide();
    TSelectionFormat selection(text_);
    // A click that moved nothing is no edit of the caret's paragraph; over a selection it
    // gives every paragraph these indents.
    if (indents != shownIndents_ || text_.textCursor().hasSelection()) selection.SetIndents(indents);
    // The paragraph as it now is: tab stops dragged onto one another are one.
    shownIndents_ = ParaIndentsOf(selection.GetParaFormat());
    // With the state stored and shown here, the next idle Update finds no difference in the
    // indents.
    markers_.Show(shownIndents_, shownPage_);
    update();
}

}  // namespace bw
