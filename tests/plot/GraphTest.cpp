// The x-y graph: ticks and ranges, series, interpolation, colours, the stored font, the
// drawing into a recording context and the value cursor's drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "controls/TrackerInput.h"
#include "core/numbers/NumberFormat.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/FontTable.h"
#include "graphics/RecordingContext.h"
#include "plot/graph/Graph.h"
#include "plot/graph/GraphSettings.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using Points = std::vector<std::pair<double, double>>;

// Series held as tables of points.
class TTableSource : public TGraphDataSource {
public:
    std::vector<Points> series;
    // Series and points are numbered from 1, as the graph numbers them. A number outside the table
    // gives (0, 0) instead of reading past its end.
    void GetPoint(int s, int i, double& x, double& y) const override {
        x = y = 0.0;
        if (s < 1 || s > int(series.size()) || i < 1 || i > int(series[s - 1].size())) return;
        x = series[s - 1][i - 1].first;
        y = series[s - 1][i - 1].second;
    }
};

struct GraphFixture : ::testing::Test {
    TRecordingContext dc{{0, 0, 640, 480}, 96};
    TTableSource source;
    // The members are made in this order and destroyed in reverse: the graph refers to the context
    // and the source, so both must outlive it, and the drawing pass stays open for the whole test.
    TDrawScope pass{&dc};
    TGraph graph{dc, {0, 0, 640, 480}, 0, source};

    int Add(Points points, const std::string& name = "s") {
        // The points go into the source first, because AddSeries already reads them for the
        // series' range. The graph's number for the series must match its place in the source, so
        // a test that removes one has to empty both.
        source.series.push_back(std::move(points));
        return graph.AddSeries(int(source.series.back().size()), 1, 1, name);
    }
    std::vector<TDrawOp> LinesAt(int y) const {
        std::vector<TDrawOp> found;
        for (const TDrawOp& op : dc.OpsOf(TDrawOp::Kind::Line))
            if (op.points.size() == 2 && op.points[0].y == y && op.points[1].y == y) found.push_back(op);
        return found;
    }
};

TEST(GraphTicks, AutomaticRangesWidenToWholeSteps) {
    struct Case {
        double lo, hi;
        double min, max, step;
        int ticks;
    };
    // A maximum that lies on a step still gains one: 0 to 10 in steps of 2 ends at 12. A minimum
    // of 0 stays, while -3 moves out to -4. The tick count is the range over the step plus one, so
    // 0 to 12 has 12 / 2 + 1 = 7. Equal ends are spread before the step is chosen.
    const Case cases[] = {
        {0, 7.3, 0, 8, 1, 9},          {0, 10, 0, 12, 2, 7},       {-3, 5, -4, 6, 1, 11},
        {1000, 1000.5, 0, 1400, 200, 8},  // narrow and far from zero: shown from zero
        {5, 5, 4, 6.4, 0.4, 7},        {0, 0, 0, 1.2, 0.2, 7},     {-7.3, 0, -8, 1, 1, 10},
        {0.0013, 0.0071, 0.001, 0.008, 0.001, 8},
        {0, 0.7, 0, 0.8, 0.1, 9},  // 0.7 / 0.1 is 6.999... in doubles: still a whole step
    };
    for (const Case& c : cases) {
        // The two ends go in as those of the data and come back widened; the maximum comes first
        // in the call.
        double max = c.hi, min = c.lo, step = 0, first = 0;
        int ticks = 0;
        ComputeAxisTicks(max, min, ticks, step, first, true, true, false);
        EXPECT_NEAR(min, c.min, 1e-12) << c.lo << ".." << c.hi;
        EXPECT_NEAR(max, c.max, 1e-12) << c.lo << ".." << c.hi;
        EXPECT_NEAR(step, c.step, 1e-12) << c.lo << ".." << c.hi;
        EXPECT_NEAR(first, c.min, 1e-12) << c.lo << ".." << c.hi;
        EXPECT_EQ(ticks, c.ticks) << c.lo << ".." << c.hi;
    }
}

TEST(GraphTicks, SymmetricModeAndFixedEnds) {
    double max = 5, min = -3, step = 0, first = 0;
    int ticks = 0;
    // The larger end rules both sides: 5 widens to 6, so the axis runs from -6 to 6 and has 12 + 1
    // = 13 ticks in steps of 1.
    ComputeAxisTicks(max, min, ticks, step, first, true, true, true);
    EXPECT_DOUBLE_EQ(min, -6);
    EXPECT_DOUBLE_EQ(max, 6);
    EXPECT_EQ(ticks, 13);
    // A fixed minimum above the widened one starts the ticks a step later.
    max = 7.3, min = 0.5;
    // The first flag lets the minimum move and the second the maximum. With the minimum held at
    // 0.5, the first whole step inside is 1, and 1 to 8 gives 8 ticks.
    ComputeAxisTicks(max, min, ticks, step, first, false, true, false);
    EXPECT_DOUBLE_EQ(min, 0.5);
    EXPECT_DOUBLE_EQ(first, 1.0);
    EXPECT_DOUBLE_EQ(max, 8);
    EXPECT_EQ(ticks, 8);
}

