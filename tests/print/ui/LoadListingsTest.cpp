// The printed load listings of a case: joint, member and thermal loads, read back cell by
// cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/loads/LoadCases.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "results/ResultsStore.h"
#include "tests/print/ui/ModelListingFixture.h"

namespace bw {
namespace {

using Row = test::ModelListingTest::TRow;

// Three joints, two 4 m members; case 1 "Dead" loads joints 2 and 3 and both members,
// case 2 "Wind" has no loads.
class LoadListingsTest : public test::ModelListingTest {
protected:
    // The base constructor has already run and set the common display units, so a factor given
    // here replaces the one it chose: 1e6 turns the stored 1.2e-5 into the printed 12.000.
    LoadListingsTest() {
        // Thermal coefficients in microstrain per degree.
        EXPECT_TRUE(test::UseDisplayUnit(kThermalCoeffUnits, 1e6));
        // Joints and members are numbered from 1 in the order they are added, and the labels below
        // and the expected rows rely on that: Eave is joint 3, Post is member 2.
        model.AddJoint({0, 0, 0});
        model.AddJoint({4, 0, 0});
        model.AddJoint({4, 4, 0});
        model.Joints.At(3).Label = "Eave";
        model.AddMember(1, 2);
        model.AddMember(2, 3);
        model.Members.At(2).Label = "Post";
        int number = 0;
        model.LoadCases.AddCase(CaseType::Ordinary, number);
        model.LoadCases.AddCase(CaseType::Ordinary, number);
        model.LoadCases.Case(1).Name = "Dead";
        model.LoadCases.Case(2).Name = "Wind";
        TLoadCase& dead = model.LoadCases.Case(1);
        // Magnitudes are stored in N and N-m and shown through a factor of 1e-3, so 3000.0 prints
        // as 3.000. The last argument is the direction code: 2 prints as Py, -5 as My'.
        dead.AddJointLoad(2, 3000.0, -5);
        dead.AddJointLoad(3, -10000.0, 2);
        // A uniform global load, a local point load 1.5 m along, a global moment and a
        // load the self-weight case made.
        dead.AddMemberLoad(1, 14, 0.0, 0.0, -2000.0, -2000.0, 0.0, false, 4.0);
        // The member is 4 m long, so a point load at 1.5 prints a left distance of 1.500 and a
        // right distance of 4.0 - 1.5 = 2.500.
        dead.AddMemberLoad(2, -13, 1.5, 0.0, -5000.0, -5000.0, 0.0, false, 4.0);
        dead.AddMemberLoad(2, 5, 2.0, 0.0, 1500.0, 1500.0, 0.0, false, 4.0);
        // Unlike the other loads this one passes true, and the listing still shows it, as the
        // -0.400 in the last row.
        dead.AddMemberLoad(1, 14, 0.0, 0.0, -400.0, -400.0, 0.0, true, 4.0);
        // Uniform, then 30 over 10 degrees across 300 mm.
        dead.AddThermalLoad(1, 2, 20.0, 20.0, 1.2e-5, 0.3);
        dead.AddThermalLoad(2, 2, 30.0, 10.0, 1.2e-5, 0.3);
    }
};

// The keys are filled while the report is laid out, before the lambda runs. They have to be read
// inside the lambda, because the vector is still empty when Listing is called.
TEST_F(LoadListingsTest, ACaseListsItsJointMemberAndThermalLoads) {
    const auto& listing = Listing([this](TListingReport& r) { r.WriteLoads(keys[0]); });
    const std::vector<std::string> headings = {
        "Joint Loads(kN,kN-m) Dead",
        "Member Loads (kN,kN-m) Dead",
        "Thermal Loads (°C,µE-6/°C,mm) Dead",
    };
    // The whole list is compared, so a missing table, an extra message or a changed order fails
    // here.
    EXPECT_EQ(listing.Headings(), headings);

    EXPECT_EQ(ColumnHeadings(listing, headings[0], 4), (Row{"Joint", "Label", "Load", "Mag"}));
    // Direction -5 is a moment about the joint's own y axis.
    EXPECT_EQ(RowsUnder(listing, headings[0], 4),
              (std::vector<Row>{{"2", "", "My'", "3.000"}, {"3", "Eave", "Py", "-10.000"}}));

    EXPECT_EQ(ColumnHeadings(listing, headings[1], 7),
              (Row{"Member", "Label", "Load", "Left Dist", "Right Dist", "Left Mag", "Right Mag"}));
    // Rows keep the order in which the loads were added: member 1 comes back in the last row
    // instead of joining its first one.
    EXPECT_EQ(RowsUnder(listing, headings[1], 7), (std::vector<Row>{
                                                       {"1", "", "Wy", "0.000", "0.000", "-2.000", "-2.000"},
                                                       {"2", "Post", "Py'", "1.500", "2.500", "-5.000", "-5.000"},
                                                       {"2", "Post", "Mx", "2.000", "2.000", "1.500", "1.500"},
                                                       {"1", "", "Wy", "0.000", "0.000", "-0.400", "-0.400"},
                                                   }));

    // The seventh column is read as well, to show that it stays empty in the heading line and in
    // the rows.
    EXPECT_EQ(ColumnHeadings(listing, headings[2], 7),
              (Row{"Member", "Label", "Top Temp", "Bottom Temp", "Therm Coeff", "Depth", ""}));
    // The uniform load has no depth to print.
    EXPECT_EQ(RowsUnder(listing, headings[2], 7), (std::vector<Row>{
                                                       {"1", "", "20.000", "20.000", "12.000", "-", ""},
                                                       {"2", "Post", "30.000", "10.000", "12.000", "300.000", ""},
                                                   }));
    // Each table ends with its rule.
    const int thermal = LineOf(listing, headings[2]);
    // One line of column headings and two rows follow the heading, so the rule is the fourth line
    // below it. A rule is recorded as a cell with column -1.
    EXPECT_EQ(listing.Line(thermal + 4).front().column, -1);
}

TEST_F(LoadListingsTest, JointLoadCellsKeepTheirAlignments) {
    const auto& listing = Listing([this](TListingReport& r) { r.WriteJointLoads(keys[0]); });
    const int heading = LineOf(listing, "Joint Loads(kN,kN-m) Dead");
    const std::vector<int16_t> headers = {TListingWriter::kRight, TListingWriter::kCentre, TListingWriter::kRight,
                                          TListingWriter::kRight};
    // Only Label differs between heading and body: centred above, left-aligned below. The cells
    // are taken from heading + 3, the second row, whose label is Eave.
    const std::vector<int16_t> cells = {TListingWriter::kRight, TListingWriter::kLeft, TListingWriter::kRight,
                                        TListingWriter::kRight};
    for (size_t c = 0; c < 4; ++c) {
        EXPECT_EQ(listing.Line(heading + 1)[c].alignment, headers[c]) << c;
        EXPECT_EQ(listing.Line(heading + 3)[c].alignment, cells[c]) << c;
    }
    // The writer still holds the column set of the table just written. It counts 8 columns,
    // although the checks above read four.
    EXPECT_EQ(LaidOutReport().Writer().Columns().Count(), 8);
}

// Codes 1 to 3 name forces and 4 to 6 moments along x, y and z; a negative code adds the prime of
// the joint's own axes, so -5 becomes My'.
TEST_F(LoadListingsTest, JointLoadNamesFollowTheDirectionCode) {
    const std::vector<std::pair<int16_t, std::string>> cases = {
        {1, "Px"}, {3, "Pz"}, {4, "Mx"}, {6, "Mz"}, {-1, "Px'"}, {-5, "My'"}};
    TLoadCase& wind = model.LoadCases.Case(2);
    for (const auto& [direction, name] : cases) wind.AddJointLoad(1, 1.0, direction);
    // Nothing is written here. The call only builds the report that LaidOutReport returns, which
    // does not exist before a first layout.
    Listing([](TListingReport&) {});
    for (int n = 1; n <= static_cast<int>(cases.size()); ++n)
        EXPECT_EQ(LaidOutReport().JointLoadName(2, n), cases[static_cast<size_t>(n - 1)].second);
}

// An empty case and a case whose loads are all filtered out get different messages. The second
// entry shows that emptiness wins: Wind still says "There are no" with selectedOnly set.
TEST_F(LoadListingsTest, EmptyTablesWriteTheirMessageWithTheCaseName) {
    struct Case {
        int key;
        bool selectedOnly;  // joint 1 alone selected: no load lies on it or on a selected member
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {2, false, {"There are no joint loads in Wind", "There are no member loads in Wind",
                    "There are no thermal loads in Wind"}},
        {2, true, {"There are no joint loads in Wind", "There are no member loads in Wind",
                   "There are no thermal loads in Wind"}},
        {1, true, {"No joint loads at selected joints in Dead", "No member loads on selected members in Dead",
                   "No thermal loads on selected members in Dead"}},
    };
    // One selection serves all three entries; the first ignores it because its selectedOnly is
    // false.
    TSelectionEdit(model).AddJointToSet(1, selectionSet);
    for (const Case& c : cases) {
        options.selectedOnly = c.selectedOnly;
        const auto& listing = Listing([this, &c](TListingReport& r) { r.WriteLoads(keys[c.key - 1]); });
        EXPECT_EQ(listing.Headings(), c.messages);
        for (const std::string& message : c.messages) {
            const int line = LineOf(listing, message);
            // The assertion stops the test before front() is called on an empty line.
            ASSERT_FALSE(listing.Line(line + 1).empty()) << message;
            EXPECT_EQ(listing.Line(line + 1).front().column, -1) << message;
        }
    }
}

TEST_F(LoadListingsTest, SelectedOnlyLeavesOutLoadsOnUnselectedJointsAndMembers) {
    options.selectedOnly = true;
    TSelectionEdit(model).AddMemberToSet(2, selectionSet);
    // Selecting the member took its end joints along; joint 2 goes again.
    TSelectionEdit(model).RemoveJointFromSet(2, selectionSet);
    const auto& listing = Listing([this](TListingReport& r) { r.WriteLoads(keys[0]); });
    EXPECT_EQ(RowsUnder(listing, "Joint Loads(kN,kN-m) Dead", 3), (std::vector<Row>{{"3", "Eave", "Py"}}));
    EXPECT_EQ(RowsUnder(listing, "Member Loads (kN,kN-m) Dead", 3),
              (std::vector<Row>{{"2", "Post", "Py'"}, {"2", "Post", "Mx"}}));
    // Member 1 has a thermal load too, but only member 2 is selected, so one row is left.
    EXPECT_EQ(RowsUnder(listing, "Thermal Loads (°C,µE-6/°C,mm) Dead", 1), (std::vector<Row>{{"2"}}));
}

TEST_F(LoadListingsTest, TheReportListsTheLoadsOfCasesWhoseStaticOrNonlinearSlotIsChosen) {
    options.structure = options.deflections = options.reactions = options.memberActions = false;
    struct Case {
        std::vector<int> slots;
        std::vector<std::string> firstHeadings;
    };
    // A slot is either the static case number or kNonlinearSlotBase plus that number. The third
    // entry chooses Wind before Dead and still expects Dead first, so the report follows case
    // order, not the order of choosing.
    const std::vector<Case> cases = {
        // The nonlinear slot of case 1 alone: the loads of static case 1, though unanalysed.
        {{kNonlinearSlotBase + 1}, {"Joint Loads(kN,kN-m) Dead"}},
        {{2}, {"There are no joint loads in Wind"}},
        {{kNonlinearSlotBase + 2, 1}, {"Joint Loads(kN,kN-m) Dead", "There are no joint loads in Wind"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // The options outlive a pass, so the slots of the previous entry have to be cleared first.
        options.slotSelected.fill(false);
        for (int slot : c.slots) options.SelectSlot(slot, true);
        std::vector<std::string> firstHeadings;
        // Each listed case opens with either its joint-load heading or the message that replaces
        // it. Keeping just these gives one entry per case.
        for (const std::string& heading : Report().Headings())
            if (heading.starts_with("Joint Loads") || heading.starts_with("There are no joint loads"))
                firstHeadings.push_back(heading);
        EXPECT_EQ(firstHeadings, c.firstHeadings);
    }
}

}  // namespace
}  // namespace bw
