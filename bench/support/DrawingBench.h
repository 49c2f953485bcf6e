#pragma once
// What the drawing benchmarks share: Qt on the offscreen platform, a white surface at
// 96 dots per inch, and the timing of our drawing against QPainter's in the same run.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

namespace bw::bench {

// Once per program; the name is the program's.
inline void StartOffscreenQt(char* programName) {
    static int argc = 1;
    static char* argv[] = {programName, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

inline QImage WhiteSurface(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

// `ours` and `theirs` draw and answer their time in seconds; ours is the benchmark's
// (manual) time. Counters: qpainter_s (theirs) and ratio.
template <class Ours, class Theirs>
void TimeAgainstQPainter(benchmark::State& state, Ours ours, Theirs theirs) {
    double mine = 0.0, direct = 0.0;
    int runs = 0;
    for (auto _ : state) {
        const double t = ours();
        state.SetIterationTime(t);
        mine += t;
        direct += theirs();
        ++runs;
    }
    if (runs > 0) state.counters["qpainter_s"] = direct / runs;
    if (direct > 0.0) state.counters["ratio"] = mine / direct;
}

}  // namespace bw::bench
