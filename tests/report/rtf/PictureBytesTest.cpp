// Metafiles as the clipboard carries them, sized by their headers, and damaged headers
// refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "report/rtf/PictureBytes.h"
#include "tests/report/rtf/TestMetafiles.h"

namespace bw {
namespace {

// Works on its own copy and overwrites exactly as many bytes as the patch holds, so the total
// length and the offsets of later fields stay put.
std::string Changed(std::string bytes, std::size_t at, const std::string& with) { return bytes.replace(at, with.size(), with); }

TEST(PictureBytes, AnEnhancedMetafileIsShownAtItsFrameAndKeptToItsLength) {
    // Clipboard data may run on past the metafile's end.
    const auto picture = EnhancedMetafilePicture(EnhancedMetafile() + "pad");
    ASSERT_TRUE(picture);
    // The frame is in hundredths of a millimetre: 2540 by 1270 is one inch by half an inch, hence
    // 1440 by 720 twips. The stored bytes must end without the padding.
    EXPECT_EQ(*picture, (TRichPicture{EnhancedMetafile(), 1440, 720, TRichPictureKind::Emf, 2540, 1270, 0}));
}

TEST(PictureBytes, APlaceableMetafileIsShownAtItsBoxWithoutItsHeader) {
    const auto picture = PlaceableMetafilePicture(PlaceableMetafile());
    ASSERT_TRUE(picture);
    EXPECT_EQ(*picture, (TRichPicture{WindowsMetafile(), 1440, 720, TRichPictureKind::Wmf, 2540, 1270, 8}));
}

TEST(PictureBytes, DamagedHeadersAreRefused) {
    const std::string emf = EnhancedMetafile(), placeable = PlaceableMetafile();
    // The count is needed: made from the literal alone, the string would stop at its first zero
    // byte, Changed would alter nothing and the intact metafile would be tested.
    const std::string zero4("\0\0\0\0", 4);
    // The length cases write little-endian values at offset 48: 255, past the end only while the
    // sample metafile is shorter than that, and 16, which falls before the length field itself.
    const struct {
        const char* what;
        std::string bytes;
        bool enhanced;
    } cases[] = {
        {"an enhanced metafile cut short", emf.substr(0, 60), true},
        {"a length past the bytes", Changed(emf, 48, std::string("\xff\0\0\0", 4)), true},
        {"a length inside the header", Changed(emf, 48, std::string("\x10\0\0\0", 4)), true},
        {"no signature", Changed(emf, 40, "WMF "), true},
        {"an empty frame", Changed(emf, 32, zero4), true},
        {"a placeable file's wrong key", Changed(placeable, 0, zero4), false},
        {"no units per inch", Changed(placeable, 14, std::string("\0\0", 2)), false},
        {"a box of no width", Changed(placeable, 10, std::string("\0\0", 2)), false},
        {"no metafile after the header", placeable.substr(0, 22), false},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(c.enhanced ? EnhancedMetafilePicture(c.bytes) : PlaceableMetafilePicture(c.bytes)) << c.what;
}

}  // namespace
}  // namespace bw
