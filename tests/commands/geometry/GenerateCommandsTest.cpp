// The generator commands, Size and Rescale on a real model document: each edit is one
// undo step with its name; Cancel, a refusal or a frame of nothing leaves model and
// history as they were; a first structure has the windows zoom to it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/units/UnitConversion.h"
#include "core/units/Units.h"
#include "commands/geometry/GenerateCommands.h"
#include "dialogs/geometry/GeometryEdits.h"
#include "graphics/ViewState.h"
#include "model/records/ModelSelection.h"
#include "resources/CommandIds.h"
#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "tests/commands/CommandRows.h"
#include "tests/commands/DocumentCommandsFixture.h"
#include "tests/dialogs/geometry/GeometryFixture.h"

namespace bw {
namespace {

// Drives the generators, Size and Rescale through scripted dialogs, then compares the model, the
// pending undo step and the notifications the listener collected. A test queues its answers before
// it runs a command, since the dialogs take them in the order queued. Some tests go through the
// command rows, as a menu would, and others call the command object directly to see whether it
// changed anything. The unit tables are shared by the whole process, so the fixture resets them
// before and after each test.
class GenerateCommandsTest : public test::DocumentCommandsTest {
protected:
    GenerateCommandsTest() : commands(document) { InitUnits(); }
    // The Size test switches the length unit to feet; without this reset the next test would read
    // its typed lengths in feet.
    ~GenerateCommandsTest() override { InitUnits(); }
    // Must stay declared before rows, which is built from it: members are initialised in the order
    // of their declaration.
    TGenerateCommands commands;
    // The commands as the menus reach them.
    TCommandMap rows{test::Rows(commands)};
};

TEST_F(GenerateCommandsTest, EachGeneratorIsOneNamedStep) {
    struct Case {
        int command;
        const char* step;
        // The frame has 5 column lines × 5 levels × 4 frames = 100 joints. Each frame has 5
        // columns and 4 beams a storey, so 4 × 4 × 9 = 144 members, and the 3 gaps between frames
        // add 3 × 4 × 5 = 60 more, 204 in total.
        int joints, members;
    };
    // The defaults: a 4×4×4 frame, a portal, 4 spans, 6 arc members.
    const Case cases[] = {
        {cmd::GenerateFrame, "Generate", 100, 4 * 4 * 9 + 3 * 4 * 5},
        {cmd::GeneratePortal, "Generate Portal", 5, 4},
        {cmd::GenerateBeam, "Generate Beam", 5, 4},
        {cmd::GenerateArc, "Generate Arc", 7, 6},
    };
    for (const Case& c : cases) {
        // Each generator needs a model without members, or the zoom and clip expected below would
        // not be asked for. The listener is cleared afterwards so that emptying the model is not
        // counted as a notification of the generator.
        document.ClearModelState();
        listener.kinds.clear();
        Answer();
        ASSERT_TRUE(rows.Execute(c.command));
        EXPECT_EQ(PendingStep(), c.step);
        EXPECT_EQ(Frame().Joints.Count(), c.joints) << c.step;
        EXPECT_EQ(Frame().Members.Count(), c.members) << c.step;
        // Geometry, discarded results, zoom and clip arrive together as flags of a single
        // notification.
        ASSERT_EQ(listener.kinds.size(), 1u) << c.step;
        EXPECT_TRUE(listener.Heard(Change::Geometry | Change::ResultsDiscarded));
        // The model had no members: the windows zoom to the new one and clip to its box.
        EXPECT_TRUE(listener.Heard(Change::ZoomToExtents)) << c.step;
        EXPECT_TRUE(listener.Heard(Change::ClipToExtents)) << c.step;
    }
}

TEST_F(GenerateCommandsTest, CancelLeavesNoStep) {
    for (int command : {cmd::GenerateFrame, cmd::GeneratePortal, cmd::GenerateBeam, cmd::GenerateArc, cmd::Generate,
                        cmd::ViewSize}) {
        Answer({}, false);
        // Execute returns true even for a cancelled dialog: it tells that the command was run, not
        // that it changed the model.
        EXPECT_TRUE(rows.Execute(command));
        ExpectUntouched(0, 0);
    }
}

TEST_F(GenerateCommandsTest, TheChooserRunsTheChosenGenerator) {
    // Two dialogs open one after the other. This script is taken by the chooser and the answer
    // queued after it by the portal's own dialog, so the order of the two must not be swapped.
    hosts.QueueScript([](TDialog& d) {
        d.UserClick(dlg::Generate::Portal);
        d.UserOk();
    });
    Answer({{dlg::GeneratePortal::SlopeField, "0"}});
    ASSERT_TRUE(rows.Execute(cmd::Generate));
    EXPECT_EQ(PendingStep(), "Generate Portal");
    // The joint's height depends on the slope typed, so this also shows that the answer reached
    // the portal dialog.
    test::ExpectAt(Frame(), 3, {5, 5, 0});
}

TEST_F(GenerateCommandsTest, AFrameOnTopOfTheFirstIsRefused) {
    using namespace dlg::GenerateFrame;
    const std::vector<std::pair<int, std::string>> small{{Bays, "1"}, {Storeys, "1"}, {Frames, "1"}};
    Answer(small);
    ASSERT_TRUE(commands.Generate(TGenerator::Frame));
    // The latest edit may still be pending instead of counted on the stack. Adding the two gives
    // the same number if the pending step is merely pushed: 0 + 1 before and 1 + 0 after are the
    // same history.
    const auto steps = [&] { return document.UndoStack().Count() + (document.UndoStack().Pending() ? 1 : 0); };
    const int history = steps();
    listener.kinds.clear();
    Answer(small);
    EXPECT_FALSE(commands.Generate(TGenerator::Frame));
    EXPECT_EQ(Messages(), std::vector<std::string>{"You can not generate members on top of existing joints"});
    EXPECT_EQ(steps(), history);
    EXPECT_TRUE(listener.kinds.empty());
    // One bay, one storey and one frame make 4 joints, 2 columns and 1 beam. The same answers a
    // second time would put members on those joints, so the counts must stay at the first frame's.
    EXPECT_EQ(Frame().Joints.Count(), 4);
    EXPECT_EQ(Frame().Members.Count(), 3);
}

TEST_F(GenerateCommandsTest, AFrameOfNothingIsACancel) {
    Answer({{dlg::GenerateFrame::Storeys, "0"}});
    // Zero storeys give nothing to build. The command returns false without a message, unlike the
    // refusal of a frame on top of another.
    EXPECT_FALSE(commands.Generate(TGenerator::Frame));
    ExpectUntouched(0, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(GenerateCommandsTest, AModelWithMembersKeepsItsZoom) {
    test::AddJoints(Frame(), {{20, 0, 0}, {20, 3, 0}});
    test::AddMembers(Frame(), {{1, 2}});
    listener.kinds.clear();
    ModelBuilt();
    Answer();
    ASSERT_TRUE(commands.Generate(TGenerator::Beam));
    EXPECT_FALSE(listener.Heard(Change::ZoomToExtents));
    EXPECT_FALSE(listener.Heard(Change::ClipToExtents));
    // The beam's 5 default joints join the 2 that were there; none of them coincide.
    EXPECT_EQ(Frame().Joints.Count(), 7);
    // The extents follow the new joints.
    EXPECT_EQ(document.Extents()[0], 0.0);
}

TEST_F(GenerateCommandsTest, TheArcIsTheFrameSelectionAfterwards) {
    test::AddJoints(Frame(), {{0, 0, 0}, {0, 0, 5}});
    test::AddMembers(Frame(), {{1, 2}});
    // Selects the old member first, so that the test can tell a replaced selection from one that
    // was merely added to.
    TSelectionEdit(Frame()).AddMemberToSet(1, kFrameSet);
    ModelBuilt();
    // The arc lies in the plane of the view. Seen from the top its second coordinate runs along z,
    // so a V of 5 puts the centre at (0, 0, 5).
    commands.SetProjection([] { return int(kTopView); });
    Answer({{dlg::GenerateArc::CentreV, "5"}, {dlg::GenerateArc::Radius, "5"}, {dlg::GenerateArc::EndAngle, "-90"},
            {dlg::GenerateArc::Members, "3"}});
    ASSERT_TRUE(commands.Generate(TGenerator::Arc));
    // From (5, 0, 5) round to the existing joint at the origin.
    EXPECT_EQ(Frame().Joints.Count(), 5);
    // Three arc members have 4 joints, and the last falls on the joint at the origin, which is
    // reused: 2 + 4 - 1 = 5 joints and 1 + 3 = 4 members.
    ASSERT_EQ(Frame().Members.Count(), 4);
    EXPECT_FALSE(TModelSelection(Frame()).IsMemberInSet(1, kFrameSet));
    for (int m = 2; m <= 4; ++m) EXPECT_TRUE(TModelSelection(Frame()).IsMemberInSet(m, kFrameSet)) << m;
    // Set counts are stored from index 0, so this is set 1. The reused joint at the origin is
    // selected along with the three new ones.
    EXPECT_EQ(Frame().Joints.SetCounts[0], 4);
    EXPECT_TRUE(listener.Heard(Change::Selection));
}

TEST_F(GenerateCommandsTest, RescaleMovesTheSelectedJointsInItsStep) {
    test::AddJoints(Frame(), {{1, 0, 0}, {3, 0, 0}, {3, 4, 0}});
    test::AddMembers(Frame(), {{1, 2}, {2, 3}});
    ModelBuilt();
    TCommandUI ui;
    ASSERT_TRUE(rows.Update(cmd::RescaleSelection, ui));
    // Nothing is selected yet, so the menu item is off; selecting a member turns it on.
    EXPECT_FALSE(ui.enabled);
    TSelectionEdit(Frame()).AddMemberToSet(1, kFrameSet);
    ASSERT_TRUE(rows.Update(cmd::RescaleSelection, ui));
    EXPECT_TRUE(ui.enabled);
    listener.kinds.clear();
    Answer({{dlg::Rescale::XFactor, "2"}});
    ASSERT_TRUE(rows.Execute(cmd::RescaleSelection));
    EXPECT_EQ(PendingStep(), "Rescale");
    // Selecting member 1 brings in its two joints, whose x doubles from 1 to 2 and from 3 to 6.
    // Joint 3 belongs to member 2 alone and keeps its place, so that member changes shape.
    test::ExpectAt(Frame(), 1, {2, 0, 0});
    test::ExpectAt(Frame(), 2, {6, 0, 0});
    test::ExpectAt(Frame(), 3, {3, 4, 0});
    EXPECT_TRUE(listener.Heard(Change::Geometry | Change::ResultsDiscarded));
}

TEST_F(GenerateCommandsTest, RescaleRefusalsAndCancelLeaveNoStep) {
    test::AddJoints(Frame(), {{1, 0, 0}, {3, 0, 0}});
    test::AddMembers(Frame(), {{1, 2}});
    TSelectionEdit(Frame()).AddMemberToSet(1, kFrameSet);
    listener.kinds.clear();
    ModelBuilt();
    Answer({}, false);
    EXPECT_FALSE(commands.RescaleSelection());
    ExpectUntouched(2, 1);
    // A factor of 0 would bring both joints to x = 0, leaving the member no length. The check on
    // joint 2 below shows that the refusal left the coordinates as they were.
    Answer({{dlg::Rescale::XFactor, "0"}});
    EXPECT_FALSE(commands.RescaleSelection());
    EXPECT_EQ(Messages(), std::vector<std::string>{"You can not collapse a member to zero length"});
    ExpectUntouched(2, 1);
    test::ExpectAt(Frame(), 2, {3, 0, 0});
}

TEST_F(GenerateCommandsTest, SizeZoomsTheWindowsWithoutAStep) {
    // Looks the unit up by name, since its number is its place in the table, counted from 1, and
    // makes it the length unit of the current unit set.
    for (int u = 1; u <= UnitKinds()[kLengthUnits].Count(); ++u)
        if (UnitKinds()[kLengthUnits].UnitName(u) == "ft") UnitSets()[GetUnitSet()].SetUnitOf(kLengthUnits, int16_t(u));
    Answer({{dlg::Size::MaxX, "10"}});
    ASSERT_TRUE(commands.EditModelExtents());
    // Typed lengths are in the user's unit and extents in metres: 10 ft × 0.3048 = 3.048 m. Index
    // 3 is the maximum x of the box.
    EXPECT_NEAR(document.Extents()[3], 3.048, 1e-5);
    // Size alters the view's box and not the structure, so there is nothing to undo.
    EXPECT_FALSE(document.UndoStack().Pending());
    ASSERT_EQ(listener.kinds.size(), 1u);
    EXPECT_EQ(listener.kinds[0], Change::ZoomToExtents);
    // A minimum above its maximum: the box stays, and the windows zoom to it all the same.
    const TModelBox before = document.Extents();
    Answer({{dlg::Size::MinY, "1000"}});
    ASSERT_TRUE(commands.EditModelExtents());
    EXPECT_EQ(document.Extents(), before);
    EXPECT_EQ(listener.kinds.size(), 2u);
}

}  // namespace
}  // namespace bw
