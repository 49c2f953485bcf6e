// The graph's window driven as a user drives it: a press on the value cursor and a drag
// move it along its series, the pointer changes over the cursor line, a resize lays the
// graph out again and Ctrl+C puts it on the clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "controls/ui/QtTrackerInput.h"
#include "plot/ui/GraphWidget.h"
#include "tests/support/QtTestApplication.h"

namespace bw {
namespace {

// y = x squared on 0..10, and a flat line at 20.
class TCurves : public TGraphDataSource {
public:
    // Points count from 1, so i = 1 gives x = 0 and i = 11 gives x = 10. Series other than 1 take
    // the flat value, and the flat height of 20 meets the parabola between x = 4 and x = 5.
    void GetPoint(int s, int i, double& x, double& y) const override {
        x = i - 1;
        y = s == 1 ? x * x : 20.0;
    }
};

class GraphWidgetTest : public ::testing::Test {
protected:
    // The exposure check is an EXPECT because the fatal ASSERT forms return from the function,
    // which a constructor does not allow. A failure here is reported, yet the test body still
    // runs.
    GraphWidgetTest() {
        widget.resize(400, 300);
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
        TGraph& g = widget.CreateGraph(curves);
        g.AddSeries(11, 1, 1, "parabola");
        g.AddSeries(11, 1, 1, "flat");
        g.SetTitles(1, "x", "y");
        widget.RedrawPending();
    }
    TGraph& Graph() { return *widget.Graph(); }
    QPoint At(const TIntPoint& p) const { return {p.x, p.y}; }
    // While the drag holds the mouse, `act` runs once.
    void WhenDragging(std::function<void()> act) {
        // Must be called before the press: the press returns only after the drag has ended, so
        // whatever moves or releases the mouse has to be waiting on a timer already. The timer
        // polls every 5 ms until the widget holds the mouse; if it never does, `act` never runs.
        auto* timer = new QTimer(&widget);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [this, timer, act] {
            if (QWidget::mouseGrabber() != &widget) return;
            // Stopped before `act`, so a further timeout cannot run it a second time.
            timer->stop();
            act();
        });
        timer->start();
    }
    // The mask drops the alpha byte, so a pixel compares directly with a plain RGB value such as
    // 0xDFDFDF.
    QRgb Pixel(int x, int y) const { return widget.Surface().pixel(x, y) & 0xFFFFFF; }

    // Members are built in this order and destroyed in reverse: the application exists before any
    // widget, and the tracker and the curves outlive the widget that works with them.
    test::AppFirst app;
    ui::TQtTrackerInput tracker;
    plat::ScopedService<TTrackerInput> trackerScope{tracker};
    TCurves curves;
    ui::TGraphWidget widget;
};

TEST_F(GraphWidgetTest, TheGraphFillsTheWindowOnItsBackground) {
    const TIntRect plot = Graph().PlotRect();
    EXPECT_EQ(Graph().Rect(), widget.ClientRect());
    ASSERT_LT(plot.left, plot.right);
    // A spot of the plot away from grid lines and curves shows the light grey.
    const int x = Graph().ValueToScreenX(7.5, 1), y = Graph().ValueToScreenY(95, 1);
    // At x = 7.5 the parabola stands at 56.25 and the flat line at 20, so a spot at 95 is clear of
    // both.
    EXPECT_EQ(Pixel(x, y), 0xDFDFDFu);
}

TEST_F(GraphWidgetTest, DraggingTheCursorMovesItAlongItsSeries) {
    const TIntPoint start = Graph().CursorPoint();
    ASSERT_DOUBLE_EQ(Graph().CursorX(), 0.0);
    const int target = Graph().ValueToScreenX(6, 1);
    QCursor::setPos(widget.mapToGlobal(At(start)));
    WhenDragging([&] {
        QTest::mouseMove(&widget, QPoint(start.x + 10, start.y));
        // The last move and the release lie 30 pixels below the start: only the horizontal
        // position counts for the cursor, which must stay on its own series. Without the release
        // the press would not return.
        QTimer::singleShot(30, [&] { QTest::mouseMove(&widget, QPoint(target, start.y + 30)); });
        QTimer::singleShot(60, [&] { QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(target, start.y + 30)); });
    });
    QTest::mousePress(&widget, Qt::LeftButton, {}, At(start));
    EXPECT_NEAR(Graph().CursorX(), 6.0, 0.05);
    // The slope of the parabola at 6 is 12, so the 0.05 allowed in x becomes 0.6 in y.
    EXPECT_NEAR(Graph().CursorY(), 36.0, 0.6);
    EXPECT_EQ(Graph().CursorPoint().x, target);
    EXPECT_EQ(widget.cursor().shape(), Qt::SizeHorCursor);
    // The cursor line now stands at the new x, and has gone from the old one.
    const int y = Graph().ValueToScreenY(95, 1);
    EXPECT_NE(Pixel(target, y), 0xDFDFDFu);
    EXPECT_NE(Pixel(start.x + 1, y), Pixel(target, y));
}

