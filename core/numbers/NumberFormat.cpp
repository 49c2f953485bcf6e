/*
 * Reads and writes numbers as text along two shared paths. For reading, a character-driven scanner
 * finds the longest valid prefix and from_chars converts just that prefix, whether the characters
 * come from a string or a file. For writing, to_chars or a faster fixed-point shortcut makes the
 * digits, and the callers then adjust exponent width, sign and separator. Two process-wide flags
 * steer the separator: FormatReal looks at both the number mode and the user's comma, ParseReal at
 * the comma alone, and the LocaleFree functions at neither. Setting the comma does not change the
 * mode, so ResetNumberMode has to follow SetUserDecimalComma.
 */
#include "core/numbers/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

namespace bw {

namespace {

// 0 is display mode, anything else plain-number mode. The initial 0 has to agree with the set that
// CurrentSeparators starts from.
int plainNumberMode = 0;
// Takes effect in FormatReal only while plainNumberMode is 0, but in ParseReal in either mode.
bool userDecimalComma = false;

const TCharSet& DisplaySeparators() {
    static const TCharSet set("'.',','");
    return set;
}
const TCharSet& PlainSeparators() {
    static const TCharSet set("'.'");
    return set;
}
// The set that goes with the current mode. It is a copy made on first use, and
// SetDisplayNumberMode replaces it whenever it sets the flag, so the two stay in step.
TCharSet& CurrentSeparators() {
    static TCharSet set = DisplaySeparators();
    return set;
}

// White space as the C locale knows it.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsSign(char c) { return c == '+' || c == '-'; }

// ---- Reading ---------------------------------------------------------------------------

// Follows the characters of a real as the C library's text-to-double conversion reads
// them: decimal and hexadecimal forms, "inf", "infinity", "nan" and "nan(...)", with the
// given decimal separator. Feed returns false, changing nothing, for a character that
// cannot continue the number; CompleteLength is the longest valid prefix fed so far.
class TRealScanner {
public:
    explicit TRealScanner(char separator) : separator_(separator) {}

    bool Feed(char c) {
        const State next = Next(c);
        if (next == kStop) return false;
        // At most one separator is ever accepted, because no state reached after it takes another,
        // so this index is written once.
        if (c == separator_) separatorAt_ = fed_;  // never part of a word
        if (next == kHexStart) hex_ = true;
        state_ = next;
        ++fed_;
        // The scanner may run on past the last valid number. For "1e+x" it accepts "1e+", but
        // complete_ stays at 1, so the value read is 1.
        if (Complete()) {
            complete_ = fed_;
            // Remembered separately from hex_, since "0x" followed by no hexadecimal digit is
            // accepted as far as the x, while its valid prefix is the decimal "0".
            completeIsHex_ = hex_;
        }
        return true;
    }

    std::size_t CompleteLength() const { return complete_; }
    bool CompleteIsHex() const { return completeIsHex_; }
    // Index of the separator within the fed text, or kNone.
    std::size_t SeparatorAt() const { return separatorAt_; }

    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

private:
    // The decimal and hexadecimal forms have parallel states. kStop is only an answer from Next:
    // Feed returns before storing it, so a refused character leaves the scanner where it was.
    enum State {
        kStop, kStart, kSign, kZero, kInt, kLeadSep, kFrac, kExp, kExpSign, kExpDigits,
        kHexStart, kHexInt, kHexLeadSep, kHexFrac, kHexExp, kHexExpSign, kHexExpDigits,
        kWord, kNanParen, kNanDone
    };

