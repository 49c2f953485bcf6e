#pragma once
// The capacity run of one member: which of the section and member capacities the requested
// check kinds need, and the two blocks of the log that sum up the member's section
// properties and its capacities.
#include <cstdint>
#include <string>

namespace bw {

class TAS4100Checker;
class TAS4100Log;
struct TAS4100Capacities;
struct TAS4100Section;

// The capacities worked out before the combined actions, in the order of the run.
enum class TCapacity : int { Msx, Mbx, Msy, Vvx, Vvy, Ns, Ncx, Ncy, Nt };

// Bit k for check kind k.
bool AnyCombinedKind(uint32_t kinds);

// The capacities the kinds of the set compare with, and those that these are worked out
// from: a kind requested alone gets every value it reads as a run of all kinds gives it.
// Any combined kind needs them all.
class TCapacityNeeds {
public:
    explicit TCapacityNeeds(uint32_t kinds);
    bool Has(TCapacity c) const { return (bits_ >> static_cast<int>(c)) & 1u; }

private:
    uint32_t bits_ = 0;
};

// The "Section Properties " block: dimensions, section constants, the effective moduli with
// their classes, the yield stresses and the form factor.
void LogSectionProperties(const TAS4100Log& log, const TAS4100Section& section, const TAS4100Capacities& c);

// The "Member Capacity Summary" block: the elastic buckling loads, then each capacity that
// a requested kind compares with, times the checker's capacity factor of that kind.
void LogCapacitySummary(const TAS4100Log& log, const TAS4100Checker& checker, const TAS4100Capacities& c,
                        uint32_t kinds);

}  // namespace bw
