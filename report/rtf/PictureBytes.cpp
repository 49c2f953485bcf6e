#include "report/rtf/PictureBytes.h"

#include <algorithm>
#include <cstdint>

#include "report/rtf/ByteOrder.h"

namespace bw {

namespace {

using namespace byteorder;

// The largest length a picture is shown at (the reader's limit of a length).
constexpr long long kMaxTwips = 1 << 20;

int Twips(long long length, long long perInch) { return static_cast<int>(std::clamp(length * 1440 / perInch, 1LL, kMaxTwips)); }
int Hundredths(long long length, long long perInch) {
    return static_cast<int>(std::clamp(length * 2540 / perInch, 1LL, kMaxTwips));
}

}  // namespace

bool IsPictureOfKind(const std::string& bytes, TRichPictureKind kind) {
    switch (kind) {
        case TRichPictureKind::Png: return bytes.size() >= 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) == 0;
        case TRichPictureKind::Jpeg: return bytes.size() >= 3 && bytes.compare(0, 3, "\xFF\xD8\xFF", 3) == 0;
        // The header record (type 1), which names the format at byte 40.
        case TRichPictureKind::Emf: return bytes.size() >= 44 && Le32(bytes, 0) == 1 && bytes.compare(40, 4, " EMF") == 0;
        // In memory (1) or on disk (2), with a header of 9 words.
        case TRichPictureKind::Wmf: return bytes.size() >= 18 && (Le16(bytes, 0) == 1 || Le16(bytes, 0) == 2) && Le16(bytes, 2) == 9;
    }
    return false;
}

std::optional<TRichPicture> EnhancedMetafilePicture(std::string bytes) {
    // The header record is at least 88 bytes; the whole metafile's length is at byte 48.
    constexpr std::size_t kHeader = 88;
    if (bytes.size() < kHeader || !IsPictureOfKind(bytes, TRichPictureKind::Emf)) return std::nullopt;
    const std::size_t length = Le32(bytes, 48);
    if (length < kHeader || length > bytes.size()) return std::nullopt;
    bytes.resize(length);
    // The frame, in hundredths of a millimetre, its right and bottom edges inside it.
    const long long wide = static_cast<long long>(LeInt(bytes, 32)) - LeInt(bytes, 24) + 1;
    const long long high = static_cast<long long>(LeInt(bytes, 36)) - LeInt(bytes, 28) + 1;
    if (wide <= 1 || high <= 1) return std::nullopt;
    TRichPicture picture;
    picture.kind = TRichPictureKind::Emf;
    picture.widthTwips = Twips(wide, 2540);
    picture.heightTwips = Twips(high, 2540);
    picture.sourceWidth = static_cast<int>(std::min(wide, kMaxTwips));
    picture.sourceHeight = static_cast<int>(std::min(high, kMaxTwips));
    picture.bytes = std::move(bytes);
    return picture;
}

std::optional<TRichPicture> PlaceableMetafilePicture(const std::string& file) {
    constexpr std::size_t kHeader = 22;
    if (file.size() < kHeader || Le32(file, 0) != 0x9AC6CDD7u) return std::nullopt;
    const long long wide = static_cast<long long>(LeShort(file, 10)) - LeShort(file, 6);
    const long long high = static_cast<long long>(LeShort(file, 12)) - LeShort(file, 8);
    const long long perInch = Le16(file, 14);
    std::string metafile = file.substr(kHeader);
    if (wide <= 0 || high <= 0 || perInch == 0 || !IsPictureOfKind(metafile, TRichPictureKind::Wmf)) return std::nullopt;
    TRichPicture picture;
    picture.kind = TRichPictureKind::Wmf;
    picture.widthTwips = Twips(wide, perInch);
    picture.heightTwips = Twips(high, perInch);
    picture.sourceWidth = Hundredths(wide, perInch);
    picture.sourceHeight = Hundredths(high, perInch);
    picture.mappingMode = 8;
    picture.bytes = std::move(metafile);
    return picture;
}

}  // namespace bw