TEST_F(GraphWidgetTest, APressNearAnotherCurveTakesTheCursorThere) {
    // Two pixels below the flat line on the screen. The parabola is at 64 for x = 8, so the flat
    // line is clearly the nearer curve.
    const TIntPoint onFlat{Graph().ValueToScreenX(8, 1), Graph().ValueToScreenY(20, 1) + 2};
    QCursor::setPos(widget.mapToGlobal(At(onFlat)));
    // Released where it was pressed, with no move between: the press alone must bring the cursor
    // over.
    WhenDragging([&] { QTest::mouseRelease(&widget, Qt::LeftButton, {}, At(onFlat)); });
    QTest::mousePress(&widget, Qt::LeftButton, {}, At(onFlat));
    EXPECT_EQ(Graph().CursorSeries(), 2);
    EXPECT_NEAR(Graph().CursorX(), 8.0, 0.05);
    EXPECT_DOUBLE_EQ(Graph().CursorY(), 20.0);
}

TEST_F(GraphWidgetTest, ThePointerIsASizingArrowOverTheCursorLineOnly) {
    const TIntPoint line = Graph().CursorPoint();
    const struct {
        QPoint at;
        Qt::CursorShape shape;
    } cases[] = {{QPoint(line.x + 1, line.y - 20), Qt::SizeHorCursor},
                 {QPoint(line.x + 40, line.y - 20), Qt::ArrowCursor},
                 {QPoint(line.x + 2, 2), Qt::ArrowCursor}};  // above the plot
    for (const auto& c : cases) {
        QCursor::setPos(widget.mapToGlobal(c.at));
        QTest::mouseMove(&widget, c.at);
        QCoreApplication::processEvents();
        EXPECT_EQ(widget.cursor().shape(), c.shape) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(GraphWidgetTest, AResizeLaysTheGraphOutAgain) {
    const TIntRect before = Graph().PlotRect();
    widget.resize(600, 450);
    QCoreApplication::processEvents();
    // The window grew by 200 by 150 pixels; the limits of 150 and 100 below leave room for margins
    // that grow with it.
    widget.RedrawPending();
    EXPECT_EQ(Graph().Rect(), widget.ClientRect());
    EXPECT_GT(Graph().PlotRect().right, before.right + 150);
    EXPECT_GT(Graph().PlotRect().bottom, before.bottom + 100);
}

TEST_F(GraphWidgetTest, ControlCPutsTheGraphOnTheClipboard) {
    // Emptied first, so what is found afterwards can only come from the key press.
    QGuiApplication::clipboard()->clear();
    widget.setFocus();
    QTest::keyClick(&widget, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat("image/svg+xml"));
    EXPECT_TRUE(data->hasImage());
    EXPECT_TRUE(QString::fromUtf8(data->data("image/svg+xml")).contains("<svg"));
    const QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(image.width(), widget.ClientRect().right - widget.ClientRect().left);
}

}  // namespace
}  // namespace bw
