#pragma once
// The Qt world of the drawing tests: one application on the offscreen platform, and
// images at 96 dots per inch (3780 dots per metre) or a printer's resolution to draw on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cmath>

namespace bw::test {

inline QApplication& DrawTestApp() {
    static int argc = 1;
    static char name[] = "bw_graphics_ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Makes the application before any widget of a fixture.
struct AppFirst {
    AppFirst() { DrawTestApp(); }
};

inline QImage Canvas(int width, int height, QColor fill = Qt::white, int dotsPerInch = 96) {
    DrawTestApp();
    QImage image(width, height, QImage::Format_RGB32);
    const int dpm = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(fill);
    return image;
}

// The pixels of a row as text: '#' for `ink`, '.' for `paper`, '?' for anything else.
inline std::string Row(const QImage& image, int y, QRgb ink = 0xFF000000, QRgb paper = 0xFFFFFFFF, int from = 0,
                       int to = -1) {
    std::string row;
    for (int x = from; x < (to < 0 ? image.width() : to); ++x) {
        const QRgb p = image.pixel(x, y);
        row += p == ink ? '#' : p == paper ? '.' : '?';
    }
    return row;
}

// Saves a picture for a person to look at when BW_DRAWING_SHOTS names a folder.
inline void Shot(const QImage& image, const char* name) {
    const QString dir = qEnvironmentVariable("BW_DRAWING_SHOTS");
    if (!dir.isEmpty()) image.save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

}  // namespace bw::test
