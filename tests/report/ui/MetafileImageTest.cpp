// Metafiles of both kinds read and painted: each record's drawing lands where the
// metafile's mapping puts it on the image, and a damaged metafile draws nothing.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "report/metafile/MetafileDrawing.h"
#include "report/ui/MetafileImage.h"
#include "tests/report/rtf/TestMetafiles.h"
#include "tests/support/QtTestApplication.h"

namespace bw {
namespace {

using metafile::ReadEnhancedMetafile;
using metafile::ReadWindowsMetafile;

class MetafileImages : public ::testing::Test, public test::AppFirst {};

QImage Painted(const std::optional<metafile::TDrawing>& drawing, int width = 100, int height = 50) {
    return drawing ? MetafileImage(*drawing, width, height) : QImage();
}

// A Windows metafile of a window 100 x 50 units, a null pen and a solid brush of `colour`
// selected, then the records `draw` adds.
std::string WindowsDrawing(uint32_t colour, const std::function<void(TWindowsMetafileBuilder&)>& draw) {
    TWindowsMetafileBuilder wmf(4);
    wmf.Record(0x0103, {8}).Record(0x020B, {0, 0}).Record(0x020C, {50, 100});
    wmf.Record(0x02FA, {5, 0, 0, 0, 0}).Record(0x012D, {0});
    wmf.Record(0x02FC, {0, static_cast<int>(colour & 0xFFFF), static_cast<int>(colour >> 16), 0}).Record(0x012D, {1});
    draw(wmf);
    return wmf.Bytes();
}

// Whether any pixel in the box is darker than light grey.
bool AnyDark(const QImage& image, const QRect& box) {
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 160) return true;
    return false;
}

// A device-independent bitmap of two pixels of 24 bits, red then blue.
std::string TwoPixelBitmap() {
    std::string dib;
    for (uint32_t v : {40u, 2u, 1u}) test_metafiles::Put(dib, v, 4);
    test_metafiles::Put(dib, 1, 2);
    test_metafiles::Put(dib, 24, 2);
    for (int i = 0; i < 6; ++i) test_metafiles::Put(dib, 0, 4);
    return dib + std::string("\x00\x00\xFF\xFF\x00\x00\x00\x00", 8);  // blue, green, red; a row of whole words
}

TEST_F(MetafileImages, AWindowsMetafilesWindowFillsTheImageAtAnySize) {
    for (const QSize size : {QSize(100, 50), QSize(40, 60)}) {
        const QImage image = Painted(ReadWindowsMetafile(RedWindowsMetafile()), size.width(), size.height());
        ASSERT_EQ(image.size(), size);
        for (const QPoint at : {QPoint(1, 1), QPoint(size.width() / 2, size.height() / 2),
                                QPoint(size.width() - 2, size.height() - 2)})
            EXPECT_EQ(image.pixelColor(at), QColor(Qt::red)) << at.x() << "," << at.y();
    }
}

// The window's origin and extent, y upwards, the placeable header's box and records this
// does not know: the rectangle lands where the mapping puts it.
TEST_F(MetafileImages, TheMappingPutsARectangleWhereItBelongs) {
    const struct {
        const char* what;
        std::string wmf;
        QPoint red, white;
    } cases[] = {
        {"a window from (100, 200), y upwards: the rectangle (150, 150)-(200, 100) is the bottom's second quarter",
         [] {
             TWindowsMetafileBuilder wmf(2);
             wmf.Record(0x0103, {8}).Record(0x020B, {200, 100}).Record(0x020C, {-100, 200});
             wmf.Record(0x0999, {1, 2, 3});  // not a record this knows: passed by its size
             wmf.Record(0x02FA, {5, 0, 0, 0, 0}).Record(0x012D, {0});
             wmf.Record(0x02FC, {0, 0x00FF, 0, 0}).Record(0x012D, {1});
             return wmf.Record(0x041B, {100, 200, 150, 150}).Bytes();
         }(),
         {37, 37}, {37, 12}},
        {"the text mapping mode, boxed by the placeable header: (0, 0)-(50, 50) of 100 x 100 is the top left",
         [] {
             std::string header;
             test_metafiles::Put(header, 0x9AC6CDD7u, 4);
             for (uint32_t v : {0u, 0u, 0u, 100u, 100u, 1440u, 0u, 0u, 0u}) test_metafiles::Put(header, v, 2);
             TWindowsMetafileBuilder wmf(2);
             wmf.Record(0x02FA, {5, 0, 0, 0, 0}).Record(0x012D, {0});
             wmf.Record(0x02FC, {0, 0x00FF, 0, 0}).Record(0x012D, {1});
             wmf.Record(0x041B, {50, 50, 0, 0});
             return header + wmf.Bytes();
         }(),
         {20, 10}, {80, 40}},
        {"the viewport's origin moved after drawing began: the second of two rectangles 50 units right",
         WindowsDrawing(0x0000FF,
                        [](TWindowsMetafileBuilder& wmf) {
                            wmf.Record(0x041B, {50, 25, 0, 0}).Record(0x020D, {0, 50}).Record(0x041B, {50, 25, 0, 0});
                        }),
         {60, 25}, {35, 25}},
    };
    for (const auto& c : cases) {
        const QImage image = Painted(ReadWindowsMetafile(c.wmf));
        ASSERT_FALSE(image.isNull()) << c.what;
        EXPECT_EQ(image.pixelColor(c.red), QColor(Qt::red)) << c.what;
        EXPECT_EQ(image.pixelColor(c.white), QColor(Qt::white)) << c.what;
    }
}

TEST_F(MetafileImages, LinesTextAndBitmapsAreDrawnInTheirColours) {
    // A blue polyline three units wide across the middle, in a pen of its own.
    const QImage line = Painted(ReadWindowsMetafile(WindowsDrawing(0xFFFFFF, [](TWindowsMetafileBuilder& wmf) {
        wmf.Record(0x02FA, {0, 3, 0, 0, 0xFF}).Record(0x012D, {2});
        wmf.Record(0x0325, {3, 0, 25, 50, 25, 100, 25});
    })));
    EXPECT_EQ(line.pixelColor(50, 25), QColor(Qt::blue));
    EXPECT_EQ(line.pixelColor(50, 10), QColor(Qt::white));

    // Text in a font 20 units high at (10, 10), transparent: dark pixels in its box only.
    const QImage text = Painted(ReadWindowsMetafile(WindowsDrawing(0xFFFFFF, [](TWindowsMetafileBuilder& wmf) {
        std::string font;
        test_metafiles::Put(font, static_cast<uint32_t>(-20), 2);
        for (int i = 0; i < 3; ++i) test_metafiles::Put(font, 0, 2);  // width, escapement, orientation
        test_metafiles::Put(font, 700, 2);
        font += std::string(8, '\0') + "DejaVu Sans";
        wmf.Bytes(0x02FB, font).Record(0x012D, {2});
        wmf.Record(0x0102, {1});
        std::string out;
        for (uint32_t v : {10u, 10u, 4u, 0u}) test_metafiles::Put(out, v, 2);
        wmf.Bytes(0x0A32, out + "HHHH");
    })));
    EXPECT_TRUE(AnyDark(text, QRect(10, 10, 60, 25)));
    EXPECT_FALSE(AnyDark(text, QRect(0, 0, 100, 9)));
    EXPECT_FALSE(AnyDark(text, QRect(0, 0, 9, 50)));
    EXPECT_FALSE(AnyDark(text, QRect(0, 36, 100, 14)));

    // A bitmap of two pixels, red then blue, stretched over the window.
    const std::string dib = TwoPixelBitmap();
    std::string stretch;
    test_metafiles::Put(stretch, 0x00CC0020, 4);
    for (int v : {0, 1, 2, 0, 0, 50, 100, 0, 0}) test_metafiles::Put(stretch, static_cast<uint32_t>(v), 2);
    const QImage bitmap = Painted(ReadWindowsMetafile(WindowsDrawing(0xFFFFFF, [&](TWindowsMetafileBuilder& wmf) {
        wmf.Bytes(0x0F43, stretch + dib);
    })));
    EXPECT_EQ(bitmap.pixelColor(20, 25), QColor(Qt::red));
    EXPECT_EQ(bitmap.pixelColor(80, 25), QColor(Qt::blue));
}

// An enhanced metafile's frame is its box, in the reference device's pixels (81.3 x 40.6
// for 1 x 0.5 inch); the mapping, world transform and path records move what it draws.
TEST_F(MetafileImages, AnEnhancedMetafileIsDrawnInItsFrame) {
    const auto red = [](TEnhancedMetafileBuilder emf) {
        emf.Record(39, {1, 0, 0x0000FF, 0}).Record(37, {1}).Record(37, {0x80000008});
        return emf;
    };
    const auto emf = [] { return TEnhancedMetafileBuilder({0, 0, 81, 40}, {0, 0, 2539, 1269}, 2); };
    const struct {
        const char* what;
        std::string bytes;
        QPoint red, white;
    } cases[] = {
        {"the right half", RedEnhancedMetafile(), {75, 25}, {25, 25}},
        {"scaled by half: the left half", red(emf().Record(35, {0x3F000000, 0, 0, 0x3F000000, 0, 0}))
                                              .Record(43, {0, 0, 82, 82}).Bytes(), {25, 25}, {75, 25}},
        {"moved 40 units right before the half scale in force: x 20 to 61 of the frame's 81, y 0 to 20",
         red(emf().Record(35, {0x3F000000, 0, 0, 0x3F000000, 0, 0}))
             .Record(36, {0x3F800000, 0, 0, 0x3F800000, 0x42200000, 0, 2})  // 40 units right, in the scaled units
             .Record(43, {0, 0, 82, 40}).Bytes(), {30, 10}, {90, 10}},
        {"an anisotropic window of 100 x 100 on the frame: x 50 to 100 is the right half",
         red(emf().Record(17, {8}).Record(9, {100, 100}).Record(11, {81, 41})).Record(43, {50, 0, 100, 100}).Bytes(),
         {75, 25}, {25, 25}},
        {"a filled path of a triangle at the top left",
         red(emf()).Record(59, {}).Record(27, {0, 0}).Record(54, {40, 0}).Record(54, {0, 20}).Record(61, {}).Record(60, {})
             .Record(62, {0, 0, 0, 0}).Bytes(),
         {5, 5}, {45, 45}},
        {"an ellipse over the frame", red(emf()).Record(42, {0, 0, 81, 41}).Bytes(), {50, 25}, {1, 1}},
    };
    for (const auto& c : cases) {
        const QImage image = Painted(ReadEnhancedMetafile(c.bytes));
        ASSERT_FALSE(image.isNull()) << c.what;
        EXPECT_EQ(image.pixelColor(c.red), QColor(Qt::red)) << c.what;
        EXPECT_EQ(image.pixelColor(c.white), QColor(Qt::white)) << c.what;
    }
}

// Text in a font of the metafile's own (its name and characters in UTF-16) and a bitmap
// stretched over the frame, in the reference device's pixels (1.23 image pixels each).
TEST_F(MetafileImages, AnEnhancedMetafilesTextAndBitmapsAreDrawn) {
    TEnhancedMetafileBuilder withText({0, 0, 81, 40}, {0, 0, 2539, 1269}, 2);
    std::string font;
    for (int v : {1, -20, 0, 0, 0, 400}) test_metafiles::Put(font, static_cast<uint32_t>(v), 4);
    font += std::string(8, '\0');
    for (char c : std::string("DejaVu Sans")) test_metafiles::Put(font, static_cast<unsigned char>(c), 2);
    font.resize(4 + 92, '\0');
    std::string out;  // at (10, 5), two characters from byte 76 of the record, no box
    for (int v : {0, 0, 0, 0, 1, 0, 0, 10, 5, 2, 76, 0, 0, 0, 0, 0, 0}) test_metafiles::Put(out, static_cast<uint32_t>(v), 4);
    for (char c : std::string("HH")) test_metafiles::Put(out, static_cast<unsigned char>(c), 2);
    const QImage text =
        Painted(ReadEnhancedMetafile(withText.Record(18, {1}).Bytes(82, font).Record(37, {1}).Bytes(84, out).Bytes()));
    ASSERT_FALSE(text.isNull());
    EXPECT_TRUE(AnyDark(text, QRect(12, 6, 40, 26)));
    EXPECT_FALSE(AnyDark(text, QRect(0, 0, 100, 5)));
    EXPECT_FALSE(AnyDark(text, QRect(0, 0, 11, 50)));
    EXPECT_FALSE(AnyDark(text, QRect(0, 34, 100, 16)));

    std::string stretch;  // to (0, 0), all of the bitmap, its parts from bytes 80 and 120, 82 x 41 pixels
    for (int64_t v : {0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 80, 40, 120, 8, 0, 0x00CC0020, 82, 41})
        test_metafiles::Put(stretch, static_cast<uint32_t>(v), 4);
    const QImage bitmap = Painted(
        ReadEnhancedMetafile(TEnhancedMetafileBuilder({0, 0, 81, 40}, {0, 0, 2539, 1269}).Bytes(81, stretch + TwoPixelBitmap()).Bytes()));
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(bitmap.pixelColor(20, 25), QColor(Qt::red));
    EXPECT_EQ(bitmap.pixelColor(80, 25), QColor(Qt::blue));
}

// Bytes that are not a metafile, or one whose records do not fit their bytes or name
// objects that cannot be there, draw nothing; so does one that draws nothing.
TEST_F(MetafileImages, ADamagedMetafileDrawsNothing) {
    const std::string red = RedWindowsMetafile();
    const auto wmf = [](const std::function<void(TWindowsMetafileBuilder&)>& draw) { return WindowsDrawing(0xFF, draw); };
    std::string sizeZero = red, sizePastEnd = red;
    sizeZero[18] = sizeZero[19] = '\0';
    sizePastEnd[18] = '\x7F';
    const struct {
        const char* what;
        std::string bytes;
    } windows[] = {
        {"no bytes", ""},
        {"text", "not a metafile at all, only text"},
        {"a header cut short", red.substr(0, 12)},
        {"a record cut short", red.substr(0, red.size() - 9)},
        {"a record of size 0", sizeZero},
        {"a record past the end", sizePastEnd},
        {"an object beyond the table", wmf([](TWindowsMetafileBuilder& w) { w.Record(0x012D, {4}); })},
        {"more objects than the table holds",
         wmf([](TWindowsMetafileBuilder& w) { w.Record(0x02FC, {1, 0, 0, 0}).Record(0x02FC, {1, 0, 0, 0}).Record(0x02FC, {1, 0, 0, 0}); })},
        {"a huge point count", wmf([](TWindowsMetafileBuilder& w) { w.Record(0x0325, {0xFFFF, 0, 0, 10, 10}); })},
        {"polygons counting more points than there are",
         wmf([](TWindowsMetafileBuilder& w) { w.Record(0x0538, {2, 2, 0x7000, 0, 0, 5, 5}); })},
        {"nothing drawn", WindowsMetafile()},
    };
    for (const auto& c : windows) EXPECT_FALSE(ReadWindowsMetafile(c.bytes)) << c.what;

    const std::string emf = RedEnhancedMetafile();
    const auto enhanced = [](uint32_t type, std::initializer_list<int64_t> values) {
        return TEnhancedMetafileBuilder({0, 0, 81, 40}, {0, 0, 2539, 1269}, 2)
            .Record(39, {1, 0, 0xFF, 0}).Record(type, values).Record(43, {0, 0, 10, 10}).Bytes();
    };
    std::string emfSizeZero = emf, emfSizePastEnd = emf, emfOddSize = emf;
    for (int i = 92; i < 96; ++i) emfSizeZero[i] = '\0';
    emfSizePastEnd[93] = '\x7F';
    emfOddSize[92] = 26;
    const struct {
        const char* what;
        std::string bytes;
    } enhancedCases[] = {
        {"a header cut short", emf.substr(0, 60)},
        {"no signature", std::string(emf).replace(40, 4, "FME ")},
        {"a record cut short", emf.substr(0, emf.size() - 30)},
        {"a record of size 0", emfSizeZero},
        {"a record past the end", emfSizePastEnd},
        {"a record not of whole words", emfOddSize},
        {"a handle beyond the table", enhanced(37, {2})},
        {"a pen made beyond the table", enhanced(38, {7, 0, 1, 0, 0})},
        {"a huge point count", enhanced(87, {0, 0, 0, 0, 0xFFFFFFFF, 0, 0})},
        {"figures counting more points than there are", enhanced(91, {0, 0, 0, 0, 2, 4, 2, 0x40000000, 0, 0, 0, 0})},
        {"a text's offset past its record", enhanced(84, {0, 0, 0, 0, 1, 0, 0, 0, 0, 4, 4000, 0, 0, 0, 0, 0, 0})},
        {"a transform that is not a number", enhanced(35, {0x7FC00000, 0, 0, 0x3F800000, 0, 0})},
        {"nothing drawn", EnhancedMetafile()},
    };
    for (const auto& c : enhancedCases) EXPECT_FALSE(ReadEnhancedMetafile(c.bytes)) << c.what;
    EXPECT_TRUE(ReadEnhancedMetafile(emf)) << "the undamaged metafile draws";
    EXPECT_TRUE(ReadWindowsMetafile(red)) << "the undamaged metafile draws";
}

// Drawing records past the limit of operations refuse the metafile rather than grow.
TEST_F(MetafileImages, AMetafileOfEndlessShapesIsRefused) {
    TEnhancedMetafileBuilder emf({0, 0, 81, 40}, {0, 0, 2539, 1269});
    for (std::size_t i = 0; i <= metafile::kMaxOperations; ++i) emf.Record(43, {0, 0, 10, 10});
    EXPECT_FALSE(ReadEnhancedMetafile(emf.Bytes()));
}

}  // namespace
}  // namespace bw