    State Next(char c) {
        const bool digit = IsDigit(c);
        const bool sep = c == separator_;
        const char lower = Lower(c);
        switch (state_) {
            case kStart:
                if (IsSign(c)) return kSign;
                [[fallthrough]];
            case kSign:
                if (c == '0') return kZero;
                if (digit) return kInt;
                if (sep) return kLeadSep;
                if (lower == 'i' || lower == 'n') {
                    // One letter decides the word. The shorter "inf" needs no entry of its own,
                    // because Complete accepts "infinity" after three letters as well as after
                    // eight.
                    word_ = lower == 'i' ? "infinity" : "nan";
                    matched_ = 1;
                    return kWord;
                }
                return kStop;
            case kZero:
                // The x counts only directly after a single leading zero. In "00x1" the second
                // zero moves on to kInt, and the number ends before the x.
                if (lower == 'x') return kHexStart;
                [[fallthrough]];
            case kInt:
                if (digit) return kInt;
                if (sep) return kFrac;
                if (lower == 'e') return kExp;
                return kStop;
            // A separator with no digit before it needs one after it: ".5" is a number and "." is
            // not, whereas "5." is already complete through kFrac.
            case kLeadSep: return digit ? kFrac : kStop;
            case kFrac:
                if (digit) return kFrac;
                if (lower == 'e') return kExp;
                return kStop;
            case kExp:
                if (IsSign(c)) return kExpSign;
                [[fallthrough]];
            case kExpSign:
            case kExpDigits: return digit ? kExpDigits : kStop;
            case kHexStart:
                if (IsHexDigit(c)) return kHexInt;
                return sep ? kHexLeadSep : kStop;
            case kHexInt:
                if (IsHexDigit(c)) return kHexInt;
                if (sep) return kHexFrac;
                return lower == 'p' ? kHexExp : kStop;
            case kHexLeadSep: return IsHexDigit(c) ? kHexFrac : kStop;
            case kHexFrac:
                if (IsHexDigit(c)) return kHexFrac;
                return lower == 'p' ? kHexExp : kStop;
            case kHexExp:
                if (IsSign(c)) return kHexExpSign;
                [[fallthrough]];
            case kHexExpSign:
            case kHexExpDigits: return digit ? kHexExpDigits : kStop;
            case kWord:
                // The test for the terminator comes first, so that a zero character in the text
                // cannot match the end of the word and push matched_ beyond it.
                if (word_[matched_] != '\0' && lower == word_[matched_]) {
                    ++matched_;
                    return kWord;
                }
                // Only "nan" may take a parenthesis. Until the closing one arrives the valid
                // prefix remains the three letters, so "nan(12" reads as "nan".
                if (matched_ == 3 && word_[0] == 'n' && c == '(') return kNanParen;
                return kStop;
            case kNanParen:
                if (c == ')') return kNanDone;
                return (IsDigit(c) || (lower >= 'a' && lower <= 'z') || c == '_') ? kNanParen : kStop;
            case kNanDone:
            case kStop: return kStop;
        }
        return kStop;
    }

    bool Complete() const {
        switch (state_) {
            case kZero: case kInt: case kFrac: case kExpDigits:
            case kHexInt: case kHexFrac: case kHexExpDigits: case kNanDone:
                return true;
            case kWord: return matched_ == 3 || matched_ == 8;
            default: return false;
        }
    }

