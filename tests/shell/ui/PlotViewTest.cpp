// The Plot window's view offscreen over an analysed portal frame: its pass draws the
// caption and, once the case has results, the diagram over the structure; its "Actions"
// bar sits in its frame with the diagram buttons in order; its tips carry the results.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <functional>

#include "analysis/RunAnalysis.h"
#include "controls/BusyState.h"
#include "controls/ui/QtTrackerInput.h"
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
#include "tests/document/DocumentTestSupport.h"
#include "tests/shell/ui/ViewTestFrames.h"
#include "tests/shell/ui/ViewDrawPass.h"
#include "tests/support/EditingTest.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/StandardSectionGroup.h"
#include "tests/support/TestSupport.h"
#include "mechanics/along/DiagramTypes.h"
#include "model/steps/StepManager.h"
#include "plot/StructureDiagrams.h"
#include "results/MemberResultsSource.h"
#include "views/ModelFilms.h"
#include "views/SceneRenderer.h"
#include "views/ViewList.h"

namespace bw {
namespace {

// Fixture for a view over a small portal: three members, joints 1 and 4 restrained in six
// directions, one loaded beam. Analyse and Make are separate steps so that a test can look at the
// window with or without results, and the tests call them in either order. What the window draws
// is then read back as a list of recorded operations, or from the diagram tables and the tips.
class PlotViews : public test::EditingTest<test::ControlsTest> {
protected:
    // The base class reaches the document through this virtual call. The document is a member of
    // this class and so is built after the base, which means a base constructor cannot use it.
    TModelDocument& EditedDocument() override { return document; }
    // The folder is declared before the settings scope and members are built in order of
    // declaration, so the path passed here lies in a folder that already exists.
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
        // The three members share one section, so differences between their diagrams come from the
        // geometry and the load alone.
        for (int m = 1; m <= 3; ++m) model.Members.At(m).Section = {1, 1};
        // With both feet held in six directions the frame cannot move as a rigid body, which a
        // static solution requires.
        model.SetJointRestraint(1, {1, 1, 1, 1, 1, 1});
        model.SetJointRestraint(4, {1, 1, 1, 1, 1, 1});
        // Emptying the list first makes the case added below number 1, the number that the shown
        // key and the captions in the tests rely on.
        model.LoadCases.RemoveAllCases();
        int number = 0;
        // EXPECT, because ASSERT returns from the enclosing function and GoogleTest cannot use it
        // in a constructor. The call writes the new case's number into its second argument.
        EXPECT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, number), 0);
        model.LoadCases.Case(number).Name = "Roof";
        // Equal values of -4000 at both ends make the load uniform. It runs to 12.0, the beam's
        // length, so the point load that AddPointLoadCase puts at 6.0 stands in the middle.
        model.LoadCases.Case(number).AddMemberLoad(2, 14, 0, 0, -4000.0, -4000.0, 0, false, 12.0);
        // The last part of the key is the case number, here the roof case. The first part is 0 for
        // static results; the mode shape test sets it to 1.
        document.ShownKey() = {0, 0, 1};
    }
    // A destructor's body runs before the members are destroyed, so the application-wide list is
    // emptied while the view, its frame and the document still exist, and no entry is carried into
    // the next test.
    ~PlotViews() override { ApplicationViewList().Clear(); }

    // A failed assertion here returns from this helper only; the calling test goes on and fails at
    // its own checks. Messages are switched off so that the run shows none among the texts a test
    // may look at.
    void Analyse(const TAnalysisRequest& request = {}) {
        TAnalysisRun run;
        run.showMessages = false;
        ASSERT_EQ(RunAnalysis(document.Model(), document.Sections(), document.Results(), run, request),
                  AnalysisCode::Ok);
    }
    // The type can be chosen so that the film tests can make their recording view, but it must
    // derive from BWPlotView because the pointer is stored in view_. A second call would replace
    // the frame of the first, so each test calls this once and keeps the reference.
    template <class View = BWPlotView>
    View& Make() {
        auto* view = new View("Settings\\Plot Window", document, windows);
        view_ = view;
        frame_ = test::ShowInChildFrame(view_, "Plot", menus_, 600, 400);
        return *view;
    }
    static int Count(const std::vector<TDrawOp>& ops, TDrawOp::Kind kind) {
        int n = 0;
        for (const TDrawOp& op : ops) n += op.kind == kind;
        return n;
    }

    test::HeadlessPlatform platform;
    TModelDocument document;
    // Refers to the document and is therefore declared after it, which also means it is destroyed
    // first.
    TWindowState windows{document};

