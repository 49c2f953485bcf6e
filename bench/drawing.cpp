// The drawing context against QPainter on the same work: 100,000 line segments (each a
// move and a line, as members are drawn) and 10,000 outlined, filled polygons into a
// 1600 x 1000 surface, drawn once through TDrawContext and once with QPainter directly,
// in the same run. The benchmark's time is the context's; counters: qpainter_s (the same
// primitives with QPainter, the segments in one drawLines call) and ratio (context /
// QPainter), which the context keeps under 1.2 by handing consecutive lines to the
// painter together and giving it no pen or brush again while nothing changed.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/support/DrawingBench.h"
#include "graphics/DrawScopes.h"
#include "graphics/ui/DrawContext.h"
#include "graphics/ui/QtDrawing.h"

namespace {

using namespace bw;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;
constexpr int kSegments = 100000;
constexpr int kPolygons = 10000;
constexpr int kCorners = 4;

struct TScene {
    std::vector<TIntPoint> segmentEnds;  // two per segment
    std::vector<TIntPoint> corners;      // kCorners per polygon
};

// The same scene every run: short members and small faces spread over the surface.
const TScene& Scene() {
    static const TScene scene = [] {
        TScene s;
        uint32_t seed = 12345;
        const auto next = [&](int range) {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
        };
        for (int i = 0; i < kSegments; ++i) {
            const TIntPoint a{next(kWidth), next(kHeight)};
            s.segmentEnds.push_back(a);
            s.segmentEnds.push_back({a.x + next(121) - 60, a.y + next(121) - 60});
        }
        for (int i = 0; i < kPolygons; ++i) {
            const int x = next(kWidth - 40), y = next(kHeight - 40);
            const TIntPoint quad[kCorners] = {{x, y}, {x + 20 + next(20), y + next(8)},
                                              {x + 20 + next(20), y + 20 + next(20)}, {x + next(8), y + 30}};
            s.corners.insert(s.corners.end(), quad, quad + kCorners);
        }
        return s;
    }();
    return scene;
}

void DrawThroughContext(QImage& image, const TScene& scene) {
    TDrawDevice device(image);
    TDrawContext dc;
    TDrawScope scope(&dc, &device);
    dc.SetTextColour({0, 0, 0x8000, 0});
    for (int i = 0; i < kSegments; ++i) {
        const TIntPoint& a = scene.segmentEnds[2 * i];
        const TIntPoint& b = scene.segmentEnds[2 * i + 1];
        dc.MoveTo(a.x, a.y);
        dc.LineTo(b.x, b.y);
    }
    for (int i = 0; i < kPolygons; ++i) dc.FillPolygon(&scene.corners[kCorners * i], kCorners, 1, kOutlineSolid);
}

void DrawWithQPainter(QImage& image, const TScene& scene) {
    QPainter painter(&image);
    const QColor ink(0, 0, 0x80);
    painter.setPen(QPen(ink, 0, Qt::SolidLine, Qt::FlatCap));
    // QPainter at its best: every segment in one call.
    std::vector<QLine> lines;
    lines.reserve(kSegments);
    for (int i = 0; i < kSegments; ++i) {
        const TIntPoint& a = scene.segmentEnds[2 * i];
        const TIntPoint& b = scene.segmentEnds[2 * i + 1];
        lines.emplace_back(a.x, a.y, b.x, b.y);
    }
    painter.drawLines(lines.data(), kSegments);
    painter.setBrush(ink);
    for (int i = 0; i < kPolygons; ++i)
        painter.drawPolygon(reinterpret_cast<const QPoint*>(&scene.corners[kCorners * i]), kCorners, Qt::OddEvenFill);
}

template <class Draw>
double TimeOf(Draw draw, QImage& image) {
    const Clock::time_point start = Clock::now();
    draw(image, Scene());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void DrawingContextAgainstQPainter(benchmark::State& state) {
    static char name[] = "bench_drawing";
    bench::StartOffscreenQt(name);
    Scene();
    QImage image = bench::WhiteSurface(kWidth, kHeight);
    bench::TimeAgainstQPainter(
        state, [&] { return TimeOf(DrawThroughContext, image); }, [&] { return TimeOf(DrawWithQPainter, image); });
    state.counters["segments"] = kSegments;
    state.counters["polygons"] = kPolygons;
}

}  // namespace

BENCHMARK(DrawingContextAgainstQPainter)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
