// The plot window's member and joint views: their layout by the numbers, the member
// view's bands and table over the analysed portal and a three-member cantilever, the
// picks in them, and the joint views' tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/units/UnitConversion.h"
#include "mechanics/design/ModelEntryValues.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/queries/DesignEntryQueries.h"
#include "graphics/ViewState.h"
#include "plot/JointResults.h"
#include "mechanics/geometry/MemberTexts.h"
#include "plot/JointViews.h"
#include "plot/PlotCaptions.h"
#include "sections/SectionQueries.h"
#include "plot/MemberView.h"
#include "plot/PlotDefinitions.h"
#include "plot/PlotLayout.h"
#include "plot/PlotViewModes.h"
#include "model/steps/StepManager.h"
#include "results/StepResultsFile.h"
#include "tests/support/TestSupport.h"
#include "tests/model/ModelFixtures.h"
#include "tests/plot/PortalPlotFixture.h"
#include "views/Picking.h"
#include "views/ViewStateProjection.h"

namespace bw {
namespace {

using namespace test;
using Kind = TDrawOp::Kind;

constexpr int kMomentZ = 6;  // Mz'
constexpr int kShearY = 2;   // Vy'

// A plot font 20 pixels high at 96 pixels an inch: ascent 16, descent 4, every character
// 10 wide.
void UsePlotFont(TRecordingContext& dc) {
    TFontSpec font = dc.GetFont();
    font.pointSize = 15;
    dc.SetFont(font);
}
int Chars(const std::string& s) { return 10 * static_cast<int>(s.size()); }

TPlotLayoutRequest MemberRequest(std::vector<int> components, bool designMember = false) {
    TPlotLayoutRequest r;
    r.view = {0, 0, 1600, 1000};
    r.viewMode = PlotViewMode::Member;
    r.components = std::move(components);
    r.end1Text = "J1";
    r.end2Text = "J22";
    r.designMember = designMember;
    return r;
}

class PlotLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { UsePlotFont(dc); }
    TRecordingContext dc{{0, 0, 1600, 1000}};
    DisplayUnitsScope units;
};

TEST_F(PlotLayoutTest, OneComponentGetsThreeRowsAndABandNoTallerThanHalfTheWidth) {
    double position = 3.0;
    const TPlotLayout l = ComputePlotLayout(dc, MemberRequest({kMomentZ}), 6.0, position);
    EXPECT_EQ(l.lineHeight, 20);
    EXPECT_EQ(l.rows, 3);
    // Names: the widest of "Mz'", "J1" and "Dist"; the right edge leaves "J22" room, then
    // snaps to 20 station intervals: 44 + 20 * (1522 div 20).
    EXPECT_EQ(l.nameWidth, Chars("Dist"));
    EXPECT_EQ(l.graph.left, 44);
    EXPECT_EQ(l.graph.right, 44 + 20 * 76);
    // 936 - 2 pixels would make a band taller than half the 1520 wide graph: it is
    // centred 760 high about the middle of (2, 936).
    EXPECT_EQ(l.graph.top, 469 - 380);
    EXPECT_EQ(l.graph.bottom, 469 + 380);
    const TIntRect band = l.Band(1, 1);
    EXPECT_LE(band.bottom - band.top, (l.graph.right - l.graph.left) / 2);
    EXPECT_EQ(band.top, l.graph.top + 2);
    EXPECT_EQ(band.bottom, l.graph.bottom - 2);

    const int unit = std::max(Chars(LengthUnitText()), Chars(ResultUnitText(kMomentZ)));
    EXPECT_EQ(l.unitWidth, unit);
    EXPECT_EQ(l.table, (TIntRect{0, 940, Chars(kWidestResultValueText) + Chars("Dist") + unit + 20, 1000}));
    EXPECT_EQ(l.backButton, (TIntRect{l.table.right + 4, 949, 1596, 996}));
    // Cells from the right: "at" (empty here) 4 pixels in, then unit, value and name, 2 apart.
    EXPECT_EQ(l.AtCell(2), (TIntRect{l.table.right - 4, 960, l.table.right - 4, 980}));
    EXPECT_EQ(l.UnitCell(2).right, l.table.right - 6);
    EXPECT_EQ(l.ValueCell(2).right, l.UnitCell(2).left - 2);
    EXPECT_EQ(l.NameCell(2).right, l.ValueCell(2).left - 2);
    EXPECT_EQ(l.NameCell(2).left, l.table.left + 10);
    // Half the entry: 1 pixel in, then half of the width less 2.
    EXPECT_EQ(l.cursorX, 44 + 1 + 759);
    EXPECT_EQ(l.CursorGrabRect(), (TIntRect{l.cursorX - 4, l.graph.top, l.cursorX + 5, l.graph.bottom}));
}

TEST_F(PlotLayoutTest, CursorDistancesFollowTheGraphAndStayOnTheEntry) {
    double position = 9.0;  // left by a longer entry
    const TPlotLayout l = ComputePlotLayout(dc, MemberRequest({kMomentZ, kShearY}, true), 6.0, position);
    EXPECT_DOUBLE_EQ(position, 3.0) << "moved to half the entry";
    EXPECT_EQ(l.rows, 4) << "two components, Dist and Member";
    EXPECT_EQ(l.nameWidth, Chars("Member"));
    EXPECT_DOUBLE_EQ(l.PositionAt(l.graph.right, 6.0), 6.0);
    EXPECT_DOUBLE_EQ(l.PositionAt(l.graph.left, 6.0), 0.0);
    EXPECT_DOUBLE_EQ(l.PositionAt((l.graph.left + l.graph.right) / 2, 6.0), 3.0);
    // A zero-length entry divides by nothing.
    EXPECT_EQ(l.CursorXAt(0.0, 0.0), l.graph.left + 1);
    EXPECT_DOUBLE_EQ(l.PositionAt(l.graph.right, 0.0), 0.0);
    // Band middles, where a design member's member is picked.
    const double h = (l.graph.bottom - l.graph.top) / 2.0;
    EXPECT_EQ(l.BandMiddle(1, 2), l.graph.top + static_cast<int>(std::lround(h / 2)));
    EXPECT_EQ(l.BandMiddle(2, 2), l.graph.top + static_cast<int>(std::lround(1.5 * h)));
}

TEST_F(PlotLayoutTest, JointViewsHaveSixRowsAnEnvelopeColumnAndTheHistoryArea) {
    TPlotLayoutRequest r;
    r.view = {0, 0, 800, 600};
    r.viewMode = PlotViewMode::Joint;
    double position = 0.0;
    TPlotLayout l = ComputePlotLayout(dc, r, 0.0, position);
    EXPECT_EQ(l.rows, 6);
    EXPECT_EQ(l.atWidth, 0);
    EXPECT_EQ(l.nameWidth, Chars("Rx'"));
    EXPECT_EQ(l.HistoryGraphRect(), (TIntRect{15, 15, 800, 600 - 6 * 20 - 10}));
    r.envelope = true;
    l = ComputePlotLayout(dc, r, 0.0, position);
    EXPECT_EQ(l.atWidth, Chars("at Absolute Envelope") + 20);
    // The key picture counts 4 pixels beyond its edges, not 5.
    EXPECT_TRUE(l.InBackButton(l.backButton.left - 4, l.backButton.top - 4));
    EXPECT_TRUE(l.InBackButton(l.backButton.right + 4, l.backButton.bottom + 4));
    EXPECT_FALSE(l.InBackButton(l.backButton.left - 5, l.backButton.top));
    EXPECT_FALSE(l.InBackButton(l.backButton.left, l.backButton.bottom + 5));
}

TEST(EnvelopeComponents, EachComponentNamesTheEndActionItComesFrom) {
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {6, 6},  {7, 1},  {10, 4}, {11, 5}, {12, 5},
                                                    {13, 6}, {14, 6}, {15, 0}, {19, 1}, {24, 6}, {25, 0}};
    for (auto [component, action] : cases) EXPECT_EQ(EnvelopeComponentIndex(component), action) << component;
}

