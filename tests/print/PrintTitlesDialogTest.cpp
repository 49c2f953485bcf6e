// The Printing Titles dialog driven by control id: what it shows of the items, which
// fields a check box switches, and what OK and Cancel hand back.
#include <gtest/gtest.h>

#include "controls/ListControls.h"
#include "print/PrintTitlesDialog.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/ControlsFixture.h"

namespace bw {
namespace {

using PrintTitlesDialogs = test::ControlsTest;
namespace Ids = dlg::PrintTitles;

// Puts the items in different states for the dialog: title, date and page number are on with a
// text, the version has a text but is off, and the file name keeps its defaults with nothing
// offered.
TPrintTitles PageTwoOfFive() {
    TPrintTitles items;
    TPrintTitleItem& title = items.ItemAt(TPrintTitles::kTitle);
    title.AddChoice("Portal frame");
    TPrintTitleItem& page = items.ItemAt(TPrintTitles::kPageNumber);
    for (const char* text : {"Page 2", "Page 2 of 5", "Page __"}) page.AddChoice(text);
    // Offered texts count from 1, since text 0 is the user's own; 2 is therefore "Page 2 of 5".
    page.selected = 2;
    items.ItemAt(TPrintTitles::kDate).AddChoice("01/30/27");
    // Enabled, but with nothing to print.
    items.ItemAt(TPrintTitles::kFooter).enabled = 1;
    items.ItemAt(TPrintTitles::kVersion).enabled = 0;
    items.ItemAt(TPrintTitles::kVersion).AddChoice("Braceworks Version 7.06");
    return items;
}

TEST_F(PrintTitlesDialogs, ShowsTheSelectedTextsAndChecksOnlyActiveItems) {
    TPrintTitlesDialog dialog(PageTwoOfFive());
    Run(dialog, [](TDialog& d) {
        EXPECT_EQ(d.Item(Ids::Title).GetText(), "Portal frame");
        TComboBox page(d, Ids::Page);
        EXPECT_EQ(page.GetCount(), 3);
        EXPECT_EQ(page.GetSel(), 2);
        const struct {
            int check, field;
            bool on;
        } rows[] = {
            {Ids::TitleOn, Ids::Title, true},     {Ids::DateOn, Ids::Date, true},
            {Ids::VersionOn, Ids::Version, false}, {Ids::PageOn, Ids::Page, true},
            {Ids::FileNameOn, Ids::FileName, false},  // nothing offered
            {Ids::FooterOn, Ids::Footer, false},   // enabled but empty
        };
        // One flag serves both checks: a field is enabled exactly when its box is checked, and a
        // box starts checked only if its item is switched on and has a text.
        for (const auto& row : rows) {
            EXPECT_EQ(d.Item(row.check).GetCheck(), row.on ? 1 : 0) << row.check;
            EXPECT_EQ(d.Item(row.field).IsEnabled(), row.on) << row.field;
        }
        // The clicks go both ways, one box being turned on and one off, and the field must follow
        // at once, before the dialog closes.
        d.UserClick(Ids::FooterOn);
        EXPECT_TRUE(d.Item(Ids::Footer).IsEnabled());
        d.UserClick(Ids::TitleOn);
        EXPECT_FALSE(d.Item(Ids::Title).IsEnabled());
        d.UserCancel();
    });
    EXPECT_EQ(dialog.Result(), kIdCancel);
}

TEST_F(PrintTitlesDialogs, OkTakesTypedAndChosenTextsAndTheChecks) {
    TPrintTitlesDialog dialog(PageTwoOfFive());
    const int result = Run(dialog, [](TDialog& d) {
        d.UserSetText(Ids::Title, "Braced building");
        d.UserClick(Ids::FooterOn);
        d.UserSetText(Ids::Footer, "Checked by the engineer");
        d.UserSelect(Ids::Page, 0);  // "Page 2"
        TComboBox(d, Ids::Date).SetEditText("the thirtieth");
        d.UserClick(Ids::VersionOn);
        d.UserOk();
    });
    ASSERT_EQ(result, kIdOk);
    const TPrintTitles& items = dialog.Items();
    // The typed title matches no offered text, so it becomes the item's own text and the selection
    // moves to 0.
    EXPECT_EQ(items.GetTitleItem().selected, 0);
    EXPECT_EQ(items.GetTitleItem().GetText(), "Braced building");
    EXPECT_TRUE(items.GetFooterItem().IsActive());
    EXPECT_EQ(items.GetFooterItem().GetText(), "Checked by the engineer");
    // Row 0 of the list is offered text 1, because text 0 is kept for what the user types.
    EXPECT_EQ(items.GetPageNumberItem().selected, 1);
    EXPECT_EQ(items.GetDateItem().GetText(), "the thirtieth");
    EXPECT_TRUE(items.GetVersionItem().IsActive());
    // The file name item came in switched on but empty, so its box was unchecked; OK writes the
    // box back, which turns the item off.
    EXPECT_EQ(items.GetFileNameItem().enabled, 0);
}

TEST_F(PrintTitlesDialogs, TypingAnOfferedTitleSelectsIt) {
    TPrintTitlesDialog dialog(PageTwoOfFive());
    Run(dialog, [](TDialog& d) {
        d.UserSetText(Ids::Title, "Portal frame");
        // Typed into the edit field rather than picked from the list, yet matched against the
        // offered texts all the same.
        TComboBox(d, Ids::Page).SetEditText("Page 2 of 5");
        d.UserOk();
    });
    EXPECT_EQ(dialog.Items().GetTitleItem().selected, 1);
    // Text 0 stays empty: a title that matches an offer is not stored a second time as the user's
    // own.
    EXPECT_EQ(dialog.Items().GetTitleItem().texts[0], "");
    EXPECT_EQ(dialog.Items().GetPageNumberItem().selected, 2);
}

}  // namespace
}  // namespace bw
