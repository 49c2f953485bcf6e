// The Result window's sheets over an analysed cantilever: local joint components with
// global tips, the reaction totals, two rows per member, stresses by quantity, frequencies
// and periods, captions, the hidden capacity sheet and the member details stations.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/numbers/NumberFormat.h"
#include "core/units/UnitConversion.h"
#include "core/units/Units.h"
#include "results/MemberResultsSource.h"
#include "tables/grid/GridCore.h"
#include "tables/results/MemberDetailsRefresh.h"
#include "results/ResultKeyNames.h"
#include "tables/results/ResultWindowSheets.h"
#include "tests/analysis/AnalysisFixture.h"
#include "tests/tables/GridFakes.h"
#include "tests/tables/ListSheetSurface.h"

namespace bw {
namespace {

// Analyses a two-piece cantilever and compares what the Result window's grids show for it with
// beam theory. SetUp builds and solves the model and then builds the sheets; the tests read cells
// through Cell, turn shown text back into internal units with Value, and compare. The sheets
// follow the key in shown through source, so a test changes the case by assigning shown. Rows
// refreshes a grid before counting. The member details tests need two more steps first: size the
// stations, then call Pick to fill them.
constexpr double kLength = 4.0, kLoad = 10e3, kAxial = 50e3;
// Load directions as JointLoad takes them: 1 acts along global x, 2 along global y.
constexpr int kX = 1, kY = 2;

// Members are constructed in the order of their declaration: results is made from model and store,
// source from results, shown and numbers, and sheets last from source and stations. Moving one
// above something it is made from would hand it an object not yet constructed.
class ResultSheets : public test::AnalysisTest {
protected:
    // The assertion on the analysis ends SetUp when it fails, and GoogleTest then skips the test
    // body, so no test reads sheets that were not built.
    void SetUp() override {
        model.Initialise();
        // The analysis tests' beam with its elastic moduli, which the bending stresses read.
        test::AddStandardGroup(sections, {{{kPropMass, 60.0}, {kPropA, 7.6e-3}, {kPropIx, 1.2e-4}, {kPropIy, 9.0e-6},
                                     {kPropJ, 4.0e-7}, {kPropE, 200e9}, {kPropG, 80e9}, {kPropAsy, 3.0e-3},
                                     {kPropAsx, 4.5e-3}, {kPropZxt, 6.0e-4}, {kPropZxb, 6.0e-4},
                                     {kPropZyl, 9.0e-5}, {kPropZyr, 9.0e-5}}});
        // In SI units with millimetre deflections, so that every value is converted.
        InitUnits();
        SetUnitSet(2);
        // Two pieces along x, fixed at joint 1; case 1 pushes the tip down, case 2 pulls it.
        for (int i = 0; i <= 2; ++i) Joint(kLength * i / 2, 0, 0);
        // The joints stand at x = 0, 2 and 4 m (4 * i / 2). The chain makes member 1 from joint 1
        // to 2 and member 2 from joint 2 to 3.
        Chain(1, 3);
        Fix(1);
        // AddCase numbers the cases in the order of the calls, so these two lines fix the keys
        // used below: {0, 0, 1} is the load across the tip, {0, 0, 2} the pull along the members.
        JointLoad(AddCase(), 3, kY, -kLoad);
        JointLoad(AddCase(), 3, kX, kAxial);
        // The tip's own x axis is the global y axis.
        model.Joints.At(3).SetOrientation({0, 0, std::numbers::pi / 2});
        ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
        sheets.Build(surface, {}, false);
    }
    // The unit set is chosen by free functions and outlives the fixture, so it is reset here;
    // otherwise later tests in the same process would start in set 2.
    void TearDown() override { InitUnits(); }

    // A cell that cannot be read is reported with its sheet, row and column, and whatever the cell
    // then holds is returned, so the caller's own checks still run.
    TCellData Cell(int sheet, int row, int column) const {
        TCellData cell;
        EXPECT_TRUE(sheets.Grid(sheet)->Cells().GetTableCell(row, column, cell)) << sheet << " " << row << "," << column;
        return cell;
    }
    // The refresh comes first because tests change the key or the store directly; the count then
    // belongs to the present state and not to the last one shown.
    int Rows(int sheet) const {
        sheets.Grid(sheet)->RefreshRows(false);
        return sheets.Grid(sheet)->GetRowCount();
    }
    // A shown value back in internal units.
    static double Value(const std::string& text, double (*fromUser)(double)) { return fromUser(ParseReal(text)); }

