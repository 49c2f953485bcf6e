#pragma once
// Section properties computed from an outline. Elements with a material add, elements
// without one are holes and subtract; but a solid element holding one hole twists as a
// closed wall (sections/ClosedCellTorsion.h), unless hole and outside are ellipses of one
// shape and centre, where the difference of their torsion constants is exact.
#include "sections/SectionMaterial.h"
#include "sections/SectionOutline.h"

namespace bw {

// The 44 slots of the property record; the first 40 are the design record's snapshot.
enum : int {
    kSlotMass = 0, kSlotA = 1, kSlotIx = 2, kSlotIy = 3, kSlotIxy = 4, kSlotIxc = 5, kSlotIyc = 6,
    kSlotIxyc = 7, kSlotMajor = 8, kSlotMinor = 9, kSlotAngle = 10, kSlotJ = 11, kSlotLength = 13,
    kSlotXc = 14, kSlotYc = 15, kSlotE = 16, kSlotG = 17, kSlotD = 18, kSlotB = 19, kSlotLeft = 20,
    kSlotTop = 21, kSlotRight = 22, kSlotBottom = 23, kSlotRx = 24, kSlotRy = 25, kSlotZxt = 26,
    kSlotZxb = 27, kSlotZyl = 28, kSlotZyr = 29, kSlotTw = 32, kSlotTf = 33, kSlotSx = 34,
    kSlotSy = 35, kSlotIw = 36, kSlotRz = 37, kSlotAsx = 38, kSlotAsy = 39,
    kSlotD1 = 40, kSlotD2 = 41, kSlotB1 = 42, kSlotB2 = 43,
};
constexpr int kOutlinePropertySlots = 44;
constexpr int kSnapshotSlots = 40;

struct TOutlineProperties {
    float slot[kOutlinePropertySlots] = {};
};

// The slot that carries standard property p (1..29); -1 for fy and fu, which no record
// carries, and for any other number.
int PropertySlot(int p);

// The torsion constant of a solid polygon: the compact-section estimate
// A^4 / (4 pi^2 Ip) by default, or the sum of the edge strip terms when asked for.
enum class TPolygonTorsion { Compact, EdgeStrips };

// Fills the record for the whole outline with the materials of `materials`.
// Section moduli and radii of gyration are taken about the centroid, from the extreme
// fibres on each side of it; a side with no depth beyond the centroid gets 0.
void ComputeOutlineProperties(const TSectionOutline& outline, const TMaterialList& materials,
                              TOutlineProperties& properties, TPolygonTorsion torsion = TPolygonTorsion::Compact);

struct TPrincipal {
    double major = 0.0;
    double minor = 0.0;
};
TPrincipal PrincipalMoments(double ixc, double iyc, double ixyc);
double PrincipalAngle(double major, double ixyc, double iyc, double ixc);

}  // namespace bw
