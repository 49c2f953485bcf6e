#include "core/strings/StringHelpers.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace bw {
namespace {

constexpr char32_t kReplacementChar = 0xFFFD;
// Stray bytes 0x80..0xFF are reported as U+DC80..U+DCFF so that they round-trip.
constexpr char32_t kStrayByteBase = 0xDC00;

bool IsContinuation(unsigned char b) { return b >= 0x80 && b <= 0xBF; }

// Byte offset after the first `chars` characters (the end when the text is shorter).
std::size_t SkipChars(std::string_view text, std::size_t from, int64_t chars) {
    std::size_t at = from;
    for (; chars > 0 && at < text.size(); --chars) DecodeChar(text, at);
    return at;
}

// Bytes of the characters at positions p..p+n-1 that lie within the text.
std::pair<std::size_t, std::size_t> ByteSpan(std::string_view text, int p, int n) {
    const int64_t first = std::max<int64_t>(p, 1);
    const int64_t end = static_cast<int64_t>(p) + n;  // one past the last position
    if (end <= first) return {0, 0};
    const std::size_t begin = SkipChars(text, 0, first - 1);
    return {begin, SkipChars(text, begin, end - first)};
}

char32_t UpperChar(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    return c;
}

char32_t LowerChar(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    return c;
}

std::u32string Decoded(std::string_view text, bool upper) {
    std::u32string chars;
    chars.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = DecodeChar(text, at);
        chars.push_back(upper ? UpperChar(c) : c);
    }
    return chars;
}

}  // namespace

char32_t DecodeChar(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    // The bounds of the second byte exclude overlong forms, surrogates and values
    // beyond U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    }
    bool valid = length > 0 && at + length <= text.size();
    for (int k = 1; valid && k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[at + k]);
        valid = k == 1 ? (b >= low && b <= high) : IsContinuation(b);
        value = (value << 6) | (b & 0x3F);
    }
    if (!valid) {
        ++at;
        return kStrayByteBase + lead;
    }
    at += length;
    return value;
}

void AppendChar(std::string& text, char32_t c) {
    if (c >= kStrayByteBase + 0x80 && c <= kStrayByteBase + 0xFF) {
        text.push_back(static_cast<char>(c - kStrayByteBase));
        return;
    }
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacementChar;
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (c >> 18)));
        text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

int CharCount(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) DecodeChar(text, at);
    return count;
}

void AppendString(std::string& text, const std::string& other) { text += other; }

void AppendText(std::string& text, const char* other) {
    if (other != nullptr) text += other;
}

char32_t CharAt(const std::string& text, int p) {
    if (p < 1) return 0;
    std::size_t at = SkipChars(text, 0, p - 1);
    return at < text.size() ? DecodeChar(text, at) : 0;
}

void SetCharAt(std::string& text, int p, char32_t c) {
    if (p < 1) return;
    const std::size_t begin = SkipChars(text, 0, p - 1);
    if (begin >= text.size()) return;
    std::size_t end = begin;
    DecodeChar(text, end);
    std::string encoded;
    AppendChar(encoded, c);
    text.replace(begin, end - begin, encoded);
}

std::string MidString(const std::string& text, int p, int n) {
    const auto [begin, end] = ByteSpan(text, p, n);
    return text.substr(begin, end - begin);
}

int FindText(const std::string& text, const char* needle) {
    return needle == nullptr ? 0 : FindString(text, needle);
}

int FindString(const std::string& text, const std::string& needle) {
    if (needle.empty()) return 0;
    std::size_t at = 0;  // start of the character at `position`
    int position = 1;
    for (std::size_t hit = text.find(needle); hit != std::string::npos;
         hit = text.find(needle, hit + 1)) {
        while (at < hit) {
            DecodeChar(text, at);
            ++position;
        }
        if (at != hit) continue;  // the match begins inside a character
        std::size_t end = at;
        while (end < hit + needle.size()) DecodeChar(text, end);
        if (end == hit + needle.size()) return position;  // and ends on a boundary
    }
    return 0;
}

int FindChar(const std::string& text, char32_t c) {
    std::string encoded;
    AppendChar(encoded, c);
    return FindString(text, encoded);
}

int FindAnyOf(const std::string& text, const std::string& set) {
    const std::u32string members = Decoded(set, false);
    if (members.empty()) return 0;
    int position = 1;
    for (std::size_t at = 0; at < text.size(); ++position) {
        if (members.find(DecodeChar(text, at)) != std::u32string::npos) return position;
    }
    return 0;
}

void InsertText(std::string& text, const std::string& insert, int p) {
    text.insert(SkipChars(text, 0, std::max(p, 1) - 1), insert);
}

void DeleteChars(std::string& text, int p, int n) {
    const auto [begin, end] = ByteSpan(text, p, n);
    text.erase(begin, end - begin);
}

bool ReplaceFirst(std::string& text, const std::string& a, const std::string& b) {
    const int p = FindString(text, a);
    if (p == 0) return false;
    DeleteChars(text, p, CharCount(a));
    InsertText(text, b, p);
    return true;
}

void ChangeCase(std::string& text, bool upper) {
    std::string changed;
    changed.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = DecodeChar(text, at);
        AppendChar(changed, upper ? UpperChar(c) : LowerChar(c));
    }
    text = std::move(changed);
}

int CompareText(const std::string& a, const std::string& b, bool respectCase) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        char32_t ca = DecodeChar(a, i), cb = DecodeChar(b, j);
        if (!respectCase) {
            ca = UpperChar(ca);
            cb = UpperChar(cb);
        }
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

bool EqualNoCase(const std::string& a, const std::string& b) {
    return CompareText(a, b, false) == 0;
}

bool IsAllDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

const char* TempString(const std::string& text) {
    static std::string slots[3];
    static int index = 0;
    index = (index + 1) % 3;
    slots[index] = text;
    return slots[index].c_str();
}

bool WildcardMatch(const std::string& text, const std::string& pattern) {
    const std::u32string t = Decoded(text, true);
    const std::u32string p = Decoded(pattern, true);
    std::size_t ti = 0, pi = 0;
    // After a mismatch, let the latest star swallow one more character and retry.
    std::size_t starAt = std::u32string::npos, starText = 0;
    while (ti < t.size()) {
        if (pi < p.size() && p[pi] == U'*') {
            starAt = pi++;
            starText = ti;
        } else if (pi < p.size() && (p[pi] == U'?' || p[pi] == t[ti])) {
            ++pi;
            ++ti;
        } else if (starAt != std::u32string::npos) {
            pi = starAt + 1;
            ti = ++starText;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == U'*') ++pi;
    return pi == p.size();
}

std::string TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

}  // namespace bw
