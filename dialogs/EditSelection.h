#pragma once
// The selections the editing commands act on: a window's selection set is its kind, so
// the geometry, joint and member commands take the Frame window's and the load commands
// the Load window's.
#include <cstddef>

#include "model/records/ModelLists.h"
#include "views/RenderSettings.h"

namespace bw {

constexpr int kFrameSet = ViewKind::Frame;
constexpr int kLoadSet = ViewKind::Load;

// How many records of a list the Frame window has selected.
inline int FrameCount(const TSetCounts& counts) { return counts[std::size_t(kFrameSet - 1)]; }

}  // namespace bw
