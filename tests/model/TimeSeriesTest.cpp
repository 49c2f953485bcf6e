// Time series and their tables: resampling, the table's limits and identities.
#include <gtest/gtest.h>

#include <vector>

#include "model/loads/TimeSeries.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using namespace test;

// A clock that stands still: series made during a test all get the same second, and their Ids can
// be predicted.
int32_t FixedClock() { return 1700000000; }

class TimeSeries : public ::testing::Test {
protected:
    // Keeps the clock that was in place, and the destructor puts it back, so the fixed time does
    // not leak into tests that run later in the same process.
    TimeSeries() : previous_(SetLibraryClock(&FixedClock)) {}
    ~TimeSeries() override { SetLibraryClock(previous_); }

    static void SetPoints(TTimeSeries& s, const std::vector<TSeriesPoint>& points) {
        ASSERT_EQ(s.SetPointCount(static_cast<int>(points.size())), 0);
        for (int i = 1; i <= s.Points.Count(); ++i) s.Point(i) = points[i - 1];
    }
    static std::vector<float> Samples(const TTimeSeries& s) { return {s.Samples.begin(), s.Samples.end()}; }

    HeadlessPlatform platform;

private:
    TLibraryClock previous_;
};

TEST_F(TimeSeries, ResamplingInterpolatesAtEachStep) {
    TTimeSeries s;
    SetPoints(s, {{0, 0}, {1, 10}, {2, 0}});
    EXPECT_DOUBLE_EQ(s.Duration(), 2.0);
    // Four steps give five samples, both ends included. At 0.5 the value is halfway from 0 to 10,
    // so 5. The last argument multiplies the values, but 0 means no scaling, as the two results
    // show.
    ASSERT_EQ(s.Resample(0.5, 4, 0.0), 0);
    EXPECT_EQ(Samples(s), (std::vector<float>{0, 5, 10, 5, 0}));
    EXPECT_DOUBLE_EQ(s.TimeStep, 0.5);
    ASSERT_EQ(s.Resample(0.5, 4, 2.0), 0);
    EXPECT_EQ(Samples(s), (std::vector<float>{0, 10, 20, 10, 0}));
}

TEST_F(TimeSeries, ResamplingHoldsTheEndValuesOutsideTheSeries) {
    TTimeSeries s;
    SetPoints(s, {{1, 4}, {2, 8}});
    // With the factor 0.5 the points count as 2 and 4. Times 0, 0.5 and 1 give 2, time 1.5 gives
    // 3, and times 2, 2.5 and 3 give 4.
    ASSERT_EQ(s.Resample(0.5, 6, 0.5), 0);
    // Before the first point its value, at its own time the line, past the end the last value.
    EXPECT_EQ(Samples(s), (std::vector<float>{2, 2, 2, 3, 4, 4, 4}));
    TTimeSeries empty;
    EXPECT_NE(empty.Resample(0.1, 3, 1.0), 0);
}

TEST_F(TimeSeries, TheTableHoldsFiveHundredSeries) {
    TTimeSeriesTable table;
    int number = 0;
    for (int i = 1; i <= kMaxSeriesPerTable; ++i) ASSERT_EQ(table.AddSeries(number, 2, "S", SeriesType::Force), 0);
    EXPECT_EQ(number, 500);
    EXPECT_TRUE(platform.boxes.Shown().empty());
    // The 501st series is refused with an error code and one message box. AddSlot below hits the
    // same limit, but its false argument keeps the box count at 1.
    EXPECT_EQ(table.AddSeries(number, 2, "S", SeriesType::Force), kErrorOutOfMemory);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "Library can only contain 500 Time Series");
    EXPECT_FALSE(table.AddSlot(number, false));
    EXPECT_EQ(platform.boxes.Shown().size(), 1u) << "no warning asked for";
    EXPECT_EQ(table.Count(), 500);
}

