/*
 * Turns the records of a closed picture into the text of one SVG document. PictureSvgText feeds
 * them in order to a TSvgWriter, whose Write picks an SVG element for each kind and appends it to
 * the body, so later shapes paint over earlier ones. Line records are held back and joined into
 * one path until another shape, pen or clip ends the run. Patterns and clip rectangles are defined
 * once, on first use, in a separate stream and referred to by number. Document must come after the
 * last record: it ends what is still open and puts the definitions ahead of the body.
 */
#include "graphics/PictureSvg.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <sstream>
#include <tuple>

#include "core/numbers/Rounding.h"
#include "core/strings/StringLists.h"
#include "graphics/HatchPatterns.h"
#include "graphics/Picture.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// Whole numbers plainly, others with two decimals; never the locale's decimal comma.
std::string Num(double v) {
    // Infinity and NaN have no written form in SVG and could not be cast to a whole number below.
    if (!std::isfinite(v)) v = 0.0;
    // Rounding comes first so that it decides the branch: 2.999 becomes 3 and is written "3", not
    // "3.00".
    const double rounded = std::round(v * 100.0) / 100.0;
    std::array<char, 32> buffer{};
    const auto result = rounded == std::trunc(rounded)
                            ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<long long>(rounded))
                            : std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded,
                                            std::chars_format::fixed, 2);
    std::string s(buffer.data(), result.ptr);
    // Only fractions reach this with a point, and they keep a nonzero decimal, so the point is
    // never left bare: "2.50" becomes "2.5".
    if (s.find('.') != std::string::npos) s.erase(s.find_last_not_of('0') + 1);
    return s == "-0" ? "0" : s;
}

// Length of the valid UTF-8 sequence at s[i], or 0.
std::size_t Utf8SequenceLength(const std::string& s, std::size_t i) {
    // char may be signed, and the comparisons below need values from 0 to 255.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    // The length is checked against the end of the text before any following byte is read.
    if (n == 0 || i + n > s.size()) return 0;
    // Each byte after the first must have the form 10xxxxxx.
    for (std::size_t k = 1; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    const unsigned char d = byte(i + 1);
    // The second byte is enough to tell: E0 80 would be an overlong form, ED A0 starts the
    // surrogate U+D800, F0 80 is overlong again, and F4 90 starts U+110000.
    if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d >= 0xA0) || (c == 0xF0 && d < 0x90) || (c == 0xF4 && d >= 0x90))
        return 0;
    return n;
}

// Text as XML character data or attribute value: markup characters escaped, characters
// XML does not allow dropped, bytes that are not UTF-8 shown as '?'.
std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const std::size_t n = Utf8SequenceLength(text, i);
        if (n == 0) {
            out += '?';
            // Just one byte is passed over, so reading picks up again at the next character: the
            // bytes C3 41 give "?A".
            ++i;
            continue;
        }
        if (n > 1) {
            out.append(text, i, n);
        } else {
            switch (c) {
                case '&': out += "&amp;"; break;
                case '<': out += "&lt;"; break;
                case '>': out += "&gt;"; break;
                // The single quote is not escaped, so an attribute that takes this text must be
                // written in double quotes, as they are throughout the writer.
                case '"': out += "&quot;"; break;
                default:
                    // XML 1.0 allows no control characters below 0x20 except tab, line feed and
                    // carriage return.
                    if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') out += c;
                    break;
            }
        }
        i += n;
    }
    return out;
}

// Colour channels have 16 bits and SVG's have 8; the upper byte of each is kept, so 0x12AB is
// written as "12".
std::string Hex(const TColour& c) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s = "#";
    for (const uint16_t channel : {c.red, c.green, c.blue}) {
        s += kDigits[(channel >> 12) & 0xF];
        s += kDigits[(channel >> 8) & 0xF];
    }
    return s;
}