    // Shown values with six decimals, so that they can be read back against theory.
    TNumericsFormat numbers{1, 0, 6};
    // The first number picks the kind of result, 0 for a load case and 1 for a mode shape; the
    // last is the number of the case or mode, counted from 1.
    ResultKey shown{0, 0, 1};
    TStoreResultsSource results{model, store};
    TResultSheetSource source{model, store, sections, results, shown, numbers, {}};
    // Pick fills these stations through RefreshMemberDetails, and the member details grid shows
    // the same object.
    TMemberStationTable stations;
    test::ListSheetSurface surface;
    // Declared mutable so that the const helpers Cell, Rows and grid can call it as a non-const
    // object.
    mutable TResultWindowSheets sheets{source, stations};
};

TEST_F(ResultSheets, ARotatedJointShowsItsOwnComponentsWithTheGlobalOnesInTheTips) {
    // End deflection of a cantilever from bending alone, PL^3 / 3EI. It is negative because the
    // load points down the global y axis.
    const double tip = -kLoad * kLength * kLength * kLength / (3 * EI());
    // Joint 3 turned a quarter about z: dx' is the global dy, dy' minus the global dx.
    const TCellData dxLocal = Cell(kDisplacementsSheet, 3, 3), dyLocal = Cell(kDisplacementsSheet, 3, 4);
    EXPECT_TRUE(test::Near(Value(dxLocal.Text, DeflectionFromUser), tip, 1e-3));
    EXPECT_NEAR(Value(dyLocal.Text, DeflectionFromUser), 0.0, 1e-9);
    // Searching backwards from position 0 can match at the very front alone, so this is a test for
    // a prefix. It must be fatal: the next line cuts off three characters and parses the rest as a
    // number.
    ASSERT_EQ(dxLocal.TipText.rfind("dx=", 0), 0u) << dxLocal.TipText;
    EXPECT_NEAR(Value(dxLocal.TipText.substr(3), DeflectionFromUser), 0.0, 1e-9);
    ASSERT_EQ(dyLocal.TipText.rfind("dy=", 0), 0u) << dyLocal.TipText;
    EXPECT_TRUE(test::Near(Value(dyLocal.TipText.substr(3), DeflectionFromUser), tip, 1e-3));
    // Joint 2 keeps global axes: cell and tip agree.
    const TCellData middle = Cell(kDisplacementsSheet, 2, 4);
    EXPECT_EQ(middle.TipText, "dy=" + middle.Text);
    EXPECT_EQ(Cell(kDisplacementsSheet, 3, 1).Text, "3");
    EXPECT_EQ(Rows(kDisplacementsSheet), 3);
}

TEST_F(ResultSheets, ReactionsEndWithTheBoldGlobalTotalOfTheLoad) {
    // Joint 1 is the sole support, yet three rows come before the total, as many as there are
    // joints.
    ASSERT_EQ(Rows(kReactionsSheet), 4);
    const int total = 4;
    EXPECT_EQ(Cell(kReactionsSheet, total, 1).Text, "Total");
    EXPECT_EQ(Cell(kReactionsSheet, total, 2).Text, "(Global)");
    const TCellData ry = Cell(kReactionsSheet, total, 4);
    ASSERT_EQ(ry.Text.rfind("Ry=", 0), 0u) << ry.Text;
    // The load is -10 kN in y, so the reactions must add up to +10 kN.
    EXPECT_TRUE(test::Near(Value(ry.Text.substr(3), ForceFromUser), kLoad, 1e-3));
    EXPECT_EQ(Cell(kReactionsSheet, total, 3).Text.rfind("Rx=", 0), 0u);
    EXPECT_EQ(Cell(kReactionsSheet, total, 5).Text.rfind("Rz=", 0), 0u);
    // The total covers the three forces; the columns after Rz stay empty in this row.
    for (int column = 6; column <= 8; ++column) EXPECT_EQ(Cell(kReactionsSheet, total, column).Text, "");
    for (int column = 1; column <= 8; ++column) {
        // Bold is reported both in the cell's data and in the look the grid works out for it, and
        // the two must agree.
        EXPECT_EQ(Cell(kReactionsSheet, total, column).State.Bold, 1) << column;
        EXPECT_TRUE(sheets.Grid(kReactionsSheet)->Cells().CellLook(total, column).Bold) << column;
    }
    // The support holds the load and its moment.
    EXPECT_TRUE(test::Near(Value(Cell(kReactionsSheet, 1, 4).Text, ForceFromUser), kLoad, 1e-3));
    // 10 kN at an arm of 4 m gives 40 kN m about the support.
    EXPECT_TRUE(test::Near(Value(Cell(kReactionsSheet, 1, 8).Text, MomentFromUser), kLoad * kLength, 1e-3));
    EXPECT_EQ(Cell(kReactionsSheet, 2, 1).State.Bold, 0);
}

TEST_F(ResultSheets, EachMemberHasARowPerEndWithItsEndJoint) {
    ASSERT_EQ(Rows(kMemberActionsSheet), 4);
    ASSERT_EQ(Rows(kMemberStressesSheet), 4);
    // These are actions on the member's ends, so the two ends of a member carry opposite shears,
    // and so do the two members where they meet. The moment is the load times the distance to the
    // tip: 10 kN * 4 m = 40 kN m in row 1, then -20 and +20 kN m on the two sides of joint 2, and
    // zero at the tip.
    struct Row {
        int row;
        const char* member;
        const char* joint;
        double shear, moment;  // Vy' and Mz' by statics
    } rows[] = {{1, "1", "1", kLoad, kLoad * kLength},
                {2, "1", "2", -kLoad, -kLoad * kLength / 2},
                {3, "2", "2", kLoad, kLoad * kLength / 2},
                {4, "2", "3", -kLoad, 0.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        for (int sheet : {kMemberActionsSheet, kMemberStressesSheet}) {
            EXPECT_EQ(Cell(sheet, r.row, 1).Text, r.member);
            EXPECT_EQ(Cell(sheet, r.row, 3).Text, r.joint);
        }
        // The tolerance is absolute, 10 N here and 10 N m for the moment. The tip moment is zero,
        // where a relative tolerance would leave no room for rounding.
        EXPECT_NEAR(Value(Cell(kMemberActionsSheet, r.row, 5).Text, ForceFromUser), r.shear, 1e-3 * kLoad);
        EXPECT_NEAR(Value(Cell(kMemberActionsSheet, r.row, 9).Text, MomentFromUser), r.moment, 1e-3 * kLoad);
    }
}

TEST_F(ResultSheets, StressesAtBothEndsFollowTheirQuantities) {
    shown = {0, 0, 2};  // the tip pulled along the members: N/A everywhere, no bending or shear
    // 50e3 N over 7.6e-3 m2 is about 6.58e6 Pa. It also sets the scale for the stresses that must
    // vanish: they may differ from zero by a thousandth of it.
    const double axial = kAxial / Property(kPropA);
    // Without bending, the four sums reduce to Sx' itself, so columns 10 to 14 show one size of
    // stress at both ends of both members. They are compared without their sign.
    for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        // Sbz' top and bot, Sby' left and right, Sy', Sz'.
        for (int column = 4; column <= 9; ++column)
            EXPECT_NEAR(Value(Cell(kMemberStressesSheet, row, column).Text, StressFromUser), 0.0, 1e-3 * axial)
                << column;
        // Sx', then the four sums of Sx' and a bending stress.
        for (int column = 10; column <= 14; ++column)
            EXPECT_TRUE(test::Near(std::abs(Value(Cell(kMemberStressesSheet, row, column).Text, StressFromUser)),
                                   axial, 1e-3))
                << column;
    }
}

TEST_F(ResultSheets, ATypedResultIsNeverStored) {
    // Both arrays are copied, not referenced; a reference would follow a change in the store and
    // the comparison below could never fail.
    const std::vector<float> before = store.SlotFor(shown)->memberActions;
    const std::vector<float> joints = store.SlotFor(shown)->displacements;
    const std::string shownText = Cell(kMemberActionsSheet, 1, 4).Text;
    sheets.Grid(kMemberActionsSheet)->RefreshRows(false);
    sheets.Grid(kDisplacementsSheet)->RefreshRows(false);
    sheets.Grid(kMemberActionsSheet)->Cells().StoreCell(1, 4, "123");
    sheets.Grid(kDisplacementsSheet)->Cells().StoreCell(1, 3, "5");
    EXPECT_EQ(store.SlotFor(shown)->memberActions, before);
    EXPECT_EQ(store.SlotFor(shown)->displacements, joints);
    // The cell is read again after the typing, which shows that the grid did not keep the typed
    // text either.
    EXPECT_EQ(Cell(kMemberActionsSheet, 1, 4).Text, shownText);
}

TEST_F(ResultSheets, DynamicsShowsFrequencyAndPeriodButNoPeriodWithoutAFrequency) {
    EXPECT_EQ(Rows(kDynamicsSheet), 0) << "no mode shapes yet";
    // Space for three modes of a model with three joints and two members; 0 means success. The
    // family must also be marked present, and the frequencies are then written straight into the
    // store without a dynamic analysis.
    ASSERT_EQ(store.AllocateFamily(ResultFamily::Modes, 3, 3, 2), 0);
    store.SetFamilyPresent(ResultFamily::Modes, 1);
    store.modeFrequencies = {4.0, 0.0, -1.0};
    ASSERT_EQ(Rows(kDynamicsSheet), 3);
    // The period is the inverse of the frequency, 1 / 4.0 = 0.25. Zero has no inverse and a
    // negative frequency no meaningful period, so those cells stay empty while the frequency
    // itself is still shown.
    struct Row {
        int row;
        std::string frequency, period;
    } rows[] = {{1, FormatReal(4.0, numbers), FormatReal(0.25, numbers)},
                {2, FormatReal(0.0, numbers), ""},
                {3, FormatReal(-1.0, numbers), ""}};
    for (const Row& r : rows) {
        EXPECT_EQ(Cell(kDynamicsSheet, r.row, 1).Text, std::to_string(r.row));
        EXPECT_EQ(Cell(kDynamicsSheet, r.row, 2).Text, r.frequency);
        EXPECT_EQ(Cell(kDynamicsSheet, r.row, 3).Text, r.period);
    }
}

TEST_F(ResultSheets, CaptionsAndRowsFollowTheShownCase) {
    ASSERT_EQ(store.AllocateFamily(ResultFamily::Modes, 1, 3, 2), 0);
    store.SetFamilyPresent(ResultFamily::Modes, 1);
    model.LoadCases.Case(1).Name = "Tip load";
    // SetUp adds two load cases, so the key for case 3 has no results. Its sheets are empty, and
    // the reactions then lose their total row as well.
    struct Case {
        ResultKey key;
        std::string caption;
        int displacements, reactions, members;
        std::string deflectionUnit;
    } cases[] = {
        {{0, 0, 1}, "Tip load", 3, 4, 4, DeflectionUnitText()},
        {{0, 0, 3}, "This load case has not been analyzed", 0, 0, 0, DeflectionUnitText()},
        // A mode shape is a displaced shape only: no reactions or member actions, no unit.
        {{1, 0, 1}, GetResultKeyName(model, {1, 0, 1}, true), 3, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        shown = c.key;
        // The unit under a column title depends on the kind of result, so the headers are renewed
        // after the key changes and before the column is read below.
        sheets.UpdateHeaders();
        EXPECT_EQ(Rows(kDisplacementsSheet), c.displacements);
        EXPECT_EQ(Rows(kReactionsSheet), c.reactions);
        EXPECT_EQ(Rows(kMemberActionsSheet), c.members);
        EXPECT_EQ(Rows(kMemberStressesSheet), c.members);
        // Tabs 1 to 4 are displacements, reactions, member actions and member stresses, which
        // share one caption for the shown key.
        for (int tab = 1; tab <= 4; ++tab) {
            sheets.UpdateCaption(tab);
            EXPECT_EQ(sheets.Grid(tab)->Caption(), c.caption) << tab;
        }
        TColumnInfo dx;
        ASSERT_TRUE(sheets.Grid(kDisplacementsSheet)->GetColumnInfo(3, dx));
        EXPECT_EQ(dx.Title, "dx'");
        EXPECT_EQ(dx.SecondLine, c.deflectionUnit);
    }
}

TEST_F(ResultSheets, AModeShapeShowsItsNormalisedValuesUnconverted) {
    ASSERT_EQ(store.AllocateFamily(ResultFamily::Modes, 1, 3, 2), 0);
    store.SetFamilyPresent(ResultFamily::Modes, 1);
    // Slots count from 0 while the key counts modes from 1, so slot 0 belongs to {1, 0, 1}. The
    // reference makes the writes below land in the store.
    std::vector<float>& shape = store.Family(ResultFamily::Modes).slots[0].displacements;
    // Six values per joint, three translations and then three rotations: joint 2 starts at index
    // 6, its dy is at 7 and its z rotation at 11. In the sheet they appear in columns 4 and 8.
    shape[6 * 1 + 1] = 1.0f;  // joint 2, dy: the largest translation
    shape[6 * 1 + 5] = 0.25f;  // joint 2, rotation about z
    shown = {1, 0, 1};
    // Treated as a length, 1.0 would be shown in millimetres as 1000.
    EXPECT_EQ(Cell(kDisplacementsSheet, 2, 4).Text, FormatReal(1.0, numbers));
    EXPECT_EQ(Cell(kDisplacementsSheet, 2, 8).Text, FormatReal(0.25, numbers));
    EXPECT_EQ(Cell(kDisplacementsSheet, 2, 4).TipText, "dy=" + FormatReal(1.0, numbers));
}

TEST_F(ResultSheets, TheCapacitySheetComesOnlyWithTheHiddenMode) {
    test::FakeSheetTable efficiency(1, 1), capacities(1, 1);
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        test::ListSheetSurface window;
        // A second set of sheets over the fixture's source, with a surface of its own, so the
        // fixture's sheets are not disturbed.
        TResultWindowSheets built(source, stations);
        built.Build(window, {&efficiency, &capacities}, hidden);
        EXPECT_EQ(window.SheetCount(), hidden ? 8 : 7);
        EXPECT_EQ(window.SheetTitle(7), "Design Efficiency");
        // A sheet that was not built has tab 0. The capacity sheet comes last, so hiding it shifts
        // no other tab.
        EXPECT_EQ(built.TabOf(kMemberCapacitiesSheet), hidden ? 8 : 0);
        if (hidden) {
            EXPECT_EQ(window.SheetTitle(8), "Member Capacities");
        }
    }
    const char* titles[] = {"Displacements", "Reactions", "Member Actions", "Member Stresses", "Member Details", "Dynamics"};
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(surface.SheetTitle(n), titles[n - 1]);
}

// The order matters in these tests: Resize sets the number of stations, Pick fills them for an
// entry and the shown key, and the cells can be read after that. After changing shown, call Pick
// again.
class MemberDetailsSheet : public ResultSheets {
protected:
    // The Plot window picks member 1 alone (the whole of the first piece) or nothing.
    void Pick(int entry) {
        // A negative entry names a member by its number, so -2 is member 2; 0 stands for no
        // selection.
        const TMemberDetailsRefresh refresh = RefreshMemberDetails(stations, model, store, entry, shown);
        // The flag tells the sheet whether the entry differs from the one before, which decides if
        // a sort survives.
        sheets.MemberDetailsChanged(refresh.newCase);
        grid().SetMessages(&messages);
    }
    TGridCore& grid() const { return *sheets.Grid(kMemberDetailsSheet); }
    double Moment(int row) const { return Value(Cell(kMemberDetailsSheet, row, 3).Text, MomentFromUser); }
    test::RecordingMessages messages;
};

TEST_F(MemberDetailsSheet, StationsSpanTheEntryAndTypedOnesMove) {
    ASSERT_TRUE(stations.Resize(9));
    Pick(-2);  // member 2: from mid-span to the tip, 2 m, moment P(2 - x)
    ASSERT_EQ(Rows(kMemberDetailsSheet), 9);
    // Nine stations make eight equal steps, so the positions rise by 1/8 of the entry's length.
    const char* positions[] = {"0.000", "0.125", "0.250", "0.375", "0.500", "0.625", "0.750", "0.875", "1.000"};
    const double half = kLength / 2;
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(Cell(kMemberDetailsSheet, i, 1).Text, positions[i - 1]);
        // The moment falls evenly to zero at the tip: 20 kN m at station 1, 10 kN m at station 5,
        // 0 at station 9.
        EXPECT_NEAR(std::abs(Moment(i)), kLoad * half * (9 - i) / 8, 1e-3 * kLoad);
    }

