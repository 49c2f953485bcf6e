// The shaded-solid renderer drawn on an image: the nearer face covers the farther one
// whatever order they came in, the legend's rows lie where LegendRect says, and a face
// whose edges are all hidden is filled without an outline.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "graphics/Colours.h"
#include "graphics/SceneShading.h"
#include "graphics/ViewState.h"
#include "platform/KeyState.h"
#include "tests/graphics/ui/DrawFixture.h"
#include "tests/support/TestSupport.h"
#include "views/SceneRenderer.h"

namespace bw {
namespace {

constexpr int kWidth = 200, kHeight = 150;
constexpr QRgb kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kGreen = 0xFF008000;

struct TSquare {
    double x, y, z, side, value;
};

// A parallel 3D view without rotation, so that model (x, y) is pixel (x, 150 - y), drawn
// on an image of `background`.
class SceneDrawing : public ::testing::Test {
protected:
    explicit SceneDrawing(QColor background = Qt::white)
        : image(test::Canvas(kWidth, kHeight, background)), device(image), view({0, 0, kWidth, kHeight}, false) {
        view.SetProjection(k3DView);
        view.SetRotation(0, 0, 0);
        dc.Begin(&device, false);
    }
    ~SceneDrawing() override { dc.End(); }

    void Draw(int mode, const std::vector<TSquare>& squares) {
        TSceneSetup setup;
        setup.vertexCount = 4 * static_cast<int>(squares.size());
        setup.faceCount = static_cast<int>(squares.size());
        setup.colour1 = {0xFFFF, 0, 0, 0};
        setup.colour2 = {0, 0, 0xFFFF, 0};
        setup.mode = mode;
        ASSERT_EQ(renderer.Build(setup, &dc, nullptr), 1);
        int v = 0, f = 0;
        for (const TSquare& s : squares) {
            const TPoint3D corners[4] = {
                {s.x, s.y, s.z}, {s.x + s.side, s.y, s.z}, {s.x + s.side, s.y + s.side, s.z}, {s.x, s.y + s.side, s.z}};
            for (const TPoint3D& c : corners) renderer.SetVertex(++v, c, view);
            renderer.SetFace(++f, v - 3, v - 2, v - 1, v);
            renderer.SetFaceValue(f, s.value);
        }
        renderer.DrawScene(view, dc, false, {});
        dc.Painter();  // lines waiting for the device reach it
    }
    QRgb Pixel(int x, int y) const { return image.pixel(x, y); }

    test::HeadlessPlatform platform;
    QImage image;
    TDrawDevice device;
    TDrawContext dc;
    TViewState view;
    TSceneRenderer renderer;
};

TEST_F(SceneDrawing, TheNearerFaceCoversTheFartherWhateverTheOrder) {
    platform.keys.Press(plat::Key::Shift);  // no legend
    // Value 1 takes the first colour (red), -1 the second (blue).
    const TSquare far{20, 20, 10, 60, 1.0}, near{50, 50, 20, 60, -1.0};
    for (const auto& squares : {std::vector<TSquare>{far, near}, std::vector<TSquare>{near, far}}) {
        image.fill(Qt::white);
        Draw(kSceneTwoColours, squares);
        EXPECT_EQ(Pixel(65, 85), kBlue);   // where both lie
        EXPECT_EQ(Pixel(30, 120), kRed);   // the far one only
        EXPECT_EQ(Pixel(100, 50), kBlue);  // the near one only
    }
    test::Shot(image, "scene-overlap");
}

TEST_F(SceneDrawing, TheLegendRowsLieWhereLegendRectSays) {
    Draw(kSceneTwoColours, {});
    const TIntRect bar = LegendRect(dc, {0, 0, kWidth, kHeight});
    const int x = bar.left + 5, middle = bar.top + 60;
    // Frame: black on the rectangle's edges, white beyond them.
    EXPECT_EQ(Pixel(bar.left, middle), kBlack);
    EXPECT_EQ(Pixel(bar.right - 1, middle), kBlack);
    EXPECT_EQ(Pixel(x, bar.top), kBlack);
    EXPECT_EQ(Pixel(x, bar.bottom - 1), kBlack);
    EXPECT_EQ(Pixel(bar.left - 1, middle), kWhite);
    EXPECT_EQ(Pixel(bar.right, middle), kWhite);
    EXPECT_EQ(Pixel(x, bar.bottom), kWhite);
    // 129 rows between: the first colour at the top, the second at the bottom, from
    // just inside the left edge to just inside the right one.
    EXPECT_EQ(Pixel(bar.left + 1, bar.top + 1), kRed);
    EXPECT_EQ(Pixel(bar.right - 2, bar.top + 1), kRed);
    EXPECT_EQ(Pixel(x, bar.top + 129), kBlue);
    EXPECT_EQ(bar.bottom, bar.top + 131);
    test::Shot(image, "scene-legend");
}

class SceneEdges : public SceneDrawing {
protected:
    SceneEdges() : SceneDrawing(QColor(0, 128, 0)) {}
};

// Hidden lines: white faces outlined in black, here on green.
TEST_F(SceneEdges, AFaceWithEveryEdgeHiddenIsFilledButNotOutlined) {
    Draw(kSceneHiddenLines, {{20, 20, 0, 40, 0.0}});
    EXPECT_EQ(Pixel(20, 110), kBlack);
    EXPECT_EQ(Pixel(40, 110), kWhite);

    image.fill(QColor(0, 128, 0));
    renderer.SetFaceEdges(1, false, false, false, false);
    renderer.DrawScene(view, dc, false, {});
    dc.Painter();
    EXPECT_EQ(Pixel(20, 110), kWhite);
    EXPECT_EQ(Pixel(40, 90), kWhite);
    EXPECT_EQ(Pixel(40, 110), kWhite);
    EXPECT_EQ(Pixel(19, 110), kGreen);
    test::Shot(image, "scene-hidden-edges");
}

}  // namespace
}  // namespace bw