// Shared edges count as contained, so a rectangle contains itself.
bool Contains(const TIntRect& outer, const TIntRect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// A point on the ellipse in the rectangle at `angle` whole degrees clockwise from up.
struct TEllipse {
    // Centre and half axes are doubles because an odd width puts the centre on a half pixel: edges
    // 0 and 5 give 2.5.
    double cx, cy, rx, ry;
    explicit TEllipse(const TIntRect& r)
        : cx((r.left + r.right) / 2.0), cy((r.top + r.bottom) / 2.0), rx((r.right - r.left) / 2.0),
          ry((r.bottom - r.top) / 2.0) {}
    std::string PointAt(int angle) const {
        const double a = angle * std::numbers::pi / 180.0;
        // y grows downwards, hence the minus: 0 gives the top, 90 the right end. With unequal axes
        // the angle is stretched along with the ellipse: 45 on half axes 10 and 5 gives the offset
        // (7.07, -3.54), which points at the corner of the box.
        return Num(cx + rx * std::sin(a)) + " " + Num(cy - ry * std::cos(a));
    }
};

// Collects the document in two streams, definitions and body, while tracking the one open clip
// group and the one unfinished path. Whatever writes to the body must end that path first, or the
// lines would land above shapes drawn after them.
class TSvgWriter {
public:
    explicit TSvgWriter(const TgmPicture& picture) : bounds_(picture.Bounds()) {}

    void Write(const TDrawOp& op);
    std::string Document(const TIntRect& frame);

private:
    // Paints: a colour, or the fill of a pattern in the two colours.
    std::string Paint(int pattern, const TColour& ink, const TColour& background);
    std::string Fill(const TDrawOp& op, int pattern) { return Paint(pattern, op.colours.foreground, op.colours.background); }
    // The record's pen as stroke attributes.
    std::string PenStroke(const TDrawOp& op);
    // A width below 1 is raised to 1, since SVG draws nothing for a stroke of width 0.
    static std::string PlainStroke(const TColour& colour, int width = 1) {
        return " stroke=\"" + Hex(colour) + "\" stroke-width=\"" + std::to_string(std::max(width, 1)) + "\"";
    }
    // The outline of a fill: solid in the ink, in the fill's pattern, or none.
    std::string OutlineStroke(const TDrawOp& op, int pattern, int outline) {
        // The pattern outline names no width and gets SVG's default of 1, the same as the solid
        // one. The empty result means no stroke, which is also SVG's default.
        if (outline == kOutlineSolid) return PlainStroke(op.colours.foreground);
        if (outline == kOutlinePattern) return " stroke=\"" + Fill(op, pattern) + "\"";
        return {};
    }
    std::string OutlineStroke(const TDrawOp& op) { return OutlineStroke(op, op.pattern, op.outline); }
    std::string FontAttributes(const TDrawOp& op);

    // Records of one clip rectangle share a group; the picture's own bounds clip nothing.
    void EnterClip(const TIntRect& clip);
    // Ends the waiting line path before adding the element, so lines recorded earlier stay beneath
    // it. The element must be complete, as nothing is added to it later.
    void Shape(const std::string& element) {
        EndPath();
        body_ << element << '\n';
    }
    // Runs of lines with one pen become one path.
    void AddLine(const TDrawOp& op);
    void EndPath();

    void WriteRect(const TIntRect& r, const std::string& paint);
    void WriteFilledRect(const TDrawOp& op, int pattern, int outline);
    void WritePolygon(const TDrawOp& op, const std::string& fill, const std::string& stroke);
    void WriteEllipse(const TIntRect& r, const std::string& fill, const std::string& stroke);
    void WriteArc(const TIntRect& r, int start, int sweep, const std::string& stroke);
    void WritePie(const TDrawOp& op);
    void WriteRegion(const TDrawOp& op);
    void WriteText(const TDrawOp& op, int x, int y, const std::string& extra, const std::vector<std::string>& lines);
    void WriteTextInBox(const TDrawOp& op);

    TIntRect bounds_;
    std::ostringstream body_;
    std::ostringstream defs_;
    // Pattern rows with ink and background as hex text, mapped to the number in the element's id.
    // Entries are never removed, so size plus one is always a free number.
    std::map<std::tuple<TPatternRows, std::string, std::string>, int> patterns_;
    std::map<std::tuple<int, int, int, int>, int> clips_;
    // True while a clip group stands open in the body; currentClip_ has a meaning only then.
    bool inClipGroup_ = false;
    TIntRect currentClip_;
    // Stroke attributes of the waiting path. Empty pathData_ means that no path is waiting, and
    // pathEnd_ then counts for nothing.
    std::string pathStyle_;
    std::string pathData_;
    TIntPoint pathEnd_;
};

// Returns a value for a fill or stroke attribute: a plain colour when the pattern is all ink or
// all background, otherwise a reference to a pattern element, which is defined on the first call
// for these rows and colours.
std::string TSvgWriter::Paint(int pattern, const TColour& ink, const TColour& background) {
    const TPatternRows rows = HatchPatterns().Rows(pattern);
    const bool allInk = std::all_of(rows.begin(), rows.end(), [](uint8_t r) { return r == 0xFF; });
    const bool noInk = std::all_of(rows.begin(), rows.end(), [](uint8_t r) { return r == 0; });
    if (allInk) return Hex(ink);
    if (noInk) return Hex(background);
    // The key holds the colours as written, so two that differ only in the dropped low bytes share
    // one definition.
    const auto key = std::make_tuple(rows, Hex(ink), Hex(background));
    auto found = patterns_.find(key);
    if (found == patterns_.end()) {
        const int id = static_cast<int>(patterns_.size()) + 1;
        found = patterns_.emplace(key, id).first;
        // userSpaceOnUse ties the tiles to the drawing's coordinates rather than to each shape, so
        // the hatching of neighbouring shapes lines up.
        defs_ << "<pattern id=\"p" << id << "\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\">"
              << "<rect width=\"8\" height=\"8\" fill=\"" << Hex(background) << "\"/><path fill=\"" << Hex(ink)
              << "\" d=\"";
        // One rectangle per run of set bits; the leftmost pixel is the most significant bit.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8;) {
                if (!(rows[y] & (0x80 >> x))) {
                    ++x;
                    continue;
                }
                const int from = x;
                while (x < 8 && (rows[y] & (0x80 >> x))) ++x;
                // Row 0 with bits 0x3C has one run from x 2 to 5 and gives "M2 0h4v1h-4z".
                defs_ << 'M' << from << ' ' << y << 'h' << x - from << "v1h" << from - x << 'z';
            }
        defs_ << "\"/></pattern>\n";
    }
    return "url(#p" + std::to_string(found->second) + ")";
}

