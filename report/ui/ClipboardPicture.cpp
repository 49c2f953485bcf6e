/*
 * Finds the picture in clipboard or dropped data and describes it as a TRichPicture. Both public
 * functions search in the same order: data with text is refused, then an enhanced metafile is
 * taken, then a Windows one, then a plain image. A metafile that is present but not accepted ends
 * the search, so the plain image is not tried in its place.
 */
#include "report/ui/ClipboardPicture.h"

#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <QStringList>

#include "report/rtf/PictureBytes.h"
#include "report/ui/ReportFormats.h"

namespace bw {

namespace {

// The names programs give metafiles on the clipboard.
const QStringList kEnhancedMetafileTypes = {QStringLiteral("image/emf"), QStringLiteral("image/x-emf")};
const QStringList kWindowsMetafileTypes = {QStringLiteral("image/wmf"), QStringLiteral("image/x-wmf")};

// The first type in list order wins, and data that is present but empty still counts as found.
std::optional<QByteArray> DataOfType(const QMimeData& data, const QStringList& types) {
    for (const QString& type : types)
        if (data.hasFormat(type)) return data.data(type);
    return std::nullopt;
}

std::string Bytes(const QByteArray& bytes) { return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())); }

// A metafile the data carries; none when it carries none, and an empty picture when its
// header is not one.
std::optional<std::optional<TRichPicture>> Metafile(const QMimeData& data) {
    if (const auto emf = DataOfType(data, kEnhancedMetafileTypes)) return EnhancedMetafilePicture(Bytes(*emf));
    if (const auto wmf = DataOfType(data, kWindowsMetafileTypes)) return PlaceableMetafilePicture(Bytes(*wmf));
    return std::nullopt;
}

}  // namespace

bool CarriesPicture(const QMimeData& data) {
    if (data.hasText()) return false;
    // The outer optional tells whether a metafile is there, the inner one whether its header was
    // accepted.
    if (const auto metafile = Metafile(data)) return metafile->has_value();
    return data.hasImage();
}

std::optional<TRichPicture> ClipboardPicture(const QMimeData& data) {
    if (data.hasText()) return std::nullopt;
    if (auto metafile = Metafile(data)) return std::move(*metafile);
    if (!data.hasImage()) return std::nullopt;
    const QImage image = qvariant_cast<QImage>(data.imageData());
    if (image.isNull()) return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return std::nullopt;
    return TRichPicture{Bytes(png), PixelsToTwips(image.width()), PixelsToTwips(image.height())};
}

}  // namespace bw
