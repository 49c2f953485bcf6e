#pragma once
// The single-byte code pages an RTF document's escaped bytes may be written in.
#include <cstdint>

namespace bw {

// Not a code page: the "Symbol" font's own character codes.
constexpr int kSymbolCodePage = -2;

// The character of a byte of 0x80 and above in a code page; Windows-1252 for a code page
// not known here.
char32_t CodePageCharacter(int codePage, uint8_t byte);

}  // namespace bw
