#pragma once
// The loads of a file of the old 2D program: its local member loads and temperature
// differences were given for members that were never rolled, and are turned to act as
// before on members whose roll angle is a whole right angle.

namespace bw {

class TFrameModel;

// 1 for a roll angle of 0, 2 for pi/2, 3 for -pi/2, 4 for pi (each within 0.00001), else 0.
int RollAngleClass(double beta);
// 1 when any load changed.
int Update2DLoadKinds(TFrameModel& model);

}  // namespace bw
