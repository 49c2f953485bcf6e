#pragma once
// The 12x12 products of the element kernels (row-major TMatrix12 / TVector12).
#include "core/geometry/MemberTransform.h"

namespace bw {

TMatrix12 ZeroMatrix12();
TMatrix12 IdentityMatrix12();
TVector12 MultiplyMatrix12(const TMatrix12& m, const TVector12& v);
// m' v
TVector12 MultiplyTransposed12(const TMatrix12& m, const TVector12& v);
// k := t' k t, full products.
void ApplyTransform12(TMatrix12& k, const TMatrix12& t);
// Copies the upper triangle onto the lower one.
void MirrorUpperTriangle(TMatrix12& k);

}  // namespace bw
