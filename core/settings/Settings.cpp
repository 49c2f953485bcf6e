/*
 * Typed access to named values in the sections of the settings store. Text and fixed-size binary
 * images go through FetchSettingsValue and StoreSettingsValue, while integers and colours are
 * 32-bit numbers read and written through a TSettingsKey. The Get functions return the caller's
 * default when no usable value is found; the Read functions return false instead and leave the
 * output as it was. Records are decoded byte by byte, except in the raw binary pair at the end,
 * which copies memory as it is.
 */
#include "core/settings/Settings.h"

#include <bit>
#include <cstring>

#include "core/settings/LittleEndian.h"
#include "core/settings/SettingsStore.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {
namespace {

constexpr std::size_t kRectImageSize = 16;
constexpr std::size_t kNumberFormatImageSize = 4;
constexpr int kMinFontPoints = 1;
constexpr int kMaxFontPoints = 72;
// The Numerics dialog accepts 0..30; the stored value must come back the same.
constexpr int kMaxDecimals = 30;

bool StoreBinary(const std::string& section, const std::string& name, const void* bytes, std::size_t size) {
    TSettingsValue value;
    value.type = TSettingsType::Binary;
    value.data.assign(static_cast<const char*>(bytes), size);
    return StoreSettingsValue(section, name, value);
}

// The stored bytes of a binary value of exactly `size` bytes.
bool FetchBinary(const std::string& section, const std::string& name, std::size_t size, std::string& bytes) {
    TSettingsValue value;
    if (!FetchSettingsValue(section, name, value)) return false;
    // The exact size test is what lets the decoders read at fixed offsets without bounds checks of
    // their own. A value stored under the same name with another type or length counts as absent.
    if (value.type != TSettingsType::Binary || value.data.size() != size) return false;
    bytes = std::move(value.data);
    return true;
}

const uint8_t* Bytes(const std::string& data) { return reinterpret_cast<const uint8_t*>(data.data()); }

bool ReadDword(const std::string& section, const std::string& name, uint32_t& value) {
    const TSettingsKey key = TSettingsKey::Open(section, false);
    // A section that cannot be opened counts as having no value, and the read is then not
    // attempted.
    return key.IsOpen() && RegReadDword(key, name, value);
}

bool WriteDword(const std::string& section, const std::string& name, uint32_t value) {
    return RegWriteDword(TSettingsKey::Open(section, true), name, value);
}

// Checks everything before it writes, so a refused image leaves format unchanged. The bytes 1, 0,
// 3, 0 give fixed notation with 3 decimals; a style of 2 or 31 decimals is refused. The second
// byte is ignored.
bool DecodeNumberFormat(const uint8_t* image, TNumericsFormat& format) {
    const uint8_t style = image[0];
    const auto decimals = static_cast<int16_t>(le::Get16(image + 2));
    if (style > 1 || decimals < 0 || decimals > kMaxDecimals) return false;
    format.fixed = style;
    format.spare = 0;
    format.decimals = decimals;
    return true;
}

}  // namespace

std::string GetProfileText(const std::string& section, const std::string& name, const std::string& defaultValue) {
    TSettingsValue value;
    if (!FetchSettingsValue(section, name, value) || value.type != TSettingsType::Text) return defaultValue;
    return value.data;
}

bool WriteProfileText(const std::string& section, const std::string& name, const std::string& value) {
    return StoreSettingsValue(section, name, {TSettingsType::Text, value});
}

// Only the default is limited to 16 bits. A stored value comes back in full, so 100000 is returned
// as 100000 and 0xFFFFFFFF as -1.
int32_t GetProfileInteger(const std::string& section, const std::string& name, int16_t defaultValue) {
    uint32_t value = 0;
    if (!ReadDword(section, name, value)) return defaultValue;
    return static_cast<int32_t>(value);
}

// The sign is extended to 32 bits, so -1 is stored as 0xFFFFFFFF and GetProfileInteger returns it
// as -1.
bool WriteProfileInteger(const std::string& section, const std::string& name, int16_t value) {
    return WriteDword(section, name, static_cast<uint32_t>(static_cast<int32_t>(value)));
}

int16_t GetProfileShort(const std::string& section, const std::string& name, int16_t defaultValue) {
    // Keeps the low 16 bits of a larger stored number: 70000 comes back as 4464.
    return static_cast<int16_t>(GetProfileInteger(section, name, defaultValue));
}

