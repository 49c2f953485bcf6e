// Animating the Plot window's diagram as a user does: analyse, show the Plot window, then
// View > Animate..., OK on the Diagram the dialog offers; the film is made, played to and
// fro until a click, and the window is left showing the diagram as before. A model with
// construction steps shows a joint's history over the steps and plays the steps' film.
#include <QAbstractButton>
#include <QHash>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <QLineEdit>

#include "core/units/UnitConversion.h"
#include "document/ModelDocument.h"
#include "model/file/ModelFile.h"
#include "model/loads/AnalysisRequest.h"
#include "model/records/FrameModel.h"
#include "model/steps/StepManager.h"
#include "plot/JointHistoryGraph.h"
#include "plot/PlotState.h"
#include "plot/PlotViewModes.h"
#include "plot/WindowState.h"
#include "resources/dialogs/DialogIds.h"
#include "results/ResultsFile.h"
#include "shell/ui/ChildFrame.h"
#include "shell/ui/ModelView.h"
#include "tests/journeys/FrameWithMassesSteps.h"

namespace bw::journey {
namespace {

constexpr int kPlotWindow = 5;
// Long enough for the to-and-fro replay (a frame every 100 ms) to show several frames.
constexpr int kWatchMs = 1200;
constexpr int kShotMs = 60;

class PlotAnimateJourney : public FrameWithMassesJourney {
protected:
    BWThreeDView& PlotView() const { return dynamic_cast<BWThreeDView&>(View(kPlotWindow)); }

    // The example portal with two construction steps, written as the program writes a
    // model: step 1 carries the roof load alone, step 2 the side load as well.
    std::string StagedPortal() {
        TFrameModel model;
        model.Initialise();
        TStepCompanions companions;
        TAnalysisRequest request;
        {
            TModelFileSession session(model, request, companions, Document().Sections());
            TBinaryDataFile file(ExamplesFolder() + "/portal.bwd");
            EXPECT_EQ(TModelFileReader(session).Read(file, false), 1);
        }
        EXPECT_EQ(model.LoadCases.Count(), 2);
        TStepManager& steps = companions.Steps();
        int n = 0;
        EXPECT_EQ(steps.AddStep(n, model), 0);
        steps.Step(1).Cases.At(2).Active = 0;
        EXPECT_EQ(steps.AddStep(n, model), 0);
        steps.Step(2).Cases.At(2).Active = 1;
        const std::string path = File("staged.bwd");
        TModelFileSession session(model, request, companions, Document().Sections());
        TBinaryDataFile file(path);
        EXPECT_EQ(TModelFileWriter(session).Write(file), 1);
        return path;
    }
    // Where the Plot window draws a model point, as the mouse gives it.
    QPoint PlotPoint(const TPoint3D& p) const {
        const QPoint device = OnScreen(kPlotWindow, p);
        const qreal ratio = PlotView().devicePixelRatioF();
        return {int(std::lround(device.x() / ratio)), int(std::lround(device.y() / ratio))};
    }

    struct TWatched {
        bool played = false;
        int frames = 0;
        // The different pictures the window showed while the film played.
        std::set<qint64> pictures;
    };

    // View > Animate..., the radio button `kind` (Diagram is the dialog's choice in this
    // window), `look` at the dialog, OK; while the film plays the window's pictures are
    // watched, then a click stops it.
    TWatched Animate(int kind = dlg::Animate::Diagram, const std::function<void(QWidget&)>& look = {}) {
        watched_ = {};
        TWatched& watched = watched_;
        WhenOpens([this, kind, look](QWidget& dialog) {
            auto* diagram = qobject_cast<QAbstractButton*>(Control(dialog, dlg::Animate::Diagram));
            ASSERT_NE(diagram, nullptr);
            EXPECT_TRUE(diagram->isChecked());
            if (look) look(dialog);
            auto* chosen = qobject_cast<QAbstractButton*>(Control(dialog, kind));
            ASSERT_NE(chosen, nullptr);
            if (!chosen->isChecked()) Press(chosen);
            EXPECT_TRUE(chosen->isChecked());
            Press(dialog, "OK");
        });
        auto* poll = new QTimer(&PlotView());
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, &watched] {
            if (QWidget::mouseGrabber() != &PlotView()) return;
            poll->stop();
            poll->deleteLater();
            watched.played = true;
            watched.frames = PlotView().Films().FilmFrames();
            Watch(watched, kWatchMs / kShotMs);
        });
        poll->start(20);
        Menu({"View", "Animate..."});
        EXPECT_TRUE(WaitUntil([&] { return watched.played && QWidget::mouseGrabber() == nullptr; }, 30000))
            << "the film was not played";
        return watched;
    }

private:
    TWatched watched_;

