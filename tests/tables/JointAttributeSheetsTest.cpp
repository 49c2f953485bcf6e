// The Restraints, Linked Joints, Springs and Joint Masses sheets read and write the
// records the model attaches to joints.
#include <gtest/gtest.h>

#include "model/records/FrameModel.h"
#include "results/ResultsStore.h"
#include "tables/data/JointAttributeTables.h"
#include "tests/tables/DataSheetFixture.h"

namespace bw::test {
namespace {

// From kX on, a restraint column less 4 is the index into the support's directions and
// displacements: kY is 5, so it edits entry 1.
enum { kLabel = 2, kAxes = 3, kX = 4, kY = 5, kZ = 6, kRotX = 7 };

// Five joints; joint 1 fully fixed, joint 2 fixed in x with a 5 mm settlement.
class JointAttributeSheet : public DataSheetTest {
protected:
    // The records are added before a test binds its table. Support 1 belongs to joint 1 and
    // support 2 to joint 2, so in the restraint tests a row, its support and its joint share one
    // number.
    JointAttributeSheet() {
        for (int j = 0; j < 5; ++j) context.model.AddJoint({double(j), 0, 0});
        TJointSupport fixed;
        fixed.Joint = 1;
        FillSixFlags(fixed.Directions, 1);
        TJointSupport settled;
        settled.Joint = 2;
        settled.Directions[0] = 1;
        settled.Displacements[0] = 0.005f;
        EXPECT_TRUE(context.model.Supports.Add(fixed));
        EXPECT_TRUE(context.model.Supports.Add(settled));
    }
    const TJointSupport& Support(int i) const { return context.model.Supports.At(i); }
};

// The cases run in turn on one cell, so each starts from what the last one stored. "fi" can only
// be Fixed, and case does not matter. "x" fits neither choice and leaves the 1 from before. "f"
// fits both, and Free wins. The last case puts Fixed back for the check after the loop.
TEST_F(JointAttributeSheet, RestraintTextsPickFreeOrFixedByTheirLeadingPart) {
    Bind<TRestraintsTable>();
    EXPECT_EQ(Shown(1, kX), "Fixed");
    EXPECT_EQ(Shown(1, kAxes), "Global");
    struct Case {
        const char* text;
        int fixed;
    } cases[] = {{"fi", 1}, {"FIXED", 1}, {"x", 1}, {"f", 0}, {"fixed", 1}};
    for (const Case& c : cases) {
        Type(1, kX, c.text);
        EXPECT_EQ(Support(1).Directions[0], c.fixed) << c.text;
    }
    EXPECT_EQ(Shown(1, kX), "Fixed");
}

// Every direction of support 1 starts out fixed, so of these entries only "free" in y alters the
// support. The label goes to the joint, not to the support.
TEST_F(JointAttributeSheet, RestraintsDiscardOnlyWhenASupportChanged) {
    Bind<TRestraintsTable>();
    struct Case {
        int column;
        const char* text;
        bool discards;
    } cases[] = {
        {kX, "fixed", false},             // already fixed
        {kX, "x", false},                 // neither choice
        {kLabel, "SixteenCharacter", false},  // refused label
        {kLabel, "Base", false},          // labels discard nothing
        {kY, "free", true},
    };
    for (const Case& c : cases) {
        context.ClearRecord();
        Type(1, c.column, c.text);
        EXPECT_EQ(context.discards.empty(), !c.discards) << c.text;
    }
    EXPECT_EQ(context.model.Joints.At(1).Label, "Base");
    // The record is cleared before each case, so this is what the last one discarded.
    EXPECT_EQ(context.discards, std::vector<int>{ResultFamily::All});
}

TEST_F(JointAttributeSheet, APrescribedValueIsReadAsANumber) {
    Bind<TRestraintsTable>();
    // A direction with a prescribed displacement shows that value in place of "Fixed".
    EXPECT_EQ(Shown(2, kX), FormatDeflection(0.005, context.numbers));
    Type(2, kX, "Free");  // no number: nothing stored
    EXPECT_FLOAT_EQ(Support(2).Displacements[0], 0.005f);
    EXPECT_EQ(Support(2).Directions[0], 1);
    EXPECT_TRUE(context.discards.empty());
    // The text is made with the sheet's own number settings, so the check holds whatever unit and
    // decimals they give.
    Type(2, kX, FormatDeflection(0.01, context.numbers));
    EXPECT_FLOAT_EQ(Support(2).Displacements[0], 0.01f);
    EXPECT_EQ(context.discards, std::vector<int>{ResultFamily::All});
}

// With construction steps present, a change between free and fixed is ignored both ways: y stays
// free and x stays fixed. The size of a settlement can still be changed.
TEST_F(JointAttributeSheet, ConstructionStepsLockFixitiesButNotPrescribedValues) {
    Bind<TRestraintsTable>();
    context.stepCount = 2;
    Type(2, kY, "Fixed");
    EXPECT_EQ(Support(2).Directions[1], 0);
    Type(1, kX, "f");
    EXPECT_EQ(Support(1).Directions[0], 1);
    Type(2, kX, FormatDeflection(0.02, context.numbers));
    EXPECT_FLOAT_EQ(Support(2).Displacements[0], 0.02f);
}

TEST_F(JointAttributeSheet, ADimmedJointKeepsItsRestraintsEditable) {
    context.jointShow[1] = TRecordShow::Dimmed;
    context.jointShow[2] = TRecordShow::Hidden;
    Bind<TRestraintsTable>();
    // Both supports stay rows of the table. The grid leaves out the one on the hidden joint and
    // keeps the dimmed one, so it shows a single row.
    EXPECT_EQ(grid.Cells().GetTableRowCount(), 2);
    EXPECT_TRUE(Look(1, kLabel).Disabled);
    // Dimming disables the label, which is the joint's, but not the restraints.
    EXPECT_FALSE(Look(1, kRotX).Disabled);
    EXPECT_EQ(grid.GetRowCount(), 1);
}

TEST_F(JointAttributeSheet, LinkedJointsListEveryGroupsJointsAndRenameOnTheFirstRow) {
    TLinkGroup first, second;
    first.Name = "Floor";
    for (int j : {1, 2, 3}) first.JointNumbers.Add(j);
    first.Dof[0] = 1;
    second.Name = "Roof";
    for (int j : {4, 5}) second.JointNumbers.Add(j);
    second.MasterJoint = 5;
    ASSERT_TRUE(context.model.LinkGroups.Add(first));
    ASSERT_TRUE(context.model.LinkGroups.Add(second));
    TLinkedJointsTable& table = Bind<TLinkedJointsTable>();

    EXPECT_EQ(table.GetRowCount(), 5);
    int g = 0, k = 0;
    EXPECT_TRUE(table.LocateRow(4, g, k));
    // Group 1 takes rows 1 to 3, so row 4 is the first joint of group 2: 2 * 10 + 1 = 21. Row 6 is
    // past the five joints and is not found.
    EXPECT_EQ(g * 10 + k, 21);
    EXPECT_FALSE(table.LocateRow(6, g, k));
    EXPECT_EQ(Shown(1, kX), "Linked");
    EXPECT_EQ(Shown(1, kY), "-");
    EXPECT_EQ(Shown(5, 1), "Roof");
    // Row 5 is joint 5, the master of its group, whose number is shown in bold.
    EXPECT_TRUE(Look(5, 2).Bold);
    EXPECT_FALSE(Look(4, 2).Bold);

    Type(5, 1, "Eaves");  // not the group's first row
    EXPECT_EQ(context.model.LinkGroups.At(2).Name, "Roof");
    // Row 4 is the group's first row, so the name is looked at, but another group already has it.
    // The taken name and the empty one each give a warning and leave "Roof" in place.
    Type(4, 1, "Floor");
    EXPECT_EQ(context.warnings, (std::vector<RecordingEditContext::Message>{{0, 290, 8, ""}}));
    Type(4, 1, "");
    EXPECT_EQ(context.warnings.back(), (RecordingEditContext::Message{0, texts::LibraryMessages::InvalidName, ""}));
    Type(4, 1, "Eaves");
    EXPECT_EQ(context.model.LinkGroups.At(2).Name, "Eaves");
    // The name belongs to the group, so the group's other row shows it too.
    EXPECT_EQ(Shown(5, 1), "Eaves");
    EXPECT_TRUE(context.discards.empty());
}

// The fields are joint, type and stiffness. A negative type is shown with a prime, so -2 reads as
// ky'. Type 5 is the rotation about y, and 7 has no text.
TEST_F(JointAttributeSheet, SpringTypesNameTheirAxesAndUnits) {
    TJointSpring local{3, -2, 2.0e6f};
    TJointSpring torsion{4, 5, 3.0e4f};
    ASSERT_TRUE(context.model.Springs.Add(local));
    ASSERT_TRUE(context.model.Springs.Add(torsion));
    Bind<TSpringsTable>();
    EXPECT_EQ(Shown(1, 3), "ky'");
    EXPECT_EQ(Shown(1, 4), FormatSpringConstant(2.0e6, context.numbers));
    EXPECT_EQ(Shown(2, 3), "kØy");
    EXPECT_EQ(Shown(2, 4), FormatTorsionSpring(3.0e4, context.numbers));
    EXPECT_EQ(SpringTypeText(7), "");

    Type(2, 4, "12");
    // The spring's type decides the conversion: row 2 is a torsion spring, so 12 is read in the
    // torsion unit.
    EXPECT_FLOAT_EQ(context.model.Springs.At(2).Stiffness, static_cast<float>(TorsionSpringFromUser(12)));
    EXPECT_EQ(context.discards, std::vector<int>{ResultFamily::All});
}

// The column less 3 is the index into the masses: column 3 fills entry 0, a mass, and column 6
// fills entry 3, an inertia with its own conversion. Each edit discards the two families, so two
// edits leave four entries.
TEST_F(JointAttributeSheet, JointMassesDiscardModesAndTimeHistoryOnly) {
    TJointMass mass;
    mass.Joint = 2;
    ASSERT_TRUE(context.model.Masses.Add(mass));
    Bind<TJointMassesTable>();
    Type(1, 3, "250");
    Type(1, 6, "4");
    EXPECT_FLOAT_EQ(context.model.Masses.At(1).Masses[0], static_cast<float>(MassFromUser(250)));
    EXPECT_FLOAT_EQ(context.model.Masses.At(1).Masses[3], static_cast<float>(MassInertiaFromUser(4)));
    EXPECT_EQ(context.discards, (std::vector<int>{ResultFamily::Modes, ResultFamily::TimeHistory,
                                                  ResultFamily::Modes, ResultFamily::TimeHistory}));
}

TEST_F(JointAttributeSheet, MassesOfHiddenJointsAreListedUnderAModeShape) {
    TJointMass mass;
    mass.Joint = 2;
    ASSERT_TRUE(context.model.Masses.Add(mass));
    context.jointShow[2] = TRecordShow::Hidden;
    TSheetTable& table = Bind<TJointMassesTable>();
    TRowInfo info;
    table.GetRowState(1, info);
    EXPECT_EQ(info.Shown, 0);
    // Only the key changes here and the table is not bound again, so the row's state has to be
    // worked out from the current key at each call.
    context.key = {1, 0, 1};
    TRowInfo modes;
    table.GetRowState(1, modes);
    EXPECT_EQ(modes.Shown, 1);
}

}  // namespace
}  // namespace bw::test