private:
    test::SettingsFolder folder_;
    ScopedSettingsFile settings_;
    // The router gets an empty list of targets, so the tests call command handlers on the view
    // itself.
    TCommandRouter router_{[] { return std::vector<TCommandTarget*>{}; }};
    TMenuManager menus_{router_};
    BWPlotView* view_ = nullptr;
    // Declared last and so destroyed first, while the menus, settings, window state and document
    // that the frame and its view may use are still there.
    std::unique_ptr<TChildFrame> frame_;
};

// One view is recorded before and after the analysis without being made again, so the first
// recording is the baseline and each difference is due to the results.
TEST_F(PlotViews, TheCaptionTellsOfACaseWithoutResultsAndTheDiagramComesWithThem) {
    BWPlotView& view = Make();
    SetProjectionType(*view.State(), k3DView);
    // The projection was written straight into the view's state, so the change is announced by
    // hand before the view is drawn.
    view.Points().SetAllViewsChanged();
    EXPECT_EQ(view.Caption(), "This load case has not been analyzed");
    const std::vector<TDrawOp> bare = test::RecordModelPass(view);
    // With no results nothing is filled, so the filled polygons counted further down can only have
    // come with the diagram.
    EXPECT_EQ(Count(bare, TDrawOp::Kind::FillPolygon), 0);

    Analyse();
    EXPECT_EQ(view.Caption(), "Static Case: Roof  Mz' (" + MomentUnitText() + ")");
    const std::vector<TDrawOp> drawn = test::RecordModelPass(view);
    bool captioned = false;
    for (const TDrawOp& op : drawn) captioned = captioned || op.text == view.Caption();
    EXPECT_TRUE(captioned) << "in the strip along the bottom in 3D";
    int shaded = 0;  // in the moment's red, paled (the arrow heads are filled too)
    for (const TDrawOp& op : drawn) {
        // Channels run to 0xFFFF. A full red of 0xFF00, 0, 0 fails the last condition, while a
        // paled one such as 0xFF00, 0xC000, 0xC000 passes; this keeps fills in the unpaled colour
        // out of the count.
        const TColour& c = op.colours.foreground;
        shaded += op.kind == TDrawOp::Kind::FillPolygon && c.red >= 0xFF00 && c.green == c.blue && c.green > 0xA000;
    }
    EXPECT_EQ(shaded, 3) << "each member's shaded moment diagram";
    // The structure's own lines are in both recordings, so the surplus belongs to the diagram and
    // its labels.
    EXPECT_GT(Count(drawn, TDrawOp::Kind::Line), Count(bare, TDrawOp::Kind::Line));
}

// A CAD export of the rendered window takes the solids along the deflected shape, which
// come only with the shown case's results and only for the deflected shape: any other
// diagram is drawn over the members' lines.
TEST_F(PlotViews, ARenderedExportSendsTheDeflectedSolidsOnceTheCaseHasResults) {
    // Counts faces only. The move and polyline calls do nothing, so lines sent to the export can
    // never be mistaken for solids.
    struct : TSceneExport {
        int FormatCode() const override { return 6; }
        void ExportFace(const std::array<TPoint3D, 4>&) override { ++faces; }
        void ExportMoveTo(const TPoint3D&) override {}
        void ExportPolyline(const TPoint3D&) override {}
        int faces = 0;
    } out;
    BWPlotView& view = Make();
    SetProjectionType(*view.State(), k3DView);
    // Switched on before there are results, so the refusal that follows is due to the missing
    // results and not to this setting.
    windows.RenderSettings().Of(kPlotWindow).RenderMembers = 1;
    EXPECT_FALSE(view.ExportRenderedScene(out));
    EXPECT_EQ(out.faces, 0);
    Analyse();
    test::RecordModelPass(view);
    // Pins the starting point: if the default kind were the deflected shape, the refusals below
    // would fail for a confusing reason.
    ASSERT_NE(windows.PlotState().ShownDiagramKind, kDeflectionDiagram);
    EXPECT_FALSE(view.MembersRendered());
    EXPECT_FALSE(view.ExportRenderedScene(out)) << "a moment diagram is drawn over lines";
    EXPECT_EQ(out.faces, 0);
    windows.PlotState().ShownDiagramKind = kDeflectionDiagram;
    EXPECT_TRUE(view.MembersRendered());
    EXPECT_TRUE(view.ExportRenderedScene(out));
    // One face for each member would give 3, so a larger count shows that the solids are built
    // from several faces.
    EXPECT_GT(out.faces, 3) << "the three members' solids, in bands along the shape";
    // In a plane projection the window draws no solids.
    out.faces = 0;
    // Rendering is still on and the deflected shape still shown, so the projection is the one
    // thing that changed since the export that succeeded.
    SetProjectionType(*view.State(), kFrontView);
    EXPECT_FALSE(view.ExportRenderedScene(out));
    EXPECT_EQ(out.faces, 0);
}

