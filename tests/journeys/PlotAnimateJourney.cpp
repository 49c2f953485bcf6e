// Animating the Plot window's diagram as a user does: analyse, show the Plot window, then
// View > Animate..., OK on the Diagram the dialog offers; the film is made, played to and
// fro until a click, and the window is left showing the diagram as before.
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

#include "resources/dialogs/DialogIds.h"
#include "results/ResultsFile.h"
#include "document/ModelDocument.h"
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

    struct TWatched {
        bool played = false;
        int frames = 0;
        // The different pictures the window showed while the film played.
        std::set<qint64> pictures;
    };

    // View > Animate..., the radio button `kind` (Diagram is the dialog's choice in this
    // window), OK; while the film plays the window's pictures are watched, then a click
    // stops it.
    TWatched Animate(int kind = dlg::Animate::Diagram) {
        watched_ = {};
        TWatched& watched = watched_;
        WhenOpens([this, kind](QWidget& dialog) {
            auto* diagram = qobject_cast<QAbstractButton*>(Control(dialog, dlg::Animate::Diagram));
            ASSERT_NE(diagram, nullptr);
            EXPECT_TRUE(diagram->isChecked());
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

}  // namespace
}  // namespace bw::journey
