#include "core/files/Windows1252.h"

#include <cstdint>

#include "core/strings/StringHelpers.h"

namespace bw {
namespace {

// Bytes 0x80..0x9F; the five bytes the code page leaves undefined map to the C1
// control of the same number, so that they survive a round trip.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// U+DC80..U+DCFF is how DecodeChar reports a byte that is not valid UTF-8.
constexpr char32_t kRawByteBase = 0xDC00;

int EncodeChar(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    if (c >= kRawByteBase + 0x80 && c <= kRawByteBase + 0xFF) return static_cast<int>(c - kRawByteBase);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == c) return 0x80 + i;
    return '?';
}

}  // namespace

std::string ToWindows1252(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) bytes.push_back(static_cast<char>(EncodeChar(DecodeChar(utf8, at))));
    return bytes;
}

std::string FirstCharacterWithoutWindows1252(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = DecodeChar(utf8, at);
        if (c == '?' || EncodeChar(c) != '?') continue;
        std::string character;
        AppendChar(character, c);
        return character;
    }
    return {};
}

std::string FromWindows1252(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size());
    for (const char b : bytes) {
        const auto byte = static_cast<uint8_t>(b);
        if (byte < 0x80)
            utf8.push_back(b);
        else if (byte < 0xA0)
            AppendChar(utf8, kHighControls[byte - 0x80]);
        else
            AppendChar(utf8, byte);
    }
    return utf8;
}

}  // namespace bw
