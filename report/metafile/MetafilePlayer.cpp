/*
 * Plays metafile records, already parsed by a reader, into a device context that turns them into
 * the operations of a drawing. State calls change the current state, and drawing calls build
 * figures in logical units that Shape maps to device units when the call is made, so a later
 * mapping change leaves earlier figures alone. Outside a path, a figure goes through Draw to Emit;
 * between BeginPath and EndPath it gathers until DrawPath. The first drawing call keeps a copy of
 * the state, which Finish uses to work out the box shown. A failure is sticky: playing may go on,
 * but Finish then returns nothing.
 */
#include "report/metafile/MetafilePlayer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace bw::metafile {

// The bounds are checked once for the whole value, so a value that straddles the end is refused
// rather than read in part.
std::optional<uint32_t> TBytes::Unsigned(std::size_t at, int count) const {
    if (!Has(at, static_cast<std::size_t>(count))) return std::nullopt;
    uint32_t value = 0;
    // Runs from the last byte to the first, so bytes 34 12 give 0x1234. The cast to unsigned char
    // keeps a byte of 0x80 or more from being sign-extended over the bytes already gathered.
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(data_[at + i]);
    return value;
}
std::optional<float> TBytes::F32(std::size_t at) const {
    const auto v = Unsigned(at, 4);
    return v ? std::optional<float>(std::bit_cast<float>(*v)) : std::nullopt;
}
// Asks for four bytes though it uses three: the fourth belongs to the stored value, and a colour
// cut short is refused. The check also guarantees that the three reads below hold a value.
std::optional<TColour> TBytes::Colour(std::size_t at) const {
    if (!Has(at, 4)) return std::nullopt;
    return TColour{*U8(at), *U8(at + 1), *U8(at + 2)};
}

TPenStyle PenStyleOf(uint32_t style) {
    static const TPenStyle styles[] = {TPenStyle::Solid, TPenStyle::Dash, TPenStyle::Dot, TPenStyle::DashDot,
                                       TPenStyle::DashDotDot, TPenStyle::None, TPenStyle::Solid};
    // The higher bits carry other pen attributes, so 0x10002 is read as 2, a dotted pen. Values
    // past the table fall back to solid.
    const unsigned s = style & 0x0F;
    return s < std::size(styles) ? styles[s] : TPenStyle::Solid;
}

TBrush BrushOf(uint32_t style, TColour colour, uint32_t hatch) {
    switch (style) {
        case 0: return {TBrushStyle::Solid, colour, 0};
        // The remainder keeps the hatch within the six patterns, 0 to 5, that TBrush can name.
        case 2: return {TBrushStyle::Hatched, colour, static_cast<int>(hatch % 6)};
        default: return {TBrushStyle::None, colour, 0};
    }
}

// The order matters: doubling and then moving by 10 takes x = 3 to 16, while moving first takes it
// to 26.
TTransform TTransform::Then(const TTransform& b) const {
    TTransform r;
    r.m11 = b.m11 * m11 + b.m21 * m12;
    r.m21 = b.m11 * m21 + b.m21 * m22;
    r.dx = b.m11 * dx + b.m21 * dy + b.dx;
    r.m12 = b.m12 * m11 + b.m22 * m12;
    r.m22 = b.m12 * m21 + b.m22 * m22;
    r.dy = b.m12 * dx + b.m22 * dy + b.dy;
    return r;
}

