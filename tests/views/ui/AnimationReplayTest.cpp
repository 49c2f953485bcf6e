// Animations recorded from a window and replayed in the gesture's own event loop, with
// the events a user would give arriving from timers while it runs.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "controls/ui/QtDialogHosts.h"
#include "graphics/DrawScopes.h"
#include "graphics/ui/DrawWidget.h"
#include "graphics/ui/WidgetImageSurface.h"
#include "tests/support/QtTestApplication.h"
#include "views/Animation.h"
#include "views/ViewSurface.h"

namespace bw {
namespace {

void Later(int ms, std::function<void()> act) { QTimer::singleShot(ms, std::move(act)); }

constexpr QRgb kFrameColours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};

class AnimationReplay : public ::testing::Test {
protected:
    AnimationReplay() {
        view.resize(200, 120);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.RedrawPending();
        int count = 3;
        EXPECT_EQ(AnimationBegin(kStoreMemoryFirst, 0, 0, 100, 50, count, movie), 1);
        for (int n = 1; n <= count; ++n) {
            AnimationBeginFrame(n, movie);
            view.Surface().fill(kFrameColours[n - 1]);
            EXPECT_EQ(AnimationEndFrame(n, movie), 1);
        }
        view.Surface().fill(Qt::white);
    }
    int FrameOnScreen() const {
        const QRgb p = view.Surface().pixel(50, 25);
        for (int n = 1; n <= 3; ++n)
            if (kFrameColours[n - 1] == p) return n;
        return 0;
    }

    test::AppFirst appFirst_;
    ui::TQtControlsServices services;
    TDrawWidget view;
    ui::TWidgetImageSurface surface{view};
    TMovie movie{surface};
};

TEST_F(AnimationReplay, ATimedReplayRunsUntilTheMouseIsPressed) {
    // The screen is sampled from a timer of its own inside the replay's loop: the first
    // sample waits for the first frame, and the press comes once enough samples have seen
    // the frames change, however late a busy machine runs the replay's ticks. A replay
    // that shows nothing or never changes is pressed after the patience and fails below.
    constexpr int kLeastSamples = 16;
    constexpr qint64 kPatience = 20000;
    std::vector<int> seen;
    bool changing = false;
    QElapsedTimer clock;
    QTimer sampler;
    sampler.setInterval(15);
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        const int frame = FrameOnScreen();
        const bool patient = clock.elapsed() < kPatience;
        if (seen.empty() && frame == 0 && patient) return;
        changing = changing || (!seen.empty() && frame != seen.back());
        seen.push_back(frame);
        if ((changing && int(seen.size()) >= kLeastSamples) || !patient) {
            sampler.stop();
            QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(20, 20));
        }
    });
    clock.start();
    sampler.start();
    ShowAnimation(kAnimateCycle, &view.DrawContext(), movie);
    EXPECT_FALSE(sampler.isActive()) << "the replay ended at the press";
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 0), 0) << "a frame is on the surface at every moment";
    EXPECT_TRUE(changing) << "the frames change while it runs";
    EXPECT_EQ(view.Surface().pixel(150, 100), 0xFFFFFFFFu) << "outside the capture nothing is drawn";
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(AnimationReplay, ScrubbingFollowsTheMouseUntilTheButtonIsLetGo) {
    QCursor::setPos(view.mapToGlobal(QPoint(10, 20)));
    int atLeft = -1, atRight = -1;
    Later(40, [&] { QTest::mouseMove(&view, QPoint(99, 20)); });
    Later(100, [&] { atRight = FrameOnScreen(); });
    Later(130, [&] { QTest::mouseMove(&view, QPoint(5, 30)); });
    Later(190, [&] { atLeft = FrameOnScreen(); });
    Later(220, [&] { QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(5, 30)); });
    ShowAnimation(kAnimateScrub, &view.DrawContext(), movie);
    EXPECT_EQ(atRight, 2) << "3 x 99 / 100";
    EXPECT_EQ(atLeft, 1);
}

TEST_F(AnimationReplay, TheDraggedPictureMovesAndThePanAnswersItsOffset) {
    view.Surface().fill(Qt::white);
    view.Surface().setPixel(30, 30, 0xFF000000u);
    TIntPoint point{30, 30};
    int result = -1;
    Later(40, [&] { QTest::mouseMove(&view, QPoint(40, 35)); });
    Later(100, [&] { QTest::mouseMove(&view, QPoint(45, 40)); });
    Later(160, [&] { QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(45, 40)); });
    result = DragRectImage(&view.DrawContext(), surface, 0, 0, 100, 100, point);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(point, (TIntPoint{15, 10}));
    EXPECT_EQ(view.Surface().pixel(45, 40), 0xFF000000u);
}

}  // namespace
}  // namespace bw
