// The frames of the plot window's films and the height a growing diagram is drawn at.
#include <gtest/gtest.h>

#include "plot/PlotFilms.h"
#include "views/ModelFilms.h"

namespace bw {
namespace {

TEST(PlotFilmFrames, EachKindNumbersItsFrames) {
    struct Case {
        int kind, resultKind, first, last, increments;
        TPlotFilmFrames frames;
        int count;
    };
    const Case cases[] = {
        {kAnimateDiagram, 1, 3, 3, 0, {-7, 7}, 15},   // a mode shape swings
        {kAnimateDiagram, 0, 1, 1, 0, {0, 9}, 10},    // a static case grows
        {kAnimateDiagram, 2, 1, 1, 40, {0, 9}, 10},   // so does a time-history increment
        {kAnimateLoadCases, 0, 2, 5, 0, {0, 3}, 4},
        {kAnimateConstructionSteps, 0, 1, 1, 0, {0, 0}, 1},
        {kAnimateIncrements, 2, 4, 4, 40, {0, 40}, 41},
        {kAnimateLoadCases, 0, 3, 1, 0, {0, -2}, 0},  // backwards: none
        {kAnimateViewAngle, 0, 1, 1, 0, {}, 0},       // the base's, not the plot's
        {6, 0, 1, 1, 0, {}, 0},
    };
    for (const Case& c : cases) {
        const TPlotFilmFrames frames = PlotFilmFrames(c.kind, c.resultKind, c.first, c.last, c.increments);
        EXPECT_EQ(frames, c.frames) << c.kind << "/" << c.resultKind;
        EXPECT_EQ(frames.Count(), c.count) << c.kind << "/" << c.resultKind;
    }
}

TEST(PlotFilmFrames, AGrowingDiagramReachesFullHeightRoundingHalvesAwayFromZero) {
    EXPECT_EQ(GrowingDiagramHeight(0, 9, 18), 0);
    EXPECT_EQ(GrowingDiagramHeight(9, 9, 18), 18);
    EXPECT_EQ(GrowingDiagramHeight(1, 9, 18), 2);
    EXPECT_EQ(GrowingDiagramHeight(-7, 7, 18), -18);
    // 18 x 3 / 4 = 13.5 and 2 x 1 / 4 = 0.5 round away from zero.
    EXPECT_EQ(GrowingDiagramHeight(3, 4, 18), 14);
    EXPECT_EQ(GrowingDiagramHeight(-3, 4, 18), -14);
    EXPECT_EQ(GrowingDiagramHeight(1, 4, 2), 1);
    EXPECT_EQ(GrowingDiagramHeight(-1, 4, 2), -1);
}

}  // namespace
}  // namespace bw