// On success the bitmap's pixels are taken from pixelBudget, which the caller shares between
// bitmaps so that many small ones are bounded as one large one is. A refused bitmap costs nothing.
std::optional<TBitmap> DecodeDib(TBytes info, std::optional<TBytes> pixels, std::size_t& pixelBudget) {
    const auto headerSize = info.U32(0);
    // Only the info header and its later forms; the old core header is not drawn.
    if (!headerSize || *headerSize < 40 || !info.Has(0, *headerSize)) return std::nullopt;
    const int64_t width = *info.I32(4), height = *info.I32(8);
    const int bits = *info.U16(14);
    const uint32_t compression = *info.U32(16), used = *info.U32(32);
    if (width <= 0 || height == 0 || compression != 0) return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return std::nullopt;
    // A negative height marks rows stored top first. Heights are held in 64 bits, so negating the
    // lowest 32-bit value does not overflow.
    const int64_t rows = height < 0 ? -height : height;
    // The colour table's length is wanted at any depth, because the pixels may start right after
    // it. At 8 bits or fewer a count of zero means a full table, such as 16 entries at 4 bits; at
    // the higher depths the table is skipped but not used for colours.
    uint64_t entries = used;
    if (bits <= 8) {
        if (entries == 0) entries = uint64_t{1} << bits;
        if (entries > (uint64_t{1} << bits)) return std::nullopt;
    }
    if (!info.Has(*headerSize, entries * 4)) return std::nullopt;
    const std::size_t paletteAt = *headerSize;
    // The table was just found to fit, so the subtraction cannot wrap below zero.
    TBytes bytes = pixels ? *pixels : info.Sub(paletteAt + entries * 4, info.Size() - paletteAt - entries * 4);
    const uint64_t count = static_cast<uint64_t>(width) * static_cast<uint64_t>(rows);
    // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits are 72 bits, which round up
    // to 96 bits, or 12 bytes.
    const uint64_t stride = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
    // The budget is tested first, which bounds width and rows before stride is multiplied by rows.
    // Having the whole pixel area in the bytes is what lets the loops below dereference their
    // reads unchecked.
    if (count > pixelBudget || stride * static_cast<uint64_t>(rows) > bytes.Size()) return std::nullopt;
    pixelBudget -= count;
    TBitmap bitmap;
    bitmap.width = static_cast<int>(width);
    bitmap.height = static_cast<int>(rows);
    bitmap.pixels.resize(count);
    const auto paletteColour = [&](uint32_t index) -> uint32_t {
        // A pixel may name an entry beyond a shortened table; it becomes opaque black instead of a
        // read past the table.
        if (index >= entries) return 0xFF000000u;
        // An entry is stored blue, green, red and a spare byte, so read little-endian it is
        // already 0x00RRGGBB once the spare byte is masked off.
        const uint32_t bgr = *info.U32(paletteAt + index * 4);
        return 0xFF000000u | (bgr & 0xFFFFFFu);
    };
    for (int64_t r = 0; r < rows; ++r) {
        // Bottom-up rows are turned over here: with 10 rows, output row 0 comes from stored row 9.
        const uint64_t source = (height > 0 ? rows - 1 - r : r) * stride;
        uint32_t* out = bitmap.pixels.data() + r * width;
        for (int64_t x = 0; x < width; ++x) {
            uint32_t argb = 0;
            if (bits <= 8) {
                const uint64_t bit = static_cast<uint64_t>(x) * bits;
                const unsigned byte = *bytes.U8(source + bit / 8);
                // The leftmost pixel sits in the highest bits. At 4 bits, pixel 0 shifts by 4 and
                // takes the high half of the byte, and pixel 1 shifts by 0 and takes the low half.
                const unsigned index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                argb = paletteColour(index);
            } else if (bits == 16) {
                const unsigned v = *bytes.U16(source + x * 2);
                // Spreads five bits over the full range, so 31 becomes 255 and 16 becomes 131.
                const auto five = [](unsigned c) { return (c & 31) * 255 / 31; };
                argb = 0xFF000000u | five(v >> 10) << 16 | five(v >> 5) << 8 | five(v);
            } else {
                const uint64_t at = source + x * (bits / 8);
                argb = 0xFF000000u | uint32_t{*bytes.U8(at + 2)} << 16 | uint32_t{*bytes.U8(at + 1)} << 8 | *bytes.U8(at);
            }
            out[x] = argb;
        }
    }
    return bitmap;
}

// The table grows as slots are filled, up to the limit given to SetObjectCount. That limit starts
// at zero, so it must be set before objects are put; a slot beyond it fails the whole metafile.
bool TPlayer::PutObject(std::size_t slot, const TObject& object) {
    if (slot >= objectLimit_) {
        Fail();
        return false;
    }
    if (slot >= objects_.size()) objects_.resize(slot + 1);
    objects_[slot] = object;
    return true;
}

// Finds a slot without reserving it: until PutObject fills it, the next call returns the same one.
// An object of kind Other still occupies its slot, which keeps the numbering of later objects
// right.
std::optional<std::size_t> TPlayer::LowestFreeSlot() const {
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i].kind == TObjectKind::Empty) return i;
    if (objects_.size() < objectLimit_) return objects_.size();
    return std::nullopt;
}

