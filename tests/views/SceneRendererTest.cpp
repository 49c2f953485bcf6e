// The shaded-solid renderer: its ramps against hand-worked entries, the far-to-near order
// and screen points it keeps until the next build, what an export receives, the failure
// path, and what the held keys and the abort flag change.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "controls/BusyState.h"
#include "graphics/Colours.h"
#include "graphics/RecordingContext.h"
#include "graphics/SceneShading.h"
#include "graphics/ViewState.h"
#include "platform/KeyState.h"
#include "platform/SystemInfo.h"
#include "tests/support/TestSupport.h"
#include "views/SceneRenderer.h"

namespace bw {
namespace {

constexpr TIntRect kView{0, 0, 200, 100};
constexpr TColour kRed{0xFFFF, 0, 0, 0};
constexpr TColour kBlue{0, 0, 0xFFFF, 0};
constexpr TColour kCyan{0, 0xFFFF, 0xFFFF, 0};

TSceneSetup SceneOf(int mode, int vertices = 0, int faces = 0, TColour c1 = kRed, TColour c2 = kBlue) {
    TSceneSetup s;
    s.vertexCount = vertices;
    s.faceCount = faces;
    s.colour1 = c1;
    s.colour2 = c2;
    s.mode = mode;
    return s;
}

::testing::AssertionResult SameChannels(const TColour& a, const TColour& b) {
    if (a.red == b.red && a.green == b.green && a.blue == b.blue) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.red << ", " << a.green << ", " << a.blue << ") against ("
                                         << b.red << ", " << b.green << ", " << b.blue << ")";
}

// Without a device the ramp has 16 entries.
TEST(SceneRamp, EntriesAgainstHandWorkedValues) {
    test::HeadlessPlatform platform;
    const TColour olive{0x8000, 0x4000, 0, 0};
    struct Case {
        int mode;
        TColour first;
        int entry;
        TColour expected;
    };
    // Modes 0 and 1: f = i x 53534 / 16 + 12000 scaled by each channel over the largest;
    // entry 8 has f = 38767, so green is 19383.5, rounded away from zero.
    // Mode 3: hue 27000 (entry 1), 54000 at a quarter brightness (entry 8), 25000 (9) and
    // 0 at a quarter (16), each channel 60000 x brightness x the ramp's piece.
    const Case cases[] = {
        {kSceneHiddenLines, olive, 8, {38767, 19384, 0, 0}},
        {kSceneShaded, olive, 16, {65534, 32767, 0, 0}},
        {kSceneShaded, ColourBlack, 1, {15346, 15346, 15346, 0}},  // black shades grey
        {kSceneShaded, ColourBlack, 16, {65534, 65534, 65534, 0}},
        {kSceneTwoColours, kRed, 1, kRed},
        {kSceneTwoColours, kRed, 16, kBlue},
        {kSceneHues, kRed, 1, {15840, 60000, 14160, 0}},
        {kSceneHues, kRed, 8, {7080, 420, 15000, 0}},
        {kSceneHues, kRed, 9, {21333, 60000, 8667, 0}},
        {kSceneHues, kRed, 16, {15000, 0, 7500, 0}},
        {kSceneRedToBlue, kRed, 1, kRed},
        {kSceneRedToBlue, kRed, 8, kCyan},  // t = 7/15 is the middle: cyan at 0
        {kSceneRedToBlue, kRed, 16, kBlue},
    };
    for (const Case& c : cases) {
        TSceneRenderer renderer;
        ASSERT_EQ(renderer.Build(SceneOf(c.mode, 0, 0, c.first), nullptr, nullptr), 1);
        ASSERT_EQ(renderer.ColourCount(), 16);
        EXPECT_TRUE(SameChannels(renderer.RampEntry(c.entry), c.expected)) << "mode " << c.mode << " entry " << c.entry;
    }
    // Just below the middle: red to yellow at 2 x 6/15, green 0.8 of full.
    TSceneRenderer renderer;
    renderer.Build(SceneOf(kSceneRedToBlue), nullptr, nullptr);
    EXPECT_EQ(renderer.RampEntry(7).red, 0xFFFF);
    EXPECT_NEAR(renderer.RampEntry(7).green, 52428, 1);
    EXPECT_EQ(renderer.RampEntry(7).blue, 0);
}

TEST(SceneRamp, HueModesLeaveTheOtherHalfBlack) {
    test::HeadlessPlatform platform;
    for (const int mode : {kSceneHuesPositive, kSceneHuesNegative}) {
        TSceneRenderer renderer;
        renderer.Build(SceneOf(mode), nullptr, nullptr);
        for (int i = 1; i <= 16; ++i) {
            const bool coloured = mode == kSceneHuesPositive ? i <= 8 : i > 8;
            EXPECT_EQ(SameChannels(renderer.RampEntry(i), ColourBlack), !coloured) << "mode " << mode << " entry " << i;
        }
    }
}

class TestExport : public TSceneExport {
public:
    explicit TestExport(int format) : format_(format) {}
    int FormatCode() const override { return format_; }
    void ExportFace(const std::array<TPoint3D, 4>& corners) override { calls.push_back("face " + Text(corners[0])); }
    void ExportMoveTo(const TPoint3D& p) override { calls.push_back("move " + Text(p)); }
    void ExportPolyline(const TPoint3D& p) override { calls.push_back("line " + Text(p)); }
    std::vector<std::string> calls;

private:
    static std::string Text(const TPoint3D& p) {
        return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + "," + std::to_string(int(p.z));
    }
    int format_;
};

// A parallel 3D view without rotation: model (x, y) shows at screen (x, 100 - y), and a
// larger z is nearer.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() : view(kView, false) {
        view.SetProjection(k3DView);
        view.SetRotation(0, 0, 0);
        ResetBusyState();
        recorder.Begin(nullptr, false);
    }
    ~SceneTest() override {
        recorder.End();
        ResetBusyState();
    }

