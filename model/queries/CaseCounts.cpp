/*
 * Adds up loads over the static cases and answers, for a case family, how many cases it has and
 * whether one of them takes part. Each call reads the model's lists afresh, and case numbers run
 * from 1.
 */
#include "model/queries/CaseCounts.h"

#include "model/records/FrameModel.h"

namespace bw {

int TotalJointLoads(const TFrameModel& model) {
    int n = 0;
    for (int c = 1; c <= model.LoadCases.Count(); ++c) n += model.LoadCases.Case(c).JointLoads.Count();
    return n;
}

int TotalMemberLoads(const TFrameModel& model) {
    int n = 0;
    for (int c = 1; c <= model.LoadCases.Count(); ++c) n += model.LoadCases.Case(c).MemberLoads.Count();
    return n;
}

int TotalThermalLoads(const TFrameModel& model) {
    int n = 0;
    for (int c = 1; c <= model.LoadCases.Count(); ++c) n += model.LoadCases.Case(c).ThermalLoads.Count();
    return n;
}

int CountCases(const TFrameModel& model, int family) {
    switch (family) {
        case 0: return model.LoadCases.Count();
        case 1: return model.DynamicCaseCount;
        case 2: return model.TimeHistoryCases.Count();
        default: return 0;
    }
}

// For families 0 and 2 the range test stands before Case(index) in the && chain, so with 3 static
// cases index 4 gives 0 without the list being read. subKind has no influence on the result.
int CaseSelectionKind(const TFrameModel& model, int kind, int /*subKind*/, int index) {
    const TLoadCaseList& statics = model.LoadCases;
    const TTimeHistoryCaseList& histories = model.TimeHistoryCases;
    if (kind == 0) return index >= 1 && index <= statics.Count() ? statics.Case(index).Active : 0;
    if (kind == 1) return 1;
    if (kind == 2) return index >= 1 && index <= histories.Count() ? histories.Case(index).Activity : 0;
    return 0;
}

}  // namespace bw
