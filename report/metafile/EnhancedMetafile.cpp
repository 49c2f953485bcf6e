// The records of an enhanced metafile played into the drawing. Every record's size is
// held to the bytes left, every count and offset to its record, every object index to the
// table the header sizes.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/strings/StringHelpers.h"
#include "report/metafile/MetafilePlayer.h"

namespace bw::metafile {

namespace {

constexpr uint32_t kSignature = 0x464D4520u;  // " EMF"
constexpr uint32_t kStockObject = 0x80000000u;

// One record, its type and size first (offsets count from the record's start).
class TRecord {
public:
    explicit TRecord(TBytes bytes) : bytes_(bytes) {}
    uint32_t Type() const { return *bytes_.U32(0); }
    bool Has(std::size_t size) const { return bytes_.Size() >= size; }
    int32_t I(std::size_t at) const { return bytes_.I32(at).value_or(0); }
    uint32_t U(std::size_t at) const { return bytes_.U32(at).value_or(0); }
    TColour Colour(std::size_t at) const { return bytes_.Colour(at).value_or(TColour{}); }
    TPoint Point(std::size_t at) const { return {static_cast<double>(I(at)), static_cast<double>(I(at + 4))}; }
    TPoint Point16(std::size_t at) const {
        return {static_cast<double>(bytes_.I16(at).value_or(0)), static_cast<double>(bytes_.I16(at + 2).value_or(0))};
    }
    TBytes Bytes() const { return bytes_; }

private:
    TBytes bytes_;
};

// `count` points from `at`, 32 or 16 bits a coordinate; none when they are not all there.
std::optional<std::vector<TPoint>> PointsOf(const TRecord& r, std::size_t at, uint64_t count, bool small) {
    const std::size_t size = small ? 4 : 8;
    // More points than a drawing may hold refuse the metafile before they take memory.
    if (count > kMaxPoints || !r.Bytes().Has(at, count * size)) return std::nullopt;
    std::vector<TPoint> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) points.push_back(small ? r.Point16(at + i * size) : r.Point(at + i * size));
    return points;
}

// The figures of a poly-poly record: their count, the points' total, each one's count,
// then the points.
std::optional<std::vector<std::vector<TPoint>>> FiguresOf(const TRecord& r, bool small) {
    if (!r.Has(32)) return std::nullopt;
    const uint64_t figures = r.U(24), total = r.U(28);
    if (!r.Bytes().Has(32, figures * 4)) return std::nullopt;
    auto points = PointsOf(r, 32 + figures * 4, total, small);
    if (!points) return std::nullopt;
    std::vector<std::vector<TPoint>> all;
    uint64_t used = 0;
    for (std::size_t i = 0; i < figures; ++i) {
        const uint64_t count = r.U(32 + i * 4);
        if (count > total - used) return std::nullopt;
        if (count == 0) continue;
        all.emplace_back(points->begin() + static_cast<std::ptrdiff_t>(used),
                         points->begin() + static_cast<std::ptrdiff_t>(used + count));
        used += count;
    }
    return all;
}

// UTF-16 text of `count` units from `at`, as UTF-8.
std::string TextOf(TBytes bytes, std::size_t at, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        const auto unit = bytes.U16(at + 2 * i);
        if (!unit) break;
        char32_t c = *unit;
        if (c == 0) continue;
        if (c >= 0xD800 && c < 0xDC00) {
            const auto low = bytes.U16(at + 2 * i + 2);
            if (i + 1 < count && low && *low >= 0xDC00 && *low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (*low - 0xDC00);
                ++i;
            } else {
                c = 0xFFFD;
            }
        } else if (c >= 0xDC00 && c < 0xE000) {
            c = 0xFFFD;
        }
        AppendChar(text, c);
    }
    return text;
}

// A world transform of six floats from `at`; none when one is not a finite number.
std::optional<TTransform> TransformOf(const TRecord& r, std::size_t at) {
    double m[6];
    for (int i = 0; i < 6; ++i) {
        const auto f = r.Bytes().F32(at + 4 * i);
        if (!f || !std::isfinite(*f)) return std::nullopt;
        m[i] = *f;
    }
    return TTransform{m[0], m[1], m[2], m[3], m[4], m[5]};
}

