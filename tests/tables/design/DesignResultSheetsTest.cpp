// The Result window's design sheets: the Design Efficiency cells from the design records and
// the Member Capacities columns from the checkers' stores, per design code.
#include "design/codes/as4100/AS4100Checker.h"
#include "tests/tables/design/DesignSheetFixture.h"

namespace bw::test {
namespace {

// Column kOverall is also the base of the check kinds: kind k stands in column kOverall + k. Kind
// 0 is the overall result itself, and the 18 kinds of AS4100 end in column 26.
constexpr int kBest = 5, kGoverning = 6, kConstraints = 7, kOverall = 8;
constexpr TRgb8 kRed{255, 0, 0};

using DesignEfficiencySheet = DesignSheetTest;

// Eight columns are common to the codes with a layout, and each check kind adds one: 8 + 18 = 26
// for AS4100, 8 + 12 = 20 for the other three. Code 9 has no layout and gets no columns.
TEST_F(DesignEfficiencySheet, ColumnsFollowTheCodesCheckKinds) {
    const struct {
        int code, columns;
        const char* overall;
        const char* ninth;
    } layouts[] = {{DesignCode::AS4100, 8 + 18, "Overall", "Bending (Major Section)"},
                   {DesignCode::AIJ, 8 + 12, "Efficiency", "Major Bending"},
                   {DesignCode::ASD, 8 + 12, "Efficiency", "Major Bending"},
                   {DesignCode::User, 8 + 12, "Efficiency", "Major Bending"},
                   {9, 0, "", ""}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.code);
        BindResults<TDesignEfficiencyTable>(layout.code);
        ASSERT_EQ(grid.GetColumnInfoCount(), layout.columns);
        if (!layout.columns) continue;
        EXPECT_EQ(Heading(kGoverning), "Governing Load Case");
        EXPECT_EQ(Heading(kOverall), layout.overall);
        EXPECT_EQ(UnitLine(kOverall), "%");
        EXPECT_EQ(Heading(9), layout.ninth);
        // The last kind must have a heading too, which a column count larger than the list of
        // names would miss.
        EXPECT_EQ(Heading(layout.columns).empty(), false);
    }
}

// Row 2 has no results, so the cells taken from them read as hyphens from the first kind, column
// 9, to the last, column 26. A zero would look like a check that found no load at all.
TEST_F(DesignEfficiencySheet, AnEntryNeverCheckedShowsHyphens) {
    BindResults<TDesignEfficiencyTable>(DesignCode::AS4100);
    ASSERT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(Text(1, 2), "1,2");
    EXPECT_EQ(Text(1, 4), "310UB40.4");
    for (int column : {kBest, kGoverning, kConstraints, kOverall, 9, 26}) EXPECT_EQ(Text(2, column), "-") << column;
    // The two summary cells keep their background even when they have nothing to show; the cells
    // of the single kinds have none.
    EXPECT_TRUE(Look(2, kConstraints).HasBackColour);
    EXPECT_TRUE(Look(2, kOverall).HasBackColour);
    EXPECT_FALSE(Look(2, 9).HasBackColour);
}

// A constraint has failed when its bit is set in CheckedConstraints but not in PassedConstraints.
// One never checked counts neither as passed nor as failed.
TEST_F(DesignEfficiencySheet, ConstraintsAndEfficienciesOverTheLimitAreRed) {
    BindResults<TDesignEfficiencyTable>(DesignCode::AS4100);
    TDesignRecord& passed = Record(1);
    passed.CheckedConstraints = SetBit32(SetBit32(0, 0, true), 1, true);
    passed.PassedConstraints = SetBit32(SetBit32(0, 0, true), 1, true);
    TDesignRecord& failed = Record(2);
    failed.CheckedConstraints = SetBit32(SetBit32(SetBit32(0, 0, true), 1, true), 3, true);
    failed.PassedConstraints = 0;
    EXPECT_EQ(Text(1, kConstraints), "All Passed");
    EXPECT_FALSE(Look(1, kConstraints).HasTextColour);
    // Bits 0, 1 and 3 are checked and none has passed, yet the cell says 2: bit 0 does not count
    // as a constraint of its own.
    EXPECT_EQ(Text(2, kConstraints), "2 Failed");
    EXPECT_EQ(Look(2, kConstraints).TextColour, kRed);

    // Kind 1 at 100 %, kind 2 at 101 %, both governed by the load case.
    for (int k : {0, 1, 2}) {
        // The loop gives kind 0 and kind 2 the value 101 and kind 1 the value 100. Each also gets
        // its bit in RecordedChecks; kind 3 gets neither and stays a hyphen. Red starts above 100,
        // so exactly 100 keeps the normal colour.
        Record(1).UpdateGoverning(k, k == 1 ? 100 : 101, 0, 1, 1);
        Record(1).RecordedChecks = SetBit32(Record(1).RecordedChecks, k, true);
    }
    EXPECT_EQ(Text(1, kOverall + 1), "100");
    EXPECT_FALSE(Look(1, kOverall + 1).HasTextColour);
    EXPECT_EQ(Text(1, kOverall + 2), "101");
    EXPECT_EQ(Look(1, kOverall + 2).TextColour, kRed);
    // The fixture's only load case is named "Dead", so both the governing column and the tip of a
    // kind's cell have to turn the recorded case into that name.
    EXPECT_EQ(Text(1, kGoverning), "Dead");
    EXPECT_EQ(Look(1, kOverall + 2).TipText, "Gov. case: Dead");
    EXPECT_EQ(Text(1, kOverall + 3), "-") << "a kind not checked";
}

// A check that could not be worked out is named, in red, never shown as a number; an
// entry whose check failed with no case recorded (all of them left out) reads as not
// checked, its constraints included.
TEST_F(DesignEfficiencySheet, AnIncompleteCheckIsAFailureAndNothingCheckedIsNoPass) {
    BindResults<TDesignEfficiencyTable>(DesignCode::AS4100);
    for (int k : {0, 9}) {
        // 32767 is kept for a check without a usable result and reads as "Incomplete", while 32766
        // is still an ordinary number. Kinds 0 and 9 show that the overall column and a single
        // kind follow the same rule.
        Record(1).UpdateGoverning(k, 32767, 0, 1, 1);
        Record(1).RecordedChecks = SetBit32(Record(1).RecordedChecks, k, true);
    }
    Record(1).UpdateGoverning(3, 32766, 0, 1, 1);
    Record(1).RecordedChecks = SetBit32(Record(1).RecordedChecks, 3, true);
    for (int column : {kOverall, kOverall + 9}) {
        EXPECT_EQ(Text(1, column), "Incomplete") << column;
        EXPECT_EQ(Look(1, column).TextColour, kRed) << column;
    }
    EXPECT_EQ(Text(1, kOverall + 3), "32766") << "a finite ratio stays a number";

    TDesignRecord& leftOut = Record(2);
    leftOut.CheckedConstraints = SetBit32(SetBit32(0, 0, true), 1, true);
    leftOut.PassedConstraints = leftOut.CheckedConstraints;
    // CheckFailed alone hides the constraints here, although both bits have passed. Taking the
    // flag away below, with nothing else changed, brings "All Passed" back.
    leftOut.CheckFailed = 1;
    for (int column : {kConstraints, kOverall, kOverall + 1}) EXPECT_EQ(Text(2, column), "-") << column;
    leftOut.CheckFailed = 0;
    EXPECT_EQ(Text(2, kConstraints), "All Passed") << "only the constraints were asked for";
}

TEST_F(DesignEfficiencySheet, TheBestSectionShowsOnceAutoDesignFoundOne) {
    BindResults<TDesignEfficiencyTable>(DesignCode::AS4100);
    int g = 0, s = 0;
    // The lookup fills s before g, while SectionRef takes g before s. Swapping them would compile,
    // as both are int.
    ASSERT_TRUE(FindSectionByName(context.sections, "250UB25.7", s, g));
    Record(1).BestSection = SectionRef{g, s};
    // A best section in the record is not enough: the cell stays a hyphen until bit 0 of
    // DesignFlags says that there is one to show.
    EXPECT_EQ(Text(1, kBest), "-");
    Record(1).DesignFlags = SetBit32(0, 0, true);
    EXPECT_EQ(Text(1, kBest), "250UB25.7");
}

// UseCode changes the model only. The columns change when FollowCode runs, so the table already
// attached to the grid goes from 26 columns to 20 and then to none without being bound again.
TEST_F(DesignEfficiencySheet, ANewCodeRebuildsTheColumns) {
    TDesignEfficiencyTable& table = BindResults<TDesignEfficiencyTable>(DesignCode::AS4100);
    ASSERT_EQ(grid.GetColumnInfoCount(), 26);
    UseCode(DesignCode::ASD);
    table.FollowCode(grid);
    EXPECT_EQ(grid.GetColumnInfoCount(), 20);
    UseCode(5);
    table.FollowCode(grid);
    EXPECT_EQ(grid.GetColumnInfoCount(), 0) << "BS5950 has no layout";
}

using MemberCapacitiesSheet = DesignSheetTest;

// The first four columns are common, and the code's own capacities start at column 5. For the user
// code that is the whole list, so its fifth heading is also its last.
TEST_F(MemberCapacitiesSheet, ColumnsFollowTheCode) {
    const struct {
        int code, columns;
        const char* fifth;
        const char* last;
    } layouts[] = {{DesignCode::AS4100, 27, "øMsx", "Zey"},
                   {DesignCode::AIJ, 11, "F", "biglamda"},
                   {DesignCode::ASD, 12, "Fbxt", "Fa"},
                   {DesignCode::User, 5, "F", "F"},
                   {9, 0, "", ""}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.code);
        // BindResults keeps the first table it makes and casts it to the type asked for. Another
        // code may be bound again and again, but a second kind of table in the same test would
        // make the cast throw.
        BindResults<TMemberCapacitiesTable>(layout.code);
        ASSERT_EQ(grid.GetColumnInfoCount(), layout.columns);
        if (!layout.columns) continue;
        EXPECT_EQ(Heading(4), "Trial");
        EXPECT_EQ(UnitLine(4), "Section");
        EXPECT_EQ(Heading(5), layout.fifth);
        EXPECT_EQ(Heading(layout.columns), layout.last);
    }
    BindResults<TMemberCapacitiesTable>(DesignCode::AS4100);
    EXPECT_EQ(UnitLine(5), MomentUnitText());
    EXPECT_EQ(UnitLine(8), ForceUnitText());
    EXPECT_EQ(UnitLine(23), "kf");
    EXPECT_EQ(UnitLine(24), "C/N/S");
}

