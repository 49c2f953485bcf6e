#pragma once
// Turning numbers into text and back. Screen texts follow the numerics format they are
// given and the user's decimal separator; file texts (plain-number mode and the *LocaleFree
// functions) always use the point. Nothing here reads or changes the process locale.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/strings/CharSet.h"

namespace bw {

// How reals are shown; stored as a 4-byte block in this field order.
struct TNumericsFormat {
    uint8_t fixed = 1;     // non-zero: fixed-point notation, 0: scientific
    uint8_t spare = 0;     // always 0
    int16_t decimals = 3;  // digits after the point
};
static_assert(sizeof(TNumericsFormat) == 4);
static_assert(offsetof(TNumericsFormat, spare) == 1 && offsetof(TNumericsFormat, decimals) == 2);

// In the format's notation with its decimals; or with the decimals and mode given (mode
// non-zero: fixed-point). Scientific form writes at least three exponent digits ("1.500e+002").
// Infinities and NaNs are written "inf", "-inf" and "nan". A value that rounds to zero at
// the decimals written has no sign: "-0.000" would read as a value below zero.
std::string FormatReal(double value, const TNumericsFormat& format);
std::string FormatReal(double value, int decimals, int mode);
std::string FormatRealScientific(double value, int decimals);
std::string FormatInteger(int32_t value);
void SetIntegerText(int32_t value, std::string& text);

// The user's text as a real: either separator is accepted (the first one is adapted to
// the user's); the longest valid prefix after white space is read; 0 when there is none.
double ParseReal(const std::string& text);
// Leading white space, optional sign, decimal digits; clamped to the int32 range;
// 0 when the text does not begin with a number.
int32_t ParseInteger(const std::string& text);

// " %#lg" (or " %#lg\n") written with a point and a three-digit exponent, whatever the locale.
std::string FormatRealLocaleFree(double value, bool newline);
// Reads one real as "%lf" would (leading white space skipped, longest valid prefix,
// point only); false (value untouched) when the text does not begin with a number.
// `consumed` receives the number of characters read, white space included.
bool ParseRealLocaleFree(std::string_view text, double& value, std::size_t* consumed = nullptr);
bool ReadRealLocaleFree(std::FILE* file, double& value);  // nothing when file is null
bool ReadFloatLocaleFree(std::FILE* file, float& value);
void WriteRealLocaleFree(std::FILE* file, double value, int newline);
void WriteFloatLocaleFree(std::FILE* file, float value, int newline);

// 1 in display mode, 0 in plain-number mode.
int IsDisplayNumberMode();
// display 0 switches to plain-number mode, anything else to display mode; returns the
// new plain-mode flag (1 plain, 0 display).
int SetDisplayNumberMode(int display);
// The decimal separators of the current mode: point and comma, or the point alone.
TCharSet GetDecimalSeparators();
// Start-up step: display mode when the user's separator is a comma, plain mode otherwise.
// Returns what SetDisplayNumberMode returned.
int ResetNumberMode();

// The user's regional decimal separator is a comma; set by the application shell from the
// platform's locale at start-up and whenever the regional settings change.
void SetUserDecimalComma(bool comma);
bool UserDecimalComma();

// Writers of files: switches to plain-number mode and back (the remembered mode) on exit.
class ScopedPlainNumbers {
public:
    ScopedPlainNumbers();
    ~ScopedPlainNumbers();
    ScopedPlainNumbers(const ScopedPlainNumbers&) = delete;
    ScopedPlainNumbers& operator=(const ScopedPlainNumbers&) = delete;

private:
    int wasDisplay_;
};

}  // namespace bw
