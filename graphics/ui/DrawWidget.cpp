#include "graphics/ui/DrawWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

#include "graphics/DrawScopes.h"
#include "graphics/ui/QtDrawing.h"

namespace bw {

namespace {
constexpr double kInchesPerMetre = 1.0 / 0.0254;
}

TDrawWidget::TDrawWidget(QWidget* parent) : QWidget(parent), context_(this) {
    // The surface covers the whole window: nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TDrawWidget::~TDrawWidget() = default;

double TDrawWidget::PixelRatio() const { return devicePixelRatioF(); }

TIntPoint TDrawWidget::DevicePoint(const QPointF& p) const {
    const double ratio = PixelRatio();
    return {static_cast<int>(std::floor(p.x() * ratio)), static_cast<int>(std::floor(p.y() * ratio))};
}

QSize TDrawWidget::DeviceSize() const {
    const double ratio = PixelRatio();
    return {std::max(1, static_cast<int>(std::lround(width() * ratio))),
            std::max(1, static_cast<int>(std::lround(height() * ratio)))};
}

TIntRect TDrawWidget::ClientRect() const {
    const QSize size = surface_.isNull() ? DeviceSize() : surface_.size();
    return {0, 0, size.width(), size.height()};
}

void TDrawWidget::MakeSurface() {
    // A surface that a gesture or a drawing paints on stays until the drawing ends: the
    // window may be tiled anew meanwhile (a bar shown or hidden), and the next paint
    // makes the new one.
    if (context_.IsDrawing()) return;
    // A new size, or a screen of another resolution, makes a new surface.
    const QSize size = DeviceSize();
    if (surface_.size() == size && std::abs(surface_.devicePixelRatio() - PixelRatio()) < 1e-9) return;
    surface_ = QImage(size, QImage::Format_RGB32);
    const double ratio = PixelRatio();
    surface_.setDevicePixelRatio(ratio);
    // The surface's resolution counts its own pixels, so that sizes in points come out
    // the same on every screen.
    surface_.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() * ratio * kInchesPerMetre)));
    surface_.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() * ratio * kInchesPerMetre)));
    surface_.fill(ui::ToQColor(context_.GetBackColour()));
    pending_ = QRegion(0, 0, size.width(), size.height());
    erasePending_ = true;
}

void TDrawWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    MakeSurface();
}

void TDrawWidget::InvalidateSurface(const TIntRect* rect, bool erase) {
    const TIntRect client = ClientRect();
    const QRect all = ui::ToQRect(client);
    pending_ += rect ? ui::ToQRect(*rect).intersected(all) : all;
    erasePending_ = erasePending_ || erase;
    update();
}

void TDrawWidget::ValidateSurface(const TIntRect* rect) {
    if (rect) pending_ -= ui::ToQRect(*rect);
    else pending_ = QRegion();
    if (pending_.isEmpty()) erasePending_ = false;
}

void TDrawWidget::RedrawPending() {
    MakeSurface();
    if (pending_.isEmpty()) return;
    const TIntRect area = ui::FromQRect(pending_.boundingRect());
    const bool erase = erasePending_;
    pending_ = QRegion();
    erasePending_ = false;
    redrawing_ = true;
    {
        TDrawScope scope(&context_);
        TDrawClipScope clip;
        clip.Set(area);
        if (erase) context_.FillRectColour(area, context_.GetBackColour());
        DrawSurface();
    }
    redrawing_ = false;
    // Drawn outside a paint, the new picture still has to reach the screen.
    if (!inPaint_) update();
}

void TDrawWidget::SurfaceDrawn() {
    // A redraw of the pending part asks for its paint itself.
    if (!redrawing_) update();
}

void TDrawWidget::ShowSurfaceNow() {
    if (inPaint_ || redrawing_ || !isVisible()) return;
    showingNow_ = true;
    repaint();
    showingNow_ = false;
}

void TDrawWidget::paintEvent(QPaintEvent* event) {
    inPaint_ = true;
    if (!showingNow_) RedrawPending();
    inPaint_ = false;
    QPainter painter(this);
    const QRect exposed = event->rect();
    const double ratio = PixelRatio();
    const QRectF source(exposed.x() * ratio, exposed.y() * ratio, exposed.width() * ratio, exposed.height() * ratio);
    painter.drawImage(QRectF(exposed), surface_, source);
}

}  // namespace bw
