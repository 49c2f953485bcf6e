/*
 * Converts font records to little-endian byte images and back, one field at a time at fixed
 * offsets. A font description holds the logical font's 60 bytes at offset 4, so its encoder and
 * decoder call those of the logical font. The decoders get a bare pointer and no length, so the
 * caller must provide a full image.
 */
#include "core/settings/FontSpec.h"

#include <algorithm>
#include <cstring>

#include "core/files/Windows1252.h"
#include "core/settings/LittleEndian.h"

namespace bw {

std::string TLogFont::FaceName() const {
    const auto* bytes = reinterpret_cast<const char*>(faceName.data());
    // The length is bounded by the array, so a name that fills all 32 bytes without a terminator
    // is still read correctly.
    return FromWindows1252(std::string_view(bytes, strnlen(bytes, faceName.size())));
}

void TLogFont::SetFaceName(const std::string& utf8) {
    const std::string bytes = ToWindows1252(utf8);
    // Clearing first leaves no tail of a longer earlier name, which would otherwise show up in
    // comparisons and in the image. Copying at most 31 bytes keeps the terminator.
    faceName.fill(0);
    std::copy_n(bytes.begin(), std::min(bytes.size(), faceName.size() - 1), faceName.begin());
}

TLogFontImage EncodeLogFont(const TLogFont& font) {
    TLogFontImage image{};
    uint8_t* at = image.data();
    // The order of both lists is the image layout: five 4-byte values, then eight single bytes,
    // which leaves the pointer at offset 28 for the face name.
    for (const int32_t v : {font.height, font.width, font.escapement, font.orientation, font.weight}) {
        le::Put32(at, static_cast<uint32_t>(v));
        at += 4;
    }
    for (const uint8_t b : {font.italic, font.underline, font.strikeOut, font.charSet, font.outPrecision,
                            font.clipPrecision, font.quality, font.pitchAndFamily})
        *at++ = b;
    std::copy(font.faceName.begin(), font.faceName.end(), at);
    return image;
}

TLogFont DecodeLogFont(const uint8_t* image) {
    TLogFont font;
    const auto get32 = [&](int offset) { return static_cast<int32_t>(le::Get32(image + offset)); };
    font.height = get32(0);
    font.width = get32(4);
    font.escapement = get32(8);
    font.orientation = get32(12);
    font.weight = get32(16);
    font.italic = image[20];
    font.underline = image[21];
    font.strikeOut = image[22];
    font.charSet = image[23];
    font.outPrecision = image[24];
    font.clipPrecision = image[25];
    font.quality = image[26];
    font.pitchAndFamily = image[27];
    std::copy_n(image + 28, font.faceName.size(), font.faceName.begin());
    return font;
}

TFontSpecImage EncodeFontSpec(const TFontSpec& fontRecord) {
    // Zero-filled, so the reserved bytes 66, 67 and 73, which nothing below writes, are always 0.
    TFontSpecImage image{};
    le::Put32(&image[0], fontRecord.leadingWord);
    const TLogFontImage logFont = EncodeLogFont(fontRecord.logFont);
    std::copy(logFont.begin(), logFont.end(), image.begin() + 4);
    le::Put16(&image[64], static_cast<uint16_t>(fontRecord.field1));
    le::Put32(&image[68], static_cast<uint32_t>(fontRecord.pointSize));
    image[72] = fontRecord.flagByte;
    le::Put16(&image[74], static_cast<uint16_t>(fontRecord.field2));
    return image;
}

void DecodeFontSpec(const uint8_t* image, TFontSpec& fontRecord) {
    fontRecord.logFont = DecodeLogFont(image + 4);
    fontRecord.field1 = static_cast<int16_t>(le::Get16(image + 64));
    fontRecord.pointSize = static_cast<int32_t>(le::Get32(image + 68));
    fontRecord.flagByte = image[72];
    fontRecord.field2 = static_cast<int16_t>(le::Get16(image + 74));
}

}  // namespace bw
