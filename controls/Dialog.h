#pragma once
// The common dialog base. A dialog is built from its template resource into a
// table of control states; its rules work on that table by control id, so they
// run the same with a window on screen (a view attached) and without one.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/geometry/PlaneGeometry.h"
#include "core/numbers/NumberFormat.h"
#include "core/settings/IntRect.h"
#include "platform/Service.h"
#include "resources/dialogs/DialogData.h"

namespace bw {

class TDrawTarget;
class TControlWindow;

enum class TControlKind {
    None = 0,
    Static = res::kCtlStatic,
    Edit = res::kCtlEdit,
    Button = res::kCtlButton,
    Radio = res::kCtlRadio,
    Check = res::kCtlCheck,
    Group = res::kCtlGroup,
    ListBox = res::kCtlListBox,
    Combo = res::kCtlCombo,
    Progress = res::kCtlProgress,
    User = res::kCtlUser,
};

// Standard button ids.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdHelp = 9;
constexpr int kIdApply = 12321;

// The state of one control. Lists keep their items here; index fields are 0-based.
struct TControlState {
    int id = 0;
    TControlKind kind = TControlKind::None;
    std::string text;
    unsigned flags = 0;  // res::DialogControlFlag bits
    bool enabled = true;
    bool visible = true;
    int check = 0;                   // buttons: 0 off, 1 on, 2 indeterminate
    bool threeState = false;         // check boxes: clicks go through state 2 too
    std::vector<std::string> items;  // lists and combo boxes
    int curSel = -1;                 // the selected (single) or caret (multi) item; -1 none
    std::vector<char> selected;      // multiple-selection lists: one flag per item
    int maxVisible = 0;              // combo boxes: items the drop-down shows at once
    int barPos = 0;                  // progress controls: window position 0..2000
    TIntRect rect;                   // screen rectangle when no view tells otherwise
    const res::DialogControl* source = nullptr;
    // The object that took the control over (a picture button, an own control); the
    // user's actions and the check state go to it first.
    TControlWindow* window = nullptr;

    bool Has(unsigned flag) const { return (flags & flag) != 0; }
};

class TDialog;

// The window side of a dialog (Qt widgets, or nothing in tests). The dialog tells it
// what changed; it tells the dialog what the user did through TDialog::User*.
class TDialogView {
public:
    virtual ~TDialogView() = default;
    virtual void ControlChanged(int id) = 0;
    // Repaints control id, or the whole dialog for 0.
    virtual void Repaint(int id) = 0;
    // Paints what waits to be painted of control id now.
    virtual void UpdateControl(int id) = 0;
    // An object took control id over, or gave it back.
    virtual void ControlAttached(int id) = 0;
    // A control was added after the dialog was built.
    virtual void ControlAdded(int id) = 0;
    virtual void TitleChanged() = 0;
    virtual void FocusControl(int id, bool selectAll) = 0;
    // Screen rectangles; false when the view cannot tell.
    virtual bool GetControlRect(int id, TIntRect& rect) = 0;
    virtual void SetControlRect(int id, const TIntRect& rect) = 0;
    // The screen point of the dialog's client origin.
    virtual TIntPoint ClientOrigin() = 0;
    virtual int ControlClientWidth(int id) = 0;
    // Places the dialog's window over the middle of the screen rectangle.
    virtual void CentreOver(const TIntRect& screenRect) = 0;
    virtual void Closed() = 0;
};

// Safe access to one control by id: every operation does nothing and returns an
// empty value when the dialog has no such control. Returned by value, so two
// proxies in one expression name their own controls.
class TControlProxy {
public:
    TControlProxy(TDialog* dialog, int id) : dialog_(dialog), id_(id) {}
    void Invalidate() const;
    // Paints what waits to be painted now.
    void Update() const;
    TIntRect GetRect() const;
    void SetRect(const TIntRect& rect) const;
    // The same in the dialog's client coordinates.
    TIntRect GetClientRect() const;
    void SetClientRect(const TIntRect& rect) const;
    // True when the control was enabled before.
    bool Enable(bool on) const;
    bool IsEnabled() const;
    void Show(bool on) const;
    bool IsVisible() const;
    void SetFocus() const;
    std::string GetText() const;
    void SetText(const std::string& text) const;
    void FocusAndSelectAll() const;
    bool Exists() const;
    int GetCheck() const;
    // Goes to the button that took the control over, when there is one.
    void SetCheck(int check) const;

private:
    TControlState* State() const;
    TDialog* dialog_;
    int id_;
};

// The interface every dialog and property page offers to the rest of the program.
class TDialogInterface {
public:
    virtual ~TDialogInterface() = default;
    virtual const TDialog& GetWindow() const = 0;
    virtual TDialog& GetWindow() = 0;
    virtual bool RunModal() = 0;
    virtual bool ApplyPage(int save) = 0;
    virtual void ReloadPage() = 0;
    virtual int GetMainControlId() { return 0; }

