// The printed result listings of the summary, read back cell by cell: a cantilever of two
// members analysed for real, in kilonewtons, kilonewton-metres, millimetres and radians.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "core/numbers/NumberFormat.h"
#include "core/units/UnitConversion.h"
#include "core/units/Units.h"
#include "model/records/ModelSelection.h"
#include "print/ui/ListingReport.h"
#include "print/ui/PrintOptions.h"
#include "tests/analysis/AnalysisFixture.h"
#include "tests/support/DisplayUnits.h"
#include "tests/support/ListingRecorder.h"
#include "tests/support/QtTestApplication.h"

namespace bw {
namespace {

using Cell = test::TCellRecordingWriter::Cell;
// Direction numbers for JointLoad; the sign of the load gives its sense, so -kLoad along kY points
// down.
constexpr int kX = 1, kY = 2;
constexpr double kLength = 4.0;     // m, in two members of 2 m
constexpr double kLoad = 10e3;      // N down at the tip: case 1 "Tip load"
constexpr double kPull = 20e3;      // N along the member at the tip: case 2 "Pull"
constexpr double kTipTurn = std::numbers::pi / 6;  // the tip's own axes, turned about z
constexpr double kRightAngle = std::numbers::pi / 2;
// Printed as a heading of its own, so the tests find it among Headings() and by LineOf.
const std::string kNotAnalysed = "This load case has not been analyzed";

// Builds a cantilever with joints at 0, 2 and 4 m, fixed at joint 1, and prints its report into a
// recorder of cells. A test sets the options, calls Print, finds a heading with LineOf and reads
// the rows at fixed distances below it. Text columns count from 1; a cell in column -1 is a rule
// line.
class ResultListings : public test::AppFirst, public test::AnalysisTest {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        // The display units are shared by the program: first the defaults, then the factors the
        // expected numbers need. A stored value is multiplied by its factor, so 10e3 N prints as
        // 10 kN and 0.001 m as 1 mm.
        InitUnits();
        ASSERT_TRUE(test::UseDisplayUnit(kForceUnits, 1e-3));
        ASSERT_TRUE(test::UseDisplayUnit(kMomentUnits, 1e-3));
        ASSERT_TRUE(test::UseDisplayUnit(kDeflectionUnits, 1e3));
        ASSERT_TRUE(test::UseDisplayUnit(kRotationUnits, 1.0));
        // The product is formed before the division and in floating point, so i = 1 gives 2.0 m.
        for (int i = 0; i <= 2; ++i) Joint(kLength * i / 2, 0, 0);
        Chain(1, 3);
        Fix(1);
        // Member 2 stays without a label, so that the listings show both a filled and a blank
        // label.
        model.Members.At(1).Label = "Girder";
        // The support's own x axis is the global y axis; the tip's is turned 30 degrees.
        model.Joints.At(1).SetOrientation({0, 0, kRightAngle});
        model.Joints.At(3).SetOrientation({0, 0, kTipTurn});
        // The order counts: the tests select "Tip load" as slot 1 and "Pull" as slot 2.
        const int tip = AddCase(), pull = AddCase();
        model.LoadCases.Case(tip).Name = "Tip load";
        model.LoadCases.Case(pull).Name = "Pull";
        JointLoad(tip, 3, kY, -kLoad);
        JointLoad(pull, 3, kX, kPull);
        // Only the result tables: no model data, no loads.
        options.structure = options.loads = false;
    }
    // Puts the default units back, or the factors set here would carry over into later tests.
    void TearDown() override { InitUnits(); }

