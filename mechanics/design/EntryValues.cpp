/*
 * Evaluates results along a chain of members laid end to end, and finds the extremes of a result
 * over one member or a whole chain. Positions count from the start of the chain; LocateOnChain
 * turns them into a member and a distance on it, and the values themselves come from the caller's
 * functions. Extremes are sampled at stations member by member, turned into stresses where the
 * kind asks for it, and then merged with their positions shifted to the chain.
 */
#include "mechanics/design/EntryValues.h"

#include <algorithm>
#include <cmath>

#include "mechanics/along/DiagramTypes.h"
#include "mechanics/results/ResultQuantities.h"

namespace bw {

namespace {

void Pump(const TExtremesSource& source) {
    if (source.pump) source.pump();
}

}  // namespace

// Walks the chain adding up lengths. With lengths 3 and 4, position 5 is 2 along the second
// member, and position 3 is the end of the first, as a shared joint goes to the earlier member. A
// negative position falls on the first member with a negative distance.
bool LocateOnChain(const TEntryChain& chain, double position, int& member, double& local) {
    const size_t n = chain.members.size();
    double before = 0.0;
    for (size_t i = 0; i < n; ++i) {
        double end = before + chain.lengths[i];
        // Only the last member is stretched by the tolerance, so a position rounded slightly past
        // the end is still found; its distance can then exceed the member's length a little.
        if (i + 1 == n) end += kEntryEndTolerance;
        if (!(end < position)) {
            member = chain.members[i];
            local = position - before;
            return true;
        }
        before += chain.lengths[i];
    }
    return false;
}

bool SplitStationsOnChain(const TEntryChain& chain, const std::vector<double>& stations,
                          std::vector<TMemberStations>& list) {
    list.clear();
    for (double s : stations) {
        int member = 0;
        double local = 0.0;
        if (!LocateOnChain(chain, s, member, local)) {
            list.clear();
            return false;
        }
        // Only consecutive stations on one member are grouped. Stations in mixed order give the
        // same member several groups, which keeps the input order when the groups are read one
        // after another.
        if (list.empty() || list.back().member != member) list.push_back({member, {}});
        list.back().stations.push_back(local);
    }
    return true;
}

void EntryValuesAlong(const TEntryChain& chain, const TMemberValuesFn& memberValues, int kind,
                      const std::vector<double>& stations, std::vector<double>& values) {
    // A single member takes its stations as they are, with no check against its length.
    if (chain.members.size() == 1) {
        memberValues(chain.members[0], kind, stations, values);
        return;
    }
    std::vector<TMemberStations> list;
    // If one station lies off the chain, nothing is written, not even for the stations that were
    // found.
    if (!SplitStationsOnChain(chain, stations, list) || list.empty()) return;
    if (values.size() < stations.size()) values.resize(stations.size(), 0.0);
    size_t at = 0;
    for (const TMemberStations& item : list) {
        std::vector<double> scratch(item.stations.size(), 0.0);
        memberValues(item.member, kind, item.stations, scratch);
        // One running index is enough because the groups hold the stations in their original
        // order.
        for (size_t i = 0; i < item.stations.size(); ++i) values[at++] = scratch[i];
    }
}

void DisplayValuesAlong(const TEntryChain& chain, const TMemberValuesFn& memberValues, int kind,
                        const std::vector<double>& stations, std::vector<double>& values) {
    EntryValuesAlong(chain, memberValues, kind, stations, values);
    ApplyDisplaySigns(kind, values);
}

// A position off a chain of several members gives 0 here, whereas EvaluateMemberActions leaves its
// result unchanged.
void DisplayValueAt(const TEntryChain& chain, const TMemberValuesFn& memberValues, int kind,
                    double position, double& result) {
    std::vector<double> values(1, 0.0);
    DisplayValuesAlong(chain, memberValues, kind, {position}, values);
    result = values[0];
}

bool MemberAtPosition(const TEntryChain& chain, double position, int& member, double& local) {
    if (chain.members.size() != 1) return LocateOnChain(chain, position, member, local);
    member = chain.members[0];
    local = position;
    return true;
}

void EvaluateMemberActions(const TEntryChain& chain, const TMemberValuesFn& memberValues, int kind,
                           double position, double& result) {
    int member = 0;
    double local = position;
    if (!MemberAtPosition(chain, position, member, local)) return;
    std::vector<double> values(1, 0.0);
    memberValues(member, kind, {local}, values);
    result = values[0];
}

// Starts with both ends and a point just inside each, then adds stations for each load. Those
// outside the member are dropped, and the list comes back sorted.
std::vector<double> DiagramStationsAlongMember(double length,
                                               const std::vector<TMemberLoadValues>& loads,
                                               int count) {
    const double L = length, e = kDiagramEndShare * L;
    std::vector<double> s = {0.0, e, L - e, L};
    // A load's own stations are kept apart from those already there, not from
    // each other: the pair either side of a point load shows its jump.
    size_t before = 0;
    auto add = [&s, &before, L](double x) {
        if (x < 0.0 || x > L) return;
        for (size_t i = 0; i < before; ++i)
            if (std::fabs(s[i] - x) < kStationSpacing) return;
        s.push_back(x);
    };
    for (const TMemberLoadValues& load : loads) {
        before = s.size();
        const TMemberLoadKind kind = DecodeMemberLoadKind(load.kind);
        if (kind.form == TMemberLoadForm::None) continue;
        if (kind.form != TMemberLoadForm::Distributed) {
            add(load.a - e);
            add(load.a + e);
            continue;
        }
        // The far distance of a distributed load is measured from end 2. For L = 10, a = 2 and
        // load.b = 3 the load covers 2 to 7, and count = 12 gives lround(10 * 5 / 10) = 5 inner
        // stations, 5/6 apart.
        const double a = load.a, b = L - load.b;
        if (a > 0.0) add(a);
        if (b < L) add(b);
        const long n = std::lround((count - 2) * (b - a) / L);
        for (long k = 1; k <= n; ++k) add(a + k * (b - a) / (n + 1));
    }
    std::sort(s.begin(), s.end());
    return s;
}

TResultExtremes ActionExtremes(const TExtremesSource& source, int member, int count, int kind) {
    int type = 0;
    DiagramTypeOfKind(kind, type);
    std::vector<double> stations;
    if (type == kDeflectionDiagram) {
        const double L = source.length(member);
        // At least two stations are needed, or the division by count - 1 below would be by zero. A
        // count of 5 on a length of 8 gives 0, 2, 4, 6 and 8.
        if (count < 2) count = 2;
        for (int i = 1; i <= count; ++i) stations.push_back((i - 1) * L / (count - 1));
    } else {
        stations = source.diagramStations(member, type, count);
    }
    TResultExtremes x;
    if (stations.empty()) return x;
    std::vector<double> values(stations.size(), 0.0);
    source.values(member, kind, stations, values);
    Pump(source);
    x.max = x.min = static_cast<float>(values[0]);
    x.positionOfMax = x.positionOfMin = static_cast<float>(stations[0]);
    x.first = static_cast<float>(values[0]);
    x.last = static_cast<float>(values[stations.size() - 1]);
    // Maximum and minimum both start from the first station, so a value that raises one cannot
    // also lower the other.
    for (size_t i = 1; i < stations.size(); ++i) {
        if (x.max < values[i]) {
            x.max = static_cast<float>(values[i]);
            x.positionOfMax = static_cast<float>(stations[i]);
        } else if (x.min > values[i]) {
            x.min = static_cast<float>(values[i]);
            x.positionOfMin = static_cast<float>(stations[i]);
        }
    }
    return x;
}

TResultExtremes StressExtremes(const TStressSection& section, int stressKind,
                               const TResultExtremes& a) {
    double s1 = StressOfAction(section, stressKind, a.max);
    double s2 = StressOfAction(section, stressKind, a.min);
    // Some kinds reverse the sign, so the largest action can give the smallest stress. For kind 13
    // with Zxt = 2, actions 8 and -6 become -4 and 3, and the swap makes 3 the maximum. Positions
    // and end values are not carried over.
    if (s2 > s1) std::swap(s1, s2);
    TResultExtremes x;
    x.max = static_cast<float>(s1);
    x.min = static_cast<float>(s2);
    return x;
}

// Count comes before member here but after it in ActionExtremes; both are int, so the compiler
// does not notice a swap. The design flag matters only for stress kinds, where it selects the
// section.
TResultExtremes MemberExtremes(const TExtremesSource& source, int count, int member, int kind,
                               bool useDesign) {
    Pump(source);
    if (IsActionStressKind(kind)) {
        const TResultExtremes a = ActionExtremes(source, member, count, ActionKindOfStress(kind));
        return StressExtremes(source.stressSection(member, useDesign), kind, a);
    }
    return ActionExtremes(source, member, count, kind);
}

void DesignMemberActions(const TExtremesSource& source, int count, const TEntryChain& chain,
                         int kind, TResultExtremes& extremes) {
    double s = 0.0;
    TResultExtremes local;
    for (size_t i = 0; i < chain.members.size(); ++i) {
        const int m = chain.members[i];
        local = MemberExtremes(source, count, m, kind, true);
        // Scaling has to come before the comparison, because the factor is asked for per member
        // and may differ along the chain.
        if (IsDeflectionKind(kind)) {
            const double f = source.deflectionScale(m, kind);
            local.max = static_cast<float>(f * local.max);
            local.min = static_cast<float>(f * local.min);
        }
        // The first member is copied whole, which also sets the chain's first value and needs no
        // shift of positions.
        if (i == 0) {
            extremes = local;
        } else {
            // On a tie the earlier member keeps the extreme. With a first length of 3, a maximum
            // 1.5 along the second member is reported at 4.5.
            if (local.max > extremes.max) {
                extremes.max = local.max;
                extremes.positionOfMax = static_cast<float>(local.positionOfMax + s);
            }
            if (local.min < extremes.min) {
                extremes.min = local.min;
                extremes.positionOfMin = static_cast<float>(local.positionOfMin + s);
            }
        }
        s += chain.lengths[i];
    }
    // After the loop this still holds the final member's extremes, whose last value is the one at
    // the chain's end.
    extremes.last = local.last;
}

}  // namespace bw
