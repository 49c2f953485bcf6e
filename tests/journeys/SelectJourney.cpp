// Selecting in the Frame window as a user does: a click on a member, a rectangle dragged
// over part of the building, and the tip that names the member under the resting mouse.
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <optional>

#include "graphics/ui/QtDrawing.h"
#include "model/records/FrameModel.h"
#include "plot/WindowState.h"
#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "shell/ui/ModelView.h"
#include "tests/journeys/Journey.h"
#include "views/ColourSettings.h"

namespace bw::journey {
namespace {

constexpr int kFrameSet = 1;
// A member is clicked where nothing else is drawn within this many pixels.
constexpr double kClearance = 12.0;
// The highlight is looked for within this many pixels of a member's middle, where a
// line of the selection's 3-pixel pen inks at least this many (a plain line about 7).
constexpr int kReach = 3;
constexpr int kWideInk = 15;

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0.0;
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

class SelectJourney : public Journey {
protected:
    BWThreeDView& FrameView() const { return dynamic_cast<BWThreeDView&>(View(1)); }
    const TFrameModel& Model() const { return Document().Model(); }

    QPoint OnScreen(int joint) const { return Journey::OnScreen(1, Model().Joints.At(joint).Position); }
    QPoint End(int member, int end) const { return OnScreen(Model().Members.At(member).EndJoint(end)); }
    QPoint Middle(int member) const { return (End(member, 1) + End(member, 2)) / 2; }

    // A member whose middle lies clear of every other member and of every joint.
    std::optional<int> ClearMember() const {
        for (int m = 1; m <= Model().Members.Count(); ++m) {
            const QPointF mid = Middle(m);
            bool clear = true;
            for (int o = 1; o <= Model().Members.Count() && clear; ++o)
                clear = o == m || DistanceToSegment(mid, End(o, 1), End(o, 2)) > kClearance;
            for (int j = 1; j <= Model().Joints.Count() && clear; ++j) {
                const QPointF d = mid - QPointF(OnScreen(j));
                clear = std::hypot(d.x(), d.y()) > kClearance;
            }
            if (clear) return m;
        }
        return std::nullopt;
    }

    bool Selected(int member) const { return (Model().Members.At(member).SetBits & SetBit(kFrameSet)) != 0; }

    // The member's middle is drawn with the selection's wide pen, in its colour.
    bool Highlighted(const QImage& picture, int member) const {
        const QRgb selection =
            ui::ToQColor(Windows().Colours().GetNamedColour(NamedColour::Selection)).rgb() & RGB_MASK;
        const QPoint mid = Middle(member);
        int inked = 0;
        for (int dx = -kReach; dx <= kReach; ++dx)
            for (int dy = -kReach; dy <= kReach; ++dy) {
                const QPoint p = mid + QPoint(dx, dy);
                inked += picture.rect().contains(p) && (picture.pixel(p) & RGB_MASK) == selection;
            }
        return inked >= kWideInk;
    }

    QImage Shot(const std::string& name) { return Journey::Shot(FrameView(), name); }
};

TEST_F(SelectJourney, AClickARectangleAndTheTipOfTheMemberUnderTheMouse) {
    Start(ExamplesFolder() + "/building.bwd");
    // In 3D hardly a member hides another.
    ASSERT_TRUE(ChooseProjection(1, dlg::View::ThreeD));
    BWThreeDView& view = FrameView();
    const std::optional<int> clicked = ClearMember();
    ASSERT_TRUE(clicked) << "every member's middle is crowded";
    const int m = *clicked;

    // A click on the member's middle selects it, and it is drawn in the selection colour.
    ASSERT_FALSE(Highlighted(Shot("select-before"), m));
    Click(view, Middle(m));
    EXPECT_TRUE(Selected(m));
    EXPECT_EQ(Model().Members.SetCounts[kFrameSet - 1], 1);
    EXPECT_TRUE(Highlighted(Shot("select-member"), m)) << "the selected member is not drawn selected";
    EXPECT_FALSE(QWidget::mouseGrabber()) << "the click left the mouse held";

    // The mouse at rest over it: the tip names it.
    QToolTip::hideText();
    Hover(view, Middle(m) + QPoint(1, 0));
    ASSERT_TRUE(WaitUntil([] { return QToolTip::isVisible(); }, 3000)) << "no tip came";
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("Member %1").arg(m))) << QToolTip::text().toStdString();
    QToolTip::hideText();

    // A rectangle over the left half from above the building: what lies wholly inside
    // it is selected in place of the member, what lies outside is not.
    const TIntRect drawing = view.State()->DrawingRect();
    const QRect band(QPoint(drawing.left + 2, drawing.top + 2), QPoint((drawing.left + drawing.right) / 2,
                                                                       drawing.bottom - 2));
    Drag(view, band.topLeft(), band.bottomRight());
    const QImage picture = Shot("select-rectangle");
    int inside = 0, outside = 0;
    for (int o = 1; o <= Model().Members.Count(); ++o) {
        const bool in = band.contains(End(o, 1)) && band.contains(End(o, 2));
        const bool out = !band.contains(End(o, 1)) && !band.contains(End(o, 2));
        if (in) {
            ++inside;
            EXPECT_TRUE(Selected(o)) << "member " << o << " lies inside";
            EXPECT_TRUE(Highlighted(picture, o)) << "member " << o << " is not drawn selected";
        } else if (out) {
            ++outside;
            EXPECT_FALSE(Selected(o)) << "member " << o << " lies outside";
        }
    }
    EXPECT_GT(inside, 0);
    EXPECT_GT(outside, 0);
    EXPECT_FALSE(QWidget::mouseGrabber()) << "the rectangle left the mouse held";
}

}  // namespace
}  // namespace bw::journey
