// The pixels of a window's surface taken out and put back, inside a drawing pass or not.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "graphics/DrawScopes.h"
#include "graphics/ui/DrawWidget.h"
#include "graphics/ui/WidgetImageSurface.h"
#include "tests/support/QtTestApplication.h"

namespace bw {
namespace {

class WidgetImageSurface : public ::testing::Test {
protected:
    WidgetImageSurface() {
        window.resize(60, 40);
        window.show();
        QCoreApplication::processEvents();
        window.RedrawPending();
        window.Surface().fill(0xFF102030u);
        window.Surface().setPixel(12, 7, 0xFFABCDEFu);
    }
    test::AppFirst appFirst_;
    TDrawWidget window;
    ui::TWidgetImageSurface surface{window};
};

TEST_F(WidgetImageSurface, ARectangleComesOutAndGoesBackWhereItIsPut) {
    TPixelImage block;
    ASSERT_TRUE(surface.ReadImage({10, 5, 20, 10}, block));
    EXPECT_EQ(block.width, 10);
    EXPECT_EQ(block.height, 5);
    EXPECT_EQ(block.At(2, 2), 0xFFABCDEFu);
    EXPECT_EQ(block.At(0, 0), 0xFF102030u);

    // Half of it, inside an open pass on the window's context.
    {
        const TDrawScope scope(&window.DrawContext());
        EXPECT_TRUE(surface.WriteImage(block, {2, 0, 6, 5}, {40, 30}));
    }
    EXPECT_EQ(window.Surface().pixel(40, 32), 0xFFABCDEFu);
    EXPECT_EQ(window.Surface().pixel(44, 32), 0xFF102030u) << "only the part";
    // Parts beyond the image are cut off; none at all writes nothing.
    EXPECT_TRUE(surface.WriteImage(block, {-5, 2, 3, 3}, {0, 0}));
    EXPECT_EQ(window.Surface().pixel(7, 0), 0xFFABCDEFu);
    EXPECT_FALSE(surface.WriteImage(block, {10, 0, 20, 5}, {0, 0}));
}

TEST_F(WidgetImageSurface, WhatLiesOutsideTheSurfaceReadsBlackAndAnEmptyRectangleNothing) {
    TPixelImage block;
    ASSERT_TRUE(surface.ReadImage({55, 35, 65, 45}, block));
    EXPECT_EQ(block.At(0, 0), 0xFF102030u);
    EXPECT_EQ(block.At(9, 9), 0xFF000000u);
    EXPECT_FALSE(surface.ReadImage({5, 5, 5, 10}, block));
}

}  // namespace
}  // namespace bw
