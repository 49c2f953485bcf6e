// The paints a busy state's poll holds: a window that asks for its paint while the
// operation polls (what a closed dialog uncovered) is painted once the polls end.
#include <gtest/gtest.h>

#include <QApplication>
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

TEST(QtBusy, APaintHeldByThePollIsMadeWhenThePollsEnd) {
    bw::test::TestApp();
    CountedPaints window;
    window.resize(120, 80);
    window.show();
    QApplication::processEvents();
    QApplication::processEvents();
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

}  // namespace
}  // namespace plat::qt