// The member view over the portal's beam (member 2) and its joint views.
class PlotMemberView : public PortalPlotFixture {
protected:
    void SetUp() override {
        PortalPlotFixture::SetUp();
        UsePlotFont(dc);
        ShowInMemberView({kMomentZ});
    }
    // The member-view set of the shown kind becomes exactly `components`.
    void ShowInMemberView(const std::vector<int>& components) {
        for (int c = 1; c <= kPlotComponentCount; ++c) plot.Definitions.SetFlag(plot.ShownDiagramKind, c, false, 0);
        for (int c : components) plot.Definitions.SetFlag(plot.ShownDiagramKind, c, false, 1);
        ListShownComponents(plot, true);
    }
    void Draw(int entryId, double& position) {
        entry = PickedEntryOf(model, entryId);
        layout = ComputePlotLayout(dc, MemberViewLayoutRequest(drawing, nullptr, entry, GetViewDrawRect(view)), entry.length,
                                   position);
        dc.ops.clear();
        DrawMemberView(drawing, dc, view, layout, nullptr, entry, position);
    }
    // The last text drawn starting in the cell.
    std::string CellText(const TIntRect& cell) const {
        std::string text;
        for (const TDrawOp& op : OfKind(dc.ops, Kind::Text))
            if (op.points[0].x >= cell.left && op.points[0].x <= cell.right && op.points[0].y > cell.top &&
                op.points[0].y <= cell.bottom)
                text = op.text;
        return text;
    }
    double CellValue(const TIntRect& cell) const {
        const std::string text = CellText(cell);
        EXPECT_FALSE(text.empty());
        return text.empty() ? NAN : std::stod(text);
    }
    // Mode 1 holding the static case's results, shown.
    void ShowModeShape() {
        ASSERT_EQ(store.AllocateFamily(ResultFamily::Modes, 1, model.Joints.Count(), model.Members.Count()), 0);
        store.SetFamilyPresent(ResultFamily::Modes, 1);
        store.Family(ResultFamily::Modes).slots[0] = Slot(1);
        drawing.key = {1, 0, 1};
    }
    TPickedEntry entry;
    TPlotLayout layout;
};