// Chooses between three looks: no stroke, a dashed or plain line in the foreground colour, or a
// stroke painted with a pattern. It may add a pattern definition as it goes.
std::string TSvgWriter::PenStroke(const TDrawOp& op) {
    const TDrawState& s = op.state;
    if (s.penStyle == kPenStyleNull) return " stroke=\"none\"";
    const int width = std::max(s.penWidth, 1);
    int style = s.penStyle;
    // Dotted and dashed kinds turn into dash styles only at width 1; a wider pen of these kinds
    // keeps its kind and is painted with the pattern below.
    if (style == kPenStyleKind && width == 1) {
        if (s.penKind == kPenDotted) style = kPenStyleDot;
        else if (s.penKind == kPenDashed) style = kPenStyleDash;
    }
    // A pen of a pattern kind (other than the plain dotted and dashed lines) draws in the pattern.
    const std::string paint =
        style == kPenStyleKind && s.penKind != kPenSolid ? Fill(op, s.penKind) : Hex(op.colours.foreground);
    std::string out = " stroke=\"" + paint + "\" stroke-width=\"" + std::to_string(width) + "\"";
    // Dashes in pen widths, as the painter draws them.
    std::vector<int> dashes;
    switch (style) {
        case kPenStyleDash: dashes = {4, 2}; break;
        case kPenStyleDot: dashes = {1, 2}; break;
        case kPenStyleDashDot: dashes = {4, 2, 1, 2}; break;
        case kPenStyleDashDotDot: dashes = {4, 2, 1, 2, 1, 2}; break;
        default: break;
    }
    if (!dashes.empty()) {
        out += " stroke-dasharray=\"";
        // Lengths grow with the pen: a dash style at width 3 gives "12 6".
        for (std::size_t i = 0; i < dashes.size(); ++i) out += (i ? " " : "") + std::to_string(dashes[i] * width);
        out += "\"";
    }
    return out;
}

