// Turning the building in the Frame window as a user does: the read-out of a plane view,
// the View button and the View dialog's 3D, the rotation sliders (dragged and held), a
// zoom rectangle with either button, the fits, and the window's font.
#include <QDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QValidator>
#include <algorithm>
#include <cmath>

#include "graphics/DrawTarget.h"
#include "model/records/FrameModel.h"
#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "shell/ui/ModelView.h"
#include "tests/journeys/Journey.h"
#include "views/ui/QtViewSliders.h"

namespace bw::journey {
namespace {

// Within this many pixels of a member's middle its line counts as drawn.
constexpr int kLineReach = 2;
// A joint's number is written within this many pixels above it.
constexpr int kNumberReach = 40;
// A joint in the middle of the building's front.
constexpr int kMiddleJoint = 11;

class ViewJourney : public Journey {
protected:
    BWThreeDView& FrameView() const { return dynamic_cast<BWThreeDView&>(View(1)); }

    // The ink over a joint, where its number is written: pixels off the background.
    int InkOverJoint(const QImage& picture, int joint) const {
        const QRgb background = picture.pixel(picture.width() / 2, 2);
        const QPoint at = OnScreen(Document().Model().Joints.At(joint).Position);
        int ink = 0;
        for (int y = at.y() - kNumberReach; y < at.y() - 2; ++y)
            for (int x = at.x() - kNumberReach; x <= at.x() + kNumberReach; ++x)
                ink += picture.rect().contains(x, y) && picture.pixel(x, y) != background;
        return ink;
    }
    const TViewState& State() const { return *FrameView().State(); }

    QPoint OnScreen(const TPoint3D& p) const { return Journey::OnScreen(1, p); }

    // The middles of the members as the projection puts them, those inside the drawing
    // rectangle only.
    std::vector<QPoint> MemberMiddles() const {
        const TFrameModel& model = Document().Model();
        const TIntRect r = State().DrawingRect();
        std::vector<QPoint> middles;
        for (int m = 1; m <= model.Members.Count(); ++m) {
            const TMember& member = model.Members.At(m);
            const QPoint a = OnScreen(model.Joints.At(member.EndJoint(1)).Position);
            const QPoint b = OnScreen(model.Joints.At(member.EndJoint(2)).Position);
            const QPoint mid = (a + b) / 2;
            if (mid.x() > r.left && mid.x() < r.right && mid.y() > r.top && mid.y() < r.bottom)
                middles.push_back(mid);
        }
        return middles;
    }

    // The share of the points that have something drawn within reach, on the view's
    // background.
    static double InkedShare(const QImage& picture, const std::vector<QPoint>& points) {
        if (points.empty()) return 0.0;
        const QRgb background = picture.pixel(picture.width() / 2, 2);
        int inked = 0;
        for (const QPoint& p : points) {
            bool found = false;
            for (int dx = -kLineReach; dx <= kLineReach && !found; ++dx)
                for (int dy = -kLineReach; dy <= kLineReach && !found; ++dy) {
                    const QPoint q = p + QPoint(dx, dy);
                    found = picture.rect().contains(q) && picture.pixel(q) != background;
                }
            if (found) ++inked;
        }
        return double(inked) / double(points.size());
    }

    // The screen distance between the two joints farthest apart in the model.
    double Span() const {
        const TFrameModel& model = Document().Model();
        double most = 0.0;
        for (int i = 1; i <= model.Joints.Count(); ++i)
            for (int j = i + 1; j <= model.Joints.Count(); ++j) {
                const QPoint d = OnScreen(model.Joints.At(i).Position) - OnScreen(model.Joints.At(j).Position);
                most = std::max(most, std::hypot(double(d.x()), double(d.y())));
            }
        return most;
    }

