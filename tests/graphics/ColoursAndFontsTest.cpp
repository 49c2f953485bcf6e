// Colour conversions, the hue ramp, the font table and the font records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "graphics/Colours.h"
#include "graphics/FontTable.h"
#include "graphics/RecordingContext.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// Channels may differ by one from a hand-worked value: the conversion truncates.
::testing::AssertionResult Near(const TColour& got, int red, int green, int blue) {
    // The flags get no tolerance: a colour with the right channels but a flag left set still
    // fails.
    if (std::abs(got.red - red) <= 1 && std::abs(got.green - green) <= 1 && std::abs(got.blue - blue) <= 1 &&
        got.flags == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << got.red << ", " << got.green << ", " << got.blue << ", "
                                         << got.flags << ")";
}

// A position between two colours and the channels expected there, on the 16-bit scale where 65535
// is full.
struct InterpolationCase {
    double t;
    int red, green, blue;
};

TEST(ColourInterpolation, PositionsAreClampedAndTheHueRunsStraight) {
    const THsvColour a{0.0f, 1.0f, 1.0f}, b{0.8f, 1.0f, 1.0f};
    // Hue is worked in sixths of the circle. Hue 0.4 is 2.4 sixths, so green is full and blue has
    // risen by 0.4 of 65535, which is 26214. Position 2.0 is clamped to 1: hue 0.8 is 4.8 sixths,
    // so blue is full and red stands at 0.8, or 52428. The shorter way round the circle would pass
    // through 0.9 instead.
    const InterpolationCase cases[] = {
        {-0.5, 65535, 0, 0},        // a, red
        {0.0, 65535, 0, 0},
        {std::nan(""), 65535, 0, 0},  // no position: a
        {2.0, 52428, 0, 65535},     // b, hue 0.8
        {0.5, 0, 65535, 26214},     // hue 0.4 (green towards cyan), not 0.9
    };
    for (const InterpolationCase& c : cases)
        EXPECT_TRUE(Near(InterpolateColour(a, b, c.t), c.red, c.green, c.blue)) << "t = " << c.t;

    // Saturation and value run straight too: cyan from 0.2 to 1.0 bright, halfway 0.6.
    EXPECT_TRUE(Near(InterpolateColour({0.5f, 1.0f, 0.2f}, {0.5f, 1.0f, 1.0f}, 0.5), 0, 39321, 39321));
    // A quarter of the way the saturation is 0.25, so red, the channel cyan lacks, drops to 0.75
    // of 65535, or 49151, while the other two stay full.
    EXPECT_TRUE(Near(InterpolateColour({0.5f, 0.0f, 1.0f}, {0.5f, 1.0f, 1.0f}, 0.25), 49151, 65535, 65535));
}

TEST(ColourInterpolation, TheHueFormGoesAtFullBrightness) {
    // Both ends are only about half bright, yet the results below reach 65535: the brightness of
    // the ends is not carried over. Halfway between hue 0 and hue 2/3 lies 1/3.
    const TColour darkRed{0x8000, 0, 0, 0}, darkBlue{0, 0, 0x8000, 0};
    EXPECT_TRUE(Near(InterpolateColourHue(darkRed, darkBlue, 0.0), 65535, 0, 0));
    EXPECT_TRUE(Near(InterpolateColourHue(darkRed, darkBlue, 1.0), 0, 0, 65535));
    EXPECT_TRUE(Near(InterpolateColourHue(darkRed, darkBlue, 0.5), 0, 65535, 0)) << "hue 1/3: green";
}

TEST(Colours, HsvConversionsMeetAtThePrimaries) {
    struct Case {
        THsvColour hsv;
        TColour rgb;
    } cases[] = {
        {{0.0f, 0.0f, 1.0f}, {65535, 65535, 65535, 0}},  // no saturation: white
        {{1.0f, 1.0f, 1.0f}, {65535, 0, 0, 0}},          // hue 1 is red again
        {{0.0f, 1.0f, 1.0f}, {65535, 0, 0, 0}},
        {{0.5f, 1.0f, 0.5f}, {0, 32767, 32767, 0}},      // cyan at half value
        {{0.3f, 0.4f, 0.0f}, {0, 0, 0, 0}},              // no value: black
    };
    // These are compared exactly, without the slack of one. Half value is 32767.5 and must be cut
    // to 32767, not rounded up.
    for (const Case& c : cases) EXPECT_EQ(HsvToColour(c.hsv), c.rgb) << c.hsv.hue << " " << c.hsv.value;

    // The primaries lie a third of the circle apart, and yellow lies halfway between red and green
    // at 1/6.
    const std::pair<TColour, float> hues[] = {
        {{65535, 0, 0, 0}, 0.0f}, {{0, 65535, 0, 0}, 1.0f / 3}, {{0, 0, 65535, 0}, 2.0f / 3}, {{65535, 65535, 0, 0}, 1.0f / 6}};
    for (const auto& [colour, hue] : hues) {
        const THsvColour hsv = ColourToHsv(colour);
        EXPECT_NEAR(hsv.hue, hue, 1e-6) << colour.red << " " << colour.green << " " << colour.blue;
        EXPECT_FLOAT_EQ(hsv.saturation, 1.0f);
    }
    // A grey has no hue of its own, so only its saturation is checked.
    EXPECT_EQ(ColourToHsv({30000, 30000, 30000, 0}).saturation, 0.0f);
}

TEST(Colours, TheHueRampRunsFromMagentaThroughTheRainbow) {
    // The ramp peaks at 60000 rather than 65535, and the second argument scales the channels: 0.5
    // turns 60000 and 30000 into 30000 and 15000.
    EXPECT_EQ(HueRampColour(0, 1.0), (TColour{60000, 0, 30000, 0}));
    EXPECT_EQ(HueRampColour(0, 0.5), (TColour{30000, 0, 15000, 0}));
    // A third along (c = 2): red falls half way, green is full, blue none.
    const TColour third = HueRampColour(21845, 1.0);
    // Red and blue may miss by two, but green is on its plateau here and must be exact.
    EXPECT_NEAR(third.red, 30000, 2);
    EXPECT_EQ(third.green, 60000);
    EXPECT_NEAR(third.blue, 0, 2);
}

TEST(Colours, DeviceValuesCarryTheHighBytesAndTheFlags) {
    const TColour c{0x12FF, 0x3400, 0x56AB, 1};
    // From the top byte down the device value holds flags, blue, green and red. Each channel gives
    // only its high byte, so 0x12FF becomes 0x12.
    EXPECT_EQ(DeviceColour(c), 0x01563412u);
    // The way back is lossy: the low bytes return as zero and the flags are dropped.
    EXPECT_EQ(ColourFromDevice(0x01563412u), (TColour{0x1200, 0x3400, 0x5600, 0}));
    EXPECT_EQ(NearestDeviceColour(c), (TColour{0x1200, 0x3400, 0x5600, 0}));

    TPaletteColourTable table;
    // A negative count is refused. With a count of 2, index 2 is still a valid entry and 3 is the
    // first one ignored.
    EXPECT_FALSE(table.SetCount(-1));
    ASSERT_TRUE(table.SetCount(2));
    table.SetEntry(2, 10, 20, 30);
    table.SetEntry(3, 1, 1, 1);  // outside: nothing
    // The fourth value, 2, was not passed in; the table supplies it itself.
    EXPECT_EQ(table.Entry(2), (TPaletteColour{10, 20, 30, 2}));
    EXPECT_EQ(table.Entry(1), TPaletteColour{});
}

TEST(FontTable, EntriesFollowTheCountry) {
    plat::TSystemInfo elsewhere;
    const TFontTable table(elsewhere);
    const std::pair<int, std::string> faces[] = {{0, "System"}, {1, "Arial"}, {2, "Arial"},
                                                 {3, "Symbol"}, {4, "Small Fonts"}, {5, "Courier New"}};
    for (const auto& [i, face] : faces) EXPECT_EQ(table.Entry(i).logFont.FaceName(), face) << i;
    EXPECT_EQ(table.Entry(2).logFont.pitchAndFamily, 34);
    EXPECT_EQ(table.Entry(4).pointSize, 7);
    // An index past the last row gives the default font instead of failing.
    EXPECT_EQ(table.Entry(6), DefaultFontSpec());

    plat::TSystemInfo japan;
    japan.countryCode = 4;
    const TFontTable japanese(japan);
    EXPECT_EQ(japanese.Entry(2).logFont.FaceName(), "Arial");
    EXPECT_EQ(japanese.Entry(2).pointSize, 10);
    EXPECT_EQ(japanese.Entry(1).logFont.charSet, 128);
    EXPECT_EQ(japanese.Entry(1).logFont.pitchAndFamily, 255);
    EXPECT_EQ(japanese.Entry(1).logFont.FaceName(), "");  // a row without a face keeps none
    // ...or the system's dialog font's on a double-byte system.
    japan.dbcs = true;
    // Entry 5 now takes the dialog font's face, while entry 3 keeps Symbol: the system's face does
    // not replace every row's.
    japan.guiFontFace = "Dialog Sans";
    EXPECT_EQ(TFontTable(japan).Entry(5).logFont.FaceName(), "Dialog Sans");
    EXPECT_EQ(TFontTable(japan).Entry(3).logFont.FaceName(), "Symbol");
}

TEST(FontSpec, MadeFromTheTableWithASizeAndAStyle) {
    const TFontSpec fontRecord = MakeFontSpec(2, 10, kFontBold);
    EXPECT_EQ(fontRecord.logFont.FaceName(), "Arial");
    EXPECT_EQ(fontRecord.logFont.charSet, 0);
    EXPECT_EQ(fontRecord.logFont.pitchAndFamily, 34);
    EXPECT_EQ(fontRecord.logFont.weight, 700);
    EXPECT_EQ(fontRecord.pointSize, 10);
    EXPECT_EQ(fontRecord.logFont.height, 0);  // until it is completed for a device
    EXPECT_EQ(DefaultFontSpec().logFont.weight, 400);
    EXPECT_EQ(DefaultFontSpec().pointSize, 8);
    // 70000 - 65536 = 4464. The index -1 lies outside the table and still yields a usable record.
    EXPECT_EQ(MakeFontSpec(-1, 70000, 0).pointSize, 4464);  // the size is a 16-bit value

    TFontSpec unchanged = fontRecord;
    // One index past the end and one before the start: both return 0 and must leave the record
    // untouched.
    for (const int index : {6, -1}) {
        EXPECT_EQ(ApplyTableFace(unchanged, index), 0);
        EXPECT_EQ(unchanged, fontRecord);
    }
    TFontSpec styled = fontRecord;
    // The style is replaced, not added to. The record was bold at 700, and since the new flags
    // lack bold the weight falls back to 400.
    SetFontStyle(styled, kFontItalic | kFontUnderline);
    EXPECT_EQ(styled.logFont.weight, 400);
    EXPECT_EQ(styled.logFont.italic, 1);
    EXPECT_EQ(styled.logFont.underline, 1);
    EXPECT_EQ(InitFontSpec().logFont.FaceName(), GetTableFont(FontEntry::Default).logFont.FaceName());
}

TEST(FontSpec, HeightsFollowTheDeviceResolution) {
    TRecordingContext screen({0, 0, 100, 100}, 96);
    TFontSpec fontRecord = MakeFontSpec(1, 9, 0);
    SetHeightForDC(fontRecord, &screen);
    // 9 points at 96 pixels per inch are 9 * 96 / 72 = 12 pixels. The negative sign marks a
    // character height, not a cell height.
    EXPECT_EQ(fontRecord.logFont.height, -12);
    // The size is cleared first, so the 9 found below can only have been worked back from the
    // height: 12 * 72 / 96.
    fontRecord.pointSize = 0;
    UpdatePointSize(fontRecord, &screen);
    EXPECT_EQ(fontRecord.pointSize, 9);

    TRecordingContext printer({0, 0, 100, 100}, 600);
    TFontSpec completed = MakeFontSpec(1, 9, 0);
    CompleteFontSpec(completed, &printer);
    // The same 9 points at 600 pixels per inch: 9 * 600 / 72 = 75.
    EXPECT_EQ(completed.logFont.height, -75);
    completed.pointSize = 0;
    CompleteFontSpec(completed, &screen);  // the height stays, the size follows it
    EXPECT_EQ(completed.logFont.height, -75);
    // 75 * 72 / 96 = 56.25, kept as 56.
    EXPECT_EQ(completed.pointSize, 56);
}

TEST(FontSpec, ATableFontSurvivesTheSettings) {
    test::TempDir dir;
    // Declared after the directory, so it is destroyed before the directory that holds its file.
    ScopedSettingsFile settings(dir.File("settings.conf"));
    TFontSpec font = MakeFontSpec(5, 11, kFontBold | kFontItalic);
    ASSERT_TRUE(WriteProfileFontSpec("Settings\\Frame Window", "Font Structure", font));
    // The fallback differs from the written font in size and weight, so a failed read cannot pass
    // as a match.
    EXPECT_EQ(GetProfileFontSpec("Settings\\Frame Window", "Font Structure", DefaultFontSpec()), font);
}

}  // namespace
}  // namespace bw