// Copies the object's pen, brush or font into the state, so deleting or replacing the slot later
// does not disturb what is selected. An empty slot or an object of another kind changes nothing.
bool TPlayer::SelectObject(std::size_t slot) {
    if (slot >= objectLimit_) {
        Fail();
        return false;
    }
    if (slot >= objects_.size()) return true;  // nothing made there yet: the selection stays
    const TObject& object = objects_[slot];
    switch (object.kind) {
        case TObjectKind::Pen: state_.pen = object.pen; break;
        case TObjectKind::Brush: state_.brush = object.brush; break;
        case TObjectKind::Font: state_.font = object.font; break;
        case TObjectKind::Empty:
        case TObjectKind::Other: break;
    }
    return true;
}

bool TPlayer::DeleteObject(std::size_t slot) {
    if (slot >= objectLimit_) {
        Fail();
        return false;
    }
    if (slot < objects_.size()) objects_[slot] = TObject{};
    return true;
}

void TPlayer::SelectStock(uint32_t stock) {
    const auto grey = [](uint8_t v) { return TColour{v, v, v}; };
    // The top bit, which marks a stock object in an enhanced metafile's handles, is dropped, so
    // numbers with and without it work alike. Unlisted numbers leave the state as it is.
    switch (stock & 0x7FFFFFFFu) {
        case 0: state_.brush = {TBrushStyle::Solid, grey(255), 0}; break;
        case 1: state_.brush = {TBrushStyle::Solid, grey(0xC0), 0}; break;
        case 2: state_.brush = {TBrushStyle::Solid, grey(0x80), 0}; break;
        case 3: state_.brush = {TBrushStyle::Solid, grey(0x40), 0}; break;
        case 4: state_.brush = {TBrushStyle::Solid, grey(0), 0}; break;
        case 5: state_.brush = {TBrushStyle::None, grey(0), 0}; break;
        case 6: state_.pen = {TPenStyle::Solid, 0, grey(255)}; break;
        case 7: state_.pen = {TPenStyle::Solid, 0, grey(0)}; break;
        case 8: state_.pen = {TPenStyle::None, 0, grey(0)}; break;
        case 10: case 11: case 12: case 13: case 14: case 16: case 17: state_.font = TFont{}; break;
        default: break;
    }
}

void TPlayer::SetWindowExt(TPoint e) {
    if (e.x == 0 || e.y == 0) return;  // refused, as a device context refuses it
    state_.windowExt = e;
    state_.windowSet = true;
    // Window (200, -100) gives viewport (200, 100), hence scales of 1 and -1: the flip stays in
    // the window. Once drawing has begun the viewport holds still, so a later window change
    // rescales what follows.
    if (viewportFollowsWindow_ && !firstDrawing_) state_.viewportExt = {std::abs(e.x), std::abs(e.y)};
}

void TPlayer::SetViewportExt(TPoint e) {
    if (e.x == 0 || e.y == 0) return;
    state_.viewportExt = e;
    // This is not part of the saved state, so a RestoreDC does not make the viewport follow the
    // window again.
    viewportFollowsWindow_ = false;
}

// Goes through SetWindowExt, so a result of zero is refused and a following viewport is kept in
// step.
void TPlayer::ScaleWindowExt(double xNum, double xDenom, double yNum, double yDenom) {
    if (xDenom == 0 || yDenom == 0) return;
    SetWindowExt({state_.windowExt.x * xNum / xDenom, state_.windowExt.y * yNum / yDenom});
}

void TPlayer::ScaleViewportExt(double xNum, double xDenom, double yNum, double yDenom) {
    if (xDenom == 0 || yDenom == 0) return;
    SetViewportExt({state_.viewportExt.x * xNum / xDenom, state_.viewportExt.y * yNum / yDenom});
}

void TPlayer::ModifyWorldTransform(const TTransform& t, uint32_t mode) {
    switch (mode) {
        case 1: state_.world = TTransform{}; break;
        case 2: state_.world = t.Then(state_.world); break;
        case 3: state_.world = state_.world.Then(t); break;
        case 4: state_.world = t; break;
        default: break;
    }
}

