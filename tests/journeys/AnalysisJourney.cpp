// Analyses a user runs and reads: a truss analysed nonlinear with its tension-only
// diagonals, and a frame with masses shaken by a ground motion, whose steps and envelopes
// the Plot and Result windows show, until a point of the motion is typed anew.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QClipboard>
#include <QMimeData>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/units/DisplayFormat.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "graphics/RecordingContext.h"
#include "core/units/UnitConversion.h"
#include "model/loads/LoadLibrary.h"
#include "model/loads/TimeSeries.h"
#include "model/queries/MemberEnds.h"
#include "plot/WindowState.h"
#include "resources/dialogs/DialogIds.h"
#include "plot/JointHistoryGraph.h"
#include "plot/PlotState.h"
#include "plot/graph/Graph.h"
#include "resources/StringIds.h"
#include "results/ResultsFile.h"
#include "results/TimeHistoryResults.h"
#include "document/ModelDocument.h"
#include "shell/ui/ResultWindowView.h"
#include "shell/ui/Application.h"
#include "shell/ui/LoadCaseBar.h"
#include "shell/ui/MenuManager.h"
#include "resources/CommandIds.h"
#include "shell/ui/ModelView.h"
#include "tables/grid/GridCore.h"
#include "tables/results/ResultWindowSheets.h"
#include "tables/ui/BrowserGridWidget.h"
#include "tests/journeys/FrameWithMassesSteps.h"
#include "views/ui/QtViewSliders.h"
#include "views/ui/ViewSlider.h"

