/*
 * Keeps the options of the document types and converts lengths between typed text and twips. The
 * constructor sets the default wrap modes, which LoadBarLayouts falls back on. LoadEditorOptions
 * reads word selection, the units and the rich-text options; the other options keep their initial
 * values until LoadBarLayouts is called for them. ParseMeasurement and FormatMeasurement both work
 * from units_ and the table of units.
 */
#include "report/ReportEditor.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "core/strings/StringHelpers.h"
#include "core/strings/StringLists.h"
#include "platform/SystemInfo.h"
#include "report/ReportDocTypes.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// Decimals beyond these say nothing more of a length in whole twips.
constexpr int kMaxDecimals = 9;

// Indexed by the units constants; the last three rows repeat inches for the further spellings. A
// centimetre counts as 568 twips, which divides by four into its small step of 142, so the ticks
// at 142, 284 and 568 line up.
constexpr std::array<TReportUnit, units::kCount> kUnits{{
    {1440, {180, 720, 1440, 90}, false},
    {568, {142, 284, 568, 142}, true},
    {20, {120, 720, 720, 100}, true},
    {240, {240, 1440, 1440, 120}, true},
    {1440, {180, 720, 1440, 90}, false},
    {1440, {180, 720, 1440, 90}, false},
    {1440, {180, 720, 1440, 90}, false},
}};

// The stored layout, or nothing when the value is missing or not a byte string.
void LoadLayout(std::string& layout, const std::string& section, TTextId name) {
    TSettingsValue value;
    if (FetchSettingsValue(section, GetStrMenuText(name), value) && value.type == TSettingsType::Binary)
        layout = value.data;
}

bool IsWrapMode(int32_t mode) { return mode >= wrapmode::kNone && mode <= wrapmode::kPage; }

}  // namespace

void LoadBarLayouts(TDocOptions& options, const std::string& section) {
    LoadLayout(options.primaryLayout, section, texts::ReportSettingsNames::Layout);
    LoadLayout(options.secondaryLayout, section, texts::ReportSettingsNames::LayoutAux);
    const int32_t wrap = GetProfileInteger(section, GetStrMenuText(texts::ReportSettingsNames::Wrap),
                                           static_cast<int16_t>(options.defaultWrap));
    options.wrap = IsWrapMode(wrap) ? wrap : options.defaultWrap;
}

bool RestoreBarLayout(std::string& layout, const std::function<bool(const std::string&)>& restore) {
    if (layout.empty()) return false;
    if (restore(layout)) return true;
    // Cleared in the caller's own string, so a later call stops at the empty test without calling
    // `restore`.
    layout.clear();
    return false;
}

const std::array<TReportUnit, units::kCount>& ReportUnits() { return kUnits; }

std::string UnitAbbreviation(int unit) {
    return unit >= 0 && unit < units::kCount ? GetStrMenuText(lists::ReportUnitNames, unit + 1) : std::string();
}

TReportEditor::TReportEditor() {
    textOptions_.defaultWrap = wrapmode::kNone;
    richTextOptions_.defaultWrap = wrapmode::kWindow;
    word6Options_.defaultWrap = wrapmode::kPage;
    writeOptions_.defaultWrap = wrapmode::kPage;
    inPlaceOptions_.defaultWrap = wrapmode::kPage;
    otherOptions_.defaultWrap = wrapmode::kNone;
}

TDocOptions& TReportEditor::GetDocOptions(int type) {
    switch (type) {
        case doctype::kReport:
        case doctype::kRichText: return richTextOptions_;
        case doctype::kWord6: return word6Options_;
        case doctype::kWrite: return writeOptions_;
        case doctype::kText: return textOptions_;
        case doctype::kEmbedded: return inPlaceOptions_;
        default: return otherOptions_;
    }
}

std::string& TReportEditor::GetBarState(int type, bool primary) {
    TDocOptions& options = GetDocOptions(type);
    return primary ? options.primaryLayout : options.secondaryLayout;
}

