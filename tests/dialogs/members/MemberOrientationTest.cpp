// The Member Orientation dialog: the preview's outline, axes and drag as plain functions
// against hand-worked points, and the dialog played by control id on a small frame.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/units/UnitConversion.h"
#include "dialogs/members/MemberOrientation.h"
#include "model/records/ModelSelection.h"
#include "resources/dialogs/DialogIds.h"
#include "sections/SectionLibrary.h"
#include "tests/dialogs/members/MemberSheetFixture.h"

namespace bw {
namespace {

// The format the dialogs under test are given.
constexpr TNumericsFormat kNumbers{};

using std::numbers::pi;
using Points = std::vector<TIntPoint>;

// A box of 100 x 100 from (0, 0): b = d = 10, t = 25, h = 50, l = 5, centre (50, 50).
constexpr TIntRect kBox{0, 0, 100, 100};

// Each outline is a list of points in pixel coordinates with y running down, compared point by
// point, so the starting corner and the direction of travel matter as well as the shape.
TEST(OrientationOutline, ShapesInABox) {
    // The web lies l = 5 either side of the centre, from x 45 to 55, and each flange is 10 deep: y
    // 0 to 10 and 90 to 100.
    const Points i{{0, 100}, {100, 100}, {100, 90}, {55, 90}, {55, 10}, {100, 10},
                   {100, 0}, {0, 0},     {0, 10},   {45, 10}, {45, 90}, {0, 90}};
    // g = 2·50/3 = 33: L = 17, R = 83; e = 5.
    const Points z{{17, 0},   {55, 0},   {55, 90},  {73, 90},  {73, 75},  {83, 75},
                   {83, 100}, {45, 100}, {45, 10},  {27, 10},  {27, 25},  {17, 25}};
    // With L = 17 and R = 83 as above, the web's inner face is at 17 + 10 = 27.
    const Points channel{{17, 100}, {83, 100}, {83, 90}, {27, 90}, {27, 10}, {83, 10}, {83, 0}, {17, 0}};
    const Points angle{{0, 100}, {100, 100}, {100, 90}, {10, 90}, {10, 0}, {0, 0}};
    // Two closed loops in one list: five points go round the outside and return to (17, 100), and
    // five more go round the hole and return to (27, 90).
    const Points rhs{{17, 100}, {83, 100}, {83, 0},  {17, 0},  {17, 100},
                     {27, 90},  {73, 90},  {73, 10}, {27, 10}, {27, 90}};
    const Points flat{{0, 100}, {100, 100}, {100, 0}, {0, 0}};
    const Points c{{17, 100}, {83, 100}, {83, 75}, {73, 75}, {73, 90}, {27, 90},
                   {27, 10},  {73, 10},  {73, 25}, {83, 25}, {83, 0},  {17, 0}};
    const Points tee{{45, 100}, {55, 100}, {55, 10}, {100, 10}, {100, 0}, {0, 0}, {0, 10}, {45, 10}};
    struct Case {
        int shape;
        // Refers to the point lists above instead of copying them, so they must be declared before
        // the table and outlive it.
        const Points& outline;
    };
    const Points none;
    // Shape numbers without an outline of their own, here 0, 13 and -2, fall back to the outline
    // of shape 1, whereas 8 and 9 give no points at all.
    const Case cases[] = {{1, i},   {0, i},    {13, i},       {-2, i},     {12, z},    {2, channel}, {3, angle},
                          {5, tee}, {6, rhs},  {10, flat},    {11, c},     {8, none},  {9, none}};
    for (const Case& k : cases) EXPECT_EQ(OrientationOutline(k.shape, kBox), k.outline) << k.shape;
}

TEST(OrientationOutline, TurnsAnticlockwiseAndFlips) {
    const TIntPoint centre{50, 50};
    struct Case {
        TIntPoint p;
        double degrees;
        bool flipXX, flipYY;
        TIntPoint turned;
    };
    // As y runs down, a quarter turn anticlockwise takes the point 10 right of the centre to 10
    // above it, (50, 40). flipYY mirrors left and right, flipXX top and bottom. At 45 degrees (60,
    // 40) swings straight up to a distance of 14.14, so y is 50 - 14.14 = 35.86, rounded to 36.
    const Case cases[] = {
        {{60, 50}, 0, false, false, {60, 50}},  {{60, 50}, 90, false, false, {50, 40}},
        {{60, 50}, 180, false, false, {40, 50}}, {{50, 40}, 90, false, false, {40, 50}},
        {{60, 50}, 0, false, true, {40, 50}},   {{50, 40}, 0, true, false, {50, 60}},
        {{60, 40}, 45, false, false, {50, 36}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TurnedVertex(c.p, centre, c.degrees * pi / 180, c.flipXX, c.flipYY), c.turned) << c.degrees;
}

// Each axis ends 20 pixels from the centre, y pointing up and x to the right when nothing is
// turned. flipXX reverses only the y axis and flipYY only the x axis; a turn of 90 degrees carries
// both round anticlockwise.
TEST(OrientationOutline, AxesReverseWithTheFlips) {
    const TIntPoint c{50, 50};
    struct Case {
        double degrees;
        bool flipXX, flipYY;
        TIntPoint y, x;
    };
    const Case cases[] = {
        {0, false, false, {50, 30}, {70, 50}},
        {0, true, false, {50, 70}, {70, 50}},
        {0, false, true, {50, 30}, {30, 50}},
        {90, false, false, {30, 50}, {50, 30}},
    };
    for (const Case& k : cases) {
        const TPreviewAxes axes = PreviewAxes(c, k.degrees * pi / 180, k.flipXX, k.flipYY);
        EXPECT_EQ(axes.y, k.y) << k.degrees << k.flipXX << k.flipYY;
        EXPECT_EQ(axes.x, k.x) << k.degrees << k.flipXX << k.flipYY;
    }
}

TEST(OrientationDrag, BearingsClockwiseFromUp) {
    struct Case {
        TIntRect rect;
        TIntPoint p;
        int bearing;
    };
    // For (150, 0) in the 200 x 100 box the offsets from the centre are 50 across and 50 up. The
    // height is scaled by 200 / 100, giving 100 up, and atan(50 / 100) = 26.57 is returned as 27.
    const Case cases[] = {
        {kBox, {50, 0}, 0},      {kBox, {100, 50}, 90},   {kBox, {50, 100}, 180}, {kBox, {0, 50}, 270},
        {kBox, {100, 0}, 45},    {kBox, {0, 0}, 315},
        // The shorter side is scaled to the longer: the corner lies at 45 degrees.
        {{0, 0, 200, 100}, {200, 0}, 45}, {{0, 0, 200, 100}, {150, 0}, 27}, {{0, 0, 200, 100}, {200, 50}, 90},
    };
    for (const Case& c : cases) EXPECT_EQ(PointBearingInRect(c.rect, c.p), c.bearing) << c.p.x << "," << c.p.y;
}

// Dragging clockwise raises the bearing and lowers the roll angle by the same amount. The result
// is kept between -pi and pi and rounded to whole degrees: 10.4 dragged by 2 gives 8, not 8.4.
TEST(OrientationDrag, AFullClockwiseTurnLowersTheAngleByAWholeTurn) {
    const double start = 30 * pi / 180;
    double angle = start, unwrapped = 30.0;
    int bearing = 0;
    for (int step = 1; step <= 360; ++step) {
        // The last step takes the bearing from 359 to 0, which must count as one degree forward
        // and not as 359 back.
        const int next = step % 360;
        const double before = angle;
        angle = DraggedAngle(angle, bearing, next);
        bearing = next;
        EXPECT_GE(angle, -pi - 1e-12) << step;
        EXPECT_LE(angle, pi + 1e-12) << step;
        double turned = (angle - before) * 180 / pi;
        // Where the angle passes -180 and comes back in near 180, the plain difference is 359;
        // taking off 360 restores the true step of -1, so the sum can reach a full turn.
        if (turned > 180) turned -= 360;
        unwrapped += turned;
    }
    EXPECT_NEAR(unwrapped, 30.0 - 360.0, 1e-9);
    EXPECT_NEAR(angle, start, 1e-12) << "back into the range, where it started";
    // Beyond the range by more than half a turn: brought back, not left at -1.1 pi.
    EXPECT_NEAR(DraggedAngle(522 * pi / 180, 10, 10), 162 * pi / 180, 1e-12);
    // Equal bearings mean no drag, so only the return into the range is at work: 522 - 360 = 162
    // above, and -200 + 360 = 160 here.
    EXPECT_NEAR(DraggedAngle(-200 * pi / 180, 0, 0), 160 * pi / 180, 1e-12);
    // Whole degrees.
    EXPECT_NEAR(DraggedAngle(10.4 * pi / 180, 0, 2), 8 * pi / 180, 1e-12);
}

class OrientationDialog : public test::MemberSheetTest {
protected:
    // Goes through the menu command's function, which reports only whether the dialog was
    // accepted; the result is turned into a button id so the tests read like the others.
    int RunDialog(THeadlessDialogHosts::Script script) {
        hosts.QueueScript(std::move(script));
        return RunMemberOrientationCommand(model, sections, kNumbers) ? kIdOk : kIdCancel;
    }
    // Keeps the two flip bits alone, so other member flags cannot upset a comparison.
    uint16_t Flips(int m) const { return model.Members.At(m).MemberFlags & (MemberFlag::FlipXX | MemberFlag::FlipYY); }
};

using namespace dlg::MemberOrientation;

TEST_F(OrientationDialog, AnExpressionGivesEachMemberItsOwnAngle) {
    model.SetJointPosition(5, {10, 3, 0});  // member 4 is 2 m long
    for (int m : {1, 3, 4}) TSelectionEdit(model).AddMemberToSet(m, 1);
    // Member 2 is left out of the selection and given an angle of its own, to show that OK writes
    // only to selected members.
    model.Members.At(2).RollAngle = 0.5;
    EXPECT_EQ(RunDialog([](TDialog& d) {
                  EXPECT_FALSE(d.Item(Choices).IsVisible());
                  // L is the member's length in the display unit. Dividing by the text of one
                  // internal length unit makes the expression 10 degrees per metre in whatever
                  // unit is shown: 40, 30 and 20 degrees for members 1, 3 and 4.
                  d.UserSetText(Angle, "L*10/" + FormatLength(1.0, kNumbers));
                  d.UserClick(FlipXX);
                  d.UserOk();
              }),
              kIdOk);
    const double lengths[] = {4, 4, 3, 2};
    for (int m : {1, 3, 4}) {
        EXPECT_NEAR(model.Members.At(m).RollAngle, AngleFromUser(lengths[m - 1] * 10), 1e-9) << m;
        EXPECT_EQ(Flips(m), MemberFlag::FlipXX) << m;
    }
    EXPECT_EQ(model.Members.At(2).RollAngle, 0.5);
    EXPECT_EQ(Flips(2), 0);
}

TEST_F(OrientationDialog, OpensOnTheFirstSelectedMember) {
    // Member 3 is marked before member 2, yet the dialog opens on 2: the lowest number counts, not
    // the order of marking.
    TSelectionEdit(model).AddMemberToSet(3, 1);
    TSelectionEdit(model).AddMemberToSet(2, 1);
    model.Members.At(2).RollAngle = AngleFromUser(30);
    model.Members.At(2).MemberFlags |= MemberFlag::FlipYY;
    sections.GetGroup(2).shape = 12;
    // The fixture leaves group 2 empty, so a section is added for the reference {2, 1} to find.
    AddSectionToGroup(sections, 2);
    model.Members.At(2).Section = {2, 1};
    TMemberOrientationDialog dialog(model, sections, kNumbers);
    hosts.QueueScript([](TDialog& d) {
        // The cast holds because the dialog run below is the only one this script is queued for;
        // it gives access to the preview's state, which has no control to read it from.
        auto& o = static_cast<TMemberOrientationDialog&>(d);
        EXPECT_EQ(o.Shape(), 12);
        EXPECT_EQ(d.Item(Angle).GetText(), FormatAngle(AngleFromUser(30), kNumbers));
        EXPECT_EQ(d.Item(FlipXX).GetCheck(), 0);
        EXPECT_EQ(d.Item(FlipYY).GetCheck(), 1);
        EXPECT_TRUE(o.PreviewState().flipYY);
        d.UserClick(FlipYY);
        EXPECT_FALSE(o.PreviewState().flipYY);
        // Typing follows the preview quietly; a text that is no number leaves it.
        d.UserSetText(Angle, "45");
        EXPECT_NEAR(o.CurrentAngle(), AngleFromUser(45), 1e-12);
        // An unfinished expression leaves the angle at the last readable value, 45, and raises no
        // message while the user is still typing.
        d.UserSetText(Angle, "45+");
        EXPECT_NEAR(o.CurrentAngle(), AngleFromUser(45), 1e-12);
        d.UserCancel();
    });
    EXPECT_FALSE(dialog.RunModal());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(model.Members.At(2).RollAngle, AngleFromUser(30));
    EXPECT_EQ(Flips(2), MemberFlag::FlipYY);
}

TEST_F(OrientationDialog, AValueThatIsNoNumberForAnyMemberWritesNothing) {
    model.SetJointPosition(5, {11, 3, 0});  // member 4 is 3 m long
    TSelectionEdit(model).AddMemberToSet(1, 1);
    TSelectionEdit(model).AddMemberToSet(4, 1);
    const std::string three = FormatLength(LengthFromUser(3.0), kNumbers);
    struct Case {
        std::string text, message;
    };
    const Case cases[] = {
        {"abc", "The number entered does not make sense"},
        // Member 1 (4 m) makes sense of it; member 4 (3 m) divides by zero.
        {"1/(L-" + three + ")", "The numbers entered do not make sense for member 4"},
    };
    for (const Case& c : cases) {
        platform.boxes.Clear();
        EXPECT_EQ(RunDialog([&](TDialog& d) {
                      d.UserSetText(Angle, c.text);
                      // The flip is clicked as well, so a refused angle must also hold back the
                      // flags. In the second case member 1 evaluates to 1/(4-3) = 1, and a value
                      // written before member 4 was evaluated would be found in the checks below.
                      d.UserClick(FlipXX);
                      d.UserOk();
                      EXPECT_FALSE(d.IsEnded());
                      d.UserCancel();
                  }),
                  kIdCancel);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        for (int m : {1, 4}) {
            EXPECT_EQ(model.Members.At(m).RollAngle, 0.0);
            EXPECT_EQ(Flips(m), 0);
        }
    }
}

// With nothing selected the dialog still opens, with shape 1 and a zero angle, and OK counts as
// accepted although there is no member to write to.
TEST_F(OrientationDialog, NoMemberSelectedOpensAtZeroAndChangesNothing) {
    EXPECT_EQ(RunDialog([](TDialog& d) {
                  EXPECT_EQ(static_cast<TMemberOrientationDialog&>(d).Shape(), 1);
                  EXPECT_EQ(d.Item(Angle).GetText(), FormatAngle(0.0, kNumbers));
                  d.UserOk();
              }),
              kIdOk);
    for (int m = 1; m <= 4; ++m) EXPECT_EQ(model.Members.At(m).RollAngle, 0.0);
}

}  // namespace
}  // namespace bw
