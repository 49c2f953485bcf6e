#pragma once
// What the AIJ checker reads of the model, its results and the member actions for one
// design entry and one load case.
#include "design/codes/aij/AijAllowables.h"
#include "design/codes/aij/AijCheckKinds.h"
#include "mechanics/results/ResultKey.h"

namespace bw {
struct TCheckContext;
struct TDesignRecord;
}  // namespace bw

namespace bw::aij {

// The record's section properties, grade, strengths, lengths and holes.
TAijMemberInput AijMemberInputOf(const TCheckContext& ctx, const TDesignRecord& record);
// End-action values 6 and 12 of the entry and the largest Mz' along it.
TAijMajorMoments AijMajorMomentsOf(const TCheckContext& ctx, int entry, const ResultKey& key);
TAijCaseInput AijCaseInputOf(const TCheckContext& ctx, int entry, const ResultKey& key);

}  // namespace bw::aij
