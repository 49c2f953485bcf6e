/*
 * Works out how the X, Y and Z directions of a model appear on the screen, as direction codes 1 to
 * 16, glyphs and pixel offsets for symbols. SetUpSymbolSizes fills one shared table for a view,
 * from constants in projections 1 to 6 and by projecting the axes in projection 7. The lookup
 * functions read that table, so the set-up has to run before them and again after the view
 * changes. For joints with an orientation, TurnDirectionCode and AxisSymbolOffset turn the result.
 */
#include "model/screen/SymbolDirections.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/geometry/MemberTransform.h"
#include "model/records/FrameModel.h"
#include "model/screen/NumericHelpers.h"
#include "model/screen/ScreenGeometry.h"

namespace bw {

namespace {

constexpr int kFixedSymbolSize = 20;
constexpr int kOffsetPoints = 20;
// TurnDirectionCode takes this as a model length, AxisSymbolOffset as a screen length that it
// converts.
constexpr double kTurnLength = 40.0;

// The first four fields are the key under which the rest was computed; the null view matches no
// real one. Offsets and codes run +X, -X, +Y, -Y, +Z, -Z. The view is not owned, yet
// AxisSymbolOffset calls through it, so it must still exist then.
struct TSymbolTables {
    const TSymbolView* view = nullptr;
    int projection = -1;
    std::array<int, 3> angles{999, 999, 999};
    int size = 0;
    std::array<TIntPoint, 6> offsets{};
    std::array<int, 6> codes{};
    std::array<int, 3> glyphs{};
};

// One table serves the whole program: setting up a second view replaces the values of the first.
TSymbolTables& Tables() {
    static TSymbolTables tables;
    return tables;
}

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

// Subtracting the projected origin removes the view's shift. Both points are whole pixels, so a
// very short vector shows its direction only roughly.
TIntPoint ScreenVector(const TSymbolView& view, const TPoint3D& v) {
    const TIntPoint o = view.ProjectToScreen({});
    const TIntPoint p = view.ProjectToScreen(v);
    return {p.x - o.x, p.y - o.y};
}

// For each axis, the model length that shows as `pixels` on the screen in the 3D view.
std::array<double, 3> LengthsShowingAs(const TSymbolView& view, double pixels) {
    // Measuring over the larger extent keeps the effect of pixel rounding small. If t is 10 and an
    // axis shows it as 200 pixels, 20 pixels need 20 * 10 / 200 = 1. An axis seen end-on shows 0
    // pixels and gets length 0 instead of a division by zero.
    const double t = std::max(view.ExtentWidth3D(), view.ExtentHeight3D());
    std::array<double, 3> lengths{};
    for (int axis = 0; axis < 3; ++axis) {
        const TIntPoint s = ScreenVector(view, AlongAxis(axis, t));
        const double p = std::hypot(static_cast<double>(s.x), static_cast<double>(s.y));
        lengths[axis] = p == 0.0 ? 0.0 : pixels * t / p;
    }
    return lengths;
}

// The vector turned by the joint orientation: about X by a, then Y by b, then Z by c.
TPoint3D TurnByOrientation(const TPoint3D& v, const TPoint3D& o) {
    TPoint3D r = RotateByRotationVector(v, {o.x, 0, 0});
    r = RotateByRotationVector(r, {0, o.y, 0});
    return RotateByRotationVector(r, {0, 0, o.z});
}

void SetUpAxisOffsets(TSymbolTables& tables, const TSymbolView& view, int projection) {
    const int s = view.PointsToPixels(kOffsetPoints);
    // A projection outside 1..7 keeps these zero offsets.
    tables.offsets.fill({});
    if (projection >= 1 && projection <= 6) {
        for (int i = 0; i < 6; ++i)
            tables.offsets[i] = {kOffsetTable[projection - 1][i][0] * s, kOffsetTable[projection - 1][i][1] * s};
    } else if (projection == 7) {
        const std::array<double, 3> lengths = LengthsShowingAs(view, s);
        // Even i is the positive end of axis i / 2, odd i the negative: 3 is -Y.
        for (int i = 0; i < 6; ++i)
            tables.offsets[i] = ScreenVector(view, AlongAxis(i / 2, i % 2 == 0 ? lengths[i / 2] : -lengths[i / 2]));
    }
}

TCacheResetHook previousHook = nullptr;

// Passes the call on to the hook that was there before, which would otherwise no longer be told of
// resets.
void ResetOnTransformReset() {
    ResetSymbolCache();
    if (previousHook != nullptr) previousHook();
}

}  // namespace

int ScreenDirectionCode(int dx, int dy) { return DirectionSector(AngleOfVector(dx, dy)); }

// Half a turn is 8 of the 16 codes: 5 becomes 13 and 13 becomes 5. A code in 1..16 stays in that
// range.
int OppositeDirectionCode(int code) { return code < 9 ? code + 8 : code - 8; }

// Clears the key, not the results, so the next SetUpSymbolSizes computes afresh. The size may
// stay, as the null view already prevents a match.
void ResetSymbolCache() {
    TSymbolTables& t = Tables();
    t.view = nullptr;
    t.projection = -1;
    t.angles = {999, 999, 999};
}

TIntPoint SymbolAxisOffset(int index) { return Tables().offsets[index]; }

int AutoSymbolSize(TSymbolView& view) {
    const double screen = view.ScreenToModelLength(20.0);
    // A fifth of the longest member's length on the screen. If 20 screen units are 0.5 in the
    // model and that member is 5 long, this gives 5 * 20 / 0.5 * 0.2 = 40. A screen length of 0
    // gives 0, which the clamp raises to 10.
    int size = screen > 0.0 ? static_cast<int>(CurrentFrame.LongestMemberLength() * 20.0 / screen * 0.2) : 0;
    size = std::clamp(size, 10, 50);
    view.SetSymbolSize(size);
    return size;
}

void SetUpSymbolSizes(TSymbolView& view, bool fixedSize) {
    // Runs on the first call only. Installing the hook again could put ResetOnTransformReset
    // itself into previousHook, and it would then call itself without end.
    static const bool hooked = [] {
        previousHook = SetMemberTransformResetHook(ResetOnTransformReset);
        return true;
    }();
    (void)hooked;
    int size = kFixedSymbolSize;
    if (!fixedSize) {
        AutoSymbolSize(view);
        size = view.SymbolSize();
    }
    TSymbolTables& t = Tables();
    const int projection = view.ProjectionType();
    const std::array<int, 3> angles = view.RotationAngles();
    if (t.view == &view && t.projection == projection && t.angles == angles && t.size == size) return;
    t.view = &view;
    t.projection = projection;
    t.angles = angles;
    t.size = size;
    SetUpAxisOffsets(t, view, projection);
    if (projection >= 1 && projection <= 6) {
        for (int i = 0; i < 6; ++i) t.codes[i] = kCodeTable[projection - 1][i];
        for (int i = 0; i < 3; ++i) t.glyphs[i] = kCodeTable[projection - 1][6 + i];
    } else if (projection == 7) {
        const std::array<double, 3> lengths = LengthsShowingAs(view, size);
        // -X, +Y and -Z are measured; their opposites follow.
        const TIntPoint minusX = ScreenVector(view, AlongAxis(0, -lengths[0]));
        const TIntPoint plusY = ScreenVector(view, AlongAxis(1, lengths[1]));
        const TIntPoint minusZ = ScreenVector(view, AlongAxis(2, -lengths[2]));
        t.codes[1] = ScreenDirectionCode(minusX.x, minusX.y);
        t.codes[2] = ScreenDirectionCode(plusY.x, plusY.y);
        t.codes[5] = ScreenDirectionCode(minusZ.x, minusZ.y);
        // Derived rather than measured, so that opposite directions stay exactly 8 codes apart
        // despite pixel rounding.
        t.codes[0] = OppositeDirectionCode(t.codes[1]);
        t.codes[3] = OppositeDirectionCode(t.codes[2]);
        t.codes[4] = OppositeDirectionCode(t.codes[5]);
        t.glyphs = {GlyphOfCode(t.codes[1]), GlyphOfCode(t.codes[2]), GlyphOfCode(t.codes[5])};
    }
}

void GetSymbolSize(int axisKind, bool negative, int& symbol, int& dx, int& dy) {
    const int axis = axisKind == 4 ? 0 : axisKind == 14 ? 1 : axisKind == 24 ? 2 : -1;
    // Kinds other than 4, 14 and 24 leave the three outputs as the caller set them.
    if (axis < 0) return;
    const TSymbolTables& t = Tables();
    symbol = t.glyphs[axis];
    const TIntPoint o = t.offsets[2 * axis + (negative ? 1 : 0)];
    dx = o.x;
    dy = o.y;
}

// Direction is 1..3 or -1..-3; -2 reads entry 3, the code of -Y. Unless `plain` is set, the
// joint's orientation then adjusts that code, or in projection 7 replaces it.
int GetSymbolMetric(const TSymbolView& view, int direction, const TPoint3D& orientation, bool plain) {
    int code = Tables().codes[DirectionIndex(direction)];
    if (!plain) TurnDirectionCode(view, orientation, direction, view.ProjectionType(), code);
    return code;
}

void TurnDirectionCode(const TSymbolView& view, const TPoint3D& o, int direction, int projection, int& code) {
    // The axis is turned in the model and projected, so the code passed in is not used here.
    if (projection == 7) {
        const int axis = std::abs(direction) - 1;
        const TIntPoint s =
            ScreenVector(view, TurnByOrientation(AlongAxis(axis, direction < 0 ? -kTurnLength : kTurnLength), o));
        code = ScreenDirectionCode(s.x, s.y);
        return;
    }
    double angle = 0.0;
    switch (projection) {
        case 1: angle = o.z; break;
        case 2: angle = o.y; break;
        case 3: angle = -o.x; break;
        case 4: angle = o.x; break;
        case 5: angle = -o.z; break;
        case 6: angle = -o.y; break;
        default: return;
    }
    // A full turn has 16 codes, hence 8 / pi codes per radian. In projection 1 an o.z of pi / 2
    // takes off 4: code 5 becomes 1, and code 1 becomes -3, which the loops bring back to 13.
    code -= RoundToInt(angle * 8.0 / std::numbers::pi);
    while (code > 16) code -= 16;
    while (code <= 0) code += 16;
}

TIntPoint AxisSymbolOffset(int direction, const TPoint3D& o, int projection) {
    const TSymbolTables& t = Tables();
    if (projection == 7) {
        // Without a view set up, or after a reset, there is nothing to project with and the offset
        // is zero.
        if (t.view == nullptr) return {};
        const double length = t.view->ScreenToModelLength(kTurnLength);
        const int axis = std::abs(direction) - 1;
        return ScreenVector(*t.view, TurnByOrientation(AlongAxis(axis, direction < 0 ? -length : length), o));
    }
    double e = 0.0;
    if (projection == 1 || projection == 5) e = o.z;
    if (projection == 2 || projection == 6) e = o.y;
    if (projection == 3 || projection == 4) e = o.x;
    const TIntPoint d = t.offsets[DirectionIndex(direction)];
    // Screen y runs down, which sets the signs: in projection 1 an e of pi / 2 takes (20, 0) to
    // (0, -20), straight up. The casts cut fractions off toward zero.
    return {static_cast<int32_t>(std::cos(e) * d.x + std::sin(e) * d.y),
            static_cast<int32_t>(std::cos(e) * d.y - std::sin(e) * d.x)};
}

// With no orientation, dof 1 to 3 are left out in the two projections where their axis has a zero
// offset in kOffsetTable. Dof 4 to 6 are the reverse: 4 is drawn just where 1 is not. Any
// orientation, or projection 7, makes everything drawable.
bool IsDirectionDrawable(int dof, int projection, const TPoint3D& orientation) {
    if (!IsZeroVector(orientation) || projection == 7) return true;
    const auto in = [projection](int a, int b) { return projection == a || projection == b; };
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
