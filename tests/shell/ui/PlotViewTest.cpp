// The Plot window's view offscreen over an analysed portal frame: its pass draws the
// caption and, once the case has results, the diagram over the structure; its "Actions"
// bar sits in its frame with the diagram buttons in order; its tips carry the results.
#include <gtest/gtest.h>

#include <QApplication>
#include <QToolBar>

#include "analysis/RunAnalysis.h"
#include "core/settings/SettingsStore.h"
#include "core/units/UnitConversion.h"
#include "graphics/RecordingContext.h"
#include "graphics/ViewExtents.h"
#include "resources/CommandIds.h"
#include "shell/ui/ChildFrame.h"
#include "shell/ui/MenuManager.h"
#include "plot/DiagramTables.h"
#include "plot/PlotWindowDrawing.h"
#include "shell/ui/PlotView.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/shell/ui/ViewTestFrames.h"
#include "tests/shell/ui/ViewDrawPass.h"
#include "tests/support/EditingTest.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/StandardSectionGroup.h"
#include "tests/support/TestSupport.h"
#include "views/ViewList.h"

namespace bw {
namespace {

class PlotViews : public test::EditingTest<test::ControlsTest> {
protected:
    TModelDocument& EditedDocument() override { return document; }
    PlotViews() : settings_(folder_.File("settings.conf")) {
        test::TestApp();
        TFrameModel& model = document.Model();
        model.Initialise();
        test::AddStandardGroup(document.Sections(), {{{kPropMass, 60.0},
                                                      {kPropA, 7.6e-3},
                                                      {kPropIx, 1.2e-4},
                                                      {kPropIy, 9.0e-6},
                                                      {kPropJ, 4.0e-7},
                                                      {kPropE, 200e9},
                                                      {kPropG, 80e9}}});
        test::AddViewTestPortal(model);
        for (int m = 1; m <= 3; ++m) model.Members.At(m).Section = {1, 1};
        model.SetJointRestraint(1, {1, 1, 1, 1, 1, 1});
        model.SetJointRestraint(4, {1, 1, 1, 1, 1, 1});
        model.LoadCases.RemoveAllCases();
        int number = 0;
        EXPECT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, number), 0);
        model.LoadCases.Case(number).Name = "Roof";
        model.LoadCases.Case(number).AddMemberLoad(2, 14, 0, 0, -4000.0, -4000.0, 0, false, 12.0);
        document.ShownKey() = {0, 0, 1};
    }
    ~PlotViews() override { ApplicationViewList().Clear(); }

    void Analyse() {
        TAnalysisRun run;
        run.showMessages = false;
        ASSERT_EQ(RunAnalysis(document.Model(), document.Sections(), document.Results(), run, TAnalysisRequest{}),
                  AnalysisCode::Ok);
    }
    BWPlotView& Make() {
        view_ = new BWPlotView("Settings\\Plot Window", document);
        frame_ = test::ShowInChildFrame(view_, "Plot", menus_, 600, 400);
        return *view_;
    }
    static int Count(const std::vector<TDrawOp>& ops, TDrawOp::Kind kind) {
        int n = 0;
        for (const TDrawOp& op : ops) n += op.kind == kind;
        return n;
    }

    test::HeadlessPlatform platform;
    TModelDocument document;

private:
    test::SettingsFolder folder_;
    ScopedSettingsFile settings_;
    TCommandRouter router_{[] { return std::vector<TCommandTarget*>{}; }};
    TMenuManager menus_{router_};
    BWPlotView* view_ = nullptr;
    std::unique_ptr<TChildFrame> frame_;
};

