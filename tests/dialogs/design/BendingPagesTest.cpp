// The Bending pages run alone on selected design entries: lengths typed as expressions of
// each entry's own length, the user-given length flags, the coefficient and spacing rules,
// and the lateral restraints edited through the grid, the buttons, the count field and the
// Generate Lateral Restraints dialog.
#include "dialogs/design/BendingPages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "controls/ListControls.h"
#include "core/numbers/NumberFormat.h"
#include "core/units/UnitConversion.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/dialogs/design/BendingPagesFixture.h"

namespace bw::test {
namespace {

// Plays the two bending pages as a user would and then reads what they stored. A test prepares the
// design records, selects entries and calls RunAlone, whose script types, clicks and closes the
// sheet; the result is true after OK and false after Cancel. Records are compared after the run,
// because the pages' edits are expected there only once OK has succeeded. This helper turns a
// restraint list, counted from 1, into plain positions rounded to a millionth of a metre, so that
// they can be compared exactly.
std::vector<double> Positions(const TRestraintPointList& points) {
    std::vector<double> out;
    for (int i = 1; i <= points.GetCount(); ++i) out.push_back(std::round(points.GetPosition(i) * 1e6) / 1e6);
    return out;
}

class BendingPage : public BendingPagesTest {
protected:
    BendingPage() { SetDesignCode(model, DesignCode::ASD); }
};

TEST_F(BendingPage, HalfTheLengthIsEachEntrysOwnAndFlagsOnlyTheLengthsThatMoved) {
    // The members are 6, 4 and 8 m long, so L/2 gives 3, 2 and 4 m. The first record already holds
    // 3 and must stay unflagged, although the same text was typed for it.
    const float lbx[] = {3.0f, 4.0f, 8.0f};  // the first already is half its 6 m
    for (int k = 1; k <= 3; ++k) Record(k).Lbx = lbx[k - 1];
    // Set on the second entry only. The page shows the first entry's values, so storing an
    // untouched field would overwrite this one.
    Record(2).Cb = -1.5f;
    Select({1, 2, 3});
    using namespace dlg::BendingPage;
    EXPECT_TRUE(RunAlone(kTemplate, [&](TPropertySheet& sheet, TDialog& page) {
        EXPECT_EQ(page.Item(Lbx).GetText(), FormatLength(3.0, kNumbers)) << "the first entry's value";
        EXPECT_EQ(page.Item(Lby).GetText(), "L");
        page.UserSetText(Lbx, "L/2");
        EXPECT_TRUE(sheet.PressOk());
    }));
    const double halves[] = {3.0, 2.0, 4.0};
    const bool flagged[] = {false, true, true};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(Record(k).Lbx, halves[k - 1], 1e-6) << k;
        EXPECT_EQ((Record(k).LengthFlags & DesignLength::Lbx) != 0, flagged[k - 1]) << k;
        // Lby showed "L" but was not edited, and a shown text alone must not mark a length as
        // given by the user.
        EXPECT_EQ(Record(k).LengthFlags & DesignLength::Lby, 0) << "Lby was not typed";
    }
    EXPECT_FLOAT_EQ(Record(2).Cb, -1.5f) << "a field the user left keeps each entry's own value";
}

TEST_F(BendingPage, CoefficientZeroIsAutomaticAndTheSpacingMayUseTheLengthInMillimetres) {
    Select({1});
    using namespace dlg::BendingPage;
    EXPECT_TRUE(RunAlone(kTemplate, [&](TPropertySheet& sheet, TDialog& page) {
        EXPECT_EQ(page.Item(CbLabel).GetText(), "C&b");
        EXPECT_EQ(page.Item(StiffenerUnit).GetText(), DeflectionUnitText());
        page.UserSetText(Cb, "0");
        // The field is in millimetres and L is taken in the same unit: 6000 / 100 = 60 mm, which
        // the record holds as 0.06 m.
        page.UserSetText(Stiffener, "L/100");
        EXPECT_TRUE(sheet.PressOk());
    }));
    // A typed 0 is stored as 1.0, while the 1.75 typed in the second run is stored as -1.75. The
    // sign tells a coefficient given by the user from an automatic one, so code reading Cb must
    // not take a negative value at face value.
    EXPECT_FLOAT_EQ(Record(1).Cb, 1.0f);
    EXPECT_NEAR(Record(1).StiffenerSpacing, 0.06, 1e-7);
    EXPECT_TRUE(RunAlone(kTemplate, [&](TPropertySheet& sheet, TDialog& page) {
        EXPECT_EQ(page.Item(Cb).GetText(), FormatReal(1.0, kNumbers));
        page.UserSetText(Cb, "1.75");
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_FLOAT_EQ(Record(1).Cb, -1.75f) << "the user's own coefficient";
}

TEST_F(BendingPage, ATextThatMakesNoSenseKeepsThePageOpenAndCancelStoresNothing) {
    Record(1).Lbx = 2.0f;
    Select({1});
    using namespace dlg::BendingPage;
    EXPECT_FALSE(RunAlone(kTemplate, [&](TPropertySheet& sheet, TDialog& page) {
        // The expression lacks its second operand, so it cannot be evaluated. OK then fails with
        // one message and puts the focus back on the field at fault.
        page.UserSetText(Lbx, "2*");
        EXPECT_FALSE(sheet.PressOk());
        EXPECT_EQ(Messages().size(), 1u);
        EXPECT_EQ(page.FocusedId(), Lbx);
        // The text is valid again before Cancel, so the record keeps its 2.0 because of Cancel and
        // not because the text was bad.
        page.UserSetText(Lbx, "1");
        sheet.PressCancel();
    }));
    EXPECT_FLOAT_EQ(Record(1).Lbx, 2.0f);
}

class RestraintsPage : public BendingPagesTest {
protected:
    RestraintsPage() { SetDesignCode(model, DesignCode::AS4100); }
    // The cast is to a reference, so a page of another type throws std::bad_cast instead of giving
    // a null pointer.
    static TBendingRestraintsPage& Page(TDialog& page) { return dynamic_cast<TBendingRestraintsPage&>(page); }
    // Rows are given as table rows counted from 1 and converted to the grid's own numbering before
    // they are selected. Whole rows are selected because Delete refuses a single cell.
    static void SelectRows(TDialog& page, int first, int last) {
        TGridCore& grid = Page(page).Grid();
        grid.Selection().SelectRange(TGridRange::Rows(grid.Data().TableRowToGrid(first), grid.Data().TableRowToGrid(last)));
    }
};

TEST_F(BendingPage, TheAs4100CodeNamesTheLengthsAsItsOwn) {
    // Replaces the ASD code set by the fixture. It has to come before the page opens for the
    // labels to be those of AS4100.
    SetDesignCode(model, DesignCode::AS4100);
    Select({1});
    using namespace dlg::BendingPage;
    EXPECT_FALSE(RunAlone(kTemplate, [&](TPropertySheet& sheet, TDialog& page) {
        EXPECT_EQ(page.Item(LbxTitle).GetText(), "Segment Length: Cl 5.6");
        EXPECT_EQ(page.Item(CbLabel).GetText(), "Am");
        sheet.PressCancel();
    }));
}

TEST_F(RestraintsPage, InsertOnTheFirstRowAddsAPointAtHalfLength) {
    Select({1});
    using namespace dlg::BendingRestraintsPage;
    EXPECT_TRUE(RunAlone(kTemplate, [&](TPropertySheet& sheet, TDialog& page) {
        // A record without restraints of its own opens with two, one at each end of the member.
        EXPECT_EQ(page.Item(Count).GetText(), "2");
        EXPECT_EQ(Page(page).Grid().GetRowCount(), 2);
        SelectRows(page, 1, 1);
        page.UserClick(Insert);
        EXPECT_EQ(page.Item(Count).GetText(), "3");
        EXPECT_EQ(Page(page).Grid().GetRowCount(), 3);
        EXPECT_TRUE(sheet.PressOk());
    }));
    // The new point lies midway between the selected row and the next: (0 + 6) / 2 = 3 m.
    EXPECT_EQ(Positions(Record(1).RestraintPoints), (std::vector<double>{0.0, 3.0, 6.0}));
}

TEST_F(RestraintsPage, GenerateGivesEvenlySpacedRestraintsOnlyOnOk) {
    Select({1});
    using namespace dlg::BendingRestraintsPage;
    namespace gen = dlg::GenerateRestraints;
    EXPECT_TRUE(RunAlone(kTemplate, [&](TPropertySheet& sheet, TDialog& page) {
        // The script must be queued before the click, because Generate opens its dialog and runs
        // it to the end inside that click.
        hosts.QueueScript([](TDialog& d) {
            EXPECT_EQ(d.Item(gen::Spacing).GetText(), FormatLength(6.0, kNumbers)) << "the whole member";
            EXPECT_EQ(d.Item(gen::Spaces).GetText(), "1");
            d.UserSetText(gen::Spaces, "3");
            d.UserSetText(gen::Spacing, "1.5");
            d.UserSetText(gen::Offset, "0");
            d.UserOk();
        });
        page.UserClick(Generate);
        // Three spaces of 1.5 m from offset 0 give points at 0, 1.5, 3 and 4.5 m. The member's end
        // at 6 m is kept as the fifth.
        EXPECT_EQ(page.Item(Count).GetText(), "5");
        hosts.QueueScript([](TDialog& d) {
            d.UserSetText(gen::Spaces, "1");
            d.UserCancel();
        });
        page.UserClick(Generate);
        EXPECT_EQ(page.Item(Count).GetText(), "5") << "Cancel keeps the list";
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_EQ(Positions(Record(1).RestraintPoints), (std::vector<double>{0.0, 1.5, 3.0, 4.5, 6.0}));
}

TEST_F(RestraintsPage, GenerateRefusesSpacesWithoutASpacing) {
    Select({1});
    using namespace dlg::BendingRestraintsPage;
    namespace gen = dlg::GenerateRestraints;
    EXPECT_TRUE(RunAlone(kTemplate, [&](TPropertySheet& sheet, TDialog& page) {
        hosts.QueueScript([&](TDialog& d) {
            d.UserSetText(gen::Spaces, "4");
            d.UserSetText(gen::Spacing, "0");
            d.UserOk();
            // A refused OK leaves the dialog open with the focus on the field to correct, so the
            // same script can go on to try a second bad input.
            EXPECT_FALSE(d.IsEnded());
            EXPECT_EQ(d.FocusedId(), gen::Spacing);
            EXPECT_EQ(Messages(), std::vector<std::string>{"The spacing must be greater than 0 when there are spaces"});
            // The spacing is made valid at the same time, so this refusal can only come from the
            // negative number of spaces.
            d.UserSetText(gen::Spaces, "-1");
            d.UserSetText(gen::Spacing, "2");
            d.UserOk();
            EXPECT_EQ(d.FocusedId(), gen::Spaces);
            d.UserCancel();
        });
        page.UserClick(Generate);
        EXPECT_EQ(page.Item(Count).GetText(), "2");
        EXPECT_TRUE(sheet.PressOk());
    }));
}

TEST_F(RestraintsPage, EveryEntryGetsTheRestraintsFittedToItsOwnLength) {
    Select({1, 2, 3});
    using namespace dlg::BendingRestraintsPage;
    EXPECT_TRUE(RunAlone(kTemplate, [&](TPropertySheet& sheet, TDialog& page) {
        SelectRows(page, 1, 1);
        page.UserClick(Insert);
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_EQ(Positions(Record(1).RestraintPoints), (std::vector<double>{0.0, 3.0, 6.0}));
    // The inner point keeps its distance of 3 m from the start and is not scaled to the entry.
    // Only the last point moves, here to 4 m.
    EXPECT_EQ(Positions(Record(2).RestraintPoints), (std::vector<double>{0.0, 3.0, 4.0}));
    EXPECT_EQ(Positions(Record(3).RestraintPoints), (std::vector<double>{0.0, 3.0, 8.0}));
}

TEST_F(RestraintsPage, TheCountFieldResizesBetweenTheEndsAndRefusesFewerThanTwo) {
    Select({1});
    using namespace dlg::BendingRestraintsPage;
    EXPECT_TRUE(RunAlone(kTemplate, [&](TPropertySheet& sheet, TDialog& page) {
        page.UserSetText(Count, "4");
        // The typed count takes effect when the field loses the focus. Four restraints on 6 m
        // leave three equal spaces of 2 m.
        page.UserKillFocus(Count);
        EXPECT_EQ(Positions(Page(page).Restraints()), (std::vector<double>{0.0, 2.0, 4.0, 6.0}));
        page.UserSetText(Count, "1");
        page.UserKillFocus(Count);
        EXPECT_EQ(Messages(), std::vector<std::string>{"There must be at least two restraints"});
        // The refused text is replaced by the count still in force, so the field and the list
        // agree when OK follows.
        EXPECT_EQ(page.Item(Count).GetText(), "4");
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_EQ(Record(1).RestraintPoints.GetCount(), 4);
    EXPECT_EQ(Record(1).RestraintPoints.GetType(2, RestraintFlange::Top), RestraintType::Full);
}

TEST_F(RestraintsPage, DeleteWantsWholeRowsAndNeverTakesAnEnd) {
    Select({1});
    using namespace dlg::BendingRestraintsPage;
    EXPECT_TRUE(RunAlone(kTemplate, [&](TPropertySheet& sheet, TDialog& page) {
        TGridCore& grid = Page(page).Grid();
        // One cell of the first row is not a whole row, so Delete only gives its message.
        grid.Selection().SelectTableCell(1, 2);
        page.UserClick(Delete);
        EXPECT_EQ(Messages(), std::vector<std::string>{"Select entire row to delete restraint"});
        // With two restraints, both rows are ends. The first, the second and the two together are
        // tried, and the count must stay at 2 each time.
        for (auto [first, last] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{1, 2}}) {
            SelectRows(page, first, last);
            page.UserClick(Delete);
            EXPECT_EQ(page.Item(Count).GetText(), "2") << first << "-" << last;
        }
        SelectRows(page, 1, 1);
        page.UserClick(Insert);
        // After the insertion row 2 is an inner point, which Delete does remove, bringing the
        // count from 3 back to 2.
        SelectRows(page, 2, 2);
        page.UserClick(Delete);
        EXPECT_EQ(page.Item(Count).GetText(), "2");
        EXPECT_TRUE(sheet.PressOk());
    }));
}

TEST_F(RestraintsPage, ALongerEntryMovesTheLastPointAndKeepsTheInnerOnes) {
    TRestraintPointList& stored = Record(1).RestraintPoints;
    // The list is made for 5 m while the member is 6 m long, as if the member had been lengthened
    // after the restraints were stored.
    stored.Reset(5.0);
    stored.InsertPoint(2, RestraintType::Lateral, RestraintType::Partial, 2.0);
    // A load position the page has no entry for; it must show a valid choice instead.
    Record(1).LoadPosition = 7;
    Select({1});
    using namespace dlg::BendingRestraintsPage;
    EXPECT_TRUE(RunAlone(kTemplate, [&](TPropertySheet& sheet, TDialog& page) {
        EXPECT_EQ(Positions(Page(page).Restraints()), (std::vector<double>{0.0, 2.0, 6.0}));
        EXPECT_EQ(TComboBox(page, LoadHeight).GetSel(), 1) << "an unknown height reads as the shear centre";
        EXPECT_EQ(TComboBox(page, LoadHeight).GetText(2), "Top Flange");
        page.UserSelect(LoadHeight, 1);
        // L is the member's present 6 m and not the 5 m of the stored list: 6000 / 4 = 1500 mm, or
        // 1.5 m.
        page.UserSetText(Stiffener, "L/4");
        EXPECT_TRUE(sheet.PressOk());
    }));
    EXPECT_EQ(Record(1).LoadPosition, 2);
    EXPECT_NEAR(Record(1).StiffenerSpacing, 1.5, 1e-6);
    // The type given to the inner point above survives the change of length along with its
    // position.
    EXPECT_EQ(Record(1).RestraintPoints.GetType(2, RestraintFlange::Top), RestraintType::Lateral);
}

}  // namespace
}  // namespace bw::test