namespace bw::journey {
namespace {

constexpr int kPlotWindow = 5, kResultWindow = 4;
// Member sheet columns: Px' and Mz' at the row's end.
constexpr int kAxialColumn = 4, kMomentColumn = 9;

class AnalysisJourney : public FrameWithMassesJourney {
protected:
    // Analyse..., linear and nonlinear with the tension-only and compression-only members
    // taken as such.
    void AnalyseTensionOnly() {
        WhenOpens([this](QWidget& d) {
            SetCheck(d, dlg::Analyse::Nonlinear, true);
            Press(d, "OK");
        });
        WhenOpens([this](QWidget& d) {
            SetCheck(d, dlg::Nonlinear::TensionCompression, true);
            Fill(*Control(d, dlg::Nonlinear::Increments), "2");
            Fill(*Control(d, dlg::Nonlinear::MaxIterations), "60");
            Press(d, "OK");
        });
        Menu({"Analyze", "Analyse..."});
        ASSERT_TRUE(WaitUntil([this] { return Document().Results().ResultsUsable({0, 1, 1}); }));
    }
    // The caption the Plot window shows under its drawing.
    std::string PlotCaption() {
        Picture(View(kPlotWindow));  // paints, as the window does when shown
        for (ui::TViewSlider* s : View(kPlotWindow).findChildren<ui::TViewSlider*>())
            if (s->isVisible() && !s->GetText().empty()) return s->GetText();
        return {};
    }
    TResultWindowSheets& ResultSheets() {
        return dynamic_cast<TResultWindowView&>(View(kResultWindow)).ResultSheets();
    }
    // The case the Result window's title and its sheet's caption name, which must agree.
    std::string ResultTitle() {
        auto& view = dynamic_cast<TResultWindowView&>(View(kResultWindow));
        const std::string caption = ResultSheets().Grid(ResultSheets().SheetOnTab(view.Sheets().CurrentTab()))->Caption();
        const std::string title = view.GetTitle();
        EXPECT_TRUE(title.ends_with(" - " + caption)) << title << " / " << caption;
        return caption;
    }
    std::string ResultCell(int row, int column) {
        TGridCore* grid = ResultSheets().Grid(kMemberActionsSheet);
        grid->RefreshRows(false);
        TCellData cell;
        EXPECT_TRUE(grid->Cells().GetTableCell(row, column, cell)) << row << "," << column;
        return cell.Text;
    }
    // Where the Plot window shows the middle of member m, as the mouse gives it.
    QPoint PlotMemberMiddle(int m) {
        const TFrameModel& model = Document().Model();
        auto& view = dynamic_cast<BWThreeDView&>(View(kPlotWindow));
        const TIntPoint a = view.State()->ProjectToScreen(MemberEndPosition(model, m, 1));
        const TIntPoint b = view.State()->ProjectToScreen(MemberEndPosition(model, m, 2));
        const qreal ratio = view.devicePixelRatioF();
        return {int((a.x + b.x) / 2 / ratio), int((a.y + b.y) / 2 / ratio)};
    }
    // The tip of the Plot window over the middle of member m.
    std::string PlotTip(int m) {
        auto& view = View(kPlotWindow);
        const QPoint at = PlotMemberMiddle(m);
        QToolTip::hideText();
        Hover(view, at + QPoint(1, 1));
        Hover(view, at);
        if (!WaitUntil([] { return QToolTip::isVisible() && !QToolTip::text().isEmpty(); }, 3000)) return {};
        const std::string tip = QToolTip::text().toStdString();
        QToolTip::hideText();
        return tip;
    }
};

// A number after `name=` in a tip ("Mz'(1)=12.345 kN-m").
double TipValue(const std::string& tip, const std::string& name) {
    const size_t at = tip.find(name + "=");
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << name << " in \"" << tip << "\"";
        return NAN;
    }
    return std::stod(tip.substr(at + name.size() + 1));
}

// Nonlinear with tension-only members: of the two crossed diagonals of each panel the
// one the load would compress goes slack and carries nothing, the other carries the shear.
TEST_F(AnalysisJourney, TrussDiagonalsGoSlackUnderTensionOnlyAnalysis) {
    Start(Sample("truss.bwd"));
    ASSERT_NO_FATAL_FAILURE(AnalyseTensionOnly());
    // The windows show what the run produced, and their captions say so.
    EXPECT_EQ(Document().ShownKey(), (ResultKey{0, 1, 1}));
    EXPECT_NE(PlotCaption().find("TO,CO)"), std::string::npos) << PlotCaption();
    EXPECT_NE(ResultTitle().find("TO,CO)"), std::string::npos) << ResultTitle();
    Menu({"Window", "4 Result"});
    Menu({"Case", "Nonlinear Results"});
    EXPECT_EQ(Document().ShownKey(), (ResultKey{0, 1, 1}));
    // Members 14 to 21 are the diagonals, two crossed ones per panel, in panel order.
    const int diagonals[4][2] = {{14, 15}, {16, 17}, {18, 19}, {20, 21}};
    for (const auto& panel : diagonals) {
        const double a = std::stod(ResultCell(2 * panel[0] - 1, kAxialColumn));
        const double b = std::stod(ResultCell(2 * panel[1] - 1, kAxialColumn));
        SCOPED_TRACE(panel[0]);
        EXPECT_EQ(std::min(std::fabs(a), std::fabs(b)), 0.0) << "one diagonal slack";
        // End 1's axial action of a member in tension points away from end 2.
        EXPECT_LT(std::fabs(a) > std::fabs(b) ? a : b, -1.0) << "the other in tension";
    }
    // The linear results of the same case keep every diagonal working.
    Menu({"Case", "Linear Results"});
    EXPECT_EQ(Document().ShownKey(), (ResultKey{0, 0, 1}));
    EXPECT_GT(std::fabs(std::stod(ResultCell(2 * 15 - 1, kAxialColumn))), 1.0);
    WhenOpens([this](QWidget& d) { Press(d, "No"); });
    Quit();
}

// The ground motion's steps and envelopes: the Plot window's caption and the Result
// window's sheet name the one shown, and an envelope draws its moments (the largest of
// the steps at a member's end), not zero.
TEST_F(AnalysisJourney, FrameWithMassesStepsAndEnvelopes) {
    ASSERT_NO_FATAL_FAILURE(AnalyseTheGroundMotion());
    const std::string library = File("frame-with-masses.llb");
    const std::string shown = "Time History Case: Ground 0.1 g along X - ";
    EXPECT_EQ(PlotCaption(), shown + "Step 5  t=0.05 Mz' (kN-m)");
    EXPECT_EQ(ResultTitle(), "Ground 0.1 g along X - Step 5  t=0.05");

    // The steps' Mz' at the base of the left column (member 1, end 1), read from the
    // results file as the analysis wrote it: what each envelope must show there.
    const int c = Document().ShownKey().index;
    double largest = -INFINITY, smallest = INFINITY, magnitude = 0.0;
    {
        const TFrameModel& model = Document().Model();
        TResultsFile file;
        file.SetPath(Document().ResultsFile().Path());
        TResultsStore store;
        ASSERT_EQ(store.AllocateFamily(ResultFamily::TimeHistory, c, model.Joints.Count(), model.Members.Count()), 0);
        ASSERT_TRUE(file.Open(model.Joints.Count(), model.Members.Count()));
        for (int k = 0; k <= file.Entry(c).incrementCount; ++k) {
            ASSERT_TRUE(file.ReadIncrement(c, {k, Envelope::None}, store));
            const double mz = store.SlotFor({2, 3, c})->memberActions[5] / 1000.0;  // kN-m
            largest = std::max(largest, mz);
            smallest = std::min(smallest, mz);
            magnitude = std::max(magnitude, std::fabs(mz));
        }
        file.Close();
    }
    ASSERT_GT(magnitude, 1.0) << "the ground motion bends the column";
    constexpr int column = 1;
    const struct {
        const char* item;
        double expected;
    } envelopes[] = {{"Maximum Envelope", largest}, {"Minimum Envelope", smallest}, {"Absolute Envelope", magnitude}};
    for (const auto& envelope : envelopes) {
        SCOPED_TRACE(envelope.item);
        Menu({"Time", envelope.item});
        EXPECT_EQ(PlotCaption(), shown + envelope.item + " Mz' (kN-m)");
        EXPECT_EQ(ResultTitle(), std::string("Ground 0.1 g along X - ") + envelope.item);
        const std::string tip = PlotTip(column);
        const double plotted = TipValue(tip, "Mz'(1)");
        EXPECT_NEAR(plotted, envelope.expected, 0.001) << tip;
        EXPECT_NEAR(plotted, std::stod(ResultCell(1, kMomentColumn)), 0.001) << tip;
    }
    Keep(Picture(View(kPlotWindow)), "frame-with-masses-absolute-envelope");

    // The column picked opens its member view, whose table names the step behind each
    // envelope value; Escape goes back.
    {
        Click(View(kPlotWindow), PlotMemberMiddle(column));
        ASSERT_EQ(Windows().PlotState().ViewMode, PlotViewMode::Member);
        TRecordingContext dc{{0, 0, View(kPlotWindow).width(), View(kPlotWindow).height()}};
        dc.Begin(nullptr, false);
        dynamic_cast<BWThreeDView&>(View(kPlotWindow)).DrawModel(dc);
        dc.End();
        const std::string at = " at " + GetStrMenuText(texts::TimeHistoryTexts::Step) + " ";
        EXPECT_TRUE(std::any_of(dc.ops.begin(), dc.ops.end(), [&](const TDrawOp& op) {
            return op.kind == TDrawOp::Kind::Text && op.text.starts_with(at);
        })) << "no \"" << at << "\" in the table";
        Key(View(kPlotWindow), Qt::Key_Escape);
        EXPECT_EQ(Windows().PlotState().ViewMode, PlotViewMode::Structure);
    }

    // A point of the ground motion typed into the Load Library dialog's grid: the library
    // file keeps it, and the time history it no longer matches is gone.
    const TTimeSeries& series = Document().LoadLibrary().FirstTable().Series(1);
    const auto typed = static_cast<float>(series.SeriesType == SeriesType::Acceleration ? AccelerationFromUser(0.5)
                                                                                         : ForceFromUser(0.5));
    WhenOpens([this, &series, typed](QWidget& d) {
        auto* grid = d.findChild<TBrowserGridWidget*>();
        ASSERT_NE(grid, nullptr);
        Click(*grid->viewport(), grid->CellRect(2, 2).center());
        Type("0.5");
        Key(Qt::Key_Return);
        EXPECT_EQ(series.Point(2).Value, typed);
        EXPECT_EQ(grid->Core().Cells().CellLook(2, 2).Text,
                  series.SeriesType == SeriesType::Acceleration ? FormatAcceleration(typed, Document().Numbers())
                                                                : FormatForce(typed, Document().Numbers()));
        Press(d, "OK");
    });
    Menu({"Load", "Edit Load Library..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_EQ(Document().Results().IsFamilyPresent(ResultFamily::TimeHistory), 0);
    TLoadLibrary saved;
    saved.SetPath(library);
    ASSERT_EQ(saved.ReadFile(), 0);
    EXPECT_EQ(saved.FirstTable().Series(1).Point(2).Value, typed);

    WhenOpens([this](QWidget& d) { Press(d, "No"); });
    Quit();
}

// A click on the foot of the left column in the step's reaction view shows its reaction
// history over the whole ground motion; a press on the curve puts the value cursor there,
// and Copy carries the graph.
TEST_F(AnalysisJourney, AColumnFootsReactionHistoryFollowsTheGroundMotion) {
    ASSERT_NO_FATAL_FAILURE(AnalyseTheGroundMotion());
    const TFrameModel& model = Document().Model();
    const int foot = model.Members.At(1).EndJoint(1);
    const int c = Document().ShownKey().index;
    const TResultsCaseEntry entry = Document().ResultsFile().Entry(c);
    const int n = entry.incrementCount;
    ASSERT_GT(n, 10);

    // The foot's Rx at every increment, read one increment at a time as the Result
    // window reads them.
    std::vector<double> rx;
    {
        TResultsFile file;
        file.SetPath(Document().ResultsFile().Path());
        TResultsStore store;
        ASSERT_EQ(store.AllocateFamily(ResultFamily::TimeHistory, c, model.Joints.Count(), model.Members.Count()), 0);
        ASSERT_TRUE(file.Open(model.Joints.Count(), model.Members.Count()));
        for (int k = 0; k <= n; ++k) {
            ASSERT_TRUE(file.ReadIncrement(c, {k, Envelope::None}, store));
            rx.push_back(ForceToUser(store.SlotFor({2, 3, c})->reactions[6 * (foot - 1)]));
        }
        file.Close();
    }
    ASSERT_GT(*std::max_element(rx.begin(), rx.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); }),
              0.1) << "the ground motion pushes the foot";

    QWidget& plot = View(kPlotWindow);
    const qreal ratio = plot.devicePixelRatioF();
    auto logical = [ratio](TIntPoint p) { return QPoint(int(std::lround(p.x / ratio)), int(std::lround(p.y / ratio))); };
    const QPoint at = OnScreen(kPlotWindow, model.Joints.At(foot).Position);
    Click(plot, logical({at.x(), at.y()}));
    ASSERT_EQ(Windows().PlotState().ViewMode, PlotViewMode::Joint);
    Keep(Picture(plot), "frame-with-masses-reaction-history");

    const TJointHistoryGraph& history = Windows().PlotState().JointHistory;
    ASSERT_EQ(history.CachedKind(), JointHistoryKind::TimeHistoryReactions);
    ASSERT_EQ(history.PointCount(), n + 1);
    const TGraph& graph = *history.Graph();
    ASSERT_EQ(graph.SeriesCount(), 3);
    EXPECT_EQ(graph.Series(1).name, "Rx");
    for (int k = 0; k <= n; ++k) {
        double x = 0.0, y = 0.0;
        graph.Source().GetPoint(1, k + 1, x, y);
        EXPECT_NEAR(x, k * entry.timeStep, 1e-12) << k;
        EXPECT_NEAR(y, rx[k], 1e-4 * (1.0 + std::fabs(rx[k]))) << k;
    }

    // A press on the Rx curve halfway through the motion puts the cursor on it there.
    const int middle = n / 2;
    Click(plot, logical(graph.SeriesPointToScreen(1, middle + 1)));
    EXPECT_EQ(graph.CursorSeries(), 1);
    EXPECT_NEAR(graph.CursorX(), middle * entry.timeStep, 1.5 * entry.timeStep);
    EXPECT_EQ(Windows().PlotState().ViewMode, PlotViewMode::Joint);

    QApplication::clipboard()->clear();
    Menu({"Edit", "Copy"});
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied && copied->hasFormat(QStringLiteral("image/svg+xml"))) << "Copy put no picture on the clipboard";
    const QString svg = QString::fromUtf8(copied->data(QStringLiteral("image/svg+xml")));
    for (const char* title : {"Time", "Reaction", "Rx", "Ry", "Rz"})
        EXPECT_TRUE(svg.contains(QStringLiteral(">%1").arg(QString::fromLatin1(title)))) << title;

