#include "results/ResultMaxima.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <optional>
#include <vector>

#include "results/MemberResultsSource.h"
#include "results/ResultsStore.h"
#include "core/containers/Allocation.h"
#include "core/strings/StringLists.h"
#include "mechanics/along/MemberActionsAlong.h"
#include "mechanics/design/EntryValues.h"
#include "mechanics/element/MemberRecovery.h"
#include "mechanics/element/ModelMember.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/records/FrameModel.h"
#include "platform/MessageBox.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

using TMaxima = std::array<double, kFamilyMaximaCount>;

// The record entry of each action and deflection kind along a member: 1 bending moments,
// 2 shears, 3 deflections, 4 axial forces, 5 torques. The global moments ("Mx", "My",
// "Mz") follow from "Tx'", "My'" and "Mz'" and count as bending moments too.
struct TKindEntry {
    int kind;
    int entry;
};
constexpr TKindEntry kAlongKinds[] = {
    {1, 4},  {2, 2},  {3, 2},  {4, 5},  {5, 1},  {6, 1},  // "Px'" "Vy'" "Vz'" "Tx'" "My'" "Mz'"
    {19, 3}, {20, 3}, {21, 3},                             // "dx'" "dy'" "dz'"
};
constexpr int kBendingEntry = 1;
// Stresses are one action over a section value, constant along the member, so their
// largest magnitude is that of the largest action.
struct TEntryKinds {
    int entry;
    std::vector<int> kinds;
};
const std::vector<TEntryKinds>& StressKinds() {
    static const std::vector<TEntryKinds> table = {
        {6, {11, 12, 13, 14}},  // "Sby'" left and right, "Sbz'" top and bottom
        {7, {8, 9}},            // "Sy'", "Sz'"
        {8, {7}},               // "Sx'"
    };
    return table;
}

ResultKey KeyOfSlot(int family, int index) {
    switch (family) {
        case ResultFamily::Nonlinear: return ResultKey{0, 1, index};
        case ResultFamily::Modes: return ResultKey{1, 0, index};
        case ResultFamily::TimeHistory: return ResultKey{2, 0, index};
        default: return ResultKey{0, 0, index};
    }
}

double Norm3(const float* v) {
    return std::sqrt(double(v[0]) * v[0] + double(v[1]) * v[1] + double(v[2]) * v[2]);
}

void Raise(double& maximum, double value) {
    if (std::isfinite(value)) maximum = std::max(maximum, std::fabs(value));
}

// The largest finite magnitude among the values (0 for none). A NaN never wins the plain
// comparison; only an infinity among them needs the test value by value.
double LargestMagnitude(const std::vector<double>& values) {
    double largest = 0.0;
    for (double x : values) {
        const double a = std::fabs(x);
        if (a > largest) largest = a;
    }
    if (std::isfinite(largest)) return largest;
    largest = 0.0;
    for (double x : values) Raise(largest, x);
    return largest;
}

// The family's largest joint translation, reaction force and reaction moment.
void JointMaxima(TResultFamily& f) {
    double displacement = 0.0, force = 0.0, moment = 0.0;
    for (const TResultSlot& slot : f.slots) {
        for (std::size_t j = 0; j + 6 <= slot.displacements.size(); j += 6) {
            displacement = std::max(displacement, Norm3(&slot.displacements[j]));
            if (j + 6 <= slot.reactions.size()) {
                force = std::max(force, Norm3(&slot.reactions[j]));
                moment = std::max(moment, Norm3(&slot.reactions[j + 3]));
            }
        }
    }
    f.largestDisplacement = displacement;
    f.largestReactionForce = force;
    f.largestReactionMoment = moment;
}

bool Measurable(const TFrameModel& model, int member) {
    const TMember& r = model.Members.At(member);
    return IsAnalysedElement(r, model.Joints.Count()) && r.Length > 0.0;
}

// The diagram's stations merged with evenly spaced ones, each once.
std::vector<double> MaximaStations(double length, const std::vector<TMemberLoadValues>& loads) {
    std::vector<double> s = DiagramStationsAlongMember(length, loads, kMaximaStations);
    for (int i = 0; i < kMaximaStations; ++i) s.push_back(length * i / (kMaximaStations - 1));
    std::sort(s.begin(), s.end());
    const double apart = 1e-9 * length;
    s.erase(std::unique(s.begin(), s.end(), [apart](double a, double b) { return b - a <= apart; }), s.end());
    return s;
}

// The record's entries along one member for one result; values: room by kind.
void AlongMaxima(const TMemberActionsAlong& along, std::array<std::vector<double>, 22>& values, TMaxima& maxima) {
    const std::vector<double> stations = MaximaStations(along.Inputs().element.length, along.Inputs().memberLoads);
    std::array<double, 7> largestAction{};  // by action kind 1..6
    for (const TKindEntry& e : kAlongKinds) {
        std::vector<double>& v = values[e.kind];
        v.assign(stations.size(), 0.0);
        along.Values(e.kind, stations, v);
        const double largest = LargestMagnitude(v);
        Raise(maxima[e.entry - 1], largest);
        if (e.kind <= 6) largestAction[e.kind] = largest;
    }
    along.ToGlobalMoments(values[4], values[5], values[6]);
    for (int kind = 4; kind <= 6; ++kind) Raise(maxima[kBendingEntry - 1], LargestMagnitude(values[kind]));
    for (const TEntryKinds& e : StressKinds()) {
        for (int kind : e.kinds) {
            Raise(maxima[e.entry - 1],
                  StressOfAction(along.Inputs().stressSection, kind, largestAction[ActionKindOfStress(kind)]));
        }
    }
}

