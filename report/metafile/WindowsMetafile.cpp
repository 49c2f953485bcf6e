// The records of a Windows metafile played into the drawing. Every record's size is held
// to the bytes left, every count to its record, every object index to the table the
// header sizes.
#include <cstdint>
#include <string>

#include "core/strings/StringHelpers.h"
#include "report/metafile/MetafilePlayer.h"
#include "report/rtf/RtfCodePages.h"

namespace bw::metafile {

namespace {

// Plays the records of a 16-bit Windows metafile, in file order, into a TPlayer and returns the
// drawing the player finishes. ReadWindowsMetafile checks the headers and cuts the data into
// records, TRecord gives each one's parameters by word index, and Play turns the function number
// into player calls. The object table and drawing state live in the player, so a record's effect
// depends on those before it. A record with a broken size ends the reading with no drawing, while
// one too short for its parameters is reported through Fail(), and the loop asks Good() before
// each record.
constexpr uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr std::size_t kPlaceableSize = 22, kHeaderSize = 18;

// One record's parameters, word by word after its size and function.
class TRecord {
public:
    TRecord(TBytes bytes, uint16_t function) : bytes_(bytes), function_(function) {}
    uint16_t Function() const { return function_; }
    std::size_t Words() const { return bytes_.Size() / 2; }
    bool Has(std::size_t words) const { return Words() >= words; }
    // A word outside the record reads as 0, which looks like a stored 0, so callers check Has()
    // first.
    int16_t S(std::size_t word) const { return bytes_.I16(word * 2).value_or(0); }
    uint16_t U(std::size_t word) const { return bytes_.U16(word * 2).value_or(0); }
    // Takes two words, which the counts given to need() must include.
    TColour Colour(std::size_t word) const { return bytes_.Colour(word * 2).value_or(TColour{}); }
    // A point stored y first, as the position records store it.
    TPoint YX(std::size_t word) const { return {static_cast<double>(S(word + 1)), static_cast<double>(S(word))}; }
    // Stored x first, as polygon points and the ExtTextOut box are.
    TPoint XY(std::size_t word) const { return {static_cast<double>(S(word)), static_cast<double>(S(word + 1))}; }
    TBytes Bytes() const { return bytes_; }

private:
    TBytes bytes_;
    uint16_t function_;
};

// Text in the font's code page, taken as Windows-1252 (a metafile does not name its own).
std::string TextOf(TBytes bytes, std::size_t at, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        const auto c = bytes.U8(at + i);
        if (!c) break;
        // Zero bytes are dropped and the text goes on after them, unlike the face name in FontOf,
        // which ends at the first zero.
        if (*c == 0) continue;
        AppendChar(text, *c < 0x80 ? char32_t{*c} : CodePageCharacter(1252, *c));
    }
    return text;
}

// Word 2 is skipped: the width is stored as a point, and its y has no use. The colour fills words
// 3 and 4, hence the five words Play asks for.
TPen PenOf(const TRecord& r) {
    TPen pen;
    pen.style = PenStyleOf(r.U(0));
    pen.width = r.S(1);
    pen.colour = r.Colour(3);
    return pen;
}

TFont FontOf(const TRecord& r) {
    TFont font;
    font.height = r.S(0);
    // Stored in tenths of a degree, so 900 becomes 90.0. Words 1 and 3, the width and the
    // character orientation, are not read.
    font.angle = r.S(2) / 10.0;
    font.weight = r.S(4);
    const TBytes b = r.Bytes();
    font.italic = b.U8(10).value_or(0) != 0;
    font.underline = b.U8(11).value_or(0) != 0;
    font.strikeOut = b.U8(12).value_or(0) != 0;
    // The face name starts at byte 18, just past the nine words Play asks for, so it may be
    // missing and the face stays empty. It ends at a zero byte, after 32 bytes or at the record's
    // end; the size test is what lets U8 be dereferenced unchecked below.
    for (std::size_t i = 18; i < b.Size() && i < 18 + 32; ++i) {
        const uint8_t c = *b.U8(i);
        if (c == 0) break;
        AppendChar(font.face, c < 0x80 ? char32_t{c} : CodePageCharacter(1252, c));
    }
    return font;
}

// `count` points of x, y words from word `at`; none when they are not all in the record.
std::optional<std::vector<TPoint>> PointsOf(const TRecord& r, std::size_t at, std::size_t count) {
    // Tested before the reserve, so a large count in a small record allocates nothing. A count of
    // 0 passes and gives an empty list, not none.
    if (!r.Has(at + 2 * count)) return std::nullopt;
    std::vector<TPoint> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) points.push_back(r.XY(at + 2 * i));
    return points;
}

