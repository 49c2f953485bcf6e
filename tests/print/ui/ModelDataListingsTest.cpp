// The printed model-data listings, read back cell by cell from a small frame whose
// lengths, slopes and masses are worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "model/queries/EndFixity.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "sections/SectionLibrary.h"
#include "tables/data/MemberTables.h"
#include "tests/print/ui/ModelListingFixture.h"
#include "tests/support/StandardSectionGroup.h"

namespace bw {
namespace {

using Cell = test::TCellRecordingWriter::Cell;
using Row = test::ModelListingTest::TRow;

// Five members over four joints, with the section library they name:
//   member 1: joint 2 (0,4,0) down to joint 1 (0,0,0), 4 m, section 1.2 "Stiff" (10 kg/m)
//   member 2: joint 2 to joint 3 (3,4,0) with 1 m of rigid offset past joint 3, 4 m,
//             section 1.1 "310UB40" (40 kg/m)
//   member 3: joint 1 to joint 3, the 3-4-5 triangle's hypotenuse, 5 m, section 1.1
//   member 4: joint 1 to joint 4 (0,0,3), a group beyond the library: no section
//   member 5: joint 4 to joint 3, an entry beyond its group: no section
// Total mass: 4 x 10 + 4 x 40 + 5 x 40 = 400 kg.
class ModelDataListingsTest : public test::ModelListingTest {
protected:
    // At the base fixture's stress factor of 1e-6, an E of 2e11 would read 200000.000, ten
    // characters; at 1e-9 it reads 200.000. The width matters because a value that is too long is
    // printed in scientific notation.
    ModelDataListingsTest() {
        // Moduli in kN/mm^2 keep a steel's E at seven characters.
        EXPECT_TRUE(test::UseDisplayUnit(kStressUnits, 1e-9));
        // Values are in SI units and the order fixes the section numbers: the 40 kg/m section is
        // 1.1, the 10 kg/m one 1.2. The large E of the second, 5e13, is there to overflow its
        // column as 50000.000.
        test::AddStandardGroup(sections, {{{kPropMass, 40}, {kPropA, 0.0051}, {kPropIx, 8.64e-5}, {kPropIy, 7.65e-6},
                                           {kPropJ, 1.57e-7}, {kPropE, 2e11}, {kPropG, 8e10}},
                                          {{kPropMass, 10}, {kPropA, 0.002}, {kPropIx, 1e-5}, {kPropIy, 2e-6},
                                           {kPropJ, 5e-7}, {kPropE, 5e13}, {kPropG, 8e10}}});
        sections.GetGroup(1).name = "Beams";
        sections.GetGroup(1).Section(1).name = "310UB40";
        sections.GetGroup(1).Section(2).name = "Stiff";

        model.AddJoint({0, 0, 0});
        model.AddJoint({0, 4, 0});
        model.AddJoint({3, 4, 0});
        model.AddJoint({0, 0, 3});
        model.Joints.At(1).Label = "Base";
        // The pin shows up in two tables: as the joint's Type, and as released rotations at the
        // member ends that meet joint 1.
        model.Joints.At(1).JointFlags |= JointFlag::Pinned;
        // The end order matters: member 1 runs from joint 2 to joint 1, so its pinned end is end
        // 2.
        AddMember(2, 1, {1, 2});
        AddMember(2, 3, {1, 1});
        AddMember(1, 3, {1, 1});
        AddMember(1, 4, {7, 1});
        AddMember(4, 3, {1, 9});
        model.Members.At(2).Label = "Rafter";
        // The offset lengthens the chord along x from 3 m to 4 m, and both the printed length and
        // the mass of member 2 use the longer figure.
        model.Members.At(2).SetEndOffset(2, {1, 0, 0});
        // Angles are stored in radians: pi / 6 prints as 30.000 in the Orient. column.
        model.Members.At(3).RollAngle = std::numbers::pi / 6;
    }

    // A new member goes to the end of the list, so Count() right after the call is its number.
    // ASSERT_TRUE needs a function returning void and cannot stand in a constructor; when it fails
    // it leaves only this helper, not the test.
    void AddMember(int a, int b, SectionRef section) {
        ASSERT_TRUE(model.AddMember(a, b));
        model.Members.At(model.Members.Count()).Section = section;
    }

