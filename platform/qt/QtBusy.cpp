#include "platform/qt/QtBusy.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <utility>

#include "platform/KeyState.h"

namespace plat::qt {

namespace {

bool IsKeyEvent(QEvent::Type t) {
    switch (t) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
    }
}

bool IsPointerEvent(QEvent::Type t) {
    switch (t) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::HoverMove:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::ContextMenu:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Close:  // the close box of a window: a request of the user like a click
            return true;
        default:
            return false;
    }
}

bool IsPaintEvent(QEvent::Type t) {
    return t == QEvent::Paint || t == QEvent::UpdateRequest || t == QEvent::UpdateLater;
}

// The window of a top-level widget: its paint is the window system's expose, which only
// shows again what the widgets last painted.
bool IsTopLevelWidgetWindow(QObject* watched) {
    auto* window = qobject_cast<QWindow*>(watched);
    if (window == nullptr) return false;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window) return true;
    return false;
}

}  // namespace

int ProgramKeyOf(int qtKey) {
    if (qtKey == Qt::Key_Escape) return 27;
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) return 13;
    if (qtKey == Qt::Key_Space) return Key::Space;
    if (qtKey == Qt::Key_Left) return Key::Left;
    if (qtKey == Qt::Key_Up) return Key::Up;
    if (qtKey == Qt::Key_Right) return Key::Right;
    if (qtKey == Qt::Key_Down) return Key::Down;
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    return 0xFF;
}

int ProgramKeyOf(const QKeyEvent& event) {
    if (event.modifiers() & Qt::KeypadModifier) {
        if (event.key() == Qt::Key_Plus) return Key::Add;
        if (event.key() == Qt::Key_Minus) return Key::Subtract;
    }
    return ProgramKeyOf(event.key());
}

HeldInput::~HeldInput() { Disengage(); }

void HeldInput::Engage(QWidget* passWindow, bool passInput) {
    pass_ = passWindow;
    passInput_ = passInput;
    if (engaged_ || !QCoreApplication::instance()) return;
    QCoreApplication::instance()->installEventFilter(this);
    engaged_ = true;
}

void HeldInput::Disengage() {
    if (!engaged_) return;
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    engaged_ = false;
    pass_ = nullptr;
}

void HeldInput::Collect(QWidget* passWindow, bool passInput) {
    if (!QCoreApplication::instance() || engaged_) return;
    Engage(passWindow, passInput);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    Disengage();
}

void HeldInput::RepaintHeld() {
    const auto widgets = std::exchange(heldWidgets_, {});
    const auto windows = std::exchange(heldWindows_, {});
    // Painted now: the request that was eaten leaves the widget's window waiting for it,
    // so that a new update() would ask for nothing.
    for (const QPointer<QWidget>& w : widgets)
        if (w && w->isVisible()) w->repaint();
    for (const QPointer<QWindow>& w : windows)
        if (w) w->requestUpdate();
}

bool HeldInput::Passes(QObject* watched) const {
    if (!pass_) return false;
    if (watched == pass_->windowHandle()) return true;
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == pass_.data();
}

bool HeldInput::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    const bool input = IsKeyEvent(t) || IsPointerEvent(t);
    const bool paint = IsPaintEvent(t);
    if (!input && !paint && t != QEvent::Timer) return false;
    if (Passes(watched) && (paint || (input && passInput_) || t == QEvent::Timer)) return false;
    // Held, an expose would be lost: nothing is marked dirty for it to be painted again
    // later, and the part a closed dialog uncovered would keep the dialog's picture. The
    // widgets' own paints it asks for are still held.
    if (t == QEvent::Paint && IsTopLevelWidgetWindow(watched)) return false;
    if (t == QEvent::KeyPress) {
        keys.push_back(ProgramKeyOf(*static_cast<QKeyEvent*>(event)));
    } else if (t == QEvent::MouseButtonPress || t == QEvent::NonClientAreaMouseButtonPress) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) leftClick = true;
    } else if (paint) {
        if (auto* w = qobject_cast<QWidget*>(watched)) {
            if (!heldWidgets_.contains(w)) heldWidgets_.push_back(w);
        } else if (auto* win = qobject_cast<QWindow*>(watched)) {
            if (!heldWindows_.contains(win)) heldWindows_.push_back(win);
        }
    }
    // A timer event eaten here comes round again at its next interval.
    return true;
}

int64_t QtBusyInput::SteadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void QtBusyInput::BeginWaitCursor() {
    if (cursorDepth_++ == 0 && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtBusyInput::EndWaitCursor() {
    if (cursorDepth_ > 0 && --cursorDepth_ == 0 && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
}

void QtBusyInput::RestoreWaitCursor() {
    if (cursorDepth_ > 0 && QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
}

void QtBusyInput::ShowArrowCursor(bool) {
    // Once the wait cursor's override is gone Qt shows every window's own cursor at
    // once, whether or not the window has the focus: nothing more to do.
}

int QtBusyInput::TakeKeyDown() {
    // The window that the operation itself shows (the progress window) keeps its
    // input, so its Cancel still works.
    held_.Collect(QApplication::activeModalWidget(), true);
    if (held_.keys.empty()) return 0;
    const int key = held_.keys.front();
    held_.keys.pop_front();
    return key;
}

bool QtBusyInput::TakeLeftClick() { return std::exchange(held_.leftClick, false); }

void QtBusyInput::BusyEnded() {
    held_.keys.clear();
    held_.leftClick = false;
    held_.RepaintHeld();
}

}  // namespace plat::qt
