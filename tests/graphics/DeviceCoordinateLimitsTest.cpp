// Device coordinate limits: on the systems that draw at 16-bit coordinates a screen
// takes only coordinates strictly inside +/-32767 and clamps to that range; printers,
// pictures and the other systems take any.
#include <gtest/gtest.h>

#include <cstdint>

#include "graphics/RecordingContext.h"
#include "tests/graphics/SixteenBitSystem.h"

namespace bw {
namespace {

TEST(DeviceCoordinateLimits, ScreensOfSixteenBitSystemsTestStrictlyAndClamp) {
    struct Case {
        TIntPoint p;
        bool inRange;
        TIntPoint clamped;
    } cases[] = {
        {{32766, 0}, true, {32766, 0}},         {{32767, 0}, false, {32767, 0}},
        {{0, -32767}, false, {0, -32767}},      {{-32766, 32766}, true, {-32766, 32766}},
        {{-40000, 100}, false, {-32767, 100}},  {{100, 70000}, false, {100, 32767}},
        {{INT32_MIN, INT32_MAX}, false, {-32767, 32767}},
    };
    TRecordingContext dc;
    const test::SixteenBitSystem system;
    for (const Case& c : cases) {
        EXPECT_EQ(dc.PointInScreenRange(c.p), c.inRange) << c.p.x << " " << c.p.y;
        EXPECT_EQ(dc.ClampPointToScreenRange(c.p), c.clamped) << c.p.x << " " << c.p.y;
    }
    EXPECT_EQ(dc.ClampToScreenRange(32767), 32767);
    EXPECT_EQ(dc.ClampRectToScreenRange({-40000, -5, 40000, 32768}), (TIntRect{-32767, -5, 32767, 32767}));
}

TEST(DeviceCoordinateLimits, PrintersPicturesAndWideSystemsTakeAnyCoordinate) {
    const TIntPoint far{-40000, 100};
    const TIntRect wide{-40000, -5, 40000, 32768};
    auto expectUnlimited = [&](const TDrawTarget& dc, const char* what) {
        EXPECT_TRUE(dc.PointInScreenRange(far)) << what;
        EXPECT_TRUE(dc.PointInScreenRange({INT32_MAX, INT32_MIN})) << what;
        EXPECT_EQ(dc.ClampPointToScreenRange(far), far) << what;
        EXPECT_EQ(dc.ClampRectToScreenRange(wide), wide) << what;
    };
    {
        const test::SixteenBitSystem system;
        TRecordingContext printer;
        printer.SetPrinting(true);
        expectUnlimited(printer, "printing");
        TRecordingContext picture;
        picture.SetPictureMode(true);
        expectUnlimited(picture, "picture");
    }
    // Systems of kinds 1, 2 and 5 draw at 32-bit coordinates; every other kind at 16-bit ones.
    const struct {
        int kind;
        bool limited;
    } kinds[] = {{1, false}, {2, false}, {5, false}, {3, true}, {4, true}, {0, true}, {9, true}};
    for (const auto& k : kinds) {
        const test::SystemOfKind system(k.kind);
        TRecordingContext screen;
        EXPECT_EQ(screen.LimitsCoordinates(), k.limited) << k.kind;
        if (!k.limited) expectUnlimited(screen, "wide system");
    }
}

}  // namespace
}  // namespace bw
