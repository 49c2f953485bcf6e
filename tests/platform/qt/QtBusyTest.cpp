// The paints a busy state's poll holds: a window that asks for its paint while the
// operation polls (what a closed dialog uncovered) is painted once the polls end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QWindow>
#include <QWidget>

#include "platform/qt/QtBusy.h"
#include "tests/support/QtTestApplication.h"

namespace plat::qt {
namespace {

class CountedPaints : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// A small window on screen with its first paints done.
void ShowPainted(CountedPaints& window) {
    window.resize(120, 80);
    window.show();
    QApplication::processEvents();
    QApplication::processEvents();
}

TEST(QtBusy, APaintHeldByThePollIsMadeWhenThePollsEnd) {
    bw::test::TestApp();
    CountedPaints window;
    ShowPainted(window);
    const int shown = window.paints;

    QtBusyInput busy;
    window.update();  // uncovered while the operation runs
    EXPECT_EQ(busy.TakeKeyDown(), 0);
    EXPECT_EQ(window.paints, shown) << "held while the operation polls";
    busy.BusyEnded();
    QApplication::processEvents();
    EXPECT_GT(window.paints, shown) << "painted once the polls ended";
    const int given = window.paints;
    window.update();
    QApplication::processEvents();
    EXPECT_GT(window.paints, given) << "and it paints on request again";
}

// Counts the paints that reach a window.
class PaintsReaching : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The window system's expose of a shown window (a dialog closed over it) comes to its
// window as a paint that nothing marks dirty again: it is not held, so the window shows
// at once what its widgets last painted.
TEST(QtBusy, AnExposeReachesTheWindowWhileThePollHoldsPaints) {
    bw::test::TestApp();
    CountedPaints window;
    ShowPainted(window);
    PaintsReaching reaching;
    window.windowHandle()->installEventFilter(&reaching);

    QtBusyInput busy;
    QApplication::postEvent(window.windowHandle(), new QPaintEvent(QRect(0, 0, 120, 80)));
    EXPECT_EQ(busy.TakeKeyDown(), 0);
    EXPECT_EQ(reaching.paints, 1) << "the expose was held";
    busy.BusyEnded();
}

}  // namespace
}  // namespace plat::qt
