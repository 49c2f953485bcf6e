#include "controls/NumericsDialog.h"
#include "controls/UnitsDialog.h"
#include "core/units/UnitConversion.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/ControlsFixture.h"

namespace bw {
namespace {

// The dialog edits the format it is given: a document's, here the test's own.
class NumericsDialogTest : public test::ControlsTest {
protected:
    TNumericsFormat numbers;
};

// The field takes an expression typed key by key: the texts on the way are not numbers yet.
TEST_F(NumericsDialogTest, AnExpressionCanBeTypedKeyByKey) {
    TNumericsDialog d(numbers);
    ASSERT_TRUE(d.Open());
    EXPECT_EQ(d.Item(dlg::Numerics::Decimals).GetText(), "3");
    EXPECT_EQ(d.Item(dlg::Numerics::Sample).GetText(), "0.000");
    EXPECT_EQ(d.FocusedId(), dlg::Numerics::Decimals);
    for (const char* typed : {"(", "(1", "(1+", "(1+1", "(1+1)", "(1+1)*", "(1+1)*3"})
        d.UserSetText(dlg::Numerics::Decimals, typed);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(numbers.decimals, 6);
    EXPECT_EQ(d.Item(dlg::Numerics::Sample).GetText(), "0.000000");
    for (const char* typed : {"4", "40", "40/", "40/2"}) d.UserSetText(dlg::Numerics::Decimals, typed);
    EXPECT_TRUE(Messages().empty()) << "40 on the way to 40/2 is not refused";
    EXPECT_EQ(numbers.decimals, 20);
    d.UserOk();
    EXPECT_TRUE(d.IsEnded());
    EXPECT_EQ(numbers.decimals, 20);
}

TEST_F(NumericsDialogTest, OkRefusesDecimalsOutsideTheLimitsAndTextsThatAreNoNumber) {
    TNumericsDialog d(numbers);
    ASSERT_TRUE(d.Open());
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case c : {Case{"31", "Number of decimal places must be between 0 and 30"},
                         Case{"-1", "Number of decimal places must be between 0 and 30"},
                         Case{"x+", "The number must be a whole number"}}) {
        d.UserSetText(dlg::Numerics::Decimals, c.text);
        EXPECT_EQ(numbers.decimals, 3) << c.text;
        d.UserOk();
        EXPECT_FALSE(d.IsEnded()) << c.text;
        ASSERT_FALSE(Messages().empty()) << c.text;
        EXPECT_EQ(Messages().back(), c.message);
        EXPECT_EQ(d.FocusedId(), dlg::Numerics::Decimals);
    }
    EXPECT_EQ(platform.boxes.Shown()[0].icon, plat::Icon::None);
    d.UserSetText(dlg::Numerics::Decimals, "30");
    EXPECT_EQ(numbers.decimals, 30);
    d.UserSetText(dlg::Numerics::Decimals, "0");
    d.UserOk();
    EXPECT_TRUE(d.IsEnded());
    EXPECT_EQ(numbers.decimals, 0);
}

TEST_F(NumericsDialogTest, EmptyDecimalsKeepOkOpen) {
    TNumericsDialog d(numbers);
    ASSERT_TRUE(d.Open());
    d.UserSetText(dlg::Numerics::Decimals, "");
    EXPECT_TRUE(Messages().empty());
    d.UserOk();
    EXPECT_FALSE(d.IsEnded());
    d.UserSetText(dlg::Numerics::Decimals, "4");
    d.UserOk();
    EXPECT_TRUE(d.IsEnded());
    EXPECT_EQ(numbers.decimals, 4);
}

TEST_F(NumericsDialogTest, ScientificThenCancelRestoresDecimal) {
    hosts.QueueScript([this](TDialog& d) {
        EXPECT_EQ(d.Item(dlg::Numerics::Decimal).GetCheck(), 1);
        d.UserClick(dlg::Numerics::Scientific);
        EXPECT_EQ(numbers.fixed, 0);  // written at once
        EXPECT_EQ(d.Item(dlg::Numerics::Sample).GetText(), FormatReal(0.0, 3, 0));
        d.UserSetText(dlg::Numerics::Decimals, "5");
        d.UserCancel();
    });
    EXPECT_FALSE(RunNumericsDialog(numbers));
    EXPECT_EQ(numbers.fixed, 1);
    EXPECT_EQ(numbers.decimals, 3);
}

class UnitsDialogTest : public test::ControlsTest {
protected:
    UnitsDialogTest() { InitUnits(); }
    ~UnitsDialogTest() override { InitUnits(); }