// A bitmap record's picture: the bitmap from word `dibAt` on, cropped to its source box.
void PlayBitmap(TPlayer& player, const TRecord& r, std::size_t dibAt, bool paletteColours, TPoint dest, TPoint size,
                TPoint srcAt, TPoint srcSize) {
    // Twenty words are the 40 bytes of a BITMAPINFOHEADER. A bitmap that is too short, uses
    // palette indices or does not decode is left out without Fail(), so the records after it still
    // play.
    if (paletteColours || !r.Has(dibAt + 20)) return;
    const TBytes all = r.Bytes();
    std::optional<TBitmap> bitmap = DecodeDib(all.Sub(dibAt * 2, all.Size() - dibAt * 2), std::nullopt, player.PixelBudget());
    if (!bitmap) return;
    // The source box, when it is inside the bitmap and smaller than it.
    const int x = static_cast<int>(srcAt.x), y = static_cast<int>(srcAt.y);
    const int w = static_cast<int>(srcSize.x), h = static_cast<int>(srcSize.y);
    // A source box with a zero or negative side, or one reaching outside the bitmap, leaves the
    // bitmap whole.
    if (x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= bitmap->width && y + h <= bitmap->height &&
        (w < bitmap->width || h < bitmap->height)) {
        std::vector<uint32_t> cropped;
        cropped.reserve(static_cast<std::size_t>(w) * h);
        // Pixels lie row after row, `width` to a row. In a bitmap 10 wide, a 4 by 2 box at (2, 3)
        // copies pixels 32 to 35 and 42 to 45.
        for (int row = y; row < y + h; ++row)
            cropped.insert(cropped.end(), bitmap->pixels.begin() + static_cast<std::ptrdiff_t>(row) * bitmap->width + x,
                           bitmap->pixels.begin() + static_cast<std::ptrdiff_t>(row) * bitmap->width + x + w);
        bitmap->pixels = std::move(cropped);
        // Width and height must change together with the pixels, since rows are found by the
        // width.
        bitmap->width = w;
        bitmap->height = h;
    }
    player.Bitmap(dest, size, std::move(bitmap));
}

