// The Joints sheet edited through its grid: coordinates move the joint, labels are
// checked, the type and axis angles change the analysis and so discard results.
#include <gtest/gtest.h>

#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "tables/data/JointsTable.h"
#include "tests/tables/DataSheetFixture.h"

namespace bw::test {
namespace {

// The columns run on from 2, so kX is 3, kType is 6 and kAngleZ is 9.
enum { kLabel = 2, kX, kY, kZ, kType, kAngleX, kAngleY, kAngleZ };

// Two joints joined by a member and a third that stands free, with the sheet bound once they
// exist. The coordinate tests move joint 3, which starts at (6, 4, 0).
class JointsSheet : public DataSheetTest {
protected:
    JointsSheet() {
        context.model.AddJoint({0, 0, 0});
        context.model.AddJoint({6, 0, 0});
        context.model.AddJoint({6, 4, 0});
        context.model.AddMember(1, 2);
        Bind<TJointsTable>();
    }
};

TEST_F(JointsSheet, ACoordinateMovesTheJointAndDiscardsEveryResult) {
    struct Case {
        int column;
        const char* text;
        TPoint3D expected;
    } cases[] = {
        {kX, "2*3.5", {7, 4, 0}},
        {kY, "1.25", {6, 1.25, 0}},
        {kZ, "-3", {6, 4, -3}},
        {kX, "", {0, 4, 0}},  // an empty text stores 0
    };
    for (const Case& c : cases) {
        // Each case starts from the same place. The record is cleared after the move, so that the
        // counts below belong to the typed text alone.
        context.model.SetJointPosition(3, {6, 4, 0});
        context.ClearRecord();
        Type(3, c.column, c.text);
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(Joint(3).x, c.expected.x, 1e-12);
        EXPECT_NEAR(Joint(3).y, c.expected.y, 1e-12);
        EXPECT_NEAR(Joint(3).z, c.expected.z, 1e-12);
        // One typed coordinate is one edit, with one discard, one redraw and one section update; a
        // second of any of them would fail here.
        EXPECT_EQ(context.discards, std::vector<int>{ResultFamily::All});
        EXPECT_EQ(context.modelRedraws, 1);
        EXPECT_EQ(context.sectionUpdates, 1);
        EXPECT_EQ(context.edits, 1);
    }
}

// The entry is evaluated as an expression, and the reason depends on where that fails. "abc" is
// taken for a variable and named in capitals, "2*(3" lacks its bracket, while "5abc" and "1/0"
// share the general text.
TEST_F(JointsSheet, ATextThatIsNoNumberLeavesTheJointWhereItIsAndSaysWhy) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"abc", "Undefined variable 'ABC'"},
        {"2*(3", "Missing bracket"},
        {"5abc", "The number entered does not make sense"},
        {"1/0", "The number entered does not make sense"},
    };
    for (const auto& c : cases) {
        Type(3, kX, c.text);
        EXPECT_EQ(refused, c.why) << c.text;
        // Joint 3 keeps its x of 6, and no results are discarded for a refused text.
        EXPECT_EQ(Joint(3).x, 6.0) << c.text;
    }
    EXPECT_TRUE(context.discards.empty());
    Type(3, kX, "2*3.5");
    // An accepted entry empties the reason left by the refused one before it.
    EXPECT_EQ(refused, "") << "a number is taken";
    EXPECT_EQ(Joint(3).x, 7.0);
}

TEST_F(JointsSheet, LabelsOfMoreThanFifteenCharactersAreRefused) {
    // Exactly fifteen characters, the longest label taken; the sixteen below are refused whole,
    // not cut, so this one stays.
    Type(2, kLabel, "123456789012345");
    EXPECT_EQ(context.model.Joints.At(2).Label, "123456789012345");
    EXPECT_TRUE(context.warnings.empty());
    EXPECT_EQ(context.modelRedraws, 0) << "labels are not shown";
    EXPECT_TRUE(context.discards.empty());

    context.ClearRecord();
    Type(2, kLabel, "1234567890123456");
    EXPECT_EQ(context.model.Joints.At(2).Label, "123456789012345");
    // The limit travels with the warning as text, to be put into the message.
    const RecordingEditContext::Message warning{0, texts::Labels::LabelTooLong, "15"};
    EXPECT_EQ(context.warnings, std::vector<RecordingEditContext::Message>{warning});

    context.ClearRecord();
    // Once the model view shows joint labels, a new label has to redraw it.
    context.jointLabels = true;
    Type(2, kLabel, "Ridge");
    EXPECT_EQ(Shown(2, kLabel), "Ridge");
    EXPECT_EQ(context.modelRedraws, 1);
}