std::string TSvgWriter::FontAttributes(const TDrawOp& op) {
    // Without a font only the family is written, and the size is left to the viewer.
    if (!op.font) return " font-family=\"sans-serif\"";
    const TLogFont& lf = op.font->logFont;
    std::string out;
    const std::string face = lf.FaceName();
    // The generic family closes the list, so a viewer that lacks the face still finds a font.
    out += " font-family=\"" + (face.empty() ? std::string() : Escaped(face) + ", ") + "sans-serif\"";
    // The height may be negative, as in a Windows font record; only its size is used, and 0 writes
    // no font size.
    const int pixels = std::abs(lf.height);
    if (pixels > 0) out += " font-size=\"" + std::to_string(pixels) + "px\"";
    if (lf.weight >= 600) out += " font-weight=\"bold\"";
    if (lf.italic) out += " font-style=\"italic\"";
    // Both decorations share one attribute, because XML allows an attribute only once per element.
    if (lf.underline || lf.strikeOut)
        out += std::string(" text-decoration=\"") + (lf.underline ? "underline" : "") +
               (lf.underline && lf.strikeOut ? " " : "") + (lf.strikeOut ? "line-through" : "") + "\"";
    return out;
}

// Makes the clip rectangle hold for what is written next. The group stays open for following
// records until another clip or Document closes it, and the old one is closed first, so groups
// never nest.
void TSvgWriter::EnterClip(const TIntRect& clip) {
    // An empty rectangle stands for no clip, not for a clip that hides everything.
    const bool clips = !IsRectEmpty(clip) && !Contains(clip, bounds_);
    if (inClipGroup_ == clips && (!clips || clip == currentClip_)) return;
    // The waiting path belongs to the old clip and must be written before that group closes.
    EndPath();
    if (inClipGroup_) body_ << "</g>\n";
    inClipGroup_ = clips;
    currentClip_ = clip;
    if (!clips) return;
    const auto key = std::make_tuple(clip.left, clip.top, clip.right, clip.bottom);
    auto found = clips_.find(key);
    if (found == clips_.end()) {
        const int id = static_cast<int>(clips_.size()) + 1;
        found = clips_.emplace(key, id).first;
        defs_ << "<clipPath id=\"c" << id << "\"><rect x=\"" << clip.left << "\" y=\"" << clip.top << "\" width=\""
              << clip.right - clip.left << "\" height=\"" << clip.bottom - clip.top << "\"/></clipPath>\n";
    }
    body_ << "<g clip-path=\"url(#c" << found->second << ")\">\n";
}

// Appends the record's segments to the waiting path, or starts a new path if the pen's attributes
// differ. The path reaches the body only through EndPath.
void TSvgWriter::AddLine(const TDrawOp& op) {
    // A picture's line may run on through more points.
    const std::string style = PenStroke(op);
    for (std::size_t i = 0; i + 1 < op.points.size(); ++i) {
        const TIntPoint a = op.points[i], b = op.points[i + 1];
        // Segments without length are left out; a record made only of them adds nothing.
        if (a == b) continue;
        // EndPath also clears the style, so the new one has to be set after it.
        if (style != pathStyle_) EndPath();
        pathStyle_ = style;
        // A move is written only where the line does not go on from the last point: (0,0)-(5,0)
        // followed by (5,0)-(5,5) gives "M0 0L5 0L5 5".
        if (pathData_.empty() || !(a == pathEnd_)) pathData_ += "M" + std::to_string(a.x) + " " + std::to_string(a.y);
        pathData_ += "L" + std::to_string(b.x) + " " + std::to_string(b.y);
        pathEnd_ = b;
    }
}

