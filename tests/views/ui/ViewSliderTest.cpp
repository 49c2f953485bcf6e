/*
 * Drives the sliders along a view's edges with synthetic mouse and key input and checks their
 * angles, geometry, drawn pixels and reports. The Sliders fixture owns the view, its state and the
 * event hooks; a test builds the set with Make, acts on it, then compares the strings the hooks
 * left in `told`. The scroll hook also hands the position to the view state, so a drag can be
 * followed from the mouse to the stored angle. Drawing is deferred: RedrawPending has to run
 * before a test reads Surface.
 */
#include "views/ui/ViewSlider.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>
#include <string>
#include <vector>

#include "graphics/Colours.h"
#include "graphics/ui/QtDrawing.h"
#include "tests/support/QtTestApplication.h"
#include "graphics/RotationSliders.h"
#include "views/ui/QtViewSliders.h"

namespace bw {
namespace {

using ui::TQtViewSliders;
using ui::TViewSlider;

// A view that keeps the keys it is given.
class KeyView : public QWidget {
public:
    std::vector<int> keys;

protected:
    // The base handler is not called, so the key event stays accepted and goes no further than
    // this view.
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

// A 400 x 300 view with its sliders; what they tell is written down.
class Sliders : public ::testing::Test {
protected:
    Sliders() {
        view.resize(400, 300);
        view.show();
        // A child widget counts as visible only under a shown parent, so the visibility checks
        // need the window up first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    // The hooks are filled in and the roll choice is stored before the set is built, because the
    // constructor is given both.
    void Make(bool roll) {
        Listen(events);
        state.SetRollSliderShown(roll);
        sliders = std::make_unique<TQtViewSliders>(view, TIntRect{0, 0, 400, 300}, state, events);
    }
    void Listen(ui::TViewSliderEvents& e) {
        // The state is turned before the report is written. A report reads slider, code, position:
        // "scroll 0 5 54" is slider 0, code 5, position 54.
        e.scrolled = [this](int slider, int code, int position) {
            OnViewSliderScroll(state, slider, position);
            told.push_back("scroll " + std::to_string(slider) + " " + std::to_string(code) + " " +
                           std::to_string(position));
        };
        e.pressed = [this](int slider) { told.push_back("press " + std::to_string(slider)); };
        e.released = [this](int slider) { told.push_back("release " + std::to_string(slider)); };
    }
    static QRect Geometry(const TViewSlider& s) { return s.geometry(); }

    // Members are constructed in this order, and a QWidget needs the application object to exist,
    // so this one stays ahead of `view`.
    test::AppFirst appFirst_;
    KeyView view;
    TViewState state{{0, 0, 400, 300}, false};
    ui::TViewSliderEvents events;
    // Declared after the view, state and events it was built with, so it is destroyed while they
    // still exist.
    std::unique_ptr<TQtViewSliders> sliders;
    std::vector<std::string> told;
};

TEST_F(Sliders, ANewSetShowsTheViewsAnglesAlongItsEdges) {
    Make(true);
    struct Case {
        int slider, id, position, minimum, maximum, steps;
        bool vertical;
        QRect geometry;
    };
    // Each strip is 15 pixels thick and stops short of the bottom corner: 300 - 15 = 285 high, 400
    // - 15 = 385 wide. The step counts are the range over the page size of 15: 180 / 15 = 12 and
    // 360 / 15 = 24.
    const Case cases[] = {
        {kPitchSlider, kPitchSliderId, 35, -90, 90, 12, true, QRect(385, 0, 15, 285)},
        {kYawSlider, kYawSliderId, -35, -180, 180, 24, false, QRect(0, 285, 385, 15)},
        {kRollSlider, kRollSliderId, 0, -90, 90, 12, true, QRect(0, 0, 15, 285)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(sliders->Exists(c.slider));
        const TViewSlider& s = *sliders->Slider(c.slider);
        EXPECT_EQ(sliders->Position(c.slider), c.position) << c.slider;
        EXPECT_EQ(s.Id(), c.id);
        EXPECT_EQ(s.GetRangeMin(), c.minimum);
        EXPECT_EQ(s.GetRangeMax(), c.maximum);
        EXPECT_EQ(s.StepCount(), c.steps);
        EXPECT_EQ(s.IsVertical(), c.vertical);
        EXPECT_EQ(Geometry(s), c.geometry);
        EXPECT_EQ(s.GetLineSize(), 1);
        EXPECT_EQ(s.GetPageSize(), 15);
        EXPECT_EQ(s.GetThumbLength(), 21);
        EXPECT_TRUE(s.IsActive());
        EXPECT_TRUE(s.Caption().empty());
        EXPECT_EQ(s.parentWidget(), &view);
        EXPECT_TRUE(sliders->IsVisible(c.slider));
    }
    state.SetRollSliderShown(false);
    // A second set on the same view, with no hooks set. Questions about its absent roll slider
    // must answer false or 0 rather than fail.
    TQtViewSliders without(view, {0, 0, 400, 300}, state, {});
    EXPECT_FALSE(without.Exists(kRollSlider));
    EXPECT_FALSE(without.IsVisible(kRollSlider));
    without.SetPosition(kRollSlider, 10);  // does nothing
    EXPECT_EQ(without.Position(kRollSlider), 0);
}

TEST_F(Sliders, PlacingKeepsWhetherASliderShows) {
    Make(false);
    sliders->Show(kPitchSlider, false);
    sliders->Place(kPitchSlider, {399, -1, 415, 300});
    sliders->Place(kYawSlider, {43, 284, 401, 300});
    EXPECT_FALSE(sliders->IsVisible(kPitchSlider));
    EXPECT_TRUE(sliders->IsVisible(kYawSlider));
    // Right and bottom of the placing rectangle are exclusive: 415 - 399 = 16 wide and 300 - (-1)
    // = 301 high. A hidden slider is moved all the same.
    EXPECT_EQ(Geometry(*sliders->Slider(kPitchSlider)), QRect(399, -1, 16, 301));
    EXPECT_EQ(Geometry(*sliders->Slider(kYawSlider)), QRect(43, 284, 358, 16));
    TViewSlider& yaw = *sliders->Slider(kYawSlider);
    yaw.Resize(200, 20);
    EXPECT_EQ(Geometry(yaw), QRect(43, 284, 200, 20)) << "the corner stays";
    yaw.MoveTo(5, 6);
    EXPECT_EQ(Geometry(yaw), QRect(5, 6, 200, 20)) << "the size stays";
    // In a 200 x 20 window the channel keeps 2 pixels from both ends (2 to 198) and from the
    // bottom (18), and is 4 thick.
    EXPECT_EQ(yaw.GetChannelRect(), (TIntRect{2, 14, 198, 18}));
    sliders->SetPosition(kYawSlider, 500);
    EXPECT_EQ(sliders->Position(kYawSlider), 180) << "kept in the range";
}

TEST_F(Sliders, ACaptionIsWrittenOverTheSliderEvenWhileItIsInactive) {
    Make(false);
    TViewSlider& yaw = *sliders->Slider(kYawSlider);
    yaw.SetActive(false);  // as the strip of a plane view's read-out
    yaw.RedrawPending();
    // A deep copy, so the later redraw cannot alter the picture compared against.
    const QImage plain = yaw.Surface().copy();
    sliders->SetCaption(kYawSlider, "x = 1.5");
    EXPECT_EQ(yaw.GetText(), "x = 1.5");
    // Setting the caption only marks the slider for drawing; the pixels change at the
    // RedrawPending below.
    EXPECT_TRUE(yaw.HasPendingDraw()) << "the slider is drawn again";
    yaw.RedrawPending();
    const QImage written = yaw.Surface();
    int changed = 0;
    for (int y = 0; y < written.height(); ++y)
        for (int x = 0; x < written.width(); ++x) {
            if (written.pixel(x, y) == plain.pixel(x, y)) continue;
            ++changed;
            EXPECT_TRUE(x >= 2 && x < written.width() - 1 && y >= 1 && y < written.height() - 1)
                << "within the window less a pixel, from 2 pixels in: " << x << "," << y;
        }
    EXPECT_GT(changed, 0);
}

TEST_F(Sliders, TheYawStripCarriesThePlaneViewsReadOutAndDropsItWhenTheViewTurnsAgain) {
    Make(false);
    TViewSlider& yaw = *sliders->Slider(kYawSlider);
    sliders->Show(kYawSlider, false);  // a plane view
    EXPECT_FALSE(sliders->IsVisible(kYawSlider));
    // isVisibleTo asks about the widget itself, while the set's IsVisible answers whether the
    // slider is in use. For the hidden yaw slider the two differ.
    EXPECT_TRUE(yaw.isVisibleTo(yaw.parentWidget())) << "the strip stays for the read-out";
    EXPECT_FALSE(yaw.IsActive());
    sliders->SetCaption(kYawSlider, "x=1.500");
    sliders->Show(kYawSlider, true);  // 3D again
    EXPECT_TRUE(sliders->IsVisible(kYawSlider));
    EXPECT_TRUE(yaw.IsActive());
    // Showing the slider again clears the caption, or the plane view's read-out would remain over
    // the scale.
    EXPECT_EQ(yaw.GetText(), "");
}

TEST_F(Sliders, AViewThatGoesFirstTakesItsSlidersWithIt) {
    // On the heap so that it can be deleted before the set. Qt deletes child widgets with their
    // parent, so from then on the set must neither use its sliders nor delete them again.
    auto* other = new QWidget;
    state.SetRollSliderShown(true);
    auto set = std::make_unique<TQtViewSliders>(*other, TIntRect{0, 0, 100, 100}, state, events);
    ASSERT_TRUE(set->Exists(kRollSlider));
    delete other;
    EXPECT_FALSE(set->Exists(kPitchSlider));
    set->SetPosition(kPitchSlider, 3);
    EXPECT_EQ(set->Position(kPitchSlider), 0);
    set.reset();
}

TEST_F(Sliders, TheScaleCaptionStandsJustBeyondTheMiddleTick) {
    Make(false);
    sliders->Place(kYawSlider, {0, 0, 400, 16});
    // The thumb must be away from the middle, where it could cover the tick and the caption being
    // measured.
    sliders->SetPosition(kYawSlider, -180);  // the thumb at the far left
    TViewSlider& yaw = *sliders->Slider(kYawSlider);
    yaw.RedrawPending();
    const QImage plain = yaw.Surface().copy();
    yaw.SetCaption("Yaw");
    yaw.RedrawPending();
    // The middle tick (0 degrees) of a 396-pixel channel: 7.5 + 12 x 385 / 24 = 200.
    const int middle = SliderScale(-180, 180, 2, 396, 11)[12].position;
    // The 7.5 is the channel's start at 2 plus half the thumb's 11 pixels, and 385 is the 396 less
    // the thumb: 7.5 + 192.5 = 200.
    EXPECT_EQ(middle, 200);
    int left = 0, right = 0;
    // Each changed pixel is counted on one side of x = 204, so a caption starting too early shows
    // up in `left`.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 400; ++x)
            if (yaw.Surface().pixel(x, y) != plain.pixel(x, y)) ++(x >= middle + 4 ? right : left);
    EXPECT_GT(right, 0);
    EXPECT_EQ(left, 0) << "nothing before 4 pixels beyond the tick";
}

// The pitch slider alone, 16 x 300 at the view's left edge.
class PitchSlider : public Sliders {
protected:
    PitchSlider() {
        Make(false);
        sliders->Place(kPitchSlider, {0, 0, 16, 300});
        pitch = sliders->Slider(kPitchSlider);
        // Reports made during set-up are dropped, so the expected lists begin with the test's own
        // input.
        told.clear();
    }
    TViewSlider* pitch = nullptr;
};

TEST_F(PitchSlider, DraggingTheThumbTracksThePositionAndReportsTheRelease) {
    QWidget& thumb = pitch->Thumb();
    // Position 35: the thumb's centre at 7.5 + 125 x 285 / 180 = 205 of the window.
    EXPECT_EQ(thumb.geometry(), QRect(1, 200, 14, 11));
    // The points are in the thumb's own coordinates: (7, 5) is its middle, and the move to (7, 35)
    // is 30 pixels down.
    QTest::mousePress(&thumb, Qt::LeftButton, {}, QPoint(7, 5));
    QTest::mouseMove(&thumb, QPoint(7, 35));
    QTest::mouseRelease(&thumb, Qt::LeftButton, {}, QPoint(7, 35));
    // 30 pixels on: the centre at 235 stands for -90 + (235 - 7.5) x 180 / 285 = 53.7.
    EXPECT_EQ(pitch->GetPos(), 54);
    // Codes 5, 4 and 8 arrive in this order with the same position. A click on the scale gives 2
    // and 8 only, so 4 and 5 belong to dragging.
    const std::vector<std::string> expected = {"press 0", "scroll 0 5 54", "scroll 0 4 54", "scroll 0 8 54",
                                               "release 0"};
    EXPECT_EQ(told, expected);
    EXPECT_EQ(thumb.geometry().top(), 230) << "the thumb follows";
    EXPECT_EQ(state.Angles().pitch, 54) << "the view state turned with it";
}

TEST_F(PitchSlider, APressOnTheScaleBesideTheChannelPagesTowardsIt) {
    // y = 20 is above the thumb, whose top is at 200, so the click goes one page of 15 towards the
    // minimum: 35 - 15 = 20.
    QTest::mouseClick(pitch, Qt::LeftButton, {}, QPoint(2, 20));
    EXPECT_EQ(pitch->GetPos(), 20);
    const std::vector<std::string> expected = {"press 0", "scroll 0 2 20", "scroll 0 8 20", "release 0"};
    EXPECT_EQ(told, expected);
}

TEST_F(PitchSlider, KeysGoToTheViewAndAnInactiveSliderIgnoresTheMouse) {
    pitch->setFocus();
    QTest::keyClick(pitch, Qt::Key_Down);
    QTest::keyClick(pitch, Qt::Key_PageUp);
    // The slider has the focus, yet both keys reach the view and the position stays at 35.
    EXPECT_EQ(view.keys, (std::vector<int>{Qt::Key_Down, Qt::Key_PageUp}));
    EXPECT_EQ(pitch->GetPos(), 35);

    // Inactive, the slider hides its thumb, and a click neither moves it nor reports a press or a
    // scroll.
    pitch->SetActive(false);
    EXPECT_FALSE(pitch->Thumb().isVisible());
    QTest::mouseClick(pitch, Qt::LeftButton, {}, QPoint(12, 20));
    EXPECT_EQ(pitch->GetPos(), 35);
    EXPECT_EQ(told, (std::vector<std::string>{"release 0"})) << "only the release, as the window system gives it";
    pitch->RedrawPending();
    const QImage& surface = pitch->Surface();
    const QRgb background = surface.pixel(0, 0);
    // Gathered into one flag so that a failure gives one message instead of one for each pixel.
    bool plain = true;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) plain = plain && surface.pixel(x, y) == background;
    EXPECT_TRUE(plain) << "an inactive slider is only its background";
    pitch->SetActive(true);
    EXPECT_TRUE(pitch->Thumb().isVisible());
}

TEST_F(PitchSlider, EveryScrollCodeReachesItsHookWithThePositionOfItsOrientation) {
    // The loop runs one past the last code on purpose. Of the two positions a vertical slider
    // takes the second, so 99 must not appear in any report.
    for (int code = 0; code <= kSliderScrollCodes; ++code) pitch->OnScroll(code, 99, code * 10);
    const std::vector<std::string> expected = {"scroll 0 0 0",  "scroll 0 1 10", "scroll 0 2 20", "scroll 0 3 30",
                                               "scroll 0 4 40", "scroll 0 5 50", "scroll 0 6 60", "scroll 0 7 70",
                                               "scroll 0 8 80"};
    EXPECT_EQ(told, expected) << "code 9 is no report";
}

TEST_F(PitchSlider, TheScaleDrawsItsTicksWhereTheLayoutPutsThem) {
    sliders->SetPosition(kPitchSlider, 90);  // the thumb out of the way at the bottom
    pitch->RedrawPending();
    const QImage& surface = pitch->Surface();
    const QRgb background = ui::ToQColor(ui::FromQColor(pitch->palette().color(QPalette::Button))).rgb();
    const QRgb ink = ui::ToQColor(SystemDrawColours().foreground).rgb();
    // With equal colours the pixel checks below would prove nothing.
    ASSERT_NE(ink, background);
    // A channel of 296 pixels from 2, the thumb 11 long: ticks at 7 + 23.75 i.
    const std::vector<TSliderTick> ticks = SliderScale(-90, 90, 2, 296, 11);
    // Tick 3 stands for -90 + 3 x 15 = -45 and lies at 7 + 71.25 = 78.25, cut to 78.
    EXPECT_EQ(ticks[3].position, 78);
    int checked = 0;
    for (const TSliderTick& tick : ticks) {
        // Of the 13 ticks the three numbered ones are skipped. The others must be one pixel thick
        // and exactly `length` long from x = 0, hence the background checks just beyond the end
        // and one row below.
        if (tick.numbered) continue;
        for (int x = 0; x < tick.length; ++x) EXPECT_EQ(surface.pixel(x, tick.position), ink) << tick.value;
        EXPECT_EQ(surface.pixel(tick.length, tick.position), background) << tick.value;
        EXPECT_EQ(surface.pixel(0, tick.position + 1), background) << tick.value;
        ++checked;
    }
    EXPECT_EQ(checked, 10) << "all but the numbered -90, 0 and 90";
}

}  // namespace
}  // namespace bw