void TReportEditor::LoadEditorOptions() {
    const std::string section = GetStrMenuText(texts::ReportSettingsNames::OptionsSection);
    wordSelection_ = GetProfileInteger(section, GetStrMenuText(texts::ReportSettingsNames::WordSelection), 1) != 0;
    const int16_t localUnits = plat::GetSystemInfo().metric ? units::kCentimetres : units::kInches;
    const int32_t stored = GetProfileInteger(section, GetStrMenuText(texts::ReportSettingsNames::Units), localUnits);
    // The limit is kPicas, not kCount, as the further spellings of inches are for typing: a stored
    // 5 gives the local units.
    units_ = stored >= units::kInches && stored <= units::kPicas ? stored : localUnits;
    LoadBarLayouts(richTextOptions_, GetStrMenuText(texts::ReportSettingsNames::RichTextSection));
}

bool TReportEditor::ParseMeasurement(std::string_view text, int& twips) const {
    const std::string typed = TrimBlanks(text);
    const char* begin = typed.data();
    const char* const end = typed.data() + typed.size();
    // std::from_chars does not take a leading plus sign. It does take "inf" and "nan", which the
    // isfinite test refuses.
    if (begin != end && *begin == '+') ++begin;
    float number = 0;
    const auto [after, failure] = std::from_chars(begin, end, number);
    if (failure != std::errc() || !std::isfinite(number)) return false;
    const std::string rest = TrimBlanks(std::string_view(after, static_cast<std::size_t>(end - after)));
    int unit = units_;
    if (!rest.empty()) {
        // kUnset keeps the loop going until a spelling matches. "1.5 cm" finds unit 1 and gives
        // 1.5 * 568 = 852 twips.
        unit = units::kUnset;
        for (int i = 0; i < units::kCount && unit == units::kUnset; ++i)
            if (EqualNoCase(rest, UnitAbbreviation(i))) unit = i;
    }
    if (unit == units::kUnset) return false;
    const double scaled = static_cast<double>(number) * kUnits[unit].twipsPerUnit;
    // Rounds halves away from zero: 0.015625 inches is 22.5 twips and gives 23, the negative gives
    // -23. The range is tested before the cast, whose result would be undefined beyond int.
    const double rounded = std::trunc(scaled >= 0 ? scaled + 0.5 : scaled - 0.5);
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max()) return false;
    twips = static_cast<int>(rounded);
    return true;
}

std::string TReportEditor::FormatMeasurement(int twips, int decimals) const {
    if (units_ == units::kUnset) return {};
    const TReportUnit& unit = kUnits[units_];
    const long long u = unit.twipsPerUnit;
    decimals = decimals < 0 ? 0 : decimals > kMaxDecimals ? kMaxDecimals : decimals;
    // The decimal digits of the value rounded to `decimals` places, to see how many of
    // them are trailing zeros.
    std::vector<long long> digit(static_cast<std::size_t>(decimals) + 1);
    long long v = std::llabs(static_cast<long long>(twips));
    // Long division: digit[0] takes the whole part, the others one decimal each. 1000 twips in
    // inches with two decimals give 0, 6, 9 and leave v at 6400, below 5 * 1440, so nothing is
    // rounded up.
    for (long long& d : digit) {
        d = v / u;
        v = (v - d * u) * 10;
    }
    // v is now ten times the last remainder: the next digit is v / u.
    if (v >= 5 * u) {
        ++digit.back();
        // Carries tens to the left. 1439 twips in inches with two decimals give 0, 9, 10, which
        // become 1, 0, 0; both decimals are then dropped and the number printed is 1.
        for (std::size_t i = digit.size() - 1; i > 0 && digit[i] == 10; --i) {
            digit[i] = 0;
            ++digit[i - 1];
        }
    }
    while (decimals > 0 && digit[static_cast<std::size_t>(decimals)] == 0) --decimals;
    // The smallest unit is 20 twips, so the longest number has a sign, nine whole digits, a point
    // and nine decimals: 20 characters.
    char buffer[64];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(twips) / u,
                                       std::chars_format::fixed, decimals);
    std::string text(buffer, printed.ptr);
    if (unit.blankBeforeAbbreviation) text += ' ';
    return text + UnitAbbreviation(units_);
}

}  // namespace bw