    // Takes `left` more pictures of the playing film, one every few ms, then clicks.
    void Watch(TWatched& watched, int left) {
        QTimer::singleShot(kShotMs, &PlotView(), [this, &watched, left] {
            const QImage picture = Picture(PlotView());
            Keep(picture, "plot-film-" + std::to_string(left));
            watched.pictures.insert(static_cast<qint64>(qHashBits(picture.constBits(), picture.sizeInBytes())));
            if (left > 1) return Watch(watched, left - 1);
            QTest::mousePress(&PlotView(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            QTest::mouseRelease(&PlotView(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        });
    }
};

TEST_F(PlotAnimateJourney, TheMomentDiagramGrowsInTenFrames) {
    Start(ExamplesFolder() + "/building.bwd");
    WhenOpens([this](QWidget& d) { Press(d, "OK"); });
    Menu({"Analyze", "Analyse..."});
    Menu({"Window", "5 Plot"});
    const QImage before = Shot(PlotView(), "plot-before-film");

    const TWatched watched = Animate();
    EXPECT_EQ(watched.frames, 10);
    EXPECT_GE(watched.pictures.size(), 3u) << "the shown frame changes as the film plays";
    EXPECT_EQ(PlotView().Films().FilmFrames(), 0);
    EXPECT_EQ(Shot(PlotView(), "plot-after-film"), before) << "the window shows the diagram as before";
}

TEST_F(PlotAnimateJourney, AModeShapeSwingsInFifteenFrames) {
    ASSERT_NO_FATAL_FAILURE(ShowModeShapeOne());
    // The Actions bar's Deflection button.
    QToolBar* actions = Frame(kPlotWindow).findChildren<QToolBar*>().value(0);
    ASSERT_NE(actions, nullptr);
    QWidget* deflection = actions->widgetForAction(actions->actions().value(3));
    ASSERT_NE(deflection, nullptr);
    Click(*deflection, deflection->rect().center());
    Menu({"Window", "5 Plot"});

    const TWatched watched = Animate();
    EXPECT_EQ(watched.frames, 15);
    EXPECT_GE(watched.pictures.size(), 3u) << "the mode swings as the film plays";
}

// The ground motion's increments, one frame each: the film runs through them and leaves the
// increment the user chose shown.
TEST_F(PlotAnimateJourney, TheGroundMotionsIncrementsArePlayedOneAfterAnother) {
    ASSERT_NO_FATAL_FAILURE(AnalyseTheGroundMotion());
    const int c = Document().ShownKey().index;
    const int increments = Document().ResultsFile().Entry(c).incrementCount;
    ASSERT_GT(increments, 5);
    const QImage before = Shot(PlotView(), "plot-before-increments");

    const TWatched watched = Animate(dlg::Animate::Steps);
    EXPECT_EQ(watched.frames, increments + 1) << "increments 0 to the last";
    EXPECT_GE(watched.pictures.size(), 3u) << "the frame shown changes as the film plays";
    EXPECT_EQ(Document().ResultsFile().Entry(c).currentIncrement, 5);
    EXPECT_EQ(Shot(PlotView(), "plot-after-increments"), before) << "step 5 shown again";

    // From an envelope the film runs through the increments too, and the envelope comes back.
    Menu({"Time", "Maximum Envelope"});
    EXPECT_EQ(Animate(dlg::Animate::Steps).frames, increments + 1);
    EXPECT_EQ(Document().ResultsFile().Entry(c).shownEnvelope, Envelope::Maximum);
}

// A model with construction steps, opened and analysed: a click on a foot shows its
// reactions over the two steps (hand-worked: the roof load alone in step 1, the side load
// taken by both feet in step 2), and View > Animate... offers the steps' film.
TEST_F(PlotAnimateJourney, AStagedPortalGraphsAFootOverTheStepsAndPlaysTheStepFilm) {
    Start();
    const std::string path = StagedPortal();
    WhenOpens([&](QWidget& d) { AnswerFileDialog(d, path); });
    Menu({"File", "Open..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    ASSERT_EQ(Document().Steps().Count(), 2);
    WhenOpens([this](QWidget& d) { Press(d, "OK"); });
    Key(Main(), Qt::Key_F2);
    ASSERT_TRUE(WaitUntil([this] { return Document().Steps().ResultsPresent && PendingWindows() == 0; }, 20000));
    Settle(100);
    ASSERT_TRUE(Document().Results().ResultsUsable(Document().ShownKey()));
    Menu({"Window", "5 Plot"});

    // Each foot's reactions over the steps, read from its joint view's graph.
    const TFrameModel& frame = Document().Model();
    const TJointHistoryGraph& history = Windows().PlotState().JointHistory;
    auto footHistory = [&](int joint, int component, int step) {
        Click(PlotView(), PlotPoint(frame.Joints.At(joint).Position));
        Settle(100);
        EXPECT_EQ(Windows().PlotState().ViewMode, PlotViewMode::Joint);
        Picture(PlotView());
        EXPECT_EQ(history.CachedKind(), JointHistoryKind::StepReactions) << joint;
        EXPECT_EQ(history.PointCount(), 2) << joint;
        double x = 0.0, y = 0.0;
        if (history.Graph()) history.Graph()->Source().GetPoint(component, step, x, y);
        EXPECT_EQ(x, double(step));
        Key(PlotView(), Qt::Key_Escape);
        Settle(50);
        return ForceFromUser(y);
    };
    // Joints 1 and 4 are the feet of the 12 m portal; 4 kN/m on the beam, 10 kN at the knee.
    const double roofShare = 4e3 * 12.0 / 2.0;
    EXPECT_NEAR(footHistory(1, 2, 1), roofShare, 1.0) << "half the roof load, by symmetry";
    Click(PlotView(), PlotPoint(frame.Joints.At(1).Position));
    Settle(100);
    Keep(Shot(PlotView(), "plot-step-history"), "plot-step-history");
    Key(PlotView(), Qt::Key_Escape);
    Settle(50);
    const double footsRx = footHistory(1, 1, 2) + footHistory(4, 1, 2);
    EXPECT_NEAR(std::fabs(footsRx), 10e3, 1.0) << "the feet take the side load in step 2";
    EXPECT_NEAR(footHistory(1, 2, 2) + footHistory(4, 2, 2), 2 * roofShare, 1.0);
    ASSERT_EQ(Windows().PlotState().ViewMode, PlotViewMode::Structure);

    // The film of the two steps, and the window as it was afterwards.
    const QImage before = Shot(PlotView(), "plot-before-step-film");
    const int step = Document().Steps().CurrentStep;
    const auto look = [this](QWidget& dialog) {
        Keep(Shot(dialog, "animate-construction-steps"), "animate-construction-steps");
        auto* first = qobject_cast<QLineEdit*>(Control(dialog, dlg::Animate::FirstStep));
        auto* last = qobject_cast<QLineEdit*>(Control(dialog, dlg::Animate::LastStep));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(last, nullptr);
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(first->text(), "1");
        EXPECT_EQ(last->text(), "2");
        QWidget* steps = Control(dialog, dlg::Animate::Steps);
        EXPECT_TRUE(steps == nullptr || !steps->isVisible()) << "no time-history increments here";
    };
    const TWatched watched = Animate(dlg::Animate::ConstructionSteps, look);
    EXPECT_EQ(watched.frames, 2);
    EXPECT_GE(watched.pictures.size(), 2u) << "each step draws its own results";
    EXPECT_EQ(Document().Steps().CurrentStep, step);
    EXPECT_EQ(Shot(PlotView(), "plot-after-step-film"), before) << "the window shows the case as before";

    // A film of step 1 alone, which leaves the side load out, leaves the model's loads on.
    const auto firstStepOnly = [this](QWidget& dialog) {
        Press(qobject_cast<QAbstractButton*>(Control(dialog, dlg::Animate::ConstructionSteps)));
        Fill(*Control(dialog, dlg::Animate::LastStep), QStringLiteral("1"));
    };
    EXPECT_EQ(Animate(dlg::Animate::ConstructionSteps, firstStepOnly).frames, 1);
    EXPECT_NE(Document().Model().LoadCases.Case(2).Active, 0) << "the side load stays on";
    EXPECT_EQ(Shot(PlotView(), "plot-after-first-step-film"), before);
}

}  // namespace
}  // namespace bw::journey
