#pragma once
// The model's extents box as the extents a view zooms, clips and exports by.
#include "graphics/ViewState.h"
#include "model/queries/ModelExtents.h"

namespace bw {

inline TViewExtents ViewExtentsOf(const TModelBox& b) { return {b[3], b[0], b[4], b[1], b[5], b[2]}; }

}  // namespace bw