    char separator_;
    State state_ = kStart;
    const char* word_ = "";
    int matched_ = 0;
    std::size_t fed_ = 0;
    std::size_t complete_ = 0;
    std::size_t separatorAt_ = kNone;
    bool hex_ = false;
    bool completeIsHex_ = false;
};

// The value of a number too large or too small for a double: infinity when its decimal
// (or, for hexadecimal text, binary) magnitude is positive, else zero.
double OutOfRangeMagnitude(std::string_view body, bool hex) {
    const char mark = hex ? 'p' : 'e';
    std::size_t i = 0;
    long digitsBeforePoint = 0, zerosAfterPoint = 0;
    bool inFraction = false, nonZero = false;
    for (; i < body.size() && Lower(body[i]) != mark; ++i) {
        if (body[i] == '.') { inFraction = true; continue; }
        const bool zero = body[i] == '0';
        if (!inFraction) {
            // Leading zeros are not counted, so "000123" has three digits before the point.
            if (nonZero || !zero) { nonZero = true; ++digitsBeforePoint; }
        } else if (!nonZero) {
            if (zero) ++zerosAfterPoint; else nonZero = true;
        }
    }
    long exponent = 0;
    if (i < body.size()) {
        ++i;
        const bool negative = i < body.size() && body[i] == '-';
        if (i < body.size() && IsSign(body[i])) ++i;
        // The cap keeps the sum within a 32-bit long however many exponent digits follow, and is
        // still far larger than a double's range.
        for (; i < body.size(); ++i) exponent = std::min(exponent * 10 + (body[i] - '0'), 100000000L);
        if (negative) exponent = -exponent;
    }
    const long magnitude = digitsBeforePoint > 0 ? digitsBeforePoint : -zerosAfterPoint;
    // A hexadecimal digit is worth four binary places, and the exponent after p is a power of two,
    // so the digit count is multiplied by 4 before the two are added.
    return (hex ? magnitude * 4 : magnitude) + exponent > 0 ? HUGE_VAL : 0.0;
}

// Converts the complete prefix a scanner accepted; the separator (whatever character it
// was) is read as the point.
double ConvertNumber(std::string_view number, const TRealScanner& scanner) {
    std::size_t start = 0;
    const bool negative = number[0] == '-';
    // from_chars takes neither a plus sign nor the "0x" prefix, so both are cut off here and the
    // minus sign is applied to the finished value.
    if (IsSign(number[0])) start = 1;
    const bool hex = scanner.CompleteIsHex();
    if (hex) start += 2;
    std::string_view body = number.substr(start);
    std::string copy;
    const std::size_t sep = scanner.SeparatorAt();
    // The separator can lie beyond the valid prefix: in "0x." it is at index 2 while the number is
    // just "0". The index counts from the sign, hence the shift by start when the copy is patched.
    if (sep != TRealScanner::kNone && sep < number.size() && number[sep] != '.') {
        copy.assign(body);
        copy[sep - start] = '.';
        body = copy;
    }
    double value = 0.0;
    const auto result = std::from_chars(body.data(), body.data() + body.size(), value,
                                        hex ? std::chars_format::hex : std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) value = OutOfRangeMagnitude(body, hex);
    return negative ? -value : value;
}

// Reads the real at the start of `text` (after white space); `mapAt` is a position whose
// character is taken as the separator (or npos).
bool ScanReal(std::string_view text, char separator, std::size_t mapAt, double& value,
              std::size_t* consumed) {
    std::size_t start = 0;
    while (start < text.size() && IsSpace(text[start])) ++start;
    TRealScanner scanner(separator);
    for (std::size_t i = start; i < text.size(); ++i)
        if (!scanner.Feed(i == mapAt ? separator : text[i])) break;
    if (scanner.CompleteLength() == 0) return false;
    value = ConvertNumber(text.substr(start, scanner.CompleteLength()), scanner);
    if (consumed) *consumed = start + scanner.CompleteLength();
    return true;
}

// ---- Writing ---------------------------------------------------------------------------

constexpr int kMaxPrecision = std::numeric_limits<int16_t>::max();

const char* NonFiniteText(double value) {
    // Tested first, because a NaN compares false with 0 and would otherwise come out as "inf". The
    // sign of a NaN is dropped.
    if (std::isnan(value)) return "nan";
    return value < 0 ? "-inf" : "inf";
}

// Widens the exponent written by to_chars ("e+02") to at least three digits ("e+002").
void WidenExponent(std::string& text) {
    const std::size_t e = text.rfind('e');
    if (e == std::string::npos) return;
    const std::size_t digits = e + 2;  // after the sign, which to_chars always writes
    const std::size_t count = text.size() - digits;
    // Exponents of three digits, such as "e+100", are already wide enough and stay as they are.
    if (count < 3) text.insert(digits, 3 - count, '0');
}

// The caller must have brought the precision into 0..kMaxPrecision, since it sets the buffer size.
// Precisions up to 70 fit the 400-byte stack buffer, and larger ones use the string's own storage.
std::string ToChars(double value, std::chars_format format, int precision) {
    // Fixed notation needs up to 309 integer digits; both need the precision's digits.
    const std::size_t needed = static_cast<std::size_t>(precision) + 330;
    char small[400];
    std::string large;
    char* begin = small;
    if (needed > sizeof small) {
        large.resize(needed);
        begin = large.data();
    }
    const auto result = std::to_chars(begin, begin + needed, value, format, precision);
    if (begin == small) return std::string(small, result.ptr);
    large.resize(static_cast<std::size_t>(result.ptr - begin));
    return large;
}

// Fixed notation as to_chars writes it, from the value scaled to whole units of its last
// digit, where that is plainly right: the product's rounding error is below 2^-11 of a unit
// for a scaled value below 2^42, so a fraction at least 2^-9 away from one half rounds as
// the exact value does. Answers false, writing nothing, for to_chars to decide.
bool WriteFixedDirect(double value, int precision, std::string& text) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    static constexpr uint64_t kWholePowers[] = {1,      10,      100,      1000,      10000,
                                                100000, 1000000, 10000000, 100000000, 1000000000};
    // The limit is the last index of both power tables.
    if (precision < 0 || precision > 9) return false;
    const double scaled = std::fabs(value) * kPowers[precision];
    // Written as a negated comparison so that a NaN, or a product that overflowed to infinity, is
    // also handed to to_chars.
    if (!(scaled < 0x1p42)) return false;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    // Near a half the rounded product cannot tell which side the exact value lies on. 2.345 at two
    // decimals scales to about 234.5 and is therefore left to to_chars.
    if (std::fabs(fraction - 0.5) < 0x1p-9) return false;
    const uint64_t units = static_cast<uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    const uint64_t power = kWholePowers[precision];
    char digits[48];
    char* end = digits;
    if (std::signbit(value)) *end++ = '-';
    // The whole part has at most 13 digits, as the scaled value is below 2^42, so sign, point and
    // nine decimals fit easily in the buffer.
    end = std::to_chars(end, digits + sizeof digits, units / power).ptr;
    if (precision > 0) {
        *end++ = '.';
        char* const decimals = end;
        end = std::to_chars(end, digits + sizeof digits, units % power).ptr;
        const auto written = static_cast<int>(end - decimals);
        // The remainder loses its leading zeros as an integer. For 1.05 at three decimals units is
        // 1050, giving 1 and 50; "50" moves right by one place and a zero fills the gap, making
        // "1.050". The two ranges can overlap, hence memmove.
        if (written < precision) {
            std::memmove(decimals + (precision - written), decimals, static_cast<std::size_t>(written));
            std::memset(decimals, '0', static_cast<std::size_t>(precision - written));
            end = decimals + precision;
        }
    }
    text.assign(digits, end);
    return true;
}

// Takes finite values only. Fixed notation tries the shortcut first and falls back to to_chars;
// scientific notation always uses to_chars and then gets the wider exponent.
std::string FormatFinite(double value, bool fixed, int precision) {
    if (precision < 0) precision = 6;  // as printf takes a negative precision
    precision = std::min(precision, kMaxPrecision);
    if (fixed) {
        std::string text;
        if (WriteFixedDirect(value, precision, text)) return text;
        return ToChars(value, std::chars_format::fixed, precision);
    }
    std::string text = ToChars(value, std::chars_format::scientific, precision);
    WidenExponent(text);
    return text;
}

// "%#g": six significant digits, trailing zeros and the point always kept.
std::string FormatSignificant(double value) {
    constexpr int kDigits = 6;
    std::string text = ToChars(value, std::chars_format::scientific, kDigits - 1);
    // The exponent is read from the rounded text, not computed from the value, so rounding up to
    // the next power of ten is already in it. For 999999.7 the text is "1.00000e+06", and
    // scientific form is chosen.
    const int exponent = std::atoi(text.c_str() + text.rfind('e') + 1);
    if (exponent < -4 || exponent >= kDigits) {
        WidenExponent(text);
        return text;
    }
    // The decimals left after the integer digits keep the total at six: 150 has exponent 2 and is
    // written with 3 decimals as "150.000". At exponent 5 none are left, so 123456 needs its point
    // appended.
    text = ToChars(value, std::chars_format::fixed, kDigits - 1 - exponent);
    if (text.find('.') == std::string::npos) text += '.';
    return text;
}

}  // namespace

