// The Geometry dialogs headless: fields typed by control id, their refusals and messages.
#include <gtest/gtest.h>

#include <numbers>

#include "core/numbers/NumberFormat.h"
#include "core/units/UnitConversion.h"
#include "dialogs/geometry/GeometryDialogs.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/dialogs/geometry/GeometryFixture.h"

namespace bw {
namespace {

// The format the dialogs under test are given.
constexpr TNumericsFormat kNumbers{};

// The tests start with three joints, numbered 1 to 3 in the order listed, and no members. Joint
// 2's x has eight decimals so that a coordinate written back from rounded text would differ from
// the stored one.
class GeometryDialogsTest : public test::DialogsTest {
protected:
    GeometryDialogsTest() {
        model.Initialise();
        test::AddJoints(model, {{0, 0, 0}, {1.23456789, 2, 3}, {4, 0, 0}});
    }
};

// ---- Add Member

class AddMemberDialogTest : public GeometryDialogsTest {
protected:
    // The dialog is built anew on each call from the ends as the test left them, and the results
    // are read from the same four fields afterwards. It no longer exists when Run returns, so a
    // script must copy out any text the test wants to check. This Run hides the base class's,
    // which therefore needs its qualified name.
    int Run(std::function<void(TDialog&)> script) {
        TAddMemberDialog dialog(model, from, to, fromPoint, toPoint, kNumbers);
        return DialogsTest::Run(dialog, std::move(script));
    }
    // Zero means that the end is given by its point and not by a joint; joint numbers start at 1.
    int from = 0, to = 0;
    TPoint3D fromPoint, toPoint;
};

TEST_F(AddMemberDialogTest, TwoSelectedJointsFillBothEnds) {
    from = 1;
    to = 2;
    std::string shown;
    EXPECT_EQ(Run([&](TDialog& d) {
                  shown = d.Item(dlg::AddMember::ToJoint).GetText();
                  d.UserOk();
              }),
              kIdOk);
    EXPECT_EQ(shown, "2");
    test::ExpectAt(model, 2, toPoint);
    EXPECT_EQ(from, 1);
}

TEST_F(AddMemberDialogTest, TypingACoordinateGivesUpTheJointButKeepsItsOtherCoordinates) {
    from = 2;
    EXPECT_EQ(Run([](TDialog& d) {
                  d.UserSetText(dlg::AddMember::FromX, "7");
                  EXPECT_EQ(d.Item(dlg::AddMember::FromJoint).GetText(), "");
                  d.UserSetText(dlg::AddMember::ToJoint, "3");
                  d.UserOk();
              }),
              kIdOk);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 3);
    // y and z stay joint 2's exact values, not their display rounding.
    EXPECT_DOUBLE_EQ(fromPoint.x, LengthFromUser(7));
    EXPECT_EQ(fromPoint.y, 2);
    EXPECT_EQ(fromPoint.z, 3);
}

TEST_F(AddMemberDialogTest, RefusedEntriesKeepTheDialogOpen) {
    // `type` only fills in fields; the loop presses OK. An empty `messages` list means that the
    // dialog refuses without a word, as it does for entries that can be read but make no member.
    struct Case {
        const char* name;
        std::function<void(TDialog&)> type;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"the same joint twice",
         [](TDialog& d) {
             d.UserSetText(dlg::AddMember::FromJoint, "2");
             d.UserSetText(dlg::AddMember::ToJoint, "2");
         },
         {}},
        {"a joint that does not exist", [](TDialog& d) { d.UserSetText(dlg::AddMember::ToJoint, "9"); }, {}},
        {"two equal points", [](TDialog&) {}, {}},
        {"a number that is no number", [](TDialog& d) { d.Item(dlg::AddMember::FromJoint).SetText("x1"); },
         {"The number must be a whole number"}},
        {"a coordinate that is no number", [](TDialog& d) { d.UserSetText(dlg::AddMember::ToY, "2*"); },
         {"The number entered does not make sense"}},
    };
    for (const Case& c : cases) {
        platform.boxes.Clear();
        from = to = 0;
        EXPECT_EQ(Run([&](TDialog& d) {
                      c.type(d);
                      d.UserOk();
                      // Whether OK was refused can be seen only while the dialog is open, so it is
                      // asked inside the script. The script then ends with the dialog still open,
                      // which Run reports as kIdCancel.
                      EXPECT_FALSE(d.IsEnded()) << c.name;
                  }),
                  kIdCancel);
        EXPECT_EQ(Messages(), c.messages) << c.name;
    }
}

