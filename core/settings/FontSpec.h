#pragma once
// The font records whose memory images the settings store keeps. The images are
// little-endian and laid out byte by byte below, whatever the compiler's padding.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace bw {

// The platform's logical-font record (60 bytes):
//   0 height, 4 width, 8 escapement, 12 orientation, 16 weight   (signed 32-bit each)
//   20 italic, 21 underline, 22 strike-out, 23 character set, 24 output precision,
//   25 clip precision, 26 quality, 27 pitch and family            (one byte each)
//   28 face name: 32 bytes of Windows-1252 text, zero-terminated
struct TLogFont {
    int32_t height = 0;
    int32_t width = 0;
    int32_t escapement = 0;
    int32_t orientation = 0;
    int32_t weight = 0;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
    std::array<uint8_t, 32> faceName{};  // Windows-1252 bytes, as on file

    // The face as UTF-8, and set from UTF-8 (at most 31 characters are kept;
    // characters without a Windows-1252 form become '?').
    std::string FaceName() const;
    void SetFaceName(const std::string& utf8);

    friend bool operator==(const TLogFont&, const TLogFont&) = default;
};

constexpr std::size_t kLogFontImageSize = 60;
using TLogFontImage = std::array<uint8_t, kLogFontImageSize>;
TLogFontImage EncodeLogFont(const TLogFont& font);
TLogFont DecodeLogFont(const uint8_t* image);  // reads kLogFontImageSize bytes

// A font description (76-byte image):
//   0..3 leading word (ignored when read), 4..63 the logical font,
//   64..65 first 16-bit field, 66..67 reserved, 68..71 point size (signed 32-bit),
//   72 flag byte, 73 reserved, 74..75 second 16-bit field.
// Besides the face and the point size it carries colour and style flags in the
// two 16-bit fields and the flag byte; the settings store does not interpret them.
struct TFontSpec {
    uint32_t leadingWord = 0;
    TLogFont logFont;
    int16_t field1 = 0;
    int32_t pointSize = 0;
    uint8_t flagByte = 0;
    int16_t field2 = 0;

    friend bool operator==(const TFontSpec&, const TFontSpec&) = default;
};

constexpr std::size_t kFontSpecImageSize = 76;
using TFontSpecImage = std::array<uint8_t, kFontSpecImageSize>;
TFontSpecImage EncodeFontSpec(const TFontSpec& fontRecord);
// Fills every field but the leading word, which is left as it is.
void DecodeFontSpec(const uint8_t* image, TFontSpec& fontRecord);  // reads kFontSpecImageSize bytes

}  // namespace bw
