/*
 * Converts a face and a size between character formats, fonts and the TFormatNotify record that
 * stands between them, and answers the lookups of a size box, a font list and a colour menu. A
 * typed size goes through ParseTwipSize, whose special codes CheckTwipSize then tells apart.
 * FontListTexts builds one text per entry in the entries' order, which MatchFontItem relies on to
 * pair both lists by index. No function keeps state between calls beyond constant tables.
 */
#include "report/FormatBarRules.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#include "platform/SystemInfo.h"

namespace bw {

namespace {

constexpr std::size_t kMaxFaceLength = 31;
constexpr uint8_t kMacCharSet = 77;
constexpr uint8_t kWesternCharSet = 0;
constexpr int kTwipsPerPoint = 20;
// Font descriptions keep their height as the screen shows them at 100 %.
constexpr int kScreenPixelsPerInch = 96;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool BeginsNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

TFaceSizeFormat NotifyToCharFormat(const TFormatNotify& notify) {
    TFaceSizeFormat format;
    if (notify.faceValid && !notify.faceName.empty()) {
        // Both bits are set together because CharFormatToNotify accepts a face only when it finds
        // the two of them.
        format.mask |= charfields::kFace | charfields::kCharSet;
        format.faceName = notify.faceName.substr(0, kMaxFaceLength);
        format.charSet = notify.charSet;
        format.pitchAndFamily = notify.pitchAndFamily;
    }
    if (notify.sizeValid) {
        format.mask |= charfields::kSize;
        format.heightTwips = notify.size * kTwipsPerPoint;
    }
    return format;
}

TFormatNotify CharFormatToNotify(const TFaceSizeFormat& format) {
    TFormatNotify notify;
    const int face = charfields::kFace | charfields::kCharSet;
    if ((format.mask & face) == face) {
        notify.faceValid = true;
        notify.faceName = format.faceName;
        notify.charSet = format.charSet;
        notify.pitchAndFamily = format.pitchAndFamily;
    }
    if (format.mask & charfields::kSize) {
        notify.sizeValid = true;
        // The division keeps whole points only: 210 twips (10.5 points) come out as 10.
        notify.size = format.heightTwips / kTwipsPerPoint;
    }
    return notify;
}

TFormatNotify FontSpecToNotify(const TFontSpec& font) {
    TFormatNotify notify;
    notify.faceValid = true;
    notify.faceName = font.logFont.FaceName();
    notify.charSet = font.logFont.charSet;
    notify.pitchAndFamily = font.logFont.pitchAndFamily;
    notify.sizeValid = true;
    notify.size = font.pointSize;
    return notify;
}

bool NotifyToFontSpec(const TFormatNotify& notify, TFontSpec& font) {
    bool changed = false;
    TLogFont& lf = font.logFont;
    if (notify.faceValid && !notify.faceName.empty() &&
        (notify.faceName != lf.FaceName() || notify.charSet != lf.charSet ||
         notify.pitchAndFamily != lf.pitchAndFamily)) {
        lf.SetFaceName(notify.faceName);
        lf.charSet = notify.charSet;
        lf.pitchAndFamily = notify.pitchAndFamily;
        changed = true;
    }
    if (notify.sizeValid && notify.size != font.pointSize) {
        font.pointSize = notify.size;
        // A negative height is the Windows convention for measuring the characters rather than the
        // line cell: 12 points at 96 pixels per inch are 16 pixels, so the height is -16.
        lf.height = -plat::PointsToPixels(notify.size, kScreenPixelsPerInch);
        changed = true;
    }
    return changed;
}

std::string SizeText(int twips) {
    if (twips < 0) return {};
    // Rounds to the nearest half point (10 twips): 214 gives 21 halves and "10.5", 215 gives 22
    // halves and "11".
    const long halfPoints = (static_cast<long>(twips) + 5) / 10;
    char text[32];
    if (halfPoints % 2 == 1)
        std::snprintf(text, sizeof text, "%.1f", halfPoints / 2.0);
    else
        std::snprintf(text, sizeof text, "%ld", (static_cast<long>(twips) + 5) / 20);
    return text;
}

int ParseTwipSize(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (at == text.size()) return -1;
    double points = 0;
    const char* begin = text.data() + at;
    const char* end = text.data() + text.size();
    // The fixed format reads no exponent, so "1e3" stops at the "e" and fails the test for
    // trailing blanks. "inf" and "nan" do parse, and isfinite turns them away.
    const auto [stop, error] = std::from_chars(begin, end, points, std::chars_format::fixed);
    if (error != std::errc() || !std::isfinite(points)) return -2;
    for (const char* p = stop; p != end; ++p)
        if (!IsBlank(*p)) return -2;
    // Zero lies below kMinTwipSize, so CheckTwipSize reports a negative entry as out of range, and
    // it cannot be mistaken for the codes -1 and -2.
    if (points < 0) return 0;
    // Fractions of a twip are dropped: 10.58 points are 211.6 twips and give 211. The cap below
    // avoids an undefined cast, and still exceeds kMaxTwipSize.
    const double twips = std::trunc(points * kTwipsPerPoint);
    return twips >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(twips);
}

TSizeProblem CheckTwipSize(int twips) {
    // Both codes are tested before the range, which would otherwise report them as OutOfRange.
    if (twips == -2) return TSizeProblem::NotANumber;
    if (twips == -1) return TSizeProblem::None;
    if (twips < kMinTwipSize || twips > kMaxTwipSize) return TSizeProblem::OutOfRange;
    return TSizeProblem::None;
}

const std::array<int, 16>& ScalableFontSizes() {
    static const std::array<int, 16> kSizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    return kSizes;
}

bool IsListedFont(const TFontEntry& entry, bool doubleByteSystem) {
    if (entry.charSet == kMacCharSet) return false;
    return !(doubleByteSystem && !entry.faceName.empty() && entry.faceName.front() == '@');
}

std::vector<std::string> FontListTexts(const std::vector<TFontEntry>& entries) {
    std::map<std::string, int> count;
    // All names are counted first so that the first of several equal faces gets its script too:
    // Arial with Western and with Greek gives "Arial (Western)" and "Arial (Greek)".
    for (const TFontEntry& entry : entries) ++count[entry.faceName];
    std::vector<std::string> texts;
    texts.reserve(entries.size());
    for (const TFontEntry& entry : entries) {
        if (count[entry.faceName] > 1 && !entry.scriptName.empty())
            texts.push_back(entry.faceName + " (" + entry.scriptName + ")");
        else
            texts.push_back(entry.faceName);
    }
    return texts;
}

int FindListText(const std::vector<std::string>& texts, std::string_view text, bool exact) {
    // With exact off, an empty text begins every entry and so finds item 0 of a non-empty list.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (exact ? EqualNoCase(texts[i], text) : BeginsNoCase(texts[i], text)) return static_cast<int>(i);
    return -1;
}

int MatchFontItem(const std::vector<std::string>& texts, const std::vector<TFontEntry>& entries,
                  std::string_view name, uint8_t charSet) {
    // The default set is any, as the system resolves it: its own (Western) where the face
    // has it, else the face's first.
    int any = -1;
    for (std::size_t i = 0; i < texts.size() && i < entries.size(); ++i) {
        // The prefix test alone would let "Arial" match "Arial Black"; the case-sensitive
        // comparison with the face name rules that out.
        if (!BeginsNoCase(texts[i], name) || entries[i].faceName != name) continue;
        const uint8_t wanted = charSet == kDefaultCharSet ? kWesternCharSet : charSet;
        if (entries[i].charSet == wanted) return static_cast<int>(i);
        // Only remembered, since a Western entry may still follow. For a specific set this stays
        // -1, so another set of the same face is no match.
        if (charSet == kDefaultCharSet && any < 0) any = static_cast<int>(i);
    }
    return any;
}

const std::array<TRgb, 20>& DefaultSystemPalette() {
    static const std::array<TRgb, 20> kPalette = {{
        {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
        {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
        {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
        {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
    }};
    return kPalette;
}

TRgb GetMenuColor(int item, const TRgb& windowText) {
    // Black to teal, then gray before silver, then the bright colours.
    static const std::array<int, 16> kPaletteEntry = {0, 1, 2, 3, 4, 5, 6, 12, 7, 13, 14, 15, 16, 17, 18, 19};
    if (item < 0 || item >= static_cast<int>(kPaletteEntry.size())) return windowText;
    // Item 7 takes entry 12, gray (128, 128, 128), and item 8 entry 7, silver (192, 192, 192);
    // entries 8 to 11 are not offered.
    return DefaultSystemPalette()[static_cast<std::size_t>(kPaletteEntry[static_cast<std::size_t>(item)])];
}

}  // namespace bw