// ---- Joint

TEST_F(GeometryDialogsTest, TheJointDialogStoresOnlyTypedCoordinates) {
    model.Joints.At(2).Label = "Ridge";
    // Starts as true so that the check below proves the function writes false and does not merely
    // leave the variable alone.
    bool moved = true;
    std::string caption;
    // EditJointDialog creates its dialog itself, so the script has to be queued before the call
    // rather than passed to Run.
    hosts.QueueScript([&](TDialog& d) {
        caption = d.Caption();
        d.UserOk();
    });
    // Nothing typed: nothing to undo.
    EXPECT_FALSE(EditJointDialog(model, 2, kNumbers, &moved));
    EXPECT_EQ(caption, "Joint 2 Properties");
    EXPECT_FALSE(moved);
    // Compared exactly: OK on an untouched field must not read its text back into the joint, or
    // digits lost in display would move it.
    EXPECT_EQ(model.Joints.At(2).Position.x, 1.23456789);

    hosts.QueueScript([](TDialog& d) {
        d.UserSetText(dlg::Joint::Y, "5");
        d.UserOk();
    });
    EXPECT_TRUE(EditJointDialog(model, 2, kNumbers, &moved));
    EXPECT_TRUE(moved);
    test::ExpectAt(model, 2, {1.23456789, LengthFromUser(5), 3});
}

TEST_F(GeometryDialogsTest, ALabelAloneIsAChangeAndItsLengthIsChecked) {
    struct Case {
        std::string label;
        bool accepted;
    };
    // The labels sit on either side of the limit: the first has 15 characters and passes, the
    // second has 16 and is refused.
    const Case cases[] = {{"Fifteen chars..", true}, {"Sixteen chars...", false}};
    for (const Case& c : cases) {
        platform.boxes.Clear();
        bool ended = false;
        hosts.QueueScript([&](TDialog& d) {
            d.UserSetText(dlg::Joint::Label, c.label);
            d.UserOk();
            ended = d.IsEnded();
        });
        bool moved = true;
        EXPECT_EQ(EditJointDialog(model, 1, kNumbers, &moved), c.accepted) << c.label;
        EXPECT_EQ(ended, c.accepted);
        // The return value reports any change, `moved` only a change of position. An accepted
        // label therefore gives true with `moved` false, and a refused one gives false for both.
        EXPECT_FALSE(moved);
        EXPECT_EQ(model.Joints.At(1).Label == c.label, c.accepted);
        EXPECT_EQ(Messages().empty(), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(Messages().front(), "Label must be no longer than 15 characters long");
        }
    }
}

TEST_F(GeometryDialogsTest, AJointDialogRefusedForACoordinateStoresNoLabel) {
    hosts.QueueScript([](TDialog& d) {
        d.UserSetText(dlg::Joint::Label, "New");
        // The label is valid and is typed first, yet it must not be stored: one bad coordinate
        // refuses the whole entry, so the joint is not left half edited.
        d.UserSetText(dlg::Joint::X, "oops");
        d.UserOk();
        EXPECT_FALSE(d.IsEnded());
    });
    EXPECT_FALSE(EditJointDialog(model, 1, kNumbers));
    EXPECT_EQ(model.Joints.At(1).Label, "");
    EXPECT_EQ(Messages(), std::vector<std::string>{"The number entered does not make sense"});
}

// ---- Move and Rotate

