// The Member Geometry and Member Properties sheets edited through their grids.
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/Vector3D.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "sections/SectionLibrary.h"
#include "tables/data/MemberTables.h"
#include "tests/tables/DataSheetFixture.h"

namespace bw::test {
namespace {

enum { kLabel = 2, kJoint1, kJoint2, kLength, kSlope, kOffsetAxes, kOffset1X, kOffset1Y, kOffset1Z };
enum { kGroup = 3, kSection, kOrientation, kFixityX, kFixityY, kFixityZ, kMemberType, kSelfWeight, kShearArea };

constexpr double kPi = 3.14159265358979323846;

// A row of 20 joints 1 m apart along x, joined by 19 members.
class MemberSheet : public DataSheetTest {
protected:
    MemberSheet() {
        for (int j = 0; j < 20; ++j) context.model.AddJoint({static_cast<double>(j), 0, 0});
        for (int j = 1; j < 20; ++j) context.model.AddMember(j, j + 1);
    }
    double Length(int m) const { return Length3(MemberGeometry(context.model, m).Vector()); }
    const TMember& Member(int m) const { return context.model.Members.At(m); }
};

class GeometrySheet : public MemberSheet {
protected:
    GeometrySheet() { Bind<TMemberGeometryTable>(); }
};

TEST_F(GeometrySheet, JointNumbersOutsideTheModelAreRefusedWithTheJointCount) {
    struct Case {
        const char* text;
        long errorId;
    } cases[] = {{"0", 0}, {"99", 99}, {"-4", -4}};
    for (const Case& c : cases) {
        context.ClearRecord();
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(Type(1, kJoint1, c.text));
        const RecordingEditContext::Message error{c.errorId, texts::DocumentTexts::JointNumberRange, "20"};
        EXPECT_EQ(context.errors, std::vector<RecordingEditContext::Message>{error});
        EXPECT_EQ(context.beeps, 1);
        EXPECT_EQ(Member(1).EndJoint(1), 1);
        EXPECT_TRUE(context.discards.empty());
    }
}

TEST_F(GeometrySheet, AnEndJointEditStopsAFillWhenRefused) {
    grid.Commands().SetFillAllowed(true);
    ASSERT_TRUE(grid.Selection().SelectRange(TGridRange::CellsRange(1, kJoint1, 3, kJoint1)));
    context.model.Members.At(1).EndJoints[0] = 5;
    // Copying row 1's joint 5 down reaches member 2 first, which a design member holds.
    context.model.Members.At(2).DesignMemberNumber = 1;
    EXPECT_FALSE(grid.Commands().FillSelection(TFillDirection::Down));
    EXPECT_EQ(Member(2).EndJoint(1), 2);
    EXPECT_EQ(Member(3).EndJoint(1), 3) << "the fill stopped at the refusal";
}

TEST_F(GeometrySheet, EndJointsChangeOutsideDesignMembersOnly) {
    Type(1, kJoint2, "5");
    EXPECT_EQ(Member(1).EndJoint(2), 5);
    EXPECT_EQ(context.discards, std::vector<int>{ResultFamily::All});
    EXPECT_EQ(context.sectionUpdates, 1);

    context.ClearRecord();
    context.model.Members.At(2).DesignMemberNumber = 1;
    Type(2, kJoint1, "7");
    EXPECT_EQ(Member(2).EndJoint(1), 2);
    const RecordingEditContext::Message warning{0, texts::EditRefusals::JointsOfDesignMember, ""};
    EXPECT_EQ(context.warnings, std::vector<RecordingEditContext::Message>{warning});
}

TEST_F(GeometrySheet, AMemberCannotEndTwiceAtOneJoint) {
    // Both ends at joint 2 would make a member of no length.
    Type(1, kJoint1, "2");
    EXPECT_EQ(Member(1).EndJoint(1), 1);
    EXPECT_EQ(context.beeps, 1);
    EXPECT_TRUE(context.discards.empty());
    // The joint that end already has changes nothing.
    context.ClearRecord();
    Type(1, kJoint1, "01");
    EXPECT_EQ(context.beeps, 0);
    EXPECT_TRUE(context.discards.empty());
}

TEST_F(GeometrySheet, LengthsReadWithLAndKeepTheSlope) {
    context.model.SetJointPosition(20, {19, 0, 0});
    struct Case {
        const char* text;
        double expected;
    } cases[] = {{"2*L", 2.0}, {"L+0.5", 2.5}, {"3", 3.0}};
    for (const Case& c : cases) {
        Type(1, kLength, c.text);
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(Length(1), c.expected, 1e-9);
        EXPECT_NEAR(Joint(1).x, 0.0, 1e-12) << "end 1 stays";
        EXPECT_NEAR(Joint(2).y, 0.0, 1e-12);
    }
}

TEST_F(GeometrySheet, LengthsOfZeroOrLessAreRefused) {
    for (const char* text : {"0", "-2", "L-L"}) {
        context.ClearRecord();
        Type(1, kLength, text);
        SCOPED_TRACE(text);
        EXPECT_NEAR(Length(1), 1.0, 1e-12);
        EXPECT_EQ(context.beeps, 1);
        EXPECT_TRUE(context.discards.empty());
    }
}

TEST_F(GeometrySheet, ASlopeOfNinetyDegreesPutsEndTwoAboveEndOne) {
    struct Case {
        const char* text;
        TPoint3D end2;
    } cases[] = {{"90", {0, 1, 0}}, {"-90", {0, -1, 0}}, {"30", {std::cos(kPi / 6), 0.5, 0}}};
    for (const Case& c : cases) {
        context.model.SetJointPosition(2, {1, 0, 0});
        Type(1, kSlope, c.text);
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(Joint(2).x, c.end2.x, 1e-9);
        EXPECT_NEAR(Joint(2).y, c.end2.y, 1e-9);
        EXPECT_NEAR(Joint(2).z, c.end2.z, 1e-9);
    }
}

TEST_F(GeometrySheet, OffsetsShowADashAndClearTheirFlagAtZero) {
    EXPECT_EQ(Shown(1, kOffset1X), "-");
    Type(1, kOffset1Y, "0.2");
    EXPECT_TRUE(Member(1).HasEndOffset(1));
    EXPECT_NEAR(Member(1).EndOffsets[0].y, 0.2, 1e-12);
    EXPECT_NE(Shown(1, kOffset1X), "-");
    EXPECT_EQ(context.discards, std::vector<int>{ResultFamily::All});

    Type(1, kOffset1Y, "0");
    EXPECT_FALSE(Member(1).HasEndOffset(1));
    for (int column : {kOffset1X, kOffset1Y, kOffset1Z}) EXPECT_EQ(Shown(1, column), "-");

    Type(1, kOffsetAxes, "Local");
    EXPECT_TRUE(Member(1).MemberFlags & MemberFlag::OffsetsInMemberAxes);
    EXPECT_EQ(Shown(1, kOffsetAxes), "Local");
}

class PropertiesSheet : public MemberSheet {
protected:
    PropertiesSheet() {
        TSectionLibrary& sections = context.sections;
        sections.SetGroupCount(2);
        sections.GetGroup(1).name = "Beams";
        sections.GetGroup(2).name = "Empty";
        AddSectionToGroup(sections, 1);
        AddSectionToGroup(sections, 1);
        sections.GetGroup(1).Section(1).name = "B1";
        sections.GetGroup(1).Section(2).name = "B2";
        Bind<TMemberPropertiesTable>();
    }
    TChoiceList Choices(int row, int column) const {
        TChoiceList list;
        grid.Cells().GetChoiceList(grid.TableRowToGrid(row), grid.TableColumnToGrid(column), list);
        return list;
    }
    SectionRef Section(int m) const { return Member(m).Section; }
};

TEST_F(PropertiesSheet, GroupAndSectionChoicesFollowTheLibrary) {
    EXPECT_EQ(Shown(1, kGroup), "None");
    EXPECT_EQ(Choices(1, kGroup).Join(), "None\nBeams\nEmpty\n");
    EXPECT_EQ(Choices(1, kSection).Join(), "None\n");

    Type(1, kGroup, "Beams");
    EXPECT_EQ(Section(1).group, 1);
    EXPECT_EQ(Section(1).section, 1);
    EXPECT_EQ(Shown(1, kSection), "B1");
    EXPECT_EQ(Choices(1, kSection).Join(), "B1\nB2\n");
    EXPECT_EQ(context.discards, std::vector<int>{ResultFamily::All});
    EXPECT_EQ(context.sectionUpdates, 1);

    Type(1, kSection, "B2");
    EXPECT_EQ(Section(1).section, 2);

    Type(1, kGroup, "None");
    EXPECT_EQ(Section(1).group, 0);
    EXPECT_EQ(Shown(1, kSection), "None");
    EXPECT_EQ(Choices(1, kSection).Join(), "None\n");
}

TEST_F(PropertiesSheet, AGroupWithoutSectionsLeavesNoSectionToChoose) {
    Type(1, kGroup, "Empty");
    EXPECT_EQ(Section(1).group, 2);
    EXPECT_EQ(Section(1).section, 0);
    EXPECT_EQ(Choices(1, kSection).Join(), "None\n");
    // Choosing that "None" must not name section 1 of a group that has none.
    context.ClearRecord();
    TCellData cell(1, kSection, TCellType::ChoiceList, &grid);
    cell.Text = "None";
    cell.Value = 1;
    grid.Cells().SetTableCell(1, kSection, cell);
    EXPECT_EQ(Section(1).section, 0);
    EXPECT_TRUE(context.discards.empty());
}

TEST_F(PropertiesSheet, ChoicesMapToTheMemberFlags) {
    struct Case {
        int column;
        const char* choice;
        uint16_t set, clear;
    } cases[] = {
        {kMemberType, "Tension Only", MemberFlag::TensionOnly, MemberFlag::CompressionOnly},
        {kMemberType, "Compression Only", MemberFlag::CompressionOnly, MemberFlag::TensionOnly},
        {kMemberType, "Normal", 0, MemberFlag::TensionOnly | MemberFlag::CompressionOnly},
        {kSelfWeight, "No", MemberFlag::IgnoreSelfWeight | MemberFlag::NoDynamicMass, 0},
        {kSelfWeight, "Static", MemberFlag::NoDynamicMass, MemberFlag::IgnoreSelfWeight},
        {kSelfWeight, "Dynamic", MemberFlag::IgnoreSelfWeight, MemberFlag::NoDynamicMass},
        {kSelfWeight, "Static & Dynamic", 0, MemberFlag::IgnoreSelfWeight | MemberFlag::NoDynamicMass},
        {kShearArea, "y' Axis", MemberFlag::ShearDeflection1, MemberFlag::ShearDeflection2},
        {kShearArea, "z' Axis", MemberFlag::ShearDeflection2, MemberFlag::ShearDeflection1},
        {kShearArea, "y' Axis and z' Axis", MemberFlag::ShearDeflection1 | MemberFlag::ShearDeflection2, 0},
        {kShearArea, "None", 0, MemberFlag::ShearDeflection1 | MemberFlag::ShearDeflection2},
    };
    for (const Case& c : cases) {
        context.ClearRecord();
        Type(3, c.column, c.choice);
        SCOPED_TRACE(c.choice);
        const uint16_t flags = Member(3).MemberFlags;
        EXPECT_EQ(flags & c.set, c.set);
        EXPECT_EQ(flags & c.clear, 0);
        EXPECT_EQ(Shown(3, c.column), c.choice);
        EXPECT_EQ(context.discards, std::vector<int>{ResultFamily::All});
    }
}

TEST_F(PropertiesSheet, FixityChoicesReleaseTheEndsOfTheirRotation) {
    struct Case {
        int column, rotation;
        const char* choice;
        bool fixed1, fixed2;
    } cases[] = {
        {kFixityX, 4, "Pin/Pin", false, false},
        {kFixityY, 5, "Pin/Rigid", false, true},
        {kFixityZ, 6, "Rigid/Pin", true, false},
        {kFixityZ, 6, "Rigid/Rigid", true, true},
    };
    for (const Case& c : cases) {
        context.ClearRecord();
        Type(2, c.column, c.choice);
        SCOPED_TRACE(c.choice);
        EXPECT_EQ(Member(2).EndFixity.IsFixed(1, c.rotation), c.fixed1);
        EXPECT_EQ(Member(2).EndFixity.IsFixed(2, c.rotation), c.fixed2);
        EXPECT_EQ(Shown(2, c.column), c.choice);
        EXPECT_EQ(context.frameRedraws, 1);
    }
}

TEST_F(PropertiesSheet, TheOrientationReadsWithL) {
    context.solids = true;
    Type(1, kOrientation, "45*L");
    EXPECT_NEAR(Member(1).RollAngle, kPi / 4, 1e-9);
    EXPECT_EQ(context.modelRedraws, 1);
}

}  // namespace
}  // namespace bw::test
