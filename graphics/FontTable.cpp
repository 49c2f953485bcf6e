/*
 * Builds font records from six rows picked by the system's country code, and converts between
 * point size and pixel height. The program's table is made once, on first use, and stays constant;
 * Entry hands out copies, so changing one leaves the table alone. Records from here carry a point
 * size but no height worked out for a device, which SetHeightForDC or CompleteFontSpec supplies.
 */
#include "graphics/FontTable.h"

#include <array>
#include <cstdint>

#include "core/strings/StringLists.h"
#include "graphics/DrawTarget.h"
#include "platform/SystemInfo.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;

// One row of the table; a row without a face keeps the dialog font's.
struct TFaceRow {
    TTextId face;
    uint8_t charSet;
    uint8_t pitchAndFamily;
    int points;
};

namespace face = texts::FontFaces;
constexpr std::array<TFaceRow, kFontTableSize> kRows{{
    {face::System, 0, 0, 8}, {face::Arial, 0, 0, 8}, {face::Arial, 0, 34, 9}, {face::Symbol, 0, 0, 8},
    {face::SmallFonts, 0, 0, 7}, {face::CourierNew, 0, 0, 8},
}};
constexpr std::array<TFaceRow, kFontTableSize> kJapanRows{{
    {face::Gothic, 128, 0, 9}, {{}, 128, 255, 9}, {face::Arial, 128, 34, 10}, {face::Symbol, 128, 0, 8},
    {{}, 128, 255, 8}, {{}, 128, 255, 8},
}};
constexpr int kJapan = 4;

int DeviceDpiY(const TDrawTarget* device) {
    return device ? device->PixelsPerInchY() : plat::GetSystemInfo().logicalDpiY;
}

}  // namespace

bool IsValidFontIndex(int index) { return index >= 0 && index < kFontTableSize; }

// The index -1 makes ApplyTableFace return before it touches FontTable(). The table's constructor
// calls this function, so a valid index here would re-enter the table's static initialisation
// while it is still running.
TFontSpec DefaultFontSpec() { return MakeFontSpec(-1, 8, 0); }

TFontSpec MakeFontSpec(int tableIndex, int points, int styleFlags) {
    TFontSpec fontRecord;
    fontRecord.pointSize = static_cast<int16_t>(points);
    fontRecord.flagByte = 0;
    ApplyTableFace(fontRecord, tableIndex);
    SetFontStyle(fontRecord, styleFlags);
    return fontRecord;
}

TFontTable::TFontTable(const plat::TSystemInfo& system) {
    entries_.fill(DefaultFontSpec());
    const auto& rows = system.countryCode == kJapan ? kJapanRows : kRows;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        TFontSpec& entry = entries_[i];
        const TFaceRow& row = rows[i];
        // Rows without a face of their own keep the dialog font's.
        if (system.dbcs && !system.guiFontFace.empty()) entry.logFont.SetFaceName(system.guiFontFace);
        // Runs after the dialog font is set, so a row's own face wins over it.
        if (row.face.item != 0) entry.logFont.SetFaceName(GetStrMenuText(row.face));
        entry.logFont.charSet = row.charSet;
        entry.logFont.pitchAndFamily = row.pitchAndFamily;
        entry.pointSize = row.points;
    }
}

TFontSpec TFontTable::Entry(int index) const {
    return IsValidFontIndex(index) ? entries_[static_cast<std::size_t>(index)] : DefaultFontSpec();
}

const TFontTable& FontTable() {
    static const TFontTable table(plat::GetSystemInfo());
    return table;
}

int ApplyTableFace(TFontSpec& fontRecord, int index) {
    if (!IsValidFontIndex(index)) return 0;
    const TLogFont entry = FontTable().Entry(index).logFont;
    fontRecord.logFont.faceName = entry.faceName;
    fontRecord.logFont.charSet = entry.charSet;
    fontRecord.logFont.pitchAndFamily = entry.pitchAndFamily;
    return 1;
}

// Sets all three attributes, so a bit that is absent clears its attribute: flags 5 give weight 700
// and underline and turn italic off. Any other weight held before is lost.
void SetFontStyle(TFontSpec& fontRecord, int styleFlags) {
    SetFontBold(fontRecord, (styleFlags & kFontBold) != 0);
    fontRecord.logFont.italic = (styleFlags & kFontItalic) ? 1 : 0;
    fontRecord.logFont.underline = (styleFlags & kFontUnderline) ? 1 : 0;
}

void SetFontBold(TFontSpec& fontRecord, bool bold) { fontRecord.logFont.weight = bold ? kBoldWeight : kNormalWeight; }

void SetHeightForDC(TFontSpec& fontRecord, const TDrawTarget* device) {
    // The minus sign marks a character height as opposed to a cell height. At 96 pixels per inch,
    // 9 points are 12 pixels, stored as -12.
    fontRecord.logFont.height = -plat::PointsToPixels(fontRecord.pointSize, DeviceDpiY(device));
}

void UpdatePointSize(TFontSpec& fontRecord, const TDrawTarget* device) {
    // A positive height is a cell height; its pixels are converted as they are.
    const int pixels = fontRecord.logFont.height < 0 ? -fontRecord.logFont.height : fontRecord.logFont.height;
    fontRecord.pointSize = plat::PixelsToPoints(pixels, DeviceDpiY(device));
}

void CompleteFontSpec(TFontSpec& fontRecord, const TDrawTarget* device) {
    // The height is tested first, so a record with neither value gets its height from 0 points.
    // With both present nothing changes, even if they disagree for this device; call
    // SetHeightForDC to move a font to another device.
    if (fontRecord.logFont.height == 0) SetHeightForDC(fontRecord, device);
    else if (fontRecord.pointSize == 0) UpdatePointSize(fontRecord, device);
}

TFontSpec GetTableFont(int index) { return FontTable().Entry(index); }

void InitFontTable() { FontTable(); }

TFontSpec InitFontSpec() { return GetTableFont(FontEntry::Default); }

}  // namespace bw
