// The Plot window's member and joint views as a user reaches them: a click on a member
// opens its graphs, the cursor dragged to the graphs' right edge reads the member's far
// end, a click beside the key picture goes back; a click on a joint lists its reactions,
// and Escape goes back too. The calculation sheet is calculated from the Plot window, where
// its member is picked, and follows each new pick.
#include <QApplication>
#include <QMessageBox>
#include <QToolTip>
#include <cmath>
#include <filesystem>

#include "graphics/RecordingContext.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "plot/JointResults.h"
#include "plot/MemberView.h"
#include "plot/PlotState.h"
#include "document/ModelDocument.h"
#include "core/units/UnitConversion.h"
#include "plot/WindowState.h"
#include "shell/ui/CalcView.h"
#include "shell/ui/ChildFrame.h"
#include "tables/ui/BrowserGridWidget.h"
#include "shell/ui/PlotView.h"
#include "tests/journeys/PortalSteps.h"
#include "views/ViewList.h"

namespace bw::journey {
namespace {

constexpr int kPlotWindow = 5, kCalcWindow = 6;

class PlotViewsJourney : public PortalJourney {
protected:
    // A copy of the portal, so that the example stays as it is, analysed and shown in the
    // Plot window.
    void StartAnalysedPortal() {
        const std::string model = File("portal.bwd");
        std::filesystem::copy_file(ExamplesFolder() + "/portal.bwd", model,
                                   std::filesystem::copy_options::overwrite_existing);
        Start(model);
        Analyse();
        Menu({"Window", "5 Plot"});
    }
    BWPlotView& Plot() const { return dynamic_cast<BWPlotView&>(View(kPlotWindow)); }
    const TPlotState& State() { return Windows().PlotState(); }
    // A point of the view's device pixels as the mouse gives it.
    QPoint Logical(int x, int y) const {
        const qreal ratio = Plot().devicePixelRatioF();
        return {int(std::lround(x / ratio)), int(std::lround(y / ratio))};
    }
    QPoint ModelPoint(const TPoint3D& p) const {
        const QPoint device = OnScreen(kPlotWindow, p);
        return Logical(device.x(), device.y());
    }
    // The texts the window draws, each with where it starts: a drawing of the window
    // recorded, then the window painted again so that its layout is the screen's.
    std::vector<TDrawOp> DrawnTexts(TPlotLayout& layout) {
        TRecordingContext dc{Plot().State() ? GetClientRectOf(Plot()) : TIntRect{0, 0, 800, 600}};
        dc.Begin(nullptr, false);
        Plot().DrawModel(dc);
        dc.End();
        layout = Plot().Layout();
        std::vector<TDrawOp> texts;
        for (const TDrawOp& op : dc.ops)
            if (op.kind == TDrawOp::Kind::Text) texts.push_back(op);
        Picture(View(kPlotWindow));
        return texts;
    }
    static TIntRect GetClientRectOf(const QWidget& w) {
        const qreal ratio = w.devicePixelRatioF();
        return {0, 0, int(w.width() * ratio), int(w.height() * ratio)};
    }
    // The text drawn in the value cell of the row that `name` heads.
    static std::string RowValue(const std::vector<TDrawOp>& texts, const TPlotLayout& layout, const std::string& name) {
        for (int row = 1; row <= layout.rows; ++row) {
            const TIntRect nameCell = layout.NameCell(row), valueCell = layout.ValueCell(row);
            bool named = false;
            std::string value;
            for (const TDrawOp& op : texts) {
                const TIntPoint p = op.points[0];
                if (p.y <= nameCell.top || p.y > nameCell.bottom) continue;
                if (p.x >= nameCell.left && p.x <= nameCell.right && op.text == name) named = true;
                if (p.x >= valueCell.left && p.x <= valueCell.right) value = op.text;
            }
            if (named) return value;
        }
        ADD_FAILURE() << "no row " << name;
        return {};
    }
    static std::vector<std::string> Names(const std::vector<TDrawOp>& texts, const TPlotLayout& layout) {
        std::vector<std::string> names;
        for (int row = 1; row <= layout.rows; ++row) {
            const TIntRect cell = layout.NameCell(row);
            for (const TDrawOp& op : texts)
                if (op.points[0].x >= cell.left && op.points[0].x <= cell.right && op.points[0].y > cell.top &&
                    op.points[0].y <= cell.bottom)
                    names.push_back(op.text);
        }
        return names;
    }
};

TEST_F(PlotViewsJourney, AMemberAndAJointOpenTheirViewsAndLeadBack) {
    StartAnalysedPortal();
    ASSERT_TRUE(Document().Results().ResultsUsable(Document().ShownKey()));
    Picture(View(kPlotWindow));
    const TFrameModel& frame = Document().Model();
    ASSERT_GE(frame.Members.Count(), 1);

    // Off the frame, the mouse resting on the horizontal reaction arrow at member 1's foot
    // names the support's reactions.
    {
        const int foot = frame.Members.At(1).EndJoint(1);
        const TPlotDrawing drawing = Plot().Drawing();
        double reactions[6], value = 0.0, size = 0.0;
        TPoint3D w;
        ASSERT_TRUE(JointReactions(drawing, foot, reactions));
        ASSERT_TRUE(ReactionArrowVector(drawing, foot, 1, reactions, value, w, size)) << "a horizontal reaction";
        const TIntPoint base = Plot().State()->ProjectToScreen(frame.Joints.At(foot).Position);
        const TIntPoint end = Plot().State()->ProjectToScreen(AddVectors(frame.Joints.At(foot).Position, w));
        const QPoint along = Logical(base.x + (end.x > base.x ? 9 : -9), base.y);
        QToolTip::hideText();
        Hover(View(kPlotWindow), along + QPoint(1, 0));
        Hover(View(kPlotWindow), along);
        ASSERT_TRUE(WaitUntil([] { return QToolTip::isVisible() && !QToolTip::text().isEmpty(); }, 3000));
        EXPECT_NE(QToolTip::text().toStdString().find(", Rx"), std::string::npos) << QToolTip::text().toStdString();
        QToolTip::hideText();
    }

    // The middle of member 1 opens its member view, the cursor at half its length.
    const int m = 1;
    const TPoint3D a = MemberEndPosition(frame, m, 1), b = MemberEndPosition(frame, m, 2);
    Click(View(kPlotWindow), ModelPoint({(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}));
    ASSERT_EQ(State().ViewMode, PlotViewMode::Member);
    const int entry = State().Picked.DesignEntry;
    ASSERT_NE(entry, 0);
    const double length = PickedEntryOf(frame, entry).length;
    EXPECT_NEAR(Plot().MemberViewPosition(), length / 2, 1e-9);
    // The Result window's member details follow the pick.
    EXPECT_EQ(Windows().MemberStations().DesignEntry, entry);
    EXPECT_GT(Windows().MemberStations().StationCount, 0);
    Picture(View(kPlotWindow));
    EXPECT_NE(Frame(kPlotWindow).windowTitle().toStdString().find(" View - "), std::string::npos);
    TPlotLayout layout;
    std::vector<TDrawOp> texts = DrawnTexts(layout);
    EXPECT_EQ(RowValue(texts, layout, "Dist"), FormatResultValue(-1, length / 2, Document().Numbers()));

    // The cursor dragged past the graphs' right edge stops there: the far end, the length.
    layout = Plot().Layout();
    const int y = (layout.graph.top + layout.graph.bottom) / 2;
    Drag(View(kPlotWindow), Logical(layout.cursorX, y), Logical(layout.graph.right + 40, y));
    Settle(100);
    EXPECT_NEAR(Plot().MemberViewPosition(), length, 1e-9);
    EXPECT_NEAR(State().MemberCursorPosition, length, 1e-9) << "the member details' station";
    Keep(Picture(View(kPlotWindow)), "plot-member-view-cursor-at-end");
    texts = DrawnTexts(layout);
    EXPECT_EQ(RowValue(texts, layout, "Dist"), FormatResultValue(-1, length, Document().Numbers()));

    // The calculation sheet's DIST is where the cursor stands along the member.
    Menu({"Window", "6 CalcSheet"});
    auto& calc = dynamic_cast<TBWCalcView&>(View(kCalcWindow));
    TBrowserGridWidget& grid = calc.SheetView().GridWidget();
    Click(*grid.viewport(), grid.CellRect(1, 1).center());
    Type("X=DIST");
    Key(Qt::Key_Return);
    Menu({"Analyze", "Calculate"});
    ASSERT_FALSE(calc.SheetView().Sheet().Rows().empty());
    EXPECT_NEAR(CellNumber(calc.SheetView().Sheet().Rows()[0].Result), LengthToUser(length), 1e-3)
        << calc.SheetView().Sheet().Rows()[0].Result;
    Menu({"Window", "5 Plot"});
    Picture(View(kPlotWindow));

    // A click 4 pixels beside the key picture is still a click on it.
    layout = Plot().Layout();
    Click(View(kPlotWindow), Logical(layout.backButton.left - 4, layout.backButton.top - 4));
    EXPECT_EQ(State().ViewMode, PlotViewMode::Structure);
    Picture(View(kPlotWindow));

    // With Shift held a joint without reactions only selects.
    const int knee = frame.Members.At(m).EndJoint(2);
    Click(View(kPlotWindow), ModelPoint(frame.Joints.At(knee).Position), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(State().ViewMode, PlotViewMode::Structure);
    Picture(View(kPlotWindow));

    // A joint opens the joint view with its reactions; Escape leads back.
    const int joint = frame.Members.At(m).EndJoint(1);
    Click(View(kPlotWindow), ModelPoint(frame.Joints.At(joint).Position));
    ASSERT_EQ(State().ViewMode, PlotViewMode::Joint);
    EXPECT_EQ(State().Picked.Joint, joint);
    Keep(Picture(View(kPlotWindow)), "plot-joint-view");
    texts = DrawnTexts(layout);
    const std::vector<std::string> names = Names(texts, layout);
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names.front().substr(0, 2), "Rx");
    EXPECT_EQ(names.back().substr(0, 2), "Mz");
    Key(View(kPlotWindow), Qt::Key_Escape);
    EXPECT_EQ(State().ViewMode, PlotViewMode::Structure);
    Keep(Picture(View(kPlotWindow)), "plot-structure-after-escape");
    // Neither the model nor the calculation sheet is saved.
    WhenOpens([this](QWidget& d) { Press(d, "No"); });
    WhenOpens([this](QWidget& d) { Press(d, "No"); });
    Quit();
}

// The portal's roof case: 4 kN/m over the 12 m beam of a symmetrical frame. By symmetry each
// column carries half of the 48 kN, and the beam's end shears are 24 kN (w L / 2).
// The axes stand at the model's origin in the structure view; the member and joint views
// are graphs and tables, over which they draw nothing.
TEST_F(PlotViewsJourney, TheAxesShowOverTheFrameButNotOverTheMemberAndJointViews) {
    StartAnalysedPortal();
    QWidget& view = View(kPlotWindow);
    const TViewState& state = *Plot().State();
    ASSERT_TRUE(state.AxesShown());
    // The window's own right-button menu comes with Shift: its Axes item.
    const QPoint corner = Logical(Plot().DrawRect().left + 5, Plot().DrawRect().top + 5);
    const auto pictureWithAxesOff = [&] {
        ContextMenu(view, corner, {"Axes"}, Qt::ShiftModifier);
        EXPECT_FALSE(state.AxesShown());
        const QImage off = Picture(view);
        ContextMenu(view, corner, {"Axes"}, Qt::ShiftModifier);
        EXPECT_TRUE(state.AxesShown());
        return off;
    };
    EXPECT_NE(Picture(view), pictureWithAxesOff()) << "the structure view shows its axes";

    const TFrameModel& frame = Document().Model();
    const TPoint3D a = MemberEndPosition(frame, 1, 1), b = MemberEndPosition(frame, 1, 2);
    Click(view, ModelPoint({(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}));
    ASSERT_EQ(State().ViewMode, PlotViewMode::Member);
    const QImage member = Picture(view);
    Keep(member, "plot-member-view-without-axes");
    EXPECT_EQ(member, pictureWithAxesOff()) << "the member view draws no axes";

    Key(view, Qt::Key_Escape);
    Click(view, ModelPoint(frame.Joints.At(frame.Members.At(1).EndJoint(1)).Position));
    ASSERT_EQ(State().ViewMode, PlotViewMode::Joint);
    const QImage joint = Picture(view);
    Keep(joint, "plot-joint-view-without-axes");
    EXPECT_EQ(joint, pictureWithAxesOff()) << "the joint view draws no axes";
    WhenOpens([this](QWidget& d) { Press(d, "No"); });
    Quit();
}

TEST_F(PlotViewsJourney, TheSheetIsCalculatedFromThePlotWindowAndFollowsEachPick) {
    Start(Sample("portal.bwd"));
    Analyse();
    ASSERT_TRUE(Document().Results().ResultsUsable(Document().ShownKey()));
    const TFrameModel& frame = Document().Model();
    ASSERT_EQ(frame.Members.Count(), 3);
    // The Calc layout: the Plot window above, the sheet below.
    Menu({"Window", "Calc Layout"});
    Menu({"Window", "6 CalcSheet"});
    auto& calc = dynamic_cast<TBWCalcView&>(View(kCalcWindow));
    TBrowserGridWidget& grid = calc.SheetView().GridWidget();
    Click(*grid.viewport(), grid.CellRect(1, 1).center());
    for (const char* row : {"L = LENGTH", "N = MAXAC", "V = MAXVY", "W = 2 * V / L"}) {
        Type(QString::fromLatin1(row));
        Key(Qt::Key_Return);
    }
    const auto results = [&calc] {
        std::vector<double> values;
        for (int row = 0; row < 4; ++row) values.push_back(CellNumber(calc.SheetView().Sheet().Rows()[row].Result));
        return values;
    };
    const auto midpoint = [&frame](int m) {
        const TPoint3D a = MemberEndPosition(frame, m, 1), b = MemberEndPosition(frame, m, 2);
        return TPoint3D{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
    };

    // The left column picked in the Plot window, and Alt+= there: 5 m long, 24 kN of compression.
    Menu({"Window", "5 Plot"});
    Click(View(kPlotWindow), ModelPoint(midpoint(1)));
    ASSERT_EQ(State().Picked.DesignEntry, -1);
    Key(View(kPlotWindow), Qt::Key_Equal, Qt::AltModifier);
    EXPECT_EQ(ApplicationViewList().ActiveKind(), kPlotWindow) << "the pick stays where it is made";
    std::vector<double> values = results();
    EXPECT_NEAR(values[0], 5.0, 1e-9);
    EXPECT_NEAR(values[1], 24.0, 1e-6);

    // Back to the frame and a click on the beam: the sheet is calculated again for it, with
    // no return to the sheet: 12 m, end shears of 24 kN, and 2 V / L the 4 kN/m.
    const TPlotLayout layout = Plot().Layout();
    Click(View(kPlotWindow), Logical(layout.backButton.left + 2, layout.backButton.top + 2));
    ASSERT_EQ(State().ViewMode, PlotViewMode::Structure);
    Click(View(kPlotWindow), ModelPoint(midpoint(2)));
    ASSERT_EQ(State().Picked.DesignEntry, -2);
    ASSERT_TRUE(WaitUntil([&] { return results()[0] == 12.0; }, 3000))
        << calc.SheetView().Sheet().Rows()[0].Result;
    values = results();
    EXPECT_NEAR(values[2], 24.0, 1e-6);
    EXPECT_NEAR(values[3], 4.0, 1e-6);
    EXPECT_EQ(ApplicationViewList().ActiveKind(), kPlotWindow);
    Keep(Picture(Main()), "calc-sheet-follows-the-plot-pick");

    // A misspelt name, Calculate from the Plot window's menu: the message names what is defined.
    Menu({"Window", "6 CalcSheet"});
    Click(*grid.viewport(), grid.CellRect(5, 1).center());
    Type("K = LENGHT / L");
    Key(Qt::Key_Return);
    Menu({"Window", "5 Plot"});
    QString message;
    WhenOpens([&](QWidget& box) {
        if (auto* shown = qobject_cast<QMessageBox*>(&box)) message = shown->text();
        Keep(Picture(box), "calc-sheet-undefined-name");
        Press(box, "OK");
    });
    Menu({"Analyze", "Calculate"});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    const QStringList lines = message.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4) << message.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Undefined variable 'LENGHT'"));
    EXPECT_EQ(lines[2], QStringLiteral("Names the sheet assigns above this row: L, N, V, W"));
    const QString prefix = QStringLiteral("Names of the member picked in the Plot window: ");
    ASSERT_TRUE(lines[3].startsWith(prefix)) << lines[3].toStdString();
    const QStringList names = lines[3].mid(prefix.size()).split(QStringLiteral(", "));
    for (const char* name : {"LENGTH", "MAXAC", "MAXVY", "MZ1", "DIST", "A", "Ix", "tf", "\u00D8Z2"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;
    EXPECT_EQ(calc.SheetView().Sheet().Grid().Selection().CurrentRow(), 5);

    WhenOpens([this](QWidget& d) { Press(d, "No"); });
    WhenOpens([this](QWidget& d) { Press(d, "No"); });
    Quit();
}

}  // namespace
}  // namespace bw::journey