void Play(TPlayer& p, const TRecord& r) {
    // Reports a record that is too short and answers false, so that the case skips its call
    // instead of drawing with zeros.
    const auto need = [&](std::size_t words) {
        if (!r.Has(words)) p.Fail();
        return r.Has(words);
    };
    switch (r.Function()) {
        case 0x001E: p.SaveDC(); break;
        case 0x0127: if (need(1)) p.RestoreDC(r.S(0)); break;
        case 0x0103: if (need(1)) p.SetMapMode(r.U(0)); break;
        case 0x0102: if (need(1)) p.SetBackgroundMode(r.U(0)); break;
        case 0x0106: if (need(1)) p.SetPolyFillMode(r.U(0)); break;
        case 0x012E: if (need(1)) p.SetTextAlign(r.U(0)); break;
        case 0x0201: if (need(2)) p.SetBackgroundColour(r.Colour(0)); break;
        case 0x0209: if (need(2)) p.SetTextColour(r.Colour(0)); break;
        case 0x020B: if (need(2)) p.SetWindowOrg(r.YX(0)); break;
        case 0x020C: if (need(2)) p.SetWindowExt(r.YX(0)); break;
        case 0x020D: if (need(2)) p.SetViewportOrg(r.YX(0)); break;
        case 0x020E: if (need(2)) p.SetViewportExt(r.YX(0)); break;
        case 0x020F: if (need(2)) p.OffsetWindowOrg(r.YX(0)); break;
        case 0x0211: if (need(2)) p.OffsetViewportOrg(r.YX(0)); break;
        // The parameters are stored last first: y denominator, y numerator, x denominator, x
        // numerator. Reading from word 3 down restores the x, then y order of the GDI call.
        case 0x0410: if (need(4)) p.ScaleWindowExt(r.S(3), r.S(2), r.S(1), r.S(0)); break;
        case 0x0412: if (need(4)) p.ScaleViewportExt(r.S(3), r.S(2), r.S(1), r.S(0)); break;
        case 0x0214: if (need(2)) p.MoveTo(r.YX(0)); break;
        case 0x0213: if (need(2)) p.LineTo(r.YX(0)); break;
        case 0x0325:  // Polyline
        case 0x0324: {  // Polygon
            if (!need(1)) break;
            const auto points = PointsOf(r, 1, r.U(0));
            if (!points) return p.Fail();
            if (r.Function() == 0x0325)
                p.Polyline(*points, false);
            else
                p.Polygon({*points});
            break;
        }
        case 0x0538: {  // PolyPolygon: the count of polygons, each one's count, the points
            if (!need(1)) break;
            const std::size_t polygons = r.U(0);
            // The counts must all be present before the loop reads them; the points start right
            // after them. With two polygons of 3 and 4 points, `at` goes from 3 to 9 to 17.
            if (!need(1 + polygons)) break;
            std::vector<std::vector<TPoint>> all;
            std::size_t at = 1 + polygons;
            for (std::size_t i = 0; i < polygons; ++i) {
                const std::size_t count = r.U(1 + i);
                auto points = PointsOf(r, at, count);
                if (!points) return p.Fail();
                all.push_back(std::move(*points));
                at += 2 * count;
            }
            p.Polygon(all);
            break;
        }
        // Stored as bottom, right, top, left, so word 2 begins the top left corner and word 0 the
        // bottom right.
        case 0x041B: if (need(4)) p.Rectangle(r.YX(2), r.YX(0)); break;
        case 0x0418: if (need(4)) p.Ellipse(r.YX(2), r.YX(0)); break;
        // From the end back: top left, bottom right, then the width and height of the corner
        // ellipse.
        case 0x061C: if (need(6)) p.RoundRect(r.YX(4), r.YX(2), r.YX(0)); break;
        case 0x0817:
        case 0x081A:
        case 0x0830:
            // From the end back: the box's top left and bottom right, then the start and end
            // points of the arc.
            if (need(8))
                p.Arc(r.YX(6), r.YX(4), r.YX(2), r.YX(0),
                      r.Function() == 0x0817 ? TPlayer::TArc::Arc
                      : r.Function() == 0x081A ? TPlayer::TArc::Pie : TPlayer::TArc::Chord);
            break;
        case 0x0521: {  // TextOut: the length, the string padded to words, y, x
            if (!need(1)) break;
            // An odd length is rounded up to whole words: 5 bytes take 3 words, so y is word 4, x
            // is word 5 and the record needs 6 words.
            const std::size_t length = r.U(0), words = (length + 1) / 2;
            if (!need(1 + words + 2)) break;
            p.Text(r.YX(1 + words), TextOf(r.Bytes(), 2, length), std::nullopt);
            break;
        }
        case 0x0A32: {  // ExtTextOut: y, x, the length, options, a box when they say, the string
            if (!need(4)) break;
            const std::size_t length = r.U(2);
            const unsigned options = r.U(3);
            std::size_t at = 4;
            std::optional<std::pair<TPoint, TPoint>> box;
            // Either the opaque (0x2) or the clipping (0x4) option puts a four-word box before the
            // string. Only the opaque one hands it to the player; with 0x4 alone the box is just
            // stepped over to find the text.
            if (options & 0x6) {
                if (!need(8)) break;
                if (options & 0x2) box = std::pair{r.XY(4), r.XY(6)};
                at = 8;
            }
            if (!need(at + (length + 1) / 2)) break;
            p.Text(r.YX(0), TextOf(r.Bytes(), at * 2, length), box);
            break;
        }
        case 0x02FA:  // CreatePenIndirect
        case 0x02FC:  // CreateBrushIndirect
        case 0x02FB:  // CreateFontIndirect
        case 0x00F7:  // CreatePalette
        case 0x01F9:  // CreatePatternBrush
        case 0x0142:  // DIBCreatePatternBrush
        case 0x06FF: {  // CreateRegion
            // Palettes and regions stay of kind Other but still take a slot. Without that, the
            // indices in later select and delete records would point at the wrong objects.
            TObject object = ObjectOf(TObjectKind::Other);
            if (r.Function() == 0x02FA) {
                if (!need(5)) break;
                object.kind = TObjectKind::Pen;
                object.pen = PenOf(r);
            } else if (r.Function() == 0x02FC) {
                if (!need(4)) break;
                object.kind = TObjectKind::Brush;
                object.brush = BrushOf(r.U(0), r.Colour(1), r.U(3));
            } else if (r.Function() == 0x02FB) {
                if (!need(9)) break;
                object.kind = TObjectKind::Font;
                object.font = FontOf(r);
            } else if (r.Function() == 0x01F9 || r.Function() == 0x0142) {
                object.kind = TObjectKind::Brush;
                // Only style 3, BS_PATTERN, is passed on; the record's pattern bitmap is not read.
                object.brush = BrushOf(3, {}, 0);
            }
            // A create record does not carry its index: the format gives the new object the lowest
            // free one, and later records rely on that.
            const auto slot = p.LowestFreeSlot();
            if (!slot) return p.Fail();
            p.PutObject(*slot, object);
            break;
        }
        case 0x012D: if (need(1)) p.SelectObject(r.U(0)); break;
        case 0x01F0: if (need(1)) p.DeleteObject(r.U(0)); break;
        case 0x0F43:  // StretchDIB: raster operation, colour usage, source box, destination box, bitmap
            // The raster operation in words 0 and 1 is not read. A colour usage of 1 means the
            // colour table holds palette indices, which PlayBitmap leaves out.
            if (need(11))
                PlayBitmap(p, r, 11, r.U(2) == 1, r.YX(9), r.YX(7), r.YX(5), r.YX(3));
            break;
        case 0x0B41:  // DIBStretchBlt with its bitmap: raster operation, source box, destination box
            // The form without a bitmap has 11 words, one of them unused, and is passed over
            // without failing.
            if (need(10) && r.Words() > 11) PlayBitmap(p, r, 10, false, r.YX(8), r.YX(6), r.YX(4), r.YX(2));
            break;
        case 0x0940:  // DIBBitBlt with its bitmap: raster operation, source corner, size, destination
            // There is no scaling here, so the one size at word 4 serves as both destination and
            // source size.
            if (need(8) && r.Words() > 9) PlayBitmap(p, r, 8, false, r.YX(6), r.YX(4), r.YX(2), r.YX(4));
            break;
        default: break;  // a record this does not draw, passed by its size
    }
}

}  // namespace

