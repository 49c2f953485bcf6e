/*
 * Connects one graph to the widget's events. The graph is built on the widget's drawing context
 * and client area, and DrawSurface repaints it. Until CreateGraph has run there is no graph, so
 * the handlers test for it and leave the event to the base class.
 */
#include "plot/ui/GraphWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "graphics/Picture.h"
#include "graphics/ui/PictureOutput.h"
#include "graphics/ui/QtDrawing.h"

namespace bw::ui {

TGraphWidget::TGraphWidget(QWidget* parent) : TDrawWidget(parent) {
    // Without tracking, Qt sends move events only while a button is held, and the pointer shape
    // would not follow a hovering mouse.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    DrawContext().SetBackColour(FromQColor(palette().color(QPalette::Window)));
}

TGraphWidget::~TGraphWidget() = default;

TGraph& TGraphWidget::CreateGraph(TGraphDataSource& source, int kind) {
    // A second call destroys the earlier graph, so references and pointers to it become invalid.
    graph_ = std::make_unique<TGraph>(DrawContext(), ClientRect(), kind, source);
    InvalidateSurface(nullptr, true);
    return *graph_;
}

bool TGraphWidget::CopyToClipboard() {
    if (!graph_) return false;
    TgmPicture picture;
    return graph_->RecordPicture(picture) && CopyPictureToClipboard(picture);
}

void TGraphWidget::DrawSurface() {
    if (graph_) graph_->Draw();
}

void TGraphWidget::mousePressEvent(QMouseEvent* event) {
    const TIntPoint p = DevicePoint(event->position());
    if (event->button() == Qt::LeftButton && graph_ && graph_->TrackCursor(p.x, p.y)) {
        SurfaceDrawn();
        return;
    }
    TDrawWidget::mousePressEvent(event);
}

void TGraphWidget::mouseMoveEvent(QMouseEvent* event) {
    if (graph_) graph_->UpdateCursorShape();
    TDrawWidget::mouseMoveEvent(event);
}

void TGraphWidget::resizeEvent(QResizeEvent* event) {
    TDrawWidget::resizeEvent(event);
    if (graph_) graph_->SetRect(ClientRect());
}

void TGraphWidget::keyPressEvent(QKeyEvent* event) {
    // If nothing could be copied, the key press goes on to the base class.
    if (event->matches(QKeySequence::Copy) && CopyToClipboard()) return;
    TDrawWidget::keyPressEvent(event);
}

}  // namespace bw::ui
