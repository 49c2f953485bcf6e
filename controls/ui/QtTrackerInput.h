#pragma once
// A gesture's messages on Qt: the window of a drawing context grabs the mouse, an
// application-wide filter takes the mouse and key events the gesture wants, a 5 ms timer
// keeps messages coming while the mouse rests, and a local event loop waits for the next
// one while Qt handles everything else (paints among them) as usual.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <deque>

#include "controls/TrackerInput.h"

namespace bw {
class TDrawContext;
class TDrawWidget;
}  // namespace bw

namespace bw::ui {

class TQtTrackerInput : public QObject, public TTrackerInput {
    Q_OBJECT
public:
    TQtTrackerInput();
    ~TQtTrackerInput() override;

    bool Capture(TDrawTarget& context) override;
    void UpdateWindow() override;
    bool NextMessage(TTrackMessage& message) override;
    void Release() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HoldsCapture() const;
    void Push(TTrackMessage::Kind kind, const QPointF& position, int key = 0);
    // What the gesture drew reaches the screen.
    void ShowDrawn();

    TDrawContext* context_ = nullptr;
    QPointer<TDrawWidget> window_;
    // Where the window's corner was on the screen when the gesture began: the mouse is
    // measured from there, so that a window moved under a mouse held still (a bar shown
    // or hidden as the press made the window active) moves no point of the gesture.
    QPointF origin_;
    QTimer timer_;
    QElapsedTimer clock_;
    QEventLoop* loop_ = nullptr;
    std::deque<TTrackMessage> queue_;
};

}  // namespace bw::ui
