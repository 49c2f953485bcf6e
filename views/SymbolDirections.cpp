/*
 * Works out, for a view, where each global axis direction points on the screen, as a pixel offset
 * and as a 16-step direction code, and which glyph stands for each axis. The six flat projections
 * read fixed tables, while the 3D one measures the axes by sending test vectors through the view's
 * transform. SetUp fills the stored tables and the const lookups read them, so SetUp must come
 * first. Joint orientations are not stored: they are applied anew at each lookup.
 */
#include "views/SymbolDirections.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/geometry/MemberTransform.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "views/NumericHelpers.h"
#include "views/ScreenGeometry.h"

namespace bw {

namespace {

constexpr int kFixedSymbolSize = 20;
// Serves as a model length in TurnDirectionCode, where only the direction of the result counts,
// and as a screen length in AxisSymbolOffset, which converts it first.
constexpr double kTurnLength = 40.0;

// Per projection 1..6: codes of +X, -X, +Y, -Y, +Z, -Z, then the glyphs of X, Y, Z.
constexpr int kCodeTable[6][9] = {
    {5, 13, 1, 9, 5, 13, 6, 7, 6},  {5, 13, 1, 9, 9, 1, 6, 7, 17},  {5, 13, 1, 9, 5, 13, 6, 7, 6},
    {5, 13, 1, 9, 13, 5, 6, 7, 6},  {13, 5, 1, 9, 5, 13, 6, 7, 6},  {5, 13, 1, 9, 1, 9, 6, 7, 17},
};

// Per projection 1..6: offsets of +X .. -Z in units of s (x, y; screen y down).
constexpr int kOffsetTable[6][6][2] = {
    {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {0, 0}, {0, 0}},
    {{1, 0}, {-1, 0}, {0, 0}, {0, 0}, {0, 1}, {0, -1}},
    {{0, 0}, {0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}},
    {{0, 0}, {0, 0}, {0, -1}, {0, 1}, {1, 0}, {-1, 0}},
    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}, {0, 0}},
    {{1, 0}, {-1, 0}, {0, 0}, {0, 0}, {0, -1}, {0, 1}},
};

TPoint3D AlongAxis(int axis, double length) {
    TPoint3D v;
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = length;
    return v;
}

// Table index 0..5 of direction 1..3 / -1..-3.
int DirectionIndex(int direction) { return 2 * (std::abs(direction) - 1) + (direction < 0 ? 1 : 0); }

// For each axis, the model length that shows as `pixels` on the screen in the 3D view.
std::array<double, 3> LengthsShowingAs(const TSymbolView& view, double pixels) {
    // A probe as long as the larger extent keeps the whole-pixel rounding of ScreenVector small
    // against the length measured.
    const double t = std::max(view.ExtentWidth3D(), view.ExtentHeight3D());
    std::array<double, 3> lengths{};
    for (int axis = 0; axis < 3; ++axis) {
        const TIntPoint s = ScreenVector(view, AlongAxis(axis, t));
        const double p = std::hypot(static_cast<double>(s.x), static_cast<double>(s.y));
        // With pixels 20, t 10 and p 400 the length is 0.5. An axis pointing straight at the
        // viewer measures 0 and gets length 0 instead of a division by zero.
        lengths[axis] = p == 0.0 ? 0.0 : pixels * t / p;
    }
    return lengths;
}

}  // namespace

// Each step turns the result of the one before. Rotations about different axes do not commute, so
// the order must stay.
TPoint3D TurnByOrientation(const TPoint3D& v, const TPoint3D& o) {
    TPoint3D r = RotateByRotationVector(v, {o.x, 0, 0});
    r = RotateByRotationVector(r, {0, o.y, 0});
    return RotateByRotationVector(r, {0, 0, o.z});
}

TIntPoint ScreenVector(const TSymbolView& view, const TPoint3D& v) {
    // Subtracting the projected origin removes the view's shift and leaves the vector alone.
    const TIntPoint o = view.ProjectToScreen({});
    const TIntPoint p = view.ProjectToScreen(v);
    return {p.x - o.x, p.y - o.y};
}

