// The overlay: its selection and value source, the ranges taken from the analysis maxima,
// the colour bar's place and the two colour bars.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/DeviceUnits.h"
#include "graphics/RecordingContext.h"
#include "plot/OverlayValues.h"
#include "results/ResultsStore.h"

namespace bw {
namespace {

using Kind = TDrawOp::Kind;

// Counts the calls that reach its three methods and builds each answer from the arguments it is
// given, so a test can tell both whether the source was asked and for which component and entry.
class CountingSource : public TOverlayValueSource {
public:
    // The limits mirror the component code: asking for component 6 gives 6 and -6.
    void Range(const ResultKey&, int component, double& upper, double& lower) override {
        ++calls;
        upper = component;
        lower = -component;
    }
    void ValuesAt(const ResultKey&, int, int, double, std::vector<double>& values) override {
        ++calls;
        values = {1.0};
    }
    // The stations arrive by value, so the extra one appended here must not show up in the
    // caller's vector. The result takes one off the grown size: three stations become four, and
    // three values of component x 100 + entry come back.
    void ValuesAtStations(const ResultKey&, int component, int entry, std::vector<double> stations,
                          std::vector<double>& values) override {
        ++calls;
        stations.push_back(0.0);  // its own copy
        values.assign(stations.size() - 1, component * 100.0 + entry);
    }
    int calls = 0;
};

// The starting values 7, 8 and 9 are markers: with no source installed the queries return without
// touching their outputs, so a caller has to set those beforehand.
TEST(OverlaySelection, AskTheInstalledSourceOrLeaveTheOutputs) {
    TOverlaySelection overlay;
    double upper = 7.0, lower = 8.0;
    overlay.QueryRange({}, 6, upper, lower);
    EXPECT_EQ(upper, 7.0);
    EXPECT_EQ(lower, 8.0);
    const std::vector<double> stations{0.0, 1.0, 2.0};
    std::vector<double> values{9.0};
    overlay.ValuesAt({}, 6, -2, stations, values);
    EXPECT_EQ(values, std::vector<double>{9.0});

    CountingSource source;
    // The selection keeps the pointer itself, as Get shows by handing the same address back, so a
    // source has to live as long as queries are made through it.
    overlay.Set(6, &source);
    int component = 0;
    TOverlayValueSource* installed = nullptr;
    overlay.Get(component, installed);
    EXPECT_EQ(component, 6);
    EXPECT_EQ(installed, &source);
    overlay.QueryRange({}, 6, upper, lower);
    EXPECT_EQ(upper, 6.0);
    EXPECT_EQ(lower, -6.0);
    // Component 6 and entry -2 give 6 x 100 - 2 = 598 at each of the three stations. The old
    // single 9 is replaced, and the caller's stations still number three.
    overlay.EvaluateAtStations({}, 6, -2, stations, values);
    EXPECT_EQ(values, (std::vector<double>{598.0, 598.0, 598.0}));
    EXPECT_EQ(stations.size(), 3u);

    // No component: zeros, and the source is not asked.
    source.calls = 0;
    // The output still holds three values of 598 here, so the zeros prove that it is overwritten,
    // one zero for each station.
    overlay.EvaluateAtStations({}, 0, -2, stations, values);
    EXPECT_EQ(values, (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_EQ(source.calls, 0);
}

// Maximum k is stored as 10 k, so an expected range divided by ten names the maximum it was read
// from: 40 comes from maximum 4. The fill with -1 marks the components that the loading leaves
// alone, such as 19 to 24. The maxima are stored under Static but asked for as Nonlinear, which
// reads the same set.
TEST(OverlayRanges, TheFamilyMaximaBoundTheirComponents) {
    TResultsStore store;
    for (int k = 1; k <= kFamilyMaximaCount; ++k) store.SetMaximum(ResultFamily::Static, k, 10.0 * k);
    TOverlayRanges ranges;
    ranges.fill(-1.0);
    LoadOverlayRanges(store, ResultFamily::Nonlinear, ranges);
    struct Case {
        std::vector<int> components;
        double range;
    };
    const Case cases[] = {
        {{1, 25, 26}, 40.0},        {{2, 3}, 20.0},
        {{4}, 50.0},                {{5, 6, 35, 36, 37}, 10.0},
        {{7, 27, 28}, 80.0},        {{8, 9}, 70.0},
        {{10}, 90.0},               {{11, 12, 13, 14, 29, 30, 31, 32}, 60.0},
        {{15, 16, 17, 18}, 140.0},  {{19, 20, 21, 22, 23, 24, 33, 34}, -1.0},
    };
    for (const Case& c : cases)
        for (int component : c.components) EXPECT_EQ(ranges[component], c.range) << "component " << component;

    // Another family's maxima.
    store.SetMaximum(ResultFamily::Modes, 1, 3.0);
    // Only the first maximum of this family is set. Component 6 takes its 3, while component 1,
    // read from the fourth, drops from 40 to 0 and keeps nothing of the earlier family.
    LoadOverlayRanges(store, ResultFamily::Modes, ranges);
    EXPECT_EQ(ranges[6], 3.0);
    EXPECT_EQ(ranges[1], 0.0);
}

TEST(OverlayRanges, TheScaleLimitsAreAbsoluteOrSigned) {
    TOverlayRanges ranges{};
    // A negative range counts by its size: -5 gives 0 to 5 on the absolute scale and -5 to 5 on
    // the signed one.
    ranges[6] = -5.0;
    double upper = 0, lower = 0;
    OverlayScaleLimits(ranges, OverlayScale::Absolute, 6, upper, lower);
    EXPECT_EQ(upper, 5.0);
    EXPECT_EQ(lower, 0.0);
    OverlayScaleLimits(ranges, OverlayScale::Signed, 6, upper, lower);
    EXPECT_EQ(upper, 5.0);
    EXPECT_EQ(lower, -5.0);
    // One past the last component code, 37. The upper limit still holds 5 from the call before, so
    // the 0 is really written.
    OverlayScaleLimits(ranges, OverlayScale::Signed, 38, upper, lower);
    EXPECT_EQ(upper, 0.0);
}

TEST(PlotDrawingRect, FourteenPointsWideAndOneHundredAndTwentyNineDeviceFactorsTall) {
    const TIntRect view{0, 20, 500, 400};
    TRecordingContext screen({0, 0, 640, 480}, 96);
    const TIntRect r = PlotDrawingRect(screen, view);
    EXPECT_EQ(r.right, 500 - PointsToPixelsX(&screen, 4));
    // The width is the difference of two converted distances, 18 and 4 points, and not a
    // conversion of 14, which could round to another pixel count.
    EXPECT_EQ(r.right - r.left, PointsToPixelsX(&screen, 18) - PointsToPixelsX(&screen, 4));
    EXPECT_EQ(r.top, 20 + PointsToPixelsY(&screen, 4));
    // At 96 pixels per inch a point is 1.33 pixels, cut to 1, so the height is 129 x 1 + 2 = 131.
    EXPECT_EQ(r.bottom - r.top, 131);

    TRecordingContext printer({0, 0, 640, 480}, 600);
    // 600 / 72 = 8.33 pixels a point, 8 whole ones.
    EXPECT_EQ(PlotDrawingRect(printer, view).bottom - PlotDrawingRect(printer, view).top, 129 * 8 + 2);
}

const TColour kRed{0xFFFF, 0, 0}, kBlue{0, 0, 0xFFFF}, kGreen{0, 0xFFFF, 0};

std::vector<TDrawOp> Fills(const TRecordingContext& dc) { return dc.OpsOf(Kind::FillRectColour); }

// The fills cover the rows from top to bottom, each row once, across left..right-2.
void ExpectRowsFilled(const std::vector<TDrawOp>& fills, const TIntRect& rect) {
    ASSERT_FALSE(fills.empty());
    // Carries the bottom of the last fill, so a gap or an overlap fails at the next band's top.
    int y = rect.top;
    for (const TDrawOp& f : fills) {
        EXPECT_EQ(f.rect.top, y);
        EXPECT_EQ(f.rect.left, rect.left);
        EXPECT_EQ(f.rect.right, rect.right - 1);
        y = f.rect.bottom;
    }
    EXPECT_EQ(y, rect.bottom);
}

TEST(ColourBar, ShadesFromTheSecondColourAtTheTopToTheFirstAtTheBottomAndFillsItsRectangle) {
    const TIntRect rect{10, 10, 29, 141};
    TRecordingContext screen({0, 0, 640, 480}, 96);
    DrawColourBar(screen, kRed, kBlue, rect);
    const std::vector<TDrawOp> fills = Fills(screen);
    EXPECT_EQ(fills.size(), 131u);
    ExpectRowsFilled(fills, rect);
    EXPECT_EQ(fills.front().colour, kBlue);
    EXPECT_EQ(fills.back().colour, kRed);
    ASSERT_EQ(screen.OpsOf(Kind::FrameRect).size(), 1u);
    EXPECT_EQ(screen.OpsOf(Kind::FrameRect)[0].rect, rect);

    // 600 pixels per inch: bands 8 pixels tall, the last one cut at the bottom.
    TRecordingContext printer({0, 0, 4000, 4000}, 600);
    const TIntRect tall{100, 100, 212, 1134};
    DrawColourBar(printer, kRed, kBlue, tall);
    const std::vector<TDrawOp> bands = Fills(printer);
    // The height is 1134 - 100 = 1034 pixels: 129 whole bands cover 1032, and a 130th covers the
    // last 2. The added 7 rounds the division up.
    EXPECT_EQ(bands.size(), (1034u + 7u) / 8u);
    EXPECT_EQ(bands[0].rect.bottom - bands[0].rect.top, 8);
    ExpectRowsFilled(bands, tall);

    // A bar one pixel tall still draws a colour.
    TRecordingContext thin({0, 0, 640, 480}, 96);
    // A single row has no step between a top and a bottom colour; it takes the top one.
    DrawColourBar(thin, kRed, kBlue, {0, 0, 10, 1});
    ASSERT_EQ(Fills(thin).size(), 1u);
    EXPECT_EQ(Fills(thin)[0].colour, kBlue);
}

TEST(ColourBar, TheSignedBarHasAZeroLineBetweenItsHalves) {
    const TIntRect rect{0, 0, 19, 131};
    TRecordingContext screen({0, 0, 640, 480}, 96);
    // The upper half runs from blue at the top to red just above the zero line, the lower half
    // from red just below it to blue at the bottom.
    DrawSignedColourBar(screen, kRed, kBlue, kRed, kBlue, rect);
    const std::vector<TDrawOp> fills = Fills(screen);
    ExpectRowsFilled(fills, rect);
    EXPECT_EQ(fills.front().colour, kBlue);
    EXPECT_EQ(fills.back().colour, kBlue);
    // 65 rows above the zero line, 65 below it.
    ASSERT_EQ(fills.size(), 131u);
    EXPECT_EQ(fills[65].colour, kGreen);
    EXPECT_EQ(fills[65].rect.top, 65);
    EXPECT_EQ(fills[65].rect.bottom, 66);
    EXPECT_EQ(fills[64].colour, kRed);
    EXPECT_EQ(fills[66].colour, kRed);
    // One frame surrounds both halves together.
    EXPECT_EQ(screen.OpsOf(Kind::FrameRect).size(), 1u);
}

}  // namespace
}  // namespace bw
