// The shaded scene's colour entries, face shades and drawing order, worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/SceneShading.h"

namespace bw {
namespace {

TEST(SceneShading, SixteenEntriesOnlyOnAFourBitDisplay) {
    EXPECT_EQ(SceneColourCount(false, 4), 16);
    EXPECT_EQ(SceneColourCount(false, 0), 16);  // no device: 4 bits assumed
    EXPECT_EQ(SceneColourCount(false, 8), 128);
    EXPECT_EQ(SceneColourCount(true, 4), 128);  // exports always get the full ramp
}

TEST(SceneShading, ValuesTakeTheirRampEntryInEachMode) {
    struct TCase {
        int mode;
        double v;
        int n, index;
    };
    // n = 128, h = 64.
    const TCase cases[] = {
        {kSceneTwoColours, -1, 128, 128},  // 128 - 0 + 1 = 129, clamped
        {kSceneTwoColours, 1, 128, 1},     // 128 - 128 + 1
        {kSceneTwoColours, 0, 128, 65},    // 128 - 64 + 1
        {kSceneTwoColours, -1, 16, 16},
        {kSceneRedToBlue, 1, 128, 1},      // 128 - 128 = 0, clamped
        {kSceneRedToBlue, -1, 128, 128},
        {kSceneRedToBlue, 0, 128, 64},
        {kSceneHues, 0, 128, 1},           // round(0) = 0, raised to 1
        {kSceneHues, 0.5, 128, 32},
        {kSceneHues, 1, 128, 64},
        {kSceneHues, -0.5, 128, 96},       // 64 + 32
        {kSceneHues, -1, 128, 128},
        {kSceneHuesPositive, 0.5, 128, 32},
        {kSceneHuesNegative, -0.5, 128, 96},
        {kSceneShaded, 0.5, 128, 64},
        {kSceneShaded, 0, 128, 1},
    };
    for (const TCase& c : cases) EXPECT_EQ(SceneColourIndex(c.mode, c.v, c.n), c.index) << c.mode << " " << c.v;
}

TEST(SceneShading, OutlineValues) {
    EXPECT_EQ(SceneOutlineValue(kSceneHiddenLines, -0.3), 1.0);
    EXPECT_EQ(SceneOutlineValue(kSceneTwoColours, 0.5), 0.625);
    EXPECT_EQ(SceneOutlineValue(kSceneRedToBlue, -0.95), -1.0);  // clamped
    EXPECT_EQ(SceneOutlineValue(kSceneHues, 0.5), 0.25);
    EXPECT_EQ(SceneOutlineValue(kSceneHues, -0.125), 0.125);     // towards zero, not clamped
}

TEST(SceneShading, TheShadeIsTheCosineOfTheFaceToTheViewer) {
    const double c = 0.5, s = std::sqrt(3.0) / 2.0;  // a face tilted 60 degrees about x
    struct TCase {
        std::array<TPoint3D, 4> corners;
        double shade;
    };
    const TCase cases[] = {
        {{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}, 1.0},    // facing the viewer
        {{{{0, 0, 0}, {1, 0, 0}, {1, c, s}, {0, c, s}}}, 0.5},    // normal (0, -s, c): cos 60
        {{{{0, 0, 0}, {0.005, 0, 0}, {1, 0, 0}, {1, c, s}}}, 0.5},  // corner 2 on corner 1: 1, 3, 4
        {{{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, 1.0},    // no normal
        {{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}}, 1.0},    // collinear
    };
    for (const TCase& t : cases) EXPECT_NEAR(FaceShade(t.corners), t.shade, 1e-12);
}

TEST(SceneShading, FacesAreFilledFromTheFarthestToTheNearest) {
    EXPECT_EQ(FarToNearOrder({5.0, 9.0, 1.0, 7.0}), (std::vector<int>{2, 4, 1, 3}));
    EXPECT_TRUE(FarToNearOrder({}).empty());
}

}  // namespace
}  // namespace bw