TEST_F(TimeSeries, SeriesMadeInOneSecondStillDiffer) {
    TTimeSeriesTable table;
    int a = 0, b = 0;
    table.AddSeries(a, 0, "Quake", SeriesType::Acceleration);
    // The clock has not moved since the first series, so this Id is raised by one to keep the two
    // apart.
    table.AddSeries(b, 0, "Blast", SeriesType::Force);
    EXPECT_EQ(table.Series(a).Id, FixedClock());
    EXPECT_EQ(table.Series(b).Id, FixedClock() + 1);
    std::string name;
    EXPECT_EQ(table.FindSeriesById(FixedClock() + 1, name), 2);
    EXPECT_EQ(name, "Blast");
    EXPECT_EQ(table.FindSeriesById(5, name), 0);
    EXPECT_TRUE(table.FindByName("Quake"));
    EXPECT_FALSE(table.FindByName("quake"));
    EXPECT_EQ(table.Series(a).TypeName(), "Acceleration");
    EXPECT_EQ(table.Series(b).TypeName(), "Force");
}

TEST_F(TimeSeries, DeletingMovesTheCurrentSeriesAlong) {
    // In order: a current series above the deleted one moves down, one below it stays, deleting
    // the current one selects its predecessor, and number 4 lies outside the three slots and
    // changes nothing.
    const struct {
        int current, deleted, after;
    } rows[] = {{3, 2, 2}, {2, 3, 2}, {2, 2, 1}, {1, 4, 1}};
    for (const auto& r : rows) {
        TTimeSeriesTable table;
        int n = 0;
        for (int i = 0; i < 3; ++i) table.AddSlot(n, false);
        EXPECT_EQ(table.Current, 1) << "the first slot became current";
        table.Current = r.current;
        table.DeleteSeries(r.deleted);
        EXPECT_EQ(table.Current, r.after) << r.current << " " << r.deleted;
    }
}

TEST_F(TimeSeries, ATableCopyBringsBackEverythingTheUserCanEdit) {
    TTimeSeriesTable table;
    int n = 0;
    table.AddSeries(n, 0, "Pulse", SeriesType::Force);
    TTimeSeries& s = table.Series(n);
    SetPoints(s, {{0, 1}, {0.5, 3}});
    s.InitialVelocity = 0.2;
    s.InitialDisplacement = 0.01;
    // Cleared before the backup is taken, so the final check can tell that restoring also undoes
    // any modified mark left by the edits.
    table.ClearModified();
    TTimeSeriesTable backup;
    backup.Assign(table);
    ASSERT_EQ(backup.ErrorCode, 0);
    // The user edits the table, then cancels: the backup goes back.
    s.InitialVelocity = 9.0;
    // The point is edited in place, so the old value 3 can return only if the backup holds its own
    // copy of the points.
    s.Point(2).Value = 99;
    table.AddSeries(n, 0, "Extra", SeriesType::Force);
    table.Assign(backup);
    ASSERT_EQ(table.Count(), 1);
    EXPECT_DOUBLE_EQ(table.Series(1).InitialVelocity, 0.2);
    EXPECT_DOUBLE_EQ(table.Series(1).InitialDisplacement, 0.01);
    EXPECT_EQ(table.Series(1).Point(2).Value, 3.0f);
    EXPECT_EQ(table.Series(1).Name, "Pulse");
    EXPECT_FALSE(table.IsModified());
}

TEST_F(TimeSeries, TheChooserListsNoneAndTheSeriesOfOneType) {
    TTimeSeriesTable table;
    int n = 0;
    table.AddSeries(n, 0, "Quake", SeriesType::Acceleration);
    table.AddSeries(n, 0, "Blast", SeriesType::Force);
    table.AddSeries(n, 0, "Wave", SeriesType::Force);
    TIntList forces;
    ASSERT_TRUE(table.ListSeriesOfType(forces, SeriesType::Force));
    EXPECT_EQ(std::vector<int32_t>(forces.begin(), forces.end()), (std::vector<int32_t>{2, 3}));

    TSeriesCombo combo;
    ASSERT_TRUE(combo.Fill(table, SeriesType::Force));
    ASSERT_EQ(combo.ItemCount(), 3);
    EXPECT_EQ(combo.ItemText(1), "None");
    EXPECT_EQ(combo.ItemText(3), "Wave");
    EXPECT_EQ(combo.SelectedSeries(), 0);
    combo.SelectSeries(3);
    EXPECT_EQ(combo.SelectedSeries(), 3);
    combo.SelectSeries(0);
    EXPECT_EQ(combo.SelectedSeries(), 3) << "0 leaves the selection";
    combo.SelectSeries(1);  // an acceleration series: not listed
    // An unlisted series falls back to "None", whereas 0 above left the choice alone.
    EXPECT_EQ(combo.SelectedItem(), 1);
}

}  // namespace
}  // namespace bw
