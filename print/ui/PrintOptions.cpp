/*
 * Finds a result key's selection through its slot number and takes the offered keys from
 * StaticCaseKeys.
 */
#include "print/ui/PrintOptions.h"

#include "results/ResultsStore.h"
#include "results/ResultKeyNames.h"

namespace bw {

// A slot outside 1..170 counts as not selected.
bool TPrintOptions::KeySelected(const ResultKey& key) const { return SlotSelected(GetResultSlot(key)); }

std::vector<ResultKey> PrintResultKeys(const TFrameModel& model, const TResultsStore& store) {
    return StaticCaseKeys(model, store);
}

}  // namespace bw