TEST_F(GraphFixture, AFixedRangeKeepsItsEndsWithAutomaticTicks) {
    Add({{0, 0}, {20, 3}});
    // False means not automatic, and the maximum comes before the minimum. The ends are stored at
    // once, but step and ticks are worked out only by Layout. The data reach 20, yet the axis must
    // end at 10.
    graph.SetXRange(1, false, 10, 2);
    EXPECT_DOUBLE_EQ(graph.Panel(1).x.max, 10);
    EXPECT_DOUBLE_EQ(graph.Panel(1).x.min, 2);
    graph.Layout();
    const TGraphAxis& x = graph.Panel(1).x;
    EXPECT_DOUBLE_EQ(x.min, 2);
    EXPECT_DOUBLE_EQ(x.max, 10);
    EXPECT_DOUBLE_EQ(x.step, 1);
    EXPECT_DOUBLE_EQ(x.firstTick, 2);
    EXPECT_EQ(x.tickCount, 9);
}

TEST_F(GraphFixture, AFixedStepSnapsTheAutomaticMinimumAndCountsTicks) {
    Add({{-2.5, 1}, {7.2, 3}});
    // The step is 2 and the minor step 0.5. The automatic minimum then moves from -2.5 out to the
    // whole step -4, and the maximum is the last tick, -4 + 6 * 2 = 8.
    graph.SetXStep(1, false, 2, 0.5);
    graph.Layout();
    const TGraphAxis& x = graph.Panel(1).x;
    EXPECT_DOUBLE_EQ(x.min, -4);
    EXPECT_DOUBLE_EQ(x.firstTick, -4);
    EXPECT_EQ(x.tickCount, 7);  // trunc(11.2 / 2 + 2)
    EXPECT_DOUBLE_EQ(x.max, 8);
    EXPECT_FALSE(x.minorTicksOff);
    // Below the axis: the 7 ticks and the 23 minor ticks between -4 and 8.
    graph.Draw();
    const int yb = graph.PlotRect().bottom, t = PointsToPixelsX(&dc, 3);
    int ticks = 0;
    for (const TDrawOp& op : dc.OpsOf(TDrawOp::Kind::Line))
        if (op.points[0].y == yb && op.points[1].y == yb + t && op.points[0].x == op.points[1].x) ++ticks;
    // The count is of lines, not of places: the minor ticks at -2, 0, 2, 4 and 6 fall on larger
    // ones and are drawn as well.
    EXPECT_EQ(ticks, 7 + 23);
}

TEST_F(GraphFixture, HiddenSeriesDoNotWidenTheRange) {
    Add({{0, 0}, {10, 1}});
    const int wide = Add({{0, 0}, {100, 50}});
    graph.SetSeriesVisible(false, wide);
    graph.Layout();
    // The visible series alone gives 0 to 10 and 0 to 1, which widen to 12 and 1.2; the hidden one
    // would have taken the axes past 100 and 50.
    EXPECT_DOUBLE_EQ(graph.Panel(1).x.max, 12);
    EXPECT_DOUBLE_EQ(graph.Panel(1).y.max, 1.2);
}