    // Square i (face i + 1) is 20 wide at x = 10 + 30 i, y 20..40, at the given z.
    void BuildSquares(const std::vector<double>& z, int mode = kSceneTwoColours, TSceneExport* exportTo = nullptr) {
        const int n = static_cast<int>(z.size());
        ASSERT_EQ(renderer.Build(SceneOf(mode, 4 * n, n), &recorder, exportTo), 1);
        SetSquares(z);
        for (int i = 1; i <= n; ++i) renderer.SetFace(i, 4 * i - 3, 4 * i - 2, 4 * i - 1, 4 * i);
    }
    void SetSquares(const std::vector<double>& z, double shift = 0.0) {
        for (int i = 0; i < static_cast<int>(z.size()); ++i) {
            const double x = 10 + 30 * i + shift;
            const TPoint3D corners[4] = {{x, 20, z[i]}, {x + 20, 20, z[i]}, {x + 20, 40, z[i]}, {x, 40, z[i]}};
            for (int k = 0; k < 4; ++k) renderer.SetVertex(4 * i + k + 1, corners[k], view);
        }
    }
    std::vector<const TDrawOp*> Ops(TDrawOp::Kind kind) const {
        std::vector<const TDrawOp*> found;
        for (const TDrawOp& op : recorder.ops)
            if (op.kind == kind) found.push_back(&op);
        return found;
    }
    // The left edges of the faces drawn, in drawing order.
    std::vector<int> DrawnLefts() const {
        std::vector<int> lefts;
        for (const TDrawOp* op : Ops(TDrawOp::Kind::OutlinePolygon)) lefts.push_back(op->points[0].x);
        return lefts;
    }
    void Draw() { renderer.DrawScene(view, recorder, false, {}); }

    test::HeadlessPlatform platform;
    TViewState view;
    TRecordingContext recorder{kView};
    TSceneRenderer renderer;
};

TEST_F(SceneTest, FacesAreFilledFarToNearAndTheOrderIsKeptUntilTheNextBuild) {
    BuildSquares({30, 10, 20});
    Draw();
    EXPECT_EQ(DrawnLefts(), (std::vector<int>{40, 70, 10}));
    // Depths and order belong to the build: moving the squares does not sort again.
    SetSquares({10, 20, 30});
    recorder.ops.clear();
    Draw();
    EXPECT_EQ(DrawnLefts(), (std::vector<int>{40, 70, 10}));
    BuildSquares({10, 20, 30});
    recorder.ops.clear();
    Draw();
    EXPECT_EQ(DrawnLefts(), (std::vector<int>{10, 40, 70}));
}

