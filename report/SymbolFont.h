#pragma once
// The characters of the "Symbol" font as Unicode: the Latin letters stand for Greek ones,
// and the codes the calculation log uses for mathematical signs. Used where a report is
// written as plain text rather than in a document that has the font.
#include <string>

namespace bw {

// The UTF-8 text of one Symbol-font code; a code without a mapping is kept as it is.
std::string SymbolCodeToUtf8(unsigned char code);
// Every byte of a text of Symbol-font codes mapped.
std::string SymbolTextToUtf8(const std::string& codes);

}  // namespace bw