std::string FormatReal(double value, const TNumericsFormat& format) {
    return FormatReal(value, format.decimals, format.fixed);
}

std::string FormatReal(double value, int decimals, int mode) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // Only the low byte of mode counts, as with the one-byte field in TNumericsFormat, so 256
    // means scientific.
    std::string text = FormatFinite(value, static_cast<uint8_t>(mode) != 0, decimals);
    if (text.front() == '-') {
        // The sign goes when no digit of the mantissa is other than zero.
        bool nonZero = false;
        for (const char c : text) {
            if (c == 'e' || c == 'E') break;
            if (c >= '1' && c <= '9') {
                nonZero = true;
                break;
            }
        }
        // At three decimals -0.0004 becomes "0.000", while -0.0006 rounds to "-0.001" and keeps
        // its sign.
        if (!nonZero) text.erase(0, 1);
    }
    // Done last, since the steps before it work on text with a point. Plain-number mode keeps the
    // point even for a user with a comma, which is what writers of files rely on.
    if (plainNumberMode == 0 && userDecimalComma) {
        const std::size_t point = text.find('.');
        if (point != std::string::npos) text[point] = ',';
    }
    return text;
}

std::string FormatRealScientific(double value, int decimals) { return FormatReal(value, decimals, 0); }

std::string FormatInteger(int32_t value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void SetIntegerText(int32_t value, std::string& text) { text = FormatInteger(value); }

// With a comma as the user's separator, "2.5" and "2,5" both give 2.5. The mode is not consulted,
// and text without a number leaves the initial 0.
double ParseReal(const std::string& text) {
    // The first separator of the other kind becomes the user's one.
    const char separator = userDecimalComma ? ',' : '.';
    const std::size_t mapAt = text.find(userDecimalComma ? '.' : ',');
    double value = 0.0;
    ScanReal(text, separator, mapAt, value, nullptr);
    return value;
}

int32_t ParseInteger(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && IsSign(text[i])) negative = text[i++] == '-';
    constexpr int64_t kLimit = int64_t{1} << 32;  // beyond either end of int32
    int64_t magnitude = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), kLimit);
    const int64_t value = negative ? -magnitude : magnitude;
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Unlike FormatReal it keeps the sign of a negative zero. The leading space separates the number
// from whatever was written before it.
std::string FormatRealLocaleFree(double value, bool newline) {
    std::string text = " ";
    text += std::isfinite(value) ? FormatSignificant(value) : NonFiniteText(value);
    if (newline) text += '\n';
    return text;
}

