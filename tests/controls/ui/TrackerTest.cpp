/*
 * Plays mouse gestures against a small drawing view and checks the reported result, the end point
 * and the pixels left behind. The press handler runs the whole gesture in a loop of its own, so a
 * simulated press returns when the gesture is over. Moves, releases and snapshots are therefore
 * queued on timers before the press, and the assertions follow it. Each test compares the surface
 * with the picture taken in the fixture.
 */
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <functional>

#include "controls/RectTracker.h"
#include "graphics/ui/DrawWidget.h"
#include "tests/controls/ui/QtFixture.h"

namespace bw {
namespace {

using OwnControls = test::QtControlsTest;

// Runs `act` once the gesture's own loop runs, `ms` milliseconds from now.
void Later(int ms, std::function<void()> act) { QTimer::singleShot(ms, std::move(act)); }

// A view whose left press drags a line, as the model windows' fence does.
class LineView : public TDrawWidget {
public:
    using TDrawWidget::TDrawWidget;
    TLineTracker tracker;
    // Stays -1 until a press has reached the view, which tells a press that never arrived from a
    // refused gesture (0).
    int result = -1;
    TIntPoint end{0, 0};
    bool cancelled = false;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint p = event->position().toPoint();
        // Blocks until the gesture ends; `end` is filled in on the way, and the last four
        // arguments pass the view's own rectangle.
        result = TrackLine(tracker, &DrawContext(), p.x(), p.y(), end, 0, 0, width(), height());
        cancelled = tracker.Cancelled();
    }
};

class Gestures : public OwnControls {
protected:
    Gestures() : view(&main) {
        // Moves 50 ms apart count even when a busy machine delays them a little.
        view.tracker.SetMoveInterval(10);
        view.setGeometry(10, 40, 200, 150);
        view.show();
        // The surface is copied as the reference picture just below, so the window must be exposed
        // and pending drawing done first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
        view.RedrawPending();
        before = view.Surface().copy();
    }
    QRgb At(int x, int y) const { return view.Surface().pixel(x, y); }

    LineView view;
    QImage before;
};

// The timers step through a small move, a snapshot, two real moves, a second snapshot and the
// release; their gaps leave room for the move interval of 10 ms.
TEST_F(Gestures, ADragShowsItsLineOnlyPastTheThresholdAndLeavesTheSurfaceAsItWas) {
    QImage early, during;
    Later(40, [&] { QTest::mouseMove(&view, QPoint(51, 52)); });  // under 2 points
    Later(90, [&] { early = view.Surface().copy(); });
    Later(120, [&] { QTest::mouseMove(&view, QPoint(100, 80)); });
    Later(170, [&] { QTest::mouseMove(&view, QPoint(120, 90)); });
    Later(220, [&] { during = view.Surface().copy(); });
    Later(250, [&] { QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(120, 90)); });
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(50, 50));

    EXPECT_EQ(view.result, 1);
    EXPECT_EQ(view.end.x, 120);
    EXPECT_EQ(view.end.y, 90);
    EXPECT_EQ(early, before) << "a press that barely moved shows nothing";
    ASSERT_FALSE(during.isNull());
    EXPECT_NE(during.pixel(50, 50), before.pixel(50, 50)) << "the line shows where it crosses";
    EXPECT_NE(during.pixel(85, 70), before.pixel(85, 70));
    // (75, 65) lies on the first line, from (50, 50) to (100, 80). The second, to (120, 90),
    // passes x = 75 near y = 64.3 and goes through (85, 70) instead.
    EXPECT_EQ(during.pixel(75, 65), before.pixel(75, 65)) << "the line drawn before was taken away";
    EXPECT_EQ(view.Surface(), before) << "the line is taken away exactly";
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(Gestures, APressThroughTheWindowSystemStartsTheGestureToo) {
    // The window system's press holds the mouse for the window it went to; the gesture
    // still takes the mouse over.
    QWindow* window = main.windowHandle();
    // The view sits at (10, 40) in the main window, so its (50, 50) is (60, 90) there. The release
    // 40 right and 30 down must come back in view coordinates, as (90, 80).
    const QPoint at = view.mapTo(&main, QPoint(50, 50));
    Later(40, [&] { QTest::mouseMove(window, at + QPoint(30, 20)); });
    Later(100, [&] { QTest::mouseMove(window, at + QPoint(40, 30)); });
    Later(160, [&] { QTest::mouseRelease(window, Qt::LeftButton, {}, at + QPoint(40, 30)); });
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    EXPECT_EQ(view.result, 1);
    EXPECT_EQ(view.end.x, 90);
    EXPECT_EQ(view.end.y, 80);
    EXPECT_EQ(view.Surface(), before);
}

TEST_F(Gestures, EscapeCancelsTheDrag) {
    Later(40, [&] { QTest::mouseMove(&view, QPoint(90, 90)); });
    Later(90, [&] { QTest::keyClick(&view, Qt::Key_Escape); });
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(90, 90));  // after the gesture: nothing
    EXPECT_TRUE(view.cancelled);
    // A cancelled drag can still return 1, so a caller has to ask Cancelled() before using the end
    // point.
    EXPECT_EQ(view.result, 1) << "the line had been shown";
    EXPECT_EQ(view.Surface(), before);
}

TEST_F(Gestures, NoGestureStartsWhileAnotherWindowHoldsTheMouse) {
    QWidget other(&main);
    other.show();
    other.grabMouse();
    // Nothing is queued here because the refused gesture returns at once. The result 0, not -1,
    // shows that the view did get the press.
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(50, 50));
    other.releaseMouse();
    EXPECT_EQ(view.result, 0);
}

}  // namespace
}  // namespace bw