TEST_F(SceneTest, ScreenPointsAreProjectedOncePerBuild) {
    BuildSquares({0});
    Draw();
    const std::vector<TIntPoint> first = Ops(TDrawOp::Kind::OutlinePolygon).at(0)->points;
    EXPECT_EQ(first, (std::vector<TIntPoint>{{10, 80}, {30, 80}, {30, 60}, {10, 60}}));
    // A new viewport would move every point; the scene keeps what it projected.
    view.Transform().SetViewport({50, 0, 250, 100});
    recorder.ops.clear();
    Draw();
    EXPECT_EQ(Ops(TDrawOp::Kind::OutlinePolygon).at(0)->points, first);
    BuildSquares({0});
    recorder.ops.clear();
    Draw();
    EXPECT_EQ(Ops(TDrawOp::Kind::OutlinePolygon).at(0)->points.at(0), (TIntPoint{60, 80}));
}

TEST_F(SceneTest, FaceColoursAndHiddenEdges) {
    platform.keys.Press(plat::Key::Shift);  // no legend
    BuildSquares({0, 0, 0});
    renderer.SetFaceValue(1, 0.0);
    renderer.SetFaceEdges(2, true, false, true, false);
    renderer.SetFaceEdges(3, false, false, false, false);
    Draw();
    ASSERT_EQ(renderer.ColourCount(), 128);
    // Value 0: fill entry 128 - round(64) + 1, outline from 0.125: 128 - round(72) + 1.
    const auto outlined = Ops(TDrawOp::Kind::OutlinePolygon);
    ASSERT_EQ(outlined.size(), 1u);
    EXPECT_EQ(outlined[0]->colours.foreground, NearestDeviceColour(renderer.RampEntry(65)));
    EXPECT_EQ(outlined[0]->colour, renderer.RampEntry(57));
    // Partly hidden: filled in its fill colour, then only edges 1 (corner 4 to 1) and 3.
    EXPECT_EQ(Ops(TDrawOp::Kind::DrawPolygon).size(), 2u);
    const auto lines = Ops(TDrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->points, (std::vector<TIntPoint>{{40, 60}, {40, 80}}));
    EXPECT_EQ(lines[1]->points, (std::vector<TIntPoint>{{60, 80}, {60, 60}}));

    // Hidden lines: white faces outlined in black; own colours: the word's bytes on top.
    for (const int mode : {kSceneHiddenLines, kSceneOwnColours}) {
        BuildSquares({0}, mode);
        renderer.SetFaceColour(1, 0x00563412);
        recorder.ops.clear();
        Draw();
        const TDrawOp* face = Ops(TDrawOp::Kind::OutlinePolygon).at(0);
        EXPECT_EQ(face->colours.foreground, NearestDeviceColour(mode == kSceneHiddenLines ? ColourWhite : TColour{0x1200, 0x3400, 0x5600, 0}));
        EXPECT_EQ(face->colour, ColourBlack);
    }
}

// What the window draws after the scene (axes, captions, tension letters) takes the
// context's colours and pen as they were, not those of the last face or legend row.
TEST_F(SceneTest, DrawingTheSceneLeavesTheContextsColoursAndPen) {
    const TColour text{0x1000, 0x2000, 0x3000, 0}, back{0xF000, 0xE000, 0xD000, 0};
    recorder.SetTextColour(text);
    recorder.SetBackColour(back);
    recorder.SetPenWidth(2);
    const TColour shownText = recorder.GetTextColour(), shownBack = recorder.GetBackColour();
    for (const bool legend : {true, false}) {
        SCOPED_TRACE(legend ? "with the legend" : "faces only");
        if (!legend) platform.keys.Press(plat::Key::Shift);
        BuildSquares({0, 10});
        renderer.SetFaceValue(1, 1.0);
        renderer.SetFaceValue(2, -1.0);
        recorder.ops.clear();
        Draw();
        ASSERT_EQ(Ops(TDrawOp::Kind::OutlinePolygon).size(), 2u);
        EXPECT_NE(Ops(TDrawOp::Kind::OutlinePolygon).back()->colours.foreground, shownText);
        EXPECT_EQ(recorder.GetTextColour(), shownText);
        EXPECT_EQ(recorder.GetBackColour(), shownBack);
        EXPECT_EQ(recorder.GetPenWidth(), 2);
    }
}

