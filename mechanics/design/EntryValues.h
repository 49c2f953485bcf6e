#pragma once
// Result values along design entries: a design member (a chain of connected
// collinear members) or a single member, with distances measured along the
// whole entry; the value at one position; and the extremes of a result kind
// along a member and along an entry, with their positions, for the design
// checks and the Find Members dialog.
//
// The member values themselves come from a callback (in the program, the
// values along members of the results), so the chain logic is testable alone.
#include <functional>
#include <vector>

#include "mechanics/along/MemberStresses.h"
#include "mechanics/element/MemberLoads.h"

namespace bw {

// A station this close past the last member's end still lies on the entry.
constexpr double kEntryEndTolerance = 1e-7;
// Stations this share of the length before and after a point show a jump there.
constexpr double kDiagramEndShare = 5e-6;
// Stations closer than this (metres) are one station.
constexpr double kStationSpacing = 0.001;

struct TEntryChain {
    std::vector<int> members;     // in chain order
    std::vector<double> lengths;  // the members' stored lengths
};

// The first member whose cumulative end is not less than the position, and the
// position minus the lengths before it; false beyond the entry.
bool LocateOnChain(const TEntryChain& chain, double position, int& member, double& local);

struct TMemberStations {
    int member = 0;
    std::vector<double> stations;  // from the member's own end 1
};
// Ascending stations over the chain's members, one item per member that gets
// any; false (list emptied) when a station lies beyond the entry.
bool SplitStationsOnChain(const TEntryChain& chain, const std::vector<double>& stations,
                          std::vector<TMemberStations>& list);

// out[i] := the value of `kind` of `member` at stations[i] (out has room).
using TMemberValuesFn = std::function<void(int member, int kind, const std::vector<double>& stations,
                                           std::vector<double>& out)>;

// values: one per station in station order, raw (no display sign); nothing is
// written when a station lies beyond the entry.
void EntryValuesAlong(const TEntryChain& chain, const TMemberValuesFn& memberValues, int kind,
                      const std::vector<double>& stations, std::vector<double>& values);
// The same with the display signs, magnitudes below 1e-8 shown as 0.
void DisplayValuesAlong(const TEntryChain& chain, const TMemberValuesFn& memberValues, int kind,
                        const std::vector<double>& stations, std::vector<double>& values);
void DisplayValueAt(const TEntryChain& chain, const TMemberValuesFn& memberValues, int kind,
                    double position, double& result);
// The member of the chain at a position and the position along it (a chain of one member
// takes any position as its own); false beyond the entry.
bool MemberAtPosition(const TEntryChain& chain, double position, int& member, double& local);
// The raw value at one position; result unchanged beyond the entry.
void EvaluateMemberActions(const TEntryChain& chain, const TMemberValuesFn& memberValues, int kind,
                           double position, double& result);

// The stations of the plot's diagrams along one member: 0, 5e-6 L, L - 5e-6 L
// and L; 5e-6 L either side of each point load or moment; the ends of each
// distributed load inside the member with round((count - 2)(b - a)/L) evenly
// spaced stations between them; no load's station within 0.001 m of a station
// that was there before that load.
std::vector<double> DiagramStationsAlongMember(double length,
                                               const std::vector<TMemberLoadValues>& loads,
                                               int count);

struct TResultExtremes {
    float max = 0.0f, min = 0.0f;
    float positionOfMax = 0.0f, positionOfMin = 0.0f;
    float first = 0.0f, last = 0.0f;
};

// What the extremes read besides the member values.
struct TExtremesSource {
    TMemberValuesFn values;
    std::function<double(int member)> length;  // stored member length
    // Stations for a diagram type along one member.
    std::function<std::vector<double>(int member, int type, int count)> diagramStations;
    // The stress section of the member: the design record's section when
    // useDesign is set and the member's entry has a stored design record,
    // otherwise the analysis section.
    std::function<TStressSection(int member, bool useDesign)> stressSection;
    // Member stiffness over design-section stiffness for deflection kinds 19-21
    // (E A, E Ix, E Iy).
    std::function<double(int member, int kind)> deflectionScale;
    std::function<void()> pump;  // keeps the interface alive in long runs
};

TResultExtremes ActionExtremes(const TExtremesSource& source, int member, int count, int kind);
// Stress extremes of action extremes: the larger stress as max; positions and
// end values 0.
TResultExtremes StressExtremes(const TStressSection& section, int stressKind,
                               const TResultExtremes& actionExtremes);
TResultExtremes MemberExtremes(const TExtremesSource& source, int count, int member, int kind,
                               bool useDesign);
// Along the chain: positions from the chain's start, an earlier member keeps a
// tie, deflections rescaled to the design section.
void DesignMemberActions(const TExtremesSource& source, int count, const TEntryChain& chain,
                         int kind, TResultExtremes& extremes);

}  // namespace bw
