// Throughput of the number texts every table, report and exchange file goes through.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/numbers/NumberFormat.h"

namespace {

// Values of engineering size, 1e-6 to 1e8, of both signs and with full mantissas.
std::vector<double> SampleValues() {
    std::vector<double> values;
    double v = 1.2345678901234567e-6;
    const double step = -std::pow(10.0, 14.0 / 256.0);
    for (int i = 0; i < 256; ++i, v *= step) values.push_back(v);
    return values;
}

std::vector<std::string> SampleTexts(int decimals, int mode) {
    std::vector<std::string> texts;
    for (double v : SampleValues()) texts.push_back(bw::FormatReal(v, decimals, mode));
    return texts;
}

// Applies `work` to the items in turn, one per iteration.
template <class Item, class Work>
void Cycle(benchmark::State& state, const std::vector<Item>& items, Work work) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(work(items[i++ % items.size()]));
    state.SetItemsProcessed(state.iterations());
}

void BM_FormatRealFixed(benchmark::State& state) {
    Cycle(state, SampleValues(), [](double v) { return bw::FormatReal(v, 3, 1); });
}
BENCHMARK(BM_FormatRealFixed);

void BM_FormatRealScientific(benchmark::State& state) {
    Cycle(state, SampleValues(), [](double v) { return bw::FormatReal(v, 6, 0); });
}
BENCHMARK(BM_FormatRealScientific);

void BM_FormatRealLocaleFree(benchmark::State& state) {
    Cycle(state, SampleValues(), [](double v) { return bw::FormatRealLocaleFree(v, true); });
}
BENCHMARK(BM_FormatRealLocaleFree);

void BM_ParseRealScientific(benchmark::State& state) {
    Cycle(state, SampleTexts(6, 0), [](const std::string& t) { return bw::ParseReal(t); });
}
BENCHMARK(BM_ParseRealScientific);

void BM_ParseRealWithDecimalComma(benchmark::State& state) {
    bw::SetUserDecimalComma(true);
    bw::SetDisplayNumberMode(1);
    const std::vector<std::string> texts = SampleTexts(4, 1);
    Cycle(state, texts, [](const std::string& t) { return bw::ParseReal(t); });
    bw::SetUserDecimalComma(false);
}
BENCHMARK(BM_ParseRealWithDecimalComma);

void BM_ParseRealLocaleFree(benchmark::State& state) {
    std::vector<std::string> texts;
    for (double v : SampleValues()) texts.push_back(bw::FormatRealLocaleFree(v, false));
    Cycle(state, texts, [](const std::string& t) {
        double value = 0;
        bw::ParseRealLocaleFree(t, value);
        return value;
    });
}
BENCHMARK(BM_ParseRealLocaleFree);

}  // namespace
