// The Member Temperature dialog driven by control id: defaults, the stored values in
// internal units, the depth rule for equal temperatures and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numbers/NumberFormat.h"
#include "dialogs/loads/ThermalLoadDialog.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/loads/LoadDialogsFixture.h"

namespace bw {
namespace {

// The format the dialogs under test are given.
constexpr TNumericsFormat kNumbers{};

using namespace dlg::MemberTemperature;

// Each test queues a script that plays the user, lets Run open the dialog on the marked members,
// and then reads the loads left in the load case. The script has to be queued before
// EditThermalLoad is called, because the dialog runs and ends inside that call. In these tests the
// result is 1 when OK is accepted and 0 when the dialog is cancelled. Loads and members are
// numbered from 1.
class ThermalLoadDialogs : public test::LoadDialogsTest {
protected:
    int Run(THeadlessDialogHosts::Script script) {
        hosts.QueueScript(std::move(script));
        return EditThermalLoad(Target());
    }
    const TThermalLoad& Load(int i) { return Case().ThermalLoads.At(i); }
};

TEST_F(ThermalLoadDialogs, TheTemperaturesAreDifferencesAndEqualOnesVaryOverOneMetre) {
    SelectMember(AddMember(0, 4));
    SelectMember(AddMember(5, 4));
    // With 1.8 display units to a degree C, typed values are only divided, with no offset: 18 /
    // 1.8 = 10 and -9 / 1.8 = -5. In the second row 20*1.8 is 36, and 36 / 1.8 = 20 on both faces.
    ASSERT_TRUE(UseUnit(kTemperatureUnits, 1.8));  // Fahrenheit
    struct Row {
        const char *top, *bottom, *depth;
        bool zAxis;
        double topC, bottomC;
        int axis;
    } rows[] = {
        // 18 degrees F is a difference of 10 degrees C, not -7.8.
        {"18", "-9", "0.3", false, 10.0, -5.0, 2},
        {"20*1.8", "36", "nonsense+", true, 20.0, 20.0, 3},
    };
    for (const Row& r : rows) {
        // Both rows use the same load case, so it is emptied first; otherwise the counts below
        // would include the loads of the row before.
        Case().SetThermalLoadCount(0);
        const int result = Run([&](TDialog& d) {
            d.UserSetText(Top, r.top);
            d.UserSetText(Bottom, r.bottom);
            d.UserSetText(Depth, r.depth);
            if (r.zAxis) d.UserClick(AxisZ);
            d.UserOk();
            // A refused OK leaves the dialog open, so the script cancels to end the run, which
            // then returns 0.
            if (!d.IsEnded()) d.UserCancel();
        });
        // Only the second row has equal temperatures, and its depth text cannot be read as a
        // number.
        if (r.topC == r.bottomC) {
            // The depth text is checked before any load is made, though it would not be used.
            EXPECT_EQ(result, 0);
            EXPECT_EQ(Case().ThermalLoads.Count(), 0);
            continue;
        }
        // Two members are marked, so one OK makes two loads, in member order. The assertions stop
        // the test before At(i) could ask for a load that was not made.
        ASSERT_EQ(result, 1);
        ASSERT_EQ(Case().ThermalLoads.Count(), 2);
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(Load(i).Member, i);
            EXPECT_EQ(Load(i).Axis, r.axis);
            EXPECT_NEAR(Load(i).TopTemp, r.topC, 1e-9);
            EXPECT_NEAR(Load(i).BottomTemp, r.bottomC, 1e-9);
            // The depth is typed in the deflection unit, not the length unit, so the expected
            // value goes through the same conversion.
            EXPECT_NEAR(Load(i).Depth, DeflectionFromUser(0.3), 1e-12);
            EXPECT_NEAR(Load(i).ThermalCoeff, 0.0000117, 1e-12);
        }
    }
    // Equal temperatures again, this time with the depth text left at its valid default: OK is
    // accepted and the stored depth is 1.0 in internal units, not the default shown in the field.
    Case().SetThermalLoadCount(0);
    ASSERT_EQ(Run([](TDialog& d) {
                  d.UserSetText(Top, "20");
                  d.UserSetText(Bottom, "20");
                  d.UserClick(AxisZ);
                  d.UserOk();
              }),
              1);
    ASSERT_EQ(Case().ThermalLoads.Count(), 2);
    EXPECT_EQ(Load(1).Axis, 3);
    EXPECT_DOUBLE_EQ(Load(1).Depth, 1.0);
}

TEST_F(ThermalLoadDialogs, WithNoMemberTheDefaultsShowAndOkAddsNothing) {
    ASSERT_EQ(Run([](TDialog& d) {
                  EXPECT_EQ(d.Item(Top).GetText(), FormatReal(10.0, kNumbers));
                  EXPECT_EQ(d.Item(Bottom).GetText(), FormatReal(-10.0, kNumbers));
                  EXPECT_EQ(d.Item(Depth).GetText(), FormatDeflection(0.15, kNumbers));
                  EXPECT_EQ(d.Item(AxisY).GetCheck(), 1);
                  EXPECT_EQ(d.Item(TopUnit).GetText(), TemperatureChangeUnitText());
                  d.UserOk();
              }),
              1);
    EXPECT_EQ(Case().ThermalLoads.Count(), 0);
}

// Member 1 gives 1/(4-2) = 0.5, but member 2 divides by zero. One bad member refuses the whole
// entry, so member 1 gets no load either.
TEST_F(ThermalLoadDialogs, AValueThatMakesNoSenseForOneMemberAddsNothing) {
    SelectMember(AddMember(0, 4));
    SelectMember(AddMember(5, 2));
    EXPECT_EQ(Run([](TDialog& d) {
                  d.UserSetText(Top, "1/(L-2)");
                  d.UserOk();
                  EXPECT_FALSE(d.IsEnded());
                  d.UserCancel();
              }),
              0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"The numbers entered do not make sense for member 2"});
    EXPECT_EQ(Case().ThermalLoads.Count(), 0);
}