    // The third case is added after the run, so it exists in the model but has no results. A
    // failed assertion leaves this helper alone, not the test that called it.
    void AnalyseWithAThirdCaseLeftUnanalysed() {
        ASSERT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
        model.LoadCases.Case(AddCase()).Name = "Later";
    }
    // Clears the earlier selection first, so that exactly the listed slots are on. A static case
    // has its own number as slot; its nonlinear results lie at kNonlinearSlotBase plus that
    // number.
    void SelectSlots(std::initializer_list<int> slots) {
        options.slotSelected.fill(false);
        for (int s : slots) options.SelectSlot(s, true);
    }
    // Mode shapes by hand: their values are normalised, any numbers serve.
    void GiveModes(const std::vector<double>& frequencies) {
        const int modes = static_cast<int>(frequencies.size());
        // The slots must exist before values are written into them, hence an assertion that ends
        // the helper when the allocation does not return 0.
        ASSERT_EQ(store.AllocateFamily(ResultFamily::Modes, modes, model.Joints.Count(), model.Members.Count()), 0);
        store.SetFamilyPresent(ResultFamily::Modes, 1);
        store.modeFrequencies = frequencies;
        // Modes count from 1 and slots from 0. A joint takes six values, so joint 3 starts at 6 *
        // 2 = 12. Every mode gets the same single displacement.
        for (int m = 1; m <= modes; ++m)
            store.Family(ResultFamily::Modes).slots[m - 1].displacements[6 * 2] = 1.0f;  // joint 3, global dx
    }

    // The whole report laid out on A4 through the cell recorder.
    const test::TCellRecordingWriter& Print() {
        // The keys are gathered anew at each call, since a test may have analysed the model or
        // added modes since the fixture was built. The returned writer belongs to `report`: the
        // next Print replaces it, and references from the call before are then dangling.
        keys = PrintResultKeys(model, store);
        report = std::make_unique<TListingReport>(source, TFontSpec{}, [](TListingContent& c) {
            return std::make_unique<test::TCellRecordingWriter>(c, TFontSpec{});
        });
        test::LayOutOnA4(report->Writer());
        // The cast holds because the factory above makes this very type of writer.
        return static_cast<const test::TCellRecordingWriter&>(report->Writer());
    }
    // A missing heading is reported but does not stop the test, as a function that returns a value
    // cannot use ASSERT. The -1000 keeps the lines counted from it, such as -998 for the first
    // row, clear of the listing.
    static int LineOf(const test::TCellRecordingWriter& cells, const std::string& heading) {
        const Cell* cell = cells.Find(heading);
        EXPECT_NE(cell, nullptr) << heading;
        return cell ? cell->line : -1000;
    }
    // Blank cells are not recorded, so a row can give fewer texts than its table has columns: a
    // linear case gives three under the five headings of the settings table.
    static std::vector<std::string> Texts(const test::TCellRecordingWriter& cells, int line) {
        std::vector<std::string> out;
        for (const Cell& c : cells.Line(line)) out.push_back(c.text);
        return out;
    }
    // The line of a table below `heading` whose first column is `first`.
    static int RowOf(const test::TCellRecordingWriter& cells, const std::string& heading, const std::string& first) {
        // The column headings stand one line below the heading and the rows start at two. The
        // first match wins, so in a table by member this would find a joint's first case.
        for (int line = LineOf(cells, heading) + 2; line < LineOf(cells, heading) + 40; ++line)
            if (cells.At(line, 1) == first) return line;
        ADD_FAILURE() << first << " under " << heading;
        return -1000;
    }
    // An empty cell fails here with its place, rather than passing for a number.
    static double Number(const test::TCellRecordingWriter& cells, int line, int column) {
        const std::string text = cells.At(line, column);
        EXPECT_FALSE(text.empty()) << "line " << line << " column " << column;
        return ParseReal(text);
    }
    // Rule lines, in order.
    static std::vector<int> Rules(const test::TCellRecordingWriter& cells) {
        // The cells are taken in the order they were written, so back() of the result is the last
        // rule of the report.
        std::vector<int> out;
        for (const Cell& c : cells.cells)
            if (c.column == -1) out.push_back(c.line);
        return out;
    }

