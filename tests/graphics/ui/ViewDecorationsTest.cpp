// What a view draws NOT-XOR over its model, on an image: drawn once it shows, drawn
// again at the same place it is gone, over white and over ink alike.
#include <gtest/gtest.h>

#include "graphics/ClipBox.h"
#include "graphics/ViewDrawing.h"
#include "graphics/ViewExtents.h"
#include "tests/graphics/ui/DrawFixture.h"

namespace bw {
namespace {

constexpr TIntRect kViewRect{0, 0, 120, 90};

class ViewDecorations : public test::ImageDrawing {
protected:
    ViewDecorations() : ImageDrawing(120, 90) {}
    void SetUp() override {
        ImageDrawing::SetUp();
        // Something of the model under the decorations.
        dc.FillRect({20, 20, 70, 60}, 1, 1);
        before = Drawn().copy();
    }

    QImage before;
    TViewState view = CreateViewState(kViewRect, false);
};

TEST_F(ViewDecorations, TheCrosshairDrawnTwiceLeavesTheImageAsItWas) {
    DrawCrossHair(view, dc, {40, 30});
    EXPECT_NE(Drawn(), before) << "drawn once it shows";
    test::Shot(Drawn(), "crosshair");
    DrawCrossHair(view, dc, {40, 30});
    EXPECT_EQ(Drawn(), before);
}

TEST_F(ViewDecorations, TheClipFrameDrawnTwiceLeavesTheImageAsItWas) {
    view.SetClipFrameStyle(kClipFrameGray);
    SetViewModelBox(view, {2, -3, 2, -1, 1, -1}, false);
    DrawClipFrame(view, dc, kViewRect);
    EXPECT_NE(Drawn(), before);
    test::Shot(Drawn(), "clip-frame");
    DrawClipFrame(view, dc, kViewRect);
    EXPECT_EQ(Drawn(), before);
}

}  // namespace
}  // namespace bw
