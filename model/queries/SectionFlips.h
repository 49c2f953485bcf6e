#pragma once
// Small rules of the model queries that other subsystems share.

namespace bw {

// p with 14 and 15 (Zxt, Zxb) exchanged under Flip X-X, then 16 and 17 (Zyl, Zyr)
// under Flip Y-Y.
int FlippedPropertyNumber(int p, bool flipXX, bool flipYY);
// 1 for a roll angle of 0, 2 for pi/2, 3 for -pi/2, 4 for pi (each within 0.00001), else 0.
int RollAngleClass(double beta);

}  // namespace bw
