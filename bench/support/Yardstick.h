#pragma once
// Our code timed beside a yardstick doing the same work in the same run, so that a loaded
// machine moves both and leaves their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bw::bench {

// Seconds `work` takes.
template <class Work>
double SecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A yardstick that answers the seconds it took; its mean time is the counter `name`, ours
// over it the counter `ratio`.
struct TYardstick {
    std::string name;
    std::string ratio;
    std::function<double()> seconds;
};

// `ours` and each yardstick in turn in every iteration, all timed; ours (which answers
// the seconds it took) is the benchmark's (manual) time.
template <class Ours>
void TimeAgainstYardsticks(benchmark::State& state, Ours&& ours, const std::vector<TYardstick>& yardsticks) {
    double mine = 0.0;
    std::vector<double> theirs(yardsticks.size(), 0.0);
    for (auto _ : state) {
        const double t = ours();
        state.SetIterationTime(t);
        mine += t;
        for (std::size_t i = 0; i < yardsticks.size(); ++i) theirs[i] += yardsticks[i].seconds();
    }
    for (std::size_t i = 0; i < yardsticks.size(); ++i) {
        if (state.iterations() > 0) state.counters[yardsticks[i].name] = theirs[i] / static_cast<double>(state.iterations());
        if (theirs[i] > 0.0) state.counters[yardsticks[i].ratio] = mine / theirs[i];
    }
}

// `ours` and `yardstick` answer the seconds they took, one after the other in every
// iteration; ours is the benchmark's (manual) time. Counters: `name` (the yardstick's
// mean time in seconds) and ratio (ours over the yardstick).
template <class Ours, class Theirs>
void TimeAgainstYardstick(benchmark::State& state, const std::string& name, Ours&& ours, Theirs&& yardstick) {
    TimeAgainstYardsticks(state, ours, {{name, "ratio", std::ref(yardstick)}});
}

// Each iteration runs `ours` and then `yardstick`, timing both; `name` names the
// yardstick, whose mean time is the counter <name>_s.
template <class Ours, class Theirs>
void TimeAgainst(benchmark::State& state, const std::string& name, Ours&& ours, Theirs&& yardstick) {
    TimeAgainstYardstick(
        state, name + "_s", [&] { return SecondsOf(ours); }, [&] { return SecondsOf(yardstick); });
}

}  // namespace bw::bench