TEST_F(PlotViews, FSevenDrawsTheShownDiagramAfresh) {
    BWPlotView& view = Make();
    Analyse();
    test::RecordModelPass(view);
    TPlotState& plot = windows.PlotState();
    // The table is looked up by the shown key and its address kept. Getting the same address later
    // proves that the tables were not rebuilt; its Picture tells whether the recording for kind 1
    // in the front view exists.
    TDiagramTable* table = ShownDiagramTable(plot, document.Model(), document.Results(), document.ShownKey());
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->Picture(1, kFrontView), nullptr);
    test::RecordModelPass(view);
    EXPECT_EQ(ShownDiagramTable(plot, document.Model(), document.Results(), document.ShownKey()), table)
        << "a redraw keeps the tables";
    // The key only drops the picture and leaves the table in place. Nothing is recorded until the
    // next pass, which is why the picture is null first and present after one more drawing.
    view.KeyDown(Qt::Key_F7, false);
    EXPECT_EQ(table->Picture(1, kFrontView), nullptr);
    test::RecordModelPass(view);
    EXPECT_NE(table->Picture(1, kFrontView), nullptr) << "recorded again";
}

// A user who sees "Please wait..." while the window records a diagram and presses Escape;
// time passes from then on as the window draws.
class TEscapeAtPleaseWait : public plat::HeadlessStatusBar {
public:
    explicit TEscapeAtPleaseWait(plat::HeadlessBusyInput& input) : input_(input) {}
    void SetText(const std::string& text) override {
        // The base class stores the text first, so GetText still answers with what the window last
        // wrote.
        HeadlessStatusBar::SetText(text);
        // The pressed flag limits this to the first message; a later recording that shows the same
        // text gets no second Escape.
        if (text != "Please wait..." || pressed) return;
        pressed = true;
        // 27 is the character code of Escape. From the next line on, each reading of the clock
        // moves it forward by 400, so code that polls the keyboard at intervals comes to the key
        // without any real waiting.
        input_.PressKey(27);
        input_.AdvanceOnEveryReading(400);
    }
    bool pressed = false;

private:
    plat::HeadlessBusyInput& input_;
};

