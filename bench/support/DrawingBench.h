#pragma once
// What the drawing benchmarks share: Qt on the offscreen platform, a white surface at
// 96 dots per inch, and the timing of our drawing against QPainter's in the same run.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <chrono>

namespace bw::bench {

// Once per program; the name is the program's.
inline void StartOffscreenQt(char* programName) {
    static int argc = 1;
    static char* argv[] = {programName, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

// Keeps the picture for a person to look at when BW_DRAWING_SHOTS names a folder.
inline void Shot(const QImage& image, const char* name) {
    const QString dir = qEnvironmentVariable("BW_DRAWING_SHOTS");
    if (!dir.isEmpty()) image.save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

inline QImage WhiteSurface(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

// `ours` and `yardstick` draw and answer their time in seconds, one after the other in
// every iteration; ours is the benchmark's (manual) time. Counters: `name` (the
// yardstick's mean time in seconds) and ratio.
template <class Ours, class Yardstick>
void TimeAgainstYardstick(benchmark::State& state, const char* name, Ours ours, Yardstick yardstick) {
    double mine = 0.0, theirs = 0.0;
    int runs = 0;
    for (auto _ : state) {
        const double t = ours();
        state.SetIterationTime(t);
        mine += t;
        theirs += yardstick();
        ++runs;
    }
    if (runs > 0) state.counters[name] = theirs / runs;
    if (theirs > 0.0) state.counters["ratio"] = mine / theirs;
}

// Against QPainter drawing the same: counter qpainter_s.
template <class Ours, class Theirs>
void TimeAgainstQPainter(benchmark::State& state, Ours ours, Theirs theirs) {
    TimeAgainstYardstick(state, "qpainter_s", ours, theirs);
}

// The time `draw` takes, in seconds.
template <class Draw>
double SecondsOf(Draw draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bw::bench
