// The Load window's case commands with the program's dialogs: each command's undo step,
// the case it adds, renames or deletes, the current case after it, and the Cancel path
// that leaves the model and the history as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dialogs/TimeHistoryCaseDialog.h"
#include "dialogs/cases/CaseDialogs.h"
#include "model/records/ModelSelection.h"
#include "resources/CommandIds.h"
#include "resources/dialogs/DialogIds.h"
#include "results/ResultsStore.h"
#include "tests/commands/load/CaseFixture.h"

namespace bw {
namespace {

using test::CaseTest;

// Runs the case commands with real dialogs and message boxes. Then supplies what the user does in
// the next dialog, so each Run that opens one is preceded by its own.
class CaseCommands : public CaseTest {
protected:
    void HoldStaticResults() { document.Results().SetFamilyPresent(ResultFamily::Static, 1); }
    // Presence is reported as a number, where anything but 0 means that the results are there.
    bool StaticResultsHeld() const { return document.Results().IsFamilyPresent(ResultFamily::Static) != 0; }
};

TEST_F(CaseCommands, StaticAddsANamedCaseOrNothingWhenCancelled) {
    AddStatic(CaseType::Ordinary, "Dead");
    // This load is what the Duplicate option copies further down; without it both cases would be
    // empty and the copy could not be seen.
    AddJointLoad(1);
    // Cancelled: no case, no step, no notification.
    const int heard = spy.heard;
    Then([](TDialog& d) {
        // The suggested name carries the number the case will have: one case exists, so the next
        // is 2.
        EXPECT_EQ(d.Item(dlg::StaticCase::Name).GetText(), "Load Case 2");
        d.UserCancel();
    });
    EXPECT_FALSE(commands.Run(cmd::AddStaticCase));
    EXPECT_EQ(Cases().Count(), 1);
    EXPECT_TRUE(NothingPending());
    EXPECT_EQ(spy.heard, heard);

    HoldStaticResults();
    Then([](TDialog& d) {
        d.UserSetText(dlg::StaticCase::Name, "Wind");
        d.UserClick(dlg::StaticCase::Duplicate);
        d.UserOk();
    });
    EXPECT_TRUE(commands.Run(cmd::AddStaticCase));
    ASSERT_EQ(Cases().Count(), 2);
    EXPECT_EQ(Cases().Case(2).Name, "Wind");
    EXPECT_EQ(Cases().Case(2).JointLoads.Count(), 1) << "copies of the current case's loads";
    // The new case becomes the current one, and the notification checked below reports that
    // change.
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 0, 2}));
    EXPECT_FALSE(StaticResultsHeld());
    EXPECT_EQ(PendingStep(), "Add Case");
    EXPECT_TRUE(spy.last.Has(Change::CurrentCase));
    // Undo takes the case away and makes case 1 current again.
    EXPECT_TRUE(document.UndoEdit());
    EXPECT_EQ(Cases().Count(), 1);
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 0, 1}));
}

// Static case 2 holds a load and mode shape 2 is current. If the index were read without its kind,
// that load would be copied into the new case.
TEST_F(CaseCommands, AModeShapeCurrentOffersNoCaseToDuplicate) {
    AddStatic(CaseType::Ordinary, "Dead");
    AddStatic(CaseType::Ordinary, "Live");
    AddJointLoad(2);
    Model().DynamicCaseCount = 2;
    document.SetCurrentResultKey({1, 2, 2}, false);
    Then([](TDialog& d) {
        EXPECT_FALSE(d.Item(dlg::StaticCase::Duplicate).IsEnabled());
        // The option is disabled, so the click must have no effect and the new case stays empty.
        d.UserClick(dlg::StaticCase::Duplicate);
        d.UserOk();
    });
    EXPECT_TRUE(commands.Run(cmd::AddStaticCase));
    EXPECT_EQ(Cases().Case(3).JointLoads.Count(), 0) << "mode 2 is not static case 2";
}

