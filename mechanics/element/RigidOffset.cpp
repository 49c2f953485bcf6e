#include "mechanics/element/RigidOffset.h"

#include "mechanics/element/Matrix12.h"

namespace bw {

namespace {

// Rows of -[e]x, the block that takes joint rotations to end translations.
void SetCoupling(TMatrix12& t, int base, const TPoint3D& e) {
    if (IsZeroVector(e)) return;
    // theta x e = -(e x theta): components (ty ez - tz ey, tz ex - tx ez, tx ey - ty ex).
    t[base + 0][base + 4] = e.z;
    t[base + 0][base + 5] = -e.y;
    t[base + 1][base + 3] = -e.z;
    t[base + 1][base + 5] = e.x;
    t[base + 2][base + 3] = e.y;
    t[base + 2][base + 4] = -e.x;
}

}  // namespace

TMatrix12 RigidOffsetTransform12(const TPoint3D& offset1, const TPoint3D& offset2) {
    TMatrix12 t = IdentityMatrix12();
    SetCoupling(t, 0, offset1);
    SetCoupling(t, 6, offset2);
    return t;
}

void OffsetForceTransfer12(const TPoint3D& offset1, const TPoint3D& offset2, TVector12& v) {
    v = MultiplyTransposed12(RigidOffsetTransform12(offset1, offset2), v);
}

void OffsetDisplacementTransfer12(const TPoint3D& offset1, const TPoint3D& offset2,
                                  TVector12& d) {
    d = MultiplyMatrix12(RigidOffsetTransform12(offset1, offset2), d);
}

}  // namespace bw
