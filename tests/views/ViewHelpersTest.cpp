// The views of the application's list, by kind: their drawing contexts, rectangles,
// palettes and view states, and the refresh and validation of them all.
#include <gtest/gtest.h>

#include "graphics/Colours.h"
#include "graphics/RecordingContext.h"
#include "views/ViewList.h"
#include "views/ViewPoints.h"

namespace bw {
namespace {

// The tests tell one state from another by its address, so the point it projects to is of no
// account.
class FakeState : public TViewProjection {
public:
    int ProjectionType() const override { return 1; }
    TScreenPoint ProjectToScreen(int, const TPoint3D&) const override { return {}; }
};

// Keeps the areas it is asked to draw again.
class InvalidatedContext : public TRecordingContext {
public:
    // A null rectangle is kept as four -1s, so a call for the whole area stays apart from a real
    // rectangle. The flag starts true and turns false for good at the first call without erasing;
    // with no call at all it is still true, so it means something only beside the list of
    // rectangles.
    void Invalidate(const TIntRect* rect, bool erase) override {
        invalidated.push_back(rect ? *rect : TIntRect{-1, -1, -1, -1});
        erased = erased && erase;
    }
    std::vector<TIntRect> invalidated;
    bool erased = true;
};

class FakeView : public TViewSurface {
public:
    explicit FakeView(int kind) : kind_(kind) {}
    int WindowKind() const override { return kind_; }
    TDrawTarget* DrawContext() override { return &context; }
    // The right edge carries the kind, so a rectangle taken from the wrong view shows up: 30 + 3
    // gives the 33 expected of kLoadWindow below.
    TIntRect DrawRect() const override { return {1, 2, 30 + kind_, 40}; }
    void UpdateNow() override { ++updates; }
    void Invalidate() override { ++wholeInvalidations; }
    const TViewProjection* ViewState() const override { return &state; }
    const TPaletteColourTable* GdiObject() const override { return kind_ == kPlotWindow ? &palette : nullptr; }

    InvalidatedContext context;
    FakeState state;
    TPaletteColourTable palette;
    int updates = 0;
    int wholeInvalidations = 0;

private:
    int kind_;
};

// Counts what the validation marks as valid.
class ValidatedContext : public TRecordingContext {
public:
    void Validate(const TIntRect* rect) override { validated.push_back(rect ? *rect : TIntRect{-1, -1, -1, -1}); }
    std::vector<TIntRect> validated;
};

class ViewHelpers : public ::testing::Test {
protected:
    // The list is shared by the whole program and is given the addresses of this fixture's
    // members. They are already built when this body runs, and the destructor empties the list
    // before they go, so the next test starts without them.
    ViewHelpers() {
        for (FakeView* v : {&frame, &load, &plot}) ApplicationViewList().Add(v, v->WindowKind());
    }
    ~ViewHelpers() override { ApplicationViewList().Clear(); }
    FakeView frame{kFrameWindow}, load{kLoadWindow}, plot{kPlotWindow};
};

TEST_F(ViewHelpers, EachKindGivesItsViewsContextRectangleAndPalette) {
    EXPECT_EQ(GetViewByKind(kLoadWindow), &load);
    EXPECT_EQ(GetViewDrawContext(kFrameWindow), &frame.context);
    EXPECT_EQ(GetViewDrawContext(kReportWindow), nullptr);
    TIntRect rect;
    GetViewRect(rect, kLoadWindow);
    EXPECT_EQ(rect, (TIntRect{1, 2, 33, 40}));
    // No view of this kind is listed, and the variable still holds Load's values from the call
    // before, so the empty result shows that it is reset.
    GetViewRect(rect, kDataWindow);
    EXPECT_EQ(rect, TIntRect{});
    EXPECT_EQ(GetViewGdiObject(kPlotWindow), &plot.palette);
    // Null for two different reasons: Frame is listed but has no palette, and Calc is not listed
    // at all.
    EXPECT_EQ(GetViewGdiObject(kFrameWindow), nullptr);
    EXPECT_EQ(GetViewGdiObject(kCalcWindow), nullptr);
    ApplicationViewList().Activate(kPlotWindow);
    EXPECT_EQ(GetActiveViewKind(), kPlotWindow);
}

TEST_F(ViewHelpers, RedrawTakesTheDrawingRectangleOrTheWholeWindow) {
    RedrawModelViews(true);
    for (FakeView* v : {&frame, &load, &plot}) {
        EXPECT_EQ(v->context.invalidated, std::vector<TIntRect>{v->DrawRect()}) << v->WindowKind();
        EXPECT_TRUE(v->context.erased);
        EXPECT_EQ(v->wholeInvalidations, 0);
    }
    // With false the request goes to the view's own Invalidate and not to its context.
    RedrawView(kLoadWindow, false);
    EXPECT_EQ(load.wholeInvalidations, 1);
    EXPECT_EQ(frame.wholeInvalidations + plot.wholeInvalidations, 0);
    RedrawView(kDataWindow, true);  // no window of the kind: nothing
    RedrawView(kReportWindow, false);
    // One rectangle for each of the three views, all from the first call; the later calls added
    // none.
    EXPECT_EQ(frame.context.invalidated.size() + load.context.invalidated.size() + plot.context.invalidated.size(), 3u);
}

TEST_F(ViewHelpers, ViewStatesNameTheirWindowKind) {
    EXPECT_EQ(ViewKindOf(&frame.state), kFrameWindow);
    EXPECT_EQ(ViewKindOf(&load.state), kLoadWindow);
    EXPECT_EQ(ViewKindOf(&plot.state), kPlotWindow);
    // A state that belongs to no listed view gives kPlotWindow, as null does, so that answer alone
    // does not prove that the state is Plot's.
    const FakeState other;
    EXPECT_EQ(ViewKindOf(&other), kPlotWindow);
    EXPECT_EQ(ViewKindOf(nullptr), kPlotWindow);
}

TEST_F(ViewHelpers, RefreshAndValidationReachEveryListedView) {
    EXPECT_EQ(RefreshAllViews(), 3);
    // Each is drawn again, not only what already waited to be drawn.
    EXPECT_EQ(frame.wholeInvalidations + load.wholeInvalidations + plot.wholeInvalidations, 3);

    class ValidatingView : public FakeView {
    public:
        ValidatingView() : FakeView(kDataWindow) {}
        TDrawTarget* DrawContext() override { return &validating; }
        ValidatedContext validating;
    } data;
    TViewSurface drawsNothing;
    ApplicationViewList().Add(&data, kDataWindow);
    ApplicationViewList().Add(&drawsNothing, kCalcWindow);
    // The fixture's three views and the two added here make 5, so a plain TViewSurface counts too.
    // The rectangle is the context's own: the view's DrawRect would begin at 1, 2.
    EXPECT_EQ(ValidateAllViews(), 5);
    // The whole drawing rectangle of its context, with the context current meanwhile.
    EXPECT_EQ(data.validating.validated, (std::vector<TIntRect>{{0, 0, 640, 480}}));
}

}  // namespace
}  // namespace bw
