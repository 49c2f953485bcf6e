// The Select commands that ask first, played by control id on a small frame: numbers and
// ranges, labels and patterns, groups, design members, their messages and Cancel.
#include "commands/select/SelectCommands.h"

#include <gtest/gtest.h>

#include <string>

#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/model/QueryFixtures.h"
#include "views/SelectCommands.h"

namespace bw {
namespace {

constexpr int kSet = 1;

// Five joints in a row, members 1-2, 2-3, 3-4, 4-5; joint labels A1, B1, b2, C, "".
class SelectByInput : public test::DialogsTest {
protected:
    // Member m joins joints m and m + 1, which is why the expected texts below list end joints
    // beside members. "B1" labels both joint 2 and member 1, so a rule that searched the wrong
    // list would be noticed.
    SelectByInput() {
        model.Initialise();
        test::AddJoints(model, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
        for (int m = 1; m <= 4; ++m) EXPECT_TRUE(model.AddMember(m, m + 1));
        const char* joints[] = {"A1", "B1", "b2", "C", ""};
        for (int j = 1; j <= 5; ++j) model.Joints.At(j).Label = joints[j - 1];
        const char* members[] = {"B1", "BEAM", "Post", "b10"};
        for (int m = 1; m <= 4; ++m) model.Members.At(m).Label = members[m - 1];
    }
    // Runs the rule with the text typed into its dialog and OK.
    bool Type(int rule, const std::string& text, bool add = false) {
        // Queued before the rule runs, because the dialog opens and closes inside
        // RunSelectByInput. Text and rule are captured by value, as the script is kept in a queue.
        hosts.QueueScript([text, rule](TDialog& d) {
            // Relies on the order of the rule constants: those up to kSelectDesignMember open the
            // number dialog, and the label rules after them open the text dialog. The group rule
            // uses a list instead and cannot be run through here.
            const int edit = rule <= kSelectDesignMember ? dlg::SelectNumber::Numbers : dlg::GetText::Edit;
            d.UserSetText(edit, text);
            d.UserOk();
        });
        return RunSelectByInput(model, rule, add, kSet);
    }
    std::string Selected() const { return test::SelectedIn(model, kSet); }
};

TEST_F(SelectByInput, NumbersAndRangesSelectWhatWasChecked) {
    // A range may be given backwards, "10/10" is worked out to 1, and 0.6 gives joint 1 instead of
    // being cut to 0. Empty text is accepted and empties the set. Choosing a member brings its end
    // joints: member 4 gives J4 and J5.
    struct Case {
        int rule;
        const char* text;
        const char* selected;
    } cases[] = {
        {kSelectJoint, "3-1", "J1 J2 J3"},
        {kSelectJoint, "1,3;5", "J1 J3 J5"},
        {kSelectJoint, "10/10", "J1"},  // the value checked is the value marked
        {kSelectJoint, "0.6", "J1"},
        {kSelectJoint, "", ""},
        {kSelectMember, "4", "J4 J5 M4"},
        {kSelectMember, "2 - 3", "J2 J3 J4 M2 M3"},
    };
    // Nothing is reset between cases: each run without add replaces what the one before it
    // selected.
    for (const Case& c : cases) {
        ASSERT_TRUE(Type(c.rule, c.text)) << c.text;
        EXPECT_EQ(Selected(), c.selected) << c.text;
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SelectByInput, TheDialogOpensOnOneAndRefusesNumbersOutOfRange) {
    // One bad item refuses the whole text: "2,0" does not select joint 2. "-1" is read as a number
    // below the range, not as a range with its start left out. With no design members defined, the
    // four members count as four design entries.
    struct Case {
        int rule;
        const char* text;
        const char* caption;
        const char* message;
    } cases[] = {
        {kSelectJoint, "6", "Select Joint", "The joint number must be between 1 and 5"},
        {kSelectJoint, "1-2000000000", "Select Joint", "The joint number must be between 1 and 5"},
        {kSelectJoint, "2,0", "Select Joint", "The joint number must be between 1 and 5"},
        {kSelectMember, "-1", "Select Member", "The member number must be between 1 and 4"},
        {kSelectDesignMember, "5", "Select Design Member", "The design member number must be between 1 and 4"},
    };
    // Something must be selected beforehand, or a Cancel that cleared the set would go unnoticed.
    TSelectionEdit(model).AddJointToSet(2, kSet);
    for (const Case& c : cases) {
        // Messages pile up over the cases, so each one is judged by the count growing by one.
        const std::size_t before = Messages().size();
        hosts.QueueScript([&](TDialog& d) {
            // The dialog starts at 1 although joint 2 is selected, and does not bring back the
            // text of the case before.
            EXPECT_EQ(d.Item(dlg::SelectNumber::Numbers).GetText(), "1");
            EXPECT_EQ(d.GetTitle(), c.caption);
            EXPECT_EQ(d.Item(dlg::SelectNumber::Group).GetText(), c.caption);
            d.UserSetText(dlg::SelectNumber::Numbers, c.text);
            d.UserOk();
            EXPECT_FALSE(d.IsEnded()) << c.text;
            EXPECT_EQ(d.Item(dlg::SelectNumber::Numbers).GetText(), c.text) << "the text stays as typed";
            // The refused OK left the dialog open, so the script has to end it.
            d.UserCancel();
        });
        EXPECT_FALSE(RunSelectByInput(model, c.rule, false, kSet));
        ASSERT_EQ(Messages().size(), before + 1) << c.text;
        EXPECT_EQ(Messages().back(), c.message);
        EXPECT_EQ(Selected(), "J2") << "Cancel leaves the set, not even clearing it";
    }
}

TEST_F(SelectByInput, LabelsMatchPatternsWithoutRegardToCase) {
    // The order of the cases matters: "a?;c" adds J1 and J4 to the J2 and J3 left by "B*". A
    // pattern must fit the whole label, so "b1" finds member B1 but not b10. A label that matches
    // nothing is still accepted and empties the set.
    struct Case {
        int rule;
        const char* text;
        bool add;
        const char* selected;
    } cases[] = {
        {kSelectJointLabel, "b1", false, "J2"},
        {kSelectJointLabel, "B*", false, "J2 J3"},
        {kSelectJointLabel, "a?;c", true, "J1 J2 J3 J4"},
        {kSelectMemberLabel, "b1", false, "J1 J2 M1"},
        {kSelectMemberLabel, "B*", false, "J1 J2 J3 J4 J5 M1 M2 M4"},
        {kSelectMemberLabel, "nothing", false, ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Type(c.rule, c.text, c.add)) << c.text;
        EXPECT_EQ(Selected(), c.selected) << c.text;
    }
}

TEST_F(SelectByInput, TheLabelDialogOffersTheFirstSelectedLabel) {
    std::string offered;
    const auto look = [&](TDialog& d) {
        offered = d.Item(dlg::GetText::Edit).GetText();
        d.UserCancel();
    };
    hosts.QueueScript(look);
    EXPECT_FALSE(RunSelectByInput(model, kSelectJointLabel, false, kSet));
    EXPECT_EQ(offered, "") << "nothing selected";
    // Joint 4 goes in before joint 3, yet the label offered is joint 3's "b2": the first selected
    // is the lowest number, not the earliest pick.
    TSelectionEdit(model).AddJointToSet(4, kSet);
    TSelectionEdit(model).AddJointToSet(3, kSet);
    hosts.QueueScript(look);
    RunSelectByInput(model, kSelectJointLabel, false, kSet);
    EXPECT_EQ(offered, "b2");
    TSelectionEdit(model).AddMemberToSet(3, kSet);
    hosts.QueueScript(look);
    RunSelectByInput(model, kSelectMemberLabel, false, kSet);
    EXPECT_EQ(offered, "Post");
    EXPECT_EQ(Selected(), "J3 J4 M3") << "Cancel changes nothing";
}

TEST_F(SelectByInput, DesignEntriesSelectWholeDesignMembersByPositionAndByName) {
    model.DesignMembers.SetSize(1);
    model.DesignMembers.At(1).Name = "Girder";
    for (int m : {2, 3}) model.DesignMembers.At(1).MemberNumbers.Add(m);
    // The design entries are derived from the member lists, so they must be rebuilt after the
    // lists change. Members 2 and 3 merge into one entry, which leaves three.
    model.RebuildDesignMemberLinks();
    ASSERT_EQ(model.DesignEntries.Count(), 3) << "member 1, the design member, member 4";
    ASSERT_TRUE(Type(kSelectDesignMember, "2"));
    EXPECT_EQ(Selected(), "J2 J3 J4 M2 M3");
    // Entry 3 is member 4, because the design member takes one position for its two members.
    ASSERT_TRUE(Type(kSelectDesignMember, "3"));
    EXPECT_EQ(Selected(), "J4 J5 M4") << "a member in no design member by its entry position";
    ASSERT_TRUE(Type(kSelectDesignGroupLabel, "gir*"));
    EXPECT_EQ(Selected(), "J2 J3 J4 M2 M3");
    ASSERT_TRUE(Type(kSelectDesignGroupLabel, "B1"));
    EXPECT_EQ(Selected(), "") << "single members are not design members";
}

TEST_F(SelectByInput, AGroupSelectsItsMembers) {
    TGroup group;
    group.Name = "Ends";
    for (int m : {1, 4}) group.MemberNumbers.Add(m);
    ASSERT_TRUE(model.Groups.Add(group));
    group.Name = "Middle";
    // The same object is used for the second group, so its list must be emptied or "Middle" would
    // also hold members 1 and 4.
    group.MemberNumbers.SetSize(0);
    group.MemberNumbers.Add(2);
    ASSERT_TRUE(model.Groups.Add(group));
    model.RebuildGroupLinks();
    hosts.QueueScript([](TDialog& d) {
        EXPECT_EQ(d.GetTitle(), "Select Group");
        // The list counts its rows from 0, so this picks "Ends".
        d.UserSelect(dlg::GeneralSelection::Single, 0);
        d.UserOk();
    });
    ASSERT_TRUE(RunSelectByInput(model, kSelectGroup, false, kSet));
    EXPECT_EQ(Selected(), "J1 J2 J4 J5 M1 M4");

    // A member of the group the window hides is not chosen, nor its end joints.
    hosts.QueueScript([](TDialog& d) {
        d.UserSelect(dlg::GeneralSelection::Single, 0);
        d.UserOk();
    });
    // The last argument tells whether the window shows a member. Without member 4, nothing brings
    // in J4 and J5.
    ASSERT_TRUE(RunSelectByInput(model, kSelectGroup, false, kSet, nullptr, [](int m) { return m != 4; }));
    EXPECT_EQ(Selected(), "J1 J2 M1");
}

TEST(SelectItems, SplitAtCommasAndSemicolons) {
    // Spaces are trimmed and empty items dropped, while a range stays one item, to be read later.
    EXPECT_EQ(SplitSelectItems(" 1, 2 ;;3-4 ,"), (std::vector<std::string>{"1", "2", "3-4"}));
    EXPECT_TRUE(SplitSelectItems(" ").empty());
}

}  // namespace
}  // namespace bw