TEST_F(CaseCommands, StaticCombinedIsKeptOnlyWhenSomethingWasTyped) {
    AddStatic(CaseType::Ordinary, "Dead");
    // OK on an untouched dialog counts as no change, so Run returns false just as it does after
    // Cancel.
    Then([](TDialog& d) { d.UserOk(); });
    EXPECT_FALSE(commands.Run(cmd::AddCombinedCase));
    EXPECT_EQ(Cases().Count(), 1) << "OK with no change removes the new case";
    EXPECT_TRUE(NothingPending());

    AddJointLoad(1);
    Then([](TDialog& d) {
        // A cast to a reference throws when the dialog is of another type, so this line also
        // checks that the combined case dialog was opened.
        auto& combined = dynamic_cast<TCombinedLoadCaseDialog&>(d);
        EXPECT_EQ(d.Item(dlg::CombinedCase::Name).GetText(), "Load Case 2");
        // One row for case 1 alone: the new case is not offered as a part of itself. A failing
        // ASSERT leaves only this script and not the test.
        ASSERT_EQ(combined.Factors().RowCount(), 1);
        combined.Factors().SetCellText(1, 2, "1.4");
        d.UserOk();
    });
    EXPECT_TRUE(commands.Run(cmd::AddCombinedCase));
    ASSERT_EQ(Cases().Count(), 2);
    EXPECT_EQ(Cases().Case(2).CaseType, CaseType::Factored);
    ASSERT_EQ(Cases().Case(2).JointLoads.Count(), 1);
    // The factor is applied to the copied load: 1.4 × 1000 gives 1400.
    EXPECT_DOUBLE_EQ(Cases().Case(2).JointLoads.At(1).Magnitude, 1400.0);
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 0, 2}));
}

// No script is queued, because this command opens no dialog when the sections and their masses are
// in order.
TEST_F(CaseCommands, SelfWeightReplacesAnEmptyOnlyCaseAndLoadsEveryMember) {
    AddStatic(CaseType::Ordinary, "Load Case 1");
    EXPECT_TRUE(commands.Run(cmd::AddSelfWeightCase));
    EXPECT_EQ(PendingStep(), "Add Self Weight");
    // The only case is empty, so the self-weight case takes its place: the count stays 1 and the
    // current key stays {0, 0, 1}.
    ASSERT_EQ(Cases().Count(), 1);
    EXPECT_EQ(Cases().Case(1).Name, "Self Weight");
    EXPECT_EQ(Cases().Case(1).CaseType, CaseType::SelfWeight);
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 0, 1}));
    // Member 1 lies along X (kind 14), member 2 along Y (kind -4): 10 kg/m × g each.
    const TLoadCase& weights = Cases().Case(1);
    ASSERT_EQ(weights.MemberLoads.Count(), 2);
    EXPECT_EQ(weights.MemberLoads.At(1).EffectiveKind(), 14);
    EXPECT_EQ(weights.MemberLoads.At(2).EffectiveKind(), -4);
    // 10 × 9.806658848 is 98.06658848. With g rounded to 9.81 the result would be 98.1, far
    // outside the tolerance.
    for (int i = 1; i <= 2; ++i) EXPECT_NEAR(weights.MemberLoads.At(i).LeftMagnitude, -98.06658848, 1e-9);
    EXPECT_FALSE(commands.Enabled(cmd::AddSelfWeightCase)) << "one self-weight case at most";
}

