#include "model/steps/StageTable.h"

#include <new>

namespace bw {

template <class T>
bool TStage::Grow(std::vector<T>& list, int n, const T& value) {
    if (n < 0) return false;
    try {
        list.insert(list.end(), static_cast<std::size_t>(n), value);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

template bool TStage::Grow(std::vector<std::pair<double, double>>&, int, const std::pair<double, double>&);
template bool TStage::Grow(std::vector<uint8_t>&, int, const uint8_t&);
template bool TStage::Grow(std::vector<int16_t>&, int, const int16_t&);
template bool TStage::Grow(std::vector<std::pair<int32_t, int32_t>>&, int, const std::pair<int32_t, int32_t>&);

int TStageTable::AddStage(const std::string& name) {
    if (count_ >= kSlots) return 0;
    auto stage = std::unique_ptr<TStage>(new (std::nothrow) TStage);
    if (!stage) return 0;
    try {
        stage->Name = name;
    } catch (const std::bad_alloc&) {
        return 0;
    }
    slots_[count_] = std::move(stage);
    return ++count_;
}

void TStageTable::Clear() {
    for (int n = 1; n <= count_; ++n) slots_[n - 1].reset();
    count_ = 0;
}

}  // namespace bw