bool WriteProfileShort(const std::string& section, const std::string& name, int16_t value) {
    return WriteProfileInteger(section, name, value);
}

// Both the section and the value name come from the string table. The result is 0 when nothing is
// stored.
int AnalysisThreadsSetting() {
    return GetProfileInteger(GetStrMenuText(texts::SettingsNames::Settings),
                             GetStrMenuText(texts::SettingsNames::AnalysisThreads), 0);
}

uint32_t GetProfileDword(const std::string& section, const std::string& name, uint32_t defaultValue) {
    uint32_t value = 0;
    return ReadDword(section, name, value) ? value : defaultValue;
}

bool WriteProfileDword(const std::string& section, const std::string& name, uint32_t value) {
    return WriteDword(section, name, value);
}

// A float is stored as a 4-byte binary value, not as a 32-bit number, so an integer stored under
// the same name yields the default.
float GetProfileFloat(const std::string& section, const std::string& name, float defaultValue) {
    std::string bytes;
    if (!FetchBinary(section, name, sizeof(float), bytes)) return defaultValue;
    return std::bit_cast<float>(le::Get32(Bytes(bytes)));
}

bool WriteProfileFloat(const std::string& section, const std::string& name, float value) {
    uint8_t image[4];
    // Stores the bit pattern, so the value returns exactly as it was. 1.0 is 0x3F800000, written
    // as the bytes 00 00 80 3F.
    le::Put32(image, std::bit_cast<uint32_t>(value));
    return StoreBinary(section, name, image, sizeof image);
}

bool ReadProfileRect(const std::string& section, const std::string& name, TIntRect& rect) {
    std::string bytes;
    if (!FetchBinary(section, name, kRectImageSize, bytes)) return false;
    const uint8_t* at = Bytes(bytes);
    // The offsets must match those in WriteProfileRect. The casts bring back negative coordinates
    // unchanged.
    rect.left = static_cast<int32_t>(le::Get32(at));
    rect.top = static_cast<int32_t>(le::Get32(at + 4));
    rect.right = static_cast<int32_t>(le::Get32(at + 8));
    rect.bottom = static_cast<int32_t>(le::Get32(at + 12));
    return true;
}

TIntRect GetProfileRect(const std::string& section, const std::string& name, const TIntRect& defaultValue) {
    TIntRect rect = defaultValue;
    return ReadProfileRect(section, name, rect) ? rect : defaultValue;
}

bool WriteProfileRect(const std::string& section, const std::string& name, const TIntRect& rect) {
    uint8_t image[kRectImageSize];
    le::Put32(image, static_cast<uint32_t>(rect.left));
    le::Put32(image + 4, static_cast<uint32_t>(rect.top));
    le::Put32(image + 8, static_cast<uint32_t>(rect.right));
    le::Put32(image + 12, static_cast<uint32_t>(rect.bottom));
    return StoreBinary(section, name, image, sizeof image);
}

bool ReadProfileFontSpec(const std::string& section, const std::string& name, TFontSpec& fontRecord) {
    std::string bytes;
    if (!FetchBinary(section, name, kFontSpecImageSize, bytes)) return false;
    // Decoding overwrites its target before the point size can be checked, so it works on a copy.
    // Starting from the caller's record also preserves the leading word, which the decoder does
    // not set.
    TFontSpec read = fontRecord;
    DecodeFontSpec(Bytes(bytes), read);
    // A size outside 1..72 rejects the whole record, not just the size.
    if (read.pointSize < kMinFontPoints || read.pointSize > kMaxFontPoints) return false;
    fontRecord = read;
    return true;
}

TFontSpec GetProfileFontSpec(const std::string& section, const std::string& name, const TFontSpec& defaultValue) {
    TFontSpec fontRecord;  // keeps its own leading word either way
    if (ReadProfileFontSpec(section, name, fontRecord)) return fontRecord;
    const uint32_t leadingWord = fontRecord.leadingWord;
    fontRecord = defaultValue;
    // The default supplies every field but this one, so the leading word of the result is the same
    // whether or not a value was found.
    fontRecord.leadingWord = leadingWord;
    return fontRecord;
}