    // L/2 in x moves station 3 to the middle; its row alone changes.
    const std::string fourth = Cell(kMemberDetailsSheet, 4, 1).Text;
    // Column 2 takes a distance and column 1 the same place as a fraction. L is the length of the
    // entry, 2 m, so L/2 is 1 m and reads back as 0.500.
    ASSERT_TRUE(grid().Cells().StoreCell(3, 2, "L/2"));
    EXPECT_EQ(Cell(kMemberDetailsSheet, 3, 1).Text, "0.500");
    EXPECT_EQ(Cell(kMemberDetailsSheet, 3, 2).Text, FormatLength(half / 2, numbers));
    EXPECT_NEAR(std::abs(Moment(3)), kLoad * half / 2, 1e-3 * kLoad);
    EXPECT_EQ(Cell(kMemberDetailsSheet, 4, 1).Text, fourth);
    EXPECT_EQ(messages.beeps, 0);

    // Outside the entry: a beep and the station stays; no number: the grid is told why.
    std::string refused;
    for (const char* typed : {"1.2", "-0.1"}) {
        SCOPED_TRACE(typed);
        grid().Cells().StoreCell(5, 1, typed, &refused);
        // A number outside the entry is answered by the beep alone; the refusal text stays empty.
        EXPECT_EQ(refused, "");
        EXPECT_EQ(Cell(kMemberDetailsSheet, 5, 1).Text, "0.500");
    }
    // L*2 is 4 m on an entry of 2 m, the third value out of range after 1.2 and -0.1.
    grid().Cells().StoreCell(5, 2, "L*2");
    EXPECT_EQ(messages.beeps, 3);
    grid().Cells().StoreCell(5, 1, "nonsense", &refused);
    EXPECT_EQ(refused, "Undefined variable 'NONSENSE'");
    EXPECT_EQ(Cell(kMemberDetailsSheet, 5, 1).Text, "0.500");
    EXPECT_EQ(Cell(kMemberDetailsSheet, 3, 1).Text, "0.500") << "the typed station stays until the next refresh";
}

TEST_F(MemberDetailsSheet, CaptionsSayWhatIsMissing) {
    ASSERT_TRUE(stations.Resize(9));
    model.LoadCases.Case(1).Name = "Tip load";
    Pick(0);
    EXPECT_EQ(Rows(kMemberDetailsSheet), 0);
    sheets.UpdateCaption(kMemberDetailsSheet);
    EXPECT_EQ(grid().Caption(), "No member selected in Plot Window");
    Pick(-1);
    sheets.UpdateCaption(kMemberDetailsSheet);
    EXPECT_EQ(grid().Caption(), "Tip load - Member 1");
    EXPECT_EQ(sheets.TitleTail(kMemberDetailsSheet), " - Tip load - Member 1");
    EXPECT_EQ(sheets.TitleTail(kDynamicsSheet), "");
    // A case without results: no rows and nothing to say about the member.
    shown = {0, 0, 3};
    // The entry is the same as before, but the key now has no results, so the caption loses the
    // member too.
    Pick(-1);
    EXPECT_EQ(Rows(kMemberDetailsSheet), 0);
    sheets.UpdateCaption(kMemberDetailsSheet);
    EXPECT_EQ(grid().Caption(), "");
}

TEST_F(MemberDetailsSheet, ANewCaseDropsTheSort) {
    ASSERT_TRUE(stations.Resize(5));
    Pick(-1);
    grid().Sorting().SetSortable(true);
    // Sorts on the moment column in descending order.
    grid().Data().SortRange(3, false, true);
    ASSERT_TRUE(grid().Data().IsSorted());
    Pick(-1);
    EXPECT_TRUE(grid().Data().IsSorted()) << "the same entry and case keep it";
    // Another member counts as a new case for the sheet although the load case is unchanged.
    Pick(-2);
    EXPECT_FALSE(grid().Data().IsSorted());
}

}  // namespace
}  // namespace bw
