#pragma once
// The rules of the report editor's format bar that need no window: what the bar and the
// window it works for tell each other (a face and a size), the size box's texts, the font
// box's shown names and matching, and the colours of the colour menu.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/FontSpec.h"

namespace bw {

// The character set that stands for any: a face typed that the list does not hold.
constexpr uint8_t kDefaultCharSet = 1;

// What the bar asks its owner for and hands it: a face and a size in points, each only
// when its flag says so.
struct TFormatNotify {
    bool faceValid = false;
    bool sizeValid = false;
    int size = 0;
    uint8_t charSet = 0;
    uint8_t pitchAndFamily = 0;
    std::string faceName;
};

// The window the format bar works for: the report view, or the shell for a model window
// with a font of its own.
class TFormatBarOwner {
public:
    virtual ~TFormatBarOwner() = default;
    // Fills the empty record with the current face and size.
    virtual void FillFormat(TFormatNotify& notify) = 0;
    // The user chose a face or a size.
    virtual void ApplyFormat(const TFormatNotify& notify) = 0;
    // A box of the bar took the keyboard focus, or lost it.
    virtual void BoxFocusChanged(bool /*hasFocus*/) {}
    // Return or Escape in a box, or its list closed: the user is done with the bar.
    virtual void BoxDone() {}
};

// The face and size part of a text's character format, with the attributes it sets.
namespace charfields {
constexpr int kFace = 0x1;
constexpr int kCharSet = 0x2;
constexpr int kSize = 0x4;
}  // namespace charfields

struct TFaceSizeFormat {
    int mask = 0;
    std::string faceName;  // at most 31 characters
    uint8_t charSet = 0;
    uint8_t pitchAndFamily = 0;
    int heightTwips = 0;
};

TFaceSizeFormat NotifyToCharFormat(const TFormatNotify& notify);
TFormatNotify CharFormatToNotify(const TFaceSizeFormat& format);
TFormatNotify FontSpecToNotify(const TFontSpec& font);
// Copies what the record sets and the font lacks into the font (the height follows a new
// point size); true when the font changed.
bool NotifyToFontSpec(const TFormatNotify& notify, TFontSpec& font);

// --- the size box --------------------------------------------------------------------
constexpr int kMinTwipSize = 20;     // 1 point
constexpr int kMaxTwipSize = 32760;  // 1638 points

// The text of a size: a whole number of points, or one decimal for a half point; empty
// for a negative size.
std::string SizeText(int twips);
// A typed size in twips: -1 for an empty text, -2 for one that is not a number (or has
// more than blanks after it), 0 for a negative number.
int ParseTwipSize(std::string_view text);

enum class TSizeProblem { None, NotANumber, OutOfRange };
// What is wrong with a size read from the box; an empty box (-1) is nothing wrong.
TSizeProblem CheckTwipSize(int twips);

// The sizes a scalable font offers, in points.
const std::array<int, 16>& ScalableFontSizes();

// --- the font box --------------------------------------------------------------------
namespace fontkind {
constexpr int kPrinter = 0x100;
constexpr int kScalable = 0x200;  // drawn from outlines at any size
constexpr int kDevice = 0x400;
}  // namespace fontkind

struct TFontEntry {
    std::string faceName;
    std::string scriptName;
    uint8_t charSet = 0;
    uint8_t pitchAndFamily = 0;
    int kind = 0;
};

// Fonts the box does not list: those of the Macintosh character set, and on a system
// of double-byte character sets the vertical faces (named with a leading '@').
bool IsListedFont(const TFontEntry& entry, bool doubleByteSystem);
// The text shown for each entry: the face name, with its script in parentheses where the
// same face comes more than once.
std::vector<std::string> FontListTexts(const std::vector<TFontEntry>& entries);

// The first of the texts equal to `text` (exact) or beginning with it, ignoring case;
// -1 when none is.
int FindListText(const std::vector<std::string>& texts, std::string_view text, bool exact);
// The item showing a face: among the items whose text begins with the name, the first of
// that face and character set; for kDefaultCharSet the face's Western one, else its first.
// -1 when none is.
int MatchFontItem(const std::vector<std::string>& texts, const std::vector<TFontEntry>& entries,
                  std::string_view name, uint8_t charSet);

// --- the colour menu -----------------------------------------------------------------
struct TRgb {
    uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const TRgb&, const TRgb&) = default;
};

// The colour menu's sixteen colours and "Automatic".
constexpr int kColourMenuCount = 17;
constexpr int kAutomaticColourItem = 16;

// The system's default palette of twenty colours.
const std::array<TRgb, 20>& DefaultSystemPalette();
// The colour of item 0..16 of the colour menu; "Automatic" and an item out of range give
// the window-text colour.
TRgb GetMenuColor(int item, const TRgb& windowText);

}  // namespace bw
