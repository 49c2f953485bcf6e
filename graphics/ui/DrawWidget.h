#pragma once
// A window that draws through a drawing context of its own into a surface of its own
// that lasts between paints: what is drawn outside a paint (rubber bands, crosshairs,
// highlights) stays on the surface and inverting it twice takes it away exactly, and a
// repaint after the window was covered copies the surface instead of drawing the picture
// again. Only the parts invalidated are drawn again, by DrawSurface. The surface is in
// device pixels: on a high-resolution screen it holds more pixels than the window has
// logical ones, and its resolution says so.
#include <QImage>
#include <QRegion>
#include <QWidget>

#include "core/geometry/PlaneGeometry.h"
#include "core/settings/IntRect.h"
#include "graphics/ui/DrawContext.h"

namespace bw {

class TDrawWidget : public QWidget {
    Q_OBJECT
public:
    explicit TDrawWidget(QWidget* parent = nullptr);
    ~TDrawWidget() override;

    TDrawContext& DrawContext() { return context_; }
    const TDrawContext& DrawContext() const { return context_; }
    const QImage& Surface() const { return surface_; }
    QImage& Surface() { return surface_; }
    // The client area in device pixels.
    TIntRect ClientRect() const;
    double PixelRatio() const;
    // A point of the window (logical coordinates) in device pixels of the surface.
    TIntPoint DevicePoint(const QPointF& p) const;

    // The rectangle (all of the surface without one) is drawn again at the next paint,
    // erased to the background colour first when asked.
    void InvalidateSurface(const TIntRect* rect, bool erase);
    // Nothing of the rectangle (all without one) waits to be drawn again.
    void ValidateSurface(const TIntRect* rect);
    bool HasPendingDraw() const { return !pending_.isEmpty(); }
    // Draws what waits to be drawn into the surface now.
    void RedrawPending();
    // What was drawn into the surface outside a paint is to be shown.
    void SurfaceDrawn();
    // Shows the surface as it is now, without drawing what waits to be drawn.
    void ShowSurfaceNow();

protected:
    // Draws the picture through the current drawing context, which is this window's,
    // in a pass on the surface clipped to what waits to be drawn.
    virtual void DrawSurface() {}
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize DeviceSize() const;
    void MakeSurface();

    // Before the context, which reads it from its construction on.
    QImage surface_;
    QRegion pending_;
    TDrawContext context_;
    bool erasePending_ = false;
    bool redrawing_ = false;
    bool inPaint_ = false;
    bool showingNow_ = false;
};

}  // namespace bw
