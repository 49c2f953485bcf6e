#pragma once
// What the drawing benchmarks share: Qt on the offscreen platform, a white surface at
// 96 dots per inch, and the timing of our drawing against QPainter's in the same run.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <chrono>

#include "bench/support/Yardstick.h"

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

// Against QPainter drawing the same: counter qpainter_s.
template <class Ours, class Theirs>
void TimeAgainstQPainter(benchmark::State& state, Ours ours, Theirs theirs) {
    TimeAgainstYardstick(state, "qpainter_s", ours, theirs);
}

}  // namespace bw::bench
