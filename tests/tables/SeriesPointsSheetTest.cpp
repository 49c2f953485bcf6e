// The points table of a time series: the first time stays, values in display units, and
// a text that is no number is refused with its reason.
#include <gtest/gtest.h>

#include "core/numbers/NumberFormat.h"
#include "model/loads/TimeSeries.h"
#include "tables/data/SeriesPointsSheet.h"
#include "tests/tables/DataSheetFixture.h"

namespace bw::test {
namespace {

// The format the cells are written in.
constexpr TNumericsFormat kNumbers{};

// A force series of four points at 0, 0.1, 0.2 and 0.3 s.
class SeriesPoints : public DataSheetTest {
protected:
    SeriesPoints() : sheet(series, chosen, kNumbers, [this] { ++stores; }) {
        int number = 0;
        series.AddSeries(number, 4, "Blast", SeriesType::Force);
        for (int i = 1; i <= 4; ++i) series.Series(number).Point(i) = {0.1f * (i - 1), 0.0f};
        series.Series(number).Modified = 0;
        chosen = number;
    }
    std::string Text(int row, int column) {
        std::string text;
        sheet.GetCellText(static_cast<int16_t>(row), static_cast<int16_t>(column), text, 0);
        return text;
    }
    void Set(int row, int column, const std::string& text) {
        sheet.SetCellText(static_cast<int16_t>(row), static_cast<int16_t>(column), text, 0);
    }
    // The first unit set with forces in kilonewtons.
    static bool UseKilonewtons() {
        for (int s = 1; s <= kUnitSetCount; ++s) {
            SetUnitSet(s);
            if (std::abs(ForceFromUser(1.0) - 1000.0) < 1e-9) return true;
        }
        return false;
    }
    const TSeriesPoint& Point(int i) { return series.Series(chosen).Point(i); }

    TTimeSeriesTable series;
    int chosen = 0;
    int stores = 0;
    TSeriesPointsSheet sheet;
};

TEST_F(SeriesPoints, EveryTimeButTheFirstIsStoredAsTyped) {
    EXPECT_EQ(sheet.GetRowCount(), 4);
    // Whether the times ascend is the dialog's check when the series is left, so a time
    // that passes its neighbour is stored here.
    struct Case {
        int row;
        const char* text;
        float time;
        bool stored;
    } cases[] = {{1, "0.05", 0.0f, false}, {2, "0.25", 0.25f, true}, {3, "0.1", 0.1f, true}, {4, "5", 5.0f, true}};
    for (const Case& c : cases) {
        const int before = stores;
        Set(c.row, 1, c.text);
        EXPECT_FLOAT_EQ(Point(c.row).Time, c.time) << c.row << " " << c.text;
        EXPECT_EQ(stores > before, c.stored) << c.row << " " << c.text;
    }
    EXPECT_EQ(series.Series(chosen).Modified, 1);
}

TEST_F(SeriesPoints, ATextThatIsNoNumberIsRefusedWithItsReason) {
    for (const char* text : {"soon", "1e39", ""}) {
        TCellData cell;
        cell.Text = text;
        sheet.StoreCellStyle(2, 1, cell);
        EXPECT_EQ(cell.Stop, 1) << text;
        EXPECT_FALSE(cell.Refusal.empty()) << text;
    }
    TCellData good;
    good.Text = "0.15";
    sheet.StoreCellStyle(2, 1, good);
    EXPECT_EQ(good.Stop, 0);
    EXPECT_TRUE(good.Refusal.empty());
    EXPECT_FLOAT_EQ(Point(2).Time, 0.15f);
    EXPECT_EQ(stores, 1);
}

// A long record has more points than 16-bit rows reach: its last one is shown and edited too.
TEST_F(SeriesPoints, PointsBeyondSixteenBitRowsAreShownAndEdited) {
    constexpr int kLast = 40000;
    ASSERT_EQ(series.Series(chosen).SetPointCount(kLast), 0);
    EXPECT_EQ(sheet.GetRowCount(), kLast);
    TCellData cell;
    cell.Text = "12.5";
    sheet.StoreCellStyle(kLast, 1, cell);
    EXPECT_FLOAT_EQ(Point(kLast).Time, 12.5f);
    TCellData shown;
    sheet.GetCellStyle(kLast, 1, shown);
    EXPECT_EQ(shown.Text, "12.500");
}

TEST_F(SeriesPoints, ValuesAreReadInTheDisplayUnit) {
    ASSERT_TRUE(UseKilonewtons());
    Set(2, 2, "10");
    EXPECT_FLOAT_EQ(Point(2).Value, 10000.0f);
    EXPECT_EQ(Text(2, 2), FormatForce(10000.0, kNumbers));
    Set(3, 2, "2*1.5");
    EXPECT_FLOAT_EQ(Point(3).Value, 3000.0f);
    series.Series(chosen).SeriesType = SeriesType::Acceleration;
    EXPECT_EQ(Text(3, 2), FormatAcceleration(3000.0, kNumbers));
}

TEST_F(SeriesPoints, NoRowsAndNoStoresWithoutASeries) {
    chosen = 0;
    EXPECT_EQ(sheet.GetRowCount(), 0);
    Set(2, 1, "0.15");
    Set(9, 2, "1");
    chosen = 1;
    Set(9, 2, "1");
    EXPECT_EQ(stores, 0);
    EXPECT_EQ(Text(9, 1), "");
}

}  // namespace
}  // namespace bw::test
