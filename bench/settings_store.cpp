// Reading and rewriting a settings file whose keys hold very many values or sub-keys:
// both should grow in proportion to the file. The yardstick, in the same run, is the file
// itself: its lines read with std::getline for a read, its bytes written out again with
// an ofstream for a rewrite (counters file_s and ratio).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/Yardstick.h"
#include "core/settings/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// A settings file of n values in one key and n sub-keys of another, in a folder of its own.
class TWideSettings {
public:
    explicit TWideSettings(int n)
        : folder_(fs::temp_directory_path() / ("bw-bench-settings-" + std::to_string(::getpid()))),
          file_((folder_ / "wide.conf").string()),
          elsewhere_((folder_ / "elsewhere.conf").string()) {
        fs::create_directories(folder_);
        std::ofstream out(file_, std::ios::binary);
        out << "BWSETTINGS 1\nkey \"Wide\"\n";
        for (int i = 0; i < n; ++i) out << "dword \"Value " << i << "\" " << i << "\n";
        for (int i = 0; i < n; ++i) out << "key \"Many\" \"Key " << i << "\"\ndword \"V\" " << i << "\n";
        out << "end\n";
    }
    ~TWideSettings() {
        bw::SetSettingsFile({});
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    // Points the store away and back, so that the next look-up reads the file again.
    void Reread() const {
        bw::SetSettingsFile(elsewhere_);
        bw::TSettingsValue value;
        bw::FetchSettingsValue("x", "y", value);
        bw::SetSettingsFile(file_);
    }

    // The yardsticks: the file's lines read, and its bytes written to a copy.
    std::size_t ReadLines() const {
        std::ifstream in(file_, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines.size();
    }
    void WriteCopy() const {
        if (bytes_.empty()) {
            std::ifstream in(file_, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            bytes_ = text.str();
        }
        std::ofstream(elsewhere_ + ".copy", std::ios::binary) << bytes_;
    }

private:
    mutable std::string bytes_;
    fs::path folder_;
    std::string file_, elsewhere_;
};

void BM_ReadWideSettings(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const TWideSettings settings(n);
    bw::TSettingsValue value;
    bw::bench::TimeAgainst(
        state, "file",
        [&] {
            settings.Reread();
            benchmark::DoNotOptimize(bw::FetchSettingsValue("Wide", "Value 0", value));
        },
        [&] { benchmark::DoNotOptimize(settings.ReadLines()); });
    state.SetComplexityN(n);
}
BENCHMARK(BM_ReadWideSettings)->UseManualTime()->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_RewriteWideSettings(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const TWideSettings settings(n);
    settings.Reread();
    uint32_t i = 0;
    bw::bench::TimeAgainst(
        state, "file",
        [&] {
            const bw::TSettingsValue value{bw::TSettingsType::Dword, std::string(4, static_cast<char>(++i))};
            benchmark::DoNotOptimize(bw::StoreSettingsValue("Wide", "Value 0", value));
        },
        [&] { settings.WriteCopy(); });
    state.SetComplexityN(n);
}
BENCHMARK(BM_RewriteWideSettings)->UseManualTime()->RangeMultiplier(4)->Range(1 << 10, 1 << 16)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
