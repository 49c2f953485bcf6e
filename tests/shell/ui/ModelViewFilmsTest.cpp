// The Animate command of the model windows, made offscreen over a portal frame: the
// dialog is played by a script, the film is drawn into the window and replayed in the
// window's own gesture loop, which the test's timer steers as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QTimer>
#include <functional>

#include "controls/BusyState.h"
#include "controls/ui/QtTrackerInput.h"
#include "graphics/ViewExtents.h"
#include "resources/CommandIds.h"
#include "resources/dialogs/DialogIds.h"
#include "shell/ui/ModelView.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/support/EditingTest.h"
#include "tests/support/QtTestApplication.h"
#include "views/ModelFilms.h"
#include "tests/shell/ui/ViewTestFrames.h"
#include "views/ViewList.h"

namespace bw {
namespace {

namespace animate = dlg::Animate;

// Holds what a film changes from one frame to the next: the view angles or the key of the shown
// case. FilmedView adds one for each drawing made while the busy state is on, and the tests
// compare the list with the expected turn or range of cases. The replay that follows runs inside
// the Animate command, so whatever ends it has to be arranged beforehand through timers.
struct TFilmFrame {
    TViewAngles angles;
    ResultKey key;
};

// Writes down the frames drawn while a film is made (the busy state is on only then).
class FilmedView : public BWThreeDView {
public:
    FilmedView(int kind, TModelDocument& document, TWindowState& windows)
        : BWThreeDView(kind, "Settings\\Film", document, windows), document_(document) {}
    void DrawModel(TDrawTarget& target) override {
        // Recorded before the base class draws, so the entry holds the state the frame is drawn
        // with. Ordinary redraws leave the list alone.
        if (BusyState().active) frames.push_back({State()->Angles(), document_.ShownKey()});
        BWThreeDView::DrawModel(target);
    }
    std::vector<TFilmFrame> frames;

private:
    // A reference of its own for reading the shown key; the document has to outlive the view.
    TModelDocument& document_;
};

// Gives the views a real Qt tracker input, so the replay reacts to the mouse events QTest sends.
// The tracker is declared before the scope that refers to it and is therefore destroyed after it.
class ModelViewFilms : public test::EditingTest<test::ControlsTest> {
protected:
    TModelDocument& EditedDocument() override { return document; }
    ModelViewFilms() : trackerScope_(tracker_) {
        test::TestApp();
        document.Model().Initialise();
        // A portal 12 m wide and 5 m high in the front plane.
        TFrameModel& model = document.Model();
        test::AddViewTestPortal(model);
    }
    ~ModelViewFilms() override { ApplicationViewList().Clear(); }

    std::unique_ptr<FilmedView> Make(int kind) {
        auto view = std::make_unique<FilmedView>(kind, document, windows);
        view->resize(400, 300);
        view->show();
        // The film and the pictures need a window that is really on screen, so the view is not
        // used until it has been exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->RegisterInViewList();
        SetProjectionType(*view->State(), k3DView);
        // Draws the window in its 3D projection now, so that a test can copy a finished picture
        // and a later pending draw is the film's doing.
        view->RedrawPending();
        return view;
    }
    // While the replay holds the mouse, `act` runs once with the view; then the timer stops.
    void WhenReplaying(QWidget* view, std::function<void()> act) {
        // The view is the timer's parent, so a timer that never meets a replay is deleted along
        // with the view.
        auto* timer = new QTimer(view);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [=] {
            // Polled every 10 ms. Until the replay has grabbed the mouse for this view, there is
            // nothing to steer.
            if (QWidget::mouseGrabber() != view) return;
            // Stopped before the action runs, because the action may process events and the timer
            // could otherwise fire again inside it.
            timer->stop();
            act();
        });
        timer->start();
    }
    // Returns at once; the action runs later from the event loop, which during a replay is the
    // replay's own.
    static void Later(int ms, std::function<void()> act) { QTimer::singleShot(ms, std::move(act)); }

    TModelDocument document;
    TWindowState windows{document};

private:
    ui::TQtTrackerInput tracker_;
    plat::ScopedService<TTrackerInput> trackerScope_;
};

TEST_F(ModelViewFilms, AnimateIsOfferedInThe3DProjectionOnly) {
    auto view = Make(kFrameWindow);
    for (const int type : {kFrontView, kTopView, k3DView}) {
        SetProjectionType(*view->State(), type);
        TCommandUI ui;
        ASSERT_TRUE(view->OnUpdateCommand(cmd::ViewAnimate, ui));
        EXPECT_EQ(ui.enabled, type == k3DView) << type;
    }
}

TEST_F(ModelViewFilms, TheViewAngleFilmTurnsThePortalPlaysUnderTheMouseAndLeavesTheViewAsItWas) {
    auto view = Make(kFrameWindow);
    TViewState& state = *view->State();
    const TViewAngles angles = state.Angles();
    const TViewExtents extents = state.Extents(k3DView);
    // A deep copy, so later drawing on the surface does not change it. It is compared with the
    // redrawn picture at the end.
    const QImage before = view->Surface().copy();

    QImage atLeft, atRight;
    const int y = 150;
    // The replay starts from where the cursor is.
    QCursor::setPos(view->mapToGlobal(QPoint(200, y)));
    // Set up before the command, which does not return until the replay is over. The steps are
    // spaced out: move to the left edge, copy at 60 ms and move right, copy at 120 ms and release
    // the button, which ends the replay.
    WhenReplaying(view.get(), [&] {
        QTest::mouseMove(view.get(), QPoint(2, y));
        Later(60, [&] {
            atLeft = view->Surface().copy();
            QTest::mouseMove(view.get(), QPoint(398, y));
        });
        Later(120, [&] {
            atRight = view->Surface().copy();
            QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(398, y));
        });
    });
    // Queued before the command opens the dialog. It also checks that the view angle is the choice
    // already made.
    hosts.QueueScript([](TDialog& d) {
        EXPECT_EQ(d.Item(animate::ViewAngle).GetCheck(), 1);
        d.UserOk();
    });
    EXPECT_TRUE(view->CommandNotify(cmd::ViewAnimate));