std::optional<TDrawing> ReadWindowsMetafile(const std::string& data) {
    TBytes bytes(data.data(), data.size());
    std::optional<std::pair<TPoint, TPoint>> box;
    std::size_t at = 0;
    // Data shorter than four bytes gives no value, which is unequal to the key, and is then turned
    // down by the header check below.
    if (bytes.U32(0) == kPlaceableKey) {
        if (!bytes.Has(0, kPlaceableSize)) return std::nullopt;
        box = std::pair{TPoint{static_cast<double>(*bytes.I16(6)), static_cast<double>(*bytes.I16(8))},
                        TPoint{static_cast<double>(*bytes.I16(10)), static_cast<double>(*bytes.I16(12))}};
        at = kPlaceableSize;
    }
    const auto type = bytes.U16(at), headerWords = bytes.U16(at + 2), objects = bytes.U16(at + 10);
    // The size test comes before the dereferences: `type` alone being there does not mean the
    // other fields are.
    if (!type || !bytes.Has(at, kHeaderSize) || (*type != 1 && *type != 2) || *headerWords != 9) return std::nullopt;
    TPlayer player({1, 1}, true);
    // Must come before the first record, since create records take their slots from this table.
    player.SetObjectCount(*objects);
    at += kHeaderSize;
    // Data that stops without an end record is accepted, as long as fewer than 6 bytes are left
    // over.
    while (player.Good() && bytes.Has(at, 6)) {
        // Sizes count words. Doubling in 64 bits keeps 0x80000000 words from wrapping to 0.
        const uint64_t size = uint64_t{*bytes.U32(at)} * 2;
        const uint16_t function = *bytes.U16(at + 4);
        // A record includes its own 6 bytes of size and function. A size of 0 would leave `at` in
        // place and the loop would never end.
        if (size < 6 || !bytes.Has(at, size)) return std::nullopt;
        if (function == 0x0000) break;
        Play(player, TRecord(bytes.Sub(at + 6, size - 6), function));
        at += size;
    }
    // The box is empty when the file had no placeable header.
    return player.Finish(box, false);
}

}  // namespace bw::metafile