    static int SetNumber(const std::string& name) {
        for (int s = 1; s <= kUnitSetCount; ++s)
            if (UnitSets()[s].name == name) return s;
        return 0;
    }
    static int UnitNumber(int kind, const std::string& name) {
        for (int u = 1; u <= UnitKinds()[kind].Count(); ++u)
            if (UnitKinds()[kind].UnitName(u) == name) return u;
        return 0;
    }
    // What the user does: picks a set in the list, or a unit in a kind's list.
    static void PickSet(TDialog& d, const std::string& name) { d.UserSelect(dlg::Units::SetList, SetNumber(name) - 1); }
    static void PickUnit(TDialog& d, int kind, const std::string& name) {
        d.UserSelect(UnitListId(kind), UnitNumber(kind, name) - 1);
    }
};

TEST_F(UnitsDialogTest, OpensOnTheCurrentSetWithEveryKindLabelled) {
    TUnitsDialog d;
    ASSERT_TRUE(d.Open());
    EXPECT_EQ(d.Caption(), "Units");
    EXPECT_EQ(TListBox(d, dlg::Units::SetList).GetCount(), kUnitSetCount);
    EXPECT_EQ(TListBox(d, dlg::Units::SetList).GetCurSel(), GetUnitSet());
    for (int k = 1; k <= kUnitKindCount; ++k) {
        EXPECT_EQ(d.Item(UnitLabelId(k)).GetText(), UnitKinds()[k].name) << k;
        TComboBox list(d, UnitListId(k));
        EXPECT_EQ(list.GetCount(), UnitKinds()[k].Count()) << k;
        EXPECT_EQ(list.GetSel(), UnitSets()[GetUnitSet()].UnitOf(k)) << k;
    }
}

TEST_F(UnitsDialogTest, OkWithoutChangesKeepsEverything) {
    const TUnitSetTable before = UnitSets();
    const int current = GetUnitSet();
    hosts.QueueScript([](TDialog& d) { d.UserOk(); });
    EXPECT_TRUE(RunUnitsDialog());
    EXPECT_EQ(GetUnitSet(), current);
    for (int s = 1; s <= kUnitSetCount; ++s) EXPECT_EQ(UnitSets()[s].units, before[s].units) << s;
}

TEST_F(UnitsDialogTest, CancelDiscardsChangesOfEverySet) {
    const int british = SetNumber("British");
    const int stress = 8;
    ASSERT_EQ(UnitKinds()[stress].UnitName(UnitSets()[british].UnitOf(stress)), "N/mm^2");
    hosts.QueueScript([&](TDialog& d) {
        PickSet(d, "British");
        PickUnit(d, stress, "kN/cm^2");
        PickSet(d, "Japanese");
        d.UserCancel();
    });
    EXPECT_FALSE(RunUnitsDialog());
    EXPECT_EQ(UnitKinds()[stress].UnitName(UnitSets()[british].UnitOf(stress)), "N/mm^2");
}

TEST_F(UnitsDialogTest, OkMakesTheSelectedSetCurrent) {
    hosts.QueueScript([](TDialog& d) {
        PickSet(d, "European");
        PickUnit(d, 1, "cm");
        d.UserOk();
    });
    EXPECT_TRUE(RunUnitsDialog());
    EXPECT_EQ(GetUnitSet(), SetNumber("European"));
    EXPECT_EQ(LengthUnitText(), "cm");
}

TEST_F(UnitsDialogTest, ChangesToASetNotFinallySelectedAreKept) {
    const int british = SetNumber("British");
    hosts.QueueScript([](TDialog& d) {
        PickSet(d, "British");
        PickUnit(d, 1, "cm");
        PickSet(d, "Japanese");
        d.UserOk();
    });
    EXPECT_TRUE(RunUnitsDialog());
    EXPECT_EQ(GetUnitSet(), SetNumber("Japanese"));
    EXPECT_EQ(UnitKinds()[1].UnitName(UnitSets()[british].UnitOf(1)), "cm");
}

}  // namespace
}  // namespace bw
