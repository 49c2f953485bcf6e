#pragma once
// The tab stops of a paragraph being edited: at most 32 distinct positions in twips,
// kept in ascending order.
#include <vector>

namespace bw {

class TTabStops {
public:
    static constexpr int kMax = 32;

    TTabStops() = default;
    // The first kMax distinct positions of `positions`.
    explicit TTabStops(const std::vector<int>& positions);

    enum class TAdd { Added, AlreadySet, Full };
    // A full list takes no more; a position already set is not set twice.
    TAdd Add(int position);
    // False when the position is not set.
    bool Remove(int position);
    void Clear() { positions_.clear(); }

    const std::vector<int>& Positions() const { return positions_; }
    int Count() const { return static_cast<int>(positions_.size()); }
    bool Empty() const { return positions_.empty(); }

private:
    std::vector<int> positions_;
};

}  // namespace bw