void TPlayer::SaveDC() {
    // A metafile nests its saved states a few deep; thousands are a bad file.
    if (saved_.size() >= 4096) return Fail();
    // The copy takes in the mapping, the selected objects and the current point. The object table
    // and a path under construction are not saved.
    saved_.push_back(state_);
}

// A negative number counts back from the latest save, and a positive one names a level from 1.
// With five saved, -1 restores the fifth and 2 restores the second, dropping it and the later
// ones. Zero or a level that does not exist is ignored.
void TPlayer::RestoreDC(int which) {
    const std::size_t depth = saved_.size();
    std::size_t keep;
    if (which < 0) {
        // Widened before negation, since the lowest int has no positive counterpart.
        const std::size_t back = static_cast<std::size_t>(-static_cast<int64_t>(which));
        if (back > depth) return;
        keep = depth - back;
    } else {
        if (which == 0 || static_cast<std::size_t>(which) > depth) return;
        keep = static_cast<std::size_t>(which) - 1;
    }
    // Must come before the resize, which destroys the entry being restored.
    state_ = saved_[keep];
    saved_.resize(keep);
}

TTransform TPlayer::ToDevice() const {
    const TState& s = state_;
    double sx = 1, sy = 1;
    // Device units in one logical unit of the fixed mapping modes, y upwards.
    const auto fixed = [&](double himetric) {
        sx = himetric * devicePerHimetric_.x;
        sy = -himetric * devicePerHimetric_.y;
    };
    switch (s.mapMode) {
        // The factors are hundredths of a millimetre in one logical unit: an inch is 2540 of them,
        // so a hundredth of an inch is 25.4 and a 1440th is 2540 / 1440.
        case 2: fixed(10); break;
        case 3: fixed(1); break;
        case 4: fixed(25.4); break;
        case 5: fixed(2.54); break;
        case 6: fixed(2540.0 / 1440); break;
        case 7:
        case 8:
            // The window extent starts at 1 and its setter refuses zero, so these divisions have a
            // non-zero divisor.
            sx = s.viewportExt.x / s.windowExt.x;
            sy = s.viewportExt.y / s.windowExt.y;
            if (s.mapMode == 7) {
                // Mode 7 keeps the proportions by using the smaller scale on both axes, each with
                // its own sign. Window 1000 by 500 in viewport 200 by 200 gives 0.2 and 0.4, and
                // so 0.2 for both.
                const double scale = std::min(std::abs(sx), std::abs(sy));
                sx = std::copysign(scale, sx);
                sy = std::copysign(scale, sy);
            }
            break;
        default: break;
    }
    TTransform page;
    page.m11 = sx;
    page.m22 = sy;
    // Chosen so that the window origin lands on the viewport origin whatever the scale.
    page.dx = s.viewportOrg.x - s.windowOrg.x * sx;
    page.dy = s.viewportOrg.y - s.windowOrg.y * sy;
    // The world transform applies first, in logical units, and the page mapping after it.
    return s.world.Then(page);
}

// Uses the square root of the area scale, one figure for a length with no direction: scales of 2
// and 8 give 4. Zero stays zero, which keeps a one-pixel pen one pixel wide.
double TPlayer::DeviceLength(double logical) const {
    const TTransform t = ToDevice();
    return std::abs(logical) * std::sqrt(std::abs(t.m11 * t.m22 - t.m12 * t.m21));
}

void TPlayer::MarkDrawing() {
    // Kept from the first call and not replaced later: SetWindowExt takes it as the sign that
    // drawing has begun, and Finish maps the box with it.
    if (!firstDrawing_) firstDrawing_ = state_;
}

bool TPlayer::Spend(std::size_t points) {
    // Compares with what is left rather than adding first, so a huge count cannot wrap round and
    // pass.
    if (points > kMaxPoints - std::min(points_, kMaxPoints)) {
        Fail();
        return false;
    }
    points_ += points;
    return true;
}

