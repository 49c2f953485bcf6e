#pragma once
// What the readers of both metafile kinds share: bytes read little-endian within bounds,
// and the device context the records play into (objects, mapping, the current point, a
// path under construction), which turns the drawing records into the drawing's operations.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/metafile/MetafileDrawing.h"

namespace bw::metafile {

// Little-endian values of a span of bytes; a read past the end fails rather than reads.
class TBytes {
public:
    TBytes() = default;
    TBytes(const char* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t Size() const { return size_; }
    bool Has(std::size_t at, std::size_t count) const { return at <= size_ && count <= size_ - at; }
    // The bytes from `at` on, `count` of them; an empty span when they are not all there.
    TBytes Sub(std::size_t at, std::size_t count) const { return Has(at, count) ? TBytes(data_ + at, count) : TBytes(); }
    std::optional<uint32_t> U32(std::size_t at) const { return Read<uint32_t>(at); }
    std::optional<uint16_t> U16(std::size_t at) const { return Read<uint16_t>(at); }
    std::optional<uint8_t> U8(std::size_t at) const { return Read<uint8_t>(at); }
    std::optional<int32_t> I32(std::size_t at) const { return Read<int32_t>(at); }
    std::optional<int16_t> I16(std::size_t at) const { return Read<int16_t>(at); }
    std::optional<float> F32(std::size_t at) const;
    std::optional<TColour> Colour(std::size_t at) const;  // a COLORREF: red, green, blue, flags

private:
    std::optional<uint32_t> Unsigned(std::size_t at, int count) const;
    template <class T>
    std::optional<T> Read(std::size_t at) const {
        const auto v = Unsigned(at, static_cast<int>(sizeof(T)));
        return v ? std::optional<T>(static_cast<T>(*v)) : std::nullopt;
    }
    const char* data_ = nullptr;
    std::size_t size_ = 0;
};

// The affine map x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy.
struct TTransform {
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
    TPoint Apply(TPoint p) const { return {m11 * p.x + m21 * p.y + dx, m12 * p.x + m22 * p.y + dy}; }
    // This map, then `then`.
    TTransform Then(const TTransform& then) const;
};

enum class TObjectKind { Empty, Pen, Brush, Font, Other };
struct TObject {
    TObjectKind kind = TObjectKind::Empty;
    TPen pen;
    TBrush brush;
    TFont font;  // its height in logical units, its angle the escapement's
};
inline TObject ObjectOf(TObjectKind kind) {
    TObject object;
    object.kind = kind;
    return object;
}

// A logical pen's style, as both kinds store it (its low four bits).
TPenStyle PenStyleOf(uint32_t style);
// A logical brush: solid, hatched or hollow; a brush of a pattern is taken as hollow.
TBrush BrushOf(uint32_t style, TColour colour, uint32_t hatch);

// Decodes an uncompressed device-independent bitmap (its info header, colour table and
// pixels): none when the header is not one this reads or the pixels are not all there.
// `pixels` is where the pixels start (after the colour table when not given).
std::optional<TBitmap> DecodeDib(TBytes info, std::optional<TBytes> pixels, std::size_t& pixelBudget);

class TPlayer {
public:
    // `devicePerHimetric`: device units in a hundredth of a millimetre, for the metric and
    // English mapping modes. A metafile with no device of its own (a Windows metafile)
    // takes the units of the window it sets before drawing as its device's: the viewport
    // follows that window's extent until the metafile sets one.
    TPlayer(TPoint devicePerHimetric, bool viewportFollowsWindow)
        : devicePerHimetric_(devicePerHimetric), viewportFollowsWindow_(viewportFollowsWindow) {}

    // False once the metafile is malformed or past the limits; the drawing is then refused.
    bool Good() const { return good_; }
    void Fail() { good_ = false; }

    // The object table: slots 0..size-1.
    void SetObjectCount(std::size_t count) { objectLimit_ = count; }
    bool PutObject(std::size_t slot, const TObject& object);
    std::optional<std::size_t> LowestFreeSlot() const;
    bool SelectObject(std::size_t slot);
    bool DeleteObject(std::size_t slot);
    void SelectStock(uint32_t stock);

