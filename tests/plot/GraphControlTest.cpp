// The graph as a dialog's control: its graph in the client area less the frame, painted
// framed, and the mouse given to the graph's value cursor.
#include <gtest/gtest.h>

#include "controls/TrackerInput.h"
#include "graphics/DrawScopes.h"
#include "graphics/FontTable.h"
#include "graphics/RecordingContext.h"
#include "plot/graph/GraphControl.h"
#include "tests/controls/CommandRecorder.h"
#include "tests/controls/ControlsFixture.h"

namespace bw {
namespace {

class TRamp : public TGraphDataSource {
public:
    void GetPoint(int, int i, double& x, double& y) const override { x = y = i; }
};

using GraphControlTest = test::ControlsTest;

TEST_F(GraphControlTest, TheControlOwnsAFramedGraphAndHandsItTheMouse) {
    test::CommandRecorder dialog;
    TGraphControl control;
    ASSERT_EQ(control.Create(dialog, {10, 10, 210, 160}, 5200), 1);
    TRamp ramp;
    EXPECT_FALSE(control.CreateContent(0, ramp)) << "no window yet";
    EXPECT_EQ(control.GetFont(), DefaultFontSpec());

    TRecordingContext dc({0, 0, 200, 150});
    dc.SetBackColour({0x1000, 0x2000, 0x3000, 0});
    control.SetDrawContext(&dc);
    ASSERT_TRUE(control.CreateContent(0, ramp));
    TGraph* graph = control.Graph();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(control.CreateContent(0, ramp));
    EXPECT_EQ(control.Graph(), graph) << "one graph only";
    EXPECT_EQ(graph->Rect(), (TIntRect{1, 1, 199, 149}));
    EXPECT_EQ(graph->Background(), dc.GetBackColour());
    EXPECT_EQ(control.GetFont(), graph->Font());
    graph->AddSeries(5, 1, 1, "ramp");

    control.PaintControl();
    const auto frames = dc.OpsOf(TDrawOp::Kind::FrameRect);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].rect, (TIntRect{0, 0, 200, 150}));
    EXPECT_FALSE(dc.OpsOf(TDrawOp::Kind::Line).empty()) << "the graph drew";

    // A press on the cursor line drags the cursor (let go 30 pixels to the right).
    THeadlessTrackerInput gestures;
    const plat::ScopedService<TTrackerInput> scope(gestures);
    const TIntPoint at = graph->CursorPoint();
    gestures.Queue(TTrackMessage::Kind::LeftUp, at.x + 30, at.y, 100);
    EXPECT_TRUE(control.MouseDown(at.x, at.y, 0, false));
    EXPECT_EQ(graph->CursorPoint().x, at.x + 30);
    EXPECT_TRUE(control.CursorAt(0, 0));
    EXPECT_EQ(dc.cursor.shape, TCursorShape::Arrow);

    control.DestroyContent();
    EXPECT_EQ(control.Graph(), nullptr);
    EXPECT_TRUE(control.MouseDown(at.x, at.y, 0, false)) << "still the control's press";
}

}  // namespace
}  // namespace bw