// Escape during a recording, inside the busy state of the window's own redraw: the part
// recorded is not kept, the repaints that follow do not begin it again, and F7 draws it
// whole.
TEST_F(PlotViews, EscapeDuringARecordingKeepsNoPictureAndTheRepaintsDoNotBeginItAgain) {
    BWPlotView& view = Make();
    Analyse();
    TPlotState& plot = windows.PlotState();
    TDiagramTable* table = ShownDiagramTable(plot, document.Model(), document.Results(), document.ShownKey());
    ASSERT_NE(table, nullptr);
    TEscapeAtPleaseWait user(input);
    {
        // The replaced status bar is limited to this block, so the two later passes report to the
        // usual one.
        const plat::ScopedService<plat::StatusBar> shown(user);
        test::RecordModelPass(view);
    }
    // Stops the clock's jumps before the passes below, which have to run undisturbed.
    input.AdvanceOnEveryReading(0);
    ASSERT_TRUE(user.pressed) << "the recording said so";
    EXPECT_EQ(input.keysTaken, std::vector<int>{27}) << "taken by the redraw's poll";
    EXPECT_EQ(table->Picture(1, kFrontView), nullptr);
    // The table remembers the stop for this kind, projection and set of angles. That memory, and
    // not the missing picture, is what keeps a repaint from starting the recording again.
    EXPECT_TRUE(table->Stopped(1, kFrontView, view.State()->Angles()));
    EXPECT_NE(user.GetText(), "Please wait...") << "the status bar as it was";
    // An abandoned recording must leave the busy state and the wait cursor balanced; a count left
    // above zero would make the window look busy for good.
    EXPECT_EQ(BusyState().active, 0);
    EXPECT_EQ(input.waitCursorDepth, 0);

    test::RecordModelPass(view);
    EXPECT_EQ(table->Picture(1, kFrontView), nullptr) << "not begun again by a repaint";
    // The repaint above left the stop in force, so this key is what lifts it and lets the next
    // pass record the whole diagram.
    view.KeyDown(Qt::Key_F7, false);
    test::RecordModelPass(view);
    EXPECT_NE(table->Picture(1, kFrontView), nullptr) << "drawn afresh, whole";
    EXPECT_FALSE(table->Stopped(1, kFrontView, view.State()->Angles()));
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
        // A separator is written as 0, so a single comparison checks the buttons, their order and
        // the way they are grouped.
        buttons << (action->isSeparator() ? 0 : CommandOf(action));
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << CommandOf(action);
        }
    }
    EXPECT_EQ(buttons, (QList<int>{cmd::PlotMomentZ, cmd::PlotShearY, cmd::PlotAxial, cmd::PlotDeflection, 0,
                                   cmd::ToggleForceReactions, cmd::ToggleMomentReactions, 0, cmd::PlotMomentY,
                                   cmd::PlotShearZ, cmd::PlotTorque, 0, cmd::ClipToggle, cmd::MaskToggle}));
}

TEST_F(PlotViews, TipsCarryTheValuesUnderThePointer) {
    BWPlotView& view = Make();
    Analyse();
    // Only the labels are searched for, since the numbers after them depend on the analysis and on
    // the units in use. The signs (1) and (2) show that the tip gives two moments.
    const std::string member = view.MemberName(2, 0, -1, -1);
    EXPECT_NE(member.find(", x'="), std::string::npos) << member;
    EXPECT_NE(member.find(", Mz'(1)="), std::string::npos) << member;
    EXPECT_NE(member.find(", Mz'(2)="), std::string::npos) << member;
    // No drawing pass is needed after this change: the tip is put together from the plot state at
    // the moment it is asked for.
    windows.PlotState().ShownDiagramKind = kDeflectionDiagram;
    EXPECT_NE(view.JointName(2, 0).find(", dx="), std::string::npos);
    // The state of Shift is read when the tip is made, so the same call now answers with rotations
    // in place of displacements.
    platform.keys.Press(plat::Key::Shift);
    EXPECT_NE(view.JointName(2, 0).find(", øx="), std::string::npos) << "rotations with Shift";
    platform.keys.Release(plat::Key::Shift);
}

// Over an efficiency plot the tip gives the entry's value of the shown kind and the case
// that governs it; a member whose entry holds no value of the kind gets its name alone.
TEST_F(PlotViews, TipsOverTheEfficiencyPlotGiveTheValueAndTheGoverningCase) {
    BWPlotView& view = Make();
    Analyse();
    TFrameModel& model = document.Model();
    model.EnableDesignData(1);
    TDesignRecord* record = model.DesignData.EntryRecord(document.Sections(), model.DesignEntries.MemberEntry.At(2));
    ASSERT_NE(record, nullptr);
    // The load case count is 1 here, so the governing case is number 1, the roof case, and the tip
    // ends in "Roof". The 87 is the percentage it shows.
    record->UpdateGoverning(0, 87, 0, 1, model.LoadCases.Count());
    // The value counts only when its bit is set. Bit 0 stands for kind 0, so kind 3, whose bit was
    // not set here, later yields the bare name.
    record->RecordedChecks = SetBit32(record->RecordedChecks, 0, true);
    // -1 selects an efficiency plot instead of a results diagram; which efficiency is shown then
    // depends on ShownEfficiencyKind.
    windows.PlotState().ShownDiagramKind = -1;
    windows.PlotState().ShownEfficiencyKind = 0;
    // The qualified call goes past the plot view's override and gives the plain name, to which the
    // tip's addition is compared.
    const std::string base = view.BWThreeDView::MemberName(2, 0, -1, -1);
    EXPECT_EQ(view.MemberName(2, 0, -1, -1), base + ": 87% Efficient, Roof");
    EXPECT_EQ(view.MemberName(1, 0, -1, -1), view.BWThreeDView::MemberName(1, 0, -1, -1));
    windows.PlotState().ShownEfficiencyKind = 3;
    EXPECT_EQ(view.MemberName(2, 0, -1, -1), base) << "no value of that kind";
}

