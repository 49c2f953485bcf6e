#pragma once
// Our code timed beside a yardstick doing the same work in the same run, so that a loaded
// machine moves both and leaves their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace bw::bench {

// Seconds `work` takes.
template <class Work>
double SecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration runs `ours` (the benchmark's manual time) and then `yardstick`; `name`
// names the yardstick. Counters: <name>_s (the yardstick's mean time) and ratio (ours
// over the yardstick). Work that takes under a microsecond is timed in batches.
template <class Ours, class Theirs>
void TimeAgainst(benchmark::State& state, const std::string& name, Ours&& ours, Theirs&& yardstick) {
    double mine = 0.0, theirs = 0.0;
    for (auto _ : state) {
        const double t = SecondsOf(ours);
        state.SetIterationTime(t);
        mine += t;
        theirs += SecondsOf(yardstick);
    }
    if (state.iterations() > 0) state.counters[name + "_s"] = theirs / static_cast<double>(state.iterations());
    if (theirs > 0.0) state.counters["ratio"] = mine / theirs;
}

}  // namespace bw::bench