TEST_F(PlotMemberView, TheTableReadsTheCursorAndTheRightEdgeGivesEndTwo) {
    double position = 100.0;
    Draw(-2, position);
    ASSERT_DOUBLE_EQ(entry.length, kSpan);
    EXPECT_DOUBLE_EQ(position, kSpan / 2);
    EXPECT_EQ(CellText(layout.NameCell(1)), "Mz'");
    EXPECT_EQ(CellText(layout.NameCell(2)), "Dist");
    EXPECT_EQ(CellText(layout.UnitCell(2)), LengthUnitText());
    // Mid-span: w L^2 / 8 - H h, in kN-m.
    EXPECT_NEAR(std::fabs(CellValue(layout.ValueCell(1))), MidspanMoment() / 1000.0, 0.01);
    EXPECT_NEAR(CellValue(layout.ValueCell(2)), 3.0, 1e-9);

    // The cursor dragged to the graph's right edge: the knee moment H h, and the length.
    const double atEnd = layout.PositionAt(layout.graph.right, entry.length);
    dc.ops.clear();
    DrawMemberViewTable(drawing, dc, layout, nullptr, entry, atEnd);
    EXPECT_NEAR(std::fabs(CellValue(layout.ValueCell(1))), KneeMoment() / 1000.0, 0.01);
    EXPECT_NEAR(CellValue(layout.ValueCell(2)), kSpan, 1e-9);
}

TEST_F(PlotMemberView, TheBandDrawsTheMomentToScaleWithTheCursorDotted) {
    double position = kSpan / 2;
    Draw(-2, position);
    const TIntRect band = layout.Band(1, 1);
    const TMemberGraphValues values = DrawMemberGraph(drawing, dc, entry, band, kMomentZ, false, false);
    // The largest magnitude along the beam is the mid-span moment.
    EXPECT_NEAR(std::max(std::fabs(values.max), std::fabs(values.min)), MidspanMoment(), 1.0);
    EXPECT_NEAR(std::fabs(values.first), KneeMoment(), 1.0);
    EXPECT_NEAR(std::fabs(values.last), KneeMoment(), 1.0);
    // The dotted, self-erasing cursor line over the graph's height.
    bool cursor = false;
    for (const TDrawOp& op : OfKind(dc.ops, Kind::Line))
        if (op.state.penKind == kPenDotted && op.state.rop == kRopNotXorPen && op.points.front().x == layout.cursorX &&
            op.points.front().y == layout.graph.top && op.points.back().y == layout.graph.bottom)
            cursor = true;
    EXPECT_TRUE(cursor);
    // The curve reaches half the band's height at the largest value.
    const int y0 = band.bottom - (band.bottom - band.top) / 2;
    int reach = 0;
    for (const TDrawOp& op : OfKind(dc.ops, Kind::Line))
        if (op.state.penKind != kPenDotted && op.points.front().x >= band.left && op.points.front().x <= band.right)
            for (const TIntPoint& p : op.points)
                if (p.y >= band.top && p.y <= band.bottom) reach = std::max(reach, std::abs(p.y - y0));
    EXPECT_EQ(reach, (band.bottom - band.top) / 2);
}