void TPlayer::Emit(TOperation op) {
    if (operations_.size() >= kMaxOperations) return Fail();
    // Curves add their control points, so the extent can be larger than the curve itself; a text
    // adds just its anchor. The extent serves Finish as the fallback box.
    const auto extend = [this](TPoint p) {
        if (!extent_) {
            minX_ = maxX_ = p.x;
            minY_ = maxY_ = p.y;
            extent_ = true;
        }
        minX_ = std::min(minX_, p.x), maxX_ = std::max(maxX_, p.x);
        minY_ = std::min(minY_, p.y), maxY_ = std::max(maxY_, p.y);
    };
    if (const auto* shape = std::get_if<TShape>(&op))
        for (const TPathPoint& p : shape->path) extend(p.at);
    else if (const auto* text = std::get_if<TText>(&op))
        extend(text->at);
    else if (const auto* bitmap = std::get_if<TBitmap>(&op))
        extend(bitmap->from), extend(bitmap->to);
    operations_.push_back(std::move(op));
}

// A figure's first point is a Line when it goes on from the current point, so that a
// path carries on its open figure.
void TPlayer::Shape(std::vector<TPathPoint> figure, bool stroke, bool fill) {
    if (figure.empty() || !Spend(figure.size())) return;
    MarkDrawing();
    const TTransform t = ToDevice();
    for (TPathPoint& p : figure) {
        p.at = t.Apply(p.at);
        // Infinite or undefined coordinates would spoil the extent and the painting, so one of
        // them fails the metafile.
        if (!std::isfinite(p.at.x) || !std::isfinite(p.at.y)) return Fail();
    }
    if (inPath_) {
        // A figure that goes on from the current point carries on the path's open figure.
        if (figure.front().step == TStep::Line && (path_.empty() || path_.back().step == TStep::Close))
            figure.front().step = TStep::Move;
        // Inside a path, stroke and fill are not used; DrawPath decides them for the whole path.
        path_.insert(path_.end(), figure.begin(), figure.end());
        return;
    }
    // Outside a path there is no open figure to go on from, so the current point becomes the
    // start.
    if (figure.front().step == TStep::Line) figure.front().step = TStep::Move;
    Draw(std::move(figure), stroke, fill);
}

// Takes the pen, brush and fill rule in force now, so a path is painted with what is selected at
// DrawPath, not while it was built. A shape that neither strokes nor fills emits nothing.
void TPlayer::Draw(std::vector<TPathPoint> path, bool stroke, bool fill) {
    TShape shape;
    shape.path = std::move(path);
    shape.pen = state_.pen;
    shape.pen.width = DeviceLength(state_.pen.width);
    shape.brush = state_.brush;
    shape.stroke = stroke && state_.pen.style != TPenStyle::None;
    shape.fill = fill && state_.brush.style != TBrushStyle::None;
    shape.winding = state_.winding;
    shape.background = state_.background;
    shape.opaque = state_.opaque;
    if (shape.stroke || shape.fill) Emit(std::move(shape));
}

// Outside a path this only moves the current point. It is not counted as drawing, so the viewport
// may still follow the window.
void TPlayer::MoveTo(TPoint p) {
    state_.current = p;
    if (inPath_) {
        if (!Spend(1)) return;
        MarkDrawing();
        path_.push_back({TStep::Move, Device(p)});
    }
}

void TPlayer::LineTo(TPoint p) {
    Shape({{TStep::Line, state_.current}, {TStep::Line, p}}, true, false);
    // Set after the call, since the figure starts from the old current point.
    state_.current = p;
}

void TPlayer::Polyline(const std::vector<TPoint>& points, bool fromCurrent) {
    if (points.empty()) return;
    std::vector<TPathPoint> figure;
    if (fromCurrent) figure.push_back({TStep::Line, state_.current});
    for (std::size_t i = 0; i < points.size(); ++i)
        figure.push_back({i == 0 && !fromCurrent ? TStep::Move : TStep::Line, points[i]});
    if (fromCurrent) state_.current = points.back();
    // With fromCurrent one point is enough for a line; without it, two are needed. The current
    // point moves only in the first case.
    if (figure.size() >= 2) Shape(std::move(figure), true, false);
}

// The polygons go into one shape, so the fill rule works across them and an inner one can cut a
// hole. Those with fewer than two points are skipped.
void TPlayer::Polygon(const std::vector<std::vector<TPoint>>& polygons) {
    std::vector<TPathPoint> figure;
    for (const auto& polygon : polygons) {
        if (polygon.size() < 2) continue;
        for (std::size_t i = 0; i < polygon.size(); ++i) figure.push_back({i == 0 ? TStep::Move : TStep::Line, polygon[i]});
        figure.push_back({TStep::Close, polygon.front()});
    }
    Shape(std::move(figure), true, true);
}