TEST_F(PlotViews, TheCaptionTellsOfACaseWithoutResultsAndTheDiagramComesWithThem) {
    BWPlotView& view = Make();
    SetProjectionType(*view.State(), k3DView);
    view.Points().SetAllViewsChanged();
    EXPECT_EQ(view.Caption(), "This load case has not been analyzed");
    const std::vector<TDrawOp> bare = test::RecordModelPass(view);
    EXPECT_EQ(Count(bare, TDrawOp::Kind::FillPolygon), 0);

    Analyse();
    EXPECT_EQ(view.Caption(), "Static Case: Roof  Mz' (" + MomentUnitText() + ")");
    const std::vector<TDrawOp> drawn = test::RecordModelPass(view);
    bool captioned = false;
    for (const TDrawOp& op : drawn) captioned = captioned || op.text == view.Caption();
    EXPECT_TRUE(captioned) << "in the strip along the bottom in 3D";
    int shaded = 0;  // in the moment's red, paled (the arrow heads are filled too)
    for (const TDrawOp& op : drawn) {
        const TColour& c = op.colours.foreground;
        shaded += op.kind == TDrawOp::Kind::FillPolygon && c.red >= 0xFF00 && c.green == c.blue && c.green > 0xA000;
    }
    EXPECT_EQ(shaded, 3) << "each member's shaded moment diagram";
    EXPECT_GT(Count(drawn, TDrawOp::Kind::Line), Count(bare, TDrawOp::Kind::Line));
}

TEST_F(PlotViews, FSevenDrawsTheShownDiagramAfresh) {
    BWPlotView& view = Make();
    Analyse();
    test::RecordModelPass(view);
    TPlotState& plot = document.PlotState();
    TDiagramTable* table = ShownDiagramTable(plot, document.Model(), document.Results(), document.ShownKey());
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->Picture(1, kFrontView), nullptr);
    test::RecordModelPass(view);
    EXPECT_EQ(ShownDiagramTable(plot, document.Model(), document.Results(), document.ShownKey()), table)
        << "a redraw keeps the tables";
    view.KeyDown(Qt::Key_F7, false);
    EXPECT_EQ(table->Picture(1, kFrontView), nullptr);
    test::RecordModelPass(view);
    EXPECT_NE(table->Picture(1, kFrontView), nullptr) << "recorded again";
}

TEST_F(PlotViews, TheActionsBarHoldsTheDiagramButtonsInOrder) {
    BWPlotView& view = Make();
    ASSERT_EQ(view.CreateToolBars(), 1);
    auto* frame = dynamic_cast<TChildFrame*>(view.Frame());
    ASSERT_NE(frame, nullptr);
    QToolBar* bar = frame->Bars().Bar(1);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->windowTitle(), "Actions");
    QList<int> buttons;
    for (const QAction* action : bar->actions()) {
        buttons << (action->isSeparator() ? 0 : CommandOf(action));
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << CommandOf(action);
        }
    }
    EXPECT_EQ(buttons, (QList<int>{cmd::PlotMomentZ, cmd::PlotShearY, cmd::PlotAxial, cmd::PlotDeflection, 0,
                                   cmd::ToggleForceReactions, cmd::ToggleMomentReactions, 0, cmd::PlotMomentY,
                                   cmd::PlotShearZ, cmd::PlotTorque}));
}

TEST_F(PlotViews, TipsCarryTheValuesUnderThePointer) {
    BWPlotView& view = Make();
    Analyse();
    const std::string member = view.MemberName(2, 0, -1, -1);
    EXPECT_NE(member.find(", x'="), std::string::npos) << member;
    EXPECT_NE(member.find(", Mz'(1)="), std::string::npos) << member;
    EXPECT_NE(member.find(", Mz'(2)="), std::string::npos) << member;
    document.PlotState().ShownDiagramKind = kDeflectionDiagram;
    EXPECT_NE(view.JointName(2, 0).find(", dx="), std::string::npos);
    platform.keys.Press(plat::Key::Shift);
    EXPECT_NE(view.JointName(2, 0).find(", øx="), std::string::npos) << "rotations with Shift";
    platform.keys.Release(plat::Key::Shift);
}

}  // namespace
}  // namespace bw