// Does nothing when no path is waiting, so callers need not check.
void TSvgWriter::EndPath() {
    if (!pathData_.empty())
        body_ << "<path fill=\"none\"" << pathStyle_ << " stroke-linecap=\"square\" d=\"" << pathData_ << "\"/>\n";
    pathData_.clear();
    pathStyle_.clear();
}

void TSvgWriter::WriteRect(const TIntRect& r, const std::string& paint) {
    if (IsRectEmpty(r)) return;
    Shape("<rect x=\"" + std::to_string(r.left) + "\" y=\"" + std::to_string(r.top) + "\" width=\"" +
          std::to_string(r.right - r.left) + "\" height=\"" + std::to_string(r.bottom - r.top) + "\" fill=\"" + paint +
          "\"/>");
}

void TSvgWriter::WriteFilledRect(const TDrawOp& op, int pattern, int outline) {
    // Only a solid outline stays inside the rectangle; the others reach one pixel further.
    TIntRect r = op.rect;
    // A rectangle from 0 to 10 is filled 10 pixels wide with a solid outline and 11 wide
    // otherwise.
    if (outline != kOutlineSolid) r = {r.left, r.top, r.right + 1, r.bottom + 1};
    WriteRect(r, Fill(op, pattern));
    const std::string stroke = OutlineStroke(op, pattern, outline);
    if (stroke.empty() || IsRectEmpty(r)) return;
    // A stroke lies half on each side of its path, so the half-pixel inset makes it cover just the
    // outermost pixels: for 0 to 10 the path runs from 0.5 to 9.5 and the ink from 0 to 10.
    Shape("<rect x=\"" + Num(r.left + 0.5) + "\" y=\"" + Num(r.top + 0.5) + "\" width=\"" +
          Num(r.right - r.left - 1) + "\" height=\"" + Num(r.bottom - r.top - 1) + "\" fill=\"none\"" + stroke + "/>");
}

// Z joins the last point to the first, so the points need not repeat the start. With evenodd, a
// part that the outline encloses twice stays unfilled.
void TSvgWriter::WritePolygon(const TDrawOp& op, const std::string& fill, const std::string& stroke) {
    if (op.points.empty()) return;
    std::string d;
    for (std::size_t i = 0; i < op.points.size(); ++i)
        d += (i ? "L" : "M") + std::to_string(op.points[i].x) + " " + std::to_string(op.points[i].y);
    Shape("<path fill=\"" + fill + "\" fill-rule=\"evenodd\"" + stroke + " d=\"" + d + "Z\"/>");
}

void TSvgWriter::WriteEllipse(const TIntRect& r, const std::string& fill, const std::string& stroke) {
    if (IsRectEmpty(r)) return;
    const TEllipse e(r);
    Shape("<ellipse cx=\"" + Num(e.cx) + "\" cy=\"" + Num(e.cy) + "\" rx=\"" + Num(e.rx) + "\" ry=\"" + Num(e.ry) +
          "\" fill=\"" + fill + "\"" + stroke + "/>");
}

void TSvgWriter::WriteArc(const TIntRect& r, int start, int sweep, const std::string& stroke) {
    if (IsRectEmpty(r)) return;
    // Brings the sweep into 0 to 359, so 450 counts as 90. The added 360 is needed because % keeps
    // the sign of a negative number.
    const int span = ((sweep % 360) + 360) % 360;
    // A full turn of 360 arrives here as 0. SVG draws nothing for an arc whose ends coincide, so
    // the whole ellipse is written instead.
    if (span == 0) return WriteEllipse(r, "none", stroke);
    const TEllipse e(r);
    // The first flag picks the longer way round above 180 degrees, and the second, always 1, means
    // clockwise. Start 0 with sweep 270 runs from the top over the right and the bottom to the
    // left.
    Shape("<path fill=\"none\"" + stroke + " d=\"M" + e.PointAt(start) + "A" + Num(e.rx) + " " + Num(e.ry) + " 0 " +
          (span > 180 ? "1" : "0") + " 1 " + e.PointAt(start + span) + "\"/>");
}

