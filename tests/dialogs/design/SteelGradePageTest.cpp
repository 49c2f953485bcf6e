// The Steel Grade page run alone: typed strengths select the grade they match, a picked
// standard or grade shows its strengths, and the fabrication shows as the code tells it.
#include "dialogs/design/SteelGradePage.h"

#include "core/units/UnitConversion.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/design/DesignPagesFixture.h"

namespace bw::test {
namespace {

namespace page = dlg::SteelGradePage;

// Runs the page through RunAlone: each test sets grade or class numbers on design records, selects
// entries and hands over a script that acts as the user while the page is open. The script drives
// the controls by id and reads back what they show; after it, the test reads the records, which
// change when PressOk succeeds. Grade numbers join a standard and a grade, both counted from 1, as
// standard * 100 + grade, while the lists count from 0.
class SteelGradePage : public DesignPagesTest {
protected:
    // 0-based list positions as the user sees them.
    static int Sel(TDialog& d, int id) { return d.FindControl(id)->curSel; }
    // Takes megapascals and formats pascals with the default number format, so typed and expected
    // texts go through the same conversion as each other.
    static std::string Stress(double mpa) { return FormatStress(mpa * 1e6, TNumericsFormat{}); }
};

TEST_F(SteelGradePage, TypedStrengthsOfATableGradeSelectIt) {
    // 101 is the first grade of the first standard, so both lists open at position 0.
    Record(1).SteelGrade = 101;
    Select({1, 2});
    ASSERT_TRUE(RunAlone(designpage::SteelGrade, [&](TPropertySheet& sheet, TDialog& d) {
        EXPECT_EQ(d.FocusedId(), page::Fy);
        EXPECT_EQ(d.FindControl(page::Standard)->items.size(), 5u) << "four standards and Other";
        EXPECT_EQ(d.FindControl(page::Standard)->items.back(), "Other");
        EXPECT_EQ(Sel(d, page::Standard), 0);
        EXPECT_EQ(Sel(d, page::Grade), 0);
        EXPECT_EQ(d.Item(page::Fy).GetText(), Stress(250)) << "a table grade shows its own strengths";
        // Plate grade 350 of the second standard: 350 and 450 MPa.
        d.UserSetText(page::Fy, Stress(350));
        // A grade is matched on the pair of strengths, so the lists are checked only once both
        // texts are in.
        d.UserSetText(page::Fu, Stress(450));
        EXPECT_EQ(Sel(d, page::Standard), 1);
        EXPECT_EQ(Sel(d, page::Grade), 3);
        EXPECT_EQ(d.FindControl(page::Grade)->text, "350");
        EXPECT_TRUE(sheet.PressOk());
    }));
    // One OK writes to both selected entries. List positions 1 and 3 become (1 + 1) * 100 + (3 +
    // 1) = 204.
    for (int k : {1, 2}) {
        EXPECT_EQ(Record(k).SteelGrade, 204) << k;
        // The records hold pascals, and the one typed yield strength goes to the general, flange
        // and web values alike.
        EXPECT_NEAR(Record(k).Fy, 350e6, 1.0);
        EXPECT_NEAR(Record(k).FyFlange, 350e6, 1.0);
        EXPECT_NEAR(Record(k).FyWeb, 350e6, 1.0);
        EXPECT_NEAR(Record(k).Fu, 450e6, 1.0);
    }
}

TEST_F(SteelGradePage, StrengthsOfNoGradeSelectOtherAndANegativeOneIsStoredPositive) {
    Record(1).SteelGrade = 204;
    Select({1});
    ASSERT_TRUE(RunAlone(designpage::SteelGrade, [&](TPropertySheet& sheet, TDialog& d) {
        // Only the yield strength is typed. The pair -353.5 and 450 is in no table, so both lists
        // move to their last entry.
        d.UserSetText(page::Fy, Stress(-353.5));
        EXPECT_EQ(Sel(d, page::Standard), 4) << "Other";
        EXPECT_EQ(Sel(d, page::Grade), static_cast<int>(d.FindControl(page::Grade)->items.size()) - 1);
        EXPECT_TRUE(sheet.PressOk());
    }));
    // Zero is the number stored for Other, so the strengths in the record are then what describes
    // the steel.
    EXPECT_EQ(Record(1).SteelGrade, 0);
    EXPECT_NEAR(Record(1).Fy, 353.5e6, 1.0);
    // The 450 MPa was never typed: it is the tensile strength shown for grade 204 when the page
    // opened.
    EXPECT_NEAR(Record(1).Fu, 450e6, 1.0);
}

TEST_F(SteelGradePage, PickingAStandardTakesItsFirstGrade) {
    // Grade 104 opens at position 3, which makes it visible that a new standard goes back to
    // position 0 instead of keeping the old position.
    Record(1).SteelGrade = 104;
    Select({1});
    ASSERT_TRUE(RunAlone(designpage::SteelGrade, [&](TPropertySheet& sheet, TDialog& d) {
        EXPECT_EQ(Sel(d, page::Grade), 3);
        d.UserSelect(page::Standard, 1);
        EXPECT_EQ(Sel(d, page::Grade), 0);
        EXPECT_EQ(d.FindControl(page::Grade)->items.front(), "200");
        EXPECT_EQ(d.Item(page::Fy).GetText(), Stress(200));
        EXPECT_EQ(d.Item(page::Fu).GetText(), Stress(300));
        // Position 2 of the second standard is its third grade, stored as 203; its strengths
        // replace those of the first grade.
        d.UserSelect(page::Grade, 2);
        EXPECT_EQ(d.Item(page::Fy).GetText(), Stress(300));
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_EQ(Record(1).SteelGrade, 203);
    EXPECT_NEAR(Record(1).Fu, 430e6, 1.0);
}

TEST_F(SteelGradePage, AStandardBeyondTheCodesOpensOnTheFirst) {
    // The hundreds of 907 name a ninth standard where the list has four, and the page falls back
    // to the first standard and its first grade, 250 MPa.
    Record(1).SteelGrade = 907;
    Select({1});
    RunAlone(designpage::SteelGrade, [&](TPropertySheet&, TDialog& d) {
        EXPECT_EQ(Sel(d, page::Standard), 0);
        EXPECT_EQ(Sel(d, page::Grade), 0);
        EXPECT_EQ(d.Item(page::Fy).GetText(), Stress(250));
    });
}

TEST_F(SteelGradePage, FabricationShowsAsTheCodeTellsIt) {
    // Classes are stored from 1 and listed from 0, so class 5 is expected at position 4.
    Record(1).Fabrication = 5;
    Select({1});
    RunAlone(designpage::SteelGrade, [&](TPropertySheet&, TDialog& d) {
        EXPECT_TRUE(d.Item(page::FabricationClass).IsVisible());
        EXPECT_FALSE(d.Item(page::Welded).IsVisible());
        EXPECT_EQ(Sel(d, page::FabricationClass), 4) << "Heavily Welded";
    });
    // The first run presses no OK, so the record still holds class 5 when the code changes and the
    // two radio buttons take the place of the list.
    SetDesignCode(model, DesignCode::ASD);
    ASSERT_TRUE(RunAlone(designpage::SteelGrade, [&](TPropertySheet& sheet, TDialog& d) {
        EXPECT_FALSE(d.Item(page::FabricationClass).IsVisible());
        EXPECT_FALSE(d.Item(page::Standard).IsEnabled()) << "the code has no standards";
        EXPECT_EQ(d.Item(page::Welded).GetCheck(), 1);
        EXPECT_EQ(d.Item(page::Rolled).GetCheck(), 0);
        EXPECT_TRUE(sheet.PressOk());
    }));
    // OK alone rewrites the class: 5 shows as Welded, and Welded is stored as 4. The finer class
    // is not kept under this code.
    EXPECT_EQ(Record(1).Fabrication, 4) << "Welded stores the lightly welded class";
    ASSERT_TRUE(RunAlone(designpage::SteelGrade, [&](TPropertySheet& sheet, TDialog& d) {
        d.UserClick(page::Rolled);
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_EQ(Record(1).Fabrication, 2);
}

TEST_F(SteelGradePage, StrengthsThatDoNotReadKeepThePage) {
    Record(1).SteelGrade = 101;
    Select({1});
    // The refused OK leaves the page open, so the run does not end in OK and the stored grade
    // stays as it was.
    EXPECT_FALSE(RunAlone(designpage::SteelGrade, [&](TPropertySheet& sheet, TDialog& d) {
        d.UserSetText(page::Fu, "4x");
        EXPECT_TRUE(Messages().empty()) << "no message while typing";
        EXPECT_FALSE(sheet.PressOk());
        EXPECT_EQ(Messages().size(), 1u);
    }));
    EXPECT_EQ(Record(1).SteelGrade, 101);
}

}  // namespace
}  // namespace bw::test
