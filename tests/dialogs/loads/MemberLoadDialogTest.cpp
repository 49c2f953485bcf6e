// The six member load dialogs driven by control id: the values each member gets, the
// sense from the button and the typed sign, the refusals and their messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/loads/MemberLoadDialog.h"
#include "model/records/ModelSelection.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/loads/LoadDialogsFixture.h"

namespace bw {
namespace {

// The two selected members are 4 and 6 long, so an expression in L, or a fixed distance, can suit
// one and not the other.
class MemberLoadDialogs : public test::LoadDialogsTest {
protected:
    void SetUp() override {
        LoadDialogsTest::SetUp();
        // AddMember returns the member count, which is the new member's number, so it can be
        // selected directly.
        SelectMember(AddMember(0, 4));
        SelectMember(AddMember(10, 6));
    }
    // The dialog of the form run with the script; its runner's answer.
    int RunDialog(TMemberLoadForm form, bool global, THeadlessDialogHosts::Script script, int projection = 1) {
        // Queued before the runner is called, because the runner does not return until the script
        // has closed the dialog.
        hosts.QueueScript(std::move(script));
        const TLoadTarget target = Target(projection);
        switch (form) {
            case TMemberLoadForm::Point: return EditMemberPointLoad(target, global);
            case TMemberLoadForm::Distributed: return EditMemberDistributedLoad(target, global);
            // Leaves the switch for the return below, so that every path through the function
            // returns a value.
            case TMemberLoadForm::Moment: break;
        }
        return EditMemberMoment(target, global);
    }
    // The dialogs have different control ids, and the layout of the running one gives them, so one
    // script can serve several forms. The cast is unchecked: the dialog must be a member load
    // dialog.
    static const TMemberLoadLayout& Layout(TDialog& dialog) {
        return static_cast<TMemberLoadDialog&>(dialog).Layout();
    }
    // Buttons count from 1, from the layout's first id upwards.
    static void Click(TDialog& dialog, int button) { dialog.UserClick(Layout(dialog).firstButton + button - 1); }
    // The field is a pointer to one of the layout's id members; it is resolved against the dialog
    // that is open, not when the test's table is written.
    static void Type(TDialog& dialog, int TMemberLoadLayout::*field, const std::string& text) {
        dialog.UserSetText(Layout(dialog).*field, text);
    }
    const TMemberLoad& Load(int i) { return Case().MemberLoads.At(i); }
};

// The opening distance "L/2" stays an expression and is worked out per member: 2 for the 4 m
// member and 3 for the 6 m one. Both selected members get a load from one OK, in the order of
// their numbers.
TEST_F(MemberLoadDialogs, PointLoadDefaultsPutTheLoadAtEachMembersMiddle) {
    ASSERT_EQ(RunDialog(TMemberLoadForm::Point, true,
                        [](TDialog& d) {
                            EXPECT_EQ(d.Item(Layout(d).distance).GetText(), "L/2");
                            d.UserOk();
                        }),
              1);
    ASSERT_EQ(Case().MemberLoads.Count(), 2);
    // The first button points down the screen of the front view: -y.
    const struct {
        int member;
        double left, right;
    } expected[] = {{1, 2.0, 2.0}, {2, 3.0, 3.0}};
    for (int i = 1; i <= 2; ++i) {
        const TMemberLoad& load = Load(i);
        EXPECT_EQ(load.Member, expected[i - 1].member);
        // The kind joins form and axis: 3 for a point load, 4 distributed, 5 a moment, plus 10 for
        // y or 20 for z, and negative when local. A global point load along y is therefore 13
        // whatever its sense, which is in the magnitude.
        EXPECT_EQ(load.Kind, 13);
        EXPECT_DOUBLE_EQ(load.LeftDistance, expected[i - 1].left);
        EXPECT_DOUBLE_EQ(load.RightDistance, expected[i - 1].right);
        EXPECT_DOUBLE_EQ(load.LeftMagnitude, -ForceFromUser(1.0));
        EXPECT_DOUBLE_EQ(load.RightMagnitude, load.LeftMagnitude);
        EXPECT_DOUBLE_EQ(load.AuxValue, 0.0);
    }
}

// Shows where the typed sign counts. Local +y is button 4, and a moment of -2 on it is stored as
// -2; the global point load on +y drops the sign, so -5 becomes 5. Button 3 of the local point
// load is -z, so 4 becomes -4.
TEST_F(MemberLoadDialogs, TheButtonAndTheTypedSignGiveTheSenseAsEachFormSays) {
    struct Row {
        const char* name;
        TMemberLoadForm form;
        bool global;
        int button;
        const char* magnitude;
        // The expected code holds form, axis and local or global, but no sense: "local point -Pz"
        // is -23 because it is local, not because it points along -z.
        int kind;
        double value;  // display units
        int projection = 1;
    };
    const Row rows[] = {
        // The typed sign is dropped for point loads and the global moment.
        {"global point +y", TMemberLoadForm::Point, true, 2, "-5", 13, 5.0},
        {"global moment +z", TMemberLoadForm::Moment, true, 1, "-2", 25, 2.0},
        // It reverses the button for distributed loads and the local moment.
        {"global distributed +y", TMemberLoadForm::Distributed, true, 2, "-5", 14, -5.0},
        {"local moment +y", TMemberLoadForm::Moment, false, 4, "-2", -15, -2.0},
        {"local point -Pz", TMemberLoadForm::Point, false, 3, "4", -23, -4.0},
        {"local distributed +x", TMemberLoadForm::Distributed, false, 5, "3", -4, 3.0},
        // The top view looks down y: its first button is +z.
        {"global point top", TMemberLoadForm::Point, true, 1, "7", 23, 7.0, 2},
        // The rear view's third point button points right: -x.
        {"global point rear", TMemberLoadForm::Point, true, 3, "7", 3, -7.0, 5},
    };
    for (const Row& r : rows) {
        // Each row starts from an empty case, since loads are appended and the checks read
        // position 1.
        Case().SetMemberLoadCount(0);
        ASSERT_EQ(RunDialog(r.form, r.global,
                            [&](TDialog& d) {
                                Click(d, r.button);
                                Type(d, &TMemberLoadLayout::magnitude, r.magnitude);
                                d.UserOk();
                            },
                            r.projection),
                  1)
            << r.name;
        ASSERT_EQ(Case().MemberLoads.Count(), 2) << r.name;
        // Point loads, moments and distributed loads have units of their own, so each form needs
        // its own conversion.
        const double internal = r.form == TMemberLoadForm::Point    ? ForceFromUser(r.value)
                                : r.form == TMemberLoadForm::Moment ? MomentFromUser(r.value)
                                                                    : DistForceFromUser(r.value);
        EXPECT_EQ(Load(1).Kind, r.kind) << r.name;
        EXPECT_DOUBLE_EQ(Load(1).LeftMagnitude, internal) << r.name;
        // A distributed load's right magnitude follows the left one typed.
        EXPECT_DOUBLE_EQ(Load(1).RightMagnitude, internal) << r.name;
    }
    EXPECT_TRUE(Messages().empty());
}

// The selection is cleared first so that the new 10 m member, number 3, is the only one loaded.
// The right distance is measured back from end 2, not from end 1.
TEST_F(MemberLoadDialogs, DistributedDistancesAreFromEachEndAndTheRightMagnitudeFollowsTheLeft) {
    TSelectionEdit(Model()).ClearSet(kLoadWindow);
    SelectMember(AddMember(20, 10));
    ASSERT_EQ(RunDialog(TMemberLoadForm::Distributed, true,
                        [](TDialog& d) {
                            // Typing the left magnitude copies it to the right one, so the order
                            // matters: the right value has to be typed after the left to differ
                            // from it.
                            Type(d, &TMemberLoadLayout::magnitude, "3");
                            EXPECT_EQ(d.Item(Layout(d).rightMagnitude).GetText(), "3");
                            Type(d, &TMemberLoadLayout::rightMagnitude, "5");
                            EXPECT_EQ(d.Item(Layout(d).rightMagnitude).GetText(), "5");
                            Type(d, &TMemberLoadLayout::distance, "1");
                            Type(d, &TMemberLoadLayout::rightDistance, "-1");  // taken as 1
                            d.UserOk();
                        }),
              1);
    ASSERT_EQ(Case().MemberLoads.Count(), 1);
    const TMemberLoad& load = Load(1);
    EXPECT_EQ(load.Member, 3);
    // 1 m from end 1 to 1 m from end 2: the middle 8 m.
    EXPECT_DOUBLE_EQ(load.LeftDistance, 1.0);
    EXPECT_DOUBLE_EQ(load.RightDistance, 1.0);
    // Both magnitudes are negative because the button was left on the first one, which points down
    // the front view.
    EXPECT_DOUBLE_EQ(load.LeftMagnitude, -DistForceFromUser(3.0));
    EXPECT_DOUBLE_EQ(load.RightMagnitude, -DistForceFromUser(5.0));
}

// Three shown keys are tried: the ordinary case, a combined case, and a key that names no static
// case. Only the first adds loads, one for each of the two selected members; the third, unselected
// member gets none.
TEST_F(MemberLoadDialogs, OnlySelectedMembersOfAnOrdinaryCaseGetLoads) {
    AddMember(30, 2);  // not selected
    const int combined = AddCase(CaseType::Factored, "ULS");
    struct Row {
        ResultKey key;
        int loads;
    } rows[] = {{{0, 0, 1}, 2}, {{0, 0, combined}, 0}, {{1, 2, 1}, 0}};
    for (const Row& r : rows) {
        // Emptied for each key, so that loads from the first one are not counted again for the
        // others.
        Case(1).SetMemberLoadCount(0);
        document.ShownKey() = r.key;
        // The dialog opens and closes with OK whatever the case takes.
        EXPECT_EQ(RunDialog(TMemberLoadForm::Point, true, [](TDialog& d) { d.UserOk(); }), 1);
        EXPECT_EQ(Case(1).MemberLoads.Count(), r.loads) << r.key.kind << "," << r.key.index;
        EXPECT_EQ(Case(combined).MemberLoads.Count(), 0);
    }
    // Cancel is what gives 0; the number of loads added plays no part in the answer.
    EXPECT_EQ(RunDialog(TMemberLoadForm::Point, true, [](TDialog& d) { d.UserCancel(); }), 0);
}

TEST_F(MemberLoadDialogs, EntriesThatMakeNoSenseAreRefusedWithTheirMessagesAndAddNothing) {
    const std::string number = "The number entered does not make sense";
    const std::string numbers = "The numbers entered do not make sense";
    struct Row {
        const char* name;
        TMemberLoadForm form;
        bool global;
        // The controls to fill, in this order, each with its text; those not named keep their
        // opening values.
        std::vector<std::pair<int TMemberLoadLayout::*, const char*>> typed;
        // The exact list in order: the local dialogs give one message for each bad field and then
        // a closing one in the plural, while the global point load gives just one.
        std::vector<std::string> messages;
    };
    const Row rows[] = {
        {"global point", TMemberLoadForm::Point, true, {{&TMemberLoadLayout::magnitude, "abc"}}, {number}},
        {"local point", TMemberLoadForm::Point, false, {{&TMemberLoadLayout::distance, "(("}}, {number, numbers}},
        {"local distributed, two fields",
         TMemberLoadForm::Distributed,
         false,
         {{&TMemberLoadLayout::distance, "x"}, {&TMemberLoadLayout::rightDistance, "y"}},
         {number, number, numbers}},
        // Sound for the first member, infinite for the second (6 m long).
        {"one member's value", TMemberLoadForm::Point, true, {{&TMemberLoadLayout::magnitude, "1/(L-6)"}},
         {"The numbers entered do not make sense for member 2"}},
        // 5 m lies on the 6 m member but beyond the 4 m one.
        {"beyond the member", TMemberLoadForm::Moment, true, {{&TMemberLoadLayout::distance, "5"}},
         {"The load does not lie on member 1"}},
        // Beyond what the model file holds: named as the load the member would have.
        {"beyond the file", TMemberLoadForm::Distributed, true, {{&TMemberLoadLayout::magnitude, "1e300"}},
         {"The first magnitude of member load 1 of load case 1 must be a number from -3.40282e+038 to 3.40282e+038 "
          "(in SI units)."}},
        {"overlapping distances", TMemberLoadForm::Distributed, true,
         {{&TMemberLoadLayout::distance, "3"}, {&TMemberLoadLayout::rightDistance, "2"}},
         {"The load does not lie on member 1"}},
    };
    // In the last row the distances 3 and 2 add up to 5, more than member 1's 4 m, so no loaded
    // length is left between them.
    for (const Row& r : rows) {
        platform.boxes.Clear();
        bool stayedOpen = false;
        EXPECT_EQ(RunDialog(r.form, r.global,
                            [&](TDialog& d) {
                                for (const auto& [field, text] : r.typed) Type(d, field, text);
                                d.UserOk();
                                // Taken before the cancel that ends the run, because a refusal
                                // must leave the dialog open for a correction.
                                stayedOpen = !d.IsEnded();
                                d.UserCancel();
                            }),
                  0)
            << r.name;
        EXPECT_TRUE(stayedOpen) << r.name;
        EXPECT_EQ(Messages(), r.messages) << r.name;
        EXPECT_EQ(Case().MemberLoads.Count(), 0) << r.name;
    }
}

// A plane view shows four buttons for point and distributed loads, two ways along each in-plane
// axis, and two for moments, both ways about the normal.
TEST_F(MemberLoadDialogs, A2DViewOffersTheButtonsOfItsPlaneOnlyAnd3DAllSix) {
    struct Row {
        TMemberLoadForm form;
        int projection, shown;
    } rows[] = {{TMemberLoadForm::Point, 1, 4},  {TMemberLoadForm::Distributed, 3, 4},
                {TMemberLoadForm::Moment, 6, 2}, {TMemberLoadForm::Moment, 7, 6}};
    for (const Row& r : rows) {
        RunDialog(
            r.form, true,
            [&](TDialog& d) {
                int shown = 0;
                for (int k = 0; k < kLoadButtons; ++k) shown += d.Item(Layout(d).firstButton + k).IsVisible() ? 1 : 0;
                EXPECT_EQ(shown, r.shown) << r.projection;
                // The first button is already chosen when the dialog opens, which is why scripts
                // that click nothing still get a direction.
                EXPECT_EQ(d.Item(Layout(d).firstButton).GetCheck(), 1);
                d.UserCancel();
            },
            r.projection);
    }
}

}  // namespace
}  // namespace bw
