// Windows metafiles drawn into images, and bytes the renderer cannot draw refused.
#include <gtest/gtest.h>

#include <QImage>

#include "report/ui/WindowsMetafileImage.h"
#include "tests/report/rtf/TestMetafiles.h"
#include "tests/support/QtTestApplication.h"

namespace bw {
namespace {

// Renders a metafile built in memory and samples its pixels, then passes unusable bytes and a zero
// width, where a null image is the sign of refusal.
class WindowsMetafileImages : public ::testing::Test, public test::AppFirst {};

TEST_F(WindowsMetafileImages, TheDrawingFillsTheImageAtAnySize) {
    // One size is wide and one tall, so a drawing that kept its own proportions could not fill
    // both.
    for (const QSize size : {QSize(100, 50), QSize(40, 60)}) {
        const QImage image = WindowsMetafileImage(RedWindowsMetafile(), size.width(), size.height());
        ASSERT_EQ(image.size(), size);
        // The centre and two opposite corners, one pixel in: (1,1), (50,25) and (98,48) for 100 by
        // 50.
        for (const QPoint at : {QPoint(1, 1), QPoint(size.width() / 2, size.height() / 2),
                                QPoint(size.width() - 2, size.height() - 2)})
            EXPECT_EQ(image.pixelColor(at), QColor(Qt::red)) << at.x() << "," << at.y();
    }
}

TEST_F(WindowsMetafileImages, BytesThatAreNoMetafileAreRefused) {
    const std::string red = RedWindowsMetafile();
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"no bytes", ""},
        {"no metafile", "not a metafile at all, only text"},
        {"a header cut short", red.substr(0, 12)},
    };
    for (const auto& c : cases) EXPECT_TRUE(WindowsMetafileImage(c.bytes, 100, 50).isNull()) << c.what;
    // These bytes draw in the test above, so only the zero width is refused.
    EXPECT_TRUE(WindowsMetafileImage(red, 0, 50).isNull()) << "no size";
}

}  // namespace
}  // namespace bw
