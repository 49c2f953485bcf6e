#pragma once
// The box the model's joints fill, as the views fit it.
#include <array>
#include <functional>

namespace bw {

class TFrameModel;

// Least x, y, z then greatest x, y, z, in metres.
using TModelBox = std::array<double, 6>;
// What a model without joints shows.
constexpr TModelBox kEmptyModelBox{0.0, 0.0, 0.0, 10.0, 10.0, 10.0};

// Kind 1 every joint, 2 those shown under the masking (and inside the clip box, when
// the caller says which joints are), 3 those of set s (0: all); members add their
// offset ends. 0, with the box untouched, when nothing is taken.
int GetBoundingBox(const TFrameModel& model, TModelBox& box, int kind, int s,
                   const std::function<bool(int)>& insideClipBox = {});

// From the model's joints; a box flat in one direction gets a tenth of another
// direction's extent as thickness. No joints: left as it was.
void ComputeModelExtents(const TFrameModel& model, TModelBox& box);

}  // namespace bw
