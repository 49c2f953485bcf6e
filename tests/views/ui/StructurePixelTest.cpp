// The structure pass drawn by the drawing context into an image: what reaches the pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "graphics/Colours.h"
#include "tests/graphics/ui/DrawFixture.h"
#include "tests/views/StructureFixture.h"

namespace bw {
namespace {

using namespace test;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGrey = 0xFFBFBFBF;  // "Clipping"

// Paper, ink, paper, as Row spells them.
std::string Spans(int before, int ink, int after) {
    return std::string(before, '.') + std::string(ink, '#') + std::string(after, '.');
}

// The system text colour the Load window draws members in.
QRgb TextInk() {
    const TColour c = SystemDrawColours().foreground;
    return qRgb(c.red >> 8, c.green >> 8, c.blue >> 8);
}

// Members with the library's red section.
class StructurePixels : public StructureFixture {
protected:
    void AddRedMember(int a, int b) {
        ASSERT_TRUE(model.AddMember(a, b));
        model.Members.Last().Section = {1, 1};
    }

    // A recorded picture's pass culls nothing and draws every marker and member.
    QImage Draw(int kind, bool everything = false) {
        QImage image = Canvas(430, 230);
        TDrawDevice device(image);
        TDrawContext dc;
        dc.SetPictureMode(everything);
        dc.Begin(&device, false);
        dc.SetTextColour(ColourBlack);
        dc.SetBackColour(ColourWhite);
        DrawFrameStructure(dc, Scene(kind));
        dc.End();
        return image;
    }

    // Pixels whose colour is neither white nor `allowed`.
    static int OtherPixels(const QImage& image, QRgb allowed) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != kWhite && image.pixel(x, y) != allowed;
        return n;
    }

};

TEST_F(StructurePixels, AModelOfJointsAloneLeavesTheImageBlank) {
    AddJoints(model, {{0, 0, 0}, {1, 2, 0}, {-3, 1, 0}});
    const QImage image = Draw(ViewKind::Frame);
    Shot(image, "structure-joints-only");
    EXPECT_EQ(OtherPixels(image, kWhite), 0);
}

// 25 pixels from x = 215 to 240: 2 pixels shorter at each end in the Frame window; the
// line leaves its end point out.
TEST_F(StructurePixels, ShrunkMembersInTheFrameWindowOnly) {
    AddJoints(model, {{0, 0, 0}, {2.5, 0, 0}});
    AddRedMember(1, 2);
    switches.joints = false;
    switches.shrinkMembers = true;
    const QImage frame = Draw(ViewKind::Frame);
    Shot(frame, "structure-shrunk");
    EXPECT_EQ(Row(frame, 115, kRed, kWhite, 212, 243), Spans(5, 21, 5));
    const QImage load = Draw(ViewKind::Load);
    EXPECT_EQ(Row(load, 115, TextInk(), kWhite, 212, 243), Spans(3, 25, 3));
}

TEST_F(StructurePixels, ThePlotWindowDrawsEverythingInTheClippingColour) {
    AddJoints(model, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}});
    AddRedMember(1, 2);
    AddRedMember(2, 3);
    AddRedMember(3, 4);
    ASSERT_TRUE(model.AddSpringMember(4, 1));
    const QImage plot = Draw(ViewKind::Plot);
    Shot(plot, "structure-plot");
    EXPECT_EQ(OtherPixels(plot, kGrey), 0);
    EXPECT_GT(PixelsOf(plot, kGrey), 100);
    // The Frame window draws the same members red.
    EXPECT_GT(PixelsOf(Draw(ViewKind::Frame), kRed), 50);
}

// Member 1 along y = 0 inside the box, member 2 along y = 5 (row 65) out of it at x = 9.
TEST_F(StructurePixels, ClipInvisibleHidesClipGrayDims) {
    AddJoints(model, {{0, 0, 0}, {3, 0, 0}, {0, 5, 0}, {9, 5, 0}});
    AddRedMember(1, 2);
    AddRedMember(3, 4);
    state.ClipBox() = {6, -1, 6, -1, 1, -1};
    switches.joints = false;
    clipMode = 3;
    const QImage hidden = Draw(ViewKind::Frame);
    EXPECT_EQ(Row(hidden, 115, kRed, kWhite, 214, 246), Spans(1, 30, 1));
    EXPECT_EQ(Row(hidden, 65, kRed, kWhite, 214, 306), Spans(92, 0, 0));
    clipMode = 2;
    const QImage dimmed = Draw(ViewKind::Frame);
    Shot(dimmed, "structure-clip-gray");
    EXPECT_EQ(Row(dimmed, 115, kRed, kWhite, 214, 246), Spans(1, 30, 1));
    EXPECT_EQ(Row(dimmed, 65, kGrey, kWhite, 214, 306), Spans(1, 90, 1));
}

// 10 px a metre: joints 0.03 m apart share pixels, and most members between them are
// shorter than a pixel. Half of the model outside the clipping box is dimmed, so both
// passes draw; a long member crosses the cluster.
TEST_F(StructurePixels, ADenseModelLooksAsIfEveryMarkerAndMemberWereDrawn) {
    for (int row = 0; row < 40; ++row)
        for (int i = 0; i < 120; ++i) model.AddJoint({-6.0 + 0.03 * i + 0.3 * (row % 3), -3.0 + 0.07 * row, 0});
    for (int row = 0; row < 40; ++row)
        for (int i = 1; i < 120; ++i) AddRedMember(row * 120 + i, row * 120 + i + 1);
    AddRedMember(1, model.Joints.Count());
    // Its joints share a pixel; its offset end lies 20 px above.
    model.AddJoint({4, 1, 0});
    model.AddJoint({4.02, 1, 0});
    AddRedMember(model.Joints.Count() - 1, model.Joints.Count());
    model.Members.Last().SetEndOffset(2, {0, 2, 0});
    model.Joints.At(5).JointFlags |= JointFlag::Pinned;
    state.ClipBox() = {-4, -8, 8, -8, 8, -8};
    clipMode = 2;
    for (const int kind : {ViewKind::Frame, ViewKind::Load, ViewKind::Plot}) {
        SCOPED_TRACE(kind);
        const QImage screen = Draw(kind);
        const QImage every = Draw(kind, true);
        if (kind == ViewKind::Frame) Shot(screen, "structure-dense");
        EXPECT_GT(OtherPixels(screen, kWhite), 1000);
        EXPECT_EQ(screen, every);
    }
}

}  // namespace
}  // namespace bw