TEST_F(SceneTest, DrawingOnADeeperDeviceThanBuiltForTakesTheLargerRamp) {
    ASSERT_EQ(renderer.Build(SceneOf(kSceneTwoColours, 4, 1), nullptr, nullptr), 1);
    EXPECT_EQ(renderer.ColourCount(), 16);
    SetSquares({0});
    renderer.SetFace(1, 1, 2, 3, 4);
    renderer.SetFaceValue(1, -1.0);
    Draw();
    ASSERT_EQ(renderer.ColourCount(), 128);
    EXPECT_EQ(Ops(TDrawOp::Kind::OutlinePolygon).at(0)->colours.foreground, NearestDeviceColour(renderer.RampEntry(128)));
    EXPECT_TRUE(SameChannels(renderer.RampEntry(128), kBlue));
}

TEST_F(SceneTest, AThreeDimensionalExportTakesModelFacesFarToNearWithTheirLines) {
    view.SetRotation(35, -35, 0);  // the export takes the model's own coordinates
    TestExport exportTo(3);
    BuildSquares({5, 1, 9}, kSceneTwoColours, &exportTo);
    EXPECT_EQ(renderer.ColourCount(), 128);
    EXPECT_EQ(renderer.AddFaceLine(1, 3, 1, {1, 2, 3}, {4, 5, 6}), 1);
    EXPECT_EQ(renderer.AddFaceLine(3, 3, 1, {7, 8, 9}, {0, 0, 0}), 0);  // lines of a face run on
    EXPECT_EQ(renderer.AddFaceLine(2, 3, 1, {7, 8, 9}, {0, 0, 0}), 1);
    EXPECT_EQ(renderer.AddFaceLine(3, 9, 1, {7, 8, 9}, {0, 0, 0}), 0);  // no face 9
    Draw();
    EXPECT_EQ(exportTo.calls, (std::vector<std::string>{"face 40,20,1", "face 10,20,5", "face 70,20,9", "move 1,2,3",
                                                         "line 4,5,6", "move 7,8,9", "line 0,0,0"}));
    EXPECT_TRUE(recorder.ops.empty());  // nothing drawn, no legend
}

class TestDrawer : public TSceneFaceDrawer {
public:
    void Draw(TDrawTarget&, int style, int face, const TColour& colour, const TSceneRenderer&) override {
        calls.push_back({style, face, colour});
    }
    struct TCall {
        int style, face;
        TColour colour;
        friend bool operator==(const TCall&, const TCall&) = default;
    };
    std::vector<TCall> calls;
};

TEST_F(SceneTest, AFaceDrawerDrawsInPlaceOfTheRenderer) {
    platform.keys.Press(plat::Key::Shift);  // no legend
    TestDrawer drawer;
    BuildSquares({0, 0});
    renderer.SetFaceWithDrawer(2, 5, 6, 7, 8, &drawer);
    renderer.SetFaceValue(2, 1.0);
    Draw();
    EXPECT_EQ(Ops(TDrawOp::Kind::OutlinePolygon).size(), 1u);  // face 1 only
    // Filled (style 4) then outlined (style 0): value 1 takes entry 1 for both.
    const TColour first = renderer.RampEntry(1);
    EXPECT_EQ(drawer.calls, (std::vector<TestDrawer::TCall>{{4, 2, first}, {0, 2, first}}));

    // To a 3D export the drawer outlines in black instead of the face being exported.
    TestExport exportTo(3);
    BuildSquares({0, 0}, kSceneTwoColours, &exportTo);
    renderer.SetFaceWithDrawer(2, 5, 6, 7, 8, &drawer);
    drawer.calls.clear();
    Draw();
    EXPECT_EQ(exportTo.calls, (std::vector<std::string>{"face 10,20,0"}));
    EXPECT_EQ(drawer.calls, (std::vector<TestDrawer::TCall>{{0, 2, ColourBlack}}));
}

TEST_F(SceneTest, AScaledPictureExportDrawsNoFaceAndKeepsTheViewport) {
    TestExport exportTo(7);
    BuildSquares({0}, kSceneTwoColours, &exportTo);
    renderer.AddFaceLine(1, 1, 1, {0, 0, 0}, {10, 0, 0});
    Draw();
    EXPECT_TRUE(exportTo.calls.empty());
    EXPECT_TRUE(Ops(TDrawOp::Kind::OutlinePolygon).empty());
    EXPECT_TRUE(Ops(TDrawOp::Kind::Line).empty());  // the line only moves the position
    // Projected at four times the screen, which is the view's own again afterwards.
    EXPECT_EQ(renderer.Vertex(1).screen, (TIntPoint{40, 320}));  // 4 x (10, 80)
    EXPECT_EQ(view.Transform().Viewport(), kView);
}