// With their display switch on the design restraints stand on the members under a
// diagram, as the Frame window draws them, but not over the deflected shape, which moves
// the members away from them.
TEST_F(PlotViews, DesignRestraintsAreDrawnUnderADiagramButNotOverTheDeflectedShape) {
    BWPlotView& view = Make();
    Analyse();
    TFrameModel& model = document.Model();
    model.EnableDesignData(1);
    for (int k = 1; k <= model.DesignEntries.Count(); ++k)
        ASSERT_NE(model.DesignData.EntryRecord(document.Sections(), k), nullptr);
    // An unusual colour given to these marks alone, so that they can be picked out of all recorded
    // lines by colour.
    const TColour marks{0x1200, 0xFF00, 0x3400, 0};
    windows.Colours().SetNamedColour(NamedColour::LateralRestraints, marks);
    // Each call makes a new pass and so sees the switches as they stand at that moment. The colour
    // is compared after conversion to the device's nearest, because that is the form in which it
    // is recorded.
    const auto restraintLines = [&] {
        int n = 0;
        for (const TDrawOp& op : test::RecordModelPass(view))
            n += op.kind == TDrawOp::Kind::Line && op.colours.foreground == NearestDeviceColour(marks);
        return n;
    };
    EXPECT_EQ(restraintLines(), 0) << "the switch is off";
    windows.DisplayFlags().lateralRestraints = 1;
    // Two lines for each entry: three entries, for example, would give 6.
    EXPECT_EQ(restraintLines(), 2 * model.DesignEntries.Count()) << "both end points of every entry";
    // The display switch stays on, so the zero that follows is due to the deflected shape alone.
    windows.PlotState().ShownDiagramKind = kDeflectionDiagram;
    EXPECT_EQ(restraintLines(), 0);
}

// What each frame of a film was drawn with.
struct TPlotFilmFrame {
    // Signed: a mode shape is drawn with negative heights in the first half of its swing.
    int diagramHeight = 0;
    int animating = 0;
    ResultKey key;
    double scaleFactor = 0.0;
    int step = 0;
    double largest = 0.0;
};

// Writes down the frames drawn while a film is made (the busy state is on only then).
class FilmedPlotView : public BWPlotView {
public:
    using BWPlotView::BWPlotView;
    // The state is noted before the base class draws, so a frame during which the film is stopped
    // is in the list as well. Outside the busy state the view draws as usual and notes nothing.
    void DrawModel(TDrawTarget& target) override {
        if (BusyState().active) {
            TModelDocument& d = Document();
            TPlotState& plot = WindowState().PlotState();
            const TDiagramTable* table = ShownDiagramTable(plot, d.Model(), d.Results(), d.ShownKey());
            frames.push_back({plot.DiagramHeight, plot.PlotAnimating, d.ShownKey(),
                              table ? table->ScaleFactor(plot.ShownDiagramKind) : 0.0, d.Steps().CurrentStep,
                              MaxDiagramValue(d.Results(), d.ShownKey(), plot.ShownDiagramKind)});
            // Escape pressed while this frame is drawn.
            if (static_cast<int>(frames.size()) == abortAt) SetAborted(1);
        }
        BWPlotView::DrawModel(target);
    }
    std::vector<TPlotFilmFrame> frames;
    // Number of the frame to stop at, counted from 1. The list holds at least one frame when it is
    // compared, so 0 means the film is never stopped.
    int abortAt = 0;
};