    TControlProxy Item(int id);
    TControlProxy Item(int id) const;
    std::string GetTitle() const;
    void SetTitle(const std::string& title);
    void Invalidate();
    bool UpdateData(int save);
    void InitControls(int, int) {}
    void SwapControlRects(int id1, int id2);
    void OffsetControl(int id, int dx, int dy);
};

class TDataExchange {
public:
    TDataExchange(TDialog& dialog, bool save) : dialog(dialog), save(save) {}
    // Marks the exchange failed with the focus to go to control id.
    void Fail(int id);
    TDialog& dialog;
    const bool save;
    bool failed = false;
    int failedId = 0;
};

void DDX_Text(TDataExchange& dx, int id, std::string& value);
void DDX_Check(TDataExchange& dx, int id, int& value);
// value = 0-based number of the checked radio of the group starting at firstId; -1 none.
void DDX_Radio(TDataExchange& dx, int firstId, int& value);
// Integer text with the range check (own message, list 7100 item 1).
void DDX_Int(TDataExchange& dx, int id, int& value, int minimum, int maximum);
bool DDV_MinMaxInt(TDataExchange& dx, int id, long long value, int minimum, int maximum);
bool DDV_MinMaxDouble(TDataExchange& dx, int id, double value, double minimum, double maximum);

// Runs dialogs: the Qt host shows windows; the headless host hands each dialog to a
// script that plays the user.
class TPropertySheet;
class TModelessUpdateDialog;
class TDialogHosts {
public:
    virtual ~TDialogHosts() = default;
    // Opens the dialog, lets the user work and returns its result (1 OK, 2 Cancel, -1 failed).
    virtual int RunModal(TDialog& dialog) = 0;
    virtual int RunSheet(TPropertySheet& sheet) = 0;
    // Shows a modeless dialog with its owner disabled; false when it could not be made.
    virtual bool OpenModeless(TModelessUpdateDialog& dialog) = 0;
    // One pass of message handling for the dialog (loop mode 1 all, 0 keys and paints only).
    virtual void PumpModeless(TModelessUpdateDialog& dialog, int loopMode) = 0;
    // Hides it, enables and activates the owner again.
    virtual void CloseModeless(TModelessUpdateDialog& dialog) = 0;
};

class TDialog : public TDialogInterface {
public:
    explicit TDialog(int templateId);
    // A dialog that writes numbers in its fields writes them in its document's format.
    TDialog(int templateId, const TNumericsFormat& numbers);
    ~TDialog() override;
    TDialog(const TDialog&) = delete;
    TDialog& operator=(const TDialog&) = delete;

    const TDialog& GetWindow() const override { return *this; }
    TDialog& GetWindow() override { return *this; }
    bool RunModal() override;
    bool ApplyPage(int) override { return true; }
    void ReloadPage() override {}

