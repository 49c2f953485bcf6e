#pragma once
// The ruler above the report's text, in numbers: the unit it is drawn in, the page it
// shows, where a length lies on it and back, the grid a dragged marker snaps to, and
// its ticks, numbers and default tab marks. Lengths are twips from the left margin.
#include <string>
#include <vector>

#include "core/settings/IntRect.h"

namespace bw {

struct TPrinterSettings;

// A unit of the editor's units table as the ruler draws it.
struct TRulerUnit {
    int twipsPerUnit = 0;  // 0: no unit yet, and nothing is drawn
    int smallStep = 0;
    int mediumStep = 0;
    int numberStep = 0;
    int snapGrid = 0;
    std::string abbreviation;

    friend bool operator==(const TRulerUnit&, const TRulerUnit&) = default;
};

// The record of one of units::kInches to kPicas; an empty one for any other.
TRulerUnit RulerUnitOf(int unit);

// The paper and its margins, in twips.
struct TRulerPage {
    int paperWidth = 0;
    int paperHeight = 0;
    TIntRect margins;

    // Where the right margin lies: the width of the text.
    int TextWidth() const { return paperWidth - margins.left - margins.right; }
    // Where the paper ends.
    int PaperEnd() const { return paperWidth - margins.left; }

    friend bool operator==(const TRulerPage&, const TRulerPage&) = default;
};

// The page of the user's page setup.
TRulerPage RulerPageOf(const TPrinterSettings& settings);

// Pixels of the ruler against twips from the left margin.
struct TRulerScale {
    int dpi = 96;
    int origin = 0;  // where the text's left edge lies on the ruler when nothing is scrolled
    int scroll = 0;  // the text's horizontal scroll, in pixels

    // A length in pixels.
    int Pixels(int twips) const;
    // The ruler's pixel of a position, and the position of a pixel.
    int PixelOf(int twips) const { return origin - scroll + Pixels(twips); }
    int TwipsAt(int x) const;

    friend bool operator==(const TRulerScale&, const TRulerScale&) = default;
};

// The multiple of the grid nearest to `twips`; half a grid rounds up.
int SnapToGrid(int twips, int grid);

struct TRulerTick {
    enum class TKind { Small, Medium, Number };
    TKind kind;
    int twips;
    std::string text;  // the number, for a Number tick

    friend bool operator==(const TRulerTick&, const TRulerTick&) = default;
};

// The ticks up to the paper's end, one per position with the largest kind that falls
// there, leaving out the right margin, which the band's edge marks.
std::vector<TRulerTick> RulerTicks(const TRulerUnit& unit, const TRulerPage& page);

// The default tab stops that follow the paragraph's own: every 720 twips after the last
// of them, up to the right margin.
std::vector<int> DefaultTabMarks(const std::vector<int>& tabs, const TRulerPage& page);

}  // namespace bw