    // The tests rely on the defaults they leave alone; by member, for one, is on until a test
    // turns it off.
    TPrintOptions options;
    TNumericsFormat numbers{1, 0, 6};
    std::vector<ResultKey> keys;
    // Built once with the fixture, while the tests change the options and Print fills the keys
    // afterwards, so it has to see these members and not copies of them. It is declared after them
    // because members are initialised in the order of declaration.
    TListingSource source{model, store, sections, numbers, options, keys, 1};
    // Declared last and so destroyed first, before the source it was built from.
    std::unique_ptr<TListingReport> report;
};

TEST_F(ResultListings, AnOrientedJointPrintsInItsOwnAxesWhileTheSumsStayGlobal) {
    AnalyseWithAThirdCaseLeftUnanalysed();
    // One table per case, so that each heading carries the name of its case and RowOf cannot pick
    // the row of another one.
    options.byMember = false;
    options.memberActions = false;
    SelectSlots({1, 2});
    const test::TCellRecordingWriter& cells = Print();

    // The column headings, italic, primed: the values are in each joint's own axes.
    const int heading = LineOf(cells, "Joint Displacements (mm,rad) Tip load");
    EXPECT_EQ(Texts(cells, heading + 1),
              (std::vector<std::string>{"Joint", "Label", "dx'", "dy'", "dz'", "Øx'", "Øy'", "Øz'"}));
    // The joint number and label are set to the left, the six values to the right.
    for (const Cell& c : cells.Line(heading + 1)) {
        EXPECT_EQ(c.style, TListingWriter::kItalic) << c.text;
        EXPECT_EQ(c.alignment, c.column <= 2 ? TListingWriter::kLeft : TListingWriter::kRight) << c.text;
    }

    // Tip load: the tip moves down by P L^3 / 3EI and turns by P L^2 / 2EI; in the tip's
    // axes, turned 30 degrees about z, the fall has components -sin 30 and -cos 30.
    const double fall = kLoad * std::pow(kLength, 3) / (3 * EI()), turn = -kLoad * kLength * kLength / (2 * EI());
    // A global vector (x, y) reads x c + y s and -x s + y c in the tip's axes. The fall (0, -fall)
    // becomes (-fall s, -fall c), and the stretch (d, 0) becomes (d c, -d s).
    const double s = std::sin(kTipTurn), c = std::cos(kTipTurn);
    // `expected` is in newtons, metres and radians and `unit` takes it to the printed unit.
    // Columns 3 to 5 are the components along x', y' and z', 6 to 8 those about them. Column 8
    // needs no sine or cosine, since the joints are turned about z itself. The support moment is
    // 10 kN times 4 m, 40 kN-m; under Pull the support holds back with 20 kN along global -x,
    // which is its own +y.
    struct Value {
        std::string heading, joint;
        int column;
        double expected, unit;
    } values[] = {
        {"Joint Displacements (mm,rad) Tip load", "3", 3, -fall * s, 1e3},
        {"Joint Displacements (mm,rad) Tip load", "3", 4, -fall * c, 1e3},
        {"Joint Displacements (mm,rad) Tip load", "3", 8, turn, 1.0},
        // Pull: the tip stretches by T L / EA along global x.
        {"Joint Displacements (mm,rad) Pull", "3", 3, kPull * kLength / (200e9 * 7.6e-3) * c, 1e3},
        {"Joint Displacements (mm,rad) Pull", "3", 4, -kPull * kLength / (200e9 * 7.6e-3) * s, 1e3},
        // The support, turned a quarter: its x is global y, its y global -x.
        {"Joint Reactions (kN,kN-m) Tip load", "1", 3, kLoad, 1e-3},
        {"Joint Reactions (kN,kN-m) Tip load", "1", 4, 0.0, 1e-3},
        {"Joint Reactions (kN,kN-m) Tip load", "1", 8, kLoad * kLength, 1e-3},
        {"Joint Reactions (kN,kN-m) Pull", "1", 3, 0.0, 1e-3},
        {"Joint Reactions (kN,kN-m) Pull", "1", 4, kPull, 1e-3},
    };
    for (const Value& v : values) {
        SCOPED_TRACE(v.heading + " joint " + v.joint + " column " + std::to_string(v.column));
        EXPECT_TRUE(test::Near(Number(cells, RowOf(cells, v.heading, v.joint), v.column), v.expected * v.unit, 1e-4, 0.1));
    }

    // The sums are the stored global totals: the applied load, turned back.
    struct Sum {
        // Pull gives Rx = -20 kN here although the support's own row shows +20 in column 4: the
        // sums do not follow the joint's axes.
        std::string heading;
        double rx, ry;
    } sums[] = {{"Sum of Reactions (kN,kN-m) Tip load", 0.0, kLoad}, {"Sum of Reactions (kN,kN-m) Pull", -kPull, 0.0}};
    for (const Sum& sum : sums) {
        SCOPED_TRACE(sum.heading);
        // This table has no column headings: Rx, Ry and Rz follow directly below its heading, with
        // the name in column 1 and the value in column 2.
        const int line = LineOf(cells, sum.heading);
        EXPECT_EQ(cells.At(line + 1, 1), "Rx");
        EXPECT_EQ(cells.At(line + 2, 1), "Ry");
        EXPECT_EQ(cells.At(line + 3, 1), "Rz");
        EXPECT_TRUE(test::Near(Number(cells, line + 1, 2), sum.rx * 1e-3, 1e-4, 0.1));
        EXPECT_TRUE(test::Near(Number(cells, line + 2, 2), sum.ry * 1e-3, 1e-4, 0.1));
        EXPECT_TRUE(test::Near(Number(cells, line + 3, 2), 0.0, 1e-4, 0.1));
        EXPECT_EQ(cells.Line(line + 3)[0].alignment, TListingWriter::kRight);
    }
}

TEST_F(ResultListings, EveryMemberHasTwoLinesOfEndActionsWithItsLabelOnTheSecond) {
    AnalyseWithAThirdCaseLeftUnanalysed();
    options.byMember = false;
    // Leaves the member actions as the one table of results. The slots are not chosen, so the
    // default selection applies.
    options.deflections = options.reactions = false;
    const test::TCellRecordingWriter& cells = Print();
    const int heading = LineOf(cells, "Member Actions (kN,kN-m) Tip load");
    EXPECT_EQ(Texts(cells, heading + 1),
              (std::vector<std::string>{"Member", "Px'", "Vy'", "Vz'", "Tx'", "My'", "Mz'"}));
    // Lines of member 1 (labelled) and member 2 (not): the bending moment falls from P L at
    // the support to 0 at the tip.
    struct Line {
        // `offset` counts from the heading. The moments are 40 and 20 kN-m at the ends of member
        // 1, then 20 and 0 for member 2, because 2 m of the 4 m arm are left at the middle joint.
        int offset;
        std::string first;
        double moment;
    } lines[] = {{2, "1", kLoad * kLength}, {3, "(Girder)", kLoad * kLength / 2},
                 {4, "2", kLoad * kLength / 2}, {5, "", 0.0}};
    for (const Line& l : lines) {
        SCOPED_TRACE(l.offset);
        const int line = heading + l.offset;
        EXPECT_EQ(cells.At(line, 1), l.first);
        // The second line of a member without a label has no first cell, which leaves the six
        // actions alone.
        EXPECT_EQ(cells.Line(line).size(), l.first.empty() ? 6u : 7u);
        // Magnitudes only: the actions at the two ends of a member may differ in sign. Column 7 is
        // Mz' and column 3 is Vy', which is 10 kN all along the cantilever.
        EXPECT_TRUE(test::Near(std::fabs(Number(cells, line, 7)), l.moment * 1e-3, 1e-4, 0.1));
        EXPECT_TRUE(test::Near(std::fabs(Number(cells, line, 3)), kLoad * 1e-3, 1e-4, 0.1));
        EXPECT_EQ(cells.Line(line).back().alignment, TListingWriter::kRight);
    }
    EXPECT_EQ(cells.Line(heading + 3)[0].alignment, TListingWriter::kLeft);
    EXPECT_EQ(Rules(cells).back(), heading + 6);
}

TEST_F(ResultListings, ByMemberAJointsCasesStandTogetherUnderOneHeading) {
    AnalyseWithAThirdCaseLeftUnanalysed();
    // Case 3 is selected on purpose: its rows are then missing for want of results, not for want
    // of selection.
    SelectSlots({1, 2, 3});
    const test::TCellRecordingWriter& cells = Print();
    // The sums stay separate for each case even by member. The heading of the member actions ends
    // in a blank, which has to be kept in each search for it.
    EXPECT_EQ(cells.Headings(), (std::vector<std::string>{
                                    "Analysis Settings",
                                    "Joint Displacements (mm,rad)",
                                    "Joint Reactions (kN,kN-m)",
                                    "Sum of Reactions (kN,kN-m) Tip load",
                                    "Sum of Reactions (kN,kN-m) Pull",
                                    "Member Actions (kN,kN-m) ",
                                }));
    // The unanalysed third case has no rows; each row names its case in column 3.
    const int displacements = LineOf(cells, "Joint Displacements (mm,rad)");
    EXPECT_EQ(Texts(cells, displacements + 1),
              (std::vector<std::string>{"Joint", "Label", "Load Case", "dx'", "dy'", "dz'", "Øx'", "Øy'", "Øz'"}));
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"1", "Tip load"}, {"1", "Pull"}, {"2", "Tip load"}, {"2", "Pull"}, {"3", "Tip load"}, {"3", "Pull"}};
    // The case runs faster than the joint: i = 3 is joint 2 under Pull, five lines below the
    // heading.
    for (size_t i = 0; i < rows.size(); ++i) {
        const int line = displacements + 2 + static_cast<int>(i);
        EXPECT_EQ(cells.At(line, 1), rows[i].first) << i;
        EXPECT_EQ(cells.At(line, 3), rows[i].second) << i;
    }
    EXPECT_EQ(cells.Line(displacements + 2 + static_cast<int>(rows.size())).front().column, -1);
    // Members take the same order, two lines per member and case.
    const int actions = LineOf(cells, "Member Actions (kN,kN-m) ");
    const std::vector<std::pair<std::string, std::string>> actionRows = {
        {"1", "Tip load"}, {"(Girder)", ""}, {"1", "Pull"}, {"(Girder)", ""},
        {"2", "Tip load"}, {"", ""},         {"2", "Pull"}, {"", ""}};
    // The second line of a pair carries the label in column 1 and leaves the case blank, so a
    // member without a label has both columns empty there.
    for (size_t i = 0; i < actionRows.size(); ++i) {
        const int line = actions + 2 + static_cast<int>(i);
        EXPECT_EQ(cells.At(line, 1), actionRows[i].first) << i;
        EXPECT_EQ(cells.At(line, 2), actionRows[i].second) << i;
    }
}

