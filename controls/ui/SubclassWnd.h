#pragma once
// A hook on the events of a window that something else owns (a frame's menu events, a
// view's focus events). Any number of hooks sit on one window: the latest attached sees
// each event first, and what a hook does not handle goes on to the one attached before
// it and at last to the window itself. A hook leaves its window when it is attached to
// none, when it is destroyed, and when the window is destroyed.
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace bw::ui {

class CSubclassWnd : public QObject {
    Q_OBJECT
public:
    CSubclassWnd() = default;
    ~CSubclassWnd() override { Attach(nullptr); }

    // Hooks the window (none: leaves the one hooked); true.
    bool Attach(QWidget* window);
    QWidget* HookedWindow() const { return hooked_; }

protected:
    // True when the event is handled here and goes no further; the base hands it on.
    virtual bool WindowProc(QEvent* event) { return CallPrevious(event); }
    // The hooks attached before this one, then the window, get the event.
    bool CallPrevious(QEvent*) { return false; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QPointer<QWidget> hooked_;
};

}  // namespace bw::ui
