// The x-y graph with four series of 100,000 points each drawn into a 1600 x 1000 surface
// through the drawing context: axes, ticks, labels, curves, cursor and read-out, as the
// Plot window's joint history draws them. The curves are drawn decimated to the pixel
// columns (one stroke over each column's extent), so their cost follows the width, not
// the number of points. The benchmark's time is the whole graph's; counters:
// undecimated_s (QPainter drawing the same four curves through all their points, one
// drawPolyline each) and ratio (graph / that yardstick). The budget is 16 ms a graph.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <vector>

#include "bench/support/DrawingBench.h"
#include "graphics/DrawScopes.h"
#include "graphics/ui/DrawContext.h"
#include "graphics/ui/QtDrawing.h"
#include "plot/graph/Graph.h"

namespace {

using namespace bw;

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;
constexpr int kSeries = 4;
constexpr int kPoints = 100000;

// Four decaying oscillations of a time history, 1 ms apart.
class TWaves : public TGraphDataSource {
public:
    TWaves() {
        for (int s = 0; s < kSeries; ++s) {
            y_[s].resize(kPoints);
            for (int i = 0; i < kPoints; ++i) {
                const double t = i * 0.001;
                y_[s][i] = std::exp(-0.02 * t) * std::sin((1.5 + s) * t + s) * (10.0 + s) + 0.3 * std::sin(97.0 * t);
            }
        }
    }
    void GetPoint(int s, int i, double& x, double& y) const override {
        x = (i - 1) * 0.001;
        y = y_[s - 1][i - 1];
    }

private:
    std::vector<double> y_[kSeries];
};

TWaves& Waves() {
    static TWaves waves;
    return waves;
}

double DrawGraph(QImage& image, TGraph& graph, TDrawContext& dc) {
    TDrawDevice device(image);
    return bench::SecondsOf([&] {
        const TDrawScope scope(&dc, &device);
        graph.Draw();
    });
}

// The same curves in the same pixels, every point handed to QPainter.
double DrawUndecimated(QImage& image, const TGraph& graph) {
    return bench::SecondsOf([&] {
        QPainter painter(&image);
        const TIntRect plot = graph.PlotRect();
        painter.setClipRect(plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top);
        std::vector<QPoint> points(kPoints);
        for (int s = 1; s <= kSeries; ++s) {
            const TColour c = graph.Series(s).lineColour;
            painter.setPen(QPen(QColor(c.red >> 8, c.green >> 8, c.blue >> 8), 0));
            for (int i = 1; i <= kPoints; ++i) {
                const TIntPoint p = graph.SeriesPointToScreen(s, i);
                points[i - 1] = QPoint(p.x, p.y);
            }
            painter.drawPolyline(points.data(), kPoints);
        }
    });
}

void GraphOfFourLongSeries(benchmark::State& state) {
    static char name[] = "bench_graph";
    bench::StartOffscreenQt(name);
    TWaves& waves = Waves();
    QImage image = bench::WhiteSurface(kWidth, kHeight);
    QImage yardstick = bench::WhiteSurface(kWidth, kHeight);
    TDrawContext dc;
    TGraph graph(dc, {0, 0, kWidth, kHeight}, 0, waves);
    const TColour colours[kSeries] = {{0xFFFF, 0, 0, 0}, {0, 0, 0xFFFF, 0}, {0, 0x8000, 0, 0}, {0x8000, 0, 0x8000, 0}};
    for (int s = 1; s <= kSeries; ++s) {
        graph.AddSeries(kPoints, 1, 1, "s" + std::to_string(s));
        graph.SetSeriesColours(s, colours[s - 1], colours[s - 1]);
        graph.SetSeriesLabelShown(true, s);
    }
    graph.SetTitles(1, "Time", "Displacement");
    graph.SetUnits(1, "s", "mm");
    bench::TimeAgainstYardstick(
        state, "undecimated_s", [&] { return DrawGraph(image, graph, dc); },
        [&] { return DrawUndecimated(yardstick, graph); });
    bench::Shot(image, "graph");
    state.counters["points"] = kSeries * kPoints;
}

}  // namespace

BENCHMARK(GraphOfFourLongSeries)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();
