// The joint history graph: a joint's displacements and reactions through a time-history
// case or the construction steps, read once from their files and drawn by the graph.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "controls/TrackerInput.h"
#include "core/units/UnitConversion.h"
#include "graphics/DrawScopes.h"
#include "graphics/RecordingContext.h"
#include "plot/JointHistoryGraph.h"
#include "results/ResultsFile.h"
#include "results/StepResultsFile.h"
#include "tests/support/TestSupport.h"
#include "views/ColourSettings.h"

namespace bw {
namespace {

// The tests here drive a joint history graph end to end: a small results file is written to a
// temporary folder, the graph is drawn into a recording context, and the stored points, axes and
// recorded drawing operations are checked. The fixture writes one time-history case before each
// test, and construction steps are added by the tests that need them. File contents come from
// formulas, so an expected value is computed again from item, joint and component. Drawing is what
// triggers reading, so points and series are looked at after a draw.
constexpr int kJoints = 2, kMembers = 1;
constexpr int kItems = 100;
constexpr double kTimeStep = 0.02;

// Joint j's component c at item k: told apart by all three.
float Displacement(int k, int j, int c) { return 0.001f * k + 0.1f * j + 0.01f * c; }
// Joint 1's component 1 at item 10 is 1000 + 100 - 100 + 1 = 1001.
float Reaction(int k, int j, int c) { return 1000.0f + 10.0f * k - 100.0f * j + c; }

TResultSlot Slot(int k) {
    TResultSlot s;
    s.displacements.resize(6 * kJoints);
    s.reactions.resize(6 * kJoints);
    s.memberActions.assign(12 * kMembers, 0.0f);
    s.memberShapes.assign(16 * kMembers, 0.0f);
    // Joints count from 1 but the arrays from 0, with six components per joint: joint 2's
    // component 2 lands at 6 * 1 + 2 = 8.
    for (int j = 1; j <= kJoints; ++j)
        for (int c = 0; c < 6; ++c) {
            s.displacements[6 * (j - 1) + c] = Displacement(k, j, c);
            s.reactions[6 * (j - 1) + c] = Reaction(k, j, c);
        }
    return s;
}

class JointHistoryGraphTest : public ::testing::Test {
protected:
    // The case is complete on disk before any test body runs. Items 0 to kItems inclusive are
    // written, which makes 101 increments for 100 items, and the key shown refers to the same case
    // number, 2, that BeginCase was given.
    void SetUp() override {
        ASSERT_TRUE(file.Create(dir.File("frame.bth"), kJoints, kMembers));
        ASSERT_EQ(file.BeginCase(2, kTimeStep, kItems), 0);
        for (int k = 0; k <= kItems; ++k) ASSERT_EQ(file.WriteIncrement(Slot(k)), 0);
        ASSERT_EQ(file.EndCase(), 0);
        ASSERT_EQ(file.Finish(), 0);
        sources.timeHistory = &file;
        sources.shownKey = ResultKey{2, 0, 1};
        sources.jointCount = kJoints;
        sources.memberCount = kMembers;
        sources.stepsPath = dir.File("frame.Step");
        sources.colours = &colours;
        history.Create(dc, rect);
    }
    // The draw scope must stay open for the whole draw, so it is a local that ends with this call.
    void Draw(int kind, int joint, int index) {
        const TDrawScope pass(&dc);
        history.Draw(dc, kind, joint, index, rect, sources);
    }
    // A failed ASSERT leaves only this helper, not the calling test. The step count is set last,
    // so it announces steps only once they were all written.
    void WriteSteps(const std::vector<TResultSlot>& steps) {
        TStepResultsFile steps_;
        ASSERT_TRUE(steps_.Create(sources.stepsPath, kJoints, kMembers, int(steps.size())));
        for (const TResultSlot& s : steps) ASSERT_EQ(steps_.WriteStep(s), 0);
        ASSERT_EQ(steps_.Finish(), 0);
        sources.stepCount = int(steps.size());
    }
    // The lines drawn inside the plot in the colour of series s.
    int CurveLines(int s) const {
        const TGraph& g = *history.Graph();
        int n = 0;
        // A line counts when both its clip is the plot rectangle and its colour is the series'
        // own. Channels are compared by their high byte, so 0xBFFF and 0xBF00 would match. Two
        // series of equal colour would be counted together.
        for (const TDrawOp& op : dc.OpsOf(TDrawOp::Kind::Line))
            if (op.clip == g.PlotRect() && op.colours.foreground.red >> 8 == g.Series(s).lineColour.red >> 8 &&
                op.colours.foreground.blue >> 8 == g.Series(s).lineColour.blue >> 8 &&
                op.colours.foreground.green >> 8 == g.Series(s).lineColour.green >> 8)
                ++n;
        return n;
    }
    // Series and points both count from 1, so item k is point k + 1.
    void Point(int s, int i, double& x, double& y) const { history.Graph()->Source().GetPoint(s, i, x, y); }