TEST_F(PlotMemberView, AnAxialBandIsMarkedCompressionAboveAndTensionBelow) {
    ShowInMemberView({1});
    double position = 1.0;
    Draw(-1, position);
    std::vector<std::string> letters;
    for (const TDrawOp& op : OfKind(dc.ops, Kind::Text))
        if (op.text == "C" || op.text == "T") letters.push_back(op.text + std::to_string(op.points[0].y));
    const TIntRect band = layout.Band(1, 1);
    EXPECT_EQ(letters, (std::vector<std::string>{"C" + std::to_string(band.top + 16), "T" + std::to_string(band.bottom)}));
    ResultDisplayPreferences().tensionPositive = 1;
    Draw(-1, position);
    ResultDisplayPreferences().tensionPositive = 0;
    EXPECT_EQ(CellText({band.left, band.top, band.left + 20, band.top + 16}), "T");
}

TEST_F(PlotMemberView, AModeShapeHasNoUnitsAndPlainNumbers) {
    ShowModeShape();
    double position = kSpan / 2;
    Draw(-2, position);
    EXPECT_EQ(CellText(layout.UnitCell(1)), "");
    EXPECT_EQ(CellText(layout.UnitCell(2)), LengthUnitText()) << "Dist keeps its unit";
    double v = 0.0;
    DisplayValueAt(model, actions, drawing.key, -2, kMomentZ, position, v);
    EXPECT_EQ(CellText(layout.ValueCell(1)), FormatResultValue(0, v, numbers));
}

TEST_F(PlotMemberView, TheCaptionNamesTheMemberAndItsSection) {
    sections.GetGroup(1).Section(1).name = "150UB14.0";
    plot.Picked.DesignEntry = -2;
    const std::string caption =
        PlotCaptionText(model, store, nullptr, drawing.key, plot, PlotViewMode::Member, numbers, &sections);
    ASSERT_EQ(SectionName(sections, model.Members.At(2).Section), "150UB14.0") << "the beam's section";
    EXPECT_TRUE(caption.ends_with(" Member " + MemberDisplayText(model, 2, true) + "  150UB14.0 ")) << caption;
}

TEST_F(PlotMemberView, ViewsReturnWhenTheirPickIsGone) {
    EXPECT_DOUBLE_EQ(OpenMemberView(plot, model, -2), kSpan / 2);
    EXPECT_DOUBLE_EQ(plot.MemberCursorPosition, kSpan / 2);
    EXPECT_FALSE(ValidateViewMode(plot, model));
    plot.Picked.DesignEntry = -9;
    EXPECT_TRUE(ValidateViewMode(plot, model));
    EXPECT_EQ(plot.ViewMode, PlotViewMode::Structure);
    OpenJointView(plot, 2);
    EXPECT_FALSE(ValidateViewMode(plot, model));
    plot.Picked.Joint = 0;
    EXPECT_TRUE(ValidateViewMode(plot, model));
}

// The joint views' tables: the names, the reactions in a joint's own axes, a mode shape.
class PlotJointView : public PlotMemberView {
protected:
    std::vector<std::string> Column(int which) const {
        std::vector<std::string> texts;
        for (int i = 1; i <= 6; ++i)
            texts.push_back(CellText(which == 0 ? layout.NameCell(i) : layout.ValueCell(i)));
        return texts;
    }
    void DrawJoint(int joint) {
        plot.Picked.Joint = joint;
        double unused = 0.0;
        layout = ComputePlotLayout(dc, JointViewLayoutRequest(drawing, GetViewDrawRect(view)), 0.0, unused);
        dc.ops.clear();
        DrawJointView(drawing, dc, view, layout, nullptr);
    }
};

