/*
 * Checks the rules behind a font and size bar: sizes between typed text and twips, the exchange of
 * a face and size with character formats and font descriptions, the font list and the colour menu.
 * A typed size goes through ParseTwipSize and CheckTwipSize and travels in a TFormatNotify in
 * whole points, at 20 twips each. Each part of a notification has a valid flag, and the
 * conversions leave alone what is not flagged. The font list's texts and entries run in parallel,
 * so an index found in one is used in the other.
 */
#include "report/FormatBarRules.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(FormatBarRules, SizeTextsShowWholeAndHalfPoints) {
    struct Case {
        int twips;
        const char* text;
    };
    // Sizes are rounded to the nearest half point, which is 10 twips, with a tie going up: 205 is
    // 20.5 halves and shows 10.5, while 204 shows 10. A negative size has no text at all.
    const Case cases[] = {
        {200, "10"}, {210, "10.5"}, {205, "10.5"}, {204, "10"}, {195, "10"}, {160, "8"},
        {32760, "1638"}, {10, "0.5"}, {0, "0"}, {-1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SizeText(c.twips), c.text) << c.twips;
}

TEST(FormatBarRules, TypedSizesAreReadInTwipsOrRefused) {
    struct Case {
        const char* text;
        int twips;
        TSizeProblem problem;
    };
    // The accepted range runs from 1 point, 20 twips, to 1638 points, 32760 twips. An empty or
    // blank text gives -1, which means no size and is not a problem, while -2 marks a text that is
    // no number. The word nan must be refused explicitly, since common number readers accept it.
    const Case cases[] = {
        {"10", 200, TSizeProblem::None},
        {"  \t10.5 \t", 210, TSizeProblem::None},
        {"1638", 32760, TSizeProblem::None},
        {"1", 20, TSizeProblem::None},
        {"1639", 32780, TSizeProblem::OutOfRange},
        {"0.5", 10, TSizeProblem::OutOfRange},
        {"-4", 0, TSizeProblem::OutOfRange},
        {"", -1, TSizeProblem::None},
        {"   ", -1, TSizeProblem::None},
        {"12pt", -2, TSizeProblem::NotANumber},
        {"abc", -2, TSizeProblem::NotANumber},
        {"nan", -2, TSizeProblem::NotANumber},
    };
    for (const Case& c : cases) {
        const int twips = ParseTwipSize(c.text);
        EXPECT_EQ(twips, c.twips) << c.text;
        EXPECT_EQ(CheckTwipSize(twips), c.problem) << c.text;
    }
    // A size far beyond the range stays out of range instead of wrapping round.
    EXPECT_EQ(CheckTwipSize(ParseTwipSize("99999999999")), TSizeProblem::OutOfRange);
}

TEST(FormatBarRules, AHalfPointSizeIsSentAsWholePointsAndShownSoAgain) {
    TFormatNotify typed;
    typed.sizeValid = true;
    // The whole-number division turns 210 twips into 10 points, so the half point is lost here and
    // 200 twips come back.
    typed.size = ParseTwipSize("10.5") / 20;
    EXPECT_EQ(typed.size, 10);
    const TFaceSizeFormat applied = NotifyToCharFormat(typed);
    EXPECT_EQ(applied.mask, charfields::kSize);
    EXPECT_EQ(applied.heightTwips, 200);
    EXPECT_EQ(SizeText(CharFormatToNotify(applied).size * 20), "10");
}

TEST(FormatBarRules, NotifyAndCharFormatCarryOnlyWhatIsValid) {
    TFormatNotify notify;
    EXPECT_EQ(NotifyToCharFormat(notify).mask, 0);
    notify.faceValid = true;  // an empty face sets nothing
    EXPECT_EQ(NotifyToCharFormat(notify).mask, 0);
    // A face name is cut to 31 characters, the room that a Windows font record leaves beside its
    // terminating zero. The character set goes along with the face, so both mask bits appear.
    notify.faceName = std::string(40, 'x');
    notify.charSet = 161;
    notify.pitchAndFamily = 0x22;
    const TFaceSizeFormat format = NotifyToCharFormat(notify);
    EXPECT_EQ(format.mask, charfields::kFace | charfields::kCharSet);
    EXPECT_EQ(format.faceName.size(), 31u);
    EXPECT_EQ(format.charSet, 161);
    EXPECT_EQ(format.pitchAndFamily, 0x22);

    // A face is reported only when the format has both face and character set.
    TFaceSizeFormat mixed;
    mixed.mask = charfields::kFace | charfields::kSize;
    mixed.faceName = "Serif";
    // 290 twips are 14.5 points, and the notification's whole points drop the half. The face is
    // left out because its character set is not in the mask.
    mixed.heightTwips = 290;
    const TFormatNotify back = CharFormatToNotify(mixed);
    EXPECT_FALSE(back.faceValid);
    EXPECT_TRUE(back.sizeValid);
    EXPECT_EQ(back.size, 14);
}

