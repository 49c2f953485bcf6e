#pragma once
// The program's font table and the operations on a font record: a logical font
// together with its size in points, so that a font can be made again for any device at
// the right pixel height. Six standard fonts form the table, chosen once for the user's
// country.
#include <array>

#include "core/settings/FontSpec.h"
#include "platform/SystemInfo.h"

namespace bw {

class TDrawTarget;

constexpr int kFontTableSize = 6;
// What the entries of the table serve.
namespace FontEntry {
constexpr int System = 0;   // the 3D views' bold captions, at a size of their own
constexpr int Default = 1;  // new font settings and the report views
constexpr int View = 2;     // the view state's labels
constexpr int Symbol = 3;
constexpr int Small = 4;    // every font object until it is given another
constexpr int Fixed = 5;    // the printer settings
}  // namespace FontEntry

// Style flags: bit 0 bold, bit 1 italic, bit 2 underline.
constexpr int kFontBold = 1;
constexpr int kFontItalic = 2;
constexpr int kFontUnderline = 4;

bool IsValidFontIndex(int index);

// A cleared logical font of `points` points (cut to 16 bits) with the face of table
// entry `tableIndex` (none for an invalid index) and the style flags.
TFontSpec MakeFontSpec(int tableIndex, int points, int styleFlags);
// What arrays and settings start from: no face, 8 points, normal weight.
TFontSpec DefaultFontSpec();

// Face name, character set and pitch and family of entry `index`; 0 and no change for
// an invalid index.
int ApplyTableFace(TFontSpec& fontRecord, int index);
void SetFontStyle(TFontSpec& fontRecord, int styleFlags);
void SetFontBold(TFontSpec& fontRecord, bool bold);

// The logical height for the device's vertical resolution (the screen's without one).
void SetHeightForDC(TFontSpec& fontRecord, const TDrawTarget* device);
// The point size from the logical height.
void UpdatePointSize(TFontSpec& fontRecord, const TDrawTarget* device);
// Whichever of height and point size is missing, from the other.
void CompleteFontSpec(TFontSpec& fontRecord, const TDrawTarget* device);

// Six fonts for the user's country: one set of rows for Japan, one for the others. On a
// double-byte system the rows start from the system's dialog font.
class TFontTable {
public:
    explicit TFontTable(const plat::TSystemInfo& system);
    // Entry `index` (0..5); the default record for any other index.
    TFontSpec Entry(int index) const;

private:
    std::array<TFontSpec, kFontTableSize> entries_;
};

// The program's table, built once for the system the program runs on.
const TFontTable& FontTable();
// Builds the program's table now (its first use builds it otherwise).
void InitFontTable();
// Entry `index` of the program's table.
TFontSpec GetTableFont(int index);
// The font of new font settings, the model windows, the plot and the design tables.
TFontSpec InitFontSpec();

}  // namespace bw