TEST_F(PlotJointView, ASupportListsItsReactionsAndDisplacements) {
    DrawJoint(1);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Rx", "Ry", "Rz", "Mx", "My", "Mz"}));
    // The support carries half the roof load and the thrust, in kN.
    EXPECT_NEAR(std::fabs(std::stod(Column(1)[0])), Thrust() / 1000.0, 0.01);
    EXPECT_NEAR(std::fabs(std::stod(Column(1)[1])), kLoad * kSpan / 2 / 1000.0, 0.01);
    EXPECT_FALSE(OfKind(dc.ops, Kind::Line).empty()) << "arrows and the key picture";

    plot.ShownDiagramKind = kDeflectionDiagram;
    DrawJoint(1);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"dx", "dy", "dz", "Øx", "Øy", "Øz"}));
    // The knee's two members, each undeformed (dotted) and deformed (solid), inside the
    // key picture.
    DrawJoint(2);
    int dotted = 0, solid = 0;
    for (const TDrawOp& op : OfKind(dc.ops, Kind::Line)) {
        for (const TIntPoint& p : op.points) {
            EXPECT_GE(p.x, layout.backButton.left);
            EXPECT_LE(p.x, layout.backButton.right);
        }
        ++(op.state.penKind == kPenDotted ? dotted : solid);
    }
    EXPECT_EQ(dotted, 2);
    EXPECT_EQ(solid, 2);
}

// The knee has no support: with the moment diagram shown it lists its displacements, as
// the caption says, and its time history is the displacements'.
TEST_F(PlotJointView, AJointWithoutReactionsListsItsDisplacementsWhateverDiagramIsShown) {
    ASSERT_NE(plot.ShownDiagramKind, kDeflectionDiagram);
    DrawJoint(2);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"dx", "dy", "dz", "Øx", "Øy", "Øz"}));
    const std::string caption = PlotCaptionText(model, store, nullptr, drawing.key, plot, PlotViewMode::Joint, {});
    EXPECT_NE(caption.find("Displacements"), std::string::npos) << caption;
    DrawJoint(1);
    EXPECT_EQ(Column(0)[0], "Rx") << "the support keeps its reactions";
}

TEST_F(PlotJointView, AJointWithItsOwnAxesListsPrimedReactions) {
    TJoint& j = model.Joints.At(1);
    j.JointFlags |= JointFlag::RestraintInJointAxes;
    j.SetOrientation({0.0, 0.0, 1.0});
    DrawJoint(1);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Rx'", "Ry'", "Rz'", "Mx'", "My'", "Mz'"}));
}

TEST_F(PlotJointView, AModeShapeListsSixZeroRows) {
    ShowModeShape();
    DrawJoint(1);
    const std::vector<std::string> values = Column(1);
    ASSERT_EQ(values.size(), 6u);
    for (const std::string& v : values) {
        ASSERT_FALSE(v.empty());
        EXPECT_EQ(std::stod(v), 0.0);
    }
}

// A time-history step leaves the graph area to the joint's history graph: no arrows, the
// table as usual; its envelope draws the arrows again.
TEST_F(PlotJointView, ATimeHistoryStepLeavesTheGraphAreaToTheHistory) {
    ASSERT_EQ(store.AllocateFamily(ResultFamily::TimeHistory, 1, model.Joints.Count(), model.Members.Count()), 0);
    store.SetFamilyPresent(ResultFamily::TimeHistory, 1);
    store.Family(ResultFamily::TimeHistory).slots[0] = Slot(1);
    drawing.key = {2, 0, 1};
    ASSERT_TRUE(ShowsJointHistory(drawing));
    // The key picture and the table lie below the graph area.
    auto arrowLines = [&] {
        int lines = 0;
        for (const TDrawOp& op : OfKind(dc.ops, Kind::Line))
            if (op.points.front().y < layout.table.top) ++lines;
        return lines;
    };
    DrawJoint(1);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Rx", "Ry", "Rz", "Mx", "My", "Mz"}));
    EXPECT_EQ(arrowLines(), 0);
    drawing.envelope = true;
    DrawJoint(1);
    EXPECT_GT(arrowLines(), 0);
}