TEST(FormatBarRules, AFontDescriptionTakesOnlyWhatDiffers) {
    TFontSpec font;
    font.logFont.SetFaceName("Courier");
    font.pointSize = 10;
    font.logFont.height = -13;
    TFormatNotify notify = FontSpecToNotify(font);
    EXPECT_TRUE(notify.faceValid && notify.sizeValid);
    EXPECT_EQ(notify.faceName, "Courier");
    EXPECT_EQ(notify.size, 10);
    // The return value tells whether the font changed, so a caller can skip its work when the same
    // choice is made again.
    EXPECT_FALSE(NotifyToFontSpec(notify, font)) << "the same face and size change nothing";

    notify.size = 24;
    EXPECT_TRUE(NotifyToFontSpec(notify, font));
    EXPECT_EQ(font.pointSize, 24);
    // The height is negative because it measures the characters without the internal leading: 24 *
    // 96 / 72 = 32.
    EXPECT_EQ(font.logFont.height, -32) << "24 points are 32 pixels at 96 per inch";

    notify.sizeValid = false;
    notify.faceName = "Typed Face";
    notify.charSet = kDefaultCharSet;
    EXPECT_TRUE(NotifyToFontSpec(notify, font));
    EXPECT_EQ(font.logFont.FaceName(), "Typed Face");
    EXPECT_EQ(font.logFont.charSet, kDefaultCharSet);
    EXPECT_EQ(font.pointSize, 24);
}

TEST(FormatBarRules, AFaceInSeveralScriptsIsShownWithEachScript) {
    const std::vector<TFontEntry> entries = {
        {"Sans", "Latin", 0, 0, fontkind::kScalable},
        {"Sans", "Greek", 161, 0, fontkind::kScalable},
        {"Mono", "Latin", 0, 0, fontkind::kScalable},
        {"Sans", "", 204, 0, 0},
    };
    // The script is added when the face occurs more than once and the script has a name. Mono
    // occurs once, and the last Sans has no script text, so both stand alone.
    EXPECT_EQ(FontListTexts(entries), (std::vector<std::string>{"Sans (Latin)", "Sans (Greek)", "Mono", "Sans"}));
    EXPECT_FALSE(IsListedFont({"Chicago", "", 77, 0, 0}, false));
    // A face that starts with @ is refused or listed according to the second argument.
    EXPECT_FALSE(IsListedFont({"@Gothic", "", 128, 0, 0}, true));
    EXPECT_TRUE(IsListedFont({"@Gothic", "", 128, 0, 0}, false));
}

TEST(FormatBarRules, FontsAreMatchedByFaceAndCharacterSet) {
    const std::vector<TFontEntry> entries = {
        {"Sans", "Greek", 161, 0, 0}, {"Sans", "Latin", 0, 0, 0}, {"Sans Mono", "", 0, 0, 0}};
    const std::vector<std::string> texts = FontListTexts(entries);
    // The Greek entry comes first, so index 1 shows that the character set decides and not just
    // the first matching face.
    EXPECT_EQ(MatchFontItem(texts, entries, "Sans", 0), 1);
    EXPECT_EQ(MatchFontItem(texts, entries, "Sans", kDefaultCharSet), 1) << "the default set is the Western one";
    const std::vector<TFontEntry> greekOnly = {{"Sans", "", 161, 0, 0}};
    EXPECT_EQ(MatchFontItem(FontListTexts(greekOnly), greekOnly, "Sans", kDefaultCharSet), 0) << "or any other";
    EXPECT_EQ(MatchFontItem(texts, entries, "Sans Mono", 0), 2);
    EXPECT_EQ(MatchFontItem(texts, entries, "Serif", 0), -1);
    // Just the default set may fall back to another one; a definite set that the face lacks finds
    // nothing.
    EXPECT_EQ(MatchFontItem(texts, entries, "Sans", 204), -1);

    // The last argument asks for the whole text to match; without it the beginning is enough.
    // Upper and lower case are treated alike both ways.
    EXPECT_EQ(FindListText(texts, "sans m", false), 2);
    EXPECT_EQ(FindListText(texts, "sans (latin)", true), 1);
    EXPECT_EQ(FindListText(texts, "Sans", true), -1);
}

TEST(FormatBarRules, ColourMenuItemsTakeTheirPaletteColours) {
    // This colour is not in the palette, so it can come out only where the text's own colour is
    // handed through. That is the case for the last menu item and for -1.
    const TRgb text{1, 2, 3};
    const TRgb expected[kColourMenuCount] = {
        {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0},   {0, 0, 128},     {128, 0, 128},
        {0, 128, 128}, {128, 128, 128}, {192, 192, 192}, {255, 0, 0}, {0, 255, 0},     {255, 255, 0},
        {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}, text,
    };
    for (int item = 0; item < kColourMenuCount; ++item) EXPECT_EQ(GetMenuColor(item, text), expected[item]) << item;
    EXPECT_EQ(GetMenuColor(kAutomaticColourItem, text), text);
    EXPECT_EQ(GetMenuColor(-1, text), text);
}

}  // namespace
}  // namespace bw
