#pragma once
// One member as the element kernels see it: plain values, filled by whoever owns
// the model (section look-ups, attribute flags, fixity, end positions), so that
// the kernels need no frame model.
#include "core/geometry/MemberTransform.h"
#include "core/geometry/Vector3D.h"
#include "mechanics/element/EndFixity.h"

namespace bw {

// Section values in SI units. Bending in the x'-y' plane (positions 2, 6, 8, 12)
// uses Ix and shearArea1, bending in the x'-z' plane (3, 5, 9, 11) Iy and
// shearArea2. A shear area of at most kShearAreaTolerance means no shear
// deformation in that plane; pass 0 where the member's shear flag is clear.
struct TElementSection {
    double A = 0.0;
    double Ix = 0.0;
    double Iy = 0.0;
    double J = 0.0;
    double E = 0.0;
    double G = 0.0;
    double shearArea1 = 0.0;
    double shearArea2 = 0.0;
    double mass = 0.0;  // per unit length, kg/m
};

constexpr double kShearAreaTolerance = 1e-10;

struct TMemberElement {
    TElementSection section;
    TMemberFixity fixity;
    double length = 0.0;  // L as the member record holds it
    TPoint3D end1;        // end positions with the rigid offsets applied, global axes
    TPoint3D end2;
    double roll = 0.0;    // radians
    TPoint3D offset1;     // rigid end offsets in global axes; a zero vector: none
    TPoint3D offset2;
};

bool HasShearXY(const TElementSection& s);
bool HasShearXZ(const TElementSection& s);
// phi = 12 E I / (G As L^2) of each plane; 0 without shear deformation.
double ShearFactorXY(const TElementSection& s, double length);
double ShearFactorXZ(const TElementSection& s, double length);
// EI / (G As) of each plane; 0 without shear deformation.
double ShearFlexibilityXY(const TElementSection& s);
double ShearFlexibilityXZ(const TElementSection& s);

bool HasRigidOffsets(const TMemberElement& e);

}  // namespace bw