void Play(TPlayer& p, const TRecord& r) {
    const auto need = [&](std::size_t size) {
        if (!r.Has(size)) p.Fail();
        return r.Has(size);
    };
    const uint32_t type = r.Type();
    switch (type) {
        case 2: case 3: case 4: case 5: case 6:  // PolyBezier, Polygon, Polyline, PolyBezierTo, PolylineTo
        case 85: case 86: case 87: case 88: case 89: {
            if (!need(28)) break;
            const bool small = type >= 85;
            const auto points = PointsOf(r, 28, r.U(24), small);
            if (!points) return p.Fail();
            switch (small ? type - 83 : type) {
                case 2: p.PolyBezier(*points, false); break;
                case 3: p.Polygon({*points}); break;
                case 4: p.Polyline(*points, false); break;
                case 5: p.PolyBezier(*points, true); break;
                case 6: p.Polyline(*points, true); break;
            }
            break;
        }
        case 7: case 8: case 90: case 91: {  // PolyPolyline, PolyPolygon
            const auto figures = FiguresOf(r, type >= 90);
            if (!figures) return p.Fail();
            if (type == 7 || type == 90)
                p.PolyPolyline(*figures);
            else
                p.Polygon(*figures);
            break;
        }
        case 9: if (need(16)) p.SetWindowExt(r.Point(8)); break;
        case 10: if (need(16)) p.SetWindowOrg(r.Point(8)); break;
        case 11: if (need(16)) p.SetViewportExt(r.Point(8)); break;
        case 12: if (need(16)) p.SetViewportOrg(r.Point(8)); break;
        case 17: if (need(12)) p.SetMapMode(r.U(8)); break;
        case 18: if (need(12)) p.SetBackgroundMode(r.U(8)); break;
        case 19: if (need(12)) p.SetPolyFillMode(r.U(8)); break;
        case 22: if (need(12)) p.SetTextAlign(r.U(8)); break;
        case 24: if (need(12)) p.SetTextColour(r.Colour(8)); break;
        case 25: if (need(12)) p.SetBackgroundColour(r.Colour(8)); break;
        case 27: if (need(16)) p.MoveTo(r.Point(8)); break;
        case 31:  // ScaleViewportExtEx: x numerator, denominator, y numerator, denominator
            if (need(24)) p.ScaleViewportExt(r.I(8), r.I(12), r.I(16), r.I(20));
            break;
        case 32: if (need(24)) p.ScaleWindowExt(r.I(8), r.I(12), r.I(16), r.I(20)); break;
        case 33: p.SaveDC(); break;
        case 34: if (need(12)) p.RestoreDC(r.I(8)); break;
        case 35:
        case 36: {
            if (!need(type == 35 ? 32 : 36)) break;
            const auto t = TransformOf(r, 8);
            if (!t) return p.Fail();
            if (type == 35)
                p.SetWorldTransform(*t);
            else
                p.ModifyWorldTransform(*t, r.U(32));
            break;
        }
        case 37:  // SelectObject
        case 40:  // DeleteObject
            if (!need(12)) break;
            if (r.U(8) & kStockObject) {
                if (type == 37) p.SelectStock(r.U(8));
            } else if (type == 37) {
                p.SelectObject(r.U(8));
            } else {
                p.DeleteObject(r.U(8));
            }
            break;
        case 38: {  // CreatePen: the index, style, width, colour
            if (!need(28)) break;
            TObject pen = ObjectOf(TObjectKind::Pen);
            pen.pen = {PenStyleOf(r.U(12)), static_cast<double>(r.I(16)), r.Colour(24)};
            p.PutObject(r.U(8), pen);
            break;
        }
        case 95: {  // ExtCreatePen: the index, the bitmap's offsets and sizes, then the pen
            if (!need(52)) break;
            TObject pen = ObjectOf(TObjectKind::Pen);
            const uint32_t style = r.U(28);
            const bool geometric = (style & 0x000F0000u) == 0x00010000u;
            pen.pen = {PenStyleOf(style), geometric ? static_cast<double>(r.U(32)) : 0.0, r.Colour(40)};
            if (r.U(36) == 1) pen.pen.style = TPenStyle::None;  // a pen of a null brush
            p.PutObject(r.U(8), pen);
            break;
        }
        case 39: {  // CreateBrushIndirect: the index, style, colour, hatch
            if (!need(24)) break;
            TObject brush = ObjectOf(TObjectKind::Brush);
            brush.brush = BrushOf(r.U(12), r.Colour(16), r.U(20));
            p.PutObject(r.U(8), brush);
            break;
        }
        case 93:
        case 94: {  // brushes of a pattern, taken as none
            if (!need(12)) break;
            TObject brush = ObjectOf(TObjectKind::Brush);
            brush.brush.style = TBrushStyle::None;
            p.PutObject(r.U(8), brush);
            break;
        }
        case 49: if (need(12)) p.PutObject(r.U(8), ObjectOf(TObjectKind::Other)); break;  // CreatePalette
        case 82: {  // ExtCreateFontIndirectW: the index, then the logical font
            if (!need(12 + 92)) break;
            TObject font = ObjectOf(TObjectKind::Font);
            font.font.height = r.I(12);
            font.font.angle = r.I(20) / 10.0;
            font.font.weight = r.I(28);
            const TBytes b = r.Bytes();
            font.font.italic = b.U8(32).value_or(0) != 0;
            font.font.underline = b.U8(33).value_or(0) != 0;
            font.font.strikeOut = b.U8(34).value_or(0) != 0;
            std::size_t units = 0;
            while (units < 32 && b.U16(40 + 2 * units).value_or(0) != 0) ++units;
            font.font.face = TextOf(b, 40, units);
            p.PutObject(r.U(8), font);
            break;
        }
        case 42: if (need(24)) p.Ellipse(r.Point(8), r.Point(16)); break;
        case 43: if (need(24)) p.Rectangle(r.Point(8), r.Point(16)); break;
        case 44: if (need(32)) p.RoundRect(r.Point(8), r.Point(16), r.Point(24)); break;
        case 45: case 46: case 47:  // Arc, Chord, Pie
            if (need(40))
                p.Arc(r.Point(8), r.Point(16), r.Point(24), r.Point(32),
                      type == 45 ? TPlayer::TArc::Arc : type == 46 ? TPlayer::TArc::Chord : TPlayer::TArc::Pie);
            break;
        case 54: if (need(16)) p.LineTo(r.Point(8)); break;
        case 59: p.BeginPath(); break;
        case 60: p.EndPath(); break;
        case 61: p.CloseFigure(); break;
        case 62: p.DrawPath(false, true); break;
        case 63: p.DrawPath(true, true); break;
        case 64: p.DrawPath(true, false); break;
        case 68: p.AbortPath(); break;
        case 84: {  // ExtTextOutW: bounds, graphics mode, scales, then the text's own record
            if (!need(76)) break;
            const TPoint at = r.Point(36);
            const uint64_t count = r.U(44), offset = r.U(48);
            const uint32_t options = r.U(52);
            std::optional<std::pair<TPoint, TPoint>> box;
            if ((options & 0x2) && !(options & 0x100)) box = std::pair{r.Point(56), r.Point(64)};
            if (!r.Bytes().Has(offset, count * 2)) return p.Fail();
            p.Text(at, TextOf(r.Bytes(), offset, count), box);
            break;
        }
        case 81: {  // StretchDIBits: bounds, destination, source box, the bitmap's parts, destination size
            if (!need(80)) break;
            const uint64_t infoAt = r.U(48), infoSize = r.U(52), bitsAt = r.U(56), bitsSize = r.U(60);
            if (!r.Bytes().Has(infoAt, infoSize) || !r.Bytes().Has(bitsAt, bitsSize)) return p.Fail();
            if (r.U(64) != 0 || infoSize == 0) break;  // colours from a palette, or no bitmap
            auto bitmap = DecodeDib(r.Bytes().Sub(infoAt, infoSize), r.Bytes().Sub(bitsAt, bitsSize), p.PixelBudget());
            p.Bitmap(r.Point(24), {static_cast<double>(r.I(72)), static_cast<double>(r.I(76))}, std::move(bitmap));
            break;
        }
        default: break;  // a record this does not draw, passed by its size
    }
}

}  // namespace

