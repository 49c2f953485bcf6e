// The kit's sheet helpers over a grid core: the caption is stored and repainted only when
// it changes, and no grid means nothing happens.
#include <gtest/gtest.h>

#include "tables/grid/GridCore.h"
#include "tables/sheets/SheetHelpers.h"
#include "tests/tables/GridFakes.h"

namespace bw {
namespace {

TEST(SheetHelpers, TheCaptionRepaintsOnlyWhenItChanges) {
    TGridCore grid;
    test::RecordingRepaint repaint;
    grid.SetRepaint(&repaint);
    TGridHeading heading(grid);
    SetSheetCaption("Member 3", &heading);
    SetSheetCaption("Member 3", &heading);
    EXPECT_EQ(grid.Caption(), "Member 3");
    EXPECT_EQ(repaint.caption, 1);
    SetSheetCaption("Member 4", nullptr);
    EXPECT_EQ(grid.Caption(), "Member 3");
}

TEST(SheetHelpers, InvalidateWindowRepaintsTheGrid) {
    TGridCore grid;
    test::RecordingRepaint repaint;
    grid.SetRepaint(&repaint);
    EXPECT_EQ(InvalidateWindow(&grid), 1);
    EXPECT_EQ(repaint.all, 1);
    EXPECT_EQ(InvalidateWindow(nullptr), 0);
}

}  // namespace
}  // namespace bw