    int TemplateId() const { return templateId_; }
    // The number format the fields are written in: the default one for a dialog not given
    // its document's.
    const TNumericsFormat& Numbers() const { return *numbers_; }
    const res::DialogTemplate* Template() const { return template_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // Builds the controls from the template (once) and runs OnInitDialog (once).
    // False when the template does not exist.
    bool Open();
    bool IsOpen() const { return opened_; }

    // The rules. OnOK reads the controls and closes with OK when they are valid.
    virtual bool OnInitDialog() { return true; }
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnCommand(int id);
    virtual void OnEditChange(int) {}
    virtual void OnSelChange(int) {}
    // The user moved the focus out of control id.
    virtual void OnKillFocus(int) {}
    // The user double-clicked an entry of list id (it is selected by then).
    virtual void OnDoubleClick(int) {}
    virtual void DoDataExchange(TDataExchange&) {}

    void EndDialog(int result);
    bool IsEnded() const { return ended_; }
    int Result() const { return result_; }
    // Back to open and running (a dialog run again after it ended).
    void Restart() {
        ended_ = false;
        result_ = 0;
    }

    // What the user does (from the view, or from a test).
    void UserSetText(int id, const std::string& text);
    void UserSelect(int id, int index);  // 0-based; -1 none
    void UserSetSelected(int id, int index, bool on);
    void UserClick(int id);
    // The user moved the focus away from control id (to another control of the dialog).
    void UserKillFocus(int id);
    // The left mouse button went down on a push button (the click follows on release).
    void UserPress(int id);
    void UserDoubleClick(int id);
    void UserOk() { UserClick(kIdOk); }
    void UserCancel() { UserClick(kIdCancel); }

    TControlState* FindControl(int id);
    const TControlState* FindControl(int id) const;
    std::vector<TControlState>& Controls() { return controls_; }
    const std::vector<TControlState>& Controls() const { return controls_; }
    void NotifyChanged(int id);
    // Makes push button id the one that Return presses.
    void SetDefaultButton(int id);
    // Checks radio button id and unchecks the other radio buttons of its group.
    void CheckRadioInGroup(int id);
    // The ids of the radio buttons of id's group in their order; empty for no radio button.
    std::vector<int> RadioGroupOf(int id) const;
    // Adds a control after the dialog was built; false when the id is taken.
    bool AddControl(const TControlState& control);
    void FocusControl(int id, bool selectAll);
    int FocusedId() const { return focusId_; }

    void SetView(TDialogView* view) { view_ = view; }
    TDialogView* View() const { return view_; }

    // Centres the dialog over the window the drawing context draws into (at once when
    // it shows, otherwise when it opens).
    void CenterOn(const TDrawTarget& context);
    // The screen rectangle asked for by CenterOn; none: over the owner.
    const std::optional<TIntRect>& CentreRequest() const { return centreOver_; }

private:
    void Build();

    int templateId_;
    const TNumericsFormat* numbers_;
    const res::DialogTemplate* template_ = nullptr;
    std::string caption_;
    std::vector<TControlState> controls_;
    bool built_ = false;
    bool opened_ = false;
    bool ended_ = false;
    int result_ = 0;
    int focusId_ = 0;
    TDialogView* view_ = nullptr;
    std::optional<TIntRect> centreOver_;
};

}  // namespace bw

template <>
bw::TDialogHosts& plat::ServiceSlot<bw::TDialogHosts>::Fallback();

namespace bw {

inline TDialogHosts& CurrentDialogHosts() { return plat::ServiceSlot<TDialogHosts>::Get(); }

// The headless host: each modal run opens the dialog and calls the next script; a run
// without a script, or a script that leaves the dialog open, ends as Cancel.
class THeadlessDialogHosts : public TDialogHosts {
public:
    using Script = std::function<void(TDialog&)>;
    using SheetScript = std::function<void(TPropertySheet&)>;
    int RunModal(TDialog& dialog) override;
    int RunSheet(TPropertySheet& sheet) override;
    bool OpenModeless(TModelessUpdateDialog& dialog) override;
    void PumpModeless(TModelessUpdateDialog& dialog, int loopMode) override;
    void CloseModeless(TModelessUpdateDialog& dialog) override;

    void QueueScript(Script script) { scripts_.push_back(std::move(script)); }
    void QueueSheetScript(SheetScript script) { sheetScripts_.push_back(std::move(script)); }
    // Runs on every pump of a modeless dialog (the user acting while it is up).
    std::function<void(TModelessUpdateDialog&)> onPump;

    bool ownerEnabled = true;
    int modalRuns = 0;
    int pumps = 0;
    int modelessOpen = 0;

private:
    std::vector<Script> scripts_;
    std::vector<SheetScript> sheetScripts_;
};

}  // namespace bw