std::optional<TDrawing> ReadEnhancedMetafile(const std::string& data) {
    TBytes bytes(data.data(), data.size());
    if (bytes.U32(0) != 1u || !bytes.Has(0, 88) || bytes.U32(40) != kSignature) return std::nullopt;
    const uint64_t headerSize = *bytes.U32(4);
    if (headerSize < 88 || headerSize % 4 != 0 || !bytes.Has(0, headerSize)) return std::nullopt;
    // Device pixels in a hundredth of a millimetre, from the reference device's size.
    const double pixelsX = *bytes.I32(72), pixelsY = *bytes.I32(76), mmX = *bytes.I32(80), mmY = *bytes.I32(84);
    const bool device = pixelsX > 0 && pixelsY > 0 && mmX > 0 && mmY > 0;
    const TPoint perHimetric = device ? TPoint{pixelsX / (mmX * 100), pixelsY / (mmY * 100)} : TPoint{96 / 2540.0, 96 / 2540.0};
    TPlayer player(perHimetric, false);
    player.SetObjectCount(*bytes.U16(56));
    // The frame, in hundredths of a millimetre, is the picture's box; else its bounds.
    const TPoint frameFrom{*bytes.I32(24) * perHimetric.x, *bytes.I32(28) * perHimetric.y};
    const TPoint frameTo{*bytes.I32(32) * perHimetric.x, *bytes.I32(36) * perHimetric.y};
    std::pair<TPoint, TPoint> box{frameFrom, frameTo};
    if (frameTo.x <= frameFrom.x || frameTo.y <= frameFrom.y)
        box = {TPoint{static_cast<double>(*bytes.I32(8)), static_cast<double>(*bytes.I32(12))},
               TPoint{static_cast<double>(*bytes.I32(16)), static_cast<double>(*bytes.I32(20))}};
    std::size_t at = headerSize;
    while (player.Good() && bytes.Has(at, 8)) {
        const uint32_t type = *bytes.U32(at);
        const uint64_t size = *bytes.U32(at + 4);
        if (size < 8 || size % 4 != 0 || !bytes.Has(at, size)) return std::nullopt;
        if (type == 14) break;  // the end of the file
        Play(player, TRecord(bytes.Sub(at, size)));
        at += size;
    }
    return player.Finish(box, true);
}

}  // namespace bw::metafile
