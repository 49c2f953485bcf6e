/*
 * Checks the list of views and the window layouts, first apart and then together. The list is
 * tested for positions, kinds and the active window, and the layout function against a table of
 * rectangles. The last test joins them: ApplyLayout gets each placement through a KindView, which
 * passes the question on to LayoutRectOfKind, and the result is read from the FakeFrame attached
 * to that view. Frames are therefore attached and views listed before a layout is applied.
 */
#include <gtest/gtest.h>

#include "views/ViewList.h"
#include "views/WindowLayouts.h"
#include "tests/views/FakeFrame.h"

namespace bw {
namespace {

class KindView : public TViewSurface {
public:
    explicit KindView(int kind) : kind_(kind) {}
    int WindowKind() const override { return kind_; }
    // The answer is true for a minimised window as well; the code in the placement tells the two
    // cases apart.
    bool LayoutRect(int layout, const TIntRect& client, TLayoutPlacement& out) const override {
        out = LayoutRectOfKind(kind_, layout, client);
        return true;
    }

private:
    int kind_;
};

TEST(ViewList, EntriesByPositionAndKind) {
    TViewList list;
    KindView frame(kFrameWindow), data(kDataWindow), second(kFrameWindow);
    list.Add(&frame, kFrameWindow);
    list.Add(&data, kDataWindow);
    list.Add(&second, kFrameWindow);
    EXPECT_EQ(list.GetCount(), 3);
    // Positions count from 1, so 0 and 4, one past the last of three, both give null.
    EXPECT_EQ(list.GetAt(0), nullptr);
    EXPECT_EQ(list.GetAt(1), &frame);
    EXPECT_EQ(list.GetAt(3), &second);
    EXPECT_EQ(list.GetAt(4), nullptr);
    EXPECT_EQ(list.ViewOfKind(kFrameWindow), &frame);  // the first of its kind
    EXPECT_EQ(list.ViewOfKind(kPlotWindow), nullptr);

    test::FakeFrame f;
    // The frame has to be attached before the activation, which is passed on to it and counted
    // there.
    data.SetFrame(&f);
    list.Activate(kDataWindow);
    EXPECT_EQ(list.ActiveKind(), kDataWindow);
    EXPECT_EQ(f.activations, 1);
    list.Activate(kPlotWindow);  // no such window: nothing changes
    EXPECT_EQ(list.ActiveKind(), kDataWindow);
    // Removing the active view leaves no window active; neither of the two that remain takes over.
    list.Remove(&data);
    EXPECT_EQ(list.ActiveKind(), kNoWindow);
    EXPECT_EQ(list.GetCount(), 2);
}

// Client area 0,0 - 1001,601. Rectangles worked by hand.
TEST(WindowLayouts, EachWindowInEachLayout) {
    // Odd sizes make the rounding visible: thirds of 1001 fall at 333 and 667, quarters at 250,
    // 500 and 750. In layout 1 Frame ends at 501 while Load begins at 500, so the two overlap by
    // one.
    const TIntRect c{0, 0, 1001, 601};
    struct Case {
        int kind, layout, code;
        TIntRect rect;
    } cases[] = {
        // Start-up: the pictures in thirds of the upper half, the sheets in quarters below.
        {kFrameWindow, 0, kPlaceNormal, {0, 0, 333, 300}},
        {kLoadWindow, 0, kPlaceNormal, {333, 0, 667, 300}},
        {kPlotWindow, 0, kPlaceNormal, {667, 0, 1001, 300}},
        {kDataWindow, 0, kPlaceNormal, {0, 300, 250, 601}},
        {kResultWindow, 0, kPlaceNormal, {250, 300, 500, 601}},
        {kCalcWindow, 0, kPlaceNormal, {500, 300, 750, 601}},
        {kReportWindow, 0, kPlaceNormal, {750, 300, 1001, 601}},
        {kFrameWindow, 1, kPlaceNormal, {0, 0, 501, 301}},
        {kFrameWindow, 2, kPlaceMinimised, {}},
        {kDataWindow, 1, kPlaceNormal, {0, 300, 1001, 601}},
        {kDataWindow, 3, kPlaceMinimised, {}},
        {kLoadWindow, 1, kPlaceNormal, {500, 0, 1001, 301}},
        {kLoadWindow, 4, kPlaceNormal, {500, 0, 1001, 301}},
        {kResultWindow, 2, kPlaceNormal, {0, 300, 1001, 601}},
        {kResultWindow, 1, kPlaceMinimised, {}},
        {kPlotWindow, 1, kPlaceMinimised, {}},
        {kPlotWindow, 2, kPlaceNormal, {0, 0, 501, 301}},
        {kPlotWindow, 3, kPlaceNormal, {0, 0, 501, 301}},
        {kCalcWindow, 3, kPlaceNormal, {0, 300, 1001, 601}},
        {kCalcWindow, 2, kPlaceMinimised, {}},
        {kReportWindow, 4, kPlaceNormal, {0, 300, 1001, 601}},
        {kReportWindow, 1, kPlaceMinimised, {}},
    };
    for (const Case& k : cases) {
        const TLayoutPlacement p = LayoutRectOfKind(k.kind, k.layout, c);
        EXPECT_EQ(p.code, k.code) << "kind " << k.kind << " layout " << k.layout;
        // A minimised window is judged by its code alone, which is why the table leaves its
        // rectangle empty.
        if (k.code != kPlaceMinimised) {
            EXPECT_EQ(p.rect, k.rect) << "kind " << k.kind << " layout " << k.layout;
        }
    }
    // Halves truncate toward zero on an offset area too.
    EXPECT_EQ(FrameLayoutRect(1, TIntRect{10, 10, 21, 31}).rect, (TIntRect{10, 10, 16, 21}));
}

TEST(ViewList, ApplyLayoutKeepsARowFreeForMinimisedWindows) {
    TViewList list;
    KindView frame(kFrameWindow), data(kDataWindow), load(kLoadWindow);
    test::FakeFrame ff, fd, fl;
    frame.SetFrame(&ff);
    data.SetFrame(&fd);
    load.SetFrame(&fl);
    list.Add(&frame, kFrameWindow);
    list.Add(&data, kDataWindow);
    list.Add(&load, kLoadWindow);

    // Editing: nobody minimised, the whole area is shared out.
    list.ApplyLayout(1, TIntRect{0, 0, 1000, 600}, 20);
    // In this layout the table above has Result and Plot minimised, but they are not in this list,
    // so no row is taken off the 600.
    EXPECT_EQ(fd.placement.code, kPlaceNormal);
    EXPECT_EQ(fd.placement.rect, (TIntRect{0, 300, 1000, 600}));
    EXPECT_EQ(ff.placement.rect, (TIntRect{0, 0, 500, 300}));

    // Result: Frame and Data go to the minimised row, so Load's quarter is of 580.
    list.ApplyLayout(2, TIntRect{0, 0, 1000, 600}, 20);
    EXPECT_EQ(ff.placement.code, kPlaceMinimised);
    EXPECT_EQ(fd.placement.code, kPlaceMinimised);
    // Two windows are minimised but a single row is taken off: 600 - 20 = 580, and half of it is
    // 290. Two rows would have given 280.
    EXPECT_EQ(fl.placement.rect, (TIntRect{500, 0, 1000, 290}));
}

}  // namespace
}  // namespace bw