int ScreenDirectionCode(int dx, int dy) { return DirectionSector(AngleOfVector(dx, dy)); }

// Stays within 1..16 for any code in that range: 8 gives 16, 9 gives 1, 13 gives 5.
int OppositeDirectionCode(int code) { return code < 9 ? code + 8 : code - 8; }

int AutoSymbolSize(TSymbolView& view, const TFrameModel& model) {
    const double screen = view.ScreenToModelLength(20.0);
    // A fifth of the longest member's length on the screen. If 20 pixels stand for 2 model units,
    // a member of 15 gives 15 * 20 / 2 * 0.2 = 30. A scale of zero or less ends at the lower
    // limit, 10.
    int size = screen > 0.0 ? static_cast<int>(LongestMemberLength(model) * 20.0 / screen * 0.2) : 0;
    size = std::clamp(size, 10, 50);
    view.SetSymbolSize(size);
    return size;
}

// The null view alone forces the next SetUp to rebuild, as no view has that address. Offsets,
// codes and glyphs keep their old values until then.
void TSymbolTables::Reset() {
    view_ = nullptr;
    projection_ = -1;
    angles_ = {999, 999, 999};
}

void TSymbolTables::SetUpAxisOffsets(const TSymbolView& view, int projection) {
    const int s = view.PointsToPixels(kLoadSymbolPoints);
    offsets_.fill({});
    if (projection >= 1 && projection <= 6) {
        for (int i = 0; i < 6; ++i)
            offsets_[i] = {kOffsetTable[projection - 1][i][0] * s, kOffsetTable[projection - 1][i][1] * s};
    } else if (projection == 7) {
        const std::array<double, 3> lengths = LengthsShowingAs(view, s);
        // Index i holds axis i / 2, and odd indices are negative: 3 is -Y.
        for (int i = 0; i < 6; ++i)
            offsets_[i] = ScreenVector(view, AlongAxis(i / 2, i % 2 == 0 ? lengths[i / 2] : -lengths[i / 2]));
    }
}

void TSymbolTables::SetUp(TSymbolView& view, const TFrameModel& model, bool fixedSize) {
    int size = kFixedSymbolSize;
    if (!fixedSize) {
        // Runs before the comparison below because the size is part of what the tables were built
        // for. With a fixed size the view's own symbol size is left alone.
        AutoSymbolSize(view, model);
        size = view.SymbolSize();
    }
    const int projection = view.ProjectionType();
    const std::array<int, 3> angles = view.RotationAngles();
    if (view_ == &view && projection_ == projection && angles_ == angles && size_ == size) return;
    // The pointer is kept and used later by AxisSymbolOffset, so the view must outlive these
    // tables or Reset must be called.
    view_ = &view;
    projection_ = projection;
    angles_ = angles;
    size_ = size;
    SetUpAxisOffsets(view, projection);
    if (projection >= 1 && projection <= 6) {
        for (int i = 0; i < 6; ++i) codes_[i] = kCodeTable[projection - 1][i];
        for (int i = 0; i < 3; ++i) glyphs_[i] = kCodeTable[projection - 1][6 + i];
    } else if (projection == 7) {
        // Stretching each axis to about `size` pixels gives even a strongly foreshortened one a
        // vector long enough to read its angle from.
        const std::array<double, 3> lengths = LengthsShowingAs(view, size);
        // -X, +Y and -Z are measured; their opposites follow.
        const TIntPoint minusX = ScreenVector(view, AlongAxis(0, -lengths[0]));
        const TIntPoint plusY = ScreenVector(view, AlongAxis(1, lengths[1]));
        const TIntPoint minusZ = ScreenVector(view, AlongAxis(2, -lengths[2]));
        codes_[1] = ScreenDirectionCode(minusX.x, minusX.y);
        codes_[2] = ScreenDirectionCode(plusY.x, plusY.y);
        codes_[5] = ScreenDirectionCode(minusZ.x, minusZ.y);
        // Deriving the opposites keeps each pair exactly eight steps apart, whatever pixel
        // rounding did to the measured one.
        codes_[0] = OppositeDirectionCode(codes_[1]);
        codes_[3] = OppositeDirectionCode(codes_[2]);
        codes_[4] = OppositeDirectionCode(codes_[5]);
        glyphs_ = {GlyphOfCode(codes_[1]), GlyphOfCode(codes_[2]), GlyphOfCode(codes_[5])};
    }
}

