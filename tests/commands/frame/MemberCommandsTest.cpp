// The member attribute commands on a real model document, their dialogs played by
// control id: what each writes to the selected members, the undo step it leaves, and
// that Cancel leaves the model and the history as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Dialog.h"
#include "controls/ListControls.h"
#include "core/units/UnitConversion.h"
#include "commands/frame/MemberCommands.h"
#include "dialogs/members/MemberDialogs.h"
#include "model/records/ModelSelection.h"
#include "resources/CommandIds.h"
#include "resources/dialogs/DialogIds.h"
#include "sections/SectionLibrary.h"
#include "document/ModelDocument.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/support/EditingTest.h"

namespace bw {
namespace {

using namespace dlg;

// The release word as the model file holds it: the high byte first.
int ReleaseWord(const TMember& member) { return member.EndFixity.Bytes[0] << 8 | member.EndFixity.Bytes[1]; }

// Three members joined end to end, with no releases, offsets or sections set, are what each test
// starts from. Tests reach the commands through RunCommand or, where a selection set has to be
// chosen, build a TMemberDialogContext themselves.
class MemberCommands : public test::EditingTest<test::DialogsTest> {
protected:
    TModelDocument& EditedDocument() override { return document; }
    // The points become joints 1 to 4 in the order listed, and members refer to them by those
    // numbers, so reordering the points changes the lengths that the offset test relies on. The
    // body may use the document because data members are constructed before it runs.
    MemberCommands() {
        TFrameModel& m = Model();
        m.Initialise();
        // Member 1 is 3 m long, member 2 5 m, member 3 4 m.
        for (const TPoint3D& p : {TPoint3D{0, 0, 0}, TPoint3D{0, 3, 0}, TPoint3D{5, 3, 0}, TPoint3D{5, 7, 0}})
            m.AddJoint(p);
        m.AddMember(1, 2);
        m.AddMember(2, 3);
        m.AddMember(3, 4);
    }
    TFrameModel& Model() { return document.Model(); }
    TMember& Member(int m) { return Model().Members.At(m); }
    // Adds to the set and clears nothing, so a second call in the same test widens the selection.
    // Set 1 is the one the commands read; the Load window's is set 3.
    void Select(std::initializer_list<int> members, int set = 1) {
        for (int m : members) TSelectionEdit(Model()).AddMemberToSet(m, set);
    }
    // The script has to be queued before Run, because the dialog is played while Run is executing.
    // A null script queues nothing. The result is that of Run: true after an accepted dialog,
    // false after a Cancel or a refusal.
    bool RunCommand(int command, THeadlessDialogHosts::Script script) {
        if (script) hosts.QueueScript(std::move(script));
        return commands.Run(command);
    }
    bool Flag(int m, uint16_t flag) { return (Member(m).MemberFlags & flag) != 0; }