class PlotFilms : public PlotViews {
protected:
    // The film holds the mouse through the tracker service, so these tests install the Qt one,
    // which works with the real mouse grab and the simulated click. It is declared before its
    // scope and so outlives it.
    PlotFilms() : trackerScope_(tracker_) {}
    // Once the film plays (holding the mouse), `act` runs with the view, then a click
    // stops the film.
    void WhenPlaying(QWidget& view, std::function<void()> act = {}) {
        // Has to be called before the film is started, since Animate returns only after the click
        // has ended the playing. The timer therefore runs inside the film's own event loop, and
        // belongs to the view so that it goes with it.
        auto* timer = new QTimer(&view);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, &view, act] {
            // The view grabs the mouse only once the film plays, so frames still being made do not
            // trigger anything. The timer is then stopped first, which makes `act` run once.
            if (QWidget::mouseGrabber() != &view) return;
            timer->stop();
            if (act) act();
            QTimer::singleShot(150, [&view] { QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(50, 50)); });
        });
        timer->start();
    }
    // A second case, a point load at the beam's middle, beside the roof load.
    void AddPointLoadCase() {
        // Call this before Analyse, or the new case will have no results to draw.
        int number = 0;
        TFrameModel& model = document.Model();
        ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, number), 0);
        model.LoadCases.Case(number).AddMemberLoad(2, 11, 0, 0, -10000.0, 0.0, 0, false, 6.0);
    }
    TDiagramTable& Table(int c) {
        TDiagramTable* table = ShownDiagramTable(windows.PlotState(), document.Model(), document.Results(), {0, 0, c});
        // ASSERT cannot be used in a function that returns a value. The case asked for must have
        // been analysed.
        EXPECT_NE(table, nullptr);
        return *table;
    }

private:
    ui::TQtTrackerInput tracker_;
    plat::ScopedService<TTrackerInput> trackerScope_;
};

TEST_F(PlotFilms, AnimateAnswersWhileADiagramOfResultsIsShownInTheStructureView) {
    BWPlotView& view = Make();
    // A new TCommandUI for each question keeps an earlier answer from showing through. The return
    // value only says that the view knows the command; the enabled flag is the answer.
    auto enabled = [&] {
        TCommandUI ui;
        EXPECT_TRUE(view.OnUpdateCommand(cmd::ViewAnimate, ui));
        return ui.enabled;
    };
    EXPECT_FALSE(enabled()) << "no results";
    Analyse();
    EXPECT_TRUE(enabled()) << "in the front view too";
    windows.PlotState().ViewMode = PlotViewMode::Member;
    EXPECT_FALSE(enabled());
    // Put back before the kind is changed, so that the last refusal has one cause only.
    windows.PlotState().ViewMode = PlotViewMode::Structure;
    windows.PlotState().ShownDiagramKind = -1;
    EXPECT_FALSE(enabled()) << "an efficiency plot";
}

TEST_F(PlotFilms, TheDiagramGrowsInTenFramesToFullHeightAndIsPlayedFromTheDialog) {
    Analyse();
    auto& view = Make<FilmedPlotView>();
    TPlotState& plot = windows.PlotState();
    test::RecordModelPass(view);
    const int height = plot.DiagramHeight;
    int frames = 0;
    // The count is read while the film plays because the frames are dropped afterwards, as the
    // zero at the end of the test shows.
    WhenPlaying(view, [&] { frames = view.Films().FilmFrames(); });
    // Queued beforehand, since the command opens the dialog and does not return until it has been
    // answered and the film has ended.
    hosts.QueueScript([](TDialog& d) {
        EXPECT_EQ(d.Item(dlg::Animate::Diagram).GetCheck(), 1);
        d.UserOk();
    });
    EXPECT_TRUE(view.CommandNotify(cmd::ViewAnimate));
    EXPECT_EQ(frames, 10) << "the film played";
    ASSERT_EQ(view.frames.size(), 10u);
    const int standard = plot.StandardDiagramHeight;
    // Above 9 each ninth is more than one unit, so neighbouring frames have different heights even
    // after rounding. A standard height of 90 would give 0, 10, 20 and so on up to 90.
    ASSERT_GT(standard, 9);
    for (int q = 0; q < 10; ++q) {
        const TPlotFilmFrame& f = view.frames[std::size_t(q)];
        EXPECT_EQ(f.diagramHeight, static_cast<int>(std::lround(q * standard / 9.0))) << q;
        EXPECT_EQ(f.animating, 1) << q;
    }
    EXPECT_EQ(view.frames.back().diagramHeight, standard);
    EXPECT_EQ(plot.PlotAnimating, 0);
    // The film changes the live plot state, so the height in use before it has to be put back.
    EXPECT_EQ(plot.DiagramHeight, height);
    EXPECT_EQ(view.Films().FilmFrames(), 0);
}

