// The Frame window's pass drawn by the drawing context into an image: a fixed support
// under its joint and the circle of a pinned end a twentieth in from it. The picture is
// kept (BW_DRAWING_SHOTS) for a person to look at.
#include <gtest/gtest.h>

#include <QImage>

#include "graphics/Colours.h"
#include "graphics/SymbolList.h"
#include "model/records/FrameModel.h"
#include "tests/graphics/ui/DrawFixture.h"
#include "tests/model/ModelFixtures.h"
#include "tests/views/StructureFixture.h"
#include "views/ColourSettings.h"
#include "views/FramePass.h"
#include "views/ModelScene.h"
#include "views/ModelSymbols.h"
#include "views/TextRuns.h"
#include "views/ViewStateProjection.h"

namespace bw {
namespace {

using namespace test;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRestraintInk = 0xFF0000FF;

class FramePassPixels : public StructureFixture {
protected:
    FramePassPixels() {
        EXPECT_EQ(RegisterModelSymbols(symbols), 1);
        colours.SetNamedColour(NamedColour::JointRestraints, {0, 0, 0xFFFF, 0});
    }

    // With `texts`, through the window's prepared texts.
    QImage Draw(TModelTextRuns* texts = nullptr) {
        QImage image = Canvas(430, 230);
        TDrawDevice device(image);
        TDrawContext dc;
        dc.Begin(&device, false);
        dc.SetTextColour(ColourBlack);
        dc.SetBackColour(ColourWhite);
        const TModelScene scene{Scene(), flags, colours, state, numbers, false, texts};
        DrawFramePass(dc, scene, symbols, {});
        dc.End();
        return image;
    }

    TSymbolList symbols;
    TDisplayFlags flags;
    TColourSettings colours;
};

TEST_F(FramePassPixels, ASupportSitsAtItsJointAndAPinnedEndsCircleATwentiethIn) {
    // A beam 20 m long from (-10, 0) to (10, 0): 200 pixels from x = 115 to 315 on y = 115,
    // fixed at its first joint and pinned at its second end.
    AddJoints(model, {{-10, 0, 0}, {10, 0, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    for (int k = 4; k <= 6; ++k) model.Members.At(1).EndFixity.SetFixed(2, k, false);
    model.SetJointRestraint(1, TSixFlags{1, 1, 1, 1, 1, 1});
    switches.joints = false;
    const QImage image = Draw();
    Shot(image, "frame-pass-support-and-release");

    // The support's ink lies about its joint at (115, 115), and nowhere far from it.
    int near = 0, far = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == kRestraintInk) (std::abs(x - 115) <= 16 && std::abs(y - 115) <= 16 ? near : far)++;
    EXPECT_GT(near, 10);
    EXPECT_EQ(far, 0);

    // The circle about (305, 115) (19/20 of the way): its outline crosses the beam's row
    // two pixels either side, and its inside is erased over the member's line.
    EXPECT_EQ(image.pixel(305, 115), kWhite);
    EXPECT_EQ(image.pixel(305, 113), kBlack);
    EXPECT_EQ(image.pixel(305, 117), kBlack);
    // Away from the circle the member's line is unbroken.
    for (int x : {200, 250, 295, 312}) EXPECT_EQ(image.pixel(x, 115), kBlack) << x;
}

// Numbers, labels, lengths and section names drawn from the window's prepared texts show
// the pixels of the texts shaped as they are drawn, on the first redraw, on the next, and
// after a label and a member's length changed.
TEST_F(FramePassPixels, PreparedTextsDrawWhatShapedTextsDraw) {
    AddJoints(model, {{-10, 0, 0}, {10, 0, 0}, {10, 8, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    ASSERT_TRUE(model.AddMember(2, 3));
    model.Members.At(1).Section = {1, 1};
    sections.GetGroup(1).Section(1).name = "UB 310";
    flags.jointNumbers = flags.jointLabels = flags.memberNumbers = flags.memberLabels = 1;
    flags.memberLengths = flags.sectionNames = 1;
    model.Joints.At(2).Label = "Ridge";
    model.Members.At(2).Label = "Post";
    TModelTextRuns texts;
    const QImage first = Draw(&texts);
    Shot(first, "frame-pass-prepared-texts");
    EXPECT_EQ(first, Draw());
    EXPECT_EQ(Draw(&texts), first);
    model.Joints.At(2).Label = "Eaves";
    model.Joints.At(3).Position.y = 6;
    model.ComputeMemberGeometry(true);
    points.UpdateAll(model, TViewStateProjection(state, true));
    const QImage changed = Draw();
    EXPECT_NE(changed, first);
    EXPECT_EQ(Draw(&texts), changed);
}

}  // namespace
}  // namespace bw
