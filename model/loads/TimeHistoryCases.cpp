#include "model/loads/TimeHistoryCases.h"

namespace bw {

bool TTimeHistoryCaseList::RemoveJoint(int32_t j) {
    bool changed = false;
    for (int c = 1; c <= Count(); ++c) {
        TRecordList<TTimeHistoryLoad>& loads = Case(c).Loads;
        for (int i = loads.Count(); i >= 1; --i) {
            int32_t& joint = loads.At(i).Joint;
            if (joint == j) {
                loads.RemoveAt(i, 1);
                changed = true;
            } else if (joint > j) {
                --joint;
                changed = true;
            }
        }
    }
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
