// The Linked Joints dialog played by control id on a small model: its modes, defaults,
// locks, refusals and what OK commits.
#include "tools/links/LinkedJointsDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ListControls.h"
#include "model/records/ModelSelection.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/model/ModelFixtures.h"

namespace bw {
namespace {

namespace Ids = dlg::LinkedJoints;
constexpr int kSet = 1;

// The fixture holds one model with joints 1 to 5 at x = 0 to 4. Tests fill the selection set and
// the link groups first, then run the dialog with a script that plays the user, and read the model
// afterwards.
class LinkedJoints : public test::DialogsTest {
protected:
    LinkedJoints() {
        model.Initialise();
        for (int j = 0; j < 5; ++j) model.AddJoint({double(j), 0, 0});
    }
    // The set is cleared first, so a second call replaces the selection instead of adding to it.
    void Select(std::initializer_list<int> joints) {
        TSelectionEdit(model).ClearSet(kSet);
        for (int j : joints) TSelectionEdit(model).AddJointToSet(j, kSet);
    }
    // The group goes straight into the model's list without passing through the dialog, so none of
    // the dialog's name checks apply. Its links are x, z and θy, the same as the dialog's
    // defaults. A failed assertion here ends this helper, not the calling test.
    void AddGroup(const std::string& name, std::initializer_list<int> joints, int master) {
        TLinkGroup g;
        g.Name = name;
        for (int j : joints) g.JointNumbers.Add(j);
        g.MasterJoint = master;
        g.Dof = {1, 0, 1, 0, 1, 0};
        ASSERT_TRUE(model.LinkGroups.Add(g));
    }
    int RunNew(THeadlessDialogHosts::Script script) {
        TLinkedJointsDialog dialog(model, false, 0, kSet);
        return Run(dialog, std::move(script));
    }
    // The six check boxes are two ids apart, in the order x, y, z, θx, θy, θz. So CheckX + 6 is θx
    // (k = 3) and CheckX + 8 is θy (k = 4), the ids the tests click.
    static std::vector<int> Checks(TDialog& d) {
        std::vector<int> c;
        for (int k = 0; k < 6; ++k) c.push_back(d.Item(Ids::CheckX + 2 * k).GetCheck());
        return c;
    }
    // List positions count from 1 here, so a selection below 1 means that no master is chosen and
    // gives an empty string.
    static std::string Master(TDialog& d) {
        TComboBox list(d, Ids::Master);
        return list.GetSel() >= 1 ? list.GetText(list.GetSel()) : std::string();
    }
    static std::vector<bool> Enabled(TDialog& d) {
        std::vector<bool> e;
        for (int k = 0; k < 6; ++k) e.push_back(d.Item(Ids::CheckX + 2 * k).IsEnabled());
        return e;
    }
};

TEST_F(LinkedJoints, ANewGroupLinksXZAndThetaYAndTakesTheNextFreeName) {
    // With one group in the model the next number would be 2, but that name is taken, so the
    // dialog must go on to Group3. The joints are selected as 3, 1, 2 to show that neither the
    // master nor the stored list depends on the order of selection.
    AddGroup("Group2", {4, 5}, 4);
    Select({3, 1, 2});
    ASSERT_EQ(RunNew([](TDialog& d) {
                  EXPECT_EQ(d.Item(Ids::Add).GetCheck(), 1);
                  EXPECT_EQ(d.Item(Ids::Name).GetText(), "Group3") << "Group2 is taken";
                  EXPECT_EQ(Checks(d), (std::vector<int>{1, 0, 1, 0, 1, 0}));
                  // θy forces x and z: checked and locked.
                  EXPECT_EQ(Enabled(d), (std::vector<bool>{false, true, false, true, true, true}));
                  EXPECT_EQ(Master(d), "1") << "the lowest selected joint";
                  d.UserOk();
              }),
              kIdOk);
    ASSERT_EQ(model.LinkGroups.Count(), 2);
    const TLinkGroup& g = model.LinkGroups.At(2);
    EXPECT_EQ(g.Name, "Group3");
    EXPECT_EQ(g.MasterJoint, 1);
    EXPECT_EQ(g.Dof, (std::array<int32_t, 6>{1, 0, 1, 0, 1, 0}));
    std::vector<int32_t> joints(g.JointNumbers.begin(), g.JointNumbers.end());
    EXPECT_EQ(joints, (std::vector<int32_t>{1, 2, 3})) << "in joint order";
    // The entry is the group's number in the model, not its name: the new group is the second one
    // although it is called Group3.
    EXPECT_EQ(model.Joints.At(2).LinkGroups[0], 2) << "the links are rebuilt";
}

TEST_F(LinkedJoints, ThetaXLocksYAndZAndLeavesThemCheckedWhenCleared) {
    Select({1, 2});
    RunNew([](TDialog& d) {
        d.UserClick(Ids::CheckX + 8);  // θy off: x and z unlocked, still checked
        EXPECT_EQ(Checks(d), (std::vector<int>{1, 0, 1, 0, 0, 0}));
        EXPECT_EQ(Enabled(d), (std::vector<bool>{true, true, true, true, true, true}));
        d.UserClick(Ids::CheckX + 6);  // θx on: y and z forced
        EXPECT_EQ(Checks(d), (std::vector<int>{1, 1, 1, 1, 0, 0}));
        EXPECT_EQ(Enabled(d), (std::vector<bool>{true, false, false, true, true, true}));
        // Clearing θx gives y and z back to the user but does not restore their state from before
        // θx was set: both were unchecked then and stay checked now.
        d.UserClick(Ids::CheckX + 6);
        EXPECT_EQ(Checks(d), (std::vector<int>{1, 1, 1, 0, 0, 0}));
        EXPECT_EQ(Enabled(d), (std::vector<bool>{true, true, true, true, true, true}));
        d.UserCancel();
    });
    EXPECT_EQ(model.LinkGroups.Count(), 0) << "Cancel commits nothing";
}

TEST_F(LinkedJoints, APinnedJointRulesOutTheRotations) {
    // One pinned joint among the selected ones is enough. With θy unchecked and locked, nothing
    // forces x and z, so they start checked but stay free to change.
    model.Joints.At(2).JointFlags |= JointFlag::Pinned;
    Select({1, 2});
    RunNew([](TDialog& d) {
        EXPECT_EQ(Checks(d), (std::vector<int>{1, 0, 1, 0, 0, 0}));
        EXPECT_EQ(Enabled(d), (std::vector<bool>{true, true, true, false, false, false}));
        d.UserOk();
    });
    EXPECT_EQ(model.LinkGroups.At(1).Dof, (std::array<int32_t, 6>{1, 0, 1, 0, 0, 0}));
}

TEST_F(LinkedJoints, NamesAreRefusedWithTheirMessages) {
    AddGroup("Deck", {4, 5}, 4);
    Select({1, 2});
    struct Case {
        const char* name;
        const char* message;
    } cases[] = {{"", "Invalid Name"}, {"Deck", "Group name already used"}};
    for (const Case& c : cases) {
        // Messages pile up over the passes of the loop, so the count is taken before each run and
        // must grow by exactly one.
        const std::size_t before = Messages().size();
        EXPECT_EQ(RunNew([&](TDialog& d) {
                      d.UserSetText(Ids::Name, c.name);
                      d.UserOk();
                      EXPECT_FALSE(d.IsEnded()) << "the dialog stays open";
                      // The refused OK has left the dialog running, so the script has to cancel
                      // it; that is why the run returns kIdCancel.
                      d.UserCancel();
                  }),
                  kIdCancel);
        ASSERT_EQ(Messages().size(), before + 1);
        EXPECT_EQ(Messages().back(), c.message);
    }
    EXPECT_EQ(model.LinkGroups.Count(), 1);
    // Letter case counts: "deck" is another name.
    RunNew([](TDialog& d) {
        d.UserSetText(Ids::Name, "deck");
        d.UserOk();
    });
    EXPECT_EQ(model.LinkGroups.Count(), 2);
}

TEST_F(LinkedJoints, OneSelectedJointOpensDeleteModeAndLeavesEveryGroup) {
    AddGroup("A", {1, 2}, 1);
    AddGroup("B", {1, 3, 4}, 3);
    // AddGroup fills the group list; this call brings the joints' own lists of their groups in
    // line with it before the dialog opens.
    model.RebuildJointLinks();
    Select({1});
    ASSERT_EQ(RunNew([](TDialog& d) {
                  EXPECT_EQ(d.Item(Ids::Delete).GetCheck(), 1);
                  EXPECT_FALSE(d.Item(Ids::Add).IsEnabled());
                  EXPECT_FALSE(d.Item(Ids::Name).IsEnabled());
                  EXPECT_EQ(d.Item(Ids::Name).GetText(), "");
                  d.UserOk();
              }),
              kIdOk);
    // Joint 1 leaves both groups. A keeps joint 2 alone and is removed, while B keeps 3 and 4 and
    // moves up from number 2 to number 1. The 0 in the first entry of joint 1's list below means
    // that it belongs to no group.
    ASSERT_EQ(model.LinkGroups.Count(), 1) << "the group left with one joint is gone";
    EXPECT_EQ(model.LinkGroups.At(1).Name, "B");
    std::vector<int32_t> joints(model.LinkGroups.At(1).JointNumbers.begin(), model.LinkGroups.At(1).JointNumbers.end());
    EXPECT_EQ(joints, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(model.Joints.At(1).LinkGroups[0], 0);
}

TEST_F(LinkedJoints, EditingAGroupSelectsItsJointsAndDeleteModeRemovesIt) {
    AddGroup("A", {1, 2}, 1);
    AddGroup("B", {3, 5}, 5);
    Select({1});
    // Without a script the run ends as cancelled, so both groups are still there for the edits
    // below.
    EXPECT_EQ(RunNew(nullptr), kIdCancel);
    // The script must be queued before EditLinkGroup, because the dialog opens and closes inside
    // that call.
    hosts.QueueScript([&](TDialog& d) {
        EXPECT_EQ(d.Item(Ids::Add).GetText(), "Edit Joint Links");
        EXPECT_EQ(d.Item(Ids::Name).GetText(), "B");
        EXPECT_EQ(Master(d), "5");
        EXPECT_EQ(Checks(d), (std::vector<int>{1, 0, 1, 0, 1, 0}));
        d.UserSetText(Ids::Name, "A");  // an edited group's name is not checked
        // UserSelect counts from 0, unlike the position read in Master: entry 0 is joint 3, the
        // first joint of the group, and it replaces joint 5 as master.
        d.UserSelect(Ids::Master, 0);
        d.UserOk();
    });
    ASSERT_TRUE(EditLinkGroup(model, 2, kSet));
    // Joint 1 was selected before the edit; the group's own joints take its place in the set.
    EXPECT_FALSE(TModelSelection(model).IsJointInSet(1, kSet));
    EXPECT_TRUE(TModelSelection(model).IsJointInSet(3, kSet) && TModelSelection(model).IsJointInSet(5, kSet));
    EXPECT_EQ(model.LinkGroups.At(2).Name, "A");
    EXPECT_EQ(model.LinkGroups.At(2).MasterJoint, 3);

    hosts.QueueScript([](TDialog& d) {
        d.UserClick(Ids::Delete);
        d.UserOk();
    });
    ASSERT_TRUE(EditLinkGroup(model, 1, kSet));
    ASSERT_EQ(model.LinkGroups.Count(), 1);
    // After the edit both groups are called A, so the name could not tell which one was deleted.
    // Master joint 3 shows that the former group 2 is left and is now number 1.
    EXPECT_EQ(model.LinkGroups.At(1).MasterJoint, 3);
}

}  // namespace
}  // namespace bw
