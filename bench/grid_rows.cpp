// The row map of a grid over a large table: building it, sorting it by a numeric and then
// by a text column, and refreshing it after every other row was hidden. Each against the
// same work done directly on the table in the same run (counters direct_s and ratio): the
// shown rows' numbers gathered into a vector, and std::stable_sort of the row numbers by
// the keys read once per row.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/support/Yardstick.h"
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

    // The direct work: the shown rows, and the rows sorted by the numeric column or by
    // the text column and then the numeric one.
    std::vector<int> ShownRows() {
        std::vector<int> rows;
        rows.reserve(kRows);
        bw::TRowInfo info;
        for (int row = 1; row <= kRows; ++row)
            if (GetRowState(row, info) && info.Shown) rows.push_back(row);
        return rows;
    }
    std::vector<int> SortedByNumber(std::vector<int> rows) {
        std::vector<double> keys(kRows + 1);
        for (int row : rows)
            keys[static_cast<size_t>(row)] = std::strtod(numbers_[static_cast<size_t>(row - 1)].c_str(), nullptr);
        std::stable_sort(rows.begin(), rows.end(),
                         [&](int a, int b) { return keys[static_cast<size_t>(a)] < keys[static_cast<size_t>(b)]; });
        return rows;
    }
    std::vector<int> SortedByText(std::vector<int> rows) {
        rows = SortedByNumber(std::move(rows));
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            return names_[static_cast<size_t>(a - 1)] < names_[static_cast<size_t>(b - 1)];
        });
        return rows;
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
    std::unique_ptr<bw::TGridCore> grid;
    bw::bench::TimeAgainst(
        state, "direct",
        [&] {
            grid = MakeGrid();
            benchmark::DoNotOptimize(grid->RefreshRows(false));
        },
        [] { benchmark::DoNotOptimize(Table().ShownRows()); });
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_GridBuildRowMap)->UseManualTime()->Unit(benchmark::kMillisecond);

// Times `work` on one grid over every table row, with `prepare` run untimed before each,
// against `direct` on the table.
template <class Prepare, class Work, class Direct>
void TimeOnGrid(benchmark::State& state, Prepare prepare, Work work, Direct direct) {
    Table().HideEveryOther(-1);
    auto grid = MakeGrid();
    grid->RefreshRows(false);
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        prepare(*grid);
        const double t = bw::bench::SecondsOf([&] { work(*grid); });
        state.SetIterationTime(t);
        ours += t;
        theirs += bw::bench::SecondsOf(direct);
    }
    state.counters["direct_s"] = theirs / static_cast<double>(state.iterations());
    if (theirs > 0.0) state.counters["ratio"] = ours / theirs;
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_GridSortByNumber(benchmark::State& state) {
    TimeOnGrid(
        state, [](bw::TGridCore& grid) { grid.Data().Unsort(); },
        [](bw::TGridCore& grid) { grid.Data().SortRange(1, true, false); },
        [] { benchmark::DoNotOptimize(Table().SortedByNumber(Table().ShownRows())); });
}
BENCHMARK(BM_GridSortByNumber)->UseManualTime()->Unit(benchmark::kMillisecond);

// By the text column, with the numeric column as the second key.
void BM_GridResortByText(benchmark::State& state) {
    TimeOnGrid(
        state,
        [](bw::TGridCore& grid) {
            grid.Data().Unsort();
            grid.Data().SortRange(1, true, false);
        },
        [](bw::TGridCore& grid) { grid.Data().SortRange(2, true, false); },
        [] { benchmark::DoNotOptimize(Table().SortedByText(Table().ShownRows())); });
}
BENCHMARK(BM_GridResortByText)->UseManualTime()->Unit(benchmark::kMillisecond);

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
        [](bw::TGridCore& grid) { benchmark::DoNotOptimize(grid.RefreshRows(false)); },
        [] { benchmark::DoNotOptimize(Table().SortedByNumber(Table().ShownRows())); });
}
BENCHMARK(BM_GridHideEveryOtherAndRefresh)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