TEST_F(GeometryDialogsTest, MoveOffersOnlyTheOriginWithoutASelection) {
    for (const bool selection : {false, true}) {
        TMoveDialog dialog(selection, kNumbers);
        EXPECT_EQ(Run(dialog,
                      [&](TDialog& d) {
                          // With nothing selected this choice is disabled and the move applies to
                          // the origin. With a selection it is enabled and is also the starting
                          // choice, which MovesOrigin confirms without any click.
                          EXPECT_EQ(d.Item(dlg::Move::Selection).IsEnabled(), selection);
                          // The field takes an expression: 2*3.5 is 7 in the user's unit, and
                          // Offset returns it converted to the model's unit.
                          d.UserSetText(dlg::Move::Z, "2*3.5");
                          d.UserOk();
                      }),
                  kIdOk);
        EXPECT_EQ(dialog.MovesOrigin(), !selection);
        EXPECT_DOUBLE_EQ(dialog.Offset().z, LengthFromUser(7));
    }
}

TEST_F(GeometryDialogsTest, RotateEvaluatesItsAnglesAndKeepsThemWithinATurn) {
    struct Case {
        const char* text;
        bool accepted;
        double radians;
        const char* message;
    };
    // The limits are included and a full turn is not reduced: -360 gives -2π, not 0, while 361 is
    // refused. "90/2" is worked out to 45 degrees first and then becomes π/4. Words after a
    // number, as in "90 degrees", are refused, not ignored.
    const Case cases[] = {
        {"90/2", true, std::numbers::pi / 4, nullptr},
        {"-360", true, -2 * std::numbers::pi, nullptr},
        {"361", false, 0, "Please enter a number between -360 and 360."},
        {"90 degrees", false, 0, "The number entered does not make sense"},
    };
    for (const Case& c : cases) {
        platform.boxes.Clear();
        TRotateDialog dialog(kNumbers);
        EXPECT_EQ(Run(dialog,
                      [&](TDialog& d) {
                          d.UserSetText(dlg::Rotate::AngleY, c.text);
                          d.UserOk();
                      }) == kIdOk,
                  c.accepted)
            << c.text;
        if (c.accepted) {
            EXPECT_NEAR(dialog.Angles().y, c.radians, 1e-15);
        }
        if (c.message) {
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.text;
        }
    }
}

// ---- Duplicate and Extrude

class DuplicateDialogTest : public GeometryDialogsTest {
protected:
    DuplicateDialogTest() : settings(StartingDuplicateSettings()) {}
    int Run(std::function<void(TDialog&)> script) {
        TDuplicateDialog dialog(settings, kNumbers);
        return DialogsTest::Run(dialog, std::move(script));
    }
    // The settings outlive each dialog, so what one run stores is what the next dialog in the same
    // test opens with.
    TDuplicateSettings settings;
};

TEST_F(DuplicateDialogTest, EachKindShowsItsOwnSpacingsAndOkStoresOnlyTheCurrentOnes) {
    // Kinds count from 1 and Steps from 0, so this is row 1, the row checked at the end. For this
    // kind the first two steps are lengths and the third is an angle in radians.
    settings.Steps[CopyKind::Cylindrical - 1] = {1, 2, std::numbers::pi / 2};
    std::vector<std::string> labels;
    EXPECT_EQ(Run([&](TDialog& d) {
                  using namespace dlg::Duplicate;
                  // This 5 is typed under Linear and abandoned by the click on Cylindrical. Back
                  // on Linear the field shows the stored 0 again, so switching kinds reloads the
                  // spacings and drops what was typed.
                  d.UserSetText(First, "5");
                  d.UserClick(Cylindrical);
                  labels = {d.Item(FirstLabel).GetText(), d.Item(SecondLabel).GetText(), d.Item(ThirdLabel).GetText()};
                  EXPECT_EQ(d.Item(Third).GetText(), FormatAngle(std::numbers::pi / 2, kNumbers));
                  EXPECT_FALSE(d.Item(MemberLoads).IsEnabled());
                  d.UserClick(Linear);
                  EXPECT_EQ(d.Item(First).GetText(), FormatLength(0, kNumbers));
                  EXPECT_TRUE(d.Item(MemberLoads).IsEnabled());
                  d.UserSetText(Second, "2");
                  d.UserOk();
              }),
              kIdOk);
    EXPECT_EQ(labels, (std::vector<std::string>{"r spacing", "y spacing", "Øy spacing"}));
    EXPECT_DOUBLE_EQ(settings.Steps[0][1], LengthFromUser(2));
    EXPECT_EQ(settings.Steps[1][0], 1);
}

