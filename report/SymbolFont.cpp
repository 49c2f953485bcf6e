/*
 * Turns Symbol-font codes into UTF-8: letters through two tables, some signs through a switch, and
 * the rest as the ASCII or Latin-1 character of the same code. Text is mapped byte by byte, so it
 * must hold single-byte codes, not UTF-8, and the result can be longer than the input.
 */
#include "report/SymbolFont.h"

namespace bw {

namespace {

// Letters a..z and A..Z of the Symbol font.
constexpr const char* kLower[26] = {"α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι", "ϕ", "κ", "λ", "μ",
                                    "ν", "ο", "π", "θ", "ρ", "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
// J and V stand for the variant forms ϑ and ς, not for capitals.
constexpr const char* kUpper[26] = {"Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι", "ϑ", "Κ", "Λ", "Μ",
                                    "Ν", "Ο", "Π", "Θ", "Ρ", "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};

}  // namespace

std::string SymbolCodeToUtf8(unsigned char code) {
    if (code >= 'a' && code <= 'z') return kLower[code - 'a'];
    if (code >= 'A' && code <= 'Z') return kUpper[code - 'A'];
    switch (code) {
        case 0x2A: return "∗";
        case 0x5C: return "∴";
        case 0xA3: return "≤";
        case 0xAE: return "→";
        case 0xB3: return "≥";
        case 0xB4: return "×";
        case 0xB1: return "±";
        case 0xB9: return "≠";
        case 0xBB: return "≈";
        case 0xD6: return "√";
        default: break;
    }
    if (code < 0x80) return std::string(1, static_cast<char>(code));
    // A code of the upper half without a mapping: its Latin-1 character.
    std::string out;
    // Two bytes are enough for 0x80 to 0xFF: 0xE9 gives 0xC3 0xA9.
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
    return out;
}

std::string SymbolTextToUtf8(const std::string& codes) {
    std::string out;
    for (unsigned char c : codes) out += SymbolCodeToUtf8(c);
    return out;
}

}  // namespace bw
