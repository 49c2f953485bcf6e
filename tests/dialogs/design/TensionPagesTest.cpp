// The Tension pages run alone on selected design entries: holes by number and diameter or
// by total height, the hole areas that follow the section, the correction factor list and
// the other codes' typed areas.
#include "dialogs/design/TensionPages.h"

#include <gtest/gtest.h>

#include "controls/ListControls.h"
#include "core/numbers/NumberFormat.h"
#include "resources/dialogs/DialogIds.h"
#include "sections/OutlineProperties.h"
#include "tests/dialogs/design/BendingPagesFixture.h"

namespace bw::test {
namespace {

// Runs the hole page under AS4100. Tests type millimetres and read the records in metres;
// SetThicknesses gives an entry the plate thicknesses that turn a hole height into an area.
class TensionHolesPage : public BendingPagesTest {
protected:
    TensionHolesPage() { SetDesignCode(model, DesignCode::AS4100); }
    void SetThicknesses(int k, float tf, float tw) {
        // PropertySlot turns the property's id into its index in the record's array, so the id
        // itself must not be used as the index.
        Record(k).SectionProps[static_cast<std::size_t>(PropertySlot(kPropTf))] = tf;
        Record(k).SectionProps[static_cast<std::size_t>(PropertySlot(kPropTw))] = tw;
    }
    // Reads the text of the selected list entry, so a comparison covers both the position and the
    // offered value.
    static std::string ShownKt(TDialog& page) {
        TComboBox kt(page, dlg::TensionHolesPage::Kt);
        return kt.GetText(kt.GetSel());
    }
};

TEST_F(TensionHolesPage, HolesByNumberAndDiameterStoreMinusTheirHeightAndATypedHeightReplacesThem) {
    Select({1});
    using namespace dlg::TensionHolesPage;
    EXPECT_TRUE(RunAlone(kTemplate, [&](TPropertySheet& sheet, TDialog& page) {
        // The height follows from the other two fields as they are typed: 2 holes of 22 mm give 44
        // mm.
        page.UserSetText(WebCount, "2");
        page.UserSetText(WebDiameter, "22");
        EXPECT_EQ(page.Item(WebHeight).GetText(), FormatReal(44.0, kNumbers));
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_EQ(Record(1).WebHoleCount, 2);
    EXPECT_NEAR(Record(1).WebHoleDiameter, 0.022, 1e-7);
    // The minus sign records that the height was worked out from number and diameter. A height
    // typed by the user is stored positive, and that is how the page can tell them apart when it
    // opens again.
    EXPECT_NEAR(Record(1).WebHoleHeight, -0.044, 1e-7);
    EXPECT_TRUE(RunAlone(kTemplate, [&](TPropertySheet& sheet, TDialog& page) {
        EXPECT_EQ(page.Item(WebCount).GetText(), "2");
        page.UserSetText(WebHeight, "50");
        // Typing a height empties the number and diameter at once, so the page never shows a pair
        // that disagrees with the height.
        EXPECT_EQ(page.Item(WebCount).GetText(), "");
        EXPECT_EQ(page.Item(WebDiameter).GetText(), "");
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_NEAR(Record(1).WebHoleHeight, 0.050, 1e-7);
    // False is expected because this run ends in Cancel; it only looks at how the stored height is
    // shown.
    EXPECT_FALSE(RunAlone(kTemplate, [&](TPropertySheet& sheet, TDialog& page) {
        EXPECT_EQ(page.Item(WebCount).GetText(), "") << "a typed height shows alone";
        EXPECT_EQ(page.Item(WebHeight).GetText(), FormatReal(50.0, kNumbers));
        sheet.PressCancel();
    }));
}

TEST_F(TensionHolesPage, HoleAreasFollowTheHolesAndEachEntrysSection) {
    SetThicknesses(1, 0.010f, 0.006f);
    SetThicknesses(2, 0.012f, 0.008f);
    Select({1, 2});
    using namespace dlg::TensionHolesPage;
    EXPECT_TRUE(RunAlone(kTemplate, [&](TPropertySheet& sheet, TDialog& page) {
        // One height is typed for two entries of different flange thickness. Each area uses its
        // own entry's section: 0.044 * 0.010 = 0.00044 and 0.044 * 0.012 = 0.000528 square metres.
        page.UserSetText(FlangeHeight, "44");
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_NEAR(Record(1).FlangeHoles, 0.00044, 1e-10);
    EXPECT_NEAR(Record(2).FlangeHoles, 0.044 * 0.012, 1e-10);
    // No web hole was typed, so the web area is zero although the web has a thickness.
    EXPECT_FLOAT_EQ(Record(1).WebHoles, 0.0f);
}

TEST_F(TensionHolesPage, AStoredFactorShowsAsTheNearestOfferedOneAndStaysUnlessOneIsPicked) {
    struct Case {
        float stored;
        const char* shown;
    };
    Select({1});
    using namespace dlg::TensionHolesPage;
    // 0.86 is nearest to 0.85, and 0.95, halfway between 0.9 and 1.0, shows as 1.0. The last two
    // values are offered exactly.
    for (const Case& c : {Case{0.86f, "0.85"}, Case{0.95f, "1.0"}, Case{0.9f, "0.9"}, Case{0.75f, "0.75"}}) {
        Record(1).NetAreaFactor = c.stored;
        EXPECT_TRUE(RunAlone(kTemplate, [&](TPropertySheet& sheet, TDialog& page) {
            EXPECT_EQ(ShownKt(page), c.shown);
            EXPECT_TRUE(sheet.PressOk());
        }));
        // OK must not write the shown value back, or merely opening the page would turn a stored
        // 0.86 into 0.85.
        EXPECT_FLOAT_EQ(Record(1).NetAreaFactor, c.stored) << "not picked: kept";
    }
    EXPECT_TRUE(RunAlone(kTemplate, [&](TPropertySheet& sheet, TDialog& page) {
        // The loop leaves 0.75 stored, so picking the entry at position 2 is a real change and is
        // written.
        page.UserSelect(Kt, 2);
        EXPECT_EQ(ShownKt(page), "0.85");
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_FLOAT_EQ(Record(1).NetAreaFactor, 0.85f);
}

// Under this code the hole areas are typed directly, without number, diameter or height.
class TensionPage : public BendingPagesTest {
protected:
    TensionPage() { SetDesignCode(model, DesignCode::ASD); }
};

TEST_F(TensionPage, AreasAreTypedInTheAreaUnitAndEachTextIsWrittenOnlyWhereItChanged) {
    // Only the second entry has web holes, so the two selected entries differ in a field the user
    // then leaves alone. Writing every text to every entry would lose this value.
    Record(2).WebHoles = 0.0003f;
    Select({1, 2});
    using namespace dlg::TensionPage;
    EXPECT_TRUE(RunAlone(kTemplate, [&](TPropertySheet& sheet, TDialog& page) {
        EXPECT_EQ(page.Item(FlangeLabel).GetText(), "Bolt holes in flange");
        // Areas are typed in square millimetres and stored in square metres: 440 becomes 0.00044.
        page.UserSetText(FlangeHoles, "440");
        page.UserSetText(Factor, "0.85");
        EXPECT_TRUE(sheet.PressOk());
    }));
    for (int k : {1, 2}) {
        EXPECT_NEAR(Record(k).FlangeHoles, 0.00044, 1e-10) << k;
        EXPECT_FLOAT_EQ(Record(k).NetAreaFactor, 0.85f) << k;
    }
    EXPECT_FLOAT_EQ(Record(2).WebHoles, 0.0003f);
}

TEST_F(TensionPage, TheAs4100CodeNamesTheAreasAsItsOwn) {
    // Replaces the code set by the constructor before the page is opened, as the labels depend on
    // it.
    SetDesignCode(model, DesignCode::AS4100);
    Select({1});
    using namespace dlg::TensionPage;
    EXPECT_FALSE(RunAlone(kTemplate, [&](TPropertySheet& sheet, TDialog& page) {
        EXPECT_EQ(page.Item(FlangeLabel).GetText(), "Area of holes in flange");
        EXPECT_EQ(page.Item(FactorLabel).GetText(), "Correction Factor (kt)");
        sheet.PressCancel();
    }));
}

}  // namespace
}  // namespace bw::test
