/*
 * Formats numbers and text into columns of a given width and writes them to a file while
 * remembering errors. A value too wide for its column is never cut: reals first give up decimals,
 * then fixed notation, and whatever still does not fit makes the field longer.
 */
#include "exchange/FixedFields.h"

#include <cmath>

#include "core/files/BinaryDataFile.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringHelpers.h"
#include "platform/BusyInput.h"

namespace bw {

namespace {

constexpr double kFixedZero = 1e-15;
constexpr double kScientificZero = 1.17549435e-36;

// Right-aligned in the width with at least one blank before it.
std::string RightAligned(int width, const std::string& text) {
    // Width 8 turns "123" into five blanks and the digits; a text of 8 or more gets one blank and
    // overruns the width, so neighbouring fields never run together.
    const int length = static_cast<int>(text.size());
    if (length < width) return std::string(width - length, ' ') + text;
    return " " + text;
}

// The text shows zero: no digit 1-9 before its exponent.
bool ShowsZero(const std::string& text) {
    for (char c : text) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return false;
    }
    return true;
}

std::string PlainReal(double value, int decimals, int fixed) {
    ScopedPlainNumbers plain;
    std::string text = FormatReal(value, decimals, fixed);
    // A small negative value can round to "-0.00"; the sign is dropped so that it reads as zero.
    if (!text.empty() && text[0] == '-' && ShowsZero(text)) text.erase(0, 1);
    return text;
}

}  // namespace

std::string FixedIntegerField(int width, int32_t value) { return RightAligned(width, FormatInteger(value)); }

std::string FixedRealField(int width, int decimals, double value, bool fixedNotation) {
    const int fixed = fixedNotation ? 1 : 0;
    if (std::fabs(value) < (fixed ? kFixedZero : kScientificZero)) value = 0.0;
    // One column is reserved for the leading blank: width 9 leaves 8, so 123456.789 with 3
    // decimals is shortened to 123456.8.
    const std::size_t room = width > 1 ? static_cast<std::size_t>(width - 1) : 0;
    // Fewer decimals first, so the value keeps its magnitude and most of its digits.
    for (int d = decimals; d >= 0; --d) {
        const std::string text = PlainReal(value, d, fixed);
        if (text.size() <= room) return RightAligned(width, text);
    }
    // Scientific notation starts again from the full number of decimals.
    if (fixed) {
        for (int d = decimals; d >= 0; --d) {
            const std::string text = PlainReal(value, d, 0);
            if (text.size() <= room) return RightAligned(width, text);
        }
    }
    return RightAligned(width, PlainReal(value, 0, 0));
}

std::string FixedTextField(int width, const std::string& text) {
    const int length = CharCount(text);
    return length < width ? text + std::string(width - length, ' ') : text;
}

void TFixedFieldWriter::Put(const std::string& text) {
    plat::CurrentBusyPump().Pump();
    last_ = file_.Write(static_cast<uint32_t>(text.size()), text.data());
    if (last_ == 0) last_ = file_.GetLastError();
    // Keeps the first failure: later writes that succeed update last_ but cannot clear first_.
    if (first_ == 0) first_ = last_ != 0 ? last_ : file_.GetFirstError();
}

}  // namespace bw