TEST_F(MemberCapacitiesSheet, AS4100ValuesAreFactoredFromTheStore) {
    BindResults<TMemberCapacitiesTable>(DesignCode::AS4100);
    // The checker's store is where the sheet gets its values, so the test writes there directly.
    // Binding has to come first, since it sets the code and sizes the design results for the
    // model's members.
    auto& checker = dynamic_cast<TAS4100Checker&>(checkers.For(DesignCode::AS4100));
    TAS4100Capacities* c = checker.Capacities(1);
    ASSERT_NE(c, nullptr);
    c->Msx = 200e3f;  // 200 kNm
    c->Mbx = 150e3f;
    c->Nt = 1000e3f;
    c->classX = 2;
    c->classY = 3;
    c->kf = 0.95f;
    EXPECT_EQ(Text(1, 4), "310UB40.4") << "the record's section";
    // The store holds nominal values and the sheet shows them times 0.9: a moment of 200 kNm reads
    // as 180 and the tension of 1000 kN further down as 900.
    EXPECT_NEAR(Value(1, 5, kMomentUnits), 180e3, 1.0);
    EXPECT_EQ(Text(1, 7), "-") << "no moment modification factor stored yet";
    c->alphaM = 1.5f;
    // Column 7 also divides by alphaM: 0.9 x 150 / 1.5 = 90 kNm. That is why the cell has to stay
    // a hyphen while alphaM is zero.
    EXPECT_NEAR(Value(1, 7, kMomentUnits), 0.9 * 150e3 / 1.5, 1.0);
    EXPECT_NEAR(Value(1, 10, kForceUnits), 900e3, 1.0);
    EXPECT_EQ(Text(1, 23), FormatReal(0.95, context.numbers));
    // Section classes 1, 2 and 3 read as C, N and S. Columns 24 and 26 take theirs from classX and
    // classY separately, and the change to class 1 below shows at once because the cell is read
    // from the store each time.
    EXPECT_EQ(Text(1, 24), "N");
    EXPECT_EQ(Text(1, 26), "S");
    c->classX = 1;
    EXPECT_EQ(Text(1, 24), "C");
}

}  // namespace
}  // namespace bw::test