void TSvgWriter::WritePie(const TDrawOp& op) {
    TIntRect r = op.rect;
    // The box moves one pixel right and down and keeps its size.
    r = {r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
    if (IsRectEmpty(r)) return;
    const int span = ((op.sweep % 360) + 360) % 360;
    const std::string fill = Fill(op, op.state.penKind), stroke = PenStroke(op);
    if (span == 0) return WriteEllipse(r, fill, stroke);
    const TEllipse e(r);
    // The path goes from the centre to the start of the arc, along it, and back to the centre with
    // Z. A full turn was written as an ellipse above, which also leaves out the radius line.
    Shape("<path fill=\"" + fill + "\"" + stroke + " d=\"M" + Num(e.cx) + " " + Num(e.cy) + "L" +
          e.PointAt(op.start) + "A" + Num(e.rx) + " " + Num(e.ry) + " 0 " + (span > 180 ? "1" : "0") + " 1 " +
          e.PointAt(op.start + span) + "Z\"/>");
}

// The points come in pairs, each holding two opposite corners of a rectangle: (1,2) and (4,6) give
// "M1 2H4V6H1Z". A last point without a partner is ignored, and a region without pairs writes
// nothing.
void TSvgWriter::WriteRegion(const TDrawOp& op) {
    std::string d;
    for (std::size_t i = 0; i + 1 < op.points.size(); i += 2) {
        const TIntPoint a = op.points[i], b = op.points[i + 1];
        d += "M" + std::to_string(a.x) + " " + std::to_string(a.y) + "H" + std::to_string(b.x) + "V" +
             std::to_string(b.y) + "H" + std::to_string(a.x) + "Z";
    }
    if (!d.empty()) Shape("<path fill=\"" + Fill(op, op.state.penKind) + "\" d=\"" + d + "\"/>");
}

// Never returns an empty list, which WriteText relies on: empty text gives one empty line. A line
// feed at the very end starts no further line, so "a\nb\n" gives two.
std::vector<std::string> Lines(const std::string& text, bool split) {
    std::vector<std::string> lines;
    if (!split) return {text};
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.empty()) lines.emplace_back();
    return lines;
}

void TSvgWriter::WriteText(const TDrawOp& op, int x, int y, const std::string& extra,
                           const std::vector<std::string>& lines) {
    std::string element = "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" fill=\"" +
                          Hex(op.colours.foreground) + "\"" + FontAttributes(op) + extra +
                          " xml:space=\"preserve\">";
    if (lines.size() == 1) {
        element += Escaped(lines.front());
    } else {
        // Each line goes back to x and moves down 1.2 font sizes from the one before; the first
        // stays at y. WriteTextInBox counts on this spacing when it centres the block.
        for (std::size_t i = 0; i < lines.size(); ++i)
            element += "<tspan x=\"" + std::to_string(x) + "\"" + (i ? " dy=\"1.2em\"" : "") + ">" +
                       Escaped(lines[i]) + "</tspan>";
    }
    Shape(element + "</text>");
}

