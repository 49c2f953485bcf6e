// What leaves the model view, on the shared view over a portal frame: the printed page,
// the picture Copy puts on the clipboard and the geometry Shift with Copy exports.
#include <gtest/gtest.h>

#include "graphics/RecordingContext.h"
#include "platform/Clipboard.h"
#include "platform/KeyState.h"
#include "resources/CommandIds.h"
#include "tests/shell/ui/ModelViewFixture.h"
#include "views/GeometryExport.h"

namespace bw {
namespace {

using ModelViewOutput = test::ModelViewFixture;

TEST_F(ModelViewOutput, PrintingIntoAPageKeepsTheWindowsRectangleAndStalesTheCache) {
    auto view = Make(kFrameWindow);
    TViewState& state = *view->State();
    view->UpdateJointScreenPositions();
    const TIntRect drawing = state.DrawingRect(), viewRect = state.ViewRect();
    const TScreenPoint before = view->Points().JointPositionInView(3, kFrontView);

    TRecordingContext page({0, 0, 3000, 2000}, 300);
    page.SetPrinting(true);
    view->Output().DrawIntoPage(page, {0, 0, 3000, 2000});
    EXPECT_FALSE(page.ops.empty()) << "the model went onto the page";
    EXPECT_EQ(state.DrawingRect(), drawing);
    EXPECT_EQ(state.ViewRect(), viewRect);
    EXPECT_TRUE(view->Points().ViewChanged(kFrontView));

    // The window draws where it did before.
    ApplyPendingViewExtents(state);
    view->UpdateJointScreenPositions();
    EXPECT_EQ(view->Points().JointPositionInView(3, kFrontView).x, before.x);
    EXPECT_EQ(view->Points().JointPositionInView(3, kFrontView).y, before.y);
}

}  // namespace
}  // namespace bw