    // Members are destroyed in reverse order: the graph goes first, the results file before its
    // folder, and the platform last. The sources hold plain pointers to the file and the colours,
    // which therefore have to live as long as the fixture.
    test::HeadlessPlatform platform;
    test::TempDir dir;
    TResultsFile file;
    TColourSettings colours;
    TJointHistorySources sources;
    TRecordingContext dc{{0, 0, 500, 300}, 96};
    const TIntRect rect{10, 10, 490, 290};
    TJointHistoryGraph history;
};

TEST_F(JointHistoryGraphTest, AHundredItemsGiveAHundredAndOnePointsFromTimeZero) {
    Draw(JointHistoryKind::TimeHistoryDisplacements, 2, 2);
    const TGraph& g = *history.Graph();
    ASSERT_EQ(history.PointCount(), kItems + 1);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(g.Series(s).pointCount, kItems + 1);
    const double toUser = DeflectionToUser(1.0);
    // The first two, an inner and the last item are sampled. Item 57 is point 58, at time 57 *
    // 0.02 = 1.14, and joint 2's dx there is 0.057 + 0.2 = 0.257 before conversion to user units.
    for (const int k : {0, 1, 57, kItems}) {
        for (int s = 1; s <= 3; ++s) {
            double x = 0, y = 0;
            Point(s, k + 1, x, y);
            EXPECT_NEAR(x, k * kTimeStep, 1e-12) << k;
            // The tolerance is scaled with the unit, since the stored values are floats and the
            // error grows with the factor.
            EXPECT_NEAR(y, Displacement(k, 2, s - 1) * toUser, 1e-6 * toUser) << k << " " << s;
        }
    }
    EXPECT_DOUBLE_EQ(g.Panel(1).x.min, 0.0);
    EXPECT_NEAR(g.Panel(1).x.max, kItems * kTimeStep, 1e-6);
    EXPECT_EQ(g.Panel(1).x.title, "Time");
    EXPECT_EQ(g.Panel(1).x.unit, TimeUnitText());
    EXPECT_EQ(g.Panel(1).y.title, "Displacement");
    EXPECT_EQ(g.Panel(1).y.unit, DeflectionUnitText());
    EXPECT_EQ(g.Series(1).name, "dx");
    EXPECT_EQ(g.Series(3).label, "dz");
    EXPECT_GT(CurveLines(1), 0);
    EXPECT_EQ(g.Background(), (TColour{0xBFFF, 0xBFFF, 0xBFFF, 0}));
    // The window's background behind the graph.
    EXPECT_EQ(dc.OpsOf(TDrawOp::Kind::EraseRect)[0].colours.background.red >> 8,
              colours.GetNamedColour(NamedColour::Background).red >> 8);
}

TEST_F(JointHistoryGraphTest, TheValuesAreReadOncePerJointKindAndCase) {
    Draw(JointHistoryKind::TimeHistoryDisplacements, 1, 2);
    // The file goes: drawing the same again needs nothing of it.
    std::filesystem::remove(dir.File("frame.bth"));
    // Emptying the record makes the later line count cover the second draw alone.
    dc.ops.clear();
    Draw(JointHistoryKind::TimeHistoryDisplacements, 1, 2);
    EXPECT_EQ(history.PointCount(), kItems + 1);
    EXPECT_GT(CurveLines(2), 0);
    // The reaction view of the same joint reads again, and finds nothing now: axes, no curves.
    dc.ops.clear();
    Draw(JointHistoryKind::TimeHistoryReactions, 1, 2);
    // The cache takes the new kind even though the read failed, and the points of the earlier view
    // are not kept.
    EXPECT_EQ(history.CachedKind(), JointHistoryKind::TimeHistoryReactions);
    EXPECT_EQ(history.PointCount(), 0);
    EXPECT_EQ(history.Graph()->Series(1).name, "Rx");
    EXPECT_EQ(history.Graph()->Panel(1).y.title, "Reaction");
    EXPECT_EQ(CurveLines(1) + CurveLines(2) + CurveLines(3), 0);
    EXPECT_FALSE(dc.OpsOf(TDrawOp::Kind::Line).empty()) << "the axes are drawn";
}

TEST_F(JointHistoryGraphTest, SwitchingToReactionsReadsTheReactions) {
    Draw(JointHistoryKind::TimeHistoryDisplacements, 1, 2);
    Draw(JointHistoryKind::TimeHistoryReactions, 1, 2);
    ASSERT_EQ(history.PointCount(), kItems + 1);
    double x = 0, y = 0;
    // Point 11 is item 10, and series 2 is component 1.
    Point(2, 11, x, y);
    EXPECT_NEAR(y, ForceToUser(Reaction(10, 1, 1)), 1e-3);
    EXPECT_EQ(history.Graph()->Panel(1).y.unit, ForceUnitText());
}

TEST_F(JointHistoryGraphTest, StepReactionsBelowTheThresholdShowAsZero) {
    std::vector<TResultSlot> steps(3, Slot(0));
    // Tiny values of both signs go in beside a real -0.5, so the cut has to work on magnitude and
    // leave ordinary negative reactions alone.
    steps[0].reactions[0] = 5e-8f;
    steps[0].reactions[1] = -0.5f;
    steps[1].reactions[0] = -5e-8f;
    // Joint 2's third component in the last step, read back below as point 3 of series 3.
    steps[2].displacements[6 + 2] = 0.004f;
    WriteSteps(steps);
    sources.shownKey = ResultKey{0, 0, 1};
    Draw(JointHistoryKind::StepReactions, 1, 1);
    ASSERT_EQ(history.PointCount(), 3);
    double x = 0, y = 0;
    Point(1, 1, x, y);
    // Steps are numbered from 1 along the axis, unlike time, which starts at 0.
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 0.0);
    Point(2, 1, x, y);
    EXPECT_NEAR(y, ForceToUser(-0.5), 1e-9);
    Point(1, 2, x, y);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(history.Graph()->Panel(1).x.title, "Step");
    EXPECT_EQ(history.Graph()->Panel(1).x.unit, "");
    EXPECT_DOUBLE_EQ(history.Graph()->Panel(1).x.min, 1.0);
    EXPECT_DOUBLE_EQ(history.Graph()->Panel(1).x.max, 3.0);
    // Displacements are not cut.
    Draw(JointHistoryKind::StepDisplacements, 2, 1);
    Point(3, 3, x, y);
    EXPECT_EQ(x, 3.0);
    EXPECT_NEAR(y, DeflectionToUser(0.004), 1e-6);
}

TEST_F(JointHistoryGraphTest, AStepFileThatCannotBeReadDrawsAxesAndNoCurves) {
    // Four steps are announced but nothing was written at the steps path, so the read fails and
    // leaves no points.
    sources.stepCount = 4;  // no file
    Draw(JointHistoryKind::StepDisplacements, 1, 1);
    EXPECT_EQ(history.PointCount(), 0);
    EXPECT_EQ(CurveLines(1) + CurveLines(2) + CurveLines(3), 0);
    EXPECT_FALSE(dc.OpsOf(TDrawOp::Kind::Line).empty());
}

TEST_F(JointHistoryGraphTest, AvailableOnlyForAPickedJointOfAnExistingCase) {
    // Kinds 1 and 2 need a time-history case that is in the file, while 3 and 4 are accepted with
    // other cases shown. No step file exists here, so availability does not depend on one. Kinds 0
    // and 5 lie outside the range, and joint 0 or index 0 means nothing is picked.
    const struct {
        int kind, joint, index;
        ResultKey shown;
        bool available;
    } cases[] = {
        {1, 1, 2, {2, 0, 1}, true},  {2, 2, 2, {2, 0, 3}, true},  {1, 1, 1, {2, 0, 1}, false},  // case 1 not in the file
        {1, 1, 2, {0, 0, 1}, false},  // a static case is shown
        {3, 1, 1, {0, 0, 1}, true},  {4, 1, 5, {1, 0, 1}, true},  {0, 1, 2, {2, 0, 1}, false},
        {5, 1, 2, {2, 0, 1}, false}, {1, 0, 2, {2, 0, 1}, false}, {3, 1, 0, {0, 0, 1}, false},
    };
    for (const auto& c : cases) {
        sources.shownKey = c.shown;
        EXPECT_EQ(history.IsAvailable(c.kind, c.joint, c.index, sources), c.available)
            << c.kind << " " << c.joint << " " << c.index;
    }
    // Create was never called on this one, so arguments that pass in the table's first row are
    // refused.
    TJointHistoryGraph none;
    EXPECT_FALSE(none.IsAvailable(1, 1, 2, sources)) << "no graph yet";
}

TEST_F(JointHistoryGraphTest, TheMouseReachesTheGraphOnlyOnceItShowsValues) {
    // The graph has been created but not drawn, so it holds no values yet and the press is
    // refused.
    EXPECT_FALSE(history.MouseDown(dc, 250, 150));
    Draw(JointHistoryKind::TimeHistoryDisplacements, 1, 2);
    const TIntPoint cursor = history.Graph()->CursorPoint();
    {
        // The press on the cursor line drags it (here: it is let go at once).
        const TDrawScope pass(&dc);
        THeadlessTrackerInput gestures;
        const plat::ScopedService<TTrackerInput> scope(gestures);
        // The release is queued before the press because the drag takes its messages while
        // MouseDown runs. Letting go 40 to the right moves the cursor line that way.
        gestures.Queue(TTrackMessage::Kind::LeftUp, cursor.x + 40, cursor.y, 100);
        EXPECT_TRUE(history.MouseDown(dc, cursor.x, cursor.y));
        EXPECT_GT(history.Graph()->CursorPoint().x, cursor.x);
    }
    history.MouseMove(dc);
    EXPECT_EQ(dc.cursor.shape, TCursorShape::Arrow) << "the mouse is away from the line";
    history.ResetCache();
    // The same point was accepted above, so the refusal comes from the emptied cache and not from
    // the position.
    EXPECT_FALSE(history.MouseDown(dc, cursor.x, cursor.y)) << "the results went";
    EXPECT_EQ(history.CachedKind(), JointHistoryKind::None);
    Draw(JointHistoryKind::TimeHistoryDisplacements, 1, 2);
    EXPECT_EQ(history.PointCount(), kItems + 1) << "read again";
    const TIntRect smaller{0, 0, 300, 200};
    // The new rectangle reaches the graph at once, without another draw.
    history.SetRect(dc, smaller);
    EXPECT_EQ(history.Graph()->Rect(), smaller);
}

}  // namespace
}  // namespace bw
