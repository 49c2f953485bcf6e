#pragma once
// Tabbed dialogs: property pages collected in a sheet. A page asks its ApplyPage
// hook before it lets the user leave it and reloads itself when shown again.
#include <string>
#include <vector>

#include "controls/Dialog.h"

namespace bw {

class TPropertySheet;

class TPropertyPage : public TDialog {
public:
    explicit TPropertyPage(int templateId) : TDialog(templateId) {}
    TPropertyPage(int templateId, const TNumericsFormat& numbers) : TDialog(templateId, numbers) {}
    ~TPropertyPage() override;

    // Runs the page alone in a sheet of its own; true for OK.
    bool RunModal() override;
    bool OnInitDialog() override;
    // Activation: the first one opens the page, later ones reload and refill it.
    virtual bool OnSetActive();
    // Deactivation: reads the controls, then asks ApplyPage(1).
    virtual bool OnKillActive();
    // The sheet's OK, for every page that was opened once the page shown let itself be
    // left: the page writes what it edited; false keeps the sheet open.
    virtual bool OnApply() { return true; }
    bool WasOpened() const { return activated_; }

    TPropertySheet* Sheet() const { return sheet_; }
    int Index() const { return index_; }
    int RunningAlone() const { return runningAlone_; }

private:
    friend class TPropertySheet;
    TPropertySheet* sheet_ = nullptr;
    int index_ = 0;
    int runningAlone_ = 0;
    bool activated_ = false;
};

class TPropertySheet {
public:
    explicit TPropertySheet(const std::string& caption = {}) : caption_(caption) {}
    ~TPropertySheet();
    TPropertySheet(const TPropertySheet&) = delete;
    TPropertySheet& operator=(const TPropertySheet&) = delete;

    bool AddPage(TPropertyPage* page);
    void RemovePage(int n);
    TPropertyPage* GetPage(int n) const;
    int GetPageCount() const { return static_cast<int>(pages_.size()); }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }

    // Opens the sheet on page 1.
    void Start();
    // Switches to page n; false (and no switch) when the page shown refuses to be left.
    bool SetActivePage(int n);
    int ActivePage() const { return active_; }
    // OK: the page shown must agree to be left and every opened page to apply; then the
    // sheet ends with IDOK. A page that refuses to apply is shown and the sheet stays.
    bool PressOk();
    void PressCancel();
    bool IsEnded() const { return ended_; }
    int Result() const { return result_; }
    int DoModal();
    bool RunModal() { return DoModal() == kIdOk; }
    // The screen rectangle CenterOnView asked the sheet to open over; none: the owner.
    const std::optional<TIntRect>& CentreRequest() const { return centreOver_; }

private:
    friend void CenterOnView(TPropertySheet& sheet, const TDrawTarget& context);
    std::string caption_;
    std::optional<TIntRect> centreOver_;
    std::vector<TPropertyPage*> pages_;
    int active_ = 0;
    bool ended_ = false;
    int result_ = 0;
};

// Centres the sheet, which is no dialog, over the window the drawing context draws into.
void CenterOnView(TPropertySheet& sheet, const TDrawTarget& context);

}  // namespace bw