    // The state records.
    void SetMapMode(uint32_t mode) { state_.mapMode = mode; }
    void SetWindowOrg(TPoint p) { state_.windowOrg = p; }
    void SetWindowExt(TPoint e);
    void SetViewportOrg(TPoint p) { state_.viewportOrg = p; }
    void SetViewportExt(TPoint e);
    void OffsetWindowOrg(TPoint d) { state_.windowOrg = {state_.windowOrg.x + d.x, state_.windowOrg.y + d.y}; }
    void OffsetViewportOrg(TPoint d) { state_.viewportOrg = {state_.viewportOrg.x + d.x, state_.viewportOrg.y + d.y}; }
    void ScaleWindowExt(double xNum, double xDenom, double yNum, double yDenom);
    void ScaleViewportExt(double xNum, double xDenom, double yNum, double yDenom);
    void SetWorldTransform(const TTransform& t) { state_.world = t; }
    // 1 identity, 2 `t` before the present transform, 3 after it, 4 `t` alone.
    void ModifyWorldTransform(const TTransform& t, uint32_t mode);
    void SaveDC();
    void RestoreDC(int which);
    void SetTextColour(TColour c) { state_.textColour = c; }
    void SetBackgroundColour(TColour c) { state_.background = c; }
    void SetBackgroundMode(uint32_t mode) { state_.opaque = mode != 1; }
    void SetTextAlign(uint32_t align) { state_.textAlign = align; }
    void SetPolyFillMode(uint32_t mode) { state_.winding = mode == 2; }

    // The drawing records, in logical units.
    void MoveTo(TPoint p);
    void LineTo(TPoint p);
    void Polyline(const std::vector<TPoint>& points, bool fromCurrent);
    void Polygon(const std::vector<std::vector<TPoint>>& polygons);
    void PolyPolyline(const std::vector<std::vector<TPoint>>& lines);
    void PolyBezier(const std::vector<TPoint>& points, bool fromCurrent);
    void Rectangle(TPoint a, TPoint b);
    void RoundRect(TPoint a, TPoint b, TPoint corner);
    void Ellipse(TPoint a, TPoint b);
    enum class TArc { Arc, Chord, Pie };
    void Arc(TPoint a, TPoint b, TPoint start, TPoint end, TArc kind);
    // Text at `at` (or the current point when the alignment says so); `opaqueBox` is a box
    // filled with the background colour first.
    void Text(TPoint at, std::string text, const std::optional<std::pair<TPoint, TPoint>>& opaqueBox);
    void Bitmap(TPoint corner, TPoint size, std::optional<TBitmap> bitmap);
    std::size_t& PixelBudget() { return pixelBudget_; }

    // The path bracket.
    void BeginPath();
    void EndPath() { inPath_ = false; }
    void AbortPath();
    void CloseFigure();
    void DrawPath(bool stroke, bool fill);

    // The drawing with its box: the window the metafile set before drawing, else `box`
    // (in device units when `useDeviceBox`, else logical under the mapping in force when
    // drawing began), else the extent of what was drawn. None when nothing is drawn or the
    // metafile was bad.
    std::optional<TDrawing> Finish(std::optional<std::pair<TPoint, TPoint>> box, bool useDeviceBox);

private:
    struct TState {
        TPen pen;
        TBrush brush;
        TFont font;
        TColour textColour, background{255, 255, 255};
        bool opaque = true, winding = false;
        uint32_t textAlign = 0, mapMode = 1;
        TPoint windowOrg, windowExt{1, 1}, viewportOrg, viewportExt{1, 1};
        bool windowSet = false;
        TTransform world;
        TPoint current;
    };
    TTransform ToDevice() const;
    TPoint Device(TPoint p) const { return ToDevice().Apply(p); }
    double DeviceLength(double logical) const;
    void MarkDrawing();
    bool Spend(std::size_t points);
    void AddFigure(const std::vector<TPathPoint>& figure);
    void Emit(TOperation op);
    void Shape(std::vector<TPathPoint> figure, bool stroke, bool fill);
    // A path in device units drawn with the pen and brush in force.
    void Draw(std::vector<TPathPoint> path, bool stroke, bool fill);
    static void EllipseCurves(std::vector<TPathPoint>& into, TPoint centre, TPoint radii, double from, double sweep,
                              bool move);

    TPoint devicePerHimetric_;
    bool viewportFollowsWindow_;
    bool good_ = true;
    TState state_;
    std::vector<TState> saved_;
    std::vector<TObject> objects_;
    std::size_t objectLimit_ = 0;
    bool inPath_ = false;
    std::vector<TPathPoint> path_;
    std::vector<TOperation> operations_;
    std::size_t points_ = 0;
    std::size_t pixelBudget_ = kMaxBitmapPixels;
    std::optional<TState> firstDrawing_;  // the state when the first drawing record played
    double minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
    bool extent_ = false;
};

}  // namespace bw::metafile
