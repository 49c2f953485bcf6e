// The Groups dialog played by control id: it opens on the last group, renames and
// recolours groups as the user types and picks, puts the list back on Cancel, and
// refuses a name that is empty, too long or another group's, keeping the dialog and the
// group; and its swatch, a member drawn between two joints, against hand-worked pixels.
#include "dialogs/members/GroupsDialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controls/ColourPicker.h"
#include "controls/ListControls.h"
#include "graphics/RecordingContext.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/DialogsFixture.h"

namespace bw {
namespace {

namespace ids = dlg::Groups;

const TColour kRed{0xFF00, 0, 0, 0};
const TColour kBlue{0, 0, 0xFF00, 0};

class GroupsDialog : public test::DialogsTest {
protected:
    GroupsDialog() : colourScope_(colours) {
        model.Initialise();
        for (const char* name : {"Posts", "Rafters", "Purlins"}) {
            int g = 0;
            // AddGroup passes the new group's number back in g; numbers count from 1, so the loop
            // fills groups 1 to 3.
            EXPECT_TRUE(model.Groups.AddGroup(g));
            model.Groups.At(g).Name = name;
        }
        model.Groups.At(2).Colour = kBlue;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const TGroup& g : model.Groups) names.push_back(g.Name);
        return names;
    }
    // Reads the texts from the list box itself, so a test can tell whether the list on screen
    // keeps up with the model.
    static std::vector<std::string> Listed(TDialog& d) {
        TStringArray texts;
        TListBox(d, ids::List).ReadAll(texts);
        return texts;
    }

