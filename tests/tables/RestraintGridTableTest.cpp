// The lateral restraints grid: positions move between their neighbours, the ends stay
// put, and a type an end may not take beeps and changes nothing.
#include "tables/data/RestraintGridTable.h"

#include <gtest/gtest.h>

#include "core/numbers/NumberFormat.h"
#include "model/design/RestraintPoints.h"
#include "platform/SystemInfo.h"
#include "tests/tables/DataSheetFixture.h"

namespace bw::test {
namespace {

constexpr TNumericsFormat kNumbers{};
using C = TRestraintGridTable;

// A 6 m member restrained at 2 m and 4 m, lengths shown in metres.
class RestraintGrid : public DataSheetTest {
protected:
    RestraintGrid() : grid(points, kNumbers), soundScope(sound) {
        points.Reset(6.0);
        points.InsertPoint(2, RestraintType::Partial, RestraintType::Lateral, 2.0);
        points.InsertPoint(3, RestraintType::Full, RestraintType::Full, 4.0);
    }
    // Typed as the grid's editor hands the text over; why it was refused.
    std::string Type(int row, int column, const std::string& text) {
        TCellData cell;
        cell.Text = text;
        grid.StoreCellStyle(row, column, cell);
        return cell.Refusal;
    }
    std::string Shown(int row, int column) {
        TCellData cell;
        grid.GetCellStyle(row, column, cell);
        return cell.Text;
    }

    TRestraintPointList points;
    C grid;
    plat::HeadlessSystemSound sound;
    plat::ScopedService<plat::SystemSound> soundScope;
};

TEST_F(RestraintGrid, ShowsEachPointsPositionAndTypes) {
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(Shown(2, C::kPositionColumn), FormatLength(2.0, kNumbers));
    EXPECT_EQ(Shown(2, C::kTopColumn), "Partial");
    EXPECT_EQ(Shown(2, C::kBottomColumn), "Lateral");
    TCellData first;
    grid.GetCellStyle(1, C::kPositionColumn, first);
    EXPECT_EQ(first.State.Enabled, 0) << "the start does not move";
    TChoiceList choices;
    ASSERT_EQ(grid.GetChoiceList(2, C::kTopColumn, choices), 1);
    EXPECT_EQ(choices.Join(), "Full\nPartial\nLateral\nContinuous\nFull+Rot.\nPartial+Rot.\nUnrestrained\n");
}

TEST_F(RestraintGrid, APositionMovesOnlyBetweenItsNeighbours) {
    struct Case {
        const char* text;
        double position;
    };
    // Equal to the next point's position is accepted; beyond it the point stays.
    for (const Case& c : {Case{"3", 3.0}, Case{"4", 4.0}, Case{"4.5", 4.0}, Case{"0", 0.0}, Case{"-1", 0.0}}) {
        EXPECT_EQ(Type(2, C::kPositionColumn, c.text), "");
        EXPECT_DOUBLE_EQ(points.GetPosition(2), c.position) << c.text;
    }
    EXPECT_EQ(sound.beeps, 0) << "a position out of bounds is refused silently";
}

TEST_F(RestraintGrid, AnEndsPositionBeepsAndANonNumberIsRefusedWithItsReason) {
    EXPECT_EQ(Type(4, C::kPositionColumn, "5"), "");
    EXPECT_EQ(sound.beeps, 1);
    EXPECT_DOUBLE_EQ(points.GetPosition(4), 6.0);
    EXPECT_NE(Type(3, C::kPositionColumn, "abc"), "");
    EXPECT_DOUBLE_EQ(points.GetPosition(3), 4.0);
}

TEST_F(RestraintGrid, LateralAtAnEndBeepsAndAtAnInnerPointIsSet) {
    for (int end : {1, 4}) {
        Type(end, C::kTopColumn, "Lateral");
        EXPECT_EQ(points.GetType(end, RestraintFlange::Top), RestraintType::Full);
    }
    EXPECT_EQ(sound.beeps, 2);
    Type(3, C::kTopColumn, "L");
    Type(3, C::kBottomColumn, "Partial+Rot.");
    EXPECT_EQ(points.GetType(3, RestraintFlange::Top), RestraintType::Lateral);
    EXPECT_EQ(points.GetType(3, RestraintFlange::Bottom), RestraintType::PartialRotational);
    Type(3, C::kTopColumn, "full");
    EXPECT_EQ(sound.beeps, 3) << "a whole name is matched exactly";
    EXPECT_EQ(points.GetType(3, RestraintFlange::Top), RestraintType::Lateral);
}

}  // namespace
}  // namespace bw::test
