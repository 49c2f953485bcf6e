// The Spring Member Properties sheet: what it shows, that it writes only what was typed,
// and its refusals with their texts.
#include <gtest/gtest.h>

#include <numbers>

#include "core/units/UnitConversion.h"
#include "dialogs/members/SpringMemberSheet.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/members/MemberSheetFixture.h"

namespace bw {
namespace {

// The format the dialogs under test are given.
constexpr TNumericsFormat kNumbers{};

using namespace dlg::SpringMemberPage;

// Fixture for the spring member sheet. The constructor prepares two spring members on the joints
// that the base fixture supplies. Run then opens the sheet on the first of them with a script
// queued to play its user. A test types and presses OK inside the script, and reads the model
// after Run has returned.
class SpringSheet : public test::MemberSheetTest {
protected:
    SpringSheet() {
        // The joint's label makes the Ends check meaningful: the text must stay "Joint 1  --
        // Joint 2" although joint 1 has a name.
        model.Joints.At(1).Label = "Base";
        model.AddSpringMember(1, 2);  // along x
        model.AddSpringMember(3, 4);  // straight up
        model.SpringMembers.At(1).Stiffnesses = kStiffness;
        model.SpringMembers.At(1).Label = "Link";
    }
    // The script is queued before the sheet is opened, because EditSpringMember returns only once
    // the sheet has closed. Capturing the script by reference is sound for the same reason: it
    // outlives the call. The caption is copied while the sheet exists, so a test can compare it
    // afterwards. The result is that of EditSpringMember: true after an accepted OK, false when
    // the script leaves without one.
    bool Run(std::function<void(TPropertySheet&, TDialog&)> script) {
        QueueSheet([&](TPropertySheet& sheet) {
            title = sheet.Caption();
            script(sheet, *sheet.GetPage(1));
        });
        return EditSpringMember(model, 1, kNumbers);
    }
    // Indexed from 0 in the order of the fields: Kx shows element 0, Ky element 1 and Rz element
    // 5. The refusal text counts from 1, so Ky is its k2.
    static constexpr std::array<double, 6> kStiffness{1234.56789, 2.0000001e6, 3.3333333e5, 17.123456, 0.987654321, 5.5e-3};
    std::string title;
};

TEST_F(SpringSheet, ShowsTheSpringMember) {
    // The script never presses OK, so the edit reports false.
    EXPECT_FALSE(Run([](TPropertySheet&, TDialog& page) {
        EXPECT_EQ(page.Item(Ends).GetText(), "Joint 1  --  Joint 2") << "numbers only, never labels";
        EXPECT_EQ(page.Item(Length).GetText(), FormatLength(4.0, kNumbers));
        EXPECT_FALSE(page.Item(Length).IsEnabled());
        EXPECT_FALSE(page.Item(Slope).IsEnabled());
        EXPECT_EQ(page.Item(Kx).GetText(), FormatSpringConstant(1234.56789, kNumbers));
        EXPECT_EQ(page.Item(Rz).GetText(), FormatTorsionSpring(5.5e-3, kNumbers));
        EXPECT_EQ(page.Item(KxUnit).GetText(), SpringConstantUnitText());
        EXPECT_EQ(page.Item(RxUnit).GetText(), TorsionSpringUnitText());
        EXPECT_EQ(page.Item(Label).GetText(), "Link");
    }));
    EXPECT_EQ(title, "Spring Member 1 Properties");
    // Run is tied to spring member 1, so the vertical one gets its own queued script. Its slope is
    // a right angle, pi/2 before formatting.
    hosts.QueueSheetScript([](TPropertySheet& sheet) {
        EXPECT_EQ(sheet.GetPage(1)->Item(Slope).GetText(), FormatAngle(std::numbers::pi / 2, kNumbers));
    });
    EXPECT_FALSE(EditSpringMember(model, 2, kNumbers));
}

TEST_F(SpringSheet, OnlyTheTypedFieldsAreWritten) {
    EXPECT_TRUE(Run([](TPropertySheet& sheet, TDialog& page) {
        // A field takes an expression: "2*3" is evaluated to 6 in the user's unit and then
        // converted, which gives element 5.
        page.UserSetText(Rz, "2*3");
        EXPECT_TRUE(sheet.PressOk());
    }));
    // The reference is kept across the second Run below, so the later checks read what that edit
    // wrote into the same member.
    const TSpringMember& s = model.SpringMembers.At(1);
    EXPECT_DOUBLE_EQ(s.Stiffnesses[5], TorsionSpringFromUser(6.0));
    // Compared exactly, not nearly: an untouched stiffness read back from its rounded display text
    // would differ here.
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(s.Stiffnesses[k], kStiffness[k]) << k;
    EXPECT_EQ(s.Label, "Link");
    EXPECT_EQ(s.RollAngle, 0.0);

    EXPECT_TRUE(Run([](TPropertySheet& sheet, TDialog& page) {
        page.UserSetText(Orientation, "90");
        // An emptied label counts as typed and erases "Link", whereas the untouched label of the
        // first run was kept.
        page.UserSetText(Label, "");
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_DOUBLE_EQ(s.RollAngle, AngleFromUser(90.0));
    EXPECT_EQ(s.Label, "");
}

TEST_F(SpringSheet, RefusalsAndTheirTexts) {
    // A stiffness that is no number keeps the sheet open and writes nothing.
    EXPECT_FALSE(Run([](TPropertySheet& sheet, TDialog& page) {
        // A valid angle is typed beside the bad stiffness. That the roll angle is still 0
        // afterwards shows that a refused OK does not write the good fields either.
        page.UserSetText(Orientation, "45");
        page.UserSetText(Ky, "abc");
        EXPECT_FALSE(sheet.PressOk());
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"The number entered does not make sense"});
    EXPECT_EQ(model.SpringMembers.At(1).RollAngle, 0.0);

    // A negative stiffness, or one no model file holds, is refused naming the spring member.
    for (const char* typed : {"-1", "1e300"}) {
        // Messages() is compared as a whole list, so the boxes of the previous pass have to go
        // first.
        platform.boxes.Clear();
        EXPECT_FALSE(Run([typed](TPropertySheet& sheet, TDialog& page) {
            page.UserSetText(Orientation, "45");
            page.UserSetText(Ky, typed);
            EXPECT_FALSE(sheet.PressOk());
        }));
        // The upper limit is the largest finite float. 1e300 is a valid double and parses, but
        // lies far beyond it.
        EXPECT_EQ(Messages(), std::vector<std::string>{"The stiffness k2 of spring member 1 must be a number from 0 to "
                                                       "3.40282e+038 (in SI units)."});
        EXPECT_EQ(model.SpringMembers.At(1).Stiffnesses, kStiffness);
        EXPECT_EQ(model.SpringMembers.At(1).RollAngle, 0.0);
    }

    // A label too long is refused, and the other edits stand: the sheet closes.
    platform.boxes.Clear();
    EXPECT_TRUE(Run([](TPropertySheet& sheet, TDialog& page) {
        page.UserSetText(Orientation, "45");
        // This text has 16 characters, one more than the limit. Unlike a bad stiffness, it does
        // not hold the sheet open: the old label stays and the angle of 45 is written.
        page.UserSetText(Label, "a label too long");
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Label must be no longer than 15 characters long"});
    EXPECT_EQ(model.SpringMembers.At(1).Label, "Link");
    EXPECT_DOUBLE_EQ(model.SpringMembers.At(1).RollAngle, AngleFromUser(45.0));
}

}  // namespace
}  // namespace bw
