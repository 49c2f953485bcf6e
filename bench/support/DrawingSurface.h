#pragma once
// What the drawing benchmarks draw on: a white surface at 96 dots per inch, and the one
// Qt application (offscreen) that drawing needs.
#include <QGuiApplication>
#include <QImage>

namespace bw::bench {

inline void StartGuiApplication() {
    static int argc = 1;
    static char name[] = "braceworks_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

inline QImage DrawingSurface(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

}  // namespace bw::bench
