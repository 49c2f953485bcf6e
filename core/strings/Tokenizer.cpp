/*
 * Cuts a text into tokens at delimiter characters, and can first rewrite ranges such as 3-6 into
 * the integers they span. Reading moves an offset through the unread text, while two flags handle
 * its end: one marks a final token still to be given, the other that it has been repeated. Both
 * the split and the first flag depend on the delimiters, so set these before reading or expanding.
 * ExpandRanges replaces the unread text, and NextToken then reads the result like typed input.
 */
#include "core/strings/Tokenizer.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "core/strings/StringHelpers.h"

namespace bw {
namespace {

// What callers get once the text is used up.
constexpr const char* kPastEndToken = "Error";

// Compares whole decoded characters, so a multibyte delimiter is not matched by one of its bytes.
// DecodeChar advances the offset, which is why the loop has no step.
bool CharIn(std::string_view set, char32_t c) {
    for (std::size_t at = 0; at < set.size();) {
        if (DecodeChar(set, at) == c) return true;
    }
    return false;
}

// The integer at the start of the text, as the C library reads it; 0 when there is
// none; clamped to the range of int.
int64_t LeadingInteger(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    int64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // Capping at each digit keeps long digit strings from overflowing; the extra 1 leaves room
        // for -2147483648.
        value = std::min<int64_t>(value * 10 + (text[at] - '0'), int64_t{INT_MAX} + 1);
    }
    value = negative ? -value : value;
    return std::max<int64_t>(std::min<int64_t>(value, INT_MAX), INT_MIN);
}

}  // namespace

TTokenizer::TTokenizer(std::string text) : text_(std::move(text)) { SetRemaining(text_); }

TTokenizer::~TTokenizer() = default;

void TTokenizer::SetRemaining(std::string remaining) {
    remaining_ = std::move(remaining);
    start_ = 0;
    // With no delimiter ahead the whole rest is the final token, so an empty text still yields one
    // empty token.
    lastPending_ = FindDelimiter(start_) == std::string::npos;
}

std::size_t TTokenizer::FindDelimiter(std::size_t from, std::size_t* length) const {
    for (std::size_t at = from; at < remaining_.size();) {
        const std::size_t begin = at;
        if (CharIn(delimiters_, DecodeChar(remaining_, at))) {
            if (length != nullptr) *length = at - begin;
            return begin;
        }
    }
    return std::string::npos;
}

void TTokenizer::SetDelimiters(const std::string& delimiters) {
    delimiters_ = delimiters;
    lastPending_ = FindDelimiter(start_) == std::string::npos;
}

bool TTokenizer::HasMore() const {
    return !repeatedLast_ && (lastPending_ || FindDelimiter(start_) != std::string::npos);
}

std::string TTokenizer::NextToken() {
    if (repeatedLast_) return kPastEndToken;
    if (lastPending_) {
        lastPending_ = false;
        return Remaining();
    }
    std::size_t length = 0;
    const std::size_t at = FindDelimiter(start_, &length);
    if (at == std::string::npos) {
        // Read past the end: the last token once more, then the error token.
        repeatedLast_ = true;
        return Remaining();
    }
    std::string token = remaining_.substr(start_, at - start_);
    // Skips the delimiter by its byte length: in "a,b" start_ becomes 2 and b is then pending as
    // the last token.
    start_ = at + length;
    lastPending_ = FindDelimiter(start_) == std::string::npos;
    return token;
}

bool TTokenizer::ExpandRanges(const std::string& marks, int limit) {
    if (!HasMore()) return true;  // everything was read
    if (delimiters_.empty()) return false;
    std::size_t joinLength = 0;
    DecodeChar(delimiters_, joinLength);
    const std::string join = delimiters_.substr(0, joinLength);

    // The tokens are rewritten where they stand, so that a token can never be
    // mistaken for part of a list written before it.
    std::string expanded;
    int64_t written = 0;
    std::size_t from = start_;
    while (true) {
        std::size_t length = 0;
        const std::size_t at = FindDelimiter(from, &length);
        const std::size_t end = at == std::string::npos ? remaining_.size() : at;
        const std::string token = remaining_.substr(from, end - from);
        // Positions count from 1 and 0 means no mark: 3-6 gives 2, so the bounds are read from "3"
        // and "6".
        const int c = FindAnyOf(token, marks);
        if (c == 0) {
            expanded += token;
        } else {
            int64_t lo = LeadingInteger(MidString(token, 1, c - 1));
            int64_t hi = LeadingInteger(MidString(token, c + 1, INT_MAX));
            // A range typed backwards, 6-3, is written upwards as 3,4,5,6.
            if (hi < lo) std::swap(lo, hi);
            written += hi - lo + 1;
            // Tested before the values are written, so a huge range costs no memory and remaining_
            // is still untouched.
            if (written > limit) return false;
            for (int64_t value = lo; value <= hi; ++value) {
                if (value != lo) expanded += join;
                expanded += std::to_string(value);
            }
        }
        if (at == std::string::npos) break;
        // The typed delimiter is kept between tokens: with ",;" set, 1-3;8 becomes 1,2,3;8.
        expanded.append(remaining_, at, length);
        from = at + length;
    }
    SetRemaining(std::move(expanded));
    return true;
}

}  // namespace bw
