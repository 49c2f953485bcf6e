#pragma once
// Whether the model, its loads and its time-history cases fit a plane frame in the global
// XY plane, so that the analysis may treat it as one. Each answers 1 or 0.
#include <array>
#include <cstdint>

namespace bw {

class TFrameModel;

// Joints in the plane, members and spring members with roll angles of whole right angles
// and their end offsets in the plane.
int IsPlanarGeometry(const TFrameModel& model);
// The geometry, and no support displacement out of the plane.
int IsPlanarModel(const TFrameModel& model);
int IsPlanarLoading(const TFrameModel& model);
int IsPlanarTimeHistory(const TFrameModel& model);
// All zero when the model is not planar; else the loading's answer, 1, and the time
// histories' answer.
void CheckPlanar(const TFrameModel& model, std::array<int32_t, 4>& report);

}  // namespace bw
