/*
 * Fills and closes small choice dialogs that write the answer through a pointer given by the
 * caller, which may be null and must otherwise outlive the dialog. The list dialogs fill
 * themselves through the FillList hook during OnInitDialog and take list positions from 1, with 0
 * for no selection. TItemSourceDialog also reports the choice back to its source.
 */
#include "controls/SelectionDialogs.h"

#include "core/strings/StringLists.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

TGeneralSelectionDialog::TGeneralSelectionDialog(int* result, const std::string& caption, int mode)
    : TDialog(dlg::GeneralSelection::kTemplate), caption_(caption), result_(result), mode_(mode) {
    // Cleared at once, so closing the dialog without a choice leaves 0.
    if (result_) *result_ = 0;
}

bool TGeneralSelectionDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    SetTitle(caption_);
    if (mode_ == 1) Item(kIdOk).SetText(GetStrMenuText(texts::LibraryMessages::Delete));
    Item(dlg::GeneralSelection::Prompt).SetText(caption_);
    Item(dlg::GeneralSelection::Prompt).Show(false);
    FillList();
    TListBox list = GetList();
    // Runs after FillList, so a selection made there is kept; otherwise the first item is chosen.
    if (list.GetCurSel() == 0 && list.GetCount() >= 1) list.SetCurSel(1);
    Item(GetListId()).Show(true);
    UpdateData(0);
    return true;
}

void TGeneralSelectionDialog::OnOK() {
    const int chosen = GetList().GetCurSel();
    if (result_) *result_ = chosen;
    if (chosen == 0) return;  // nothing chosen: the dialog stays open
    EndDialog(kIdOk);
}

TDualOptionDialog::TDualOptionDialog(const std::string& caption, int* result)
    : TDialog(dlg::DualOption::kTemplate), caption_(caption), result_(result) {}

bool TDualOptionDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    SetTitle(caption_);
    // With no result pointer the second option starts checked.
    const bool first = result_ && *result_ != 0;
    Item(dlg::DualOption::First).SetCheck(first ? 1 : 0);
    Item(dlg::DualOption::Second).SetCheck(first ? 0 : 1);
    UpdateData(0);
    return true;
}

void TDualOptionDialog::OnOK() {
    UpdateData(1);
    if (result_) *result_ = Item(dlg::DualOption::First).GetCheck() ? 1 : 0;
    EndDialog(kIdOk);
}

TItemSourceDialog::TItemSourceDialog(TItemSource* source, int* result, const std::string& caption)
    : TGeneralSelectionDialog(result, caption, 0), source_(source) {}

void TItemSourceDialog::FillList() {
    if (!source_) return;
    const int count = source_->GetCount();
    entryOf_.clear();
    for (int i = 1; i <= count; ++i) {
        TItemEntry entry;
        if (!source_->GetEntry(i, entry)) continue;
        // An entry that could not be read leaves no item, so items and entries can
        // differ: remember which entry each item stands for.
        if (entry.separator) AddSeparator();
        else AddItem(entry.text);
        // Pushed once per list item. If entry 2 of 4 cannot be read, entryOf_ is {1, 3, 4}, and
        // choosing item 2 calls Choose(3) while the caller's result gets 2.
        entryOf_.push_back(i);
    }
}

void TItemSourceDialog::OnOK() {
    TListBox list = GetList();
    const int sel = list.GetCurSel();
    if (sel == 0) {
        // Unlike the base class, which stays open, OK with nothing selected cancels.
        TDialog::OnCancel();
        return;
    }
    const std::string text = list.GetText(sel);
    // Separators cannot be chosen; an entry whose own text is "-" counts as one too.
    if (text.empty() || text == kSeparator) return;
    TGeneralSelectionDialog::OnOK();
    // Items added through the TListSink calls get no place in entryOf_, so the size is tested
    // before indexing.
    if (source_ && sel <= static_cast<int>(entryOf_.size())) source_->Choose(entryOf_[sel - 1]);
}

}  // namespace bw
