// The joint attribute commands on a real model document, their dialogs played by
// control id: what each writes to the selected joints, its refusals and messages, and
// the one notification of an edit (none after Cancel).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/frame/JointCommands.h"
#include "dialogs/joints/JointSpringDialogs.h"
#include "dialogs/joints/JointTypeDialogs.h"
#include "graphics/SymbolList.h"
#include "graphics/ViewExtents.h"
#include "model/records/ModelSelection.h"
#include "resources/CommandIds.h"
#include "resources/dialogs/DialogIds.h"
#include "core/units/UnitConversion.h"
#include "document/ModelDocument.h"
#include "tests/commands/CommandRows.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/support/EditingTest.h"
#include "views/ModelSymbols.h"

namespace bw {
namespace {

// Runs the joint attribute commands with scripts that act as the user in their dialogs, and checks
// the joints, supports, springs and masses they write. RunCommand sets the projection, queues the
// script and runs the command, and the dialog reads the view state that the fixture shares with
// the commands. Values are typed as text and may be expressions in the joint's coordinates, worked
// out separately for each selected joint. This listener keeps the changes it hears, so a test can
// tell one notification from none.
class Recorder : public TDocumentListener {
public:
    void DocumentChanged(const TDocumentChange& change) override { changes.push_back(change); }
    std::vector<TDocumentChange> changes;
};

class JointCommands : public test::EditingTest<test::DialogsTest> {
protected:
    TModelDocument& EditedDocument() override { return document; }
    // The symbols are registered and the model built before any command runs. The changes are
    // cleared last, so those sent by the building do not count.
    JointCommands() : state(CreateViewState({0, 0, 400, 300}, false)) {
        RegisterModelSymbols(symbols);
        document.Subscribe(recorder);
        TFrameModel& m = document.Model();
        m.Initialise();
        for (const TPoint3D& p : {TPoint3D{0, 0, 0}, TPoint3D{0, 3, 0}, TPoint3D{4, 3, 0}}) m.AddJoint(p);
        recorder.changes.clear();
    }
    // The recorder is destroyed before the document, so it must stop listening first.
    ~JointCommands() override { document.Unsubscribe(recorder); }

    TFrameModel& Model() { return document.Model(); }
    // Adds to the selection, and drops what was heard so far so that a test sees only the
    // command's own changes.
    void Select(std::initializer_list<int> joints) {
        for (int j : joints) TSelectionEdit(Model()).AddJointToSet(j, 1);
        recorder.changes.clear();
    }
    // Runs the command in projection `type` with the script; whether it changed the model.
    bool RunCommand(int command, int type, THeadlessDialogHosts::Script script) {
        // The projection decides which buttons and fields a dialog offers, so it is set before the
        // dialog can open. The script must be queued first too, since Run returns only after the
        // dialog has closed. A null script is for commands that must refuse without opening one.
        state.SetProjection(type);
        if (script) hosts.QueueScript(std::move(script));
        return commands.Run(command);
    }
    const TJointSupport* SupportOf(int j) {
        for (const TJointSupport& s : Model().Supports)
            if (s.Joint == j) return &s;
        return nullptr;
    }
    // Counts records and not joints, as one joint can have several. Each comparison adds 1 when it
    // holds and 0 when it does not.
    int CountOf(int j, bool masses) {
        int n = 0;
        if (masses) {
            for (const TJointMass& r : Model().Masses) n += r.Joint == j;
        } else {
            for (const TJointSpring& r : Model().Springs) n += r.Joint == j;
        }
        return n;
    }
    bool Oriented(int j) { return (Model().Joints.At(j).JointFlags & JointFlag::RestraintInJointAxes) != 0; }

