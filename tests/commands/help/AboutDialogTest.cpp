// The About box: the program's texts and the counts of the model in memory.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "controls/TextDialogs.h"
#include "commands/help/AboutCommand.h"
#include "dialogs/cases/AboutDialog.h"
#include "resources/CommandIds.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/commands/DocumentCommandsFixture.h"
#include "tests/dialogs/geometry/GeometryFixture.h"

namespace bw {
namespace {

// Runs the About command headlessly through a command map and reads back what its dialog shows. A
// script is queued before the command is executed, and it runs inside Execute when the dialog
// opens, copies the field texts and closes the box with OK. The tests first edit the document in
// memory, so the counts they compare, as strings, come from the live model.
class AboutDialogTest : public test::DocumentCommandsTest {
protected:
    // The texts of the count fields as the dialog shows them.
    std::map<int, std::string> Shown() {
        std::map<int, std::string> texts;
        // The script fills the map by reference while Execute runs below, so the map is complete
        // when this method returns it.
        hosts.QueueScript([&texts](TDialog& d) {
            using namespace dlg::About;
            for (int id : {Joints, Members, LinkedGroups, Restraints, Springs, Masses, StaticCases, JointLoads,
                           MemberLoads, ThermalLoads, ModeShapes, StepCases, Version, BuildDate})
                texts[id] = d.Item(id).GetText();
            // Key 0 carries the caption, beside the control ids that serve as keys for the fields.
            texts[0] = d.Caption();
            d.UserOk();
        });
        TAboutCommand command(document);
        TCommandMap rows;
        EXPECT_TRUE(rows.Add(command.Table()));
        EXPECT_TRUE(rows.Execute(cmd::AppAbout));
        return texts;
    }
};

TEST_F(AboutDialogTest, ANewModelHasOneStaticCaseAndNothingElse) {
    document.ClearModelState();
    std::map<int, std::string> shown = Shown();
    using namespace dlg::About;
    EXPECT_EQ(shown[0], "About Braceworks");
    EXPECT_EQ(shown[Version], "Version 7.06");
    EXPECT_EQ(shown[BuildDate], ProgramBuildDate());
    EXPECT_EQ(shown[StaticCases], "1");
    for (int id : {Joints, Members, LinkedGroups, Restraints, Springs, Masses, JointLoads, MemberLoads, ThermalLoads,
                   ModeShapes, StepCases})
        EXPECT_EQ(shown[id], "0") << id;
}

TEST_F(AboutDialogTest, CountsFollowUnsavedEdits) {
    document.ClearModelState();
    test::AddJoints(Frame(), {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    test::AddMembers(Frame(), {{1, 2}});
    // A return of 0 means the load was added; without it the expected count of 1 below would mean
    // nothing, so the test stops here.
    ASSERT_EQ(Frame().LoadCases.Case(1).AddJointLoad(2, -1.0, 2), 0);
    ModelBuilt();
    std::map<int, std::string> shown = Shown();
    EXPECT_EQ(shown[dlg::About::Joints], "3");
    EXPECT_EQ(shown[dlg::About::Members], "1");
    EXPECT_EQ(shown[dlg::About::JointLoads], "1");
    // Reading the counts is no edit.
    EXPECT_FALSE(document.UndoStack().Pending());
}

TEST_F(AboutDialogTest, SystemInfoShowsTheSystemInformationOverTheAboutBox) {
    std::string information;
    bool aboutStillOpen = false;
    // Scripts are used in the order they are queued, one per dialog. The click in this one opens
    // the system information, whose script runs to its end before the click returns, so both must
    // be queued before Execute.
    hosts.QueueScript([&](TDialog& about) {
        about.UserClick(dlg::About::SystemInfo);
        aboutStillOpen = about.Caption() == "About Braceworks";
        about.UserOk();
    });
    hosts.QueueScript([&information](TDialog& d) {
        information = d.Item(dlg::SystemInfo::Text).GetText();
        d.UserOk();
    });
    TAboutCommand command(document);
    TCommandMap rows;
    ASSERT_TRUE(rows.Add(command.Table()));
    EXPECT_TRUE(rows.Execute(cmd::AppAbout));
    // Searching backwards from position 0 can match only at the very start, so a result of 0
    // proves the prefix and leaves the rest of the text free.
    EXPECT_EQ(information.rfind("Program : Braceworks\r\nVersion : Version 7.06\r\n", 0), 0u) << information;
    EXPECT_TRUE(aboutStillOpen);
}

}  // namespace
}  // namespace bw
