// The Load window's rules without its window: the caption of the case shown, the
// right-button menu by selection and case, the enabling of the case commands at their
// limits, and the load commands as undo steps that leave nothing behind when nothing
// changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/strings/StringLists.h"
#include "model/records/ModelSelection.h"
#include "resources/CommandIds.h"
#include "results/ResultsStore.h"
#include "commands/load/LoadCommands.h"
#include "document/ModelDocument.h"
#include "tests/support/EditingTest.h"
#include "tests/support/TestSupport.h"
#include "views/ViewSurface.h"

namespace bw {
namespace {

// Answers every dialog with `changes` and remembers what ran.
class RecordingDialogs : public TLoadDialogs {
public:
    // The command is noted before the answer is given, so commands.back() names the last dialog
    // run even when that run reported no change.
    bool RunLoadDialog(int command) override {
        commands.push_back(command);
        return changes;
    }
    // Both case dialogs give the same prepared answer and leave the model alone. A test that wants
    // a case gone deletes it from the model itself before running the command.
    TCaseDialogChanges EditCase(const ResultKey&) override { return caseChanges; }
    TCaseDialogChanges DeleteCase() override { return caseChanges; }
    // Members are noted negated and joints as they are, so one list keeps both the kind and the
    // order of the edits: member 2 and then joint 3 read {-2, 3}.
    bool EditMemberLoadsOf(int member) override {
        edited.push_back(-member);
        return changes;
    }
    bool EditJointLoadsOf(int joint) override {
        edited.push_back(joint);
        return changes;
    }
    // By default a dialog reports a change, so a test has to clear this flag before it runs the
    // path where nothing changed.
    bool changes = true;
    TCaseDialogChanges caseChanges;
    std::vector<int> commands;
    std::vector<int> edited;
};

// Each test starts with three joints along X at 0, 3 and 6, members from joint 1 to 2 and from 2
// to 3, and one empty ordinary case, "Dead", as static case 1. Joint, member and case numbers in
// the tests count from 1.
class LoadCommandsTest : public test::EditingTest<> {
protected:
    TModelDocument& EditedDocument() override { return document; }
    LoadCommandsTest() {
        TFrameModel& model = Model();
        model.Initialise();
        // The checks here are EXPECT because a fatal ASSERT returns from its function, which a
        // constructor does not allow.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(model.AddJoint({3.0 * i, 0, 0}));
        EXPECT_TRUE(model.AddMember(1, 2));
        EXPECT_TRUE(model.AddMember(2, 3));
        // Emptying the list first makes sure that "Dead" gets number 1, which the keys {0, 0, 1}
        // in the tests depend on.
        model.LoadCases.RemoveAllCases();
        AddStatic(CaseType::Ordinary, "Dead");
    }
    // A reference into the document, so what a test changes here is what the commands work on.
    TFrameModel& Model() { return document.Model(); }
    // The name of the step the last command opened.
    std::string LastStep() const { return document.UndoStack().PendingDescription(); }
    // AddCase answers 0 on success and hands the new case's number back through its second
    // argument. The helper returns that number, so a test need not assume it.
    int AddStatic(int32_t type, const std::string& name) {
        int number = 0;
        EXPECT_EQ(Model().LoadCases.AddCase(type, number), 0);
        Model().LoadCases.Case(number).Name = name;
        return number;
    }
    // Time history cases are numbered in a list of their own: the first one added is number 1
    // however many static cases there are.
    int AddTimeHistory(int kind, const std::string& name) {
        int number = 0;
        EXPECT_EQ(Model().TimeHistoryCases.AddCase(kind, number), 0);
        Model().TimeHistoryCases.Case(number).Name = name;
        return number;
    }
    // Marks both families as present without an analysis. Whichever is missing after a command was
    // discarded by that command.
    void HoldResults() {
        document.Results().SetFamilyPresent(ResultFamily::Static, 1);
        document.Results().SetFamilyPresent(ResultFamily::TimeHistory, 1);
    }
    bool Enabled(int command) const { return commands.Enabled(command); }