// The record's entries over every member of every slot of the family; what a member's
// values share between the slots is read once. Each worker keeps its own maxima of the
// members it takes; the largest of them are the same whichever worker took which member.
void MemberMaxima(const TFrameModel& model, const TSectionLibrary& sections, const TResultsStore& store, int family,
                  TMaxima& maxima, const TWorkerPool& workers) {
    const TStoreResultsSource source(model, store);
    const int members = std::min(model.Members.Count(), store.MemberCount());
    const int slots = store.Family(family).slotCount;
    std::vector<std::optional<TCaseLoadIndex>> loads(static_cast<std::size_t>(std::max(slots, 0)));
    for (int s = 1; s <= slots; ++s) {
        const ResultKey key = KeyOfSlot(family, s);
        if (const TLoadCase* loadCase = IsStaticKey(key) ? StaticLoadCaseOf(model, key.index) : nullptr)
            loads[s - 1].emplace(*loadCase, members);
    }
    struct TWorkerMaxima {
        TMaxima maxima{};
        std::array<std::vector<double>, 22> values;  // by kind
    };
    std::vector<TWorkerMaxima> perWorker(static_cast<std::size_t>(workers.Threads()));
    constexpr int kMembersTakenAtOnce = 32;
    workers.ForChunks(members, kMembersTakenAtOnce, [&](int begin, int end, int worker) {
        TWorkerMaxima& w = perWorker[worker];
        for (int m = begin + 1; m <= end; ++m) {
            if (!Measurable(model, m)) continue;
            const TMemberResultInputs member = MemberInputsOf(model, sections, source, m);
            for (int s = 1; s <= slots; ++s) {
                TMemberResultInputs in = member;
                SetResultInputs(model, source, KeyOfSlot(family, s), m, in, loads[s - 1] ? &*loads[s - 1] : nullptr);
                AlongMaxima(TMemberActionsAlong(std::move(in)), w.values, w.maxima);
            }
        }
    });
    for (const TWorkerMaxima& w : perWorker) {
        for (std::size_t k = 0; k < maxima.size(); ++k) maxima[k] = std::max(maxima[k], w.maxima[k]);
    }
}

// Entries 1, 2, 4 and 5 from the stored end actions alone.
void EndValueMaxima(const TResultFamily& f, TMaxima& maxima) {
    for (const TResultSlot& slot : f.slots) {
        for (std::size_t m = 0; m + 12 <= slot.memberActions.size(); m += 12) {
            for (int end = 0; end < 2; ++end) {
                const float* a = &slot.memberActions[m + 6 * end];
                Raise(maxima[0], a[4]);
                Raise(maxima[0], a[5]);
                Raise(maxima[1], a[1]);
                Raise(maxima[1], a[2]);
                Raise(maxima[3], a[0]);
                Raise(maxima[4], a[3]);
            }
        }
    }
}

// The families whose results share the family's record: linear and nonlinear static
// results are drawn to one scale. The family itself counts present or not (the pass runs
// before its solution marks it present).
std::vector<int> SharingFamilies(const TResultsStore& store, int family) {
    std::vector<int> out = {family};
    const int partner = family == ResultFamily::Static      ? ResultFamily::Nonlinear
                        : family == ResultFamily::Nonlinear ? ResultFamily::Static
                                                            : -1;
    if (partner >= 0 && store.IsFamilyPresent(partner)) out.push_back(partner);
    return out;
}

int RecordFamily(int family) { return family == ResultFamily::Nonlinear ? ResultFamily::Static : family; }

void StoreMaxima(TResultsStore& store, int family, const TMaxima& maxima) {
    for (int k = 1; k <= kFamilyMaximaCount; ++k) store.SetMaximum(RecordFamily(family), k, maxima[k - 1]);
}

bool ValidFamily(int family) { return family >= 0 && family < kResultFamilyCount; }

}  // namespace

int Findmaxdisps(const TFrameModel& model, const TSectionLibrary& sections, TResultsStore& store, int family,
                 const TWorkerPool& workers) {
    if (!ValidFamily(family)) return 0;
    try {
        TMaxima maxima{};
        for (int f : SharingFamilies(store, family)) {
            JointMaxima(store.Family(f));
            MemberMaxima(model, sections, store, f, maxima, workers);
            maxima[2] = std::max(maxima[2], store.Family(f).largestDisplacement);
        }
        maxima[8] = 0.0;
        StoreMaxima(store, family, maxima);
        return 0;
    } catch (const std::bad_alloc&) {
        store.FreeFamily(family);
        plat::ShowWarning(GetStrMenuText(texts::AnalysisMessages::OutOfMemory),
                          GetStrMenuText(texts::AnalysisMessages::Caption));
        return kErrorOutOfMemory;
    }
}

void Findmaxdisps(TResultsStore& store, int family) {
    if (!ValidFamily(family)) return;
    TMaxima maxima{};
    for (int f : SharingFamilies(store, family)) {
        JointMaxima(store.Family(f));
        EndValueMaxima(store.Family(f), maxima);
        maxima[2] = std::max(maxima[2], store.Family(f).largestDisplacement);
    }
    StoreMaxima(store, family, maxima);
}

}  // namespace bw
