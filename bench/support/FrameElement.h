#pragma once
// The stiffness of a straight prismatic 3D frame member with Euler-Bernoulli bending,
// for the benchmark's generated buildings.
#include "core/geometry/MemberTransform.h"

namespace bw::bench {

struct TFrameSection {
    double youngsModulus = 200e9;  // Pa
    double shearModulus = 80e9;    // Pa
    double area = 0.0;             // m^2
    double inertiaY = 0.0;         // about local y, m^4
    double inertiaZ = 0.0;         // about local z, m^4
    double torsionConstant = 0.0;  // m^4
};

// Member axes, end 1 then end 2, each ux uy uz rx ry rz.
void LocalFrameStiffness(const TFrameSection& section, double length, TMatrix12& k);

// In global axes: local stiffness turned through the member transformation.
void GlobalFrameStiffness(const TFrameSection& section, const TPoint3D& end1, const TPoint3D& end2,
                          double roll, TMatrix12& k);

}  // namespace bw::bench