bool ParseRealLocaleFree(std::string_view text, double& value, std::size_t* consumed) {
    if (consumed) *consumed = 0;
    return ScanReal(text, '.', std::string_view::npos, value, consumed);
}

bool ReadRealLocaleFree(std::FILE* file, double& value) {
    if (file == nullptr) return false;
    int c = std::getc(file);
    while (c != EOF && IsSpace(static_cast<char>(c))) c = std::getc(file);
    // Like fscanf, the characters that could still have become a number are consumed;
    // the first one that could not is put back.
    std::string number;
    TRealScanner scanner('.');
    while (c != EOF && scanner.Feed(static_cast<char>(c))) {
        number += static_cast<char>(c);
        c = std::getc(file);
    }
    // A single character is put back, which is as much as the C library guarantees. For "12abc"
    // the next read starts at the a.
    if (c != EOF) std::ungetc(c, file);
    if (scanner.CompleteLength() == 0) return false;
    value = ConvertNumber(std::string_view(number).substr(0, scanner.CompleteLength()), scanner);
    return true;
}

bool ReadFloatLocaleFree(std::FILE* file, float& value) {
    double read = 0.0;
    if (!ReadRealLocaleFree(file, read)) return false;
    value = static_cast<float>(read);
    return true;
}

void WriteRealLocaleFree(std::FILE* file, double value, int newline) {
    if (file == nullptr) return;
    const std::string text = FormatRealLocaleFree(value, newline != 0);
    std::fwrite(text.data(), 1, text.size(), file);
}

void WriteFloatLocaleFree(std::FILE* file, float value, int newline) {
    WriteRealLocaleFree(file, static_cast<double>(value), newline);
}

int IsDisplayNumberMode() { return plainNumberMode == 0 ? 1 : 0; }

// Sets the flag first and then the separator set derived from it. The return value has the
// opposite sense to the argument: display 1 returns 0.
int SetDisplayNumberMode(int display) {
    plainNumberMode = display == 0 ? 1 : 0;
    CurrentSeparators() = plainNumberMode != 0 ? PlainSeparators() : DisplaySeparators();
    return plainNumberMode;
}

TCharSet GetDecimalSeparators() { return CurrentSeparators(); }

int ResetNumberMode() { return SetDisplayNumberMode(userDecimalComma ? 1 : 0); }

void SetUserDecimalComma(bool comma) { userDecimalComma = comma; }
bool UserDecimalComma() { return userDecimalComma; }

// The initialiser reads the mode before the body changes it. Since each object restores what it
// found, scopes can be nested: leaving an inner one returns to the plain mode of the outer one.
ScopedPlainNumbers::ScopedPlainNumbers() : wasDisplay_(IsDisplayNumberMode()) { SetDisplayNumberMode(0); }
ScopedPlainNumbers::~ScopedPlainNumbers() { SetDisplayNumberMode(wasDisplay_); }

}  // namespace bw
