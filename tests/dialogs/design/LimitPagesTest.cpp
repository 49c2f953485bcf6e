// The Constraints, Serviceability and Seismic pages run alone on the selected entries.
#include "dialogs/design/LimitPages.h"

#include <ctime>

#include "core/units/UnitConversion.h"
#include "model/records/ModelSelection.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/design/DesignPagesFixture.h"

namespace bw::test {
namespace {

using ConstraintsPage = DesignPagesTest;
namespace cp = dlg::ConstraintsPage;

TEST_F(ConstraintsPage, MakingSectionsTheSameNeedsSeveralEntries) {
    Select({2});
    RunAlone(designpage::Constraints, [&](TPropertySheet&, TDialog& d) {
        // One entry has no other to match, so the box is greyed out and the focus goes to the
        // depth field.
        EXPECT_FALSE(d.Item(cp::SameSections).IsEnabled());
        EXPECT_EQ(d.FocusedId(), cp::MaxDepth);
    });
    // Limit 5 is the one behind the SameSections box. It is set here to show that the box does not
    // reflect it.
    Record(1).SetLimit(5, true);
    // Select adds to the set and does not replace it, so entries 1 and 2 are now both selected and
    // the box becomes available.
    Select({1});
    RunAlone(designpage::Constraints, [&](TPropertySheet&, TDialog& d) {
        EXPECT_TRUE(d.Item(cp::SameSections).IsEnabled());
        EXPECT_EQ(d.Item(cp::SameSections).GetCheck(), 0) << "the box always opens clear";
    });
}

TEST_F(ConstraintsPage, ApplyingChangesOnlyTheLimitsShownAndTouched) {
    // Both entries start with the same limits and a nonzero result, so anything the OK changes or
    // keeps can be told for each.
    for (int k : {1, 2}) {
        Record(k).SetLimit(1, true);
        Record(k).SetLimit(5, true);
        Record(k).SetLimit(6, true);  // another code's constraint
        Record(k).Efficiency[0] = 70;
    }
    Record(1).MaxDepth = 0.5f;
    // Differs from entry 1's 0.5, which is the depth the page shows for the pair.
    Record(2).MaxDepth = 0.6f;
    // Given to entry 2 alone. If the page wrote its untouched width field, entry 1's value would
    // replace it.
    Record(2).MinWidth = 0.2f;
    Select({1, 2});
    // Taken before the page runs. The clock may count in whole seconds, so the edit time can equal
    // it, and the check below is "not earlier" instead of "later".
    const std::time_t before = std::time(nullptr);
    ASSERT_TRUE(RunAlone(designpage::Constraints, [&](TPropertySheet& sheet, TDialog& d) {
        EXPECT_EQ(d.Item(cp::MaxDepthOn).GetCheck(), 1);
        EXPECT_EQ(d.Item(cp::MaxDepth).GetText(), FormatDeflection(0.5, numbers));
        EXPECT_EQ(d.Item(cp::MaxDepthUnit).GetText(), DeflectionUnitText());
        // The box opens checked, so this click clears limit 1. The depth typed next must be stored
        // all the same.
        d.UserClick(cp::MaxDepthOn);
        d.UserSetText(cp::MaxDepth, FormatDeflection(0.45, numbers));
        EXPECT_TRUE(sheet.PressOk());
    }));
    for (int k : {1, 2}) {
        EXPECT_FALSE(Record(k).IsLimitSet(1)) << k;
        EXPECT_NEAR(Record(k).MaxDepth, 0.45, 1e-6) << "a clear box still takes its value";
        EXPECT_TRUE(Record(k).IsLimitSet(5)) << "the group stays while the box is untouched";
        EXPECT_TRUE(Record(k).IsLimitSet(6));
        EXPECT_EQ(Record(k).Efficiency[0], 70) << "size limits keep the results";
        EXPECT_GE(Record(k).LimitsEditTime, before);
    }
    EXPECT_EQ(Record(1).LimitsEditTime, Record(2).LimitsEditTime) << "one edit time for one OK";
    EXPECT_NEAR(Record(2).MinWidth, 0.2, 1e-6) << "an untouched value stays each entry's own";
    ASSERT_TRUE(RunAlone(designpage::Constraints, [&](TPropertySheet& sheet, TDialog& d) {
        // Two clicks leave the box as clear as it opened, but it now counts as touched. OK
        // therefore clears limit 5, which the run before had left set.
        d.UserClick(cp::SameSections);
        d.UserClick(cp::SameSections);
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_FALSE(Record(1).IsLimitSet(5)) << "a touched box is applied";
}

TEST_F(ConstraintsPage, AValueThatDoesNotReadKeepsThePage) {
    Select({1});
    // No OK gets through and the script presses nothing more, so the run ends as a Cancel and
    // returns false.
    EXPECT_FALSE(RunAlone(designpage::Constraints, [&](TPropertySheet& sheet, TDialog& d) {
        d.UserSetText(cp::MinWidth, "w");
        EXPECT_FALSE(sheet.PressOk());
        EXPECT_EQ(Messages().size(), 1u);
    }));
}

using ServiceabilityPage = DesignPagesTest;
namespace sp = dlg::ServiceabilityPage;

TEST_F(ServiceabilityPage, LimitsAndTheirBaseCases) {
    // The cases must exist before the page opens, as its base case list is built from them.
    AddCases(3);
    Select({2, 3});
    ASSERT_TRUE(RunAlone(designpage::Serviceability, [&](TPropertySheet& sheet, TDialog& d) {
        EXPECT_EQ(d.FocusedId(), sp::PrimaryLimit);
        EXPECT_EQ(d.Item(sp::PrimaryLimit).GetText(), "L/250");
        EXPECT_EQ(d.Item(sp::PrimaryMajor).GetCheck(), 1);
        EXPECT_FALSE(d.Item(sp::PrimaryBase).IsVisible());
        // "None" takes index 0, so an index in the list equals the case number.
        const std::vector<std::string> cases{"None", "Case 1", "Case 2", "Case 3"};
        EXPECT_EQ(d.FindControl(sp::SecondaryBase)->items, cases);
        d.UserSetText(sp::PrimaryLimit, "L/360");
        d.UserClick(sp::SecondaryMinor);
        // Sets the list's index directly, with no user event played. The page picks it up on OK,
        // and index 3 is Case 3.
        d.FindControl(sp::SecondaryBase)->curSel = 3;
        EXPECT_TRUE(sheet.PressOk());
    }));
    for (int k : {2, 3}) {
        // Counted from 1: the primary limit is first and the secondary second.
        const TDeflectionLimitList& limits = Record(k).DeflectionLimits;
        EXPECT_EQ(limits.At(1).Expression, "L/360");
        EXPECT_EQ(limits.At(1).Option, 0) << "None";
        EXPECT_EQ(limits.At(2).Axis, 1);
        EXPECT_EQ(limits.At(2).Option, 3) << "the last case";
        // L in the deflection unit, the limit back in metres.
        const double length = k == 2 ? 6.0 : 3.0;
        // The limit is kept as text and worked out for the entry asked about: 6 / 360 = 0.01667 m
        // for entry 2 and 3 / 360 = 0.00833 m for entry 3.
        EXPECT_NEAR(limits.LimitValue(1, model, k), length / 360.0, 1e-9);
    }
}

TEST_F(ServiceabilityPage, ALimitThatDoesNotEvaluateKeepsThePage) {
    Select({1});
    EXPECT_FALSE(RunAlone(designpage::Serviceability, [&](TPropertySheet& sheet, TDialog& d) {
        d.UserSetText(sp::SecondaryLimit, "L/QQ");
        EXPECT_FALSE(sheet.PressOk());
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], "Cannot evaluate that expression for the deflection limit");
        EXPECT_EQ(d.FocusedId(), sp::SecondaryLimit);
    }));
    // The refused text must not have replaced the expression the record started with.
    EXPECT_EQ(Record(1).DeflectionLimits.At(2).Expression, "L/250");
}

using SeismicPage = DesignPagesTest;

TEST_F(SeismicPage, TheCategoryIsStoredAsPicked) {
    SetDesignCode(model, DesignCode::NZS3404);
    // Category 0 matches no item in the list, so the page opens with nothing picked (-1), and OK
    // must leave the 0 as it is.
    Record(1).SeismicCategory = 0;
    Record(2).SeismicCategory = 2;
    Record(2).Efficiency[0] = 60;
    Select({1});
    ASSERT_TRUE(RunAlone(designpage::Seismic, [&](TPropertySheet& sheet, TDialog& d) {
        EXPECT_EQ(d.FindControl(dlg::SeismicPage::Category)->items.size(), 4u);
        EXPECT_EQ(d.FindControl(dlg::SeismicPage::Category)->curSel, -1);
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_EQ(Record(1).SeismicCategory, 0);
    // Without this, entry 1 would stay selected beside entry 2, because Select only adds.
    TSelectionEdit(model).ClearSet(kFrameSelection);
    Select({2});
    ASSERT_TRUE(RunAlone(designpage::Seismic, [&](TPropertySheet& sheet, TDialog& d) {
        // The stored category is one more than the list index: 2 is shown as index 1, and picking
        // index 2 stores 3.
        EXPECT_EQ(d.FindControl(dlg::SeismicPage::Category)->curSel, 1);
        d.UserSelect(dlg::SeismicPage::Category, 2);
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_EQ(Record(2).SeismicCategory, 3);
    // Changing the category clears the entry's results, here the 60 set above.
    EXPECT_EQ(Record(2).Efficiency[0], 0);
}

}  // namespace
}  // namespace bw::test
