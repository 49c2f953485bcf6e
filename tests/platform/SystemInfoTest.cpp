/*
 * Checks scaled integer arithmetic, country codes, the system record, the floating-point setup and
 * the headless clipboard and wait cursor. Tests that need other services put them in force with a
 * ScopedService, whose end restores the earlier one. The system record is refreshed after each
 * such switch, before its fields are read.
 */
#include "platform/SystemInfo.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "platform/Clipboard.h"

namespace plat {
namespace {

TEST(SystemInfo, MulDivRoundsHalfAwayFromZero) {
    // 10 * 96 / 72 is 13.33 and gives 13, while 1.5 gives 2 and -1.5 gives -2. 100000 * 100000 / 2
    // is 5,000,000,000, too large for an int, and gives -1, as does a zero denominator.
    struct Case {
        int n, num, den, expected;
    } cases[] = {{10, 96, 72, 13},  {3, 1, 2, 2},         {-3, 1, 2, -2},          {5, 1, 2, 3},
                 {7, -1, 2, -4},    {100000, 100000, 2, -1}, {1, 1, 0, -1},      {12, 72, 96, 9},
                 {-12, 72, -96, 9}};
    for (const Case& c : cases) EXPECT_EQ(MulDiv(c.n, c.num, c.den), c.expected) << c.n << "*" << c.num << "/" << c.den;
    EXPECT_EQ(PointsToPixels(9, 96), 12);
    EXPECT_EQ(PixelsToPoints(12, 96), 9);
}

TEST(SystemInfo, CountryCodeIsFourOnlyForJapan) {
    EXPECT_EQ(CountryCodeOf("Japan"), 4);
    EXPECT_EQ(CountryCodeOf("JAPAN"), 4);
    EXPECT_EQ(CountryCodeOf("Japanese"), 1);
    EXPECT_EQ(CountryCodeOf(""), 1);
}

class JapaneseSystem : public SystemQueries {
public:
    TSystemInfo Read() const override {
        TSystemInfo info;
        info.countryCode = 4;
        info.decimalComma = true;
        return info;
    }
};

TEST(SystemInfo, TheRecordIsReadFromTheQueriesInForce) {
    JapaneseSystem japan;
    {
        ScopedService<SystemQueries> scope(japan);
        EXPECT_EQ(RefreshSystemInfo().countryCode, 4);
        EXPECT_TRUE(GetSystemInfo().decimalComma);
    }
    EXPECT_EQ(RefreshSystemInfo().countryCode, 1);  // the headless system
    EXPECT_FALSE(GetSystemInfo().decimalComma);
}

TEST(SystemInfo, FloatingPointExceptionsAreMasked) {
    ResetFpuControl();
    // volatile keeps the divisions from being worked out at compile time, so they run after
    // ResetFpuControl.
    volatile double zero = 0.0;
    EXPECT_TRUE(std::isinf(1.0 / zero));
    EXPECT_TRUE(std::isnan(zero / zero));
}

TEST(Clipboard, HeadlessClipboardKeepsItsText) {
    HeadlessClipboard clipboard;
    std::string text = "unchanged";
    // A failed read must leave the caller's string as it was.
    EXPECT_FALSE(clipboard.GetText(text));
    EXPECT_EQ(text, "unchanged");
    EXPECT_TRUE(clipboard.SetText("12\t3.5"));
    EXPECT_TRUE(clipboard.GetText(text));
    EXPECT_EQ(text, "12\t3.5");
    HeadlessWaitCursor cursor;
    {
        ScopedService<WaitCursor> scope(cursor);
        WaitCursorScope a;
        WaitCursorScope b;
        EXPECT_EQ(cursor.Depth(), 2);
    }
    EXPECT_EQ(cursor.Depth(), 0);
    cursor.End();  // an unmatched end does not go below zero
    EXPECT_EQ(cursor.Depth(), 0);
}

}  // namespace
}  // namespace plat