TEST_F(ResultListings, ByLoadCaseEachSelectedCaseHasItsOwnTables) {
    AnalyseWithAThirdCaseLeftUnanalysed();
    options.byMember = false;
    SelectSlots({1, 2, 3});
    const test::TCellRecordingWriter& cells = Print();
    EXPECT_EQ(cells.Headings(), (std::vector<std::string>{
                                    "Analysis Settings",
                                    "Joint Displacements (mm,rad) Tip load",
                                    "Joint Reactions (kN,kN-m) Tip load",
                                    "Sum of Reactions (kN,kN-m) Tip load",
                                    "Member Actions (kN,kN-m) Tip load",
                                    "Joint Displacements (mm,rad) Pull",
                                    "Joint Reactions (kN,kN-m) Pull",
                                    "Sum of Reactions (kN,kN-m) Pull",
                                    "Member Actions (kN,kN-m) Pull",
                                    kNotAnalysed,
                                }));
    // One row per joint, no case column.
    const int pull = LineOf(cells, "Joint Displacements (mm,rad) Pull");
    // Joint, label and six values: one column fewer than by member, where the case has its own.
    EXPECT_EQ(cells.Line(pull + 1).size(), 8u);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(cells.At(pull + 1 + j, 1), std::to_string(j));
    EXPECT_EQ(cells.Line(pull + 5).front().column, -1);
    // The analysed cases only, in the settings table; the message then a rule.
    const int settings = LineOf(cells, "Analysis Settings");
    EXPECT_EQ(Texts(cells, settings + 1),
              (std::vector<std::string>{"Load Case", "LC Type", "Analysis", "Options", "Settings"}));
    // The Options and Settings columns are blank for a linear case, so three texts are left.
    EXPECT_EQ(Texts(cells, settings + 2), (std::vector<std::string>{"Tip load", "Static", "Linear"}));
    EXPECT_EQ(Texts(cells, settings + 3), (std::vector<std::string>{"Pull", "Static", "Linear"}));
    // The third case would stand here if the settings table listed selected cases without results.
    EXPECT_TRUE(cells.Line(settings + 4).empty());
    EXPECT_EQ(Rules(cells).back(), LineOf(cells, kNotAnalysed) + 1);
}

