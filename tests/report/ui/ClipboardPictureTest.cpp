// What the Report window takes as a picture of the clipboard: an image or a metafile that
// comes without text.
#include <gtest/gtest.h>

#include <QImage>
#include <QMimeData>
#include <cmath>
#include <optional>

#include "report/ui/ClipboardPicture.h"
#include "report/ui/RichTextDocument.h"
#include "tests/report/rtf/TestMetafiles.h"
#include "tests/support/QtTestApplication.h"

namespace bw {
namespace {

class ClipboardPictures : public ::testing::Test, public test::AppFirst {};

QByteArray Bytes(const std::string& bytes) { return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())); }

TEST_F(ClipboardPictures, AnImageWithoutTextIsAPngImageOfItsPixels) {
    QImage image(10, 6, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QMimeData data;
    data.setImageData(image);
    ASSERT_TRUE(CarriesPicture(data));
    const auto picture = ClipboardPicture(data);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->kind, TRichPictureKind::Png);
    EXPECT_EQ(picture->widthTwips, std::lround(10 * TwipsPerPixel()));
    EXPECT_EQ(picture->heightTwips, std::lround(6 * TwipsPerPixel()));
    const QImage back = QImage::fromData(Bytes(picture->bytes), "PNG");
    EXPECT_EQ(back.size(), QSize(10, 6));
    EXPECT_EQ(back.pixelColor(9, 5), QColor(Qt::blue));

    // With text beside it (a word processor's or a sheet's copy) the text is pasted.
    data.setText(QStringLiteral("cells"));
    EXPECT_FALSE(CarriesPicture(data));
    EXPECT_FALSE(ClipboardPicture(data));
}

TEST_F(ClipboardPictures, MetafilesAreKeptAsTheyCame) {
    const struct {
        const char* type;
        std::string bytes;
        std::optional<TRichPicture> picture;
    } cases[] = {
        {"image/x-emf", EnhancedMetafile(), TRichPicture{EnhancedMetafile(), 1440, 720, TRichPictureKind::Emf, 2540, 1270, 0}},
        {"image/emf", EnhancedMetafile(), TRichPicture{EnhancedMetafile(), 1440, 720, TRichPictureKind::Emf, 2540, 1270, 0}},
        {"image/x-wmf", PlaceableMetafile(), TRichPicture{WindowsMetafile(), 1440, 720, TRichPictureKind::Wmf, 2540, 1270, 8}},
        // A damaged header is no picture, and nothing is offered to paste.
        {"image/x-emf", EnhancedMetafile().substr(0, 50), std::nullopt},
        {"image/wmf", WindowsMetafile(), std::nullopt},
    };
    for (const auto& c : cases) {
        QMimeData data;
        data.setData(QString::fromLatin1(c.type), Bytes(c.bytes));
        EXPECT_EQ(ClipboardPicture(data), c.picture) << c.type;
        EXPECT_EQ(CarriesPicture(data), c.picture.has_value()) << c.type;
    }
}

}  // namespace
}  // namespace bw
