#pragma once
// Searches, edits and comparisons over UTF-8 texts. Positions count characters
// (code points) from 1, as the user sees them; 0 means none or not found. A byte
// that is not part of a valid UTF-8 sequence counts as one character of its own
// and is never dropped: CharAt reports it as U+DC00 + byte, and SetCharAt or
// AppendChar with such a value writes the byte back.
#include <cstddef>
#include <string>
#include <string_view>

namespace bw {

// The character that starts at byte `at`; `at` moves past it.
char32_t DecodeChar(std::string_view text, std::size_t& at);
// Appends the UTF-8 form of c (U+FFFD for a value that is no character).
void AppendChar(std::string& text, char32_t c);
// Number of characters in the text.
int CharCount(std::string_view text);

// Appends in place; a null array appends nothing.
void AppendString(std::string& text, const std::string& other);
void AppendText(std::string& text, const char* other);

template <typename... Texts>
std::string JoinTexts(const Texts&... texts) {
    std::string joined;
    joined.reserve((std::string_view(texts).size() + ...));
    (joined.append(texts), ...);
    return joined;
}
inline std::string Concat2(const std::string& a, const std::string& b) { return JoinTexts(a, b); }
inline std::string Concat3(const std::string& a, const std::string& b, const std::string& c) {
    return JoinTexts(a, b, c);
}
inline std::string Concat4(const std::string& a, const std::string& b, const std::string& c,
                           const std::string& d) {
    return JoinTexts(a, b, c, d);
}
inline std::string Concat5(const std::string& a, const std::string& b, const std::string& c,
                           const std::string& d, const std::string& e) {
    return JoinTexts(a, b, c, d, e);
}
inline std::string Concat6(const std::string& a, const std::string& b, const std::string& c,
                           const std::string& d, const std::string& e, const std::string& f) {
    return JoinTexts(a, b, c, d, e, f);
}
inline std::string Concat7(const std::string& a, const std::string& b, const std::string& c,
                           const std::string& d, const std::string& e, const std::string& f,
                           const std::string& g) {
    return JoinTexts(a, b, c, d, e, f, g);
}
inline std::string Concat8(const std::string& a, const std::string& b, const std::string& c,
                           const std::string& d, const std::string& e, const std::string& f,
                           const std::string& g, const std::string& h) {
    return JoinTexts(a, b, c, d, e, f, g, h);
}

// The character at position p; 0 outside 1..length.
char32_t CharAt(const std::string& text, int p);
// Replaces the character at p; nothing happens outside 1..length.
void SetCharAt(std::string& text, int p, char32_t c);
// The characters at positions p..p+n-1 that lie within the text.
std::string MidString(const std::string& text, int p, int n);

// Position of the first occurrence, 0 when absent (an empty needle is never found).
int FindText(const std::string& text, const char* needle);
int FindString(const std::string& text, const std::string& needle);
int FindChar(const std::string& text, char32_t c);
// Position of the first character of the text that is one of `set`'s characters.
int FindAnyOf(const std::string& text, const std::string& set);

// Inserts `insert` before position p: p <= 1 inserts at the front, beyond the end appends.
void InsertText(std::string& text, const std::string& insert, int p);
// Removes the characters at positions p..p+n-1 that lie within the text.
void DeleteChars(std::string& text, int p, int n);
// Replaces the first occurrence of a by b; false when a does not occur.
bool ReplaceFirst(std::string& text, const std::string& a, const std::string& b);

// Upper-cases (upper true) or lower-cases in place: ASCII and Latin-1 letters.
void ChangeCase(std::string& text, bool upper);
// Negative, 0 or positive in character order; respectCase false compares upper-cased.
int CompareText(const std::string& a, const std::string& b, bool respectCase);
bool EqualNoCase(const std::string& a, const std::string& b);
// True when the text is not empty and holds only the digits 0 to 9.
bool IsAllDigits(const std::string& text);
// The text without the blanks and tabs at either end.
std::string TrimBlanks(std::string_view text);

// A copy of the text in one of three shared slots, taken in turn: the pointer stays
// valid through the next two calls.
const char* TempString(const std::string& text);

// "*" stands for any run of characters (also none), "?" for exactly one; letters
// compare without regard to case.
bool WildcardMatch(const std::string& text, const std::string& pattern);

}  // namespace bw