TEST_F(CaseCommands, MemberSelfWeightIgnoredLeavesThoseMembersOutOfTheSelfWeightCase) {
    AddStatic(CaseType::Ordinary, "Load Case 1");
    ASSERT_TRUE(commands.Run(cmd::AddSelfWeightCase));
    TSelectionEdit(Model()).AddMemberToSet(1, 3);  // the Load window's selection
    ASSERT_TRUE(commands.Enabled(cmd::MemberSelfWeight));
    history = document.UndoStack().Count() + 1;  // the pending Add Self Weight step is pushed
    Then([](TDialog& d) {
        // The second option is the one set at first, since member 1 still has its weight in the
        // case; the first option takes it out.
        EXPECT_EQ(d.Item(dlg::DualOption::Second).GetCheck(), 1);
        d.UserCancel();
    });
    EXPECT_FALSE(commands.Run(cmd::MemberSelfWeight));
    EXPECT_TRUE(NothingPending());
    Then([](TDialog& d) {
        d.UserClick(dlg::DualOption::First);
        d.UserOk();
    });
    ASSERT_TRUE(commands.Run(cmd::MemberSelfWeight));
    EXPECT_EQ(PendingStep(), "Member Self Weight");
    const TLoadCase& weights = Cases().Case(1);
    // Only member 1 was selected, so the weight of member 2 is the one that remains.
    ASSERT_EQ(weights.MemberLoads.Count(), 1);
    EXPECT_EQ(weights.MemberLoads.At(1).Member, 2);
}

TEST_F(CaseCommands, SelfWeightBesideALoadedCaseBecomesCase2) {
    AddStatic(CaseType::Ordinary, "Dead");
    // The load keeps case 1 from counting as empty, so the self-weight case is added after it
    // instead of replacing it.
    AddJointLoad(1);
    EXPECT_TRUE(commands.Run(cmd::AddSelfWeightCase));
    ASSERT_EQ(Cases().Count(), 2);
    EXPECT_EQ(Cases().Case(2).Name, "Self Weight");
    EXPECT_EQ(Cases().Case(2).MemberLoads.Count(), 2);
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 0, 2}));
}

TEST_F(CaseCommands, SelfWeightRefusesWithoutSectionsAsksAboutZeroMassAndNeedsMembers) {
    AddStatic(CaseType::Ordinary, "Dead");
    AddJointLoad(1);
    // Section {0, 0} stands for none specified. One such member is enough to refuse the whole
    // case.
    Model().SetMemberSection(document.Sections(), 2, {0, 0}, false);
    EXPECT_FALSE(commands.Run(cmd::AddSelfWeightCase));
    // The whole list is compared, so a second message box would fail the test as well.
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Self weight can not be calculated until all the section types have been specified"});
    EXPECT_EQ(Cases().Count(), 1);
    EXPECT_TRUE(NothingPending());

    // Messages collect from run to run, so they are cleared before each new expectation.
    platform.boxes.Clear();
    // Member 2 gets a section again, so that the next refusal can only come from the mass value.
    Model().SetMemberSection(document.Sections(), 2, {1, 1}, false);
    document.Sections().GetGroup(1).Section(1).SetField(1, NAN);
    EXPECT_FALSE(commands.Run(cmd::AddSelfWeightCase));
    EXPECT_EQ(Messages(), std::vector<std::string>{"The mass values for some sections are not valid numbers"});

    // Zero is a valid number, so it leads to a question where NAN led to a refusal.
    document.Sections().GetGroup(1).Section(1).SetField(1, 0.0);
    // No has to come first: Yes adds the self-weight case, and with one in place the command is no
    // longer offered.
    for (const plat::Answer answer : {plat::Answer::No, plat::Answer::Yes}) {
        platform.boxes.Clear();
        platform.boxes.QueueAnswer(answer);
        EXPECT_EQ(commands.Run(cmd::AddSelfWeightCase), answer == plat::Answer::Yes);
        ASSERT_EQ(Messages().size(), 1u);
        // rfind with position 0 is a test for how the text starts, so the rest of the message may
        // vary.
        EXPECT_EQ(Messages()[0].rfind("There are sections in the structure with zero mass", 0), 0u) << Messages()[0];
    }
    // "Dead" and the case added after Yes; the answer No and the refusals before it added nothing.
    EXPECT_EQ(Cases().Count(), 2);

    // Starting the model afresh removes its members and the self-weight case, so the lack of
    // members is what stops the command here.
    Model().Initialise();
    Model().LoadCases.RemoveAllCases();
    AddStatic(CaseType::Ordinary, "Dead");
    EXPECT_FALSE(commands.Run(cmd::AddSelfWeightCase)) << "no members, no case";
    EXPECT_EQ(Cases().Count(), 1);
}