bool WriteProfileFontSpec(const std::string& section, const std::string& name, const TFontSpec& fontRecord) {
    const TFontSpecImage image = EncodeFontSpec(fontRecord);
    return StoreBinary(section, name, image.data(), image.size());
}

bool ReadProfileLogFont(const std::string& section, const std::string& name, TLogFont& font) {
    std::string bytes;
    if (!FetchBinary(section, name, kLogFontImageSize, bytes)) return false;
    // Only the length has been checked by now; the field values are taken as stored.
    font = DecodeLogFont(Bytes(bytes));
    return true;
}

bool WriteProfileLogFont(const std::string& section, const std::string& name, const TLogFont& font) {
    const TLogFontImage image = EncodeLogFont(font);
    return StoreBinary(section, name, image.data(), image.size());
}

bool ReadProfileNumberFormat(const std::string& section, const std::string& name, TNumericsFormat& format) {
    std::string bytes;
    return FetchBinary(section, name, kNumberFormatImageSize, bytes) && DecodeNumberFormat(Bytes(bytes), format);
}

TNumericsFormat GetProfileNumberFormat(const std::string& section, const std::string& name,
                                       const TNumericsFormat& defaultValue) {
    TNumericsFormat format = defaultValue;
    return ReadProfileNumberFormat(section, name, format) ? format : defaultValue;
}

bool WriteProfileNumberFormat(const std::string& section, const std::string& name,
                              const TNumericsFormat& format) {
    // The second byte is written as 0 whatever format.spare holds.
    uint8_t image[kNumberFormatImageSize] = {format.fixed, 0, 0, 0};
    le::Put16(image + 2, static_cast<uint16_t>(format.decimals));
    return StoreBinary(section, name, image, sizeof image);
}

// Keeps the high byte of each channel and the low byte of the flags, with red lowest. Red 0xFF00,
// green 0x8000, blue 0 and flags 2 give 0x020080FF.
uint32_t EncodeColourDword(const TColour& colour) {
    return uint32_t(colour.red >> 8) | (uint32_t(colour.green >> 8) << 8) | (uint32_t(colour.blue >> 8) << 16) |
           (uint32_t(colour.flags & 0xFF) << 24);
}

// The low byte of each channel becomes 0, so 0xFFFF returns from a round trip as 0xFF00. Encoding
// the result again gives the same number.
TColour DecodeColourDword(uint32_t value) {
    TColour colour;
    colour.red = static_cast<uint16_t>((value & 0xFF) << 8);
    colour.green = static_cast<uint16_t>(((value >> 8) & 0xFF) << 8);
    colour.blue = static_cast<uint16_t>(((value >> 16) & 0xFF) << 8);
    colour.flags = static_cast<uint16_t>(value >> 24);
    return colour;
}

TColour GetProfileColour(const std::string& section, const std::string& name, const TColour& defaultValue) {
    // The default passes through the same encoding, so it too comes back with the low byte of each
    // channel cleared.
    return DecodeColourDword(GetProfileDword(section, name, EncodeColourDword(defaultValue)));
}

bool WriteProfileColour(const std::string& section, const std::string& name, const TColour& colour) {
    return WriteProfileDword(section, name, EncodeColourDword(colour));
}

// The stored bytes are the record's memory as it was, so its layout must be the one it was written
// with. If the record's size changes, values stored before are no longer accepted.
bool ReadProfileBinary(const std::string& section, const std::string& name, void* record, std::size_t size) {
    std::string bytes;
    if (!FetchBinary(section, name, size, bytes)) return false;
    // memcpy requires valid pointers even for zero bytes, so an empty record skips the call.
    if (size > 0) std::memcpy(record, bytes.data(), size);
    return true;
}

bool WriteProfileBinary(const std::string& section, const std::string& name, const void* record,
                        std::size_t size) {
    return StoreBinary(section, name, record, size);
}

// A value of any type counts, including one that a typed getter would turn down in favour of its
// default.
bool ProfileValueExists(const std::string& section, const std::string& name) {
    TSettingsValue value;
    return FetchSettingsValue(section, name, value);
}

// Builds the name only and touches no stored value: "Font" gives "Font_Version".
std::string VersionValueName(const std::string& name) { return name + "_Version"; }

bool DeleteProfileSection(const std::string& section) { return RemoveSettingsSection(section); }

}  // namespace bw