TEST_F(SceneTest, AFailedBuildResetsWarnsAndGivesNoRenderer) {
    plat::HeadlessSystemSound sound;
    plat::ScopedService<plat::SystemSound> soundScope(sound);
    BuildSquares({0, 0});
    for (const int count : {-1, INT_MAX}) {
        TSceneSetup setup = SceneOf(kSceneTwoColours, count, 2);
        EXPECT_EQ(renderer.Build(setup, &recorder, nullptr), 0);
        EXPECT_EQ(renderer.VertexCount(), 0);
        EXPECT_EQ(renderer.FaceCount(), 0);
        EXPECT_EQ(renderer.ColourCount(), 0);
        setup.vertexCount = 4;
        setup.lineCount = count;
        EXPECT_EQ(CreateSceneRenderer(setup, &recorder, nullptr), nullptr);
    }
    EXPECT_EQ(platform.ShownTexts(), std::vector<std::string>(4, "Not enough memory for hidden lines display"));
    EXPECT_EQ(sound.beeps, 2);
    Draw();  // an empty scene draws nothing
    EXPECT_TRUE(recorder.ops.empty());
    EXPECT_NE(CreateSceneRenderer(SceneOf(kSceneTwoColours, 4, 1), &recorder, nullptr), nullptr);
}

TEST_F(SceneTest, HeldKeysAndTheAbortFlag) {
    // The legend: its 129 rows and frame, unless Shift is held while drawing.
    BuildSquares({0});
    Draw();
    EXPECT_EQ(Ops(TDrawOp::Kind::Line).size(), 129u);
    EXPECT_EQ(Ops(TDrawOp::Kind::FrameRect).size(), 1u);
    platform.keys.Press(plat::Key::Shift);
    recorder.ops.clear();
    Draw();
    EXPECT_EQ(Ops(TDrawOp::Kind::OutlinePolygon).size(), 1u);
    EXPECT_TRUE(Ops(TDrawOp::Kind::Line).empty());
    EXPECT_TRUE(Ops(TDrawOp::Kind::FrameRect).empty());

    // Control and Shift at the build: patterned fills, without the flat faces.
    platform.keys.Press(plat::Key::Control);
    BuildSquares({0});
    platform.keys.Release(plat::Key::Control);
    platform.keys.Release(plat::Key::Shift);
    EXPECT_TRUE(renderer.Patterned());
    recorder.ops.clear();
    Draw();
    EXPECT_TRUE(Ops(TDrawOp::Kind::OutlinePolygon).empty());
    const auto filled = Ops(TDrawOp::Kind::FillPolygon);
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0]->pattern, kPenSolid);
    EXPECT_EQ(filled[0]->outline, kOutlineNone);

    // An aborted operation draws no face and no legend.
    BuildSquares({0});
    BeginBusyQuietly(1);
    SetAborted(1);
    recorder.ops.clear();
    Draw();
    EXPECT_TRUE(recorder.ops.empty());
}

TEST(SceneLegend, HueModesMarkTheirEnds) {
    test::HeadlessPlatform platform;
    TRecordingContext recorder(kView);
    recorder.Begin(nullptr, false);
    TSceneRenderer renderer;
    renderer.Build(SceneOf(kSceneHues), &recorder, nullptr);
    DrawColourLegend(renderer, recorder, kView);
    // 96 dpi: 24 and 5 pixels in from the right, 5 down, 129 one-pixel rows and the frame.
    const TIntRect bar = LegendRect(recorder, kView);
    EXPECT_EQ(bar, (TIntRect{176, 5, 195, 136}));
    std::vector<std::string> marks;
    std::vector<TDrawOp::Kind> kinds;
    const TDrawOp* top = nullptr;
    for (const TDrawOp& op : recorder.ops) {
        if (op.kind == TDrawOp::Kind::Text) marks.push_back(op.text);
        if (op.kind == TDrawOp::Kind::Line && !top) top = &op;
    }
    EXPECT_EQ(marks, (std::vector<std::string>{"+", "0", "-"}));
    // The top row is the largest positive value: entry h.
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->colours.foreground, NearestDeviceColour(renderer.RampEntry(64)));
    EXPECT_EQ(top->points, (std::vector<TIntPoint>{{177, 6}, {194, 6}}));
    recorder.End();
}

}  // namespace
}  // namespace bw
