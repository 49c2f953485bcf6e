// Throughput of the number texts every table, report and exchange file goes through, each
// against the standard library's nearest equivalent on the same values (snprintf,
// to_chars, strtod, from_chars) in the same run: counters std_s and ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/Yardstick.h"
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

// Each iteration formats or parses every item: ours, then the standard library's nearest
// equivalent on the same items (yardstick "std").
template <class Item, class Ours, class Theirs>
void Cycle(benchmark::State& state, const std::vector<Item>& items, Ours ours, Theirs theirs) {
    bw::bench::TimeAgainst(
        state, "std", [&] { for (const Item& item : items) benchmark::DoNotOptimize(ours(item)); },
        [&] { for (const Item& item : items) benchmark::DoNotOptimize(theirs(item)); });
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(items.size()));
}

std::string Printed(const char* format, double v) {
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// The shortest text that reads back as the value.
std::string Shortest(double v) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

double Scanned(const std::string& t) {
    double value = 0;
    std::from_chars(t.data(), t.data() + t.size(), value);
    return value;
}

void BM_FormatRealFixed(benchmark::State& state) {
    Cycle(state, SampleValues(), [](double v) { return bw::FormatReal(v, 3, 1); },
          [](double v) { return Printed("%.3f", v); });
}
BENCHMARK(BM_FormatRealFixed)->UseManualTime();

void BM_FormatRealScientific(benchmark::State& state) {
    Cycle(state, SampleValues(), [](double v) { return bw::FormatReal(v, 6, 0); },
          [](double v) { return Printed("%.6E", v); });
}
BENCHMARK(BM_FormatRealScientific)->UseManualTime();

void BM_FormatRealLocaleFree(benchmark::State& state) {
    Cycle(state, SampleValues(), [](double v) { return bw::FormatRealLocaleFree(v, true); }, Shortest);
}
BENCHMARK(BM_FormatRealLocaleFree)->UseManualTime();

void BM_ParseRealScientific(benchmark::State& state) {
    Cycle(state, SampleTexts(6, 0), [](const std::string& t) { return bw::ParseReal(t); },
          [](const std::string& t) { return std::strtod(t.c_str(), nullptr); });
}
BENCHMARK(BM_ParseRealScientific)->UseManualTime();

// The yardstick reads the same texts with the comma turned back into a point.
void BM_ParseRealWithDecimalComma(benchmark::State& state) {
    bw::SetUserDecimalComma(true);
    bw::SetDisplayNumberMode(1);
    const std::vector<std::string> texts = SampleTexts(4, 1);
    Cycle(state, texts, [](const std::string& t) { return bw::ParseReal(t); },
          [](std::string t) {
              std::replace(t.begin(), t.end(), ',', '.');
              return Scanned(t);
          });
    bw::SetUserDecimalComma(false);
}
BENCHMARK(BM_ParseRealWithDecimalComma)->UseManualTime();

void BM_ParseRealLocaleFree(benchmark::State& state) {
    std::vector<std::string> texts;
    for (double v : SampleValues()) texts.push_back(bw::FormatRealLocaleFree(v, false));
    Cycle(
        state, texts,
        [](const std::string& t) {
            double value = 0;
            bw::ParseRealLocaleFree(t, value);
            return value;
        },
        Scanned);
}
BENCHMARK(BM_ParseRealLocaleFree)->UseManualTime();

}  // namespace
