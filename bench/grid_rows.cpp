// The row map of a grid over a large table: building it, sorting it by a numeric and then
// by a text column, and refreshing it after every other row was hidden.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tables/grid/GridCore.h"

namespace {

constexpr int kRows = 100000;

// A numeric column (three decimals, as the data sheets show values) and a text column.
class LargeTable : public bw::TSheetTable {
public:
    LargeTable() {
        std::mt19937 random(12345);
        std::uniform_real_distribution<double> value(-1e4, 1e4);
        const char* words[] = {"Beam", "column", "Brace", "rafter", "Tie", "strut", "Purlin", "girt"};
        char text[32];
        for (int i = 0; i < kRows; ++i) {
            std::snprintf(text, sizeof text, "%.3f", value(random));
            numbers_.push_back(text);
            names_.push_back(std::string(words[random() % 8]) + " " + std::to_string(random() % 1000));
        }
        shown_.assign(kRows, 1);
    }
    int GetRowCount() override { return kRows; }
    void GetCellStyle(int row, int column, bw::TCellData& cell) override {
        cell.Text = column == 1 ? numbers_[static_cast<size_t>(row - 1)] : names_[static_cast<size_t>(row - 1)];
    }
    int GetRowState(int row, bw::TRowInfo& info) override {
        info.Shown = shown_[static_cast<size_t>(row - 1)];
        return 1;
    }
    // Hides the rows of one parity and shows the others.
    void HideEveryOther(int parity) {
        for (int i = 0; i < kRows; ++i) shown_[static_cast<size_t>(i)] = (i % 2 == parity) ? 0 : 1;
    }

private:
    std::vector<std::string> numbers_, names_;
    std::vector<uint8_t> shown_;
};

LargeTable& Table() {
    static LargeTable table;
    return table;
}

std::unique_ptr<bw::TGridCore> MakeGrid() {
    auto grid = std::make_unique<bw::TGridCore>();
    grid->AttachTable(&Table(), false);
    bw::TColumnInfo number, name;
    number.Title = "Value";
    name.Title = "Name";
    grid->Columns().AddColumn(number);
    grid->Columns().AddColumn(name);
    return grid;
}

void BM_GridBuildRowMap(benchmark::State& state) {
    Table().HideEveryOther(-1);
    for (auto _ : state) {
        auto grid = MakeGrid();
        benchmark::DoNotOptimize(grid->RefreshRows(false));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_GridBuildRowMap)->Unit(benchmark::kMillisecond);

// Times `work` on one grid over every table row, with `prepare` run untimed before each.
template <class Prepare, class Work>
void TimeOnGrid(benchmark::State& state, Prepare prepare, Work work) {
    Table().HideEveryOther(-1);
    auto grid = MakeGrid();
    grid->RefreshRows(false);
    for (auto _ : state) {
        state.PauseTiming();
        prepare(*grid);
        state.ResumeTiming();
        work(*grid);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_GridSortByNumber(benchmark::State& state) {
    TimeOnGrid(
        state, [](bw::TGridCore& grid) { grid.Data().Unsort(); },
        [](bw::TGridCore& grid) { grid.Data().SortRange(1, true, false); });
}
BENCHMARK(BM_GridSortByNumber)->Unit(benchmark::kMillisecond);

// By the text column, with the numeric column as the second key.
void BM_GridResortByText(benchmark::State& state) {
    TimeOnGrid(
        state,
        [](bw::TGridCore& grid) {
            grid.Data().Unsort();
            grid.Data().SortRange(1, true, false);
        },
        [](bw::TGridCore& grid) { grid.Data().SortRange(2, true, false); });
}
BENCHMARK(BM_GridResortByText)->Unit(benchmark::kMillisecond);

// Every other row hidden (alternately the odd and the even ones) in a grid sorted by the
// numeric column, so that each refresh also sorts again.
void BM_GridHideEveryOtherAndRefresh(benchmark::State& state) {
    int parity = 0;
    TimeOnGrid(
        state,
        [&parity](bw::TGridCore& grid) {
            if (!grid.Data().IsSorted()) grid.Data().SortRange(1, true, false);
            Table().HideEveryOther(parity);
            parity = 1 - parity;
        },
        [](bw::TGridCore& grid) { benchmark::DoNotOptimize(grid.RefreshRows(false)); });
}
BENCHMARK(BM_GridHideEveryOtherAndRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