    // Besides filling the set this switches selectedOnly on. It adds to what is already selected,
    // and selecting a member also selects its end joints.
    void SelectMembers(std::initializer_list<int> members) {
        options.selectedOnly = true;
        for (int m : members) TSelectionEdit(model).AddMemberToSet(m, selectionSet);
    }

    // Both arrays run over x, y, z and then the three rotations. A nonzero direction is
    // restrained, and its displacement is in metres or radians; passing {} for the displacements
    // leaves all six at zero.
    void AddSupport(int joint, const std::array<uint8_t, 6>& directions, const std::array<float, 6>& displacements) {
        TJointSupport support;
        support.Joint = joint;
        support.Directions = directions;
        support.Displacements = displacements;
        ASSERT_TRUE(model.AddSupportRecord(joint, support));
    }
    // The direction is numbered like a load's: 5 is the rotation about y, and a negative number
    // such as -2 means the joint's own axis.
    void AddSpring(int joint, int16_t direction, float stiffness) {
        TJointSpring spring;
        spring.Joint = joint;
        spring.Direction = direction;
        spring.Stiffness = stiffness;
        ASSERT_TRUE(model.AddSpringRecord(joint, spring));
    }
    void AddMass(int joint, const std::array<float, 6>& masses) {
        TJointMass mass;
        mass.Joint = joint;
        mass.Masses = masses;
        ASSERT_TRUE(model.AddMassRecord(joint, mass));
    }
    // A support, a spring and a mass at joint 3 (the spring in a free direction: a spring
    // takes the place of a support in its direction).
    void AddJointRecords() {
        // Only the three translations are held, which leaves direction 4 free for the spring that
        // follows.
        AddSupport(3, {1, 1, 1, 0, 0, 0}, {});
        AddSpring(3, 4, 1000.0f);
        AddMass(3, {100, 100, 100, 5, 5, 5});
    }
};

// The joint records are needed for the last three headings; without them those tables give way to
// messages such as "There are no springs". Member Types has no call of its own:
// WriteMemberGeometry writes it after the geometry table.
TEST_F(ModelDataListingsTest, SectionsFollowInOrderWithTheirUnits) {
    AddJointRecords();
    const auto& listing = Listing([](TListingReport& r) { r.WriteModelData(); });
    const std::vector<std::string> expected = {
        "Joint Coordinates (m)",
        "Member Geometry (m,deg)",
        "Member Types",
        "Member Sections",
        "Section Properties",
        "Joint Restraints and Prescribed Displacements (mm,rad)",
        "Joint Springs (N/mm,kN-m/rad)",
        "Joint Masses (used only for dynamic analysis) (kg,kg-m^2)",
    };
    EXPECT_EQ(listing.Headings(), expected);
    // Headings are bold, column headings italic, each section closed by a rule.
    const int geometry = LineOf(listing, "Member Geometry (m,deg)");
    EXPECT_EQ(listing.Line(geometry).front().style, TListingWriter::kBold);
    for (const Cell& cell : listing.Line(geometry + 1)) EXPECT_EQ(cell.style, TListingWriter::kItalic) << cell.text;
    // Two lines above a heading is the rule that closes the section before it, with a blank line
    // between them.
    EXPECT_EQ(listing.Line(LineOf(listing, "Member Types") - 2).front().column, -1);
}

// A mass exists at joint 3, so only the options can keep it out. With either one off the section
// is skipped altogether: springs being the last heading means that not even the "No joint masses"
// message is written.
TEST_F(ModelDataListingsTest, JointMassesNeedBothDynamicsAndJointMasses) {
    AddJointRecords();
    for (const auto& [dynamics, masses] : {std::pair{true, false}, std::pair{false, true}}) {
        options.dynamics = dynamics;
        options.jointMasses = masses;
        const auto& listing = Listing([](TListingReport& r) { r.WriteModelData(); });
        EXPECT_EQ(listing.Headings().back(), "Joint Springs (N/mm,kN-m/rad)");
    }
}

TEST_F(ModelDataListingsTest, JointCoordinatesListEveryJointWithItsType) {
    const auto& listing = Listing([](TListingReport& r) { r.WriteJointCoordinates(); });
    const int heading = LineOf(listing, "Joint Coordinates (m)");
    EXPECT_EQ(heading, 4) << "three lines free at the page's top, then one blank line";
    EXPECT_EQ(Cells(listing, heading + 1, 7), (Row{"Joint", "Label", "x", "y", "z", "Type", ""}));
    EXPECT_EQ(listing.Line(heading + 1)[0].alignment, TListingWriter::kLeft);
    EXPECT_EQ(listing.Line(heading + 1)[2].alignment, TListingWriter::kRight);
    const std::vector<Row> expected = {
        {"1", "Base", "0.000", "0.000", "0.000", "Pinned", ""},
        {"2", "", "0.000", "4.000", "0.000", "Rigid", ""},
        {"3", "", "3.000", "4.000", "0.000", "Rigid", ""},
        {"4", "", "0.000", "0.000", "3.000", "Rigid", ""},
    };
    EXPECT_EQ(RowsUnder(listing, "Joint Coordinates (m)", 7), expected);
}

// Length and slope come from the chord, offsets included, so member 2 reads 4.000 although its
// joints are 3 m apart. Height is measured along y: member 4 runs along z and has slope 0.000.
TEST_F(ModelDataListingsTest, MemberGeometryGivesChordLengthsAndSlopes) {
    const auto& listing = Listing([](TListingReport& r) { r.WriteMemberGeometry(); });
    const std::string heading = "Member Geometry (m,deg)";
    EXPECT_EQ(ColumnHeadings(listing, heading, 7),
              (Row{"Member", "Label", "Joint1", "Joint2", "Length", "Slope", "Orient."}));
    // Member 1 points straight down and still reads 90 degrees; member 3 rises atan(4/3);
    // member 5 rises 4 m over sqrt(3^2 + 3^2) m: atan(4 / 4.2426) = 43.314 degrees, over
    // sqrt(34) = 5.831 m.
    const std::vector<Row> expected = {
        {"1", "", "2", "1", "4.000", "90.000", "0.000"},
        {"2", "Rafter", "2", "3", "4.000", "0.000", "0.000"},
        {"3", "", "1", "3", "5.000", "53.130", "30.000"},
        {"4", "", "1", "4", "3.000", "0.000", "0.000"},
        {"5", "", "4", "3", "5.831", "43.314", "0.000"},
    };
    EXPECT_EQ(RowsUnder(listing, heading, 7), expected);
    const Cell* label = listing.Find("Rafter");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->alignment, TListingWriter::kLeft);
    EXPECT_EQ(listing.Find("53.130")->alignment, TListingWriter::kRight);
}

// The total follows the selection, unlike the section rows. Selecting 1, 4 and 5 gives 4 x 10 =
// 40, since the two members without a section count as zero but still get their geometry rows.
TEST_F(ModelDataListingsTest, TotalMassSumsChordTimesMassPerLengthOfListedMembers) {
    struct Case {
        std::vector<int> selected;  // empty: every member listed
        const char* total;
    };
    // 4 x 10 + 4 x 40 + 5 x 40 = 400; member 2 alone: 4 x 40 = 160; members 4 and 5 have no
    // section and add nothing.
    for (const Case& c : {Case{{}, "400.000"}, Case{{2}, "160.000"}, Case{{1, 4, 5}, "40.000"}}) {
        // The entry that lists everything has to come first, because nothing switches selectedOnly
        // off again afterwards.
        if (!c.selected.empty()) {
            options.selectedOnly = true;
            // Without clearing, members would pile up from entry to entry: the third would still
            // hold member 2 and total 200 instead of 40.
            TSelectionEdit(model).ClearSet(selectionSet);
            for (int m : c.selected) TSelectionEdit(model).AddMemberToSet(m, selectionSet);
        }
        // Both tables go into one listing, so the number of geometry rows and the total printed
        // with the section properties are checked under the same selection.
        const auto& listing = Listing([](TListingReport& r) {
            r.WriteMemberGeometry();
            r.WriteSectionProperties();
        });
        const int line = LineOf(listing, "Member Geometry (m,deg)");
        EXPECT_EQ(RowsUnder(listing, "Member Geometry (m,deg)", 1).size(),
                  c.selected.empty() ? 5u : c.selected.size());
        const Cell* total = listing.Find("Total Mass (kg)");
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(listing.At(total->line, 3), c.total);
        EXPECT_EQ(listing.Line(total->line)[1].alignment, TListingWriter::kRight);
        EXPECT_GT(total->line, line);
    }
}

// Stiff comes first because member 1 uses it, although it is the second section of its group.
// Members 2 and 3 share one row, and members 4 and 5 add none.
TEST_F(ModelDataListingsTest, SectionPropertiesListEveryUsedSectionInOrderOfFirstUse) {
    // Only member 2 is listed, yet the sections of every member are.
    SelectMembers({2});
    const auto& listing = Listing([](TListingReport& r) { r.WriteSectionProperties(); });
    const std::string heading = "Section Properties";
    const int line = LineOf(listing, heading);
    EXPECT_EQ(Cells(listing, line + 1, 7), (Row{"Section", "A", "Ix", "Iy", "J", "E", "G"}));
    EXPECT_EQ(Cells(listing, line + 2, 7), (Row{"", "mm^2", "10^6mm^4", "10^6mm^4", "10^6mm^4", "kN/mm^2", "kN/mm^2"}));
    // E of "Stiff", 50000.000 in fixed notation, is nine characters: that one value turns
    // scientific while G on its row and E on the other row stay fixed.
    const std::vector<Row> expected = {
        {"Stiff", "2000.000", "10.000", "2.000", "0.500", "5.000e+004", "80.000"},
        {"310UB40", "5100.000", "86.400", "7.650", "0.157", "200.000", "80.000"},
    };
    // This table has two heading lines, names and then units, so RowsUnder is told to skip 2.
    EXPECT_EQ(RowsUnder(listing, heading, 7, 2), expected);
    // A blank line, then the total.
    const Cell* total = listing.Find("Total Mass (kg)");
    ASSERT_NE(total, nullptr);
    // The rows start at line + 3 and there are two of them, so line + 5 is the blank line and line
    // + 6 the total. That blank line, not a rule, is what ends RowsUnder here.
    EXPECT_EQ(total->line, line + 3 + 2 + 1);
    EXPECT_EQ(total->alignment, TListingWriter::kLeft);
}

// Group and section fall back separately: group 7 does not exist, so member 4 reads None twice,
// while member 5 keeps the name Beams and only its entry 9 reads None.
TEST_F(ModelDataListingsTest, MemberSectionsNameNoneOutsideTheLibrary) {
    const auto& listing = Listing([](TListingReport& r) { r.WriteMemberSections(); });
    const std::string heading = "Member Sections";
    EXPECT_EQ(ColumnHeadings(listing, heading, 6), (Row{"Member", "Label", "Group", "Section", "", ""}));
    const std::vector<Row> expected = {
        {"1", "", "Beams", "Stiff", "", ""},   {"2", "Rafter", "Beams", "310UB40", "", ""},
        {"3", "", "Beams", "310UB40", "", ""}, {"4", "", "None", "None", "", ""},
        {"5", "", "Beams", "None", "", ""},
    };
    EXPECT_EQ(RowsUnder(listing, heading, 6), expected);
}

TEST_F(ModelDataListingsTest, MemberTypesGiveReleasesWithJointPinsTypeAndSelfWeight) {
    // Joint 1 is pinned: member 1 ends there (end 2), member 3 starts there (end 1).
    model.Members.At(2).EndFixity.SetFixed(1, 6, false);
    // The release set just above is at end 1 in direction 6, the rotation about z', so this member
    // reads Pin/Rigid in the third rotation column alone.
    model.Members.At(2).MemberFlags |= MemberFlag::TensionOnly;
    // IgnoreSelfWeight removes only the static part: the cell changes from "Static & Dynamic" to
    // "Dynamic". Member 4 starts at the pinned joint 1, so it reads Pin/Rigid in all three
    // rotations without a release of its own.
    model.Members.At(4).MemberFlags |= MemberFlag::CompressionOnly | MemberFlag::IgnoreSelfWeight;
    // Direction 4 is the rotation about x'. Releasing it at both ends gives Pin/Pin in the first
    // rotation column.
    model.Members.At(5).EndFixity.SetFixed(1, 4, false);
    model.Members.At(5).EndFixity.SetFixed(2, 4, false);
    SelectMembers({1, 2, 4, 5});
    const auto& listing = Listing([](TListingReport& r) { r.WriteMemberGeometry(); });
    const std::string heading = "Member Types";
    EXPECT_EQ(ColumnHeadings(listing, heading, 7),
              (Row{"Member", "Label", "Øx'", "Øy'", "Øz'", "Member Type", "Self Weight"}));
    const std::vector<Row> expected = {
        {"1", "", "Rigid/Pin", "Rigid/Pin", "Rigid/Pin", "Normal", "Static & Dynamic"},
        {"2", "Rafter", "Rigid/Rigid", "Rigid/Rigid", "Pin/Rigid", "Tension Only", "Static & Dynamic"},
        {"4", "", "Pin/Rigid", "Pin/Rigid", "Pin/Rigid", "Compression Only", "Dynamic"},
        {"5", "", "Pin/Pin", "Rigid/Rigid", "Rigid/Rigid", "Normal", "Static & Dynamic"},
    };
    EXPECT_EQ(RowsUnder(listing, heading, 7), expected);
    // Columns weighted 0.5, 0.7, 1, 1, 1, 1, 1 over the text width.
    const TListingColumns& columns = LaidOutReport().Writer().Columns();
    // The weights add up to 0.5 + 0.7 + 5 x 1 = 6.2, so column 1 takes 0.5 / 6.2 of the text
    // width, about 8 percent. The columns are those of Member Types, the last table written; the
    // tolerance of 2 leaves room for rounding.
    const double width = LaidOutReport().Writer().TextRect().width();
    EXPECT_NEAR(columns.Column(1).right - columns.Column(1).left, width * 0.5 / 6.2, 2.0);
    EXPECT_NEAR(columns.Column(2).right - columns.Column(2).left, width * 0.7 / 6.2, 2.0);
}

TEST_F(ModelDataListingsTest, EndFixityCodesReadAsTheirCombinations) {
    const std::vector<std::pair<uint16_t, std::string>> cases = {
        {FixityCode::BothFixed, "Rigid/Rigid"},   {FixityCode::End2Released, "Rigid/Pin"},
        {FixityCode::BothReleased, "Pin/Pin"},    {FixityCode::End1Released, "Pin/Rigid"},
        {0x0000, "???"},                          {0xFF0E, "???"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(EndFixityText(code), text) << std::hex << code;
}

// A dash marks a free direction and 0.000 a restrained one with no prescribed value, so the two
// must not be mixed up. Displacements are shown in mm, -0.005 as -5.000, and rotations in radians,
// unchanged.
TEST_F(ModelDataListingsTest, RestraintsGivePrescribedValuesOfRestrainedDirections) {
    // Joint 1 held in x and z and pushed 5 mm down, turned 0.01 rad about z; joint 3 in
    // its own axes, fixed in x only.
    AddSupport(1, {1, 1, 1, 0, 0, 1}, {0, -0.005f, 0, 0, 0, 0.01f});
    AddSupport(3, {1, 0, 0, 0, 0, 0}, {});
    model.Joints.At(3).SetOrientation({0, 0, 0.5});
    // Joint 3 reads Local in the Joint Axes column, while joint 1, without this flag, reads
    // Global.
    model.Joints.At(3).JointFlags |= JointFlag::RestraintInJointAxes;
    const auto& listing = Listing([](TListingReport& r) { r.WriteJointRestraints(); });
    const std::string heading = "Joint Restraints and Prescribed Displacements (mm,rad)";
    EXPECT_EQ(ColumnHeadings(listing, heading, 9),
              (Row{"Joint", "Label", "Joint Axes", "dx", "dy", "dz", "Øx", "Øy", "Øz"}));
    const std::vector<Row> expected = {
        {"1", "Base", "Global", "0.000", "-5.000", "0.000", "-", "-", "0.010"},
        {"3", "", "Local", "0.000", "-", "-", "-", "-", "-"},
    };
    EXPECT_EQ(RowsUnder(listing, heading, 9), expected);
}

TEST_F(ModelDataListingsTest, SpringsAndMassesListTheirRecords) {
    // Joint 3 gets its spring before joint 2, and the expected rows keep that order: the table
    // follows the records, not the joint numbers. The stored 1000 N/m prints as 1.000 N/mm.
    AddSpring(3, -2, 1000.0f);
    AddSpring(2, 5, 2000.0f);
    AddMass(2, {100, 200, 300, 4, 5, 6});
    const auto& listing = Listing([](TListingReport& r) {
        r.WriteJointSprings();
        r.WriteJointMasses();
    });
    const std::string springs = "Joint Springs (N/mm,kN-m/rad)";
    EXPECT_EQ(ColumnHeadings(listing, springs, 4), (Row{"Joint", "Label", "Spring Type", "Stiffness"}));
    EXPECT_EQ(RowsUnder(listing, springs, 4), (std::vector<Row>{{"3", "", "ky'", "1.000"}, {"2", "", "kØy", "2.000"}}));
    const std::string masses = "Joint Masses (used only for dynamic analysis) (kg,kg-m^2)";
    EXPECT_EQ(ColumnHeadings(listing, masses, 8),
              (Row{"Joint", "Label", "Mass x", "Mass y", "Mass z", "Mass Øx", "Mass Øy", "Mass Øz"}));
    EXPECT_EQ(RowsUnder(listing, masses, 8),
              (std::vector<Row>{{"2", "", "100.000", "200.000", "300.000", "4.000", "5.000", "6.000"}}));
}

// A list without records gets one message and a list emptied by the selection another. The second
// entry pins which wins: with no records at all, the "There are no" wording stays even when
// selectedOnly is set.
TEST_F(ModelDataListingsTest, EmptyRecordListsWriteTheirMessagesInsteadOfTables) {
    struct Case {
        bool records;       // a support, a spring and a mass at joint 3
        bool selectedOnly;  // with joint 1 alone selected
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {false, false,
         {"There are no joint restraints or prescribed displacements", "There are no springs", "No joint masses"}},
        {false, true,
         {"There are no joint restraints or prescribed displacements", "There are no springs", "No joint masses"}},
        {true, true,
         {"No restraints on selected joints", "No springs attached to selected joints",
          "No joint masses at selected joints"}},
    };
    for (const Case& c : cases) {
        // The cases without records come first.
        if (c.records) AddJointRecords();
        options.selectedOnly = c.selectedOnly;
        // The first entry does not use this selection, since its selectedOnly is false. In the
        // last one joint 1 is selected while the records are at joint 3, so all three lists come
        // out empty.
        TSelectionEdit(model).AddJointToSet(1, selectionSet);
        const auto& listing = Listing([](TListingReport& r) {
            r.WriteJointRestraints();
            r.WriteJointSprings();
            r.WriteJointMasses();
        });
        EXPECT_EQ(listing.Headings(), c.messages);
        // Each message stands alone, closed by its rule.
        for (const std::string& message : c.messages) {
            const int line = LineOf(listing, message);
            // A single cell on the line means no column headings or values were written beside the
            // message.
            EXPECT_EQ(listing.Line(line).size(), 1u) << message;
            ASSERT_FALSE(listing.Line(line + 1).empty()) << message;
            EXPECT_EQ(listing.Line(line + 1).front().column, -1) << message;
        }
    }
}

TEST_F(ModelDataListingsTest, SelectedOnlyListsTheSelectedJointsAndMembers) {
    AddJointRecords();
    // Joint 1 gets a support of its own so that the restraints table has a row to leave out; only
    // the one at joint 3 may remain.
    AddSupport(1, {1, 1, 1, 1, 1, 1}, {});
    SelectMembers({2});  // and with it its end joints 2 and 3
    const auto& listing = Listing([](TListingReport& r) { r.WriteModelData(); });
    // No joint is selected directly: 2 and 3 are listed because they are the ends of member 2.
    EXPECT_EQ(RowsUnder(listing, "Joint Coordinates (m)", 1), (std::vector<Row>{{"2"}, {"3"}}));
    EXPECT_EQ(RowsUnder(listing, "Member Sections", 1), (std::vector<Row>{{"2"}}));
    EXPECT_EQ(RowsUnder(listing, "Joint Restraints and Prescribed Displacements (mm,rad)", 1),
              (std::vector<Row>{{"3"}}));
}

}  // namespace
}  // namespace bw