void TSymbolTables::GetSymbolSize(int axisKind, bool negative, int& symbol, int& dx, int& dy) const {
    const int axis = axisKind == 4 ? 0 : axisKind == 14 ? 1 : axisKind == 24 ? 2 : -1;
    if (axis < 0) return;
    symbol = glyphs_[axis];
    const TIntPoint o = offsets_[2 * axis + (negative ? 1 : 0)];
    dx = o.x;
    dy = o.y;
}

int TSymbolTables::GetSymbolMetric(const TSymbolView& view, int direction, const TPoint3D& orientation,
                                   bool plain) const {
    // The direction must not be 0, which would give index -2; -2 gives 2 * 1 + 1 = 3, the -Y
    // entry.
    int code = codes_[DirectionIndex(direction)];
    if (!plain) TurnDirectionCode(view, orientation, direction, view.ProjectionType(), code);
    return code;
}

void TurnDirectionCode(const TSymbolView& view, const TPoint3D& o, int direction, int projection, int& code) {
    // In 3D the incoming code is ignored and replaced by a fresh measurement of the turned axis.
    if (projection == 7) {
        const int axis = std::abs(direction) - 1;
        const TIntPoint s =
            ScreenVector(view, TurnByOrientation(AlongAxis(axis, direction < 0 ? -kTurnLength : kTurnLength), o));
        code = ScreenDirectionCode(s.x, s.y);
        return;
    }
    double angle = 0.0;
    // A flat view can show only the turn about its viewing axis, so the other two angles are
    // ignored.
    switch (projection) {
        case 1: angle = o.z; break;
        case 2: angle = o.y; break;
        case 3: angle = -o.x; break;
        case 4: angle = o.x; break;
        case 5: angle = -o.z; break;
        case 6: angle = -o.y; break;
        default: return;
    }
    // One step is pi / 8. In the front view o.z = pi / 2 is four steps: +X goes from 5 to 1 (up),
    // and +Y from 1 to -3, which wraps to 13 (left).
    code -= RoundToInt(angle * 8.0 / std::numbers::pi);
    while (code > 16) code -= 16;
    while (code <= 0) code += 16;
}

TIntPoint TSymbolTables::AxisSymbolOffset(int direction, const TPoint3D& o, int projection) const {
    if (projection == 7) {
        if (view_ == nullptr) return {};
        const double length = view_->ScreenToModelLength(kTurnLength);
        const int axis = std::abs(direction) - 1;
        return ScreenVector(*view_, TurnByOrientation(AlongAxis(axis, direction < 0 ? -length : length), o));
    }
    double e = 0.0;
    if (projection == 1 || projection == 5) e = o.z;
    if (projection == 2 || projection == 6) e = o.y;
    if (projection == 3 || projection == 4) e = o.x;
    // Reads the offsets of the last SetUp, so the projection passed must be the one they were
    // built for. In the front view with e = pi / 2, (20, 0) becomes (0, -20), which is up.
    const TIntPoint d = offsets_[DirectionIndex(direction)];
    return {static_cast<int32_t>(std::cos(e) * d.x + std::sin(e) * d.y),
            static_cast<int32_t>(std::cos(e) * d.y - std::sin(e) * d.x)};
}

bool IsDirectionDrawable(int dof, int projection, const TPoint3D& orientation) {
    if (!IsZeroVector(orientation) || projection == 7) return true;
    const auto in = [projection](int a, int b) { return projection == a || projection == b; };
    // Kinds 1..3 are hidden where their axis points at the viewer and has a zero offset in
    // kOffsetTable; kinds 4..6 show only there.
    switch (dof) {
        case 1: return !in(3, 4);
        case 2: return !in(2, 6);
        case 3: return !in(1, 5);
        case 4: return in(3, 4);
        case 5: return in(2, 6);
        case 6: return in(1, 5);
        default: return true;
    }
}

}  // namespace bw