TEST_F(DuplicateDialogTest, TheCountIsAWholePositiveNumber) {
    struct Case {
        const char* text;
        int copies;  // 0: refused
    };
    // A fraction is cut off, not rounded, so 2.7 gives 2. The value 1e30 is a readable number but
    // does not fit an int; it has to be refused before conversion, which C++ leaves undefined for
    // such values.
    const Case cases[] = {{"2.7", 2}, {"2*3", 6}, {"0", 0}, {"-1", 0}, {"1e30", 0}};
    for (const Case& c : cases) {
        platform.boxes.Clear();
        // An accepted case stores its count, so without this the refused cases would find 6 rather
        // than the starting 1.
        settings = StartingDuplicateSettings();
        const int result = Run([&](TDialog& d) {
            d.UserSetText(dlg::Duplicate::Count, c.text);
            d.UserOk();
        });
        EXPECT_EQ(result == kIdOk, c.copies != 0) << c.text;
        EXPECT_EQ(settings.Copies, c.copies != 0 ? c.copies : 1) << c.text;
        if (c.copies == 0) {
            EXPECT_EQ(Messages(), std::vector<std::string>{"The numbers entered do not make sense"});
        }
    }
}

TEST_F(DuplicateDialogTest, TheRestraintsBoxCarriesSpringsAndSpringMembers) {
    EXPECT_EQ(Run([](TDialog& d) {
                  d.UserClick(dlg::Duplicate::Restraints);
                  d.UserOk();
              }),
              kIdOk);
    EXPECT_EQ(settings.Options.Supports, 0);
    EXPECT_EQ(settings.Options.Springs, 0);
    EXPECT_EQ(settings.Options.SpringMembers, 0);
    EXPECT_EQ(settings.Options.DesignData, 0);
}

TEST_F(DuplicateDialogTest, ExtrudeSharesTheLinearSpacingAndConnect) {
    TExtrudeDialog extrude(settings, kNumbers);
    EXPECT_EQ(DialogsTest::Run(extrude,
                               [](TDialog& d) {
                                   d.UserSetText(dlg::Extrude::Z, "3");
                                   // Connect opens ticked, so one click clears it. Both that and
                                   // the z spacing of 3 go into the shared settings at OK, where
                                   // the Duplicate dialog below finds them.
                                   d.UserClick(dlg::Extrude::Connect);
                                   d.UserOk();
                               }),
              kIdOk);
    EXPECT_FALSE(extrude.Connect());
    std::vector<std::string> shown;
    int connect = -1;
    Run([&](TDialog& d) {
        using namespace dlg::Duplicate;
        shown = {d.Item(First).GetText(), d.Item(Second).GetText(), d.Item(Third).GetText()};
        connect = d.Item(Connect).GetCheck();
    });
    EXPECT_EQ(shown, (std::vector<std::string>{FormatLength(0, kNumbers), FormatLength(0, kNumbers),
                                               FormatLength(LengthFromUser(3), kNumbers)}));
    EXPECT_EQ(connect, 0);
    // Extrude opens ticked whatever it remembers.
    TExtrudeDialog again(settings, kNumbers);
    DialogsTest::Run(again, [](TDialog& d) { EXPECT_EQ(d.Item(dlg::Extrude::Connect).GetCheck(), 1); });
}

TEST_F(DuplicateDialogTest, ExtrudeRefusesAVectorOfNoLength) {
    TExtrudeDialog extrude(settings, kNumbers);
    // Nothing is typed, so the vector is the starting 0, 0, 0. The dialog itself refuses it and
    // stays open, before any model is involved.
    EXPECT_EQ(DialogsTest::Run(extrude, [](TDialog& d) { d.UserOk(); }), kIdCancel);
    EXPECT_EQ(Messages(), std::vector<std::string>{"You can not extrude members of zero length"});
}

}  // namespace
}  // namespace bw
