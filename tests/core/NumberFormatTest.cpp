#include "core/numbers/NumberFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "tests/core/NumberFormatFixture.h"

namespace bw {
namespace {

using NumberFormatTest = test::NumberFormatFixture;

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct FormatCase {
    double value;
    int decimals, mode;
    const char* text;
};

// Hand-worked: printf's "%.*lf" / "%.*le" with exact rounding, exponent widened to three,
// and no sign on a value that rounds to zero.
const FormatCase kFormatCases[] = {
    {123.456, 3, 1, "123.456"},
    {123.456, 0, 1, "123"},
    {150.0, 3, 0, "1.500e+002"},
    {2e-5, 3, 0, "2.000e-005"},
    {-123.456, 2, 1, "-123.46"},
    {-150.0, 1, 0, "-1.5e+002"},
    {1e300, 2, 0, "1.00e+300"},
    {0.5, 0, 0, "5e-001"},
    {0.0, 2, 0, "0.00e+000"},
    {2.5, 0, 1, "2"},  // an exact tie rounds to even
    {0.125, 2, 1, "0.12"},
    {1.005, 2, 1, "1.00"},  // 1.005 is stored a little below
    {-0.0001, 2, 1, "0.00"},
    {-0.0, 3, 1, "0.000"},
    {-0.004, 2, 0, "-4.00e-003"},  // not zero in scientific form
    {-1e-9, 1, 0, "-1.0e-009"},
    {-0.0004, 1, 0, "-4.0e-004"},
    {-0.0, 2, 0, "0.00e+000"},
    {-0.006, 2, 1, "-0.01"},
    {1.5, -7, 1, "1.500000"},  // a negative precision means six, as in printf
    {1e20, 1, 1, "100000000000000000000.0"},
    {1234567.0, 2, 256, "1.23e+006"},  // the mode is a byte: 256 is scientific
};

TEST_F(NumberFormatTest, FormatsFixedAndScientific) {
    for (const FormatCase& c : kFormatCases)
        EXPECT_EQ(FormatReal(c.value, c.decimals, c.mode), c.text)
            << c.value << " " << c.decimals << " " << c.mode;
    EXPECT_EQ(FormatRealScientific(150.0, 3), "1.500e+002");
}

// printf's "%.*f" rounds the exact binary value: fixed texts of values of every size, at
// and beside the ties of their last digit, read the same (but for the sign of a zero).
TEST_F(NumberFormatTest, FixedTextsAgreeWithPrintfAtEveryPrecision) {
    std::vector<double> values = {0.0625, 0.03125, 1.0005, 2.675, 1e12 + 0.5, 4398046511.1035, 0x1p42 / 1000,
                                  999.9995, 0.0005, 9.9999999995, 123456789.123456789};
    uint64_t state = 88172645463325252ull;
    for (int i = 0; i < 20000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        const double mantissa = static_cast<double>(state >> 11) * 0x1p-53;
        values.push_back((i % 2 ? -1.0 : 1.0) * mantissa * std::pow(10.0, i % 17 - 4));
        // A tie of the last digit at some precision, and its neighbours.
        const double tie = (std::floor(mantissa * 1e4) + 0.5) / 1e4;
        values.push_back(tie);
        values.push_back(std::nextafter(tie, 0.0));
        values.push_back(std::nextafter(tie, 1.0));
    }
    for (const double v : values) {
        for (int decimals = 0; decimals <= 9; ++decimals) {
            char expected[400];
            std::snprintf(expected, sizeof expected, "%.*f", decimals, v);
            std::string want = expected;
            if (want.front() == '-' && want.find_first_of("123456789") == std::string::npos) want.erase(0, 1);
            ASSERT_EQ(FormatReal(v, decimals, 1), want) << v << " at " << decimals;
        }
    }
}

// Two formats, two texts, whatever was formatted before: nothing is kept between calls.
TEST_F(NumberFormatTest, TheTextFollowsOnlyTheFormatGiven) {
    const TNumericsFormat scientific{0, 0, 2}, fixed{1, 0, 4};
    EXPECT_EQ(FormatReal(1234.5, scientific), "1.23e+003");
    EXPECT_EQ(FormatReal(1234.5, fixed), "1234.5000");
    EXPECT_EQ(FormatReal(1234.5, scientific), "1.23e+003");
    EXPECT_EQ(FormatReal(1234.5, fixed), FormatReal(1234.5, fixed.decimals, fixed.fixed));
    EXPECT_EQ(FormatReal(1234.5, TNumericsFormat{}), "1234.500") << "the default format";
}

TEST_F(NumberFormatTest, NonFiniteValuesHaveShortTexts) {
    for (int mode : {0, 1}) {
        EXPECT_EQ(FormatReal(kInf, 3, mode), "inf");
        EXPECT_EQ(FormatReal(-kInf, 3, mode), "-inf");
        EXPECT_EQ(FormatReal(kNaN, 3, mode), "nan");
        EXPECT_EQ(FormatReal(-kNaN, 3, mode), "nan");
    }
    EXPECT_EQ(FormatRealLocaleFree(-kInf, false), " -inf");
    EXPECT_EQ(FormatRealLocaleFree(kNaN, true), " nan\n");
    EXPECT_TRUE(std::isinf(ParseReal("inf")));
    EXPECT_TRUE(std::isnan(ParseReal("nan")));
}

TEST_F(NumberFormatTest, DecimalCommaOnlyOnScreen) {
    SetUserDecimalComma(true);
    SetDisplayNumberMode(1);
    EXPECT_EQ(FormatReal(0.5, 2, 1), "0,50");
    EXPECT_EQ(FormatReal(150.0, 3, 0), "1,500e+002");
    EXPECT_EQ(FormatReal(7.0, 0, 1), "7");
    SetDisplayNumberMode(0);
    EXPECT_EQ(FormatReal(0.5, 2, 1), "0.50");
    EXPECT_EQ(FormatRealLocaleFree(0.5, false), " 0.500000");

    SetUserDecimalComma(false);
    SetDisplayNumberMode(1);
    EXPECT_EQ(FormatReal(0.5, 2, 1), "0.50");
}

TEST_F(NumberFormatTest, ParseRealAdaptsOnlyTheFirstSeparator) {
    struct Case {
        bool comma;
        const char* text;
        double value;
    };
    const Case cases[] = {
        {true, "1.5", 1.5},     {true, "1,5", 1.5},      {true, "1.5.2", 1.5},
        {true, "1,5.2", 1.5},   {false, "1,5", 1.5},     {false, "1.5", 1.5},
        {false, "1,5,2", 1.5},  {false, "1.5,2", 1.5},   {false, "abc", 0.0},
        {false, "", 0.0},       {false, ".", 0.0},       {false, "-", 0.0},
        {false, " \t-2.5e3xyz", -2500.0},                {false, "1e", 1.0},
        {false, "1e+", 1.0},    {false, "+.5E-1", 0.05}, {false, "0x1p4", 16.0},
        {false, "0x", 0.0},     {false, "0x1,8", 1.5},   {true, "-0x1.8p1", -3.0},
        {false, "1e999", kInf}, {false, "-1e999", -kInf}, {false, "1e-999", 0.0},
        {false, "1e-310", 1e-310},
    };
    for (const Case& c : cases) {
        SetUserDecimalComma(c.comma);
        EXPECT_EQ(ParseReal(c.text), c.value) << '"' << c.text << "\" comma " << c.comma;
    }
    SetUserDecimalComma(false);
    // Over-long mantissas: magnitude decides between infinity and zero.
    EXPECT_EQ(ParseReal("1" + std::string(400, '0')), kInf);
    EXPECT_EQ(ParseReal("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(ParseReal("1" + std::string(500, '0') + "e-300"), 1e200);
}

TEST_F(NumberFormatTest, ParseIntegerReadsDigitsAndClamps) {
    struct Case {
        const char* text;
        int32_t value;
    };
    const Case cases[] = {
        {" 42a", 42},          {"", 0},   {"a", 0},        {"-17", -17},
        {"+5", 5},             {"12.9", 12}, {" - 5", 0},  {"2147483647", INT32_MAX},
        {"2147483648", INT32_MAX},          {"99999999999999999999", INT32_MAX},
        {"-2147483648", INT32_MIN},         {"-2147483649", INT32_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(NumberFormatTest, FormatInteger) {
    EXPECT_EQ(FormatInteger(0), "0");
    EXPECT_EQ(FormatInteger(1234567), "1234567");
    EXPECT_EQ(FormatInteger(INT32_MIN), "-2147483648");
    std::string text = "old";
    SetIntegerText(-42, text);
    EXPECT_EQ(text, "-42");
}

TEST_F(NumberFormatTest, LocaleFreeTextHasSixSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // Hand-worked "%#lg": e style when the exponent is below -4 or at least 6.
    const Case cases[] = {
        {1.5, " 1.50000"},           {100.0, " 100.000"},        {0.00001, " 1.00000e-005"},
        {0.0, " 0.00000"},           {-2.5, " -2.50000"},        {123456.0, " 123456."},
        {1234567.0, " 1.23457e+006"}, {0.0001, " 0.000100000"},  {999999.5, " 1.00000e+006"},
        {1e-300, " 1.00000e-300"},   {0.1f, " 0.100000"},        {-1e100, " -1.00000e+100"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatRealLocaleFree(c.value, false), c.text) << c.value;
    EXPECT_EQ(FormatRealLocaleFree(1.5, true), " 1.50000\n");
}

TEST_F(NumberFormatTest, ParseRealLocaleFreeReadsAPointOnly) {
    struct Case {
        const char* text;
        bool ok;
        double value;
        std::size_t consumed;
    };
    const Case cases[] = {
        {"  12.5abc", true, 12.5, 6},  {"1,5", true, 1.0, 1},        {"-.5", true, -0.5, 3},
        {"\n 1.00000e-005 2", true, 1e-5, 14},                         {"abc", false, 0, 0},
        {".e1", false, 0, 0},          {"   ", false, 0, 0},          {"infin", true, kInf, 3},
        {"-Infinity!", true, -kInf, 9}, {"1.5e+x", true, 1.5, 3},     {"7.", true, 7.0, 2},
    };
    SetUserDecimalComma(true);  // does not matter here
    for (const Case& c : cases) {
        double value = -99.0;
        std::size_t consumed = 77;
        EXPECT_EQ(ParseRealLocaleFree(c.text, value, &consumed), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -99.0) << '"' << c.text << '"';
        EXPECT_EQ(consumed, c.consumed) << '"' << c.text << '"';
    }
    double value = 0;
    std::size_t consumed = 0;
    ASSERT_TRUE(ParseRealLocaleFree("nan(x1_) 3", value, &consumed));
    EXPECT_TRUE(std::isnan(value));
    EXPECT_EQ(consumed, 8u);
    ASSERT_TRUE(ParseRealLocaleFree("nan(", value, &consumed));
    EXPECT_EQ(consumed, 3u);
}

// A temporary file with the given text, rewound.
std::FILE* FileWith(const std::string& text) {
    std::FILE* file = std::tmpfile();
    if (file == nullptr) return nullptr;
    std::fputs(text.c_str(), file);
    std::rewind(file);
    return file;
}

std::string ContentOf(std::FILE* file) {
    std::rewind(file);
    std::string text;
    for (int c = std::getc(file); c != EOF; c = std::getc(file)) text += static_cast<char>(c);
    return text;
}

TEST_F(NumberFormatTest, WritesAndReadsFiles) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    SetUserDecimalComma(true);
    WriteRealLocaleFree(file, 1.5, 0);
    WriteRealLocaleFree(file, 100.0, 1);
    WriteFloatLocaleFree(file, 0.00001f, 2);
    EXPECT_EQ(ContentOf(file), " 1.50000 100.000\n 1.00000e-005\n");

    std::rewind(file);
    double a = 0, b = 0;
    float c = 0;
    EXPECT_TRUE(ReadRealLocaleFree(file, a));
    EXPECT_TRUE(ReadRealLocaleFree(file, b));
    EXPECT_TRUE(ReadFloatLocaleFree(file, c));
    EXPECT_EQ(a, 1.5);
    EXPECT_EQ(b, 100.0);
    EXPECT_EQ(c, 1e-5f);
    EXPECT_FALSE(ReadRealLocaleFree(file, a));  // end of file
    EXPECT_EQ(a, 1.5);
    std::fclose(file);

    WriteRealLocaleFree(nullptr, 1.0, 1);
    EXPECT_FALSE(ReadRealLocaleFree(nullptr, a));
    EXPECT_FALSE(ReadFloatLocaleFree(nullptr, c));
}

TEST_F(NumberFormatTest, ReadingStopsAtTheFirstForeignCharacter) {
    std::FILE* file = FileWith("  2.5,3.5 x");
    ASSERT_NE(file, nullptr);
    double value = 0;
    EXPECT_TRUE(ReadRealLocaleFree(file, value));
    EXPECT_EQ(value, 2.5);
    EXPECT_EQ(std::getc(file), ',');  // put back for the caller
    EXPECT_TRUE(ReadRealLocaleFree(file, value));
    EXPECT_EQ(value, 3.5);
    EXPECT_FALSE(ReadRealLocaleFree(file, value));  // "x" is no number
    EXPECT_EQ(value, 3.5);
    std::fclose(file);
}

TEST_F(NumberFormatTest, ModeSwitchesTheSeparators) {
    const TCharSet both("'.',','");
    const TCharSet point("'.'");
    EXPECT_EQ(SetDisplayNumberMode(0), 1);
    EXPECT_EQ(IsDisplayNumberMode(), 0);
    EXPECT_TRUE(GetDecimalSeparators() == point);
    EXPECT_EQ(SetDisplayNumberMode(1), 0);
    EXPECT_EQ(IsDisplayNumberMode(), 1);
    EXPECT_TRUE(GetDecimalSeparators() == both);
    EXPECT_EQ(SetDisplayNumberMode(5), 0);  // any non-zero is display mode

    for (int start : {0, 1}) {
        SetDisplayNumberMode(start);
        {
            ScopedPlainNumbers plain;
            EXPECT_EQ(IsDisplayNumberMode(), 0);
        }
        EXPECT_EQ(IsDisplayNumberMode(), start);
    }
}

TEST_F(NumberFormatTest, ResetFollowsTheUserSeparator) {
    SetUserDecimalComma(true);
    EXPECT_EQ(ResetNumberMode(), 0);
    EXPECT_EQ(IsDisplayNumberMode(), 1);
    SetUserDecimalComma(false);
    EXPECT_EQ(ResetNumberMode(), 1);
    EXPECT_TRUE(GetDecimalSeparators() == TCharSet("'.'"));
}

// The process locale must not leak into any text: run the checks under a locale whose
// decimal separator is a comma.
TEST_F(NumberFormatTest, ProcessLocaleWithDecimalCommaChangesNothing) {
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
    const char* active = nullptr;
    for (const char* name : names)
        if ((active = std::setlocale(LC_ALL, name)) != nullptr) break;
    if (active == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
    struct RestoreC {
        ~RestoreC() { std::setlocale(LC_ALL, "C"); }
    } restore;
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    ASSERT_STREQ(probe, "0,5") << active;

    EXPECT_EQ(FormatReal(123.456, TNumericsFormat{}), "123.456");
    EXPECT_EQ(FormatReal(150.0, 3, 0), "1.500e+002");
    SetDisplayNumberMode(0);
    SetUserDecimalComma(true);
    EXPECT_EQ(FormatReal(0.5, 2, 1), "0.50");
    SetDisplayNumberMode(1);
    EXPECT_EQ(FormatReal(0.5, 2, 1), "0,50");
    EXPECT_EQ(FormatRealLocaleFree(1.5, false), " 1.50000");
    EXPECT_EQ(FormatRealLocaleFree(0.00001, false), " 1.00000e-005");
    EXPECT_EQ(ParseReal("1.5"), 1.5);
    double value = 0;
    ASSERT_TRUE(ParseRealLocaleFree("2.25", value));
    EXPECT_EQ(value, 2.25);

    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    WriteRealLocaleFree(file, 0.75, 1);
    EXPECT_EQ(ContentOf(file), " 0.750000\n");
    std::rewind(file);
    EXPECT_TRUE(ReadRealLocaleFree(file, value));
    EXPECT_EQ(value, 0.75);
    std::fclose(file);
}

}  // namespace
}  // namespace bw