// 1e300 is a readable number that a double can hold, so it passes as text and is stopped by the
// single-precision range quoted in the message.
TEST_F(ThermalLoadDialogs, ACoefficientTheModelFileCannotHoldAddsNothing) {
    SelectMember(AddMember(0, 4));
    EXPECT_EQ(Run([](TDialog& d) {
                  d.UserSetText(Coefficient, "1e300");
                  d.UserOk();
                  EXPECT_FALSE(d.IsEnded());
                  d.UserCancel();
              }),
              0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"The coefficient of thermal expansion of thermal load 1 of load case "
                                                   "1 must be a number from -3.40282e+038 to 3.40282e+038 (in SI units)."});
    EXPECT_EQ(Case().ThermalLoads.Count(), 0);
}

TEST_F(ThermalLoadDialogs, DifferentTemperaturesOverNoDepthAddNothing) {
    SelectMember(AddMember(0, 4));
    SelectMember(AddMember(5, 4));
    // The temperatures stay at their differing defaults, so the depth matters. L-4 is 0 for both
    // members, which shows that the evaluated depth is tested and not the typed text.
    for (const char* depth : {"0", "-0.2", "L-4"}) {
        SCOPED_TRACE(depth);
        // Drops the message of the pass before, so that the comparison below sees only this one.
        platform.boxes.Clear();
        EXPECT_EQ(Run([&](TDialog& d) {
                      d.UserSetText(Depth, depth);
                      d.UserOk();
                      EXPECT_FALSE(d.IsEnded());
                      d.UserCancel();
                  }),
                  0);
        EXPECT_EQ(Messages(), std::vector<std::string>{"The depth of thermal load 1 of load case 1 must be more than "
                                                       "0: its top and bottom temperatures differ."});
        EXPECT_EQ(Case().ThermalLoads.Count(), 0);
    }
}

}  // namespace
}  // namespace bw