void TSvgWriter::WriteTextInBox(const TDrawOp& op) {
    const TIntRect& box = op.rect;
    if (IsRectEmpty(box)) return;
    // For this kind the outline field holds flags: 1 clips the text to the box, 2 splits it into
    // lines.
    const bool clipped = (op.outline & 1) != 0;
    if (clipped) {
        const TIntRect narrowed = IntersectRects(IsRectEmpty(op.clip) ? box : op.clip, box);
        if (IsRectEmpty(narrowed)) return;
        // Replaces the clip that Write entered for this record. The next drawn record enters its
        // own clip again, so the narrowing does not last.
        EnterClip(narrowed);
    }
    const std::vector<std::string> lines = Lines(op.text, (op.outline & 2) != 0);
    // The pattern field holds the alignment here. The cast brings back the sign of a value stored
    // in 16 bits: 65535 reads as -1, right-aligned.
    const int align = static_cast<int16_t>(op.pattern);
    const int x = align == 1 ? (box.left + box.right) / 2 : align == -1 ? box.right : box.left;
    const char* anchor = align == 1 ? "middle" : align == -1 ? "end" : "start";
    // The block of lines centred in the box as one line is.
    const double middle = (box.top + box.bottom) / 2.0;
    const int pixels = op.font ? std::abs(op.font->logFont.height) : 0;
    // Goes up half a line step, 0.6 font sizes, for each line after the first: three lines at 10
    // pixels start 12 above the middle and fall at -12, 0 and +12.
    const double firstLine = middle - 0.6 * pixels * (static_cast<double>(lines.size()) - 1.0);
    WriteText(op, x, RoundToInt(firstLine), std::string(" text-anchor=\"") + anchor + "\" dominant-baseline=\"central\"",
              lines);
}

void TSvgWriter::Write(const TDrawOp& op) {
    using K = TDrawOp::Kind;
    // Leaving before EnterClip means a skipped record neither ends the waiting path nor changes
    // the clip group, so a run of lines carries on across comment records.
    if (op.kind == K::Comment || op.kind == K::InvertRect || op.state.rop == kRopNop) return;
    EnterClip(op.clip);
    const TColour& back = op.colours.background;
    switch (op.kind) {
        case K::Line: AddLine(op); break;
        case K::FrameRect: {
            const TIntRect& r = op.rect;
            if (IsRectEmpty(r)) break;
            const int w = std::max(op.state.penWidth, 1);
            // The path is inset by half the pen so that the stroke stays inside: edges 0 and 20
            // with a pen of 4 give a path from 2 to 18. The size is held at 0 or above because SVG
            // does not allow a negative one.
            Shape("<rect x=\"" + Num(r.left + w / 2.0) + "\" y=\"" + Num(r.top + w / 2.0) + "\" width=\"" +
                  Num(std::max(0, r.right - r.left - w)) + "\" height=\"" + Num(std::max(0, r.bottom - r.top - w)) +
                  "\" fill=\"none\"" + PenStroke(op) + "/>");
            break;
        }
        case K::FillRect: WriteFilledRect(op, op.pattern, op.outline); break;
        // Here the pattern comes from the pen's kind, while FillRect carries its own in the
        // record.
        case K::FillRectNoOutline: WriteFilledRect(op, op.state.penKind, kOutlineNone); break;
        case K::FillRectColour: WriteRect(op.rect, Hex(op.colour)); break;
        case K::EraseRect: WriteRect({op.rect.left, op.rect.top, op.rect.right + 1, op.rect.bottom + 1}, Hex(back)); break;
        case K::DrawPolygon: WritePolygon(op, Fill(op, op.state.penKind), PenStroke(op)); break;
        case K::FillPolygon: WritePolygon(op, Fill(op, op.pattern), OutlineStroke(op)); break;
        case K::OutlinePolygon: WritePolygon(op, Fill(op, op.state.penKind), PlainStroke(op.colour)); break;
        case K::ErasePolygon: WritePolygon(op, Hex(back), PlainStroke(back)); break;
        case K::Ellipse: WriteEllipse(op.rect, "none", PenStroke(op)); break;
        case K::EraseEllipse:
            WriteEllipse({op.rect.left, op.rect.top, op.rect.right + 1, op.rect.bottom + 1}, Hex(back), "");
            break;
        case K::FillEllipse: {
            TIntRect r = op.rect;
            if (op.outline != kOutlineSolid) r = {r.left, r.top, r.right + 1, r.bottom + 1};
            WriteEllipse(r, Fill(op, op.pattern), OutlineStroke(op));
            break;
        }
        case K::Arc: WriteArc(op.rect, op.start, op.sweep, PenStroke(op)); break;
        // Erasing draws the arc again in the background colour at the pen's width.
        case K::EraseArc: WriteArc(op.rect, op.start, op.sweep, PlainStroke(back, op.state.penWidth)); break;
        case K::Pie: WritePie(op); break;
        case K::Region: WriteRegion(op); break;
        case K::Text:
        case K::MultiLineText: {
            if (op.points.empty()) break;
            const TIntPoint at = op.points[0];
            const int escapement = op.font ? op.font->logFont.escapement : 0;
            // The font's escapement is in tenths of a degree counterclockwise while SVG turns
            // clockwise, so 900 becomes rotate(-90) about the text's own point. Only single-line
            // text is turned.
            const std::string turn =
                escapement != 0 && op.kind == K::Text
                    ? " transform=\"rotate(" + Num(-escapement / 10.0) + " " + std::to_string(at.x) + " " +
                          std::to_string(at.y) + ")\""
                    : std::string();
            WriteText(op, at.x, at.y, turn, Lines(op.text, op.kind == K::MultiLineText));
            break;
        }
        case K::TextInBox: WriteTextInBox(op); break;
        case K::VerticalText: {
            if (op.points.empty()) break;
            const TIntPoint at = op.points[0];
            // A quarter turn counterclockwise about the starting point makes the text read
            // upwards.
            WriteText(op, at.x, at.y,
                      " transform=\"rotate(-90 " + std::to_string(at.x) + " " + std::to_string(at.y) + ")\"",
                      {op.text});
            break;
        }
        case K::InvertRect:
        case K::Comment: break;
    }
}

