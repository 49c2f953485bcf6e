// The Video Compression dialog as a window on the offscreen platform: laid out from its
// template, Motion JPEG proposed, raw video chosen by its button and closed by OK.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QPushButton>

#include "controls/ui/DialogPanel.h"
#include "exchange/animation/VideoCompressionDialog.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/ui/LayoutCheck.h"
#include "tests/controls/ui/QtFixture.h"

namespace bw {
namespace {

namespace compression = dlg::VideoCompression;

class VideoCompressionWindow : public test::QtControlsTest {
protected:
    static ui::TDialogPanel& PanelOf(QDialog& w) { return *static_cast<ui::TDialogWindow&>(w).Panel(); }
    template <class T>
    static T* ControlOf(QDialog& w, int id) {
        return qobject_cast<T*>(PanelOf(w).Control(id));
    }
};

TEST_F(VideoCompressionWindow, TheUserPicksRawVideoAndOk) {
    OnModal([](QDialog& w) {
        EXPECT_EQ(w.windowTitle(), "Video Compression");
        test::CheckLayout(PanelOf(w), *PanelOf(w).Dialog());
        Shot(w, "3410-video-compression");
        auto* mjpeg = ControlOf<QAbstractButton>(w, compression::Mjpeg);
        auto* raw = ControlOf<QAbstractButton>(w, compression::Raw);
        ASSERT_NE(mjpeg, nullptr);
        ASSERT_NE(raw, nullptr);
        EXPECT_TRUE(mjpeg->isChecked());
        raw->click();
        EXPECT_FALSE(mjpeg->isChecked());
        ControlOf<QPushButton>(w, kIdOk)->click();
    });
    EXPECT_EQ(RunVideoCompressionDialog(), TAviCodec::Raw);
}

TEST_F(VideoCompressionWindow, CancelChoosesNothing) {
    OnModal([](QDialog& w) { ControlOf<QPushButton>(w, kIdCancel)->click(); });
    EXPECT_EQ(RunVideoCompressionDialog(), std::nullopt);
}

}  // namespace
}  // namespace bw