// Nothing is analysed in this test, yet the settings heading is still printed, with the message
// after it.
TEST_F(ResultListings, WithoutStaticResultsTheMessageStandsForTheResults) {
    // Never analysed: by case once for each selected case, by member once in all.
    struct Case {
        bool byMember;
        int messages;
    } cases[] = {{false, 2}, {true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byMember);
        options.byMember = c.byMember;
        SelectSlots({1, 2});
        const test::TCellRecordingWriter& cells = Print();
        std::vector<std::string> expected{"Analysis Settings"};
        // Adds the message as often as expected: twice by load case for slots 1 and 2, once by
        // member.
        expected.insert(expected.end(), static_cast<size_t>(c.messages), kNotAnalysed);
        EXPECT_EQ(cells.Headings(), expected);
    }
}

TEST_F(ResultListings, ANonlinearCaseGivesItsIncrementsAndTolerance) {
    // The run's settings, which the case keeps with its results.
    TAnalysisRequest request;
    request.NonlinearStatic = 1;
    request.NonlinearSettings.SetIncrements(4);
    request.NonlinearSettings.SetTolerance(0.0005);
    // A reference, taken before the run: Describe() is called after it and so gives the settings
    // the run left in the case, not those from before.
    const TAnalysisSettings& settings = model.LoadCases.Case(1).Settings;
    run.showMessages = false;
    ASSERT_EQ(RunAnalysis(model, sections, store, run, request), AnalysisCode::Ok) << run.message;
    options.byMember = false;
    options.deflections = options.reactions = options.memberActions = true;
    // Both slots belong to case 1, first its linear and then its nonlinear results, which is why
    // "Tip load" has two rows in the settings table.
    SelectSlots({1, kNonlinearSlotBase + 1});
    const test::TCellRecordingWriter& cells = Print();
    const int line = LineOf(cells, "Analysis Settings");
    EXPECT_EQ(Texts(cells, line + 2), (std::vector<std::string>{"Tip load", "Static", "Linear"}));
    // The description tells the two apart: it follows the case name in brackets and stands again
    // under Options. The tolerance is printed with six decimals, 0.0005 as 0.000500.
    EXPECT_EQ(Texts(cells, line + 3), (std::vector<std::string>{"Tip load (" + settings.Describe() + ")", "Static",
                                                                "Nonlinear", settings.Describe(),
                                                                "Incs=4, Tol=0.000500"}));
    // An empty description would let the comparisons above and below hold without telling the
    // nonlinear case apart.
    EXPECT_FALSE(settings.Describe().empty());
    EXPECT_NE(cells.Find("Joint Displacements (mm,rad) Tip load (" + settings.Describe() + ")"), nullptr);
}