TEST_F(JointsSheet, TheTypeSetsThePinnedFlagAndDiscardsResults) {
    EXPECT_EQ(Shown(1, kType), "Rigid");
    Type(1, kType, "Pinned");
    EXPECT_TRUE(context.model.Joints.At(1).IsPinned());
    EXPECT_EQ(Shown(1, kType), "Pinned");
    // A pinned joint releases the member ends at it: results made without it are stale.
    EXPECT_EQ(context.discards, std::vector<int>{ResultFamily::All});
    EXPECT_EQ(context.frameRedraws, 1);

    context.ClearRecord();
    Type(1, kType, "Rigid");
    EXPECT_FALSE(context.model.Joints.At(1).IsPinned());
    // Going back to Rigid discards as well, since results made with the pin no longer fit.
    EXPECT_EQ(context.discards, std::vector<int>{ResultFamily::All});
}

// The three angles share one flag on the joint. Typing 30 for y stores about 0.5236 radians and
// sets the flag, after which x and z show numbers as well, though nobody typed them.
TEST_F(JointsSheet, AxisAnglesShowADashUntilTheJointHasAxes) {
    for (int column : {kAngleX, kAngleY, kAngleZ}) EXPECT_EQ(Shown(2, column), "-");
    Type(2, kAngleY, "30");
    // This reference is read again after the later edits, so it relies on typing an angle not
    // moving the joint's record.
    const TJoint& joint = context.model.Joints.At(2);
    EXPECT_NEAR(joint.Orientation.y, 30.0 * 3.14159265358979 / 180.0, 1e-9);
    EXPECT_TRUE(joint.JointFlags & JointFlag::HasOrientation);
    EXPECT_NE(Shown(2, kAngleX), "-");
    EXPECT_EQ(context.discards, std::vector<int>{ResultFamily::All});
    // One typed angle changes the text of the other two angle cells, so redrawing the edited cell
    // alone would leave their dashes standing.
    EXPECT_FALSE(repaint.cells.empty()) << "the row is redrawn";

    Type(2, kAngleY, "0");
    EXPECT_FALSE(joint.JointFlags & JointFlag::HasOrientation);
    for (int column : {kAngleX, kAngleY, kAngleZ}) EXPECT_EQ(Shown(2, column), "-");
    // At most 0.001 radians counts as no axes.
    Type(2, kAngleZ, "0.05");
    // 0.05 degrees is about 0.00087 radians, just under the limit.
    EXPECT_FALSE(joint.JointFlags & JointFlag::HasOrientation);
}

// For the widths of a long sheet: the rows of each column's extremes, of the longest label,
// of the first joint of each type and the last joint's number.
TEST_F(DataSheetTest, TheJointsSheetNamesTheRowsOfEachColumnsWidestTexts) {
    TFrameModel& model = context.model;
    model.AddJoint({5, -2, 0});
    model.AddJoint({-12.5, 3, 0});
    model.AddJoint({40, 1, 9});
    model.AddJoint({0, 8, -30});
    model.Joints.At(3).Label = "long";
    model.Joints.At(2).Label = "ab";
    model.Joints.At(4).JointFlags |= JointFlag::Pinned;
    model.Joints.At(2).SetOrientation({0, 10, -5});
    model.Joints.At(4).SetOrientation({0, -20, 5});
    TJointsTable& table = Bind<TJointsTable>();
    // Number columns name the lowest value's row, then the highest: x runs from -12.5 in row 2 to
    // 40 in row 3. The type column gives the first pinned joint, then the first rigid one. Only
    // joints 2 and 4 have axes, so the angle columns choose between those; their x angles are both
    // 0, and the first of them, row 2, stands for both ends.
    const struct {
        int column;
        std::vector<int> rows;
    } cases[] = {
        {1, {4}}, {kLabel, {3}}, {kX, {2, 3}}, {kY, {1, 4}}, {kZ, {4, 3}}, {kType, {4, 1}},
        {kAngleX, {2, 2}}, {kAngleY, {4, 2}}, {kAngleZ, {2, 4}},
    };
    for (const auto& c : cases) {
        std::vector<int> rows;
        table.AddWidestRows(c.column, rows);
        EXPECT_EQ(rows, c.rows) << c.column;
    }
}

}  // namespace
}  // namespace bw::test
