// Saving an animation to an AVI file as a user does: View > Animate... with "Save to
// Animation file" ticked, the file named in the save dialog, the compression chosen in the
// Video Compression dialog, the replay ended with Escape. Players then find every frame at
// ten a second, frame 1 upright as the window showed it.
#include <QAbstractButton>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <functional>

#include "graphics/ImageSurface.h"
#include "resources/dialogs/DialogIds.h"
#include "shell/ui/ModelView.h"
#include "tests/journeys/PrintSteps.h"
#include "tests/support/VideoProbe.h"

namespace bw::journey {
namespace {

constexpr int kPlotWindow = 5;

class AnimationFileJourney : public PrintingJourney {
protected:
    void SetUp() override {
        if (!test::HaveFfmpegTools()) GTEST_SKIP() << "ffprobe and ffmpeg are not installed";
        Start(ExamplesFolder() + "/portal.bwd");
        WhenOpens([this](QWidget& d) { Press(d, "OK"); });
        Menu({"Analyze", "Analyse..."});
    }

    // View > Animate... in `view` with the film `kind` and the file ticked, the file dialog
    // answered with `path`, raw video or the proposed compression; the window's own picture
    // when the replay began (a timed replay shows the last frame taken until the mouse
    // moves), which ends with Escape.
    QImage SaveFilm(BWThreeDView& view, int kind, const std::string& path, bool raw) {
        WhenOpens([this, kind](QWidget& dialog) {
            auto* chosen = qobject_cast<QAbstractButton*>(Control(dialog, kind));
            if (!chosen->isChecked()) Press(chosen);
            SetCheck(dialog, dlg::Animate::SaveToFile, true);
            Press(dialog, "OK");
        });
        WhenOpens([this, path](QWidget& dialog) { AnswerFileDialog(dialog, path); });
        WhenOpens([this, raw](QWidget& dialog) {
            if (raw) Press(qobject_cast<QAbstractButton*>(Control(dialog, dlg::VideoCompression::Raw)));
            Press(dialog, "OK");
        });
        QImage firstShown;
        bool played = false;
        auto* poll = new QTimer(&view);
        QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
            if (QWidget::mouseGrabber() != &view) return;
            poll->stop();
            poll->deleteLater();
            played = true;
            Shot(view, "animation-file-replay");
            // The window's own picture, without the controls over it.
            firstShown = view.Surface().copy();
            Key(view, Qt::Key_Escape);
        });
        poll->start(20);
        Menu({"View", "Animate..."});
        EXPECT_TRUE(WaitUntil([&] { return played && QWidget::mouseGrabber() == nullptr; }, 30000))
            << "the film was not played";
        EXPECT_EQ(PendingWindows(), 0u) << "a dialog did not open";
        return firstShown;
    }

    // Pixels of frame 1 of the file that differ from the picture; -1 when it cannot be read.
    static int Differing(const std::string& path, const QImage& picture) {
        const TPixelImage first = test::DecodedFirstFrame(path, picture.width(), picture.height());
        if (first.IsEmpty()) return -1;
        int differing = 0;
        for (int y = 0; y < first.height; ++y)
            for (int x = 0; x < first.width; ++x) differing += first.At(x, y) != (picture.pixel(x, y) | 0xFF000000u);
        return differing;
    }
};

TEST_F(AnimationFileJourney, TheTurningPortalIsSavedAsRawVideoThatPlayersRead) {
    ASSERT_TRUE(ChooseProjection(1, dlg::View::ThreeD));
    auto& view = dynamic_cast<BWThreeDView&>(View(1));
    // The mouse at the window's left edge: the replay's first picture is frame 1.
    QTest::mouseMove(&view, QPoint(1, view.height() / 2));
    const std::string path = File("portal-turn.avi");
    const QImage firstShown = SaveFilm(view, dlg::Animate::ViewAngle, path, true);

    const test::TProbe probe = test::Probe(path);
    EXPECT_EQ(probe.codec, "rawvideo");
    EXPECT_EQ(probe.frames, 20) << "the view's turn of 60 degrees in 20 frames";
    EXPECT_EQ(probe.rate, "10/1");
    EXPECT_EQ(probe.width, firstShown.width());
    EXPECT_EQ(probe.height, firstShown.height());
    EXPECT_EQ(Differing(path, firstShown), 0) << "frame 1 is the window's first frame, upright";
}

TEST_F(AnimationFileJourney, TheGrowingDiagramOfThePlotWindowIsSavedAsMotionJpeg) {
    Menu({"Window", "5 Plot"});
    auto& view = dynamic_cast<BWThreeDView&>(View(kPlotWindow));
    const std::string path = File("portal-diagram.avi");
    const QImage firstShown = SaveFilm(view, dlg::Animate::Diagram, path, false);

    const test::TProbe probe = test::Probe(path);
    EXPECT_EQ(probe.codec, "mjpeg");
    EXPECT_EQ(probe.frames, 10);
    EXPECT_EQ(probe.rate, "10/1");
    EXPECT_EQ(probe.width, firstShown.width());
    EXPECT_EQ(probe.height, firstShown.height());
}

// A page of the Plot window printed before a film leaves the view fitted to the page
// until the window draws again: the film after the print is the film before it, not
// one drawn with the diagram height of the printed page.
TEST_F(AnimationFileJourney, AFilmAfterAPrintedPageIsTheFilmBeforeIt) {
    Menu({"Window", "5 Plot"});
    auto& view = dynamic_cast<BWThreeDView&>(View(kPlotWindow));
    const std::string before = File("cases-before.avi"), after = File("cases-after.avi");
    const QImage shown = SaveFilm(view, dlg::Animate::LoadCases, before, true);
    Menu({"File", "Print Window..."});
    ASSERT_TRUE(PrintPreviewInto(File("plot.pdf")));
    SaveFilm(view, dlg::Animate::LoadCases, after, true);

    EXPECT_EQ(test::Probe(after).frames, 2) << "one frame for each of the two cases";
    const TPixelImage first = test::DecodedFirstFrame(before, shown.width(), shown.height());
    const TPixelImage again = test::DecodedFirstFrame(after, shown.width(), shown.height());
    ASSERT_FALSE(first.IsEmpty());
    ASSERT_FALSE(again.IsEmpty());
    int differing = 0;
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x) differing += first.At(x, y) != again.At(x, y);
    EXPECT_EQ(differing, 0) << "frame 1 after the print differs from frame 1 before it";
}

}  // namespace
}  // namespace bw::journey