    // Declared before commands, which is constructed from it; members are initialised in
    // declaration order.
    TModelDocument document;
    TMemberCommands commands{document};
};

TEST_F(MemberCommands, ReleasesWriteTheWholeWordOfTheFirstMemberToEverySelectedMember) {
    // Clears the bit for end 1, direction 1: 0x0FFF becomes 0x07FF. Member 2 is not selected, so
    // this value has to survive the command.
    Member(2).EndFixity.SetFixed(1, 1, false);  // a translational release of its own
    // Member 3 is selected, so its own release at end 2 must disappear: the command copies the
    // word and does not merge it.
    Member(3).EndFixity.SetFixed(2, 6, false);
    Select({1, 3});
    ASSERT_TRUE(RunCommand(cmd::MemberReleases, [](TDialog& d) {
        EXPECT_EQ(d.Item(MemberReleases::Pattern1).GetCheck(), 1);
        // The two ticks release bending at end 1, which clears bits 7 and 6 of the word: 0x0FFF
        // less 0x00C0 is 0x0F3F. The pattern button moves from 1 to 2 by itself as the ticks
        // change.
        d.UserClick(MemberReleases::MinorEnd1);
        d.UserClick(MemberReleases::MajorEnd1);
        EXPECT_EQ(d.Item(MemberReleases::Pattern2).GetCheck(), 1);
        d.UserOk();
    }));
    EXPECT_EQ(ReleaseWord(Member(1)), 0x0F3F);
    EXPECT_EQ(ReleaseWord(Member(3)), 0x0F3F);
    EXPECT_EQ(ReleaseWord(Member(2)), 0x07FF);  // not selected
    EXPECT_EQ(document.UndoStack().PendingDescription(), "Member Releases");
}

// Pattern 1 stands for no released end, 2 for end 1, 3 for end 2 and 4 for both. Ticking a box
// selects the matching pattern, while clicking a pattern rewrites all the boxes: it ticks minor
// and major at its ends and drops torsion, as the fifth case shows, where pattern 4 is already the
// one selected by the two torsion ticks.
TEST_F(MemberCommands, ReleasePatternsFollowTheTicksAndTicksFollowThePatterns) {
    using namespace dlg::MemberReleases;
    struct Case {
        std::vector<int> clicks;
        int pattern;
        std::vector<int> ticked;
    } cases[] = {
        {{TorsionEnd1}, Pattern2, {TorsionEnd1}},  // torsion alone counts as a released end
        {{TorsionEnd2}, Pattern3, {TorsionEnd2}},
        {{TorsionEnd1, MajorEnd2}, Pattern4, {TorsionEnd1, MajorEnd2}},
        {{Pattern3}, Pattern3, {MinorEnd2, MajorEnd2}},
        {{TorsionEnd1, TorsionEnd2, Pattern4}, Pattern4, {MinorEnd1, MajorEnd1, MinorEnd2, MajorEnd2}},
        {{Pattern4, Pattern1}, Pattern1, {}},
    };
    // All six boxes are compared in each case, so a tick left behind by an earlier click fails the
    // test as surely as a missing one.
    const int boxes[] = {TorsionEnd1, MinorEnd1, MajorEnd1, TorsionEnd2, MinorEnd2, MajorEnd2};
    Select({1});
    for (const Case& c : cases) {
        // A new dialog for each case, read from member 1 through selection set 1. As each one is
        // cancelled, the member keeps its unreleased word and the next case starts with no box
        // ticked.
        TMemberDialogContext context{Model(), document.Numbers(), document.Sections(), 1};
        TMemberReleasesDialog dialog(context);
        Run(dialog, [&](TDialog& d) {
            for (int id : c.clicks) d.UserClick(id);
            EXPECT_EQ(d.Item(c.pattern).GetCheck(), 1) << c.clicks.front();
            for (int box : boxes) {
                const bool ticked = std::find(c.ticked.begin(), c.ticked.end(), box) != c.ticked.end();
                EXPECT_EQ(d.Item(box).GetCheck(), ticked ? 1 : 0) << c.clicks.front() << " box " << box;
            }
            d.UserCancel();
        });
    }
    // Six cancelled dialogs later, the word is still fully fixed.
    EXPECT_EQ(ReleaseWord(Member(1)), 0x0FFF);
}

TEST_F(MemberCommands, MemberTypeShowsTheFirstMemberAndNeverSetsBothTypes) {
    // The two members start with opposite types, so accepting the dialog untouched has to change
    // member 2 in both flags: tension-only set, compression-only cleared. Setting the new flag
    // alone would leave it with both.
    Member(1).MemberFlags |= MemberFlag::TensionOnly;
    Member(2).MemberFlags |= MemberFlag::CompressionOnly;
    Select({1, 2});
    ASSERT_TRUE(RunCommand(cmd::MemberType, [](TDialog& d) {
        EXPECT_EQ(d.Item(MemberType::TensionOnly).GetCheck(), 1);
        d.UserOk();
    }));
    EXPECT_TRUE(Flag(2, MemberFlag::TensionOnly));
    EXPECT_FALSE(Flag(2, MemberFlag::CompressionOnly));
    EXPECT_EQ(document.UndoStack().PendingDescription(), "Member Type");
    // This run starts from two tension-only members, and Normal has to leave neither flag on
    // either of them.
    ASSERT_TRUE(RunCommand(cmd::MemberType, [](TDialog& d) {
        d.UserClick(MemberType::Normal);
        d.UserOk();
    }));
    for (int m : {1, 2}) EXPECT_FALSE(Flag(m, MemberFlag::TensionOnly) || Flag(m, MemberFlag::CompressionOnly));
}

TEST_F(MemberCommands, ShearAreaSetsAndClearsBothAxes) {
    // Only the second flag of the first member is set, which tells the axes apart: AxisZ shows
    // ShearDeflection2 and AxisY shows ShearDeflection1. Swapped flags would show up in the first
    // two checks.
    Member(1).MemberFlags |= MemberFlag::ShearDeflection2;
    Select({1, 2});
    ASSERT_TRUE(RunCommand(cmd::MemberShearArea, [](TDialog& d) {
        EXPECT_EQ(d.Item(ShearArea::AxisY).GetCheck(), 0);
        EXPECT_EQ(d.Item(ShearArea::AxisZ).GetCheck(), 1);
        d.UserClick(ShearArea::AxisY);
        d.UserOk();
    }));
    for (int m : {1, 2}) EXPECT_TRUE(Flag(m, MemberFlag::ShearDeflection1) && Flag(m, MemberFlag::ShearDeflection2));
    EXPECT_EQ(document.UndoStack().PendingDescription(), "Shear Area");
    // Both boxes now open ticked, so one click on each clears it, and both flags go from both
    // members.
    ASSERT_TRUE(RunCommand(cmd::MemberShearArea, [](TDialog& d) {
        d.UserClick(ShearArea::AxisY);
        d.UserClick(ShearArea::AxisZ);
        d.UserOk();
    }));
    for (int m : {1, 2}) EXPECT_FALSE(Flag(m, MemberFlag::ShearDeflection1) || Flag(m, MemberFlag::ShearDeflection2));
}

TEST_F(MemberCommands, OffsetsAreEvaluatedForEachMemberWithItsOwnLength) {
    Select({1, 2});
    ASSERT_TRUE(RunCommand(cmd::MemberOffsets, [](TDialog& d) {
        EXPECT_EQ(d.Item(MemberOffsets::Global).GetCheck(), 1);
        // L is the length of the member being written, in the user's length unit: the same text
        // gives 0.3 for member 1 and 0.5 for member 2.
        d.UserSetText(MemberOffsets::X1, "L/10");
        d.UserSetText(MemberOffsets::Y2, "0.0005");  // too short to count as an offset
        d.UserClick(MemberOffsets::Local);
        d.UserOk();
    }));
    // GetEndOffset numbers the ends from 1, while the EndOffsets array counts from 0, so
    // EndOffsets[1] below is end 2. The short offset is still stored there; only its End2Offset
    // flag stays clear.
    TPoint3D v;
    for (auto [m, length] : {std::pair{1, 3.0}, std::pair{2, 5.0}}) {
        ASSERT_TRUE(Model().Members.GetEndOffset(m, 1, v)) << m;
        EXPECT_NEAR(v.x, LengthFromUser(length / 10), 1e-12) << m;
        EXPECT_FALSE(Flag(m, MemberFlag::End2Offset)) << m;
        EXPECT_NEAR(Member(m).EndOffsets[1].y, LengthFromUser(0.0005), 1e-12) << m;
        EXPECT_TRUE(Flag(m, MemberFlag::OffsetsInMemberAxes)) << m;
    }
    EXPECT_EQ(document.UndoStack().PendingDescription(), "Member Offsets");
    // Global clears the local flag although no value changed.
    ASSERT_TRUE(RunCommand(cmd::MemberOffsets, [](TDialog& d) {
        EXPECT_EQ(d.Item(MemberOffsets::Local).GetCheck(), 1);
        d.UserClick(MemberOffsets::Global);
        d.UserOk();
    }));
    for (int m : {1, 2}) EXPECT_FALSE(Flag(m, MemberFlag::OffsetsInMemberAxes));
}

// A text that makes no sense for one member changes no member (a half-written edit could
// not be undone after a Cancel).
TEST_F(MemberCommands, AnOffsetThatMakesNoSenseForOneMemberChangesNone) {
    // Member 1 alone would accept the text, as 1/(3-5) is -0.5; member 2 divides by 5-5. The good
    // member comes first, so writing each member as soon as it is evaluated would leave member 1
    // changed, which the flag check would catch.
    Select({1, 2});
    const int history = document.UndoStack().Count();
    EXPECT_FALSE(RunCommand(cmd::MemberOffsets, [](TDialog& d) {
        d.UserSetText(MemberOffsets::X1, "1/(L-5)");  // infinite for member 2 only
        d.UserOk();
        // A refused OK shows the message and keeps the dialog open, so the script has to end it
        // with Cancel, and the command then returns false.
        EXPECT_FALSE(d.IsEnded());
        d.UserCancel();
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"The number entered does not make sense"});
    for (int m : {1, 2}) EXPECT_FALSE(Flag(m, MemberFlag::End1Offset)) << m;
    EXPECT_EQ(document.UndoStack().Count(), history);
    EXPECT_FALSE(document.UndoStack().Pending());
}

TEST_F(MemberCommands, LabelsOfAtMostFifteenCharactersGoToEverySelectedMember) {
    Select({1, 3});
    ASSERT_FALSE(RunCommand(cmd::MemberLabels, [](TDialog& d) {
        EXPECT_EQ(d.Caption(), "Member Label");
        // Sixteen characters, one over the limit. The text accepted further down has exactly
        // fifteen.
        d.UserSetText(GetText::Edit, "ABCDEFGHIJKLMNOP");
        d.UserOk();
        EXPECT_FALSE(d.IsEnded());
        d.UserCancel();
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Label must be no longer than 15 characters long"});
    EXPECT_FALSE(document.UndoStack().Pending());
    ASSERT_TRUE(RunCommand(cmd::MemberLabels, [](TDialog& d) {
        d.UserSetText(GetText::Edit, "ABCDEFGHIJKLMNO");
        d.UserOk();
    }));
    EXPECT_EQ(Member(1).Label, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(Member(3).Label, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(document.UndoStack().PendingDescription(), "Member Label");
    // An empty text is a valid label and removes the old one; it is not treated as a Cancel.
    ASSERT_TRUE(RunCommand(cmd::MemberLabels, [](TDialog& d) {
        d.UserSetText(GetText::Edit, "");
        d.UserOk();
    }));
    EXPECT_EQ(Member(3).Label, "");
}

TEST_F(MemberCommands, MassesAreIgnoredOnEverySelectedMember) {
    Select({1, 2});
    ASSERT_TRUE(RunCommand(cmd::MemberMasses, [](TDialog& d) {
        EXPECT_EQ(d.Caption(), "Dynamic Member Masses");
        // The second option stands for a clear NoDynamicMass flag, which is how member 1 starts;
        // the first option sets it.
        EXPECT_EQ(d.Item(DualOption::Second).GetCheck(), 1);
        d.UserClick(DualOption::First);
        d.UserOk();
    }));
    for (int m : {1, 2}) EXPECT_TRUE(Flag(m, MemberFlag::NoDynamicMass));
    EXPECT_FALSE(Flag(3, MemberFlag::NoDynamicMass));
    EXPECT_EQ(document.UndoStack().PendingDescription(), "Member Masses");
}

TEST_F(MemberCommands, CancelLeavesTheModelAndTheHistory) {
    Select({1});
    const int history = document.UndoStack().Count();
    // The same two clicks go to whichever dialog is open. Pattern4 is meant for the releases and
    // AxisY for the shear area, so those two at least hold a real edit when Cancel discards it.
    for (int command : {cmd::MemberReleases, cmd::MemberShearArea, cmd::MemberType, cmd::MemberOffsets,
                        cmd::MemberMasses, cmd::MemberLabels}) {
        EXPECT_FALSE(RunCommand(command, [](TDialog& d) {
            for (int id : {MemberReleases::Pattern4, ShearArea::AxisY}) d.UserClick(id);
            d.UserCancel();
        })) << command;
        EXPECT_EQ(document.UndoStack().Count(), history) << command;
        EXPECT_FALSE(document.UndoStack().Pending()) << command;
    }
    EXPECT_EQ(ReleaseWord(Member(1)), 0x0FFF);
    EXPECT_EQ(Member(1).MemberFlags & (MemberFlag::ShearDeflection1 | MemberFlag::NoDynamicMass), 0);
}

TEST_F(MemberCommands, DisabledWithoutSelectedMembersOrWithConstructionSteps) {
    EXPECT_FALSE(commands.IsEnabled(cmd::MemberReleases));
    Select({2}, 3);  // the Load window's selection is not the Frame window's
    EXPECT_FALSE(commands.IsEnabled(cmd::MemberType));
    // Set 1 is filled only now; member 2 in set 3 was not enough to enable the command.
    Select({2});
    EXPECT_TRUE(commands.IsEnabled(cmd::MemberType));
    int n = 0;
    ASSERT_EQ(document.Steps().AddStep(n, Model()), 0);
    for (int command : {cmd::MemberReleases, cmd::MemberShearArea, cmd::MemberType, cmd::MemberOffsets,
                        cmd::MemberMasses, cmd::MemberLabels}) {
        EXPECT_FALSE(commands.IsEnabled(command)) << command;
        // Run is called as well, without a script: it has to refuse by itself, not rely on a
        // caller having asked IsEnabled first.
        EXPECT_FALSE(commands.Run(command)) << command;
    }
}

// The self weight: the Load window's selection, and the self-weight case rebuilt.
TEST_F(MemberCommands, SelfWeightActsOnTheLoadWindowsSelection) {
    Select({1}, 1);
    Select({2, 3}, 3);
    // The last argument picks the selection set. With 3, members 2 and 3 are edited and member 1,
    // selected only in set 1, keeps its flag clear.
    TMemberDialogContext context{Model(), document.Numbers(), document.Sections(), 3};
    hosts.QueueScript([](TDialog& d) {
        EXPECT_EQ(d.Caption(), "Member Self Weights");
        d.UserClick(DualOption::First);
        d.UserOk();
    });
    ASSERT_TRUE(EditMemberSelfWeight(context));
    EXPECT_FALSE(Flag(1, MemberFlag::IgnoreSelfWeight));
    EXPECT_TRUE(Flag(2, MemberFlag::IgnoreSelfWeight) && Flag(3, MemberFlag::IgnoreSelfWeight));
    // No member selected: no dialog.
    TMemberDialogContext none{Model(), document.Numbers(), document.Sections(), 5};
    EXPECT_FALSE(EditMemberSelfWeight(none));
}

// Adds named sections to the same three members. A section is addressed as {group, section}, both
// counted from 1, and the tests use numbers up to {2, 3}.
class SectionType : public MemberCommands {
protected:
    SectionType() {
        test::AddNamedSections(document.Sections(), 2, 3);
    }
};

TEST_F(SectionType, StartsAtTheFirstMembersSectionAndPutsThePickFirstInTheRecentList) {
    Member(1).Section = {2, 3};
    Select({1, 3});
    document.RecentSections().Push({1, 2});
    // Pushed last, {2, 1} is at the front and {1, 2} behind it. Picking {1, 2} later moves that
    // entry forward instead of adding a duplicate, so the count stays at 2.
    document.RecentSections().Push({2, 1});
    ASSERT_TRUE(RunCommand(cmd::SectionType, [](TDialog& d) {
        EXPECT_EQ(d.Caption(), "Select Section");
        // TListBox reports positions counted from 1, whereas UserSelect takes them from 0.
        // Selecting group 0 and section 1 below therefore picks {1, 2}, which the checks write as
        // 1 * 10 + 2 = 12.
        EXPECT_EQ(TListBox(d, SelectSection::Groups).GetCurSel(), 2);
        EXPECT_EQ(TListBox(d, SelectSection::Sections).GetCurSel(), 3);
        EXPECT_EQ(d.Item(kIdOk).GetText(), "OK");
        d.UserSelect(SelectSection::Groups, 0);  // group 1: no section picked yet
        EXPECT_FALSE(d.Item(kIdOk).IsEnabled());
        d.UserSelect(SelectSection::Sections, 1);
        EXPECT_TRUE(d.Item(kIdOk).IsEnabled());
        d.UserOk();
    }));
    for (int m : {1, 3}) EXPECT_EQ(Member(m).Section.group * 10 + Member(m).Section.section, 12) << m;
    // Member 2 was not selected and still has no section.
    EXPECT_EQ(Member(2).Section.group, 0);
    const TRecentSections& recent = document.RecentSections();
    ASSERT_EQ(recent.Count(), 2);
    EXPECT_EQ(recent.At(1).group * 10 + recent.At(1).section, 12);
    EXPECT_EQ(document.UndoStack().PendingDescription(), "Section Type");
}

// Cancel after picking leaves the members, the recent list and the history as they were.
TEST_F(SectionType, CancelChangesNothing) {
    Member(1).Section = {1, 1};
    Select({1});
    const int history = document.UndoStack().Count();
    EXPECT_FALSE(RunCommand(cmd::SectionType, [](TDialog& d) {
        // Position 2 is section 3 of group 1, so the pick really differs from the member's section
        // 1. The recent list stays empty because a section enters it on OK, not when it is picked.
        d.UserSelect(SelectSection::Sections, 2);
        d.UserCancel();
    }));
    EXPECT_EQ(Member(1).Section.section, 1);
    EXPECT_EQ(document.RecentSections().Count(), 0);
    EXPECT_EQ(document.UndoStack().Count(), history);
    EXPECT_FALSE(document.UndoStack().Pending());
}

}  // namespace
}  // namespace bw
