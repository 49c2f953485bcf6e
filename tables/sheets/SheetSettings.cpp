/*
 * Translates sheet column widths and fonts to and from values in the settings. A column is one
 * signed number, negative when hidden, and the save and restore functions both number columns from
 * 1, so the vector order must match the column order.
 */
#include "tables/sheets/SheetSettings.h"

#include <algorithm>

#include "core/numbers/NumberFormat.h"
#include "core/settings/Settings.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// Widths the grid takes from the settings, exclusive at both ends for shown columns.
constexpr int32_t kNarrowestStored = 10;
constexpr int32_t kWidestStored = 700;

}  // namespace

std::string SheetSettingsKey(const std::string& section, const std::string& tabTitle) {
    std::string title = tabTitle;
    std::replace(title.begin(), title.end(), '\\', '/');
    return section + "\\" + title;
}

std::string ColumnValueName(int column) {
    return GetStrMenuText(texts::SettingsNames::Column) + FormatInteger(column);
}

// 80 is shown at 80 and -80 is hidden at 80; 10 gives nothing, while -10 is hidden at 10.
std::optional<TSheetColumnWidth> RestoredColumnWidth(int32_t stored) {
    if (stored > kNarrowestStored && stored < kWidestStored) return TSheetColumnWidth{stored, false};
    if (stored >= -kWidestStored && stored <= -kNarrowestStored) return TSheetColumnWidth{-stored, true};
    return std::nullopt;
}

// Widths come back from RestoredColumnWidth only within its ranges: 11 to 699 shown, 10 to 700
// hidden.
int32_t StoredColumnWidth(const TSheetColumnWidth& column) {
    return column.hidden ? -column.width : column.width;
}

bool SaveSheetColumns(const std::string& key, const std::vector<TSheetColumnWidth>& columns) {
    bool ok = true;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The store takes unsigned values: -80 goes in as 4294967216 and is cast back to -80 on
        // reading.
        const auto stored = static_cast<uint32_t>(StoredColumnWidth(columns[i]));
        // The write stands left of && so that one refused write does not stop the rest.
        ok = WriteProfileDword(key, ColumnValueName(static_cast<int>(i) + 1), stored) && ok;
    }
    return ok;
}

void RestoreSheetColumns(const std::string& key, std::vector<TSheetColumnWidth>& columns) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The default 0 lies outside both ranges, so a missing value leaves the column unchanged.
        const auto stored = static_cast<int32_t>(GetProfileDword(key, ColumnValueName(static_cast<int>(i) + 1), 0));
        if (const auto width = RestoredColumnWidth(stored)) columns[i] = *width;
    }
}

bool ReadSheetFont(const std::string& section, TFontSpec& font) {
    return ReadProfileFontSpec(section, GetStrMenuText(texts::SettingsNames::FontStructure), font);
}

bool WriteSheetFont(const std::string& section, const TFontSpec& font) {
    return WriteProfileFontSpec(section, GetStrMenuText(texts::SettingsNames::FontStructure), font);
}

}  // namespace bw