void TPlayer::PolyPolyline(const std::vector<std::vector<TPoint>>& lines) {
    std::vector<TPathPoint> figure;
    for (const auto& line : lines) {
        if (line.size() < 2) continue;
        for (std::size_t i = 0; i < line.size(); ++i) figure.push_back({i == 0 ? TStep::Move : TStep::Line, line[i]});
    }
    Shape(std::move(figure), true, false);
}

void TPlayer::PolyBezier(const std::vector<TPoint>& points, bool fromCurrent) {
    std::vector<TPathPoint> figure;
    std::size_t at = 0;
    if (fromCurrent) {
        figure.push_back({TStep::Line, state_.current});
    } else {
        if (points.empty()) return;
        figure.push_back({TStep::Move, points[0]});
        at = 1;
    }
    // Takes whole groups of three and ignores leftovers: five points without fromCurrent make a
    // start, one curve and one unused point.
    for (; at + 3 <= points.size(); at += 3)
        for (int i = 0; i < 3; ++i) figure.push_back({TStep::Curve, points[at + i]});
    if (figure.size() < 4) return;
    if (fromCurrent) state_.current = figure.back().at;
    Shape(std::move(figure), true, false);
}

void TPlayer::Rectangle(TPoint a, TPoint b) {
    // Built from four logical corners rather than a device box, so a rotating world transform
    // turns the rectangle too.
    Polygon({{a, {b.x, a.y}, b, {a.x, b.y}}});
}

void TPlayer::EllipseCurves(std::vector<TPathPoint>& into, TPoint c, TPoint r, double from, double sweep, bool move) {
    const auto at = [&](double t) { return TPoint{c.x + r.x * std::cos(t), c.y + r.y * std::sin(t)}; };
    // A piece spans at most a quarter turn, which keeps a cubic curve close to the ellipse. The
    // small subtraction stops rounding from adding a fifth piece to a full turn.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) - 1e-9)));
    // The control points lie along the tangents at this fraction of the radius, about 0.5523 for a
    // quarter turn. A negative sweep makes step and k negative, so the same formulas run the other
    // way.
    const double step = sweep / pieces, k = 4.0 / 3.0 * std::tan(step / 4);
    if (move) into.push_back({TStep::Move, at(from)});
    for (int i = 0; i < pieces; ++i) {
        const double t0 = from + i * step, t1 = t0 + step;
        const TPoint p0 = at(t0), p3 = at(t1);
        into.push_back({TStep::Curve, {p0.x - k * r.x * std::sin(t0), p0.y + k * r.y * std::cos(t0)}});
        into.push_back({TStep::Curve, {p3.x + k * r.x * std::sin(t1), p3.y - k * r.y * std::cos(t1)}});
        into.push_back({TStep::Curve, p3});
    }
}

void TPlayer::RoundRect(TPoint a, TPoint b, TPoint corner) {
    const double l = std::min(a.x, b.x), r = std::max(a.x, b.x), t = std::min(a.y, b.y), bt = std::max(a.y, b.y);
    // The corner gives the full width and height of its ellipse, so it is halved, then held to
    // half the box: corner 60 by 60 in a box 100 by 40 gives radii 30 and 20.
    const double rx = std::min(std::abs(corner.x) / 2, (r - l) / 2), ry = std::min(std::abs(corner.y) / 2, (bt - t) / 2);
    constexpr double q = std::numbers::pi / 2;
    std::vector<TPathPoint> figure{{TStep::Move, {l + rx, t}}, {TStep::Line, {r - rx, t}}};
    // The corners follow in order of rising angle, a quarter turn each from -q, so each curve
    // starts where the line before it ended.
    EllipseCurves(figure, {r - rx, t + ry}, {rx, ry}, -q, q, false);
    figure.push_back({TStep::Line, {r, bt - ry}});
    EllipseCurves(figure, {r - rx, bt - ry}, {rx, ry}, 0, q, false);
    figure.push_back({TStep::Line, {l + rx, bt}});
    EllipseCurves(figure, {l + rx, bt - ry}, {rx, ry}, q, q, false);
    figure.push_back({TStep::Line, {l, t + ry}});
    EllipseCurves(figure, {l + rx, t + ry}, {rx, ry}, 2 * q, q, false);
    figure.push_back({TStep::Close, {l + rx, t}});
    Shape(std::move(figure), true, true);
}