TEST_F(ResultListings, TheSelectedOnlyOptionLeavesOutTheOtherJointsAndMembers) {
    AnalyseWithAThirdCaseLeftUnanalysed();
    options.selectedOnly = true;
    TSelectionEdit(model).AddMemberToSet(2, 1);  // with its joints 2 and 3
    const test::TCellRecordingWriter& cells = Print();
    const int displacements = LineOf(cells, "Joint Displacements (mm,rad)");
    EXPECT_EQ(cells.At(displacements + 2, 1), "2");
    EXPECT_EQ(cells.At(displacements + 3, 1), "3");
    EXPECT_EQ(cells.Line(displacements + 4).front().column, -1);
    const int actions = LineOf(cells, "Member Actions (kN,kN-m) ");
    EXPECT_EQ(cells.At(actions + 2, 1), "2");
    // One member with its two lines, then the rule.
    EXPECT_EQ(cells.Line(actions + 4).front().column, -1);
}

TEST_F(ResultListings, ThePeriodIsTheReciprocalOfTheFrequencyAndARigidModeHasNone) {
    // The zero in the middle stands for a rigid mode: its period would be a division by zero, so a
    // dash is printed and the modes after it keep their numbers.
    GiveModes({2.5, 0.0, 8.0});
    // With the static tables off, the missing static analysis brings neither the message nor the
    // settings table.
    options.deflections = options.reactions = options.memberActions = false;
    options.modes = false;
    const test::TCellRecordingWriter& cells = Print();
    EXPECT_EQ(cells.Headings(), (std::vector<std::string>{"Natural Frequencies (Hz,seconds)"}));
    const int line = LineOf(cells, "Natural Frequencies (Hz,seconds)");
    EXPECT_EQ(Texts(cells, line + 1), (std::vector<std::string>{"Mode Number", "Frequency", "Period"}));
    // 1 / 2.5 = 0.4 s, and for the third mode 1 / 8 = 0.125 s.
    EXPECT_EQ(Texts(cells, line + 2), (std::vector<std::string>{"1", "2.500000", "0.400000"}));
    EXPECT_EQ(Texts(cells, line + 3), (std::vector<std::string>{"2", "0.000000", "-"}));
    EXPECT_EQ(Texts(cells, line + 4), (std::vector<std::string>{"3", "8.000000", "0.125000"}));
    EXPECT_EQ(cells.Line(line + 5).front().column, -1);
}