// Once construction steps have results, a static case's joint views graph the joint over
// the steps (the step file read, not the shown case's slot): no arrows, the table as
// usual. Without step results, or for a mode shape, the arrows come back.
TEST_F(PlotJointView, StepResultsLeaveTheGraphAreaToTheJointsHistoryOverTheSteps) {
    test::TempDir dir;
    const int joints = model.Joints.Count(), members = model.Members.Count();
    TStepResultsFile file;
    drawing.history.stepsPath = dir.File("portal.Step");
    ASSERT_TRUE(file.Create(drawing.history.stepsPath, joints, members, 3));
    for (int step = 1; step <= 3; ++step) {
        TResultSlot slot = *store.SlotFor(drawing.key);
        slot.reactions[0] = -0.5f * step;      // joint 1's Rx, in newtons
        slot.displacements[6 + 1] = 0.001f * step;  // joint 2's dy, in metres
        ASSERT_EQ(file.WriteStep(slot), 0);
    }
    ASSERT_EQ(file.Finish(), 0);
    drawing.history.stepCount = 3;
    drawing.history.jointCount = joints;
    drawing.history.memberCount = members;
    TStepManager steps;
    drawing.steps = &steps;
    // Lines above the table that are not the graph's (drawn clipped to its rectangles).
    auto arrowLines = [&] {
        const TGraph* g = plot.JointHistory.Graph();
        int lines = 0;
        for (const TDrawOp& op : OfKind(dc.ops, Kind::Line))
            if (op.points.front().y < layout.table.top && !(g && (op.clip == g->Rect() || op.clip == g->PlotRect())))
                ++lines;
        return lines;
    };
    DrawJoint(1);
    ASSERT_GT(arrowLines(), 0) << "no steps: the reaction arrows";

    int n = 0;
    for (int i = 0; i < 3; ++i) ASSERT_EQ(steps.AddStep(n, model), 0);
    DrawJoint(1);
    EXPECT_GT(arrowLines(), 0) << "steps without results draw the arrows";
    steps.ResultsPresent = true;
    DrawJoint(1);
    EXPECT_EQ(arrowLines(), 0);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Rx", "Ry", "Rz", "Mx", "My", "Mz"}));
    const TJointHistoryGraph& history = plot.JointHistory;
    ASSERT_EQ(history.CachedKind(), JointHistoryKind::StepReactions);
    ASSERT_EQ(history.PointCount(), 3);
    const TGraph& graph = *history.Graph();
    EXPECT_EQ(graph.Panel(1).x.title, "Step");
    double x = 0.0, y = 0.0;
    graph.Source().GetPoint(1, 3, x, y);
    EXPECT_EQ(x, 3.0);
    EXPECT_NEAR(y, ForceToUser(-1.5), 1e-9) << "step 3's Rx from the file";

    plot.ShownDiagramKind = kDeflectionDiagram;
    DrawJoint(2);
    ASSERT_EQ(history.CachedKind(), JointHistoryKind::StepDisplacements);
    graph.Source().GetPoint(2, 2, x, y);
    EXPECT_NEAR(y, DeflectionToUser(0.002), 1e-6) << "step 2's dy of joint 2";

    plot.ShownDiagramKind = 1;
    ShowModeShape();
    DrawJoint(1);
    EXPECT_EQ(JointHistoryShown(drawing, true), JointHistoryKind::None) << "a mode shape has no step history";
}

// A click on a support's reaction arrow finds the arrow's joint and component.
TEST_F(PlotJointView, AClickOnAReactionArrowPicksItsJoint) {
    const TViewStateProjection projection(view, false);
    TViewPoints points;
    points.UpdateCurrentProjection(model, projection);
    const TSelectionView window{model, 5, projection, points, TClipping{}};
    const TPicker picker(window, &dc);
    // Joint 1 pushes the portal inwards (+x) and holds it up: its Ry arrow runs
    // vertically from the joint, so a point a few pixels along it is on its shaft.
    double reactions[6], value = 0.0, size = 0.0;
    TPoint3D w;
    ASSERT_TRUE(JointReactions(drawing, 1, reactions));
    ASSERT_TRUE(ReactionArrowVector(drawing, 1, 2, reactions, value, w, size));
    const TIntPoint base = view.ProjectToScreen(model.Joints.At(1).Position);
    const TIntPoint tip = view.ProjectToScreen(AddVectors(model.Joints.At(1).Position, w));
    const int dy = tip.y > base.y ? 6 : -6;
    TReactionHit hit;
    ASSERT_TRUE(PickReactionSymbol(drawing, picker, view, base.x, base.y + dy, 2, kPickFirst, 0, {}, hit));
    EXPECT_EQ(hit.joint, 1);
    EXPECT_TRUE(hit.component == 1 || hit.component == 2) << hit.component;
    EXPECT_FALSE(PickReactionSymbol(drawing, picker, view, base.x, base.y + dy, 2, kPickFirst, 1, {}, hit))
        << "the joint left out";
    EXPECT_FALSE(PickReactionSymbol(drawing, picker, view, base.x + 200, base.y - 200, 2, kPickFirst, 0, {}, hit));
    flags.forceReactions = 0;
    flags.momentReactions = 0;
    EXPECT_FALSE(PickReactionSymbol(drawing, picker, view, base.x, base.y + dy, 2, kPickFirst, 0, {}, hit))
        << "no symbols shown";
}