    Key(plot, Qt::Key_Escape);
    EXPECT_EQ(Windows().PlotState().ViewMode, PlotViewMode::Structure);
    WhenOpens([this](QWidget& d) { Press(d, "No"); });
    Quit();
}

// The Load Case bar's buttons after a linear and a nonlinear analysis of the truss with a
// second case: Next and Previous go round the cases, the switch shows the nonlinear
// results of the case; the Plot window's caption and the Result window's sheet follow.
// In front of them, the Frame window shows no results and the bar's commands are off.
TEST_F(AnalysisJourney, TheLoadCaseBarStepsThroughTheCasesAndSwitchesToTheNonlinearResults) {
    Start(Sample("truss.bwd"));
    Menu({"Case", "Add Case", "Self Weight"});
    ASSERT_EQ(Document().Model().LoadCases.Count(), 2);
    ASSERT_NO_FATAL_FAILURE(AnalyseTensionOnly());
    Menu({"Window", "Result Layout"});
    Menu({"Window", "5 Plot"});
    Settle();
    TLoadCaseBar& bar = *App().LoadCaseBar();
    const auto button = [&bar](int command) -> QAbstractButton* {
        for (QAction* action : bar.actions())
            if (CommandOf(action) == command) return qobject_cast<QAbstractButton*>(bar.widgetForAction(action));
        ADD_FAILURE() << "no button " << command;
        return nullptr;
    };
    QAbstractButton* next = button(cmd::NextLoadCase);
    QAbstractButton* previous = button(cmd::PreviousLoadCase);
    QAbstractButton* toggle = button(cmd::ToggleNonlinearResults);
    ASSERT_TRUE(next && previous && toggle);
    // The run's own results are shown, the tension-only ones of the first case; the switch
    // goes to its linear results.
    ASSERT_EQ(Document().ShownKey(), (ResultKey{0, 1, 1}));
    EXPECT_TRUE(toggle->isChecked());
    Press(toggle);
    Settle();
    ASSERT_EQ(Document().ShownKey(), (ResultKey{0, 0, 1}));
    const std::string firstCaption = PlotCaption(), firstSheet = ResultTitle();
    const std::string second = Document().Model().LoadCases.Case(2).Name;

    Press(next);
    Settle();
    EXPECT_EQ(Document().ShownKey(), (ResultKey{0, 0, 2}));
    EXPECT_NE(PlotCaption().find(second), std::string::npos) << PlotCaption();
    EXPECT_NE(ResultTitle().find(second), std::string::npos) << ResultTitle();
    EXPECT_EQ(bar.Selector()->currentIndex(), 1);
    Press(next);
    Settle();
    EXPECT_EQ(Document().ShownKey(), (ResultKey{0, 0, 1})) << "past the last case, the first";
    EXPECT_EQ(PlotCaption(), firstCaption);
    EXPECT_EQ(ResultTitle(), firstSheet);
    Press(previous);
    Settle();
    EXPECT_EQ(Document().ShownKey(), (ResultKey{0, 0, 2})) << "before the first case, the last";
    Press(previous);
    Settle();
    ASSERT_EQ(Document().ShownKey(), (ResultKey{0, 0, 1}));

    // The switch: the nonlinear results, in which one diagonal of the first panel is slack.
    const double linear = std::stod(ResultCell(2 * 14 - 1, kAxialColumn));
    EXPECT_FALSE(toggle->isChecked());
    Press(toggle);
    Settle();
    EXPECT_EQ(Document().ShownKey(), (ResultKey{0, 1, 1}));
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_NE(PlotCaption(), firstCaption);
    EXPECT_NE(ResultTitle(), firstSheet);
    const double a = std::stod(ResultCell(2 * 14 - 1, kAxialColumn));
    const double b = std::stod(ResultCell(2 * 15 - 1, kAxialColumn));
    EXPECT_EQ(std::min(std::fabs(a), std::fabs(b)), 0.0);
    EXPECT_NE(a, linear);
    Press(toggle);
    Settle();
    EXPECT_EQ(Document().ShownKey(), (ResultKey{0, 0, 1}));
    EXPECT_EQ(PlotCaption(), firstCaption);
    EXPECT_DOUBLE_EQ(std::stod(ResultCell(2 * 14 - 1, kAxialColumn)), linear);
    Keep(Picture(Main()), "load-case-bar");

    // In front, the Frame window: the bar's buttons and boxes, and the Case menu's result
    // items, are off.
    Menu({"Window", "1 Frame"});
    Settle();
    for (QAbstractButton* b : {next, previous, toggle}) EXPECT_FALSE(b->isEnabled()) << b->toolTip().toStdString();
    EXPECT_FALSE(bar.Selector()->isEnabled());
    Press(next);
    EXPECT_EQ(Document().ShownKey(), (ResultKey{0, 0, 1}));
    Key(Main(), Qt::Key_L, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(PendingWindows(), 0u);
    Menu({"Window", "5 Plot"});
    Settle();
    EXPECT_TRUE(next->isEnabled());
    WhenOpens([this](QWidget& d) { Press(d, "No"); });
    Quit();
}

}  // namespace
}  // namespace bw::journey
