#pragma once
// The drawing tests' images, at 96 dots per inch (3780 dots per metre) or a printer's
// resolution, their pixels as text, and a context drawing on one.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <cmath>
#include <string>

#include "graphics/Colours.h"
#include "graphics/ui/DrawContext.h"
#include "graphics/ui/QtDrawing.h"
#include "tests/support/QtTestApplication.h"

namespace bw::test {

inline QImage Canvas(int width, int height, QColor fill = Qt::white, int dotsPerInch = 96) {
    TestApp();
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

// How many pixels of the image have the colour.
inline int PixelsOf(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

// Saves a picture for a person to look at when BW_DRAWING_SHOTS names a folder.
inline void Shot(const QImage& image, const char* name) {
    const QString dir = qEnvironmentVariable("BW_DRAWING_SHOTS");
    if (!dir.isEmpty()) image.save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// The same for a file's bytes (an SVG drawing), under the name given with its extension.
inline void ShotFile(const QByteArray& bytes, const char* fileName) {
    const QString dir = qEnvironmentVariable("BW_DRAWING_SHOTS");
    if (dir.isEmpty()) return;
    QFile file(dir + QLatin1Char('/') + QLatin1String(fileName));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// A context drawing on an image, black on white, for the length of the test.
class ImageDrawing : public ::testing::Test {
protected:
    ImageDrawing(int width, int height) : image(Canvas(width, height)), device(image) {}
    void SetUp() override {
        dc.Begin(&device, false);
        dc.SetTextColour(ColourBlack);
        dc.SetBackColour(ColourWhite);
    }
    void TearDown() override { dc.End(); }
    // What has been drawn so far, on the image.
    const QImage& Drawn() {
        dc.Painter();  // lines waiting for the device reach it
        return image;
    }

    QImage image;
    TDrawDevice device;
    TDrawContext dc;
};

}  // namespace bw::test
