// The small helpers of the plot drawing.
#include <gtest/gtest.h>

#include "core/numbers/NumberFormat.h"
#include "graphics/RecordingContext.h"
#include "graphics/ViewExtents.h"
#include "plot/PlotHelpers.h"
#include "plot/PlotState.h"
#include "views/ModelTexts.h"

namespace bw {
namespace {

// The format the labels are written in.
constexpr TNumericsFormat kNumbers{};

TEST(StandardDiagramHeight, TwoPixelsForSmallModelsElseSixPointSixPercent) {
    struct Case {
        int extent, height;
    };
    // 0.066 x 20 rounds to 1, which would undercut the 2 pixels of smaller models.
    const Case cases[] = {{0, 2}, {19, 2}, {20, 2}, {22, 2}, {23, 2}, {38, 3}, {100, 7}, {500, 33}, {1000, 66}};
    for (const Case& c : cases) EXPECT_EQ(StandardDiagramHeightOfExtent(c.extent), c.height) << c.extent;
}

TEST(StandardDiagramHeight, FromTheModelBoxOnScreen) {
    // The front view of this rectangle shows 10 pixels a metre.
    const TViewState view = CreateViewState({0, 0, 430, 230}, false);
    TPlotState state;
    // 10 m wide, 3 m high: 100 pixels, 6.6 % of them.
    EXPECT_EQ(ComputeStandardDiagramHeight(state, view, {0, 0, 0, 10, 3, 1}), 7);
    EXPECT_EQ(state.StandardDiagramHeight, 7);
    // 15 pixels either way.
    EXPECT_EQ(ComputeStandardDiagramHeight(state, view, {0, 0, 0, 1.5, 1.5, 8}), 2);
}

TEST(InterpolateScreenPoint, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(InterpolateScreenPoint({0, 0}, {10, -10}, 0.25), (TIntPoint{3, -3}));
    EXPECT_EQ(InterpolateScreenPoint({5, 5}, {15, 25}, 0.0), (TIntPoint{5, 5}));
    EXPECT_EQ(InterpolateScreenPoint({5, 5}, {15, 25}, 1.0), (TIntPoint{15, 25}));
}

TEST(AxialSenseLetter, TensionOrCompressionAsTheSignConventionSays) {
    struct Case {
        int kind;
        double value;
        bool tensionPositive;
        const char* letter;
    };
    const Case cases[] = {
        {5, -2.0, true, "C"}, {5, -2.0, false, "T"}, {5, 2.0, true, "T"},  {5, 2.0, false, "C"},
        {13, 0.0, true, "C"}, {13, 0.0, false, "T"}, {7, 1.0, true, "T"},  {17, 1.0, false, "C"},
        {1, 1.0, true, ""},   {6, -1.0, false, ""},  {11, 1.0, true, ""}, {22, 1.0, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AxialSenseLetter(c.kind, c.value, c.tensionPositive), c.letter)
            << c.kind << " " << c.value << " " << c.tensionPositive;
}

constexpr int kForceLabel = 2;

TEST(DrawTensionCompressionLabel, TheLetterFollowsTheValueOfAnAxialDiagram) {
    const auto texts = [](int kind, double value, int labelKind = kForceLabel) {
        TRecordingContext dc;
        DrawTensionCompressionLabel(dc, kind, labelKind, {100, 100}, {120, 100}, value, true, kNumbers);
        std::vector<std::string> drawn;
        for (const TDrawOp& op : dc.OpsOf(TDrawOp::Kind::Text)) drawn.push_back(op.text);
        return drawn;
    };
    const std::string label = ValueLabelText(kForceLabel, -2000.0, kNumbers);
    EXPECT_EQ(texts(5, -2000.0), (std::vector<std::string>{label, "C"}));
    EXPECT_EQ(texts(13, 2000.0), (std::vector<std::string>{ValueLabelText(kForceLabel, 2000.0, kNumbers), "T"}));
    EXPECT_EQ(texts(1, -2000.0), (std::vector<std::string>{label}));
    // A label kind without a text: no label, no letter.
    EXPECT_TRUE(texts(5, -2000.0, 99).empty());
}

}  // namespace
}  // namespace bw