    // 20 frames of 3 degrees from 30 before the starting yaw to 27 after it.
    ASSERT_EQ(view->frames.size(), 20u);
    for (std::size_t i = 0; i < view->frames.size(); ++i) {
        const TViewAngles& a = view->frames[i].angles;
        // With i = 0 this is the starting yaw - 30, and with i = 19 it is -30 + 57 = +27. Pitch
        // and roll do not move.
        EXPECT_EQ(a.yaw, angles.yaw - 30 + 3 * static_cast<int>(i)) << i;
        EXPECT_EQ(a.pitch, angles.pitch) << i;
        EXPECT_EQ(a.roll, angles.roll) << i;
    }
    ASSERT_FALSE(atLeft.isNull()) << "the film was replayed";
    ASSERT_FALSE(atRight.isNull());
    EXPECT_NE(atLeft, atRight) << "the mouse across the window turns the shown frame";
    // The mouse must be given back, or the window would go on swallowing input.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    EXPECT_EQ(state.Angles(), angles);
    EXPECT_EQ(state.Extents(k3DView), extents);
    EXPECT_TRUE(view->Points().ViewChanged(k3DView));
    EXPECT_TRUE(view->HasPendingDraw()) << "the window is drawn again";
    // Cleared so that the list would show any frame recorded by the redraw. It stays empty,
    // because the busy state is off again.
    view->frames.clear();
    view->RedrawPending();
    EXPECT_TRUE(view->frames.empty());
    EXPECT_EQ(view->Surface(), before) << "the picture it started from";
}

TEST_F(ModelViewFilms, WithShiftTheFilmIsAWholeTurnAndACancelledDialogMakesNone) {
    auto view = Make(kFrameWindow);
    const int yaw = view->State()->Angles().yaw;
    // Cancelling still counts as handling the command, so it returns true although no frame is
    // drawn.
    hosts.QueueScript([](TDialog& d) { d.UserCancel(); });
    EXPECT_TRUE(view->CommandNotify(cmd::ViewAnimate));
    EXPECT_TRUE(view->frames.empty());

    platform.keys.Press(plat::Key::Shift);
    WhenReplaying(view.get(), [&] { QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(10, 10)); });
    // Called directly, so no dialog script is needed. Shift stays down until the call returns,
    // which is after the replay.
    EXPECT_TRUE(view->Animate(kCaptureMemory, kAnimateViewAngle, 0, 0));
    platform.keys.Release(plat::Key::Shift);
    ASSERT_EQ(view->frames.size(), 60u);
    EXPECT_EQ(view->frames.front().angles.yaw, yaw - 180);
    // 60 frames from -180 to +174 are 59 steps of 6 degrees, 354 in all. The last frame stops one
    // step short of +180, which would repeat the first.
    EXPECT_EQ(view->frames.back().angles.yaw, yaw + 174);
    EXPECT_EQ(view->State()->Angles().yaw, yaw);
}

TEST_F(ModelViewFilms, TheLoadCaseFilmShowsTheModelsCasesOfTheRangeAndPutsTheShownCaseBack) {
    TFrameModel& model = document.Model();
    int number = 0;
    while (model.LoadCases.Count() < 3) ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, number), 0);
    // The middle case is shown at the start, so a film that left its first or last case behind
    // would be noticed.
    document.ShownKey() = {0, 0, 2};
    auto view = Make(kLoadWindow);
    WhenReplaying(view.get(), [&] {
        // Here a button press ends the replay, where the other tests use a release.
        Later(150, [&] { QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(50, 50)); });
    });
    // Asks for cases 0 to 9, wider than the model at both ends, so the frames show the range cut
    // down to 1 to 3.
    hosts.QueueScript([](TDialog& d) {
        d.UserClick(animate::LoadCases);
        d.UserSetText(animate::FirstCase, "0");
        d.UserSetText(animate::LastCase, "9");
        d.UserOk();
    });
    EXPECT_TRUE(view->CommandNotify(cmd::ViewAnimate));
    ASSERT_EQ(view->frames.size(), 3u) << "held to the model's three cases";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(view->frames[std::size_t(i)].key, (ResultKey{0, 0, i + 1})) << i;
    // The film changes the document's own key while it draws, so the key has to be put back
    // afterwards.
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 0, 2}));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

}  // namespace
}  // namespace bw
