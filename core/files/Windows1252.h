#pragma once
// Texts are UTF-8 in the program and single-byte Windows-1252 in data files; these
// convert at the file boundary, one byte per character.
#include <string>
#include <string_view>

namespace bw {

// Each character becomes one byte; a character without a Windows-1252 form becomes '?'.
// A byte that is not valid UTF-8 is passed through unchanged.
std::string ToWindows1252(std::string_view utf8);
std::string FromWindows1252(std::string_view bytes);
// The first character of the text that has no Windows-1252 form (as UTF-8); empty when
// every character has one.
std::string FirstCharacterWithoutWindows1252(std::string_view utf8);

}  // namespace bw
