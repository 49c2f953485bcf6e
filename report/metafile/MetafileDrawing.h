#pragma once
// A metafile's drawing as a short list of shapes, texts and bitmaps in the metafile's own
// device units, with the box the picture shows of them. The readers of the two metafile
// kinds make one; the report's Qt half paints it.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace bw::metafile {

struct TPoint {
    double x = 0, y = 0;
};

struct TColour {
    uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const TColour&) const = default;
};

enum class TPenStyle { Solid, Dash, Dot, DashDot, DashDotDot, None };

struct TPen {
    TPenStyle style = TPenStyle::Solid;
    double width = 0;  // 0: one pixel wide at any scale
    TColour colour;
};

enum class TBrushStyle { Solid, Hatched, None };

struct TBrush {
    TBrushStyle style = TBrushStyle::Solid;
    TColour colour{255, 255, 255};
    int hatch = 0;  // horizontal, vertical, forward and backward diagonal, cross, diagonal cross
};

struct TFont {
    double height = 0;  // of the characters, in device units; 0 for the painter's default
    int weight = 400;
    bool italic = false, underline = false, strikeOut = false;
    std::string face;
    double angle = 0;  // of the baseline, degrees anticlockwise
};

// A path: Move starts a figure, Curve comes in threes (two control points, then the end).
enum class TStep : uint8_t { Move, Line, Curve, Close };
struct TPathPoint {
    TStep step = TStep::Move;
    TPoint at;
};

struct TShape {
    std::vector<TPathPoint> path;
    bool stroke = true, fill = false;
    bool winding = false;  // the fill rule: non-zero winding, else alternate
    TPen pen;
    TBrush brush;
    TColour background;  // behind a hatch when opaque
    bool opaque = true;
};

enum class THorizontalAlign { Left, Centre, Right };
enum class TVerticalAlign { Top, Baseline, Bottom };

struct TText {
    TPoint at;
    std::string text;  // UTF-8
    TFont font;
    TColour colour;
    THorizontalAlign horizontal = THorizontalAlign::Left;
    TVerticalAlign vertical = TVerticalAlign::Top;
    bool opaque = false;
    TColour background;
};

// Pixels as 0xAARRGGBB, top row first, drawn into the box from `from` to `to` (corners
// that may be swapped, which mirrors the bitmap).
struct TBitmap {
    TPoint from, to;
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

using TOperation = std::variant<TShape, TText, TBitmap>;

struct TDrawing {
    double left = 0, top = 0, width = 0, height = 0;  // the box shown, in the units of the operations
    std::vector<TOperation> operations;
};

// The limits of one drawing, so that a metafile cannot make a reader take unbounded time
// or memory.
constexpr std::size_t kMaxOperations = 200000;
constexpr std::size_t kMaxPoints = 2000000;
constexpr std::size_t kMaxBitmapPixels = 16u << 20;

// The drawing of a Windows metafile (as a picture holds one, or with the placeable
// header before it), or of an enhanced metafile; none when the bytes are not one, a record
// does not fit the bytes, or nothing in them is drawn.
std::optional<TDrawing> ReadWindowsMetafile(const std::string& bytes);
std::optional<TDrawing> ReadEnhancedMetafile(const std::string& bytes);

}  // namespace bw::metafile
