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

// `ours` and `yardstick` answer the seconds they took, one after the other in every
// iteration; ours is the benchmark's (manual) time. Counters: `name` (the yardstick's
// mean time in seconds) and ratio (ours over the yardstick).
template <class Ours, class Theirs>
void TimeAgainstYardstick(benchmark::State& state, const std::string& name, Ours&& ours, Theirs&& yardstick) {
    double mine = 0.0, theirs = 0.0;
    for (auto _ : state) {
        const double t = ours();
        state.SetIterationTime(t);
        mine += t;
        theirs += yardstick();
    }
    if (state.iterations() > 0) state.counters[name] = theirs / static_cast<double>(state.iterations());
    if (theirs > 0.0) state.counters["ratio"] = mine / theirs;
}

// Each iteration runs `ours` and then `yardstick`, timing both; `name` names the
// yardstick, whose mean time is the counter <name>_s.
template <class Ours, class Theirs>
void TimeAgainst(benchmark::State& state, const std::string& name, Ours&& ours, Theirs&& yardstick) {
    TimeAgainstYardstick(
        state, name + "_s", [&] { return SecondsOf(ours); }, [&] { return SecondsOf(yardstick); });
}

}  // namespace bw::bench