// A cantilever of three 3 m members grouped into one design member, a point load at its tip.
class PlotDesignMemberView : public PlotMemberView {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        const int a = Joint(0, 0, 0), b = Joint(3, 0, 0), c = Joint(6, 0, 0), d = Joint(9, 0, 0);
        Member(a, b);
        Member(b, c);
        Member(c, d);
        Restrain(a, {1, 1, 1, 1, 1, 1});
        const int lc = AddCase();
        JointLoad(lc, d, 2, -kTip);
        ASSERT_EQ(model.GroupMembers(IntList({1, 2, 3})), 1);
        ASSERT_EQ(Analyse(), 0);
        ComputeModelExtents(model, box);
        view.SetDrawContext(&dc);
        SetProjectionType(view, kFrontView);
        ZoomViewToRect(view, {box[3], box[0], box[4], box[1], box[5], box[2]});
        dc.Begin(nullptr, false);
        Prepare();
        UsePlotFont(dc);
        ShowInMemberView({kMomentZ});
    }
    static constexpr double kTip = 1000.0;  // N
};

TEST_F(PlotDesignMemberView, ThreeMembersShowTwoJointMarkersAndTheMemberUnderTheCursor) {
    double position = 4.5;
    Draw(1, position);
    ASSERT_DOUBLE_EQ(entry.length, 9.0);
    // The inner joints 2 and 3, marked on the baseline at 3 m and 6 m.
    const TIntRect band = layout.Band(1, 1);
    const int y0 = band.bottom - (band.bottom - band.top) / 2;
    std::vector<int> markers;
    for (const TDrawOp& op : OfKind(dc.ops, Kind::FillRect))
        if ((op.rect.top + op.rect.bottom - 1) / 2 == y0) markers.push_back((op.rect.left + op.rect.right - 1) / 2);
    const double xs = (band.right - band.left) / 9.0;
    EXPECT_EQ(markers, (std::vector<int>{band.left + static_cast<int>(std::lround(3 * xs)),
                                         band.left + static_cast<int>(std::lround(6 * xs))}));
    EXPECT_EQ(CellText(layout.NameCell(3)), "Member");
    EXPECT_EQ(CellText(layout.ValueCell(3)), "2");
    // M = P (L - x) from the tip: 4.5 kN-m at mid-length.
    EXPECT_NEAR(std::fabs(CellValue(layout.ValueCell(1))), kTip * 4.5 / 1000.0, 0.001);
    dc.ops.clear();
    DrawMemberViewTable(drawing, dc, layout, nullptr, entry, 7.0);
    EXPECT_EQ(CellText(layout.ValueCell(3)), "3");

    // A click within 2 pixels of the band's middle line picks the member under it.
    const int middle = layout.BandMiddle(1, 1);
    const int x = layout.graph.left + static_cast<int>((layout.graph.right - layout.graph.left) * 1.5 / 9.0);
    EXPECT_EQ(PickMemberDiagram(layout, entry, 1, x, middle + 2), 1);
    EXPECT_EQ(PickMemberDiagram(layout, entry, 1, x, middle - 2), 1);
    EXPECT_EQ(PickMemberDiagram(layout, entry, 1, x, middle + 3), 0);
    EXPECT_EQ(PickMemberDiagram(layout, PickedEntryOf(model, -1), 1, x, middle), 0) << "only a design member's view";
}

}  // namespace
}  // namespace bw
