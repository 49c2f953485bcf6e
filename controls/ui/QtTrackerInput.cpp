#include "controls/ui/QtTrackerInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>

#include "graphics/ui/DrawContext.h"
#include "graphics/ui/DrawWidget.h"
#include "platform/qt/QtBusy.h"

namespace bw::ui {

namespace {
// Keeps the loop awake while the mouse rests, so that the last move is drawn soon.
constexpr int kKeepAliveMilliseconds = 5;
}  // namespace

TQtTrackerInput::TQtTrackerInput() {
    timer_.setInterval(kKeepAliveMilliseconds);
    connect(&timer_, &QTimer::timeout, this, [this] { Push(TTrackMessage::Kind::Timer, {}); });
}

TQtTrackerInput::~TQtTrackerInput() { Release(); }

bool TQtTrackerInput::Capture(TDrawTarget& target) {
    auto* context = dynamic_cast<TDrawContext*>(&target);
    TDrawWidget* window = context ? context->Owner() : nullptr;
    if (!window || !window->isVisible() || QWidget::mouseGrabber() || window_) return false;
    context_ = context;
    window_ = window;
    origin_ = window->mapToGlobal(QPointF(0, 0));
    queue_.clear();
    window->grabMouse();
    QCoreApplication::instance()->installEventFilter(this);
    clock_.start();
    timer_.start();
    return true;
}

void TQtTrackerInput::UpdateWindow() {
    if (!window_) return;
    window_->RedrawPending();
    window_->repaint();
}

bool TQtTrackerInput::HoldsCapture() const {
    return window_ && window_->isVisible() && QWidget::mouseGrabber() == window_.data();
}

void TQtTrackerInput::ShowDrawn() {
    if (!window_ || !context_) return;
    // Lines the context keeps back go to the surface first.
    if (context_->IsDrawing()) context_->Painter();
    window_->update();
}

bool TQtTrackerInput::NextMessage(TTrackMessage& message) {
    ShowDrawn();
    while (queue_.empty()) {
        if (!HoldsCapture()) return false;
        QEventLoop loop;
        loop_ = &loop;
        loop.exec();
        loop_ = nullptr;
    }
    message = queue_.front();
    queue_.pop_front();
    return true;
}

void TQtTrackerInput::Release() {
    timer_.stop();
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    if (window_ && QWidget::mouseGrabber() == window_.data()) window_->releaseMouse();
    if (window_) window_->update();
    window_ = nullptr;
    context_ = nullptr;
    queue_.clear();
}

void TQtTrackerInput::Push(TTrackMessage::Kind kind, const QPointF& position, int key) {
    TTrackMessage m;
    m.kind = kind;
    // The window's surface counts device pixels.
    const double ratio = window_ ? window_->PixelRatio() : 1.0;
    m.point = {static_cast<int>(std::floor(position.x() * ratio)), static_cast<int>(std::floor(position.y() * ratio))};
    m.key = key;
    m.time = static_cast<uint32_t>(clock_.elapsed());
    queue_.push_back(m);
    if (loop_) loop_->quit();
}

bool TQtTrackerInput::eventFilter(QObject* watched, QEvent* event) {
    if (!window_) return false;
    // The capture went elsewhere, or the window went away: the waiting ends.
    if (!HoldsCapture()) {
        if (loop_) loop_->quit();
        return false;
    }
    using Kind = TTrackMessage::Kind;
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            // The grab sends the mouse to the window; the events of the window system's
            // window before that are not the gesture's.
            if (watched != window_.data()) return false;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPointF at = mouse->globalPosition() - origin_;
            if (event->type() == QEvent::MouseMove) Push(Kind::MouseMove, at);
            else if (mouse->button() == Qt::LeftButton)
                Push(event->type() == QEvent::MouseButtonPress ? Kind::LeftDown
                     : event->type() == QEvent::MouseButtonRelease ? Kind::LeftUp
                                                                   : Kind::LeftDoubleClick,
                     at);
            else if (mouse->button() == Qt::RightButton && event->type() == QEvent::MouseButtonPress)
                Push(Kind::RightDown, at);
            else if (mouse->button() == Qt::RightButton && event->type() == QEvent::MouseButtonRelease)
                Push(Kind::RightUp, at);
            return true;
        }
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride: {
            if (!watched->isWidgetType()) return false;
            // A key goes to the gesture, never to a shortcut.
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            Push(Kind::KeyDown, {}, plat::qt::ProgramKeyOf(*static_cast<QKeyEvent*>(event)));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace bw::ui
