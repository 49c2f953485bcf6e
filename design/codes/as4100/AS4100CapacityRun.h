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

namespace as4100row {

constexpr int SummaryMsx = 463;
constexpr int SummaryMbx = 464;
constexpr int SummaryVvx = 465;
constexpr int SummaryNs = 466;
constexpr int SummaryNcx = 467;
constexpr int SummaryNt = 468;
constexpr int SummaryMrx = 469;
constexpr int SummaryMox = 470;
constexpr int SummaryMix = 471;
constexpr int SummaryNombx = 472;
constexpr int SectionDimensions = 473;
constexpr int MajorProperties = 474;
constexpr int MajorPropertiesUnsymmetric = 475;
constexpr int MinorProperties = 476;
constexpr int MinorPropertiesUnsymmetric = 477;
constexpr int TorsionProperties = 478;
constexpr int MajorEffectiveModulus = 479;
constexpr int MinorEffectiveModulus = 480;
constexpr int YieldStresses = 481;
constexpr int SummaryMsy = 527;
constexpr int SummaryVvy = 528;
constexpr int SummaryNcy = 529;
constexpr int SummaryMry = 530;
constexpr int SummaryMiy = 531;
constexpr int SummaryNomby = 532;

}  // namespace as4100row

namespace as4100run {

enum Line : int {
    ComputeSectionProperties = 1, EffectiveAreaAndFormFactor, MajorSlenderness, MinorSlenderness,
    SectionProperties, MomentCapacity, MajorSectionCapacity, MajorMemberCapacity, MinorSectionCapacity,
    ShearCapacity, CompressiveCapacity, TensileCapacity, CombinedActions, CapacitySummary, Compact, NonCompact,
    Slender,
};

std::string LineText(int item);

}  // namespace as4100run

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
