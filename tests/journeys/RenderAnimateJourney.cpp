// Rendering and animating the building in the Frame window, reached as a user reaches
// them: the View button's 3D, then View > Render... and View > Animate....
#include <QAbstractButton>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "resources/dialogs/DialogIds.h"
#include "shell/ui/ModelView.h"
#include "tests/journeys/Journey.h"

namespace bw::journey {
namespace {

// Time for the film to show the frame the mouse moved to.
constexpr int kFrameMs = 150;

// Pixels that are neither grey nor white nor black: colour the wire frame never has.
int Coloured(const QImage& picture) {
    int coloured = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            coloured += c.hsvSaturation() > 60 && c.value() > 40;
        }
    return coloured;
}

// Pixels that differ between two pictures of one size.
int Differing(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

class RenderAnimateJourney : public Journey {
protected:
    BWThreeDView& FrameView() const { return dynamic_cast<BWThreeDView&>(View(1)); }

    QImage Shot(const std::string& name) { return Journey::Shot(FrameView(), name); }

    // Runs `act` once the view holds the mouse (a film playing), checking every few ms.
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

TEST_F(RenderAnimateJourney, TheBuildingIsRenderedAsSolidsAndItsTurnIsPlayed) {
    Start(ExamplesFolder() + "/building.bwd");
    ASSERT_TRUE(ChooseProjection(1, dlg::View::ThreeD));
    const QImage wire = Shot("render-wire");
    EXPECT_LT(Coloured(wire), 50);

    // View > Render..., Render Members and shading on: the members are solids of the
    // rendering colour, shaded.
    WhenOpens([this](QWidget& dialog) {
        for (const int box : {dlg::Render::RenderMembers, dlg::Render::UseShading}) {
            auto* check = qobject_cast<QAbstractButton*>(Control(dialog, box));
            ASSERT_NE(check, nullptr);
            if (!check->isChecked()) Press(check);
            EXPECT_TRUE(check->isChecked()) << box << " enabled " << check->isEnabled();
        }
        Press(dialog, "OK");
    });
    Menu({"View", "Render..."});
    const QImage solid = Shot("render-solid");
    EXPECT_GT(Coloured(solid), 2000) << "no shaded solids";

    // View > Animate..., View Angle, OK: the film of the turning view is made, then it
    // follows the mouse across the window until the button comes up.
    QImage leftFrame, rightFrame;
    bool played = false;
    WhenOpens([this](QWidget& dialog) {
        auto* angle = qobject_cast<QAbstractButton*>(Control(dialog, dlg::Animate::ViewAngle));
        ASSERT_NE(angle, nullptr);
        Press(angle);
        Press(dialog, "OK");
    });
    // Each step returns to the film's own loop, which shows the frame the mouse asks for.
    WhenTheViewHoldsTheMouse([&] {
        played = true;
        BWThreeDView& view = FrameView();
        const int y = view.height() / 2;
        const QPoint left(view.width() / 8, y), right(view.width() * 7 / 8, y);
        QTest::mouseMove(&view, left);
        QTimer::singleShot(kFrameMs, &view, [&, right] {
            leftFrame = Shot("animate-left");
            QTest::mouseMove(&FrameView(), right);
            QTimer::singleShot(kFrameMs, &FrameView(), [&, right] {
                rightFrame = Shot("animate-right");
                QTest::mouseRelease(&FrameView(), Qt::LeftButton, Qt::NoModifier, right);
            });
        });
    });
    Menu({"View", "Animate..."});
    ASSERT_TRUE(WaitUntil([&] { return played && QWidget::mouseGrabber() == nullptr; }, 20000))
        << "the film was not played";
    EXPECT_GT(Differing(leftFrame, rightFrame), 2000) << "the two ends of the film show the same angle";
    EXPECT_GT(Coloured(leftFrame), 2000) << "the film's frames are not rendered";
    // The film over, the window shows the building as before.
    EXPECT_LT(Differing(Shot("animate-after"), solid), 200);
}

}  // namespace
}  // namespace bw::journey
