#include "model/loads/TimeHistoryCases.h"

#include "model/records/Renumbering.h"

namespace bw {

bool TTimeHistoryCaseList::RemoveJoint(int32_t j) {
    bool changed = false;
    for (int c = 1; c <= Count(); ++c)
        changed = RemoveAndRenumber(Case(c).Loads, j, [](TTimeHistoryLoad& l) -> int32_t& { return l.Joint; }) ||
                  changed;
    return changed;
}

int TTimeHistoryCaseList::ErrorSum() const {
    int sum = Cases.ErrorCode() + Cases.Items.ErrorCode();
    for (int c = 1; c <= Count(); ++c) sum += Case(c).Loads.ErrorCode();
    return sum;
}

int TTimeHistoryCaseList::TakeErrors() {
    int sum = Cases.ErrorCode() + Cases.Items.TakeErrorCode();
    Cases.ClearErrorCode();
    for (int c = 1; c <= Count(); ++c) sum += Case(c).Loads.TakeErrorCode();
    return sum;
}

}  // namespace bw
