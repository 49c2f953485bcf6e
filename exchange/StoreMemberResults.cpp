#include "exchange/StoreMemberResults.h"

namespace bw {

namespace {

// n values of item i (from 1) of a slot array, when the array holds them.
template <class Out>
bool CopyItem(const std::vector<float>& values, int i, std::size_t n, Out& out) {
    if (i < 1 || static_cast<std::size_t>(i) * n > values.size()) return false;
    for (std::size_t k = 0; k < n; ++k) out[k] = values[n * static_cast<std::size_t>(i - 1) + k];
    return true;
}

}  // namespace

bool TStoreMemberResults::EndActions(const ResultKey& key, int member, TVector12& out) const {
    const TResultSlot* slot = store_.SlotFor(key);
    return slot != nullptr && CopyItem(slot->memberActions, member, 12, out);
}

bool TStoreMemberResults::Shape(const ResultKey& key, int member, TMemberShape& out) const {
    const TResultSlot* slot = store_.SlotFor(key);
    return slot != nullptr && CopyItem(slot->memberShapes, member, 16, out);
}

bool TStoreMemberResults::JointDisplacements(const ResultKey& key, int joint, double out[6]) const {
    const TResultSlot* slot = store_.SlotFor(key);
    return slot != nullptr && CopyItem(slot->displacements, joint, 6, out);
}

}  // namespace bw
