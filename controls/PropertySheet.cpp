/*
 * Runs a set of dialog pages as one sheet, where a page is known by its 1-based number and 0 means
 * that no page is shown. The sheet holds plain pointers and owns no page: a page's destructor
 * takes it out of its sheet, and the sheet's destructor clears the back pointers, so either may go
 * first. Start shows page 1, SetActivePage switches, and PressOk or PressCancel records the
 * result.
 */
#include "controls/PropertySheet.h"

#include "graphics/DrawTarget.h"

namespace bw {

TPropertyPage::~TPropertyPage() {
    if (sheet_) {
        for (int n = 1; n <= sheet_->GetPageCount(); ++n)
            if (sheet_->GetPage(n) == this) {
                sheet_->RemovePage(n);
                break;
            }
    }
}

bool TPropertyPage::RunModal() {
    TPropertySheet sheet;
    sheet.AddPage(this);
    // Set only after AddPage, which clears the flag.
    runningAlone_ = 1;
    const bool ok = sheet.RunModal();
    runningAlone_ = 0;
    return ok;
}

bool TPropertyPage::OnInitDialog() {
    TDialog::OnInitDialog();
    if (sheet_ && index_ > 0 && runningAlone_) sheet_->SetCaption(Caption());
    // A template that also serves as a stand-alone dialog keeps its buttons out of the sheet.
    for (int id : {kIdOk, kIdCancel, kIdApply, kIdHelp}) {
        Item(id).Show(false);
        Item(id).Enable(false);
    }
    return true;
}

bool TPropertyPage::OnSetActive() {
    if (!activated_) {
        activated_ = true;
        return Open();
    }
    ReloadPage();
    UpdateData(0);
    return true;
}

bool TPropertyPage::OnKillActive() {
    if (!UpdateData(1)) return false;
    return ApplyPage(1);
}

TPropertySheet::~TPropertySheet() {
    for (TPropertyPage* page : pages_) {
        page->sheet_ = nullptr;
        page->index_ = 0;
        page->runningAlone_ = 0;
    }
}

bool TPropertySheet::AddPage(TPropertyPage* page) {
    if (!page) return false;
    pages_.push_back(page);
    page->sheet_ = this;
    page->index_ = static_cast<int>(pages_.size());
    page->runningAlone_ = 0;
    return true;
}

void TPropertySheet::RemovePage(int n) {
    if (n < 1 || n > GetPageCount()) return;
    TPropertyPage* page = pages_[n - 1];
    page->sheet_ = nullptr;
    page->index_ = 0;
    page->runningAlone_ = 0;
    pages_.erase(pages_.begin() + (n - 1));
    for (size_t i = 0; i < pages_.size(); ++i) pages_[i]->index_ = static_cast<int>(i) + 1;
    // With page 3 shown, removing page 1 makes it page 2, while removing page 3 itself leaves 0,
    // with no OnKillActive call.
    if (active_ == n) active_ = 0;
    else if (active_ > n) --active_;
}

TPropertyPage* TPropertySheet::GetPage(int n) const {
    return n >= 1 && n <= GetPageCount() ? pages_[n - 1] : nullptr;
}

void TPropertySheet::Start() {
    ended_ = false;
    result_ = 0;
    active_ = 0;
    if (!pages_.empty() && pages_[0]->OnSetActive()) active_ = 1;
}

bool TPropertySheet::SetActivePage(int n) {
    // Asking for the page already shown succeeds without calling its hooks.
    if (n < 1 || n > GetPageCount() || n == active_) return n == active_;
    if (TPropertyPage* shown = GetPage(active_); shown && !shown->OnKillActive()) return false;
    if (!pages_[n - 1]->OnSetActive()) return false;
    active_ = n;
    return true;
}

bool TPropertySheet::PressOk() {
    if (TPropertyPage* shown = GetPage(active_); shown && !shown->OnKillActive()) return false;
    for (int n = 1; n <= GetPageCount(); ++n) {
        TPropertyPage* page = pages_[n - 1];
        if (!page->WasOpened() || page->OnApply()) continue;
        // If page 1 is shown and page 3 refuses, page 3 becomes the active one and ended_ stays
        // false. Pages before it have applied by then, and the next PressOk asks them again.
        if (n != active_ && page->OnSetActive()) active_ = n;
        return false;
    }
    ended_ = true;
    result_ = kIdOk;
    return true;
}

void TPropertySheet::PressCancel() {
    // No page is asked, so a page cannot hold up a cancel.
    ended_ = true;
    result_ = kIdCancel;
}

int TPropertySheet::DoModal() { return CurrentDialogHosts().RunSheet(*this); }

void CenterOnView(TPropertySheet& sheet, const TDrawTarget& context) { sheet.centreOver_ = ScreenRectOfClient(context); }

}  // namespace bw