TEST_F(PlotFilms, AModeShapeSwingsInFifteenFramesFromOneSideToTheOther) {
    TAnalysisRequest request;
    request.Dynamic = 1;
    request.ModeCount = 2;
    Analyse(request);
    // The leading 1 selects the dynamic results; the key then names the first mode of the two
    // requested.
    document.ShownKey() = {1, 0, 1};
    windows.PlotState().ShownDiagramKind = kDeflectionDiagram;
    auto& view = Make<FilmedPlotView>();
    test::RecordModelPass(view);
    WhenPlaying(view);
    EXPECT_TRUE(view.Animate(kCaptureMemory, kAnimateDiagram, 1, 1));
    ASSERT_EQ(view.frames.size(), 15u);
    const int standard = windows.PlotState().StandardDiagramHeight;
    // q runs from -7 to 7 and the frame index is q + 7, so frame 7 is the flat one. With a
    // standard height of 70 the heights would go from -70 through 0 to 70 in steps of 10.
    for (int q = -7; q <= 7; ++q)
        EXPECT_EQ(view.frames[std::size_t(q + 7)].diagramHeight, static_cast<int>(std::lround(q * standard / 7.0)))
            << q;
    EXPECT_EQ(view.frames.front().diagramHeight, -standard);
    EXPECT_EQ(view.frames[7].diagramHeight, 0) << "flat in the middle";
}

TEST_F(PlotFilms, CasesAreDrawnAtTheScaleOfTheFirstAndThenKeepTheirOwn) {
    AddPointLoadCase();
    Analyse();
    auto& view = Make<FilmedPlotView>();
    test::RecordModelPass(view);
    // The two factors differ widely, so a frame of case 2 drawn with its own 0.5 would be noticed
    // against the 2.0 expected.
    Table(1).SetScaleFactor(1, 2.0);
    Table(2).SetScaleFactor(1, 0.5);
    WhenPlaying(view);
    // The range 0 to 9 is cut down to 1 to 2, the cases that exist, and not refused.
    EXPECT_TRUE(view.Animate(kCaptureMemory, kAnimateLoadCases, 0, 9));
    ASSERT_EQ(view.frames.size(), 2u) << "held to the model's two cases";
    for (int c = 1; c <= 2; ++c) {
        const TPlotFilmFrame& f = view.frames[std::size_t(c - 1)];
        EXPECT_EQ(f.key, (ResultKey{0, 0, c}));
        EXPECT_EQ(f.scaleFactor, 2.0) << c;
        EXPECT_EQ(f.diagramHeight, windows.PlotState().StandardDiagramHeight) << c;
    }
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 0, 1}));
    EXPECT_EQ(Table(1).ScaleFactor(1), 2.0);
    EXPECT_EQ(Table(2).ScaleFactor(1), 0.5);
}

TEST_F(PlotFilms, AStoppedFilmIsNotPlayedAndLeavesEverythingAsItWas) {
    AddPointLoadCase();
    Analyse();
    auto& view = Make<FilmedPlotView>();
    test::RecordModelPass(view);
    const int height = windows.PlotState().DiagramHeight;
    Table(1).SetScaleFactor(1, 2.0);
    Table(2).SetScaleFactor(1, 0.5);
    view.abortAt = 2;
    // WhenPlaying is left out on purpose: a film stopped while being made never holds the mouse,
    // so there is no playing to end.
    EXPECT_FALSE(view.Animate(kCaptureMemory, kAnimateLoadCases, 1, 2));
    EXPECT_EQ(view.frames.size(), 2u);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "not played";
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 0, 1}));
    // The stop came in the frame of case 2, while that case was borrowing the first one's factor.
    // Its own must return on this path too.
    EXPECT_EQ(Table(2).ScaleFactor(1), 0.5);
    EXPECT_EQ(windows.PlotState().PlotAnimating, 0);
    EXPECT_EQ(windows.PlotState().DiagramHeight, height);

    // abortAt is compared with the length of this list, so the list has to start empty for the
    // second film.
    view.frames.clear();
    view.abortAt = 4;
    EXPECT_FALSE(view.Animate(kCaptureMemory, kAnimateDiagram, 1, 1));
    EXPECT_EQ(view.frames.size(), 4u) << "stopped after the frame being drawn";
    EXPECT_EQ(windows.PlotState().DiagramHeight, height);
}