    QImage Shot(const std::string& name) { return Journey::Shot(FrameView(), name); }
};

TEST_F(ViewJourney, TheBuildingTurnsZoomsAndFitsIn3D) {
    Start(ExamplesFolder() + "/building.bwd");
    ASSERT_EQ(State().Projection(), kFrontView);
    const std::vector<QPoint> front = MemberMiddles();
    const QImage frontPicture = Shot("view-front");
    EXPECT_GT(InkedShare(frontPicture, front), 0.95);
    // In a plane view the strip along the bottom reads the point under the mouse.
    ui::TViewSlider* strip = FrameView().Sliders()->Slider(kYawSlider);
    ASSERT_NE(strip, nullptr);
    Hover(FrameView(), front.front());
    const std::string readout = strip->GetText();
    EXPECT_EQ(readout.rfind("x=", 0), 0u) << readout;
    EXPECT_NE(readout.find(" L="), std::string::npos) << readout;
    Hover(FrameView(), front.front() + QPoint(10, 10));
    EXPECT_NE(strip->GetText(), readout) << "the read-out did not follow the mouse";
    Keep(Picture(Main()), "main-readout");

    // The View button: the 3D projection, where every member stands where it puts it.
    ASSERT_TRUE(ChooseProjection(1, dlg::View::ThreeD));
    ASSERT_EQ(State().Projection(), k3DView);
    const QImage threeD = Shot("view-3d");
    EXPECT_GT(InkedShare(threeD, MemberMiddles()), 0.95);
    EXPECT_LT(InkedShare(threeD, front), 0.7) << "the picture is still the front view";
    EXPECT_FALSE(QWidget::mouseGrabber()) << "the press started the view's selection band";

    // The yaw slider's thumb dragged to the right turns the building about its height.
    ui::TViewSlider* yaw = FrameView().Sliders()->Slider(kYawSlider);
    ASSERT_NE(yaw, nullptr);
    ASSERT_TRUE(yaw->isVisible());
    const int yawBefore = State().Angles().yaw;
    const std::vector<QPoint> before = MemberMiddles();
    const QPoint thumb = yaw->Thumb().geometry().center();
    Drag(*yaw, thumb, thumb + QPoint(80, 0));
    EXPECT_GT(State().Angles().yaw, yawBefore + 10);
    EXPECT_EQ(yaw->GetPos(), State().Angles().yaw);
    const QImage turned = Shot("view-yawed");
    EXPECT_GT(InkedShare(turned, MemberMiddles()), 0.95);
    EXPECT_LT(InkedShare(turned, before), 0.7) << "the drawing did not turn with the slider";

    // Held in the pitch slider's channel above the thumb, the press pages again and
    // again until the thumb reaches the mouse (the last page may pass it), and stops
    // there, short of the end.
    ui::TViewSlider* pitch = FrameView().Sliders()->Slider(kPitchSlider);
    ASSERT_NE(pitch, nullptr);
    const int pitchBefore = State().Angles().pitch;
    const QPoint above(pitch->Thumb().geometry().center().x(), pitch->height() / 6);
    Hold(*pitch, above, 1500);
    EXPECT_LE(State().Angles().pitch, pitchBefore - 3 * 15) << "one page, no repeat";
    EXPECT_GT(State().Angles().pitch, pitch->GetRangeMin()) << "the repeat went past the mouse";
    EXPECT_LE(pitch->Thumb().geometry().top(), above.y()) << "the repeat stopped before the thumb came to the mouse";
    EXPECT_EQ(pitch->GetPos(), State().Angles().pitch);
    const QImage pitched = Shot("view-pitched");
    EXPECT_GT(InkedShare(pitched, MemberMiddles()), 0.95);

    // The wheel has no part in the view: the picture stays.
    const TViewExtents extents = State().Extents(k3DView);
    Wheel(FrameView(), FrameView().rect().center(), 3);
    EXPECT_EQ(State().Extents(k3DView), extents);

    // View > Zoom, then a rectangle dragged about the middle: the drawing grows.
    const double span = Span();
    const QRect area = FrameView().rect();
    const QPoint middle = area.center();
    const QPoint half(area.width() / 4, area.height() / 4);
    Menu({"View", "Zoom"});
    Drag(FrameView(), middle - half, middle + half);
    EXPECT_GT(Span(), span * 1.6);
    EXPECT_EQ(State().MouseMode(), kMouseNormal) << "one rectangle ends the zoom";
    const QImage zoomed = Shot("view-zoomed");
    EXPECT_GT(InkedShare(zoomed, MemberMiddles()), 0.95);

    // In zoom mode the right button drags the rectangle too, and no menu opens.
    const double zoomedSpan = Span();
    Menu({"View", "Zoom"});
    Drag(FrameView(), middle - half, middle + half, Qt::RightButton);
    EXPECT_GT(Span(), zoomedSpan * 1.6);
    EXPECT_EQ(State().MouseMode(), kMouseNormal);
    EXPECT_GT(InkedShare(Shot("view-right-zoomed"), MemberMiddles()), 0.95);

    // Size To Fit > Frame: the whole building fills the window again.
    Menu({"View", "Size To Fit", "Frame"});
    const TIntRect drawing = State().DrawingRect();
    int left = drawing.right, right = drawing.left, top = drawing.bottom, bottom = drawing.top;
    const TFrameModel& model = Document().Model();
    for (int j = 1; j <= model.Joints.Count(); ++j) {
        const QPoint p = OnScreen(model.Joints.At(j).Position);
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    EXPECT_GE(left, drawing.left - 1);
    EXPECT_LE(right, drawing.right + 1);
    EXPECT_GE(top, drawing.top - 1);
    EXPECT_LE(bottom, drawing.bottom + 1);
    const bool fillsWidth = right - left > 0.8 * (drawing.right - drawing.left);
    const bool fillsHeight = bottom - top > 0.8 * (drawing.bottom - drawing.top);
    EXPECT_TRUE(fillsWidth || fillsHeight) << "the fit leaves the building small";
    EXPECT_GT(InkedShare(Shot("view-fitted"), MemberMiddles()), 0.95);
}

TEST_F(ViewJourney, TheSizeBoxTakesItsClick) {
    // Its click is its own: the view beneath neither starts a band nor takes it for a
    // click on nothing, which would clear the selection.
    Start(ExamplesFolder() + "/building.bwd");
    BWThreeDView& view = FrameView();
    ASSERT_NE(view.SizeBox(), nullptr);
    const std::vector<QPoint> middles = MemberMiddles();
    ASSERT_FALSE(middles.empty());
    Click(view, middles.front());
    const int selected = Document().Model().Members.SetCounts[0];
    ASSERT_GT(selected, 0);
    Click(view, view.SizeBox()->geometry().center());
    EXPECT_FALSE(QWidget::mouseGrabber());
    EXPECT_EQ(Document().Model().Members.SetCounts[0], selected);
    EXPECT_EQ(State().Projection(), kFrontView);
}

TEST_F(ViewJourney, TheChosenFontWritesTheNumbersAndIsKept) {
    Start(ExamplesFolder() + "/building.bwd");
    Menu({"View", "Display", "Toggle joint number display"});
    const int smallInk = InkOverJoint(Shot("font-before"), kMiddleJoint);
    const int points = FrameView().DrawContext()->GetFont().pointSize;

    bool chosen = false;
    WhenOpens([&](QWidget& dialog) {
        ASSERT_NE(qobject_cast<QFontDialog*>(&dialog), nullptr) << "not the font dialog";
        // The size field is the one that takes whole numbers.
        for (QLineEdit* field : dialog.findChildren<QLineEdit*>())
            if (field->isVisible() && qobject_cast<const QIntValidator*>(field->validator())) {
                Fill(*field, QStringLiteral("26"));
                chosen = true;
            }
        Press(dialog, "OK");
    });
    Menu({"View", "Font..."});
    Settle(100);
    ASSERT_TRUE(chosen) << "the font dialog has no size field";
    EXPECT_NE(points, 26);
    EXPECT_EQ(FrameView().DrawContext()->GetFont().pointSize, 26);
    const int largeInk = InkOverJoint(Shot("font-after"), kMiddleJoint);
    EXPECT_GT(largeInk, smallInk * 2) << "the numbers kept their size";

    // The window's font comes back at the next start.
    Quit();
    Start(ExamplesFolder() + "/building.bwd");
    EXPECT_EQ(FrameView().DrawContext()->GetFont().pointSize, 26);
    EXPECT_EQ(InkOverJoint(Shot("font-restarted"), kMiddleJoint), largeInk);
}

// The Frame window's read-out, measured from a point of the model before, is cleared by
// File > New.
TEST_F(ViewJourney, TheReadOutGoesWithTheModel) {
    Start(ExamplesFolder() + "/building.bwd");
    ui::TViewSlider* strip = FrameView().Sliders()->Slider(kYawSlider);
    ASSERT_NE(strip, nullptr);
    Hover(FrameView(), FrameView().rect().center());
    ASSERT_EQ(strip->GetText().rfind("x=", 0), 0u) << strip->GetText();
    Menu({"File", "New"});
    Settle(100);
    EXPECT_EQ(strip->GetText(), "");
}

}  // namespace
}  // namespace bw::journey
