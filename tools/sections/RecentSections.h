#pragma once
// The sections given to members most recently, newest first, for one-click assignment.
// Held in memory only; rebuilt from the members when a model is opened or generated.
#include <cstddef>
#include <deque>

#include "sections/SectionRef.h"

namespace bw {

class TFrameModel;
class TSectionLibrary;

class TRecentSections {
public:
    static constexpr int kCapacity = 10;

    // Moves the pair to the front, dropping the oldest when the list is full; false when
    // it already stood first or names no section (a number not positive).
    bool Push(SectionRef ref);
    // From the members in number order: the last member's section stands first.
    void Rebuild(const TFrameModel& model);
    // Removes every pair that names no section of the library.
    void Purge(const TSectionLibrary& library);
    void Clear() { pairs_.clear(); }

    int Count() const { return static_cast<int>(pairs_.size()); }
    // Pair k, 1-based from the front.
    SectionRef At(int k) const { return pairs_.at(static_cast<std::size_t>(k - 1)); }

private:
    std::deque<SectionRef> pairs_;
};

}  // namespace bw
