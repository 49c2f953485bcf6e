// Edit > Undo and Redo over the model's history: enabled and named after the step they
// take back or do again, the model put back and brought again.
#include <gtest/gtest.h>

#include "commands/edit/UndoCommands.h"
#include "commands/view/ClipCommands.h"
#include "model/records/FrameModel.h"
#include "plot/WindowState.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "tests/commands/CommandRows.h"
#include "tests/commands/DocumentCommandsFixture.h"

namespace bw {
namespace {

class UndoCommandsTest : public test::DocumentCommandsTest {
protected:
    TCommandUI Update(int command) {
        TCommandUI ui;
        EXPECT_TRUE(rows.Update(command, ui));
        return ui;
    }

    TWindowState windows{document};
    TClipCommands clipping{document, windows};
    TUndoCommands commands{document, clipping};
    TCommandMap rows = test::Rows(commands);
};

TEST_F(UndoCommandsTest, UndoAndRedoFollowTheHistory) {
    TCommandUI ui = Update(cmd::EditUndo);
    EXPECT_FALSE(ui.enabled) << "nothing to undo";
    EXPECT_EQ(ui.text, "&Undo\tCtrl+Z");

    // An edit: a joint added in the step "Free Joint".
    const int joints = Frame().Joints.Count();
    document.BeginUndoStep(texts::General::FreeJoint);
    ASSERT_TRUE(Frame().AddJoint({6, 8, 0}));
    document.MarkChanged(Change::Geometry);
    document.EndUndoStep();
    ui = Update(cmd::EditUndo);
    EXPECT_TRUE(ui.enabled);
    EXPECT_EQ(ui.text, "&Undo (Free Joint)\tCtrl+Z");

    EXPECT_TRUE(rows.Execute(cmd::EditUndo));
    EXPECT_EQ(Frame().Joints.Count(), joints);
    EXPECT_FALSE(Update(cmd::EditUndo).enabled) << "the one edit is undone";
    ui = Update(cmd::EditRedo);
    EXPECT_TRUE(ui.enabled);
    EXPECT_EQ(ui.text, "&Redo (Free Joint)\tCtrl+Y");
    EXPECT_TRUE(rows.Execute(cmd::EditRedo));
    EXPECT_EQ(Frame().Joints.Count(), joints + 1);
}

}  // namespace
}  // namespace bw