void TPlayer::Ellipse(TPoint a, TPoint b) {
    std::vector<TPathPoint> figure;
    EllipseCurves(figure, {(a.x + b.x) / 2, (a.y + b.y) / 2}, {std::abs(b.x - a.x) / 2, std::abs(b.y - a.y) / 2}, 0,
                  2 * std::numbers::pi, true);
    figure.push_back({TStep::Close, figure.front().at});
    Shape(std::move(figure), true, true);
}

void TPlayer::Arc(TPoint a, TPoint b, TPoint start, TPoint end, TArc kind) {
    const TPoint c{(a.x + b.x) / 2, (a.y + b.y) / 2}, r{std::abs(b.x - a.x) / 2, std::abs(b.y - a.y) / 2};
    // A box without width or height has no angles, and the divisions below need non-zero radii.
    if (r.x == 0 || r.y == 0) return;
    // Dividing by the radii gives the ellipse's own parameter, so start and end need not lie on
    // it: they set directions from the centre.
    const double from = std::atan2((start.y - c.y) / r.y, (start.x - c.x) / r.x);
    const double to = std::atan2((end.y - c.y) / r.y, (end.x - c.x) / r.x);
    // Arcs run anticlockwise as the device shows them: against the angle's sense when
    // the mapping keeps y downwards, with it when the mapping flips.
    const TTransform t = ToDevice();
    constexpr double turn = 2 * std::numbers::pi;
    double sweep;
    if (t.m11 * t.m22 - t.m12 * t.m21 > 0) {
        // The added turn makes the value positive before the remainder is taken. Unflipped, a
        // start at the right (0) and an end at the top (-90 degrees) sweep -90 degrees. Equal
        // directions leave zero, taken as the full ellipse.
        sweep = -std::fmod(from - to + 2 * turn, turn);
        if (sweep == 0) sweep = -turn;
    } else {
        sweep = std::fmod(to - from + 2 * turn, turn);
        if (sweep == 0) sweep = turn;
    }
    std::vector<TPathPoint> figure;
    EllipseCurves(figure, c, r, from, sweep, true);
    if (kind == TArc::Pie) figure.push_back({TStep::Line, c});
    if (kind != TArc::Arc) figure.push_back({TStep::Close, figure.front().at});
    Shape(std::move(figure), true, kind != TArc::Arc);
}

void TPlayer::Text(TPoint at, std::string text, const std::optional<std::pair<TPoint, TPoint>>& opaqueBox) {
    if (opaqueBox) {
        // The box is painted as an ordinary rectangle with a borrowed brush and no outline, then
        // the selected pair is put back. It comes before the text so that it lies beneath, and is
        // drawn even when the text is empty.
        const TBrush brush = state_.brush;
        const TPen pen = state_.pen;
        state_.brush = {TBrushStyle::Solid, state_.background, 0};
        state_.pen.style = TPenStyle::None;
        Rectangle(opaqueBox->first, opaqueBox->second);
        state_.brush = brush;
        state_.pen = pen;
    }
    if (text.empty() || !Spend(1)) return;
    MarkDrawing();
    if (state_.textAlign & 1) at = state_.current;  // drawn at the current point
    const TTransform t = ToDevice();
    TText out;
    out.at = t.Apply(at);
    if (!std::isfinite(out.at.x) || !std::isfinite(out.at.y)) return Fail();
    out.text = std::move(text);
    out.font = state_.font;
    // The height scales by how far the mapping stretches the logical vertical, even under
    // rotation.
    out.font.height = std::abs(state_.font.height) * std::hypot(t.m21, t.m22);
    // Device y runs downwards, hence the minus sign: a mapping with m11 = 0 and m12 = -1 sends the
    // baseline up the page and adds 90 degrees.
    out.font.angle = state_.font.angle + std::atan2(-t.m12, t.m11) * 180 / std::numbers::pi;
    if (!std::isfinite(out.font.height) || !std::isfinite(out.font.angle)) return Fail();
    out.colour = state_.textColour;
    // The alignment bits are compared as a field, because centre (6) contains the bit of right
    // (2), as baseline (24) contains that of bottom (8) below.
    switch (state_.textAlign & 6) {
        case 2: out.horizontal = THorizontalAlign::Right; break;
        case 6: out.horizontal = THorizontalAlign::Centre; break;
        default: break;
    }
    switch (state_.textAlign & 24) {
        case 8: out.vertical = TVerticalAlign::Bottom; break;
        case 24: out.vertical = TVerticalAlign::Baseline; break;
        default: break;
    }
    // The box has already painted the background, so the text does not paint its own as well.
    out.opaque = state_.opaque && !opaqueBox;
    out.background = state_.background;
    Emit(std::move(out));
}

