#pragma once
// Editing single outline elements, enclosure tests between elements, comparing and
// interpolating outlines, and recognising a standard shape from an outline. Elements are
// addressed by class (kClassPolygon, kClassEllipse, kClassRect) and a 1-based index
// within the class; an index outside the class changes nothing.
#include "sections/SectionOutline.h"

namespace bw {

void DeleteOutlinePolygon(TSectionOutline& outline, int i);
void DeleteOutlineEllipse(TSectionOutline& outline, int i);
void DeleteOutlineRect(TSectionOutline& outline, int i);

// Appends a copy of element i moved by (dx, dy); 0 when the copy could not be added.
int DuplicateOutlinePolygon(TSectionOutline& outline, int i, double dx, double dy);
bool DuplicateOutlineEllipse(TSectionOutline& outline, int i, double dx, double dy);
bool DuplicateOutlineRect(TSectionOutline& outline, int i, double dx, double dy);

void MoveOutlinePolygon(TSectionOutline& outline, int i, double dx, double dy);
void MoveOutlineEllipse(TSectionOutline& outline, int i, double dx, double dy);
void MoveOutlineRect(TSectionOutline& outline, int i, double dx, double dy);

// Counter-clockwise by angle a (radians) about (cx, cy). An ellipse keeps its semi-axes;
// a rectangle becomes the axis-parallel box of its rotated corners.
void RotateOutlinePolygon(TSectionOutline& outline, int i, double a, double cx, double cy);
void RotateOutlineEllipse(TSectionOutline& outline, int i, double a, double cx, double cy);
void RotateOutlineRect(TSectionOutline& outline, int i, double a, double cx, double cy);

// About the line x = c (axis 1) or y = c (any other axis).
void MirrorOutlinePolygon(TSectionOutline& outline, int i, int axis, double c);
void MirrorOutlineEllipse(TSectionOutline& outline, int i, int axis, double c);
void MirrorOutlineRect(TSectionOutline& outline, int i, int axis, double c);

// By (sx, sy) about the origin; thicknesses unchanged.
void ScaleOutlinePolygon(TSectionOutline& outline, int i, double sx, double sy);
void ScaleOutlineEllipse(TSectionOutline& outline, int i, double sx, double sy);
void ScaleOutlineRect(TSectionOutline& outline, int i, double sx, double sy);

void RotatePoint(double& x, double& y, double cx, double cy, double a);

// Point tests in model coordinates. A ring or a hollow box holds only its wall.
bool PointInOutlineEllipse(double x, double y, const TOutlineEllipse& e);
bool PointInOutlineRect(double x, double y, const TOutlineRect& r);

// True with the class and index of the first element (polygons, then ellipses, then
// rectangles) that encloses element (cls, index); an element never encloses itself.
bool FindEnclosingElement(const TSectionOutline& outline, int cls, int index, int& foundClass,
                          int& foundIndex);
// The enclosing element's material, or false and 0.
bool GetEnclosingMaterial(const TSectionOutline& outline, int cls, int index, int& material);
bool OutlineUsesMaterial(const TSectionOutline& outline, int m);

bool SameOutlineStructure(const TSectionOutline& a, const TSectionOutline& b);
// Appends, for every element of a, an element of a's kind and material whose every
// coordinate, semi-axis and thickness is a + t (b - a). Nothing for outlines of
// different structure.
void InterpolateOutline(const TSectionOutline& a, const TSectionOutline& b, TSectionOutline& result,
                        double t);

struct TRecognizedShape {
    int shape = 0;  // 0 when no standard shape is recognised
    double B = 0.0;
    double D = 0.0;
    double t1 = 0.0;
    double t2 = 0.0;
};
TRecognizedShape RecognizeOutlineShape(const TSectionOutline& outline);

}  // namespace bw
