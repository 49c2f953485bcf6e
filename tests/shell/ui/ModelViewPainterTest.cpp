// How the model view draws, on the shared view over a portal frame: the screen paint
// fills the background once under the axes, a page or a copied picture has none, and the
// captioned pass of the Load and Plot windows lays a window's own layer over the members.
#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/DrawScopes.h"
#include "graphics/FontTable.h"
#include "graphics/RecordingContext.h"
#include "tests/shell/ui/ModelViewFixture.h"
#include "views/DrawHelpers.h"

namespace bw {
namespace {

// Drawing goes into a recording context, so a test can search the list of operations afterwards
// instead of comparing pixels.
class ModelViewPainter : public test::ModelViewFixture {
protected:
    // Runs `draw` in a pass on `dc`, as the view's state's context, the view's own put back.
    static void OnContext(BWThreeDView& view, TRecordingContext& dc, const std::function<void()>& draw) {
        // The screen context is kept so that the view can go on drawing to its window after the
        // pass. It is held as a pointer to const, hence the cast when it is handed back.
        TViewState& state = *view.State();
        const TDrawTarget* screen = state.DrawContext();
        state.SetDrawContext(&dc);
        {
            // The inner block ends the draw scope on `dc` before the view's state is pointed back
            // at the screen.
            const TDrawScope scope(&dc);
            draw();
        }
        state.SetDrawContext(const_cast<TDrawTarget*>(screen));
    }
    // A fill counts as background when its rectangle equals the whole client rectangle, so a
    // smaller filled shape is not mistaken for one.
    static long Backgrounds(const BWThreeDView& view, const TRecordingContext& dc) {
        return std::count_if(dc.ops.begin(), dc.ops.end(), [&](const TDrawOp& op) {
            return op.kind == TDrawOp::Kind::FillRectColour && op.rect == view.ClientRect();
        });
    }
};

TEST_F(ModelViewPainter, TheBackgroundIsFilledOnceOnTheScreenAndNeverOnAPageOrAPicture) {
    auto view = Make(kFrameWindow);
    TRecordingContext painted(view->ClientRect());
    OnContext(*view, painted, [&] { view->Painter().Paint(painted); });
    EXPECT_EQ(Backgrounds(*view, painted), 1) << "under the axes, not again under the model";
    // Stops here on an empty recording, since front() of an empty list is undefined.
    ASSERT_FALSE(painted.ops.empty());
    EXPECT_EQ(painted.ops.front().kind, TDrawOp::Kind::FillRectColour);
    EXPECT_GE(painted.OpsOf(TDrawOp::Kind::Line).size(), 3u) << "the members";

    struct PassCase {
        bool printing;
        bool picture;
        long backgrounds;
    };
    // DrawModel called by itself on the screen fills one background of its own. The single fill
    // counted after Paint therefore shows that the two do not add up to 2.
    for (const PassCase c : {PassCase{false, false, 1}, PassCase{true, false, 0}, PassCase{false, true, 0}}) {
        TRecordingContext dc(view->ClientRect());
        dc.SetPrinting(c.printing);
        dc.SetPictureMode(c.picture);
        OnContext(*view, dc, [&] { view->DrawModel(dc); });
        EXPECT_EQ(Backgrounds(*view, dc), c.backgrounds) << c.printing << c.picture;
        if (!c.picture) {
            EXPECT_GE(dc.OpsOf(TDrawOp::Kind::Line).size(), 3u) << c.printing;
        }
    }
}

TEST_F(ModelViewPainter, TheCaptionedPassLaysTheWindowsLayerOverTheMembersAndKeepsTheFont) {
    auto view = Make(kLoadWindow);
    TViewState& state = *view->State();
    SetProjectionType(state, k3DView);
    // The projection has just changed, so the joint points kept from the front view must be worked
    // out again before the model is drawn.
    view->Points().SetAllViewsChanged();
    TFontSpec font = InitFontSpec();
    // A size unlike a new context's font is needed: with the default font, a pass that merely
    // reset the font would still satisfy the last check.
    font.pointSize = 17;
    for (const bool printing : {false, true}) {
        TRecordingContext dc(view->ClientRect());
        dc.SetPrinting(printing);
        SetDrawingFontSpec(dc, font);
        const TFontSpec before = GetDrawingFontSpec(dc);
        ASSERT_NE(before, GetDrawingFontSpec(TRecordingContext(view->ClientRect()))) << "a font of its own";
        std::size_t layerAt = 0;
        int layers = 0;
        OnContext(*view, dc, [&] {
            view->Painter().DrawCaptionedModel(dc, "The caption", [&](const TModelScene&) {
                ++layers;
                // Taken just before FrameRect records its operation, so it is that operation's
                // index. With 40 operations recorded so far, layerAt is 40, dc.ops[40] is the
                // frame and 0 to 39 came before it.
                layerAt = dc.ops.size();
                dc.FrameRect({1, 2, 3, 4});
            });
        });
        // Had the layer not run, layerAt would still be 0 and the checks below would say nothing
        // about order.
        ASSERT_EQ(layers, 1) << printing;
        const auto caption = std::find_if(dc.ops.begin(), dc.ops.end(),
                                          [](const TDrawOp& op) { return op.text == "The caption"; });
        EXPECT_EQ(caption != dc.ops.end(), !printing) << "a page has no caption";
        // Counts lines ahead of the layer's index. Three is a lower bound, one for each member of
        // the portal, because other parts of the drawing may add lines.
        const long membersBefore = std::count_if(dc.ops.begin(), dc.ops.begin() + long(layerAt),
                                                 [](const TDrawOp& op) { return op.kind == TDrawOp::Kind::Line; });
        EXPECT_GE(membersBefore, 3) << printing;
        // Guards the indexing below, and shows that the layer's frame reached this same context.
        ASSERT_LT(layerAt, dc.ops.size());
        if (!printing) {
            EXPECT_EQ(dc.ops[layerAt].clip, GetViewDrawRect(state)) << "under the drawing rectangle";
        }
        EXPECT_EQ(GetDrawingFontSpec(dc), before) << printing;
    }
}

}  // namespace
}  // namespace bw
