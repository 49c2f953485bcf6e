// The ruler's rules without a window: pixels and twips, the snap grid, the ticks and
// numbers of each unit, the default tab marks, and drags of the markers with their
// bounds, worked by hand on a letter page with margins of 1.25 inches (text 6 inches
// wide, paper ending 7.25 inches from the left margin) at 96 pixels per inch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/ReportEditor.h"
#include "report/RulerLayout.h"
#include "report/RulerMarkers.h"

namespace bw {
namespace {

const TRulerPage kLetter{12240, 15840, {1800, 1440, 1800, 1440}};
// The text starts 10 pixels into the ruler.
const TRulerScale kScale{96, 10, 0};
constexpr int kInchGrid = 90;

TEST(RulerScaleTest, PositionsConvertBetweenTwipsAndPixelsAtTheScreensResolution) {
    const struct {
        TRulerScale scale;
        int twips;
        int pixel;
    } cases[] = {
        {{96, 10, 0}, 1440, 106},   // an inch is 96 pixels right of the origin
        {{96, 10, 30}, 1440, 76},   // less what the text is scrolled
        {{120, 0, 0}, 1440, 120},   // at the screen's own resolution
        {{96, 0, 0}, 15, 1},
        {{96, 0, 0}, 0, 0},
        {{96, 0, 0}, -1440, -96},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.scale.PixelOf(c.twips), c.pixel) << c.twips;
        EXPECT_EQ(c.scale.TwipsAt(c.pixel), c.twips) << c.pixel;
    }
    // Between whole pixels the nearest one is taken.
    EXPECT_EQ(TRulerScale{}.Pixels(7), 0);
    EXPECT_EQ(TRulerScale{}.Pixels(8), 1);
}

TEST(RulerScaleTest, ThePositionSnapsToTheNearestGridLineAndHalfAGridRoundsUp) {
    const struct {
        int twips, grid, snapped;
    } cases[] = {
        {44, 90, 0},      {45, 90, 90},     {1394, 90, 1350}, {1395, 90, 1440},
        {1470, 90, 1440}, {70, 142, 0},     {71, 142, 142},   {1470, 142, 1420},
        {-10, 90, 0},     {-46, 90, -90},   {1234, 0, 1234},
    };
    for (const auto& c : cases) EXPECT_EQ(SnapToGrid(c.twips, c.grid), c.snapped) << c.twips << " on " << c.grid;
}

TEST(RulerScaleTest, EachUnitIsCopiedFromTheEditorsUnitsTable) {
    EXPECT_EQ(RulerUnitOf(units::kInches), (TRulerUnit{1440, 180, 720, 1440, 90, "\""}));
    EXPECT_EQ(RulerUnitOf(units::kCentimetres), (TRulerUnit{568, 142, 284, 568, 142, "cm"}));
    EXPECT_EQ(RulerUnitOf(units::kPoints), (TRulerUnit{20, 120, 720, 720, 100, "pt"}));
    EXPECT_EQ(RulerUnitOf(units::kPicas), (TRulerUnit{240, 240, 1440, 1440, 120, "pi"}));
    EXPECT_EQ(RulerUnitOf(units::kUnset).twipsPerUnit, 0) << "before the units are loaded nothing is drawn";
    EXPECT_TRUE(RulerTicks(RulerUnitOf(units::kUnset), kLetter).empty());
}

std::vector<std::string> Numbers(const std::vector<TRulerTick>& ticks) {
    std::vector<std::string> texts;
    for (const TRulerTick& t : ticks)
        if (t.kind == TRulerTick::TKind::Number) texts.push_back(t.text + "@" + std::to_string(t.twips));
    return texts;
}

TEST(RulerTicksTest, NumbersCountTheUnitUpToThePapersEndLeavingOutTheRightMargin) {
    // Points: every 720 twips as 36, 72, ...; 8640 is the right margin; 10440 the end.
    std::vector<std::string> points;
    for (int x = 720; x < 10440; x += 720)
        if (x != 8640) points.push_back(std::to_string(x / 20) + "@" + std::to_string(x));
    EXPECT_EQ(Numbers(RulerTicks(RulerUnitOf(units::kPoints), kLetter)), points);
    EXPECT_EQ(Numbers(RulerTicks(RulerUnitOf(units::kPicas), kLetter)),
              (std::vector<std::string>{"6@1440", "12@2880", "18@4320", "24@5760", "30@7200", "42@10080"}));
    EXPECT_EQ(Numbers(RulerTicks(RulerUnitOf(units::kInches), kLetter)),
              (std::vector<std::string>{"1@1440", "2@2880", "3@4320", "4@5760", "5@7200", "7@10080"}));
    EXPECT_EQ(Numbers(RulerTicks(RulerUnitOf(units::kCentimetres), kLetter)).front(), "1@568");
}

TEST(RulerTicksTest, SmallAndMediumTicksFallBetweenTheNumbers) {
    using K = TRulerTick::TKind;
    const struct {
        int unit;
        std::vector<TRulerTick> first;
    } cases[] = {
        {units::kInches, {{K::Small, 180, {}}, {K::Small, 360, {}}, {K::Small, 540, {}}, {K::Medium, 720, {}},
                          {K::Small, 900, {}}, {K::Small, 1080, {}}, {K::Small, 1260, {}}, {K::Number, 1440, "1"}}},
        {units::kCentimetres, {{K::Small, 142, {}}, {K::Medium, 284, {}}, {K::Small, 426, {}}, {K::Number, 568, "1"}}},
        // The points' medium ticks all fall on numbers.
        {units::kPoints, {{K::Small, 120, {}}, {K::Small, 240, {}}, {K::Small, 360, {}}, {K::Small, 480, {}},
                          {K::Small, 600, {}}, {K::Number, 720, "36"}}},
        {units::kPicas, {{K::Small, 240, {}}, {K::Small, 480, {}}, {K::Small, 720, {}}, {K::Small, 960, {}},
                         {K::Small, 1200, {}}, {K::Number, 1440, "6"}}},
    };
    for (const auto& c : cases) {
        const std::vector<TRulerTick> ticks = RulerTicks(RulerUnitOf(c.unit), kLetter);
        ASSERT_GE(ticks.size(), c.first.size());
        EXPECT_EQ(std::vector<TRulerTick>(ticks.begin(), ticks.begin() + static_cast<long>(c.first.size())), c.first)
            << c.unit;
        EXPECT_LT(ticks.back().twips, kLetter.PaperEnd());
    }
}

TEST(RulerTicksTest, DefaultTabMarksFollowTheLastTabStopEvery720TwipsUpToTheRightMargin) {
    std::vector<int> all;
    for (int x = 720; x < 8640; x += 720) all.push_back(x);
    EXPECT_EQ(DefaultTabMarks({}, kLetter), all);
    EXPECT_EQ(DefaultTabMarks({1000}, kLetter), std::vector<int>(all.begin() + 1, all.end()));
    EXPECT_EQ(DefaultTabMarks({1440, 300}, kLetter), std::vector<int>(all.begin() + 2, all.end()));
    EXPECT_TRUE(DefaultTabMarks({8000}, kLetter).empty());
}

// The ruler's pixel rows of the markers (the band starts 4 pixels down): the first-line
// triangle over the band's top, the tab marks in it, the indents' triangles at its foot
// and the left indent's block below them.
constexpr int kFirstLineRow = 5, kTabRow = 14, kTriangleRow = 15, kBlockRow = 21;

class RulerMarkersTest : public ::testing::Test {
protected:
    RulerMarkersTest() { markers.SetImageSizes({9, 5}, {9, 6}, {9, 6}, {6, 6}); }
    int X(int twips) const { return kScale.PixelOf(twips); }
    TParaIndents Drag(int fromX, int y, int toX, int toY, int grid = kInchGrid) {
        EXPECT_TRUE(markers.Press(fromX, y, kScale, kLetter));
        markers.Move((fromX + toX) / 2, (y + toY) / 2, kScale, kLetter, grid);
        return markers.Release(toX, toY, kScale, kLetter, grid);
    }
    TRulerMarkers markers;
};

TEST_F(RulerMarkersTest, AParagraphsIndentsPlaceTheMarkersAndComeBackUnchanged) {
    const TParaIndents indents{720, 360, 720, {2880, 1440}};
    markers.Show(indents, kLetter);
    EXPECT_EQ(markers.LeftIndent().Position(), 1080);
    EXPECT_EQ(markers.LeftIndent().Triangle().Position(), 1080);
    EXPECT_EQ(markers.FirstLine().Position(), 720);
    EXPECT_EQ(markers.RightIndent().Position(), 7920);
    EXPECT_EQ(markers.TabPositions(), (std::vector<int>{2880, 1440}));
    EXPECT_EQ(markers.Indents(kLetter), (TParaIndents{720, 360, 720, {1440, 2880}})) << "tab stops come back sorted";
}

TEST_F(RulerMarkersTest, TheLeftIndentsBlockTakesTheFirstLineAlongAndItsTriangleMovesAlone) {
    markers.Show({720, 360, 0, {}}, kLetter);
    // An inch right: 1080 + 1440 = 2520 twips, on the grid.
    EXPECT_EQ(Drag(X(1080), kBlockRow, X(1080) + 96, kBlockRow), (TParaIndents{2160, 360, 0, {}}));
    markers.Show({720, 360, 0, {}}, kLetter);
    EXPECT_EQ(Drag(X(1080), kTriangleRow, X(1080) + 96, kTriangleRow), (TParaIndents{720, 1800, 0, {}}));
    markers.Show({720, 360, 0, {}}, kLetter);
    EXPECT_EQ(Drag(X(720), kFirstLineRow, X(0), kFirstLineRow), (TParaIndents{0, 1080, 0, {}}));
    // After a drag of the block, the paragraph's indents alone place the first line.
    markers.Show({300, 0, 0, {}}, kLetter);
    EXPECT_EQ(markers.FirstLine().Position(), 300);
}

TEST_F(RulerMarkersTest, DragsStayWithinTheirBounds) {
    // The right indent stops at the larger of the left and first-line indents, and at the
    // paper's end.
    markers.Show({720, 360, 0, {}}, kLetter);
    EXPECT_EQ(Drag(X(8640), kTriangleRow, 0, kTriangleRow).rightIndent, 8640 - 1080);
    markers.Show({1440, -720, 0, {}}, kLetter);
    EXPECT_EQ(Drag(X(8640), kTriangleRow, 0, kTriangleRow).rightIndent, 8640 - 1440);
    markers.Show({720, 360, 0, {}}, kLetter);
    EXPECT_EQ(Drag(X(8640), kTriangleRow, 2000, kTriangleRow).rightIndent, 8640 - 10440);
    // The indents stop at the left margin and at the right indent.
    markers.Show({720, 360, 1440, {}}, kLetter);
    EXPECT_EQ(Drag(X(720), kFirstLineRow, 2000, kFirstLineRow), (TParaIndents{7200, -6120, 1440, {}}));
    // The block stops where the first line it takes along would pass its own bounds: a
    // hanging first line half an inch right of the left indent.
    markers.Show({1440, -720, 0, {}}, kLetter);
    EXPECT_EQ(Drag(X(720), kBlockRow, 2000, kBlockRow), (TParaIndents{8640, -720, 0, {}}));
    markers.Show({1440, -720, 0, {}}, kLetter);
    EXPECT_EQ(Drag(X(720), kBlockRow, -300, kBlockRow), (TParaIndents{720, -720, 0, {}}));
}

TEST_F(RulerMarkersTest, AClickOnTheBandMakesATabStopOnTheNearestGridLine) {
    // 98 pixels from the origin: 1470 twips, snapped to 1440 in inches and 1420 in
    // centimetres (ten 142-twip steps).
    markers.Show({}, kLetter);
    EXPECT_EQ(Drag(X(0) + 98, kTabRow, X(0) + 98, kTabRow).tabs, std::vector<int>{1440});
    markers.Show({}, kLetter);
    EXPECT_EQ(Drag(X(0) + 98, kTabRow, X(0) + 98, kTabRow, 142).tabs, std::vector<int>{1420});
    // Half a grid or more rounds up: 1485 twips, 45 past 1440, is 1530.
    markers.Show({}, kLetter);
    EXPECT_EQ(Drag(X(0) + 99, kTabRow, X(0) + 99, kTabRow).tabs, std::vector<int>{1530});
}

TEST_F(RulerMarkersTest, ATabStopTakenOffTheBandGoesAndTwoOnOnePlaceBecomeOne) {
    markers.Show({0, 0, 0, {1440, 2880}}, kLetter);
    EXPECT_EQ(Drag(X(1440) + 2, kTabRow, X(1440) + 2, 40).tabs, std::vector<int>{2880}) << "below the band";
    markers.Show({0, 0, 0, {1440, 2880}}, kLetter);
    EXPECT_EQ(Drag(X(1440) + 2, kTabRow, X(1440) + 2, 1).tabs, std::vector<int>{2880}) << "above it";
    markers.Show({0, 0, 0, {1440, 2880}}, kLetter);
    EXPECT_EQ(Drag(X(2880) + 2, kTabRow, X(1440) + 2, kTabRow).tabs, std::vector<int>{1440});
    // Back on the band before the release, it stays.
    markers.Show({0, 0, 0, {1440}}, kLetter);
    ASSERT_TRUE(markers.Press(X(1440) + 2, kTabRow, kScale, kLetter));
    markers.Move(X(1440) + 2, 40, kScale, kLetter, kInchGrid);
    EXPECT_EQ(markers.Tracked()->Position(), 0);
    EXPECT_EQ(markers.Release(X(2880) + 2, kTabRow, kScale, kLetter, kInchGrid).tabs, std::vector<int>{2880});
}

TEST_F(RulerMarkersTest, ThirtyTwoTabStopsAreShownAndAClickWithNoneFreeDoesNothing) {
    TParaIndents many;
    for (int i = 1; i <= 33; ++i) many.tabs.push_back(i * 180);
    markers.Show(many, kLetter);
    EXPECT_EQ(markers.TabPositions().size(), 32u);
    EXPECT_EQ(markers.TabPositions().back(), 32 * 180);
    EXPECT_FALSE(markers.Press(X(7200), kTabRow, kScale, kLetter));
    EXPECT_EQ(markers.Tracked(), nullptr);
    // An existing tab stop is still taken, and the one not shown stays.
    EXPECT_TRUE(markers.Press(X(180) + 1, kTabRow, kScale, kLetter));
    EXPECT_EQ(markers.Tracked()->Position(), 180);
    const TParaIndents after = markers.Release(X(180) + 1, 60, kScale, kLetter, kInchGrid);
    EXPECT_EQ(after.tabs.size(), 32u) << "180 dragged off";
    EXPECT_EQ(after.tabs.front(), 360);
    EXPECT_EQ(after.tabs.back(), 33 * 180);
}

}  // namespace
}  // namespace bw