    // Has to be declared before colourScope_: members are built in this order and destroyed in
    // reverse, so the registered picker outlives its registration.
    THeadlessColourDialog colours;

private:
    plat::ScopedService<TSystemColourDialog> colourScope_;
};

TEST_F(GroupsDialog, OpensOnTheLastGroupAndEditsTheModelsListAsTheUserGoes) {
    TGroupsDialog d(model.Groups);
    ASSERT_TRUE(d.Open());
    EXPECT_EQ(d.Caption(), "Groups");
    EXPECT_EQ(Listed(d), (std::vector<std::string>{"Posts", "Rafters", "Purlins"}));
    EXPECT_EQ(TListBox(d, ids::List).GetCurSel(), 3);
    EXPECT_EQ(d.Item(ids::Name).GetText(), "Purlins");
    EXPECT_EQ(d.FocusedId(), ids::Name);

    d.UserSetText(ids::Name, "Roof purlins");
    // The name is already in the model before OK is pressed, because the dialog edits the model's
    // own list. That is why Cancel has something to undo.
    EXPECT_EQ(model.Groups.At(3).Name, "Roof purlins");
    EXPECT_EQ(Listed(d)[2], "Roof purlins");

    // UserSelect counts rows from 0, while GetCurSel, Current and Groups.At count from 1: row 1 is
    // group 2.
    d.UserSelect(ids::List, 1);  // Rafters
    EXPECT_EQ(d.Current(), 2);
    EXPECT_EQ(d.Item(ids::Name).GetText(), "Rafters");
    EXPECT_EQ(d.Swatch().colour, kBlue);
    // The answer must be waiting before the click, since the picker opens and closes within it. A
    // colour stands for OK and nullopt for a cancelled picker.
    colours.answers.push_back(kRed);
    d.UserClick(ids::Swatch);
    EXPECT_EQ(colours.openedOn, std::vector<TColour>{kBlue}) << "the picker opens on the group's colour";
    EXPECT_EQ(model.Groups.At(2).Colour, kRed);
    EXPECT_EQ(d.Swatch().colour, kRed);
    colours.answers.push_back(std::nullopt);
    d.UserClick(ids::Swatch);
    EXPECT_EQ(model.Groups.At(2).Colour, kRed) << "a cancelled picker changes nothing";

    EXPECT_TRUE(d.Changed());
    d.UserOk();
    ASSERT_TRUE(d.IsEnded());
    EXPECT_EQ(d.Result(), kIdOk);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Posts", "Rafters", "Roof purlins"}));
    EXPECT_TRUE(Messages().empty());
}

// Group 3 is renamed, then group 1 is recoloured and renamed. Cancel has to restore both, not just
// the group that is current when it is pressed.
TEST_F(GroupsDialog, CancelPutsBackEveryNameAndColourOfTheRun) {
    TGroupsDialog d(model.Groups);
    ASSERT_TRUE(d.Open());
    d.UserSetText(ids::Name, "Top chords");
    d.UserSelect(ids::List, 0);
    colours.answers.push_back(kRed);
    d.UserClick(ids::Swatch);
    d.UserSetText(ids::Name, "Columns");
    d.UserCancel();
    ASSERT_TRUE(d.IsEnded());
    EXPECT_EQ(Names(), (std::vector<std::string>{"Posts", "Rafters", "Purlins"}));
    EXPECT_EQ(model.Groups.At(1).Colour, (TColour{}));
    EXPECT_EQ(model.Groups.At(2).Colour, kBlue);
}

TEST_F(GroupsDialog, ARefusedNameKeepsTheDialogAndTheGroup) {
    // One character more than kSetNameLength, to try the length rule right at its edge.
    const std::string tooLong(kSetNameLength + 1, 'x');
    struct Case {
        std::string typed;
        std::string message;
    };
    const Case cases[] = {
        {"", "Invalid Name"},
        {"Posts", "Group name already used"},
        {tooLong, "Label must be no longer than 31 characters long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        platform.boxes.Clear();
        TGroupsDialog d(model.Groups);
        ASSERT_TRUE(d.Open());
        d.UserSetText(ids::Name, c.typed);
        d.UserOk();
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        // Choosing another row checks the typed name just as OK does: a second message appears,
        // and the selection goes back to row 3.
        d.UserSelect(ids::List, 0);
        EXPECT_EQ(d.Current(), 3) << "another group is not chosen over a refused name";
        EXPECT_EQ(TListBox(d, ids::List).GetCurSel(), 3);
        EXPECT_EQ(Messages().size(), 2u);
        // The group's own name is accepted, because only the names of the other groups count as
        // used. It also leaves the model as it was for the next case.
        d.UserSetText(ids::Name, "Purlins");
        d.UserOk();
        EXPECT_TRUE(d.IsEnded());
        EXPECT_EQ(Names(), (std::vector<std::string>{"Posts", "Rafters", "Purlins"}));
    }
}

TEST_F(GroupsDialog, NamesTheUserDidNotTypeStandAsTheyAreExceptTheNewGroups) {
    // Groups 1 and 2 now share a name. Selecting group 2 and pressing OK raises no message,
    // because a name is checked only once the user has typed one.
    model.Groups.At(2).Name = "Posts";  // two groups of one name, as a file may have them
    TGroupsDialog kept(model.Groups);
    ASSERT_TRUE(kept.Open());
    kept.UserSelect(ids::List, 1);
    kept.UserOk();
    EXPECT_TRUE(kept.IsEnded());
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(kept.Changed());

    int fresh = 0;
    ASSERT_TRUE(model.Groups.AddGroup(fresh));
    model.Groups.At(1).Name = "Group4";
    // The second argument gives the number of the group just added, here 4. Its untouched default
    // name is checked as if typed, and group 1 has been given that name to force the clash.
    TGroupsDialog made(model.Groups, fresh);
    ASSERT_TRUE(made.Open());
    EXPECT_EQ(made.Item(ids::Name).GetText(), "Group4");
    made.UserOk();
    EXPECT_FALSE(made.IsEnded()) << "the new group's default name is another group's";
    EXPECT_EQ(Messages(), std::vector<std::string>{"Group name already used"});
}

TEST_F(GroupsDialog, SettingsWithoutAGroupDoNothing) {
    model.Groups.SetSize(0);
    // Starts as true so that the test can see the call write false. No modal run may take place
    // either, as there is no group to show.
    bool changed = true;
    EXPECT_FALSE(RunGroupsDialog(model, 0, changed));
    EXPECT_FALSE(changed);
    EXPECT_EQ(hosts.modalRuns, 0);
}

TEST(GroupColourBox, AMemberInTheGroupsColourBetweenTwoJointMarkersInsideABlackFrame) {
    TGroupColourBox box;
    TDialog d(ids::kTemplate);
    box.Attach(d, ids::Swatch);
    box.Move(0, 0, 100, 20);
    box.colour = kRed;
    // The recording context keeps each drawing call in order, so the picture can be checked
    // without a screen: frame first, then the member's line, then the two markers on top of its
    // ends.
    TRecordingContext dc({0, 0, 100, 20});
    box.SetDrawContext(&dc);
    box.PaintControl();
    ASSERT_EQ(dc.ops.size(), 4u);
    EXPECT_EQ(dc.ops[0].kind, TDrawOp::Kind::FrameRect);
    EXPECT_EQ(dc.ops[0].rect, (TIntRect{0, 0, 100, 20}));
    EXPECT_EQ(dc.ops[0].colours.foreground, ColourBlack);
    // 4 pixels in from the frame: from x 4 to 100 - 4 - 1 = 95, at mid height 10.
    EXPECT_EQ(dc.ops[1].kind, TDrawOp::Kind::Line);
    EXPECT_EQ(dc.ops[1].points, (std::vector<TIntPoint>{{4, 10}, {95, 10}}));
    EXPECT_EQ(dc.ops[1].colours.foreground, kRed);
    // Each end grown by 2 pixels each way: 5 x 5 pixels.
    EXPECT_EQ(dc.ops[2].kind, TDrawOp::Kind::FillRectColour);
    // Right and bottom edges are exclusive: the end at (4, 10) grown by 2 covers x 2 to 6 and y 8
    // to 12, which gives the edges 7 and 13. The other end, at x 95, gives 93 and 98 in the same
    // way.
    EXPECT_EQ(dc.ops[2].rect, (TIntRect{2, 8, 7, 13}));
    EXPECT_EQ(dc.ops[3].rect, (TIntRect{93, 8, 98, 13}));
    EXPECT_EQ(dc.ops[3].colour, kRed);
    EXPECT_EQ(dc.GetTextColour(), SystemDrawColours().foreground) << "the colours are put back";
}

}  // namespace
}  // namespace bw