    TModelDocument document;
    Recorder recorder;
    TSymbolList symbols;
    TViewState state;
    // The view state is passed as a function that gives its address, so a projection set just
    // before a command is the one its dialog sees.
    TJointCommands commands{document, [this] { return &state; }, symbols};
};

using namespace dlg;

TEST_F(JointCommands, RestraintPatternsFollowTheProjection) {
    struct Case {
        int type;
        std::array<uint8_t, 6> restrained;
    } cases[] = {
        {kFrontView, {0, 1, 0, 0, 0, 0}},  // pattern 4: y in the front view
        {kTopView, {0, 0, 1, 0, 0, 0}},    // the same button restrains z in the top view
        {k3DView, {0, 1, 0, 0, 0, 0}},
    };
    Select({1});
    for (const Case& c : cases) {
        // Takes away the support left by the row before, so each dialog opens on a joint without
        // one.
        Model().RemoveJointSupport(1, 0, false);
        ASSERT_TRUE(RunCommand(cmd::JointRestraint, c.type, [](TDialog& d) {
            // At least one of the first three directions is already ticked when the dialog opens,
            // so the click below has to replace that pattern.
            EXPECT_EQ(d.Item(Restraints::CheckX).GetCheck() + d.Item(Restraints::CheckX + 1).GetCheck() +
                          d.Item(Restraints::CheckX + 2).GetCheck() >= 1, true);
            // The buttons have consecutive ids starting at pattern 1, so adding 3 gives pattern 4.
            d.UserClick(Restraints::Pattern1 + 3);
            d.UserOk();
        }));
        const TJointSupport* s = SupportOf(1);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Directions, c.restrained) << "projection " << c.type;
        EXPECT_TRUE(Oriented(1)) << "a restraint sets the oriented flag";
    }
}

TEST_F(JointCommands, RestraintsOpenOnTheFirstSupportedJointAndTicksFindTheirPattern) {
    TSixFlags fixed{1, 1, 1, 1, 1, 1};
    Model().SetJointRestraint(3, fixed);
    // Joint 1 comes first but has no support, so the dialog has to go on to joint 3 for its
    // opening state.
    Select({1, 3});
    ASSERT_FALSE(RunCommand(cmd::JointRestraint, k3DView, [](TDialog& d) {
        EXPECT_EQ(d.Item(Restraints::Pattern1 + 2).GetCheck(), 1) << "joint 3's fixed support";
        for (int k = 0; k < 6; ++k) EXPECT_EQ(d.Item(Restraints::CheckX + k).GetCheck(), 1);
        // Unticking to x and θx, a combination no pattern shows: the catch-all button.
        for (int k : {1, 2, 4, 5}) d.UserClick(Restraints::CheckX + k);
        // Only ticks 0 and 3 are left. The button follows the ticks here, whereas a click on the
        // button itself leaves them alone, as the next lines check.
        EXPECT_EQ(d.Item(Restraints::Pattern11).GetCheck(), 1);
        d.UserClick(Restraints::Pattern11);
        EXPECT_EQ(d.Item(Restraints::CheckX).GetCheck(), 1) << "the catch-all button changes no tick";
        EXPECT_EQ(d.Item(Restraints::CheckX + 3).GetCheck(), 1);
        EXPECT_EQ(d.Item(Restraints::CheckX + 1).GetCheck(), 0);
        d.UserCancel();
    }));
    EXPECT_TRUE(recorder.changes.empty()) << "Cancel leaves no step and sends nothing";
    EXPECT_EQ(SupportOf(3)->Directions, fixed);

    // No selected joint with a support: pattern 2, pinned.
    Model().RemoveJointSupport(3, 0, false);
    ASSERT_FALSE(RunCommand(cmd::JointRestraint, kFrontView, [](TDialog& d) {
        EXPECT_EQ(d.Item(Restraints::Pattern1 + 1).GetCheck(), 1);
        EXPECT_FALSE(d.Item(Restraints::Pattern11).IsVisible()) << "a plane view has nine patterns";
        EXPECT_EQ(d.Item(Restraints::LabelX).GetText(), "x'");
        d.UserCancel();
    }));
}

TEST_F(JointCommands, NoTicksRemoveEverySupportAndSpringAndTheOrientedFlag) {
    Model().SetJointRestraint(1, {1, 1, 1, 0, 0, 0});
    Model().SetJointSpring(2, 1000.0, 4);
    // Set by hand so that there is a flag for the command to clear.
    Model().Joints.At(1).JointFlags |= JointFlag::RestraintInJointAxes;
    Select({1, 2});
    ASSERT_TRUE(RunCommand(cmd::JointRestraint, k3DView, [](TDialog& d) {
        // Pattern 1 is the one without ticks. It also clears joint 2, which has only a spring and
        // no support.
        d.UserClick(Restraints::Pattern1);
        d.UserOk();
    }));
    EXPECT_EQ(Model().Supports.Count(), 0);
    EXPECT_EQ(Model().Springs.Count(), 0);
    EXPECT_FALSE(Oriented(1));
    // Two joints, a support and a spring went, and it is still a single notification.
    ASSERT_EQ(recorder.changes.size(), 1u);
    EXPECT_TRUE(recorder.changes[0].Has(Change::Attributes));
}

TEST_F(JointCommands, SupportsAndSpringsAreRefusedWhileStepsExistAndMassesAreNot) {
    Select({1});
    TStepManager& steps = document.Steps();
    int n = 0;
    ASSERT_EQ(steps.AddStep(n, Model()), 0);
    ASSERT_EQ(steps.Count(), 1);
    const std::string refusal = "You can not add or delete restraints or springs once steps have been added";
    // No script is queued, because each of these must refuse before its dialog opens.
    for (int command : {cmd::JointRestraint, cmd::JointSpring, cmd::JointDisplacement, cmd::JointSpringEdit})
        EXPECT_FALSE(RunCommand(command, k3DView, nullptr));
    // One message for each command, so none of them refuses silently or warns twice.
    EXPECT_EQ(Messages(), std::vector<std::string>(4, refusal));
    EXPECT_TRUE(recorder.changes.empty());
    EXPECT_TRUE(RunCommand(cmd::JointMass, k3DView, [](TDialog& d) { d.UserOk(); }));
}

// The spring edit without a selection rule is offered with no joint selected and while
// steps exist (it refuses then); it springs the selected joints under its own step name.
TEST_F(JointCommands, TheSpringEditIsAlwaysOfferedAndNamesItsOwnStep) {
    const TCommandMap rows = test::Rows(commands);
    const auto enabled = [&rows](int command) { return test::Enabled(rows, command); };
    EXPECT_FALSE(enabled(cmd::JointSpring)) << "no joint selected";
    EXPECT_TRUE(enabled(cmd::JointSpringEdit));
    // Being offered does not mean there is work to do: with nothing selected the dialog opens and
    // OK returns false.
    EXPECT_FALSE(RunCommand(cmd::JointSpringEdit, k3DView, [](TDialog& d) { d.UserOk(); }))
        << "OK on no joint changes nothing";
    EXPECT_TRUE(recorder.changes.empty());

    Select({2});
    ASSERT_TRUE(RunCommand(cmd::JointSpringEdit, k3DView, [](TDialog& d) {
        d.UserSetText(JointSprings::Stiffness, "5");
        d.UserOk();
    }));
    ASSERT_EQ(Model().Springs.Count(), 1);
    EXPECT_EQ(Model().Springs.At(1).Joint, 2);
    // The typed 5 is in the user's units and is converted before it is stored as a float.
    EXPECT_FLOAT_EQ(Model().Springs.At(1).Stiffness, static_cast<float>(SpringConstantFromUser(5.0)));
    // The menu text may hold more than the step's name, so the name is searched for within it.
    EXPECT_NE(document.UndoStack().UndoMenuText().find("Edit Joint Spring"), std::string::npos)
        << document.UndoStack().UndoMenuText();
}

TEST_F(JointCommands, ASpringOnAPinnedJointReplacesTheSupportAndActsInTheJointAxes) {
    Model().SetJointRestraint(1, {1, 1, 1, 0, 0, 0});
    Select({1, 2});
    ASSERT_TRUE(RunCommand(cmd::JointSpring, k3DView, [](TDialog& d) {
        EXPECT_EQ(d.Item(JointSprings::Button1 + 1).GetCheck(), 1) << "button 2, y";
        // Worked out for each joint with its own y: joint 1 at y 0 gets 0, joint 2 at y 3 gets
        // 3000.
        d.UserSetText(JointSprings::Stiffness, "1000*Y");
        d.UserOk();
    }));
    // The support restrained x, y and z, but the spring along y takes away the whole record and
    // not just its y.
    EXPECT_EQ(SupportOf(1), nullptr) << "the record restrained y";
    ASSERT_EQ(Model().Springs.Count(), 2);
    // y is direction 2. It is stored as a negative number here, and the oriented flag checked
    // below goes with it.
    EXPECT_EQ(Model().Springs.At(1).Direction, -2);
    EXPECT_FLOAT_EQ(Model().Springs.At(1).Stiffness, 0.0f) << "joint 1 stands at y 0";
    EXPECT_FLOAT_EQ(Model().Springs.At(2).Stiffness, static_cast<float>(SpringConstantFromUser(3000.0))) << "y 3";
    EXPECT_TRUE(Oriented(1) && Oriented(2));
}

TEST_F(JointCommands, ASpringTextThatIsNoNumberKeepsTheDialogOpen) {
    Select({1});
    ASSERT_FALSE(RunCommand(cmd::JointSpring, kFrontView, [](TDialog& d) {
        d.UserSetText(JointSprings::Stiffness, "1/(Y-0)");  // infinite at joint 1
        d.UserOk();
        // The refused OK leaves the dialog running, so the script must cancel it or the command
        // would not return.
        EXPECT_FALSE(d.IsEnded());
        d.UserCancel();
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"The number entered does not make sense"});
    EXPECT_EQ(Model().Springs.Count(), 0);
}

// A value the model file cannot hold keeps the dialog open, naming the joint and the field,
// and nothing is stored for any joint.
TEST_F(JointCommands, SpringsDisplacementsAndMassesTheModelCannotKeepAreRefusedNamingTheJoint) {
    // Joint 2 is at x 0 and joint 3 at x 4, so 1e39*X is a good 0 for joint 2 and 4e39 for joint
    // 3, more than a float holds. That row must therefore name joint 3 and not the first selected
    // joint.
    Select({2, 3});
    const struct {
        int command, edit;
        const char* text;
        std::string message;
    } cases[] = {
        {cmd::JointSpring, JointSprings::Stiffness, "-5", "The spring stiffness along Y of joint 2 must be a number from 0 to"},
        {cmd::JointSpring, JointSprings::Stiffness, "1e300", "The spring stiffness along Y of joint 2 must be"},
        {cmd::JointSpring, JointSprings::Stiffness, "1e39*X", "The spring stiffness along Y of joint 3 must be"},
        {cmd::JointDisplacement, JointDisplacements::Magnitude, "1e300",
         "The support displacement along Y of joint 2 must be a number from -3.40282e+038"},
        {cmd::JointMass, JointMasses::ValueFirst + 3, "-1", "The mass moment of inertia about X of joint 2 must be a number from 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for each row, so the count of 1 below is this row's message alone.
        platform.boxes.Clear();
        ASSERT_FALSE(RunCommand(c.command, kFrontView, [&c](TDialog& d) {
            d.UserSetText(c.edit, c.text);
            d.UserOk();
            EXPECT_FALSE(d.IsEnded());
            d.UserCancel();
        }));
        ASSERT_EQ(Messages().size(), 1u);
        // Searching backwards from position 0 can match only at the start, so the wording of the
        // limit that follows is left open.
        EXPECT_EQ(Messages()[0].rfind(c.message, 0), 0u) << Messages()[0];
        // Checked after each row: a value that was fine for joint 2 must not have been stored
        // before joint 3 was refused.
        EXPECT_EQ(Model().Springs.Count(), 0);
        EXPECT_EQ(Model().Supports.Count(), 0);
        EXPECT_EQ(Model().Masses.Count(), 0);
    }
}

TEST_F(JointCommands, ADisplacementButtonsSenseMultipliesTheTypedValue) {
    Select({2});
    for (const char* text : {"5", "-5"}) {
        ASSERT_TRUE(RunCommand(cmd::JointDisplacement, k3DView, [text](TDialog& d) {
            EXPECT_EQ(d.Item(JointDisplacements::DirectionY).GetCheck(), 1);
            // Button 2 stands for negative y and gives a factor of -1: a typed 5 is stored as -5,
            // and a typed -5 as 5.
            d.UserClick(JointDisplacements::Button1 + 1);  // y-
            d.UserSetText(JointDisplacements::Magnitude, text);
            d.UserOk();
        }));
        const TJointSupport* s = SupportOf(2);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Directions, (std::array<uint8_t, 6>{0, 1, 0, 0, 0, 0}));
        // The second run finds the first run's displacement on the joint and must replace it, not
        // add to it: a sum would be 0.
        EXPECT_FLOAT_EQ(s->Displacements[1], static_cast<float>(DeflectionFromUser(text[0] == '-' ? 5.0 : -5.0)));
    }
}

// Two runs with OK leave two records on the joint, where a command that replaced would leave one.
// Delete then removes both in a single run, and its fields are disabled because it needs no
// values.
TEST_F(JointCommands, EveryAddOfMassesAppendsARecord) {
    Select({1});
    for (int run = 0; run < 2; ++run) ASSERT_TRUE(RunCommand(cmd::JointMass, k3DView, [](TDialog& d) { d.UserOk(); }));
    EXPECT_EQ(CountOf(1, true), 2);
    ASSERT_TRUE(RunCommand(cmd::JointMass, k3DView, [](TDialog& d) {
        d.UserClick(JointMasses::Delete);
        EXPECT_FALSE(d.Item(JointMasses::ValueFirst).IsEnabled());
        d.UserOk();
    }));
    EXPECT_EQ(CountOf(1, true), 0);
}

TEST_F(JointCommands, OrientationFlagFollowsTheAngleVectorsLength) {
    Select({1});
    // The two values lie on either side of the limit, and 0.001 itself no longer counts as an
    // orientation. The second row runs on the joint the first one oriented, so the flag has to be
    // cleared and not just left unset.
    struct Case {
        const char* text;
        bool oriented;
    } cases[] = {{"0.0011", true}, {"0.001", false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(RunCommand(cmd::JointOrientation, k3DView, [&c](TDialog& d) {
            d.UserSetText(JointOrientation::AngleY, c.text);
            d.UserOk();
        }));
        const TJoint& j = Model().Joints.At(1);
        EXPECT_EQ((j.JointFlags & JointFlag::HasOrientation) != 0, c.oriented) << c.text;
    }
}

TEST_F(JointCommands, LabelsLongerThanFifteenCharactersAreRefused) {
    Select({1, 2});
    ASSERT_FALSE(RunCommand(cmd::JointLabels, k3DView, [](TDialog& d) {
        // Sixteen letters, one more than a label may have.
        d.UserSetText(dlg::GetText::Edit, "ABCDEFGHIJKLMNOP");
        d.UserOk();
        EXPECT_FALSE(d.IsEnded());
        d.UserCancel();
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Label must be no longer than 15 characters long"});
    // The same selection with a label that fits: one text goes to both joints.
    ASSERT_TRUE(RunCommand(cmd::JointLabels, k3DView, [](TDialog& d) {
        d.UserSetText(dlg::GetText::Edit, "Base");
        d.UserOk();
    }));
    EXPECT_EQ(Model().Joints.At(1).Label, "Base");
    EXPECT_EQ(Model().Joints.At(2).Label, "Base");
}

TEST_F(JointCommands, JointTypeOpensOnTheFirstJointAndPinsEverySelectedJoint) {
    // Only joint 1 is pinned beforehand. The dialog shows its type, and an OK without any edit
    // then gives that type to joint 2 as well.
    Model().Joints.At(1).JointFlags |= JointFlag::Pinned;
    Select({1, 2});
    ASSERT_TRUE(RunCommand(cmd::JointType, kFrontView, [](TDialog& d) {
        EXPECT_EQ(d.Item(JointType::Pinned).GetCheck(), 1);
        d.UserOk();
    }));
    EXPECT_TRUE(Model().Joints.At(2).IsPinned());
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

TEST_F(JointCommands, OrientationPreviewFollowsTheTypedAnglesAndAPlaneViewLeavesOneToType) {
    Select({1});
    state.SetProjection(kFrontView);
    // The dialog is built directly and not through the command, so that the test can ask it for
    // its preview angles.
    const TJointDialogContext context{Model(), document.Numbers(), state, symbols, 1, true};
    std::array<std::string, 3> texts{"0", "0", "0"};
    TJointOrientationDialog dialog(context, texts);
    ASSERT_EQ(Run(dialog, [&dialog](TDialog& d) {
                  // In the front view the joint can turn only about z, the axis that points out of
                  // the plane, so the other two angles are closed.
                  EXPECT_FALSE(d.Item(dlg::JointOrientation::AngleX).IsEnabled());
                  EXPECT_FALSE(d.Item(dlg::JointOrientation::AngleY).IsEnabled());
                  // While the text is no number the preview stays at 0, with no message and
                  // without closing the dialog.
                  d.UserSetText(dlg::JointOrientation::AngleZ, "AngleFromUser");  // no number yet
                  EXPECT_DOUBLE_EQ(dialog.PreviewAngles().z, 0.0);
                  // The preview works out the expression, 45*2 = 90 degrees, and holds it in the
                  // unit that AngleFromUser gives.
                  d.UserSetText(dlg::JointOrientation::AngleZ, "45*2");
                  EXPECT_NEAR(dialog.PreviewAngles().z, AngleFromUser(90.0), 1e-12);
                  d.UserOk();
              }),
              kIdOk);
    // OK hands back the text as it was typed, not its value, so an expression can still be worked
    // out for each joint.
    EXPECT_EQ(texts[2], "45*2");
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

TEST_F(JointCommands, EachCommandIsOneNamedUndoStepAndCancelLeavesTheHistory) {
    struct Case {
        int command;
        const char* step;
    } cases[] = {
        {cmd::JointRestraint, "Restraint"},     {cmd::JointSpring, "Spring"},
        {cmd::JointDisplacement, "Displacement"}, {cmd::JointMass, "Joint Mass"},
        {cmd::JointType, "Joint Type"},         {cmd::JointOrientation, "Joint Orientation"},
        {cmd::JointLabels, "Joint Label"},       {cmd::JointLinking, "Joint Link"},
    };
    Select({1, 2});
    for (const Case& c : cases) {
        // OK without an edit is a step of its own here, even for a dialog left as it opened.
        ASSERT_TRUE(RunCommand(c.command, kFrontView, [](TDialog& d) { d.UserOk(); })) << c.step;
        EXPECT_EQ(document.UndoStack().PendingDescription(), c.step);
        recorder.changes.clear();
        // Read after the command has made its step, so the comparison shows what the cancelled run
        // alone does to the history.
        const bool couldUndo = document.UndoStack().CanUndo();
        ASSERT_FALSE(RunCommand(c.command, kFrontView, [](TDialog& d) { d.UserCancel(); })) << c.step;
        EXPECT_EQ(document.UndoStack().PendingDescription(), c.step) << "Cancel keeps the step before";
        EXPECT_EQ(document.UndoStack().CanUndo(), couldUndo);
        EXPECT_TRUE(recorder.changes.empty()) << c.step;
    }
}

TEST_F(JointCommands, UndoPutsTheSupportsBack) {
    Select({1});
    ASSERT_TRUE(RunCommand(cmd::JointRestraint, k3DView, [](TDialog& d) {
        d.UserClick(Restraints::Pattern1 + 2);
        d.UserOk();
    }));
    ASSERT_EQ(Model().Supports.Count(), 1);
    // The restraint and the oriented flag it set belong to one step, so a single Undo takes back
    // both.
    ASSERT_TRUE(document.UndoEdit());
    EXPECT_EQ(Model().Supports.Count(), 0);
    EXPECT_FALSE(Oriented(1));
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

TEST_F(JointCommands, AnOrientationThatIsNoNumberForSomeJointIsRefusedBeforeAnyIsStored) {
    Select({1, 2});
    // 1/X is infinite at joint 1 (x 0) alone.
    ASSERT_FALSE(RunCommand(cmd::JointOrientation, k3DView, [](TDialog& d) {
        d.UserSetText(JointOrientation::AngleY, "1/X");
        d.UserOk();
        EXPECT_FALSE(d.IsEnded());
        d.UserCancel();
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"The number entered does not make sense"});
    // The flag must be missing on both joints: one orientation stored before the refusal would
    // leave half an edit behind after Cancel.
    for (int j : {1, 2}) EXPECT_EQ(Model().Joints.At(j).JointFlags & JointFlag::HasOrientation, 0);
}

TEST_F(JointCommands, MassesOnAModelWithoutJointsCloseAsCancelAndANumberIsStillAsked) {
    ASSERT_TRUE(RunCommand(cmd::JointMass, k3DView, [](TDialog& d) {
        d.UserSetText(JointMasses::ValueFirst, "abc");
        d.UserClick(JointMasses::Delete);
        // The fields are read even when Delete is chosen, so "abc" holds the dialog open although
        // no value is needed.
        d.UserOk();
        EXPECT_FALSE(d.IsEnded()) << "Delete with a field that holds no number";
        // Delete disables the value fields, so the script goes back to Add before it corrects the
        // text.
        d.UserClick(JointMasses::Add);
        d.UserSetText(JointMasses::ValueFirst, "1");
        d.UserClick(JointMasses::Delete);
        d.UserOk();
    }));
    // One message, from the first OK; the second one finds a number and closes the dialog.
    EXPECT_EQ(Messages(), std::vector<std::string>{"The number entered does not make sense"});
    // A model without joints, given to the edit function directly because the fixture's document
    // has three.
    TFrameModel none;
    none.Initialise();
    const TJointDialogContext context{none, document.Numbers(), state, symbols, 1, true};
    hosts.QueueScript([](TDialog& d) {
        d.UserOk();
        EXPECT_TRUE(d.IsEnded()) << "the dialog can be left with OK";
    });
    // OK ended the dialog, but with no joint to give a mass to, the result is the same as after
    // Cancel.
    EXPECT_FALSE(EditJointMasses(context));
}

TEST_F(JointCommands, DisplacementRadiosFollowTheButtonsAndOnlyThePlanesDirectionsCanBeChosen) {
    Select({1});
    ASSERT_FALSE(RunCommand(cmd::JointDisplacement, kTopView, [](TDialog& d) {
        using namespace JointDisplacements;
        // y points out of the plane in the top view, so it cannot be chosen there.
        EXPECT_FALSE(d.Item(DirectionY).IsEnabled());
        // The direction ids run x, y, z, so adding 2 gives z.
        EXPECT_EQ(d.Item(DirectionX + 2).GetCheck(), 1) << "button 2 is z+ in the top view";
        EXPECT_FALSE(d.Item(Button1 + 7).IsVisible()) << "seven buttons in a plane view";
        d.UserClick(DirectionX);
        // The link works both ways: clicking a direction moves the pressed button, and the next
        // click on a button changes what can be typed.
        EXPECT_EQ(d.Item(Button1 + 4).GetCheck(), 1) << "x+ is button 5";
        // Button 1 takes no size, so the field is disabled and its unit goes blank.
        d.UserClick(Button1);
        EXPECT_FALSE(d.Item(Magnitude).IsEnabled());
        EXPECT_EQ(d.Item(JointDisplacements::Units).GetText(), "");
        d.UserCancel();
    }));
}

}  // namespace
}  // namespace bw