TEST_F(GraphFixture, FindValueAtInterpolatesAndClampsToTheEnds) {
    // Direction 1 looks up y for an x, direction 0 x for a y. At x = 3.25 the line is a quarter of
    // the way from 40 to 80, which is 50. Outside the points the nearest end holds, so x = 9 gives
    // 80.
    const int s = Add({{1, 10}, {2, 20}, {3, 40}, {4, 80}});
    const struct {
        int direction;
        double value, expected;
    } cases[] = {{1, 2.5, 30}, {1, 0, 10}, {1, 9, 80}, {1, 1, 10}, {1, 4, 80}, {1, 3.25, 50}, {0, 30, 2.5}, {0, 60, 3.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(source.FindValueAt(c.direction, c.value, s, graph), c.expected) << c.direction << " " << c.value;
}

TEST_F(GraphFixture, PointsThatAreNoNumbersStayOffTheAxes) {
    // One bad coordinate rules out the whole point: the 9 beside NAN must not raise yMax above 3,
    // and the x values 3 and 4 must not raise xMax above 2.
    Add({{0, 1}, {1, INFINITY}, {2, 3}, {NAN, 9}, {3, -INFINITY}, {4, NAN}});
    const TGraphSeries& s = graph.Series(1);
    EXPECT_EQ(s.xMin, 0);
    EXPECT_EQ(s.xMax, 2);
    EXPECT_EQ(s.yMin, 1);
    EXPECT_EQ(s.yMax, 3);
    graph.Draw();
    // 1..3 widens to whole steps of 0.5 from 1 to 3.5.
    EXPECT_LE(graph.Panel(1).y.tickCount, 10);
    // Nothing but such points: the empty series' range.
    source.series.clear();
    graph.RemoveSeries(1);
    // The second point has a finite y of 0 but is left out too, so the series counts as empty and
    // takes the range 0 to 1.
    Add({{NAN, NAN}, {INFINITY, 0}});
    EXPECT_EQ(graph.Series(1).yMin, 0);
    EXPECT_EQ(graph.Series(1).yMax, 1);
    EXPECT_EQ(graph.Series(1).xMax, 1);
}

TEST_F(GraphFixture, SeriesRangesOfOnePointStartAtZero) {
    // A single value ranges from 0 to itself, and 0 itself ranges to 1. For a negative value the
    // ends are not put in order: -2 gives xMin 0 and xMax -2, so code reading them must not take
    // xMin as the smaller.
    const struct {
        double x, y, xMin, xMax, yMin, yMax;
    } cases[] = {{3, 0, 0, 3, 0, 1}, {0, 5, 0, 1, 0, 5}, {-2, -4, 0, -2, 0, -4}};
    for (const auto& c : cases) {
        const int s = Add({{c.x, c.y}});
        const TGraphSeries& series = graph.Series(s);
        EXPECT_EQ(series.xMin, c.xMin);
        EXPECT_EQ(series.xMax, c.xMax);
        EXPECT_EQ(series.yMin, c.yMin);
        EXPECT_EQ(series.yMax, c.yMax);
    }
    const int empty = graph.AddSeries(0, 1, 1, "none");
    EXPECT_EQ(graph.Series(empty).xMax, 1);
    EXPECT_EQ(graph.Series(empty).yMin, 0);
}

TEST_F(GraphFixture, TextsAreCutAndPanelsOutOfRangeMeanPanelOne) {
    const std::string seventy(70, 'n'), forty(40, 'u');
    const int s = graph.AddSeries(0, 0, 7, seventy);
    // Names, labels and titles keep 63 characters and units 31. The label starts as a copy of the
    // cut name.
    EXPECT_EQ(graph.Series(s).name, std::string(63, 'n'));
    EXPECT_EQ(graph.Series(s).label, std::string(63, 'n'));
    // Panels 0 and 7 do not exist, so both axes of the series fall back to panel 1 and no series
    // is left without a panel.
    EXPECT_EQ(graph.Series(s).xPanel, 1);
    EXPECT_EQ(graph.Series(s).yPanel, 1);
    graph.SetSeriesLabel(s, seventy + "x");
    EXPECT_EQ(graph.Series(s).label.size(), 63u);
    graph.SetTitles(1, seventy, seventy);
    graph.SetUnits(1, forty, forty);
    EXPECT_EQ(graph.Panel(1).x.title.size(), 63u);
    EXPECT_EQ(graph.Panel(1).y.unit, std::string(31, 'u'));
}

TEST_F(GraphFixture, DeletingAPanelMovesItsSeriesToPanelOneAndRenumbersLaterOnes) {
    graph.AddPanel();
    graph.AddPanel();
    // Series a loses both its panels and goes to panel 1. Series b and c each use panel 3 on one
    // axis, which becomes panel 2 when the one before it goes.
    const int a = graph.AddSeries(0, 2, 2, "a"), b = graph.AddSeries(0, 3, 1, "b"), c = graph.AddSeries(0, 1, 3, "c");
    graph.DeletePanel(2);
    EXPECT_EQ(graph.PanelCount(), 2);
    EXPECT_EQ(graph.Series(a).xPanel, 1);
    EXPECT_EQ(graph.Series(a).yPanel, 1);
    EXPECT_EQ(graph.Series(b).xPanel, 2);
    EXPECT_EQ(graph.Series(c).yPanel, 2);
    // A panel number past the end is ignored.
    graph.DeletePanel(5);
    EXPECT_EQ(graph.PanelCount(), 2);
}

TEST_F(GraphFixture, ColoursOfSeriesZeroAreTheBackgroundAndTheCursorSeriesIsChecked) {
    const int s = graph.AddSeries(0, 1, 1, "a");
    const TColour red{65535, 0, 0, 0}, blue{0, 0, 65535, 0};
    // Only the first colour counts for series 0. Reading it back gives the background as the fill.
    graph.SetSeriesColours(0, red, blue);
    EXPECT_EQ(graph.Background(), red);
    EXPECT_EQ(graph.Series(s).lineColour, GraphColour::Black);
    TColour line, fill;
    ASSERT_TRUE(graph.GetSeriesColours(0, line, fill));
    EXPECT_EQ(fill, red);
    EXPECT_FALSE(graph.GetSeriesColours(2, line, fill));

    // Both -1 and the number of a series that does not exist switch the cursor off; a valid number
    // switches it on again.
    graph.SetCursorSeries(-1);
    EXPECT_FALSE(graph.CursorEnabled());
    graph.SetCursorSeries(5);
    EXPECT_FALSE(graph.CursorEnabled());
    graph.SetCursorSeries(1);
    EXPECT_TRUE(graph.CursorEnabled());
}

// Random numbers from a script.
struct Script {
    std::deque<int> numbers;
    // Reading past the last number would be undefined, so a script must hold three numbers for
    // each colour tried, refused ones included.
    int operator()() {
        const int n = numbers.front();
        numbers.pop_front();
        return n;
    }
};

TEST_F(GraphFixture, MadeColoursUseFiveLevelsScaledForTheBackground) {
    graph.AddSeries(0, 1, 1, "a");
    graph.AddSeries(0, 1, 1, "b");
    // (1, 1, 1) has no full level, (5, 1, 0) is refused, (5, 4, 0) taken; then (4, 4, 0)
    // is near it, (0, 5, 5) taken. Negative numbers count by their remainder's size.
    Script light{{1, 1, 1, 5, 1, 0, 5, 4, 0, 4, 4, 0, 0, -5, 11}};
    MakeGraphColours(graph, true, std::ref(light));
    EXPECT_EQ(graph.Background(), GraphColour::LightBackground);
    EXPECT_EQ(graph.Series(1).lineColour, (TColour{65535, 55049, 0, 0}));
    EXPECT_EQ(graph.Series(1).fillColour, graph.Series(1).lineColour);
    EXPECT_EQ(graph.Series(2).lineColour, (TColour{0, 65535, 65535, 0}));
    // On the dark background the full level gives 58981, nine tenths of 65535, so the colours are
    // less bright than on the light one.
    Script dark{{5, 0, 0, 0, 0, 5}};
    MakeGraphColours(graph, false, std::ref(dark));
    EXPECT_EQ(graph.Background(), GraphColour::DarkBackground);
    EXPECT_EQ(graph.Series(1).lineColour, (TColour{58981, 0, 0, 0}));
    EXPECT_EQ(graph.Series(2).lineColour, (TColour{0, 0, 58981, 0}));

    // Without a script the colours still differ and stay in range.
    for (int i = 0; i < 8; ++i) graph.AddSeries(0, 1, 1, "more");
    MakeGraphColours(graph, true);
    // Each pair of the ten series is compared once.
    for (int s = 2; s <= graph.SeriesCount(); ++s)
        for (int t = 1; t < s; ++t) EXPECT_NE(graph.Series(s).lineColour, graph.Series(t).lineColour) << s << " " << t;
}

TEST_F(GraphFixture, FontAndColoursGoToTheSettingsAndBack) {
    test::TempDir dir;
    // The folder is declared before the settings file in it, so it is removed only after the
    // settings are closed.
    ScopedSettingsFile settings{dir.File("settings.conf")};
    graph.AddSeries(0, 1, 1, "a");
    TFontSpec font = MakeFontSpec(FontEntry::Default, 11, kFontBold);
    // These two fields get values of their own, so a reader that drops them would show.
    font.field1 = 7;
    font.flagByte = 3;
    graph.SetFont(font);
    graph.SetSeriesColours(0, {100, 200, 300, 0}, {});
    graph.SetSeriesColours(1, {65535, 1, 2, 1}, {9, 9, 9, 0});
    SaveGraphSettings("Graph Test", graph);

    // The stored block is 76 bytes long, and reading it with any other length must fail rather
    // than give part of it; 75 stands for that case.
    std::vector<uint8_t> image(76);
    EXPECT_TRUE(ReadProfileBinary("Graph Test", "Font Structure", image.data(), 76));
    std::vector<uint8_t> wrong(75);
    EXPECT_FALSE(ReadProfileBinary("Graph Test", "Font Structure", wrong.data(), 75));
    // The background counts as colour 0, so a graph of one series stores two.
    EXPECT_EQ(GetProfileInteger("Graph Test", "NumberOfColors", 0), 2);
    EXPECT_EQ(GetProfileInteger("Graph Test", "GraphColour0green", 0), 200);

    TTableSource other;
    TGraph loaded(dc, {0, 0, 200, 200}, 0, other);
    loaded.AddSeries(0, 1, 1, "a");
    loaded.AddSeries(0, 1, 1, "not stored");
    // Line and fill differ here so that the end of the test can tell which one is kept: the line
    // colour is, and it replaces the fill.
    loaded.SetSeriesColours(2, {1, 2, 3, 0}, {4, 5, 6, 0});
    LoadGraphSettings("Graph Test", loaded, true, true);
    EXPECT_EQ(loaded.Font().pointSize, 11);
    EXPECT_EQ(loaded.Font().logFont.weight, 700);
    EXPECT_EQ(loaded.Font().field1, 7);
    EXPECT_EQ(loaded.Font().flagByte, 3);
    EXPECT_EQ(loaded.Background(), (TColour{100, 200, 300, 0}));
    // A loaded colour is both colours of its series; one not stored keeps its line colour.
    EXPECT_EQ(loaded.Series(1).lineColour, (TColour{65535, 1, 2, 1}));
    EXPECT_EQ(loaded.Series(1).fillColour, (TColour{65535, 1, 2, 1}));
    EXPECT_EQ(loaded.Series(2).lineColour, (TColour{1, 2, 3, 0}));
    EXPECT_EQ(loaded.Series(2).fillColour, (TColour{1, 2, 3, 0}));
}

TEST(GraphFontImage, AFaceWithoutTerminatorIsCutAndImpossibleSizesAreRefused) {
    TFontSpec good = MakeFontSpec(FontEntry::Default, 9, 0);
    TFontSpecImage image = EncodeFontSpec(good);
    // The log font starts 4 bytes into the image and its face name 28 bytes further on. Filling
    // all 32 bytes of the name leaves no terminator, so the reader has to stop at 31 characters by
    // itself.
    std::fill(image.begin() + 4 + 28, image.begin() + 4 + 60, uint8_t('A'));
    TFontSpec font = DefaultFontSpec();
    ASSERT_TRUE(ReadGraphFontImage(image.data(), font));
    EXPECT_EQ(font.logFont.FaceName(), std::string(31, 'A'));
    EXPECT_EQ(font.pointSize, 9);

    // Sizes of 0 and below and a size of 73 points are refused, while 9 passes.
    for (const int points : {0, 73, -5}) {
        TFontSpec bad = good;
        bad.pointSize = points;
        const TFontSpecImage badImage = EncodeFontSpec(bad);
        TFontSpec kept = DefaultFontSpec();
        EXPECT_FALSE(ReadGraphFontImage(badImage.data(), kept)) << points;
        // A refused image must leave the caller's font untouched, not half read.
        EXPECT_EQ(kept, DefaultFontSpec());
    }
    TFontSpec tall = good;
    // The point size is still good here, so the height must be checked on its own.
    tall.logFont.height = -50000;
    const TFontSpecImage tallImage = EncodeFontSpec(tall);
    TFontSpec kept = DefaultFontSpec();
    EXPECT_FALSE(ReadGraphFontImage(tallImage.data(), kept));
}

TEST_F(GraphFixture, EveryDrawingStepLeavesTheDrawingFontAsItWas) {
    Add({{0, 0}, {1, 2}, {2, 1}});
    graph.SetSeriesLabelShown(true, 1);
    graph.SetFont(MakeFontSpec(FontEntry::Default, 14, kFontItalic));
    const TFontSpec before = dc.GetFont();
    graph.Draw();
    EXPECT_EQ(dc.GetFont(), before);
    graph.DrawAtRect({0, 0, 300, 200});
    EXPECT_EQ(dc.GetFont(), before);
    // DrawAtRect draws in another rectangle for one call only and puts the graph's own back.
    EXPECT_EQ(graph.Rect(), (TIntRect{0, 0, 640, 480}));
    // The font would also be unchanged if the graph never selected its own, so the labels are
    // checked for size 14.
    bool graphFontUsed = false;
    for (const TDrawOp& op : dc.OpsOf(TDrawOp::Kind::TextInBox))
        graphFontUsed = graphFontUsed || (op.font && op.font->pointSize == 14);
    EXPECT_TRUE(graphFontUsed) << "the labels are written in the graph's font";
}

TEST_F(GraphFixture, OutputKeepsNoReadoutStripAtTheFoot) {
    Add({{0, 2}, {10, 8}});
    graph.Draw();
    const int h = graph.LineHeight();
    const struct {
        bool xAxis;
        int bottom;  // of the plot in a rect whose bottom is 200
    } cases[] = {{false, 200}, {true, 200 - (2 * h + 1)}};
    // Without its axis the plot reaches the foot of the rectangle. With it, two text lines and one
    // pixel are kept below.
    for (const auto& c : cases) {
        graph.ShowXAxis(c.xAxis, 1);
        // The recorded operations are emptied so that the second erased area belongs to this
        // drawing.
        dc.ops.clear();
        graph.DrawAtRect({0, 0, 300, 200});
        // The plot's background is the second area erased.
        const auto erased = dc.OpsOf(TDrawOp::Kind::EraseRect);
        ASSERT_GE(erased.size(), 2u);
        EXPECT_EQ(erased[1].rect.bottom, c.bottom) << c.xAxis;
    }
    // On screen the read-out's strip stays below the plot.
    graph.ShowXAxis(false, 1);
    graph.Draw();
    EXPECT_LT(graph.PlotRect().bottom, graph.ReadoutRect().top + 1);
    EXPECT_LT(graph.PlotRect().bottom, 480 - PointsToPixelsX(&dc, 16) + 1);
}

TEST_F(GraphFixture, AnEmptyGraphShowsTheBackgroundAndTwoLines) {
    graph.Draw();
    const TIntRect plot = graph.PlotRect();
    ASSERT_EQ(dc.OpsOf(TDrawOp::Kind::EraseRect).size(), 2u);
    EXPECT_EQ(dc.OpsOf(TDrawOp::Kind::EraseRect)[1].rect, plot);
    // The device shows the channels' high bytes.
    EXPECT_EQ(dc.OpsOf(TDrawOp::Kind::EraseRect)[1].colours.background.red >> 8, GraphColour::LightBackground.red >> 8);
    const auto lines = dc.OpsOf(TDrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    // With no series, one line starts at the left edge half way down and the other at the top left
    // corner.
    const int middle = (plot.top + plot.bottom) / 2;
    EXPECT_EQ(lines[0].points[0], (TIntPoint{plot.left, middle}));
    EXPECT_EQ(lines[1].points[0], (TIntPoint{plot.left, plot.top}));
    EXPECT_TRUE(dc.OpsOf(TDrawOp::Kind::TextInBox).empty());
}

TEST_F(GraphFixture, AxesTicksGridAndTitlesAreDrawnWhereTheLayoutPutsThem) {
    Add({{0, 2}, {10, 8}}, "dx");
    graph.SetTitles(1, "Time", "Displacement");
    graph.SetUnits(1, "s", "");
    graph.Draw();
    const TIntRect plot = graph.PlotRect();
    const TGraphPanel& panel = graph.Panel(1);
    // y 2..8 holds no zero: no zero line, and the x axis crosses at y = 2.
    EXPECT_DOUBLE_EQ(panel.y.min, 2);
    EXPECT_DOUBLE_EQ(panel.y.crossing, 2);
    EXPECT_DOUBLE_EQ(panel.x.crossing, 0);
    // Zero lies below the plot, so a solid line at its height would be a zero line drawn where the
    // axis does not reach.
    for (const TDrawOp& op : LinesAt(graph.ValueToScreenY(0, 1))) EXPECT_NE(op.state.penKind, kPenSolid);
    // Dotted grid lines across the plot at every y tick, solid ticks left of the axis.
    int dotted = 0;
    for (int j = 1; j <= panel.y.tickCount; ++j) {
        const int y = graph.ValueToScreenY(panel.y.Tick(j), 1);
        for (const TDrawOp& op : LinesAt(y))
            if (op.state.penKind == kPenDotted && op.points[0].x == plot.left + 1) ++dotted;
    }
    EXPECT_EQ(dotted, panel.y.tickCount);
    // Labels of the ticks, the x title with its unit and the y title alone, upwards.
    std::vector<std::string> texts;
    for (const TDrawOp& op : dc.OpsOf(TDrawOp::Kind::TextInBox)) texts.push_back(op.text);
    // The labels 12 and 9 are the widened ends: x 0 to 10 goes on to 12 in steps of 2, and y 2 to
    // 8 to 9 in steps of 1.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "12"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "9"), texts.end());
    std::vector<std::string> titles;
    for (const TDrawOp& op : dc.OpsOf(TDrawOp::Kind::Text)) titles.push_back(op.text);
    // Title and unit are joined by two spaces. The y axis has no unit, so its title must come
    // without them.
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Time  s"), titles.end());
    ASSERT_EQ(dc.OpsOf(TDrawOp::Kind::VerticalText).size(), 1u);
    EXPECT_EQ(dc.OpsOf(TDrawOp::Kind::VerticalText)[0].text, "Displacement");
    // The series runs from its first point to its last in the series' colour.
    const TIntPoint first = graph.SeriesPointToScreen(1, 1), last = graph.SeriesPointToScreen(1, 2);
    bool curve = false;
    for (const TDrawOp& op : dc.OpsOf(TDrawOp::Kind::Line))
        curve = curve || (op.points[0] == first && op.points[1] == last && op.clip == plot);
    EXPECT_TRUE(curve);
    EXPECT_EQ(graph.ValueToScreenX(0, 1), plot.left);
    EXPECT_EQ(graph.ValueToScreenY(panel.y.max, 1), plot.top);
    EXPECT_NEAR(graph.ScreenToValueX(plot.right, 1), panel.x.max, 1e-12);
}

TEST_F(GraphFixture, OnlyTheFirstPanelDrawsGridLinesAndLaterOnesStandOutside) {
    Add({{0, 0}, {10, 5}});
    graph.AddPanel();
    // The points are added by hand because Add puts its series on panel 1.
    source.series.push_back({{0, -100}, {10, 300}});
    graph.AddSeries(2, 2, 2, "second");
    graph.Draw();
    const TIntRect plot = graph.PlotRect();
    const int t = PointsToPixelsX(&dc, 3);
    // The second y axis stands clear of what the first has on its left: the tick labels, one text
    // line for the title, the tick length and one pixel.
    const int secondAxis = plot.left - (graph.YTickLabelWidth(1) + graph.LineHeight() + t + 1);
    bool firstAxis = false, outerAxis = false;
    int dottedRows = 0;
    for (const TDrawOp& op : dc.OpsOf(TDrawOp::Kind::Line)) {
        const TIntPoint a = op.points[0], b = op.points[1];
        if (a.x == plot.left && b.x == plot.left && a.y == plot.top) firstAxis = true;
        if (a.x == secondAxis && b.x == secondAxis && a.y == plot.top && b.y == plot.bottom - 1) outerAxis = true;
        if (op.state.penKind == kPenDotted && a.y == b.y) ++dottedRows;
    }
    EXPECT_TRUE(firstAxis);
    EXPECT_TRUE(outerAxis);
    EXPECT_EQ(dottedRows, graph.Panel(1).y.tickCount) << "the grid follows the first panel's ticks only";
    // The second panel's x axis runs below the first's.
    bool lowerAxis = false;
    // The same two text lines and one pixel that the first x axis needs below the plot.
    const int yb = plot.bottom + 2 * graph.LineHeight() + 1;
    for (const TDrawOp& op : LinesAt(yb)) lowerAxis = lowerAxis || (op.points[0].x == plot.left);
    EXPECT_TRUE(lowerAxis);
}

TEST_F(GraphFixture, StacksAndAreasDrawTheirStyles) {
    // Heights are rounded to whole units: 3.4 and 2.6 both give three circles and -1 gives none,
    // so six in all. Circle 4 is the second one of the second stack, at x = 2 and y = 2.
    const int stacks = Add({{1, 3.4}, {2, 2.6}, {3, -1}});
    graph.SetSeriesStyle(GraphStyle::UnitStacks, stacks);
    graph.Draw();
    const auto circles = dc.OpsOf(TDrawOp::Kind::Ellipse);
    ASSERT_EQ(circles.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const TIntRect& r = circles[i].rect;
        // Marker squares run from d + 1 before the point to d after it.
        EXPECT_EQ((r.left + r.right + 1) / 2, graph.ValueToScreenX(1 + i / 3, 1)) << i;
        EXPECT_EQ((r.top + r.bottom + 1) / 2, graph.ValueToScreenY(1 + i % 3, 1)) << i;
    }

    dc.ops.clear();
    graph.SetSeriesStyle(GraphStyle::Area, stacks);
    graph.SetSeriesColours(stacks, {0, 0, 65535, 0}, {0, 65535, 0, 0});
    graph.Draw();
    const auto fills = dc.OpsOf(TDrawOp::Kind::FillPolygon);
    ASSERT_EQ(fills.size(), 1u);
    // The area is filled in the series' fill colour, not in its blue line colour. The device keeps
    // the high byte of a channel, so 65535 comes out as 0xFF00.
    EXPECT_EQ(fills[0].colours.foreground.green, 0xFF00);
    EXPECT_EQ(fills[0].colours.foreground.blue, 0);
    const int crossing = graph.ValueToScreenY(0, 1);
    EXPECT_EQ(fills[0].points.front().y, crossing);
    // The outline starts on the axis crossing and has three points more than the series.
    EXPECT_EQ(fills[0].points.size(), 6u);

    // One point makes no area.
    dc.ops.clear();
    source.series[0].resize(1);
    // The graph keeps its own point count, so it has to be told when the source gets shorter. The
    // count comes before the series here.
    graph.SetSeriesPointCount(1, stacks);
    graph.Draw();
    EXPECT_TRUE(dc.OpsOf(TDrawOp::Kind::FillPolygon).empty());
}

TEST_F(GraphFixture, ALabelNearTheRightEdgeEndsAtTheEdge) {
    const int s = Add({{0, 0}, {10, 5}});
    graph.SetSeriesLabel(s, "a long label");
    // The graph takes the context's font so that GetTextWidth below measures the label in the font
    // it was drawn in.
    graph.SetFont(dc.GetFont());
    graph.SetSeriesLabelShown(true, s);
    graph.SetSeriesLabelMode(1, s);  // at the highest point, the right end
    // The fixed range puts the last point on the right edge; an automatic one would end at 12 and
    // leave room for the label.
    graph.SetXRange(1, false, 0, 10);
    graph.EnableCursor(false);
    graph.Draw();
    const auto texts = dc.OpsOf(TDrawOp::Kind::Text);
    auto label = std::find_if(texts.begin(), texts.end(), [](const TDrawOp& op) { return op.text == "a long label"; });
    ASSERT_NE(label, texts.end());
    EXPECT_EQ(label->points[0].x + dc.GetTextWidth("a long label"), graph.PlotRect().right);
    EXPECT_EQ(label->colours.foreground, GraphColour::Black);
}

TEST_F(GraphFixture, LongSeriesAreDrawnAsOneStrokePerPixelColumn) {
    Points wave;
    const int n = 100000;
    // Fewer than 640 columns for 100,000 points means more than 150 points to a column, so taking
    // one point out of each would almost surely lose the spike.
    for (int i = 0; i < n; ++i) wave.push_back({double(i), std::sin(i * 0.01) + (i == 54321 ? 5.0 : 0.0)});
    Add(std::move(wave));
    graph.Draw();
    const TIntRect plot = graph.PlotRect();
    int lines = 0, top = plot.bottom;
    for (const TDrawOp& op : dc.OpsOf(TDrawOp::Kind::Line))
        if (op.clip == plot) {
            ++lines;
            top = std::min({top, op.points[0].y, op.points[1].y});
        }
    // Drawn point by point the series would need 99,999 lines; four per column is the limit. The
    // lower bound below shows that the columns were still filled.
    EXPECT_LE(lines, 4 * (plot.right - plot.left + 1));
    EXPECT_GT(lines, plot.right - plot.left - 10);
    // The one spike of the series is still drawn to its full height.
    EXPECT_EQ(top, graph.ValueToScreenY(graph.Series(1).yMax, 1));
}

TEST_F(GraphFixture, TheReadoutShowsWholeNumbersForStacksAndThreeDecimalsElse) {
    const int s = Add({{2, 0}, {10, 16}}, "count");
    graph.SetTitles(1, "Time", "");
    graph.SetUnits(1, "s", "m");
    struct Case {
        int style;
        std::string y, x;
    };
    // The cursor stands in the middle of x 2..11, where the line is at 9.
    const Case cases[] = {{GraphStyle::UnitStacks, "9 m", FormatReal(6.5, 0, 1) + " s"},
                          {GraphStyle::Line, "9.000 m", "6.500 s"}};
    for (const Case& c : cases) {
        graph.SetSeriesStyle(c.style, s);
        dc.ops.clear();
        graph.Draw();
        EXPECT_DOUBLE_EQ(graph.CursorX(), 6.5);
        EXPECT_DOUBLE_EQ(graph.CursorY(), 9);
        std::vector<std::string> readout;
        for (const TDrawOp& op : dc.OpsOf(TDrawOp::Kind::TextInBox))
            if (op.rect.top == graph.ReadoutRect().top) readout.push_back(op.text);
        EXPECT_EQ(readout, (std::vector<std::string>{"count = ", "Time = ", c.y, c.x})) << c.style;
    }
    // A value too wide for its box is written in scientific form.
    source.series[0] = {{2, 1}, {10, 6e12}};
    // The points were changed in the source directly; the graph has to be given the series again
    // even though the count is still 2.
    graph.SetSeriesPointCount(2, s);
    graph.SetSeriesStyle(GraphStyle::Line, s);
    dc.ops.clear();
    graph.Draw();
    bool scientific = false;
    for (const TDrawOp& op : dc.OpsOf(TDrawOp::Kind::TextInBox))
        if (op.rect == graph.ReadoutBoxes()[1]) scientific = op.text.find('e') != std::string::npos;
    EXPECT_TRUE(scientific);
}

TEST_F(GraphFixture, TheCursorLineIsDashedAndInvertingOnItsSeries) {
    // The cursor starts in the middle of x 2..11.
    Add({{2, 0}, {10, 10}});
    graph.Draw();
    const TIntRect plot = graph.PlotRect();
    const int x = graph.CursorPoint().x;
    bool found = false;
    for (const TDrawOp& op : dc.OpsOf(TDrawOp::Kind::Line))
        if (op.points[0] == TIntPoint{x, plot.top} && op.points[1] == TIntPoint{x, plot.bottom - 1}) {
            found = true;
            EXPECT_EQ(op.state.penKind, kPenDashed);
            // This pen mode inverts what lies beneath, so drawing the same line a second time
            // takes it away without drawing the graph again.
            EXPECT_EQ(op.state.rop, kRopNotXorPen);
        }
    EXPECT_TRUE(found);
    const auto discs = dc.OpsOf(TDrawOp::Kind::FillEllipse);
    ASSERT_EQ(discs.size(), 1u);
    const TIntPoint c = graph.CursorPoint();
    // The disc is 6 pixels wide and reaches from 2 before the cursor point to 4 after it.
    EXPECT_EQ(discs[0].rect, (TIntRect{c.x - 2, c.y - 2, c.x + 4, c.y + 4}));
}

struct GraphCursorDrag : GraphFixture {
    THeadlessTrackerInput gestures;
    // The service is declared after the gestures it hands out, so it is withdrawn before they are
    // destroyed.
    plat::ScopedService<TTrackerInput> scope{gestures};
    uint32_t time = 1000;
    void Give(TTrackMessage::Kind kind, int x, int y) {
        // The time moves on by 30 with every message, so the queued gestures follow one another in
        // time.
        time += 30;
        gestures.Queue(kind, x, y, time);
    }
};

TEST_F(GraphCursorDrag, DraggingMovesTheCursorAlongItsSeriesAndClampsBeyondTheLastPoint) {
    Add({{2, 0}, {6, 8}, {10, 2}}, "dx");
    graph.Draw();
    const TIntPoint start = graph.CursorPoint();
    ASSERT_DOUBLE_EQ(graph.CursorX(), 6.5);
    const int x = graph.ValueToScreenX(4, 1);
    // All the moves and the release are queued before TrackCursor, which follows the drag until
    // the button is let go.
    Give(TTrackMessage::Kind::MouseMove, start.x - 5, start.y);
    Give(TTrackMessage::Kind::MouseMove, x, start.y + 40);
    Give(TTrackMessage::Kind::LeftUp, x, start.y + 40);
    EXPECT_TRUE(graph.TrackCursor(start.x, start.y));
    EXPECT_NEAR(graph.CursorX(), 4, 0.05);
    // The pointer also went 40 pixels down, but y comes from the series alone: x = 4 is half way
    // from (2, 0) to (6, 8), so y is 4. The tolerances allow for whole pixels.
    EXPECT_NEAR(graph.CursorY(), 4, 0.2);
    EXPECT_EQ(graph.CursorPoint().y, graph.ValueToScreenY(graph.CursorY(), 1));
    EXPECT_EQ(dc.cursor.shape, TCursorShape::SizeWE);

    // The drag stays within the plot; past the last point the series' last y holds.
    graph.SetXRange(1, false, 2, 20);
    graph.Draw();
    // The new range has moved the cursor's place on the screen, so the second press needs a fresh
    // point.
    const TIntPoint now = graph.CursorPoint();
    Give(TTrackMessage::Kind::MouseMove, now.x + 5, now.y);
    Give(TTrackMessage::Kind::MouseMove, graph.ValueToScreenX(15, 1), now.y);
    Give(TTrackMessage::Kind::LeftUp, graph.ValueToScreenX(15, 1), now.y);
    EXPECT_TRUE(graph.TrackCursor(now.x, now.y));
    // The cursor itself goes on to x = 15, past the last point at 10; only its y stays at the end
    // value 2.
    EXPECT_NEAR(graph.CursorX(), 15, 0.1);
    EXPECT_DOUBLE_EQ(graph.CursorY(), 2);
}

TEST_F(GraphCursorDrag, AClickNearAnotherSeriesTakesTheCursorThereAndTheCornerNever) {
    Add({{0, 0}, {10, 0}}, "flat");
    Add({{0, 10}, {10, 10}}, "high");
    graph.Draw();
    ASSERT_EQ(graph.CursorSeries(), 1);
    // The click is 3 pixels below the second curve, close enough to take it, and well away from
    // the cursor in the middle of the x axis.
    const int x = graph.ValueToScreenX(2, 1), y = graph.ValueToScreenY(10, 1) + 3;
    Give(TTrackMessage::Kind::LeftUp, x, y);
    EXPECT_TRUE(graph.TrackCursor(x, y));
    EXPECT_EQ(graph.CursorSeries(), 2);
    EXPECT_NEAR(graph.CursorX(), 2, 0.05) << "the cursor goes to the click";
    EXPECT_DOUBLE_EQ(graph.CursorY(), 10);
    // Far from the cursor and from every curve nothing starts.
    EXPECT_FALSE(graph.TrackCursor(graph.ValueToScreenX(8, 1), graph.ValueToScreenY(5, 1)));
    const TIntRect r = graph.Rect();
    // A press near the bottom right corner of the graph's rectangle starts no drag.
    EXPECT_FALSE(graph.TrackCursor(r.right - 10, r.bottom - 10));
    graph.EnableCursor(false);
    graph.Draw();
    // With the cursor off even a press exactly on its point is refused.
    EXPECT_FALSE(graph.TrackCursor(graph.CursorPoint().x, graph.CursorPoint().y));
}

TEST(GraphCursorShape, ByKindAndForThePolarKindBySector) {
    // Kind 2 reads the value as an angle in degrees: 45 gives one diagonal, 90 upright and 135 the
    // other diagonal, while 29 and 179 are both near level. At 200 there is no sector.
    const struct {
        double value;
        int kind;
        bool set;
        TCursorShape shape;
    } cases[] = {{0, 0, true, TCursorShape::SizeWE},   {0, 1, true, TCursorShape::SizeNS},
                 {29, 2, true, TCursorShape::SizeWE},  {45, 2, true, TCursorShape::SizeNWSE},
                 {90, 2, true, TCursorShape::SizeNS},  {135, 2, true, TCursorShape::SizeNESW},
                 {179, 2, true, TCursorShape::SizeWE}, {200, 2, false, TCursorShape::Arrow}};
    for (const auto& c : cases) {
        // None of the cases that set a shape expects the arrow, so a shape left unset would show.
        // For 200 the arrow must stay as it was.
        TCursorShape shape = TCursorShape::Arrow;
        EXPECT_EQ(GraphCursorShape(c.value, c.kind, shape), c.set) << c.value;
        EXPECT_EQ(shape, c.shape) << c.value;
    }
}

}  // namespace
}  // namespace bw
