#include "controls/Utilities.h"

#include <cmath>

#include "controls/RtfFont.h"
#include "platform/SystemInfo.h"
#include "tests/controls/ControlsFixture.h"

namespace bw {
namespace {

TEST(Utilities, VectorAngleIsTheCompassBearingOnScreen) {
    struct Case {
        int dx, dy, angle;
    } cases[] = {{1, 0, 90},    {0, -1, 0},    {0, 1, 180},   {-1, 0, 270}, {1, -1, 45},
                 {-1, -1, 315}, {-1, 1, 225}, {0, 0, 0},      {1, 1, 135},  {3, -4, 37}};
    for (const Case& c : cases) EXPECT_EQ(VectorAngle(c.dx, c.dy), c.angle) << c.dx << "," << c.dy;
}

TEST(Utilities, MatchChoiceCompletesAbbreviations) {
    const std::vector<std::string> yesNo = {"Yes", "No"};
    std::string t = "y";
    EXPECT_EQ(MatchChoice(t, yesNo, false), 1);
    EXPECT_EQ(t, "Yes");
    t = "N";
    EXPECT_EQ(MatchChoice(t, yesNo, false), 2);
    EXPECT_EQ(t, "No");
    t = "X";
    EXPECT_EQ(MatchChoice(t, yesNo, false), -1);
    EXPECT_EQ(t, "X");  // a failed match leaves what the user typed
    t = "Yes!";
    EXPECT_EQ(MatchChoice(t, yesNo, false), -1);
    t = "";
    EXPECT_EQ(MatchChoice(t, yesNo, false), -1);
    t = "y";
    EXPECT_EQ(MatchChoice(t, yesNo, true), -1);  // case-sensitive
    t = "Fi";
    EXPECT_EQ(MatchChoice(t, {"Free", "Fixed", "Fine"}, false), 2);  // the first in list order
    EXPECT_EQ(t, "Fixed");
}

TEST(Utilities, SegmentsCrossOnlyStrictly) {
    EXPECT_TRUE(SegmentsCross({0, 0, 10, 10}, {0, 10, 10, 0}));
    EXPECT_FALSE(SegmentsCross({0, 0, 10, 10}, {10, 10, 20, 0}));  // meet at an end point
    EXPECT_FALSE(SegmentsCross({0, 0, 10, 0}, {20, 5, 30, -5}));   // boxes apart
    EXPECT_TRUE(SegmentsCross({0, 5, 10, 5}, {5, 0, 5, 10}));      // both boxes empty in one axis
    EXPECT_FALSE(SegmentsCross({0, 0, 10, 0}, {2, 0, 8, 0}));      // collinear
}

TEST(Utilities, ClipSegmentToRectByBisection) {
    TSegment s{0, 5, 20, 5};
    EXPECT_TRUE(ClipSegmentToRect(s, {5, 0, 15, 10}));
    EXPECT_EQ(s.x1, 5);
    EXPECT_EQ(s.y1, 5);
    EXPECT_EQ(s.x2, 15);
    EXPECT_EQ(s.y2, 5);
    TSegment reversed{20, 5, 0, 5};  // the given order is kept
    EXPECT_TRUE(ClipSegmentToRect(reversed, {5, 0, 15, 10}));
    EXPECT_EQ(reversed.x1, 15);
    EXPECT_EQ(reversed.x2, 5);
    TSegment diagonal{0, 0, 100, 100};
    EXPECT_TRUE(ClipSegmentToRect(diagonal, {10, 20, 50, 60}));
    EXPECT_EQ(diagonal.x1, 20);
    EXPECT_EQ(diagonal.y1, 20);
    EXPECT_EQ(diagonal.x2, 50);
    EXPECT_EQ(diagonal.y2, 50);
    TSegment left{0, 0, 4, 8};
    EXPECT_FALSE(ClipSegmentToRect(left, {5, 0, 15, 10}));
    TSegment below{6, 20, 8, 30};
    EXPECT_FALSE(ClipSegmentToRect(below, {5, 0, 15, 10}));
}

TEST(Utilities, CycleCounterAndSmallServices) {
    TCycleCounter c;
    c.Start(1, 3);
    std::vector<int> got;
    for (int i = 0; i < 5; ++i) got.push_back(c.Next());
    EXPECT_EQ(got, (std::vector<int>{1, 2, 3, 1, 2}));
    EXPECT_TRUE(IsNaN(MakeNaN()));
    EXPECT_FALSE(IsNaN(1.0));
    std::string text = "^0 of ^1";
    SubstituteArgs("3", "7", "", "", text);
    EXPECT_EQ(text, "3 of 7");
    int end = 0;
    EXPECT_GE(WaitTicks(1, end), 1);
    EXPECT_EQ(OffsetRectBy({1, 2, 3, 4}, 10, -2), (TIntRect{11, 0, 13, 2}));
    plat::HeadlessSystemSound sound;
    plat::ScopedService<plat::SystemSound> scope(sound);
    Beep();
    EXPECT_EQ(sound.beeps, 1);
}

TEST(Utilities, DateAndTimeTexts) {
    std::tm tm{};
    tm.tm_year = 2027 - 1900;
    tm.tm_mon = 0;
    tm.tm_mday = 30;
    tm.tm_hour = 15;
    tm.tm_min = 5;
    tm.tm_sec = 9;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    EXPECT_EQ(FormatDate(t, 4, 1), "Sat, Jan 30, 2027");
    EXPECT_EQ(FormatDate(t, 4, 4), "2027Jan30 Sat");
    EXPECT_EQ(FormatDate(t, 0), "Saturday, January 30, 2027");
    EXPECT_EQ(FormatDate(t, 2), "01/30/27");
    EXPECT_EQ(FormatDate(t, 7), "");
    EXPECT_EQ(FormatTime(t, true), "3:05:09 PM");
    EXPECT_EQ(FormatTime(t, false), "3:05 PM");
}

TEST(RtfFont, MessageColourAndFontFromSpec) {
    EXPECT_EQ(RtfColourValue(RtfMessageColour), 0x00FF00FFu);
    EXPECT_EQ(RtfColourValue({0x1234, 0xABCD, 0x00FF, 0x0107}), 0x0700AB12u);
    TFontSpec font;
    font.logFont.weight = 700;
    font.logFont.italic = 1;
    font.pointSize = 11;
    const TRtfFont f = RtfFontFromSpec(font);
    EXPECT_EQ(f.styleFlags, kRtfBold | kRtfItalic);
    EXPECT_EQ(f.pointSize, 11);
    EXPECT_TRUE(TRtfFont{}.IsPlainRun());
    EXPECT_FALSE((TRtfFont{"", 0, kRtfBold}).IsPlainRun());
}

}  // namespace
}  // namespace bw
