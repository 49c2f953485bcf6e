// The graph as a dialog's control: its graph in the client area less the frame, painted
// framed, and the mouse given to the graph's value cursor.
#include <gtest/gtest.h>

#include "controls/ColourPicker.h"
#include "controls/ListControls.h"
#include "controls/TrackerInput.h"
#include "graphics/DrawScopes.h"
#include "graphics/FontTable.h"
#include "graphics/RecordingContext.h"
#include "plot/graph/GraphControl.h"
#include "plot/graph/GraphSettings.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/CommandRecorder.h"
#include "tests/controls/ControlsFixture.h"

namespace bw {
namespace {

class TRamp : public TGraphDataSource {
public:
    // Every series is the line y = x: five points run from (1, 1) to (5, 5).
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
    // The background is set before the content is created, because the graph takes its own from
    // the context.
    dc.SetBackColour({0x1000, 0x2000, 0x3000, 0});
    control.SetDrawContext(&dc);
    ASSERT_TRUE(control.CreateContent(0, ramp));
    TGraph* graph = control.Graph();
    ASSERT_NE(graph, nullptr);
    // A second call succeeds but keeps the existing graph and what was set on it.
    EXPECT_TRUE(control.CreateContent(0, ramp));
    EXPECT_EQ(control.Graph(), graph) << "one graph only";
    // The control is 200 by 150 pixels, and the frame takes one on each side.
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
    // The release is queued before the press, because MouseDown follows the drag to its end before
    // it returns.
    gestures.Queue(TTrackMessage::Kind::LeftUp, at.x + 30, at.y, 100);
    EXPECT_TRUE(control.MouseDown(at.x, at.y, 0, false));
    EXPECT_EQ(graph->CursorPoint().x, at.x + 30);
    // The corner lies on the frame, outside the graph's rectangle, so the control itself sets the
    // arrow.
    EXPECT_TRUE(control.CursorAt(0, 0));
    EXPECT_EQ(dc.cursor.shape, TCursorShape::Arrow);

    control.DestroyContent();
    EXPECT_EQ(control.Graph(), nullptr);
    EXPECT_TRUE(control.MouseDown(at.x, at.y, 0, false)) << "still the control's press";
}

TEST_F(GraphControlTest, TheColourPickerEditsTheBackgroundAndEachSeries) {
    namespace ids = dlg::ColourPicker;
    THeadlessColourDialog colours;
    const plat::ScopedService<TSystemColourDialog> colourScope(colours);
    TRecordingContext dc;
    TRamp ramp;
    TGraph graph(dc, {0, 0, 300, 200}, 0, ramp);
    const TColour grey{0x4000, 0x4000, 0x4000, 0}, dark{1, 1, 1, 0};
    graph.AddSeries(5, 1, 1, "line");
    const int area = graph.AddSeries(5, 1, 1, "area");
    graph.SetSeriesStyle(GraphStyle::Area, area);
    graph.SetSeriesColours(area, dark, grey);
    const TColour red{0xFF00, 0, 0, 0}, blue{0, 0, 0xFF00, 0}, green{0, 0xFF00, 0, 0};
    // Cancel comes first on the same graph: the second pass finds the starting colours only if the
    // first changed nothing.
    for (const bool ok : {false, true}) {
        // Each pass uses up the three answers in list order: red for the background, blue for the
        // line and green for the area.
        colours.answers = {red, blue, green};
        // The script is queued first, as it runs inside the dialog that EditGraphColours opens.
        // UserSelect counts the names from 0, GetText from 1.
        hosts.QueueScript([&](TDialog& d) {
            TListBox names(d, ids::Names);
            ASSERT_EQ(names.GetCount(), 3);
            EXPECT_EQ(names.GetText(1), "Background");
            EXPECT_EQ(names.GetText(3), "area");
            for (int n = 0; n < 3; ++n) {
                d.UserSelect(ids::Names, n);
                d.UserClick(ids::Box);
            }
            ok ? d.UserOk() : d.UserCancel();
        });
        EXPECT_EQ(EditGraphColours(graph), ok);
        // An area series opens on its fill colour.
        ASSERT_EQ(colours.openedOn.size(), 3u);
        // The area has a dark line and a grey fill, so grey shows which of the two the dialog was
        // given.
        EXPECT_EQ(colours.openedOn[2], grey);
        // The list would otherwise hold six colours in the second pass.
        colours.openedOn.clear();
        EXPECT_EQ(graph.Background(), ok ? red : GraphColour::LightBackground);
        EXPECT_EQ(graph.Series(1).lineColour, ok ? blue : GraphColour::Black);
        EXPECT_EQ(graph.Series(1).fillColour, GraphColour::White) << "a line keeps its fill";
        EXPECT_EQ(graph.Series(area).fillColour, ok ? green : grey);
        // For an area the chosen colour becomes both line and fill, while a line series takes it
        // for the line alone.
        EXPECT_EQ(graph.Series(area).lineColour, ok ? green : dark);
    }
}

}  // namespace
}  // namespace bw