    // Members are built in this order and destroyed in reverse. The commands are handed the
    // document and the dialogs, so they must stay declared after both.
    test::HeadlessPlatform platform;
    TModelDocument document;
    RecordingDialogs dialogs;
    TLoadCommands commands{document, &dialogs};
};

// The first number of a key picks the list (0 static cases, 1 mode shapes, 2 time history cases)
// and the last one the entry in it, from 1. With three static cases {0, 0, 3} is ULS, while index
// 4 and index 0 both fall outside and leave a single space.
TEST_F(LoadCommandsTest, TheCaptionNamesTheCaseShownAndNothingForACaseThatIsGone) {
    AddStatic(CaseType::SelfWeight, "Own weight");
    AddStatic(CaseType::Factored, "ULS");
    AddTimeHistory(TimeHistoryKind::Seismic, "Quake");
    struct Case {
        ResultKey key;
        std::string caption;
    };
    // The spaces around the names are part of what is compared. A self-weight case is put in
    // brackets, a factored one gets a suffix, and a mode shape has its caption made from the
    // index, as the test gives it no name.
    const Case cases[] = {
        {{0, 0, 1}, " Dead  "},
        {{0, 0, 2}, " (Own weight)  "},
        {{0, 0, 3}, " ULS  (Combined)"},
        {{2, 0, 1}, " Quake  "},
        {{1, 0, 2}, " Mode Shape 2  "},
        // A key left naming a deleted case reads nothing of it.
        {{0, 0, 4}, " "},
        {{0, 0, 0}, " "},
        {{2, 0, 2}, " "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadCaption(Model(), c.key), c.caption) << c.key.kind << "," << c.key.index;
}

// Selected members win over selected joints: one member with three joints still gives the member
// menu. With nothing selected the case menu appears for an ordinary case, for a mode shape and for
// no flag at all.
TEST_F(LoadCommandsTest, TheRightButtonMenuFollowsTheSelectionAndTheCaseShown) {
    // Each constant sets one flag and leaves the others at their defaults, so a row tests one kind
    // of case at a time.
    const TShownCase ordinary{.ordinary = true}, combined{.combined = true}, selfWeight{.selfWeight = true},
        dynamic{.dynamic = true}, seismic{.seismic = true}, mode{.modeShape = true};
    struct Case {
        int members, joints;
        TShownCase shown;
        int menu;
    };
    // The self-weight menu is offered for members only, so a selected joint on that case gets no
    // menu, whereas a dynamic case gives the same menu for a member and for a joint.
    const Case cases[] = {
        {2, 0, ordinary, LoadMenu::kMemberLoads}, {1, 3, ordinary, LoadMenu::kMemberLoads},
        {1, 0, selfWeight, LoadMenu::kSelfWeight}, {1, 0, dynamic, LoadMenu::kDynamicLoads},
        {1, 0, mode, LoadMenu::kNone},             {1, 0, combined, LoadMenu::kNone},
        {1, 0, seismic, LoadMenu::kNone},          {0, 1, ordinary, LoadMenu::kJointLoads},
        {0, 1, dynamic, LoadMenu::kDynamicLoads},  {0, 1, selfWeight, LoadMenu::kNone},
        {0, 1, mode, LoadMenu::kNone},             {0, 0, ordinary, LoadMenu::kCases},
        {0, 0, mode, LoadMenu::kCases},            {0, 0, TShownCase{}, LoadMenu::kCases},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadPopupMenu(c.members, c.joints, c.shown), c.menu) << c.members << " " << c.joints;
}

// Each list is filled to one below its limit, so the same commands are checked with one place free
// and then with none.
TEST_F(LoadCommandsTest, CasesCanBeAddedUpToTheirLimits) {
    while (Model().LoadCases.Count() < kMaxStaticCases - 1) AddStatic(CaseType::Ordinary, "L");
    // The three static commands draw on one count: the single ordinary case added below turns all
    // of them off. No self-weight case exists here, so it is the limit alone that stops that
    // command.
    EXPECT_TRUE(Enabled(cmd::AddStaticCase));
    EXPECT_TRUE(Enabled(cmd::AddCombinedCase));
    EXPECT_TRUE(Enabled(cmd::AddSelfWeightCase));
    AddStatic(CaseType::Ordinary, "L");
    EXPECT_FALSE(Enabled(cmd::AddStaticCase));
    EXPECT_FALSE(Enabled(cmd::AddCombinedCase));
    EXPECT_FALSE(Enabled(cmd::AddSelfWeightCase));

    while (Model().TimeHistoryCases.Count() < kMaxTimeHistoryCases - 1) AddTimeHistory(TimeHistoryKind::Dynamic, "T");
    // The static list is full by now and these are still enabled, so the two limits are counted
    // apart.
    EXPECT_TRUE(Enabled(cmd::AddDynamicCase));
    EXPECT_TRUE(Enabled(cmd::AddSeismicCase));
    AddTimeHistory(TimeHistoryKind::Dynamic, "T");
    EXPECT_FALSE(Enabled(cmd::AddDynamicCase));
    EXPECT_FALSE(Enabled(cmd::AddSeismicCase));
}

// The self-weight case is limited to one and cannot be edited, but it can be deleted as long as
// another case remains.
TEST_F(LoadCommandsTest, OneSelfWeightCaseAtMostAndEditCaseNotOnIt) {
    EXPECT_TRUE(Enabled(cmd::EditCase));
    EXPECT_FALSE(Enabled(cmd::DeleteCase)) << "the only case stays";
    // A loaded case 1 stays beside the self-weight case (an empty one would give way).
    ASSERT_EQ(Model().LoadCases.Case(1).AddJointLoad(1, 1000.0, 2), 0);
    ASSERT_TRUE(commands.Run(cmd::AddSelfWeightCase));
    EXPECT_EQ(document.ShownKey(), (ResultKey{0, 0, 2})) << "the new case is shown";
    EXPECT_EQ(LastStep(), "Add Self Weight");
    // There are only two cases at this point, so it is the existing self-weight case and not the
    // static limit that turns the command off.
    EXPECT_FALSE(Enabled(cmd::AddSelfWeightCase));
    EXPECT_FALSE(Enabled(cmd::EditCase));
    EXPECT_TRUE(Enabled(cmd::DeleteCase));
    // ShownKey() gives a reference, so a test can move to another case by assignment, without
    // running a command.
    document.ShownKey() = {1, 0, 1};
    EXPECT_FALSE(Enabled(cmd::EditCase)) << "not on a mode shape";
}

// One condition is changed at a time, so each flip of Enabled belongs to the line just before it.
TEST_F(LoadCommandsTest, LoadCommandsNeedTheirSelectionCaseAndDialogs) {
    EXPECT_FALSE(Enabled(cmd::GlobalJointLoad)) << "nothing selected";
    // A joint and a member are both selected so that the joint commands and the member commands
    // each have their object, and what is refused below is refused for another reason.
    TSelectionEdit(Model()).AddJointToSet(1, kLoadWindow);
    TSelectionEdit(Model()).AddMemberToSet(1, kLoadWindow);
    EXPECT_TRUE(Enabled(cmd::GlobalJointLoad));
    EXPECT_TRUE(Enabled(cmd::LocalDistLoad));
    EXPECT_TRUE(Enabled(cmd::LoadProperties));
    EXPECT_FALSE(Enabled(cmd::MemberSelfWeight)) << "only on the self-weight case";
    EXPECT_FALSE(Enabled(cmd::DynamicLoad));
    // Commands that would open a dialog become disabled when there is none, instead of failing
    // once they run.
    commands.SetDialogs(nullptr);
    EXPECT_FALSE(Enabled(cmd::GlobalJointLoad)) << "no dialogs handed in";
    EXPECT_TRUE(Enabled(cmd::UnloadJoint)) << "unloading needs no dialog";
    EXPECT_TRUE(Enabled(cmd::UnloadMember));
    // The dialogs are put back so that the refusals below come from the case shown and not from
    // their absence.
    commands.SetDialogs(&dialogs);

    AddTimeHistory(TimeHistoryKind::Dynamic, "Shaker");
    document.ShownKey() = {2, 0, 1};
    EXPECT_FALSE(Enabled(cmd::GlobalJointLoad));
    EXPECT_TRUE(Enabled(cmd::UnloadJoint));
    // Member 1 is still selected, so it is the dynamic case that rules this out.
    EXPECT_FALSE(Enabled(cmd::UnloadMember));
    EXPECT_FALSE(Enabled(cmd::DynamicLoad)) << "no load library loaded";
    // Setting the flag by hand is enough here, because the rule asks only whether a library is
    // loaded and no dialog is opened.
    document.LoadLibrary().Loaded = 1;
    EXPECT_TRUE(Enabled(cmd::DynamicLoad));
}

TEST_F(LoadCommandsTest, EachLoadCommandIsItsLabelledStepAndDiscardsItsResults) {
    // This becomes static case 2 and the shaker time history case 1, the numbers used by the keys
    // in the table. With the library flag and the selection set below, every row finds its command
    // enabled.
    AddStatic(CaseType::SelfWeight, "SW");
    AddTimeHistory(TimeHistoryKind::Dynamic, "Shaker");
    document.LoadLibrary().Loaded = 1;
    TSelectionEdit(Model()).AddJointToSet(1, kLoadWindow);
    TSelectionEdit(Model()).AddMemberToSet(1, kLoadWindow);
    struct Case {
        int command;
        ResultKey shown;
        std::string label;
        // Which family the command must discard when it changes something; the other family has to
        // survive.
        bool staticsGo, timeHistoryGoes;
    };
    // Labels are not unique: the global, the local and the dynamic joint load are all "Joint
    // Load". The command the dialog received is therefore checked separately.
    const Case cases[] = {
        {cmd::GlobalJointLoad, {0, 0, 1}, "Joint Load", true, false},
        {cmd::LocalJointLoad, {0, 0, 1}, "Joint Load", true, false},
        {cmd::GlobalJointMoment, {0, 0, 1}, "Joint Moment", true, false},
        {cmd::LocalJointMoment, {0, 0, 1}, "Joint Moment", true, false},
        {cmd::GlobalDistLoad, {0, 0, 1}, "Global Dist'd Load", true, false},
        {cmd::LocalDistLoad, {0, 0, 1}, "Local Dist'd Load", true, false},
        {cmd::GlobalPointLoad, {0, 0, 1}, "Global Point Load", true, false},
        {cmd::LocalPointLoad, {0, 0, 1}, "Local Point Load", true, false},
        {cmd::GlobalMemberMoment, {0, 0, 1}, "Global Moment", true, false},
        {cmd::LocalMemberMoment, {0, 0, 1}, "Local Moment", true, false},
        {cmd::ThermalLoad, {0, 0, 1}, "Thermal Load", true, false},
        {cmd::MemberSelfWeight, {0, 0, 2}, "Member Self Weight", true, false},
        {cmd::DynamicLoad, {2, 0, 1}, "Joint Load", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        document.ShownKey() = c.shown;
        ASSERT_TRUE(Enabled(c.command));
        // A dialog that changed nothing leaves no step and keeps every result.
        HoldResults();
        dialogs.changes = false;
        EXPECT_FALSE(commands.Run(c.command));
        // The description can still be read after the step was dropped, which shows that a step
        // was opened under this label and then taken away, not that none was begun.
        EXPECT_EQ(LastStep(), c.label);
        EXPECT_FALSE(document.UndoStack().Pending());
        EXPECT_TRUE(document.Results().IsFamilyPresent(ResultFamily::Static));
        EXPECT_TRUE(document.Results().IsFamilyPresent(ResultFamily::TimeHistory));

        dialogs.changes = true;
        // The refused run kept both families, so they are still present here and a missing one was
        // discarded by this run.
        EXPECT_TRUE(commands.Run(c.command));
        EXPECT_TRUE(document.UndoStack().Pending());
        EXPECT_EQ(dialogs.commands.back(), c.command);
        // The comparison with 0 turns presence into "gone". For a joint load the static family is
        // gone, matching true, and time history is still there, matching false.
        EXPECT_EQ(document.Results().IsFamilyPresent(ResultFamily::Static) == 0, c.staticsGo);
        EXPECT_EQ(document.Results().IsFamilyPresent(ResultFamily::TimeHistory) == 0, c.timeHistoryGoes);
    }
}

TEST_F(LoadCommandsTest, UnloadJointEmptiesTheSelectedJointsInTheCaseShownOnly) {
    const int live = AddStatic(CaseType::Ordinary, "Live");
    // Both cases get the same three loads, so the untouched count of 3 in the second case shows
    // that only the case shown was unloaded.
    for (int c : {1, live})
        for (int j : {1, 2, 3}) Model().LoadCases.Case(c).AddJointLoad(j, 10.0, 2);
    TSelectionEdit(Model()).AddJointToSet(1, kLoadWindow);
    TSelectionEdit(Model()).AddJointToSet(3, kLoadWindow);
    HoldResults();
    ASSERT_TRUE(commands.Run(cmd::UnloadJoint));
    EXPECT_EQ(LastStep(), "Free Joint");
    const TLoadCase& dead = Model().LoadCases.Case(1);
    // Joints 1 and 3 lose their loads and the list closes up, so the load of joint 2 moves to
    // position 1.
    ASSERT_EQ(dead.JointLoads.Count(), 1);
    EXPECT_EQ(dead.JointLoads.At(1).Joint, 2);
    EXPECT_EQ(Model().LoadCases.Case(live).JointLoads.Count(), 3);
    EXPECT_FALSE(document.Results().IsFamilyPresent(ResultFamily::Static));
    EXPECT_TRUE(document.Results().IsFamilyPresent(ResultFamily::TimeHistory));

    // Again: the selected joints hold nothing now, so no step is left.
    EXPECT_FALSE(commands.Run(cmd::UnloadJoint));
    // Opening the second step pushed the first into history, and dropping the second does not make
    // the first pending again.
    EXPECT_FALSE(document.UndoStack().Pending());
    EXPECT_EQ(document.UndoStack().Count(), 1) << "the first Free Joint is history";
}

TEST_F(LoadCommandsTest, UnloadJointOnADynamicCaseLeavesTheStaticLoads) {
    const int shaker = AddTimeHistory(TimeHistoryKind::Dynamic, "Shaker");
    TTimeHistoryCase& dynamic = Model().TimeHistoryCases.Case(shaker);
    int index = 0;
    for (int j : {1, 2}) ASSERT_EQ(dynamic.AddJointLoad(index, j, 1, 1.0, {}), 0);
    // The static load sits on the very joint that is selected, so a command that emptied the wrong
    // list would be noticed below.
    Model().LoadCases.Case(1).AddJointLoad(1, 10.0, 2);
    TSelectionEdit(Model()).AddJointToSet(1, kLoadWindow);
    document.ShownKey() = {2, 0, shaker};
    HoldResults();
    ASSERT_TRUE(commands.Run(cmd::UnloadJoint));
    ASSERT_EQ(dynamic.Loads.Count(), 1);
    EXPECT_EQ(dynamic.Loads.At(1).Joint, 2);
    EXPECT_EQ(Model().LoadCases.Case(1).JointLoads.Count(), 1);
    EXPECT_TRUE(document.Results().IsFamilyPresent(ResultFamily::Static));
    EXPECT_FALSE(document.Results().IsFamilyPresent(ResultFamily::TimeHistory));
}

// The same rules are reached here through the command map, as its table rows, and not by calling
// Enabled and Run directly.
TEST_F(LoadCommandsTest, TheRowsRunTheCommandsTheirRulesOffer) {
    TCommandMap rows;
    ASSERT_TRUE(rows.Add(commands.Table()));
    Model().LoadCases.Case(1).AddJointLoad(2, 10.0, 2);
    TCommandUI ui;
    // Update answers whether the map has the row, which is true even for a disabled command; the
    // state itself comes back in ui.
    ASSERT_TRUE(rows.Update(cmd::UnloadJoint, ui));
    EXPECT_FALSE(ui.enabled) << "no joint selected";
    // A disabled row does not execute, so the load on joint 2 is still there for the second
    // attempt.
    EXPECT_FALSE(rows.Execute(cmd::UnloadJoint));
    TSelectionEdit(Model()).AddJointToSet(2, kLoadWindow);
    ASSERT_TRUE(rows.Update(cmd::UnloadJoint, ui));
    EXPECT_TRUE(ui.enabled);
    ASSERT_TRUE(rows.Execute(cmd::UnloadJoint));
    EXPECT_EQ(Model().LoadCases.Case(1).JointLoads.Count(), 0);
    EXPECT_FALSE(rows.Has(cmd::ViewZoom)) << "not a load command";
}

TEST_F(LoadCommandsTest, UnloadMemberTakesTheMemberAndThermalLoadsOfTheSelectedMembers) {
    TLoadCase& dead = Model().LoadCases.Case(1);
    // Both members carry one load of each kind and only member 2 is selected, so one of each must
    // remain, on member 1.
    for (int m : {1, 2}) {
        dead.AddMemberLoad(m, 14, 0, 0, -1, -1, 0, false, 3.0);
        dead.AddThermalLoad(m, 1, 10, 0, 1e-5, 0.3);
    }
    TSelectionEdit(Model()).AddMemberToSet(2, kLoadWindow);
    ASSERT_TRUE(commands.Run(cmd::UnloadMember));
    EXPECT_EQ(LastStep(), "Free Member");
    ASSERT_EQ(dead.MemberLoads.Count(), 1);
    EXPECT_EQ(dead.MemberLoads.At(1).Member, 1);
    ASSERT_EQ(dead.ThermalLoads.Count(), 1);
    EXPECT_EQ(dead.ThermalLoads.At(1).Member, 1);
    // Member 2 has nothing left to take off, so the second run reports no change and its step is
    // dropped.
    EXPECT_FALSE(commands.Run(cmd::UnloadMember));
    EXPECT_FALSE(document.UndoStack().Pending());
}

// EditLoadsOf takes a joint and a member, with 0 for none, and returns 1 when the dialog changed
// something and 0 otherwise.
TEST_F(LoadCommandsTest, EditingTheLoadsOfAnObjectLeavesNoStepWhenNothingChanged) {
    EXPECT_EQ(commands.EditLoadsOf(0, 0), 0);
    EXPECT_EQ(LastStep(), "") << "nothing picked: no step at all";
    EXPECT_FALSE(document.UndoStack().Pending());

    dialogs.changes = false;
    EXPECT_EQ(commands.EditLoadsOf(0, 2), 0);
    EXPECT_EQ(LastStep(), "Edit Member Load");
    EXPECT_FALSE(document.UndoStack().Pending());
    dialogs.changes = true;
    EXPECT_EQ(commands.EditLoadsOf(3, 0), 1);
    EXPECT_EQ(LastStep(), "Edit Joint Load");
    // The edit that changed nothing is in the list too, because its dialog did run.
    EXPECT_EQ(dialogs.edited, (std::vector<int>{-2, 3}));

    // Properties edits the one selected object.
    TSelectionEdit(Model()).AddMemberToSet(1, kLoadWindow);
    ASSERT_TRUE(Enabled(cmd::LoadProperties));
    EXPECT_TRUE(commands.Run(cmd::LoadProperties));
    EXPECT_EQ(dialogs.edited.back(), -1);
}

TEST_F(LoadCommandsTest, DeletingTheLastStaticCaseShowsATimeHistoryCase) {
    AddTimeHistory(TimeHistoryKind::Seismic, "Quake");
    // With a time history case beside it the only static case may be deleted, unlike in the test
    // where it is the only case of all.
    ASSERT_TRUE(Enabled(cmd::DeleteCase));
    dialogs.caseChanges = {};
    EXPECT_FALSE(commands.Run(cmd::DeleteCase));
    EXPECT_EQ(LastStep(), "Delete Case");
    EXPECT_FALSE(document.UndoStack().Pending());
    // The recording dialogs delete nothing, so the case is removed by hand and the statics flag
    // then tells the command about it.
    Model().LoadCases.DeleteCase(1);
    dialogs.caseChanges.statics = true;
    EXPECT_TRUE(commands.Run(cmd::DeleteCase));
    EXPECT_EQ(document.ShownKey(), (ResultKey{2, 0, 1}));
}

// The move happens inside DiscardResults, with no command involved: the mode shape shown loses its
// results and there is no static case to go to.
TEST_F(LoadCommandsTest, ModeShapesDiscardedWithoutStaticCasesShowTheFirstTimeHistoryCase) {
    AddTimeHistory(TimeHistoryKind::Dynamic, "Shaker");
    Model().LoadCases.DeleteCase(1);
    document.Results().SetFamilyPresent(ResultFamily::Modes, 1);
    document.ShownKey() = {1, 0, 1};
    document.DiscardResults(ResultFamily::Modes, 1);
    EXPECT_EQ(document.ShownKey(), (ResultKey{2, 0, 1}));
}

}  // namespace
}  // namespace bw
