// The Load Case bar's step buttons go round the result sets of the kind shown, and its
// switch moves a static case between its linear and nonlinear results.
#include <gtest/gtest.h>

#include "commands/load/ResultStepping.h"
#include "resources/CommandIds.h"
#include "results/ResultsStore.h"
#include "tests/commands/load/CaseFixture.h"

namespace bw {
namespace {

class ResultStepping : public test::CaseTest {
protected:
    ResultStepping() { EXPECT_TRUE(rows.Add(commands.Table())); }
    bool Enabled(int command) {
        TCommandUI ui;
        EXPECT_TRUE(rows.Update(command, ui)) << command;
        return ui.enabled;
    }
    bool Checked(int command) {
        TCommandUI ui;
        EXPECT_TRUE(rows.Update(command, ui)) << command;
        return ui.checked;
    }
    // The case indices a run of presses of one button shows, starting from the one shown.
    std::vector<int> Presses(int command, int n) {
        std::vector<int> shown{document.ShownKey().index};
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(rows.Execute(command));
            shown.push_back(document.ShownKey().index);
        }
        return shown;
    }
    // Linear results of every case, and nonlinear ones of the cases listed.
    void Analyse(int cases, std::initializer_list<int> nonlinear) {
        TResultsStore& store = document.Results();
        ASSERT_EQ(store.AllocateFamily(ResultFamily::Static, cases, 3, 2), 0);
        store.SetFamilyPresent(ResultFamily::Static, 1);
        ASSERT_EQ(store.AllocateFamily(ResultFamily::Nonlinear, cases, 3, 2), 0);
        TResultFamily& family = store.Family(ResultFamily::Nonlinear);
        for (int c = 1; c <= cases; ++c) family.slots[c - 1].solved = false;
        for (int c : nonlinear) family.slots[c - 1].solved = true;
        store.SetFamilyPresent(ResultFamily::Nonlinear, 1);
    }

    TResultStepCommands commands{document};
    TCommandMap rows;
};

TEST_F(ResultStepping, NextAndPreviousGoRoundThreeCases) {
    for (const char* name : {"A", "B", "C"}) AddStatic(CaseType::Ordinary, name);
    EXPECT_EQ(Presses(cmd::NextLoadCase, 3), (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(Presses(cmd::PreviousLoadCase, 3), (std::vector<int>{1, 3, 2, 1}));
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 0, 1}));
}

TEST_F(ResultStepping, OneSetOfTheKindShownOrAWindowThatRefusesLeavesTheButtonsOff) {
    AddStatic(CaseType::Ordinary, "A");
    AddTimeHistory(TimeHistoryKind::Dynamic, "T1");
    AddTimeHistory(TimeHistoryKind::Dynamic, "T2");
    // One static case: nothing to step to, whatever other kinds hold.
    for (int command : {cmd::NextLoadCase, cmd::PreviousLoadCase}) EXPECT_FALSE(Enabled(command)) << command;
    EXPECT_FALSE(rows.Execute(cmd::NextLoadCase));

    // Two time-history cases: the buttons step between them and stay in their kind.
    document.SetCurrentResultKey({2, 0, 1}, false);
    EXPECT_TRUE(Enabled(cmd::NextLoadCase));
    EXPECT_EQ(Presses(cmd::NextLoadCase, 2), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(document.ShownKey().kind, 2);

    bool results = false, choice = true;
    commands.SetGate({[&results] { return results; }, [&choice] { return choice; }});
    for (int command : {cmd::NextLoadCase, cmd::PreviousLoadCase}) EXPECT_FALSE(Enabled(command));
    results = true;
    choice = false;
    for (int command : {cmd::NextLoadCase, cmd::PreviousLoadCase}) EXPECT_FALSE(Enabled(command));
    EXPECT_FALSE(rows.Execute(cmd::PreviousLoadCase));
    EXPECT_EQ(document.ShownKey(), (ResultKey{2, 0, 1}));
}

// Nonlinear results are stepped through the cases that have them, so that a press never
// shows a case whose nonlinear analysis was not run or stopped.
TEST_F(ResultStepping, TheNonlinearResultsStepOnlyThroughTheCasesThatHaveThem) {
    for (const char* name : {"A", "B", "C", "D"}) AddStatic(CaseType::Ordinary, name);
    Analyse(4, {2, 4});
    document.SetCurrentResultKey({0, 1, 2}, false);
    EXPECT_EQ(Presses(cmd::NextLoadCase, 2), (std::vector<int>{2, 4, 2}));
    EXPECT_EQ(document.ShownKey().subKind, 1);
    EXPECT_EQ(Presses(cmd::PreviousLoadCase, 1), (std::vector<int>{2, 4}));
}

TEST_F(ResultStepping, TheSwitchGoesToTheNonlinearResultsOnlyWhereTheyExist) {
    for (const char* name : {"A", "B"}) AddStatic(CaseType::Ordinary, name);
    Analyse(2, {2});
    // Case 1 has no nonlinear results: the switch is off and unchecked.
    EXPECT_FALSE(Enabled(cmd::ToggleNonlinearResults));
    EXPECT_FALSE(Checked(cmd::ToggleNonlinearResults));
    EXPECT_TRUE(rows.Execute(cmd::NextLoadCase));
    ASSERT_EQ(document.ShownKey(), (ResultKey{0, 0, 2}));
    EXPECT_TRUE(Enabled(cmd::ToggleNonlinearResults));
    EXPECT_TRUE(rows.Execute(cmd::ToggleNonlinearResults));
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 1, 2}));
    EXPECT_TRUE(Checked(cmd::ToggleNonlinearResults));
    EXPECT_TRUE(rows.Execute(cmd::ToggleNonlinearResults));
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 0, 2}));

    // Not for a time-history case, and not while the window in front shows no results.
    AddTimeHistory(TimeHistoryKind::Dynamic, "T");
    document.SetCurrentResultKey({2, 0, 1}, false);
    EXPECT_FALSE(Enabled(cmd::ToggleNonlinearResults));
    document.SetCurrentResultKey({0, 0, 2}, false);
    commands.SetGate({[] { return false; }, {}});
    EXPECT_FALSE(Enabled(cmd::ToggleNonlinearResults));
}

TEST_F(ResultStepping, TheTypeBoxOpensOnceModesOrTimeHistoryResultsExist) {
    AddStatic(CaseType::Ordinary, "A");
    EXPECT_FALSE(Enabled(cmd::LoadCaseTypeBox));
    TResultsStore& store = document.Results();
    for (int family : {ResultFamily::Modes, ResultFamily::TimeHistory}) {
        store.SetFamilyPresent(ResultFamily::Modes, 0);
        store.SetFamilyPresent(ResultFamily::TimeHistory, 0);
        ASSERT_EQ(store.AllocateFamily(family, 1, 3, 2), 0);
        store.SetFamilyPresent(family, 1);
        EXPECT_TRUE(Enabled(cmd::LoadCaseTypeBox)) << family;
    }
    commands.SetGate({[] { return false; }, {}});
    EXPECT_FALSE(Enabled(cmd::LoadCaseTypeBox));
}

}  // namespace
}  // namespace bw
