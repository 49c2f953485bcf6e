// Saving an animation to an AVI file as a user does: View > Animate... with "Save to
// Animation file" ticked, the file named in the save dialog, raw video chosen in the Video
// Compression dialog, the replay ended with Escape. Players then find every frame at ten a
// second, frame 1 upright as the window showed it.
#include <QAbstractButton>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <functional>

#include "graphics/ImageSurface.h"
#include "resources/dialogs/DialogIds.h"
#include "shell/ui/ModelView.h"
#include "tests/journeys/Journey.h"
#include "tests/support/VideoProbe.h"

namespace bw::journey {
namespace {

class AnimationFileJourney : public Journey {
protected:
    BWThreeDView& FrameView() const { return dynamic_cast<BWThreeDView&>(View(1)); }

    // Runs `act` once the view holds the mouse (the film playing), checking every few ms.
    void WhenTheViewHoldsTheMouse(std::function<void()> act) {
        auto* poll = new QTimer(&FrameView());
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, act = std::move(act)] {
            if (QWidget::mouseGrabber() != &FrameView()) return;
            poll->stop();
            poll->deleteLater();
            act();
        });
        poll->start(20);
    }
};

TEST_F(AnimationFileJourney, TheTurningPortalIsSavedAsRawVideoThatPlayersRead) {
    if (!test::HaveFfmpegTools()) GTEST_SKIP() << "ffprobe and ffmpeg are not installed";
    Start(ExamplesFolder() + "/portal.bwd");
    WhenOpens([this](QWidget& d) { Press(d, "OK"); });
    Menu({"Analyze", "Analyse..."});
    ASSERT_TRUE(ChooseProjection(1, dlg::View::ThreeD));
    // The mouse at the window's left edge: the replay's first picture is frame 1.
    QTest::mouseMove(&FrameView(), QPoint(1, FrameView().height() / 2));

    const std::string path = File("portal-turn.avi");
    WhenOpens([this](QWidget& dialog) {
        Press(qobject_cast<QAbstractButton*>(Control(dialog, dlg::Animate::ViewAngle)));
        SetCheck(dialog, dlg::Animate::SaveToFile, true);
        Press(dialog, "OK");
    });
    WhenOpens([this, path](QWidget& dialog) { AnswerFileDialog(dialog, path); });
    WhenOpens([this](QWidget& dialog) {
        Press(qobject_cast<QAbstractButton*>(Control(dialog, dlg::VideoCompression::Raw)));
        Press(dialog, "OK");
    });
    QImage firstShown;
    bool played = false;
    WhenTheViewHoldsTheMouse([&] {
        played = true;
        Shot(FrameView(), "animation-file-replay");
        // The window's own picture, without the controls over it.
        firstShown = FrameView().Surface().copy();
        Key(FrameView(), Qt::Key_Escape);
    });
    Menu({"View", "Animate..."});
    ASSERT_TRUE(WaitUntil([&] { return played && QWidget::mouseGrabber() == nullptr; }, 30000))
        << "the film was not played";
    EXPECT_EQ(PendingWindows(), 0u) << "a dialog did not open";

    const test::TProbe probe = test::Probe(path);
    EXPECT_EQ(probe.codec, "rawvideo");
    EXPECT_EQ(probe.frames, 20) << "the view's turn of 60 degrees in 20 frames";
    EXPECT_EQ(probe.rate, "10/1");
    EXPECT_EQ(probe.width, firstShown.width());
    EXPECT_EQ(probe.height, firstShown.height());
    const TPixelImage first = test::DecodedFirstFrame(path, probe.width, probe.height);
    ASSERT_FALSE(first.IsEmpty());
    int differing = 0;
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x) differing += first.At(x, y) != (firstShown.pixel(x, y) | 0xFF000000u);
    EXPECT_EQ(differing, 0) << "frame 1 is the window's first frame, upright";
}

}  // namespace
}  // namespace bw::journey
