/*
 * Checks which repaint requests reach the recording fake behind a grid, and as what rectangle.
 * Requests go through the grid's repaints object, which passes them on at once, gathers them
 * between a deferred begin and end, or holds them while updates are locked. The fake adds up what
 * it is sent, so a test empties it before the part it measures. Later counts in a test then
 * include the earlier ones.
 */
#include "tables/grid/GridRepaints.h"

#include <gtest/gtest.h>

#include "tests/tables/GridFakes.h"

namespace bw {
namespace {

using test::GridFixture;

TEST(GridRedraw, DeferredRequestsGiveOneRepaintAtTheEnd) {
    GridFixture f(3, 2);
    f.repaint = {};
    f.grid.Repaints().RedrawTableRow(2);
    ASSERT_EQ(f.repaint.cells.size(), 1u);
    EXPECT_EQ(f.repaint.cells[0].Left, 0);
    EXPECT_EQ(f.repaint.cells[0].Right, 2);
    f.grid.Repaints().BeginDeferredRepaint();
    f.grid.Repaints().RedrawCell(1, 1);
    f.grid.Repaints().RedrawAll();
    // Still the 1 of the table row sent before the deferral began; the two requests since are
    // held.
    EXPECT_EQ(f.repaint.Count(), 1);
    f.grid.Repaints().EndDeferredRepaint();
    // The cell and the whole grid asked for separately come out as a single whole-grid repaint.
    EXPECT_EQ(f.repaint.all, 1);
    f.grid.Repaints().BeginDeferredRepaint();
    f.grid.Repaints().EndDeferredRepaint();
    EXPECT_EQ(f.repaint.all, 1);
}

TEST(GridRedraw, WholeRowsColumnsAndTheTableTakeTheirHeaderCells) {
    GridFixture f(4, 3);
    struct Case {
        TGridRange range;
        // In the order top, left, bottom, right, with header row and column 0 counted. On this 4 x
        // 3 grid Rows(2, 3) is sent as 2, 0, 3, 3, while a plain cell range gets no headers.
        test::RecordingRepaint::Rect sent;
    } cases[] = {
        {TGridRange::CellsRange(2, 2, 3, 3), {2, 2, 3, 3}},
        {TGridRange::Rows(2, 3), {2, 0, 3, 3}},
        {TGridRange::Columns(1, 2), {0, 1, 4, 2}},
        {TGridRange::Table(), {0, 0, 4, 3}},
    };
    for (const auto& c : cases) {
        f.repaint = {};
        f.grid.Repaints().Redraw(c.range);
        ASSERT_EQ(f.repaint.cells.size(), 1u);
        const auto& sent = f.repaint.cells[0];
        EXPECT_EQ(sent.Top, c.sent.Top) << static_cast<int>(c.range.Kind);
        EXPECT_EQ(sent.Left, c.sent.Left) << static_cast<int>(c.range.Kind);
        EXPECT_EQ(sent.Bottom, c.sent.Bottom) << static_cast<int>(c.range.Kind);
        EXPECT_EQ(sent.Right, c.sent.Right) << static_cast<int>(c.range.Kind);
    }
    // Table rows and definitions that are not shown ask for nothing.
    f.repaint = {};
    f.table.Hide(2);
    f.grid.RefreshRows(false);
    f.repaint = {};
    f.grid.Repaints().RedrawTableRow(2);
    f.grid.Repaints().RedrawTableCell(2, 1);
    // The table has three columns, so there is no definition 9 to find.
    f.grid.Repaints().RedrawTableColumn(9);
    f.grid.Repaints().Redraw(TGridRange());
    EXPECT_EQ(f.repaint.Count(), 0);
}

TEST(GridRedraw, LockedRequestsRepaintTheGridOnceWhenUnlockedAndDropTheCaption) {
    GridFixture f(3, 2);
    f.repaint = {};
    TGridRepaints& repaints = f.grid.Repaints();
    repaints.SetUpdatesLocked(true);
    repaints.RedrawCell(1, 1);
    repaints.RedrawGridColumn(2);
    repaints.RedrawCaption();
    EXPECT_EQ(f.repaint.Count(), 0);
    repaints.SetUpdatesLocked(false);
    EXPECT_EQ(f.repaint.all, 1);
    // A caption request made under the lock is lost, not postponed: whoever needs the caption
    // redrawn has to ask again after unlocking.
    EXPECT_EQ(f.repaint.caption, 0);
    // Nothing asked while locked: unlocking repaints nothing.
    repaints.SetUpdatesLocked(true);
    repaints.SetUpdatesLocked(false);
    EXPECT_EQ(f.repaint.all, 1);
    repaints.RedrawCaption();
    EXPECT_EQ(f.repaint.caption, 1);
}

}  // namespace
}  // namespace bw
