#pragma once
// How a result key is named in titles, captions and listings, and the store slot
// that holds its results.
#include <string>

#include "mechanics/results/ResultKey.h"

namespace bw {

class TFrameModel;

// The name of the key's load case, mode shape or time-history case; a nonlinear key
// with `withSettings` adds " (" + its case's nonlinear settings + ")". Empty for a
// case the model does not have.
std::string GetResultKeyName(const TFrameModel& model, const ResultKey& key, bool withSettings);
// The key's slot in the results store: static i -> i, nonlinear i + 50, time history
// i + 100, mode i + 120; 0 for a kind that names no family.
int GetResultSlot(const ResultKey& key);

}  // namespace bw