TEST_F(CaseCommands, EditCaseRenamesWithoutDiscardingAndEditsCombinedFactors) {
    AddStatic(CaseType::Ordinary, "Dead");
    AddJointLoad(1);
    AddStatic(CaseType::Factored, "ULS");
    HoldStaticResults();
    Then([](TDialog& d) {
        // The type of the current case decides which dialog opens: the plain one for an ordinary
        // case, and the combined one further down for ULS.
        EXPECT_EQ(d.TemplateId(), dlg::LoadCase::kTemplate);
        d.UserSetText(dlg::LoadCase::Name, "Permanent");
        d.UserOk();
    });
    EXPECT_TRUE(commands.Run(cmd::EditCase));
    EXPECT_EQ(PendingStep(), "Edit Case");
    EXPECT_EQ(Cases().Case(1).Name, "Permanent");
    EXPECT_TRUE(StaticResultsHeld()) << "a new name leaves the results";

    Then([](TDialog& d) { d.UserCancel(); });
    history = 1;  // the rename is history once the next step opens
    EXPECT_FALSE(commands.Run(cmd::EditCase));
    EXPECT_TRUE(NothingPending());

    // Makes ULS current, because EditCase works on the current case.
    document.SetCurrentResultKey({0, 0, 2}, true);
    Then([](TDialog& d) {
        EXPECT_EQ(d.TemplateId(), dlg::CombinedCase::kTemplate);
        dynamic_cast<TCombinedLoadCaseDialog&>(d).Factors().SetCellText(1, 2, "2");
        d.UserOk();
    });
    EXPECT_TRUE(commands.Run(cmd::EditCase));
    // A changed factor changes the loads, so unlike the rename it discards the static results: 2 ×
    // 1000 gives 2000.
    EXPECT_FALSE(StaticResultsHeld());
    EXPECT_DOUBLE_EQ(Cases().Case(2).JointLoads.At(1).Magnitude, 2000.0);
}

TEST_F(CaseCommands, DeletingCase2Of4WhileCase3IsCurrentKeepsItsLoadsCurrentAsCase2) {
    for (const char* name : {"A", "B", "C", "D"}) AddStatic(CaseType::Ordinary, name);
    document.SetCurrentResultKey({0, 0, 3}, true);
    HoldStaticResults();
    Then([](TDialog& d) {
        d.UserSetSelected(dlg::GeneralSelection::Multi, 1, true);
        d.UserCancel();
    });
    EXPECT_FALSE(commands.Run(cmd::DeleteCase));
    EXPECT_TRUE(NothingPending());
    EXPECT_EQ(Cases().Count(), 4);
    EXPECT_TRUE(StaticResultsHeld());
    Then([](TDialog& d) {
        d.UserSetSelected(dlg::GeneralSelection::Multi, 1, true);
        d.UserOk();
    });
    EXPECT_TRUE(commands.Run(cmd::DeleteCase));
    EXPECT_EQ(PendingStep(), "Delete Case");
    // One case below the current one went away, so 3 becomes 2 and the key still names "C".
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 0, 2}));
    ASSERT_EQ(Cases().Count(), 3);
    EXPECT_EQ(Cases().Case(2).Name, "C");
    EXPECT_FALSE(StaticResultsHeld());
}

TEST_F(CaseCommands, DeletingTheCurrentCaseInEitherViewMakesCase1Current) {
    // The middle number of the key differs between the two passes, and both must end at {0, 0, 1},
    // so it goes back to 0 as well.
    for (const int subKind : {0, 1}) {
        SCOPED_TRACE(subKind);
        // The previous pass left two cases behind; clearing them lets "C" be case 3 again.
        Cases().RemoveAllCases();
        for (const char* name : {"A", "B", "C"}) AddStatic(CaseType::Ordinary, name);
        document.SetCurrentResultKey({0, subKind, 3}, true);
        Then([](TDialog& d) {
            d.UserSetSelected(dlg::GeneralSelection::Multi, 2, true);
            d.UserOk();
        });
        EXPECT_TRUE(commands.Run(cmd::DeleteCase));
        EXPECT_EQ(document.ShownKey(), (ResultKey{0, 0, 1}));
    }
}

