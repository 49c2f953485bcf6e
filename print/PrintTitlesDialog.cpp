/*
 * Drives the dialog from one table of rows, so that filling, enabling and reading back go through
 * the same items and controls. OnInitDialog copies the items into the controls, and OnOK reads the
 * controls back before it closes the dialog. Combo box selections count from 1 like the offered
 * texts; 0 means that the text was typed.
 */
#include "print/PrintTitlesDialog.h"

#include "controls/ListControls.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {
namespace Ids = dlg::PrintTitles;

// Each item with its check box and the field beside it.
struct TTitleRow {
    TPrintTitles::Item item;
    int check;
    int field;
    // True for a combo box with offered texts, false for a plain text field.
    bool combo;
};
constexpr TTitleRow kRows[] = {
    {TPrintTitles::kTitle, Ids::TitleOn, Ids::Title, false},
    {TPrintTitles::kDate, Ids::DateOn, Ids::Date, true},
    {TPrintTitles::kVersion, Ids::VersionOn, Ids::Version, true},
    {TPrintTitles::kPageNumber, Ids::PageOn, Ids::Page, true},
    {TPrintTitles::kFileName, Ids::FileNameOn, Ids::FileName, true},
    {TPrintTitles::kFooter, Ids::FooterOn, Ids::Footer, false},
};
}  // namespace

void FillTitleCombo(TPrintTitleItem& item, TComboBox& combo) {
    const int offered = item.CountChoices();
    // The correction is written to the item itself: with 3 offered texts a selection of 5 becomes
    // 1, while 0, the user's own text, stays.
    if (item.selected < 0 || item.selected > offered) item.selected = 1;
    combo.Reset();
    for (int k = 1; k <= offered; ++k) combo.Add(item.texts[static_cast<size_t>(k)]);
    if (item.selected > 0)
        combo.SetSel(item.selected);
    else
        combo.SetEditText(item.texts[0]);
}

void ReadTitleCombo(TPrintTitleItem& item, const TComboBox& combo) {
    // Typing exactly an offered text selects that text, since SetText looks for it first.
    if (combo.GetSel() == 0)
        item.SetText(combo.GetEditText());
    else
        item.SetSelected(combo.GetSel());
}

TPrintTitlesDialog::TPrintTitlesDialog(const TPrintTitles& items) : TDialog(Ids::kTemplate), items_(items) {}

bool TPrintTitlesDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    for (const TTitleRow& row : kRows) {
        TPrintTitleItem& item = items_.ItemAt(row.item);
        if (row.combo) {
            TComboBox combo(*this, row.field);
            FillTitleCombo(item, combo);
        } else {
            Item(row.field).SetText(item.GetText());
        }
        // An enabled item without text starts unchecked, and OK stores it as disabled unless the
        // user checks it.
        Item(row.check).SetCheck(item.IsActive() ? 1 : 0);
    }
    // Must follow the loop, as it reads the check boxes set there.
    EnableFields();
    return true;
}

void TPrintTitlesDialog::EnableFields() {
    for (const TTitleRow& row : kRows) Item(row.field).Enable(Item(row.check).GetCheck() == 1);
}

void TPrintTitlesDialog::OnCommand(int id) {
    for (const TTitleRow& row : kRows)
        if (id == row.check) {
            EnableFields();
            return;
        }
    TDialog::OnCommand(id);
}

void TPrintTitlesDialog::OnOK() {
    // Fields of unchecked rows are read as well, so switching an item off keeps its text.
    for (const TTitleRow& row : kRows) {
        TPrintTitleItem& item = items_.ItemAt(row.item);
        if (row.combo)
            ReadTitleCombo(item, TComboBox(*this, row.field));
        else
            item.SetText(Item(row.field).GetText());
        item.enabled = Item(row.check).GetCheck() == 1 ? 1 : 0;
    }
    EndDialog(kIdOk);
}

}  // namespace bw
