#pragma once
// What a sheet window keeps in the settings under its section: the font of all its
// sheets, and per sheet a subkey named after the tab title with one signed value per
// column, the width in pixels, negative for a hidden column.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/FontSpec.h"

namespace bw {

// One column of a sheet as the settings see it.
struct TSheetColumnWidth {
    int width = 0;
    bool hidden = false;
    friend bool operator==(const TSheetColumnWidth&, const TSheetColumnWidth&) = default;
};

// section + "\" + tab title. A backslash in the title would open a deeper key, so it
// is kept as "/"; sheets with equal titles share one subkey.
std::string SheetSettingsKey(const std::string& section, const std::string& tabTitle);
// "Column" and the 1-based column number.
std::string ColumnValueName(int column);

// A stored value v: 10 < v < 700 is shown at width v, -700 <= v <= -10 hidden at -v;
// anything else leaves the column as it is.
std::optional<TSheetColumnWidth> RestoredColumnWidth(int32_t stored);
// The width, negated when the column is hidden.
int32_t StoredColumnWidth(const TSheetColumnWidth& column);

// Writes every column (1..size) under the subkey; false when the store refused a write.
bool SaveSheetColumns(const std::string& key, const std::vector<TSheetColumnWidth>& columns);
// Columns whose stored value is missing or out of range keep what they have.
void RestoreSheetColumns(const std::string& key, std::vector<TSheetColumnWidth>& columns);

// "Font Structure" of the section: false, with `font` unchanged, when it is missing or
// does not read as our font record.
bool ReadSheetFont(const std::string& section, TFontSpec& font);
bool WriteSheetFont(const std::string& section, const TFontSpec& font);

}  // namespace bw