TEST_F(PlotFilms, StepsAreDrawnAtTheLargestValueOfTheStepShownFirst) {
    Analyse();
    TStepManager& steps = document.Steps();
    ASSERT_TRUE(steps.CreateSteps(document.Model(), 3));
    steps.CurrentStep = 2;
    steps.ResultsPresent = true;
    // Each step's results bring their own largest moment.
    std::vector<int> loaded;
    TStoreMaximaTable maxima(document.Results());
    // Writes 1000 times the step number as the largest moment, so a film that used each step's own
    // value would show 1000, 2000 and 3000. The list of loaded steps gives the order of the calls.
    steps.LoadResults = [&](int n) {
        loaded.push_back(n);
        SetDiagramMaximum(maxima, {0, 0, 1}, 1, 1000.0 * n);
        return true;
    };
    // Taken before any step is loaded, so it is the analysis' own value and the one that all
    // frames must use.
    const double largest = MaxDiagramValue(document.Results(), {0, 0, 1}, 1);
    auto& view = Make<FilmedPlotView>();
    test::RecordModelPass(view);
    WhenPlaying(view);
    EXPECT_TRUE(view.Animate(kCaptureMemory, kAnimateConstructionSteps, 1, 3));
    ASSERT_EQ(view.frames.size(), 3u);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(view.frames[std::size_t(n - 1)].step, n);
        EXPECT_EQ(view.frames[std::size_t(n - 1)].largest, largest) << n;
    }
    EXPECT_EQ(loaded, (std::vector<int>{1, 2, 3, 2})) << "the step shown before is loaded again";
    EXPECT_EQ(steps.CurrentStep, 2);
    EXPECT_EQ(MaxDiagramValue(document.Results(), {0, 0, 1}, 1), largest);

    // A stress sum is scaled by the larger of the axial and bending stresses and written
    // into both; after its film each keeps its own again.
    windows.PlotState().ShownDiagramKind = 14;
    std::vector<double> before;
    for (int e = 1; e <= 9; ++e) before.push_back(maxima.Get(0, e));
    // The list counts from 0 and the entries from 1, so these are entries 8 and 6. Were they
    // equal, a film that left one value in both would go unnoticed.
    ASSERT_NE(before[7], before[5]) << "axial and bending stresses differ";
    // The earlier timer stopped itself after the first film, so each film needs a call of its own.
    WhenPlaying(view);
    EXPECT_TRUE(view.Animate(kCaptureMemory, kAnimateConstructionSteps, 1, 3));
    for (int e = 1; e <= 9; ++e) EXPECT_EQ(maxima.Get(0, e), before[std::size_t(e - 1)]) << e;
}

TEST_F(PlotFilms, KindsThatAreNotThePlotsOwnAndEmptyRangesMakeNoFilm) {
    Analyse();
    auto& view = Make<FilmedPlotView>();
    test::RecordModelPass(view);
    for (const int kind : {0, 6, int(kAnimateConstructionSteps), int(kAnimateIncrements)})
        EXPECT_FALSE(view.Animate(kCaptureMemory, kind, 1, 1)) << kind << " (no steps, no time history)";
    // Unlike a range that is merely too wide, which is cut to fit, one whose end lies before its
    // start is refused.
    EXPECT_FALSE(view.Animate(kCaptureMemory, kAnimateLoadCases, 2, 1)) << "a range running backwards";
    EXPECT_TRUE(view.frames.empty());
    EXPECT_EQ(windows.PlotState().PlotAnimating, 0);
}

}  // namespace
}  // namespace bw