// Ends the waiting path before the clip group, since the path belongs inside it. The frame, in
// hundredths of a millimetre, sets the printed size, and the viewBox maps the picture's own
// coordinates onto it: a frame 2540 wide gives "25.4mm".
std::string TSvgWriter::Document(const TIntRect& frame) {
    EndPath();
    if (inClipGroup_) body_ << "</g>\n";
    inClipGroup_ = false;
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\""
        << Num((frame.right - frame.left) / 100.0) << "mm\" height=\"" << Num((frame.bottom - frame.top) / 100.0)
        << "mm\" viewBox=\"" << bounds_.left << ' ' << bounds_.top << ' ' << bounds_.right - bounds_.left << ' '
        << bounds_.bottom - bounds_.top << "\">\n"
        << "<desc>" << Escaped(GetStrMenuText(texts::PictureDescription::Program)) << "</desc>\n";
    const std::string defs = defs_.str();
    if (!defs.empty()) out << "<defs>\n" << defs << "</defs>\n";
    out << body_.str() << "</svg>\n";
    return out.str();
}

// Hundredths of a millimetre per pixel at the resolution.
double HundredthsMmPerPixel(int pixelsPerInch) { return 2540.0 / std::max(pixelsPerInch, 1); }

}  // namespace

// Right and bottom lie one past the last pixel, so 1 is taken off before scaling. At 96 pixels per
// inch, bounds from 0 to 97 end at 96 * 26.458, which rounds to 2540, or one inch.
TIntRect PictureFrameHundredthsMm(const TgmPicture& picture) {
    const TIntRect& b = picture.Bounds();
    const double g = HundredthsMmPerPixel(picture.PixelsPerInchX());
    const double h = HundredthsMmPerPixel(picture.PixelsPerInchY());
    return {RoundToInt(b.left * g), RoundToInt(b.top * h), RoundToInt((b.right - 1) * g),
            RoundToInt((b.bottom - 1) * h)};
}

// Gives an empty string for a picture that is empty or still recording.
std::string PictureSvgText(const TgmPicture& picture) {
    if (picture.State() != TgmPicture::kClosed) return {};
    TSvgWriter writer(picture);
    for (const TDrawOp& op : picture.Records()) writer.Write(op);
    return writer.Document(PictureFrameHundredthsMm(picture));
}

}  // namespace bw
