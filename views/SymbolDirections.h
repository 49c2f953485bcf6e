#pragma once
// Directions and sizes of the joint, support, spring and load symbols: for the
// view, the screen offset and the 16-point direction code of each
// global axis direction (+X, -X, +Y, -Y, +Z, -Z), the axis glyphs, and the
// automatic symbol size. The tables are rebuilt only when the view, its
// projection, its rotation or the size change.
#include <array>

#include "core/geometry/PlaneGeometry.h"
#include "core/geometry/Vector3D.h"

namespace bw {

class TFrameModel;

// What the symbol tables need of a 3D view state.
class TSymbolView {
public:
    virtual ~TSymbolView() = default;
    // 1 front, 2 top, 3 right, 4 left, 5 rear, 6 bottom, 7 3D.
    virtual int ProjectionType() const = 0;
    // The three 3D rotation angles in whole degrees.
    virtual std::array<int, 3> RotationAngles() const = 0;
    virtual int SymbolSize() const = 0;
    virtual void SetSymbolSize(int pixels) = 0;
    // Width and height of the model window extents of the 3D projection.
    virtual double ExtentWidth3D() const = 0;
    virtual double ExtentHeight3D() const = 0;
    // A model point through the view's current transform.
    virtual TIntPoint ProjectToScreen(const TPoint3D& p) const = 0;
    // The model length that a screen distance stands for in the current projection.
    virtual double ScreenToModelLength(double screen) const = 0;
    // Points to pixels for the current drawing context.
    virtual int PointsToPixels(int points) const = 0;
};

// The length of the axis offsets, which the distributed-load symbols stand out by.
inline constexpr int kLoadSymbolPoints = 20;

// 1..16 clockwise from up in steps of 22.5 degrees: 1 up, 5 right, 9 down, 13 left.
int ScreenDirectionCode(int dx, int dy);
int OppositeDirectionCode(int code);
// The symbol number of an axis glyph in that direction.
inline int GlyphOfCode(int code) { return code + 16; }

// Sets and answers the view's symbol size from the model's longest member.
int AutoSymbolSize(TSymbolView& view, const TFrameModel& model);
void TurnDirectionCode(const TSymbolView& view, const TPoint3D& orientation, int direction, int projection,
                       int& code);
// Whether a symbol of degree of freedom 1..6 is drawn in the projection.
bool IsDirectionDrawable(int dof, int projection, const TPoint3D& orientation);
inline double SignedValue(double a, bool flag) { return flag ? a : -a; }
// The vector turned by a joint orientation as the model turns the joint's local axes:
// about X by its x, then about Y by its y, then about Z by its z.
TPoint3D TurnByOrientation(const TPoint3D& v, const TPoint3D& orientation);
// The screen vector of a model vector through the view's current transform.
TIntPoint ScreenVector(const TSymbolView& view, const TPoint3D& v);

// One view's symbol tables, kept by that view.
class TSymbolTables {
public:
    // Builds the tables for the view (with the automatic size from the model unless
    // `fixedSize`); nothing is rebuilt while its projection, rotation and size stay.
    void SetUp(TSymbolView& view, const TFrameModel& model, bool fixedSize);
    // Forgets what the tables were built for.
    void Reset();
    // Axis kind 4, 14 or 24 (X, Y, Z): its glyph and the offset of its positive
    // (negative with the flag) direction; other kinds leave the outputs alone.
    void GetSymbolSize(int axisKind, bool negative, int& symbol, int& dx, int& dy) const;
    // Direction 1..3 (+X, +Y, +Z) or -1..-3: its code, turned by the joint
    // orientation (rotation angles about X, Y, Z) unless `plain`.
    int GetSymbolMetric(const TSymbolView& view, int direction, const TPoint3D& orientation, bool plain) const;
    TIntPoint AxisSymbolOffset(int direction, const TPoint3D& orientation, int projection) const;
    // The stored offset of direction index 0..5 (+X, -X, +Y, -Y, +Z, -Z).
    TIntPoint SymbolAxisOffset(int index) const { return offsets_[index]; }

private:
    void SetUpAxisOffsets(const TSymbolView& view, int projection);

    const TSymbolView* view_ = nullptr;
    int projection_ = -1;
    std::array<int, 3> angles_{999, 999, 999};
    int size_ = 0;
    std::array<TIntPoint, 6> offsets_{};
    std::array<int, 6> codes_{};
    std::array<int, 3> glyphs_{};
};

}  // namespace bw