// A bitmap that could not be decoded is skipped without failing the metafile. A negative size
// swaps the corners, which mirrors the picture. The two points spent are the corners; DecodeDib
// accounts for the pixels.
void TPlayer::Bitmap(TPoint corner, TPoint size, std::optional<TBitmap> bitmap) {
    if (!bitmap || !Spend(2)) return;
    MarkDrawing();
    bitmap->from = Device(corner);
    bitmap->to = Device({corner.x + size.x, corner.y + size.y});
    for (TPoint p : {bitmap->from, bitmap->to})
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return Fail();
    Emit(std::move(*bitmap));
}

void TPlayer::BeginPath() {
    path_.clear();
    inPath_ = true;
}

void TPlayer::AbortPath() {
    path_.clear();
    inPath_ = false;
}

void TPlayer::CloseFigure() {
    // The Close makes Shape start a fresh figure if the next one goes on from the current point. A
    // figure already closed is not closed twice.
    if (inPath_ && !path_.empty() && path_.back().step != TStep::Close) path_.push_back({TStep::Close, path_.back().at});
}

void TPlayer::DrawPath(bool stroke, bool fill) {
    // Draws nothing until EndPath has ended the bracket. The path is used up here, so a second
    // call has nothing to draw.
    if (inPath_ || path_.empty()) return;
    std::vector<TPathPoint> path = std::move(path_);
    path_.clear();
    Draw(std::move(path), stroke, fill);
}

std::optional<TDrawing> TPlayer::Finish(std::optional<std::pair<TPoint, TPoint>> box, bool useDeviceBox) {
    if (!good_ || operations_.empty()) return std::nullopt;
    TDrawing drawing;
    std::optional<std::pair<TPoint, TPoint>> shown;
    if (useDeviceBox) {
        shown = box;
    } else if (firstDrawing_) {
        const TState now = state_;
        // Device reads state_, so the first drawing's state is put in its place while the box is
        // mapped, then taken out again.
        state_ = *firstDrawing_;
        // The window the metafile sets is what it shows; the box given stands in for none.
        if (state_.windowSet && (state_.mapMode == 7 || state_.mapMode == 8))
            box = std::pair{state_.windowOrg, TPoint{state_.windowOrg.x + state_.windowExt.x,
                                                       state_.windowOrg.y + state_.windowExt.y}};
        if (box) shown = std::pair{Device(box->first), Device(box->second)};
        state_ = now;
    }
    if (shown) {
        drawing.left = std::min(shown->first.x, shown->second.x);
        drawing.top = std::min(shown->first.y, shown->second.y);
        drawing.width = std::abs(shown->second.x - shown->first.x);
        drawing.height = std::abs(shown->second.y - shown->first.y);
    }
    const bool usable = std::isfinite(drawing.width) && std::isfinite(drawing.height) && std::isfinite(drawing.left) &&
                        std::isfinite(drawing.top) && drawing.width > 0 && drawing.height > 0;
    // Reached with no box, an empty one or one that is not finite; the extent of the operations
    // then takes its place.
    if (!usable) {
        drawing.left = minX_, drawing.top = minY_;
        drawing.width = maxX_ - minX_, drawing.height = maxY_ - minY_;
        // A drawing of one line or point still shows, in a box as tall as it is wide.
        const double side = std::max({drawing.width, drawing.height, 1e-6});
        if (drawing.width <= 0) drawing.left -= side / 2, drawing.width = side;
        if (drawing.height <= 0) drawing.top -= side / 2, drawing.height = side;
    }
    // The operations are moved out, so Finish gives a drawing once.
    drawing.operations = std::move(operations_);
    return drawing;
}

}  // namespace bw::metafile