TEST_F(CaseCommands, AllButOneCombinedCaseDeletedLeavesItOrdinaryUnderItsName) {
    AddStatic(CaseType::Ordinary, "Dead");
    AddStatic(CaseType::Factored, "ULS");
    Model().TimeHistoryCases.Reset();
    Then([](TDialog& d) {
        d.UserSetSelected(dlg::GeneralSelection::Multi, 0, true);
        d.UserOk();
    });
    EXPECT_TRUE(commands.Run(cmd::DeleteCase));
    ASSERT_EQ(Cases().Count(), 1);
    EXPECT_EQ(Cases().Case(1).Name, "ULS");
    EXPECT_EQ(Cases().Case(1).CaseType, CaseType::Ordinary);
}

TEST_F(CaseCommands, DeletingTimeHistoryCasesMovesTheCurrentOneDown) {
    AddStatic(CaseType::Ordinary, "Dead");
    AddTimeHistory(TimeHistoryKind::Dynamic, "Shaker");
    AddTimeHistory(TimeHistoryKind::Seismic, "Quake");
    document.SetCurrentResultKey({2, 0, 2}, true);
    Then([](TDialog& d) {
        // The lines are "Dead" 0, the empty one 1, "Shaker" 2 and "Quake" 3. Removing time history
        // case 1 moves the current one from 2 to 1.
        d.UserSetSelected(dlg::GeneralSelection::Multi, 2, true);  // Shaker, after the empty line
        d.UserOk();
    });
    EXPECT_TRUE(commands.Run(cmd::DeleteCase));
    ASSERT_EQ(Model().TimeHistoryCases.Count(), 1);
    EXPECT_EQ(Model().TimeHistoryCases.Case(1).Name, "Quake");
    EXPECT_EQ(document.ShownKey(), (ResultKey{2, 0, 1}));
}

TEST_F(CaseCommands, DynamicAndSeismicRunTheirDialogsOnANewCase) {
    AddStatic(CaseType::Ordinary, "Dead");
    struct Case {
        // Pairs each command with the template of the dialog it has to open.
        int command, templateId;
    } cases[] = {{cmd::AddDynamicCase, dlg::DynamicCase::kTemplate}, {cmd::AddSeismicCase, dlg::SeismicCase::kTemplate}};
    for (const Case& c : cases) {
        // The row is captured by reference, which works because the script runs inside the Run
        // below, while the row still exists.
        Then([&](TDialog& d) {
            EXPECT_EQ(d.TemplateId(), c.templateId);
            d.UserCancel();
        });
        EXPECT_FALSE(commands.Run(c.command));
        EXPECT_EQ(Model().TimeHistoryCases.Count(), 0) << "a cancelled case goes again";
        EXPECT_TRUE(NothingPending());
    }
    Then([](TDialog& d) {
        using namespace TimeHistoryId;
        d.UserSetText(Name, "Shaker");
        d.UserSetText(TimeStep, "0.01");
        d.UserSetText(StepCount, "100");
        d.UserOk();
        // Checks that OK was accepted: a dialog that refused its input would still be open.
        EXPECT_TRUE(d.IsEnded());
    });
    // On failure the last message box is printed to show why. The check for an empty list is
    // needed because back() on an empty vector is undefined.
    EXPECT_TRUE(commands.Run(cmd::AddDynamicCase)) << (Messages().empty() ? "" : Messages().back());
    EXPECT_EQ(PendingStep(), "Add Case");
    ASSERT_EQ(Model().TimeHistoryCases.Count(), 1);
    EXPECT_EQ(Model().TimeHistoryCases.Case(1).Name, "Shaker");
    EXPECT_EQ(document.ShownKey(), (ResultKey{2, 0, 1}));
}

}  // namespace
}  // namespace bw
