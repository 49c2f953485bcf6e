#pragma once
// Areas that drawing code can fill, outline and hit-test. A TRegion is a set of device
// pixels kept as bands of rows with the same runs of columns; it is made from polygons
// (even-odd rule: the pixels whose centres lie inside), from rectangles and from other
// regions. A TPolygonRegion collects the points of move and line calls and turns them
// into a polygon region.
#include <vector>

#include "core/geometry/PlaneGeometry.h"
#include "core/settings/IntRect.h"
#include "graphics/DrawTarget.h"

namespace bw {

class TRegion {
public:
    // A run of columns left..right-1.
    struct TSpan {
        int left;
        int right;
        friend bool operator==(const TSpan&, const TSpan&) = default;
    };
    // Rows top..bottom-1 holding the same runs, sorted and apart.
    struct TBand {
        int top;
        int bottom;
        std::vector<TSpan> spans;
        friend bool operator==(const TBand&, const TBand&) = default;
    };

    bool HasRegion() const { return made_; }
    // Back to no region.
    void Delete();
    // The rectangle's pixels.
    void CreateRect(const TIntRect& rect);
    // The pixels inside the closed figures, by the even-odd rule over all their edges.
    void CreatePolygons(const TPathFigures& figures);
    // Ends the path of the current drawing context and makes the region from it; false
    // (no region) when no path was open or nothing was drawn in it.
    bool EndPathToRegion();

    // An empty rectangle without a region.
    TIntRect GetBounds() const;
    // False without a region.
    bool Contains(int x, int y) const;
    bool ContainsRect(const TIntRect& rect) const;
    // False unless both have regions.
    bool Equals(const TRegion& other) const;
    void Offset(int dx, int dy);
    void CopyFrom(const TRegion& other);
    // This region becomes a combination of two; false unless both have regions.
    bool CombineAnd(const TRegion& a, const TRegion& b);
    bool CombineDiff(const TRegion& a, const TRegion& b);
    bool CombineOr(const TRegion& a, const TRegion& b);
    bool CombineXor(const TRegion& a, const TRegion& b);

    const std::vector<TBand>& Bands() const { return bands_; }

private:
    template <class Keep>
    bool Combine(const TRegion& a, const TRegion& b, Keep keep);
    void Append(int top, int bottom, std::vector<TSpan> spans);

    std::vector<TBand> bands_;
    bool made_ = false;
};

// Starts a path on the current drawing context.
void BeginPath();

// Point kinds of a polygon shape's list.
constexpr unsigned char kLinePoint = 2;
constexpr unsigned char kMovePoint = 6;

class TPolygonRegion {
public:
    void MoveTo(int x, int y) { current_ = {x, y}; }
    void MoveRel(int dx, int dy) { current_ = {current_.x + dx, current_.y + dy}; }
    void LineTo(int x, int y);
    void LineRel(int dx, int dy) { LineTo(current_.x + dx, current_.y + dy); }
    // Appends `from` unless it equals the last point, then `to`; true.
    bool AddSegment(const TIntPoint& from, const TIntPoint& to);
    void AddPoint(const TIntPoint& p);
    TIntPoint CurrentPoint() const { return current_; }
    // The current point becomes the current drawing context's position.
    void StartFromContext();
    // The current drawing context moves to the current point; with points, the region
    // is made from them (again, when one was made before).
    void BuildRegion();
    // No region and no points.
    void Clear();

    bool HasRegion() const { return region_.HasRegion(); }
    const TRegion& Region() const { return region_; }
    TIntRect GetBounds() const { return region_.GetBounds(); }
    // In the bounding rectangle and in the region; false without a region.
    bool Contains(int x, int y) const;
    // With a region, moves it and every point; nothing without one.
    void Offset(int dx, int dy);
    // The points as one polygon with the target's pen and brush; nothing without points.
    void FillPolygon(TDrawTarget& target) const;
    // Only with a region: through the points (moving to move points), then back to where
    // the target's position was.
    void DrawOutline(TDrawTarget& target) const;

    const std::vector<TIntPoint>& Points() const { return points_; }
    const std::vector<unsigned char>& Kinds() const { return kinds_; }
    int PointCount() const { return static_cast<int>(points_.size()); }

private:
    TIntPoint current_{0, 0};
    TRegion region_;
    std::vector<TIntPoint> points_;
    std::vector<unsigned char> kinds_;
};

// The fill and outline operations on a shape's polygon.
void FillShape(TDrawTarget& target, const TPolygonRegion& shape, int kind, int outline);
void OutlineShape(TDrawTarget& target, const TPolygonRegion& shape, const TColour& colour);
void EraseShape(TDrawTarget& target, const TPolygonRegion& shape);

}  // namespace bw
