#pragma once
// The outline of a section: solid and hollow elements in the section's plane, in
// metres (x across the width, y up the depth), each tied to a material of the
// library's list by 1-based number (0 = none, a hole in the computed properties).
#include <cstdint>
#include <memory>

#include "core/containers/GrowableArray.h"
#include "sections/OwnedArray.h"

namespace bw {

class TBinaryDataFile;

// Element kinds.
enum : int16_t {
    kOutlineSolidPolygon = 1,
    kOutlineThinLine = 2,
    kOutlineSolidEllipse = 3,
    kOutlineRing = 4,
    kOutlineSolidRect = 5,
    kOutlineHollowBox = 6,
};

// Element classes, by which the editing operations address an element.
enum : int { kClassPolygon = 1, kClassEllipse = 2, kClassRect = 3 };

constexpr int kMaxOutlinePolygons = 100;

struct TOutlinePoint {
    float x = 0.0f;
    float y = 0.0f;
};

class TOutlinePolygon {
public:
    TOutlinePolygon() { points.SetSize(0, 15); }
    int PointCount() const { return points.GetSize(); }
    const TOutlinePoint& Point(int index0) const { return points[index0]; }
    bool CopyFrom(const TOutlinePolygon& other);

    int16_t kind = kOutlineSolidPolygon;
    int16_t material = 0;
    float thickness = 0.0f;  // wall of a thin-walled line
    TGrowableArray<TOutlinePoint> points;
};

struct TOutlineEllipse {
    int16_t kind = kOutlineSolidEllipse;
    int16_t material = 0;
    float cx = 0.0f;
    float cy = 0.0f;
    float ax = 0.0f;  // semi-axis along x
    float ay = 0.0f;  // semi-axis along y
    float thickness = 0.0f;
};

// y grows upwards, so top is the larger y.
struct TOutlineRect {
    int16_t kind = kOutlineSolidRect;
    int16_t material = 0;
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float sideThickness = 0.0f;
    float flangeThickness = 0.0f;  // top and bottom walls of a hollow box
};

class TSectionOutline {
public:
    TSectionOutline();
    TSectionOutline(const TSectionOutline&) = delete;
    TSectionOutline& operator=(const TSectionOutline&) = delete;

    int ElementCount() const { return PolygonCount() + EllipseCount() + RectCount(); }
    int PolygonCount() const { return polygons.GetSize(); }
    int EllipseCount() const { return ellipses.GetSize(); }
    int RectCount() const { return rects.GetSize(); }

    // Empties every element array.
    void Clear();

    TOwnedArray<TOutlinePolygon> polygons;
    TGrowableArray<TOutlineEllipse> ellipses;
    TGrowableArray<TOutlineRect> rects;
};

struct TOutlineBounds {
    double top = 0.0;
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
};

// A new empty outline, or null when memory runs out.
std::unique_ptr<TSectionOutline> NewSectionOutline();
// The destination becomes an exact copy; false when memory ran out (destination emptied).
bool CopySectionOutline(const TSectionOutline& source, TSectionOutline& destination);
// Appends copies of every element of the source: polygons, then ellipses, then rectangles.
void AppendSectionOutline(TSectionOutline& destination, const TSectionOutline& source);

// 1 on success; 0 at kMaxOutlinePolygons polygons or when memory runs out. The points
// start at (0, 0). A polygon whose points could not be allocated stays, without points.
int AddOutlinePolygon(int16_t kind, int pointCount, int16_t material, double thickness,
                      TSectionOutline& outline);
bool AddOutlineEllipse(int16_t kind, int16_t material, double cx, double cy, double ax,
                       double ay, double thickness, TSectionOutline& outline);
bool AddOutlineRect(int16_t kind, int16_t material, double left, double top, double right,
                    double bottom, double sideThickness, double flangeThickness,
                    TSectionOutline& outline);

// The outline block of a section record. Reading returns 0, the file's error code, or
// kErrorOutOfMemory; a count that no writer produces (negative, too many polygons, more
// than the rest of the file holds) is recorded on the file as its error and nothing
// further is read.
int ReadSectionOutline(TBinaryDataFile& file, TSectionOutline& outline);
int WriteSectionOutline(TBinaryDataFile& file, const TSectionOutline& outline);

// Extremes over every element; an empty outline gives the box of +-0.0001.
TOutlineBounds GetOutlineBounds(const TSectionOutline& outline);
// The polygon's bounding rectangle as a solid rectangle without material.
TOutlineRect GetPolygonBounds(const TOutlinePolygon& polygon);
// True when (x, y) lies inside the closed polygon (even-odd rule, in model coordinates).
bool PointInOutlinePolygon(double x, double y, const TOutlinePolygon& polygon);

// Material m deleted from the list: references to m become 0, later ones move down one.
void RemoveOutlineMaterial(TSectionOutline& outline, int m);
void ClearOutlineMaterials(TSectionOutline& outline);

// Appends the elements of a standard shape kind built from its dimensions (d2 unused).
void BuildShapeOutline(int shape, int16_t material, double B, double D, double tw, double tf,
                       double d1, double d2, double b1, double b2, TSectionOutline& outline);

}  // namespace bw