TEST_F(ResultListings, ModalDisplacementsComeOnlyWithModeShapesAndDynamicsOn) {
    options.deflections = options.reactions = options.memberActions = false;
    // Without the frequency table the modal displacements are the one thing left to print, so an
    // empty list of headings means an empty report.
    options.frequencies = false;
    struct Case {
        bool modes, dynamics, byMember;
        std::vector<std::string> headings;
    } cases[] = {
        {false, true, true, {}},
        {true, false, true, {}},
        {true, true, true, {"Modal Displacements (Non-dimensional)"}},
        {true, true, false,
         {"Modal Displacements (Non-dimensional) Mode Shape 1", "Modal Displacements (Non-dimensional) Mode Shape 2"}},
    };
    // The order of the cases matters: the first runs while the store holds no modes, and modes
    // given by a later one stay for the rest. `modes` says whether the store is filled; the option
    // of that name is left at its default.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.modes) + std::to_string(c.dynamics) + std::to_string(c.byMember));
        if (c.modes) GiveModes({3.0, 5.0});
        options.dynamics = c.dynamics;
        options.byMember = c.byMember;
        const test::TCellRecordingWriter& cells = Print();
        EXPECT_EQ(cells.Headings(), c.headings);
        if (c.headings.empty()) {
            EXPECT_TRUE(cells.cells.empty());
        }
    }
    // By member, every mode of joint 1, then of joint 2 and 3; the tip's normalised global
    // dx of 1 turned into its axes, without a unit.
    options.byMember = true;
    // Still prints the two modes and the dynamics setting left by the last case of the loop.
    const test::TCellRecordingWriter& cells = Print();
    const int heading = LineOf(cells, "Modal Displacements (Non-dimensional)");
    // The headings carry no primes here, unlike those of the static displacements, although the
    // values are turned into the joint's axes too.
    EXPECT_EQ(Texts(cells, heading + 1), (std::vector<std::string>{"Joint", "Label", "Mode Number", "dx", "dy", "dz",
                                                                    "Øx", "Øy", "Øz"}));
    const std::vector<std::pair<std::string, std::string>> rows = {{"1", "Mode Shape 1"}, {"1", "Mode Shape 2"},
                                                                   {"2", "Mode Shape 1"}, {"2", "Mode Shape 2"},
                                                                   {"3", "Mode Shape 1"}, {"3", "Mode Shape 2"}};
    // Row i belongs to joint i / 2 + 1 and mode i % 2 + 1.
    for (size_t i = 0; i < rows.size(); ++i) {
        const int line = heading + 2 + static_cast<int>(i);
        EXPECT_EQ(cells.At(line, 1), rows[i].first) << i;
        EXPECT_EQ(cells.At(line, 3), rows[i].second) << i;
    }
    EXPECT_EQ(cells.At(heading + 6, 4), "0.866025");  // cos 30
    EXPECT_EQ(cells.At(heading + 6, 5), "-0.500000");  // -sin 30
}

}  // namespace
}  // namespace bw
