#pragma once
// Dialogs that stay up while the program works, the progress and message windows,
// progress steps (status texts that are put back when the step ends) and the
// global progress manager.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "controls/BusyState.h"
#include "controls/Dialog.h"
#include "controls/ListControls.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

class TPathName;

// Command-update state handed to an update handler of a dialog control.
struct TCmdUI {
    int id = 0;
    bool enable = true;
    int check = -1;  // -1: leave as it is
};

class TUpdateDialog : public TDialog {
public:
    explicit TUpdateDialog(int templateId) : TDialog(templateId) {}
    bool OnInitDialog() override;
    void SetUpdateHandler(int id, std::function<void(TCmdUI&)> handler) { handlers_[id] = std::move(handler); }
    // Runs the handler of every button; with disableIfNoHandler a button without one
    // (other than OK and Cancel, which the base handles) is disabled.
    void UpdateDialogControls(int disableIfNoHandler);
    // The idle update: only on the first idle pass of a visible dialog.
    void UpdateControls(int idleCount, bool visible);

    int updateFlag = 1;

private:
    std::map<int, std::function<void(TCmdUI&)>> handlers_;
};

// Shown like a modal dialog (its owner disabled), but DoModal returns at once and the
// caller lets it handle its messages with Pump while it computes.
class TModelessUpdateDialog : public TUpdateDialog {
public:
    TModelessUpdateDialog(int templateId, int loopMode) : TUpdateDialog(templateId), loopMode_(loopMode) {}
    ~TModelessUpdateDialog() override;
    // Non-zero while the dialog is in its modal state; 0 (result code -1) when it
    // could not be made.
    int DoModal();
    int Pump();
    void EndLoop();
    bool IsShown() const { return shown_; }
    int ResultCode() const { return resultCode_; }

    // Host bookkeeping.
    void* hostData = nullptr;

private:
    int loopMode_;
    bool shown_ = false;
    int resultCode_ = 0;
};

class TPassiveProgressDialog : public TModelessUpdateDialog {
public:
    TPassiveProgressDialog(int templateId, int barId, int loopMode)
        : TModelessUpdateDialog(templateId, loopMode), barWindow_(*this, barId), bar_(&barWindow_) {}
    TProgressBar& Bar() { return bar_; }

private:
    TDialogBarWindow barWindow_;
    TProgressBar bar_;
};

class TProgressWindow : public TPassiveProgressDialog {
public:
    TProgressWindow(const std::string& title, const std::string& text, int total);
    bool OnInitDialog() override;
    void OnOK() override {}      // Enter does nothing
    void OnCancel() override;    // asks the operation to stop; the window stays
    void SetText(const std::string& text);
    const std::string& Text() const { return text_; }

private:
    std::string title_;
    std::string text_;
    int total_;
};

class TMessageWindow : public TModelessUpdateDialog {
public:
    explicit TMessageWindow(int loopMode) : TModelessUpdateDialog(dlg::Message::kTemplate, loopMode) {}
    bool OnInitDialog() override;
    void SetText(const std::string& text);
};

// --- progress steps -----------------------------------------------------------

class TProgressStep {
public:
    TProgressStep(const std::string& text, int usesMessageWindow);
    virtual ~TProgressStep();
    TProgressStep(const TProgressStep&) = delete;
    TProgressStep& operator=(const TProgressStep&) = delete;
    virtual void SetText(const std::string& text);
    virtual std::string GetText() const { return text_; }
    virtual void Update() = 0;
    virtual TProgressBar* GetBar() { return nullptr; }

protected:
    // Runs the bar up to its end in 20 increments before the step goes away.
    void RunBarToEnd();
    std::string savedStatus_;
    std::string text_;
    int usesMessageWindow_;
};

// Holds the wait cursor while it lives.
class TWaitCursorGuard {
public:
    TWaitCursorGuard();
    virtual ~TWaitCursorGuard();
    TWaitCursorGuard(const TWaitCursorGuard&) = delete;
    TWaitCursorGuard& operator=(const TWaitCursorGuard&) = delete;
    virtual void Restore();
};

class TCursorProgressStep : public TProgressStep {
public:
    TCursorProgressStep(const std::string& text, int usesMessageWindow) : TProgressStep(text, usesMessageWindow) {}
    void Update() override;

private:
    TWaitCursorGuard cursor_;
};

class TStatusBarProgress : public TCursorProgressStep {
public:
    explicit TStatusBarProgress(const std::string& text, int usesMessageWindow = 0);
    ~TStatusBarProgress() override;
    TProgressBar* GetBar() override { return &bar_; }
    // Shows the status bar's progress control with range 0..total.
    void ShowBar(int total);

private:
    class StatusWindow : public TProgressBar::Window {
    public:
        int ClientWidth() override;
        void SetWindowPos(int pos) override;
    };
    StatusWindow window_;
    TProgressBar bar_;
};

class TFileProgress : public TStatusBarProgress {
public:
    TFileProgress(const std::string& text, const TPathName& path, bool withName);
};

class TWindowProgress : public TCursorProgressStep {
public:
    TWindowProgress(const std::string& text, int usesMessageWindow = 0) : TCursorProgressStep(text, usesMessageWindow) {}
    ~TWindowProgress() override;
    // Creates and shows the progress window; false when it could not be made.
    bool OpenWindow(const std::string& title, int total);
    void SetText(const std::string& text) override;
    std::string GetText() const override;
    void Update() override;
    TProgressBar* GetBar() override { return window_ ? &window_->Bar() : nullptr; }
    TProgressWindow* Window() { return window_.get(); }

private:
    std::unique_ptr<TProgressWindow> window_;
};

class TBusyProgressStep : public TProgressStep {
public:
    TBusyProgressStep(const std::string& text, int kind, int usesMessageWindow)
        : TProgressStep(text, usesMessageWindow), busy_(kind) {}
    void Update() override;

private:
    TBusyScope busy_;
};

// Shows a text (list 403 item 2 "Please wait..." when empty) with the wait cursor;
// the previous status text comes back at the end.
class TStatusMessage : public TWaitCursorGuard {
public:
    explicit TStatusMessage(const std::string& text);
    ~TStatusMessage() override;
    void Restore() override;

private:
    std::string text_;
    std::string savedStatus_;
};

// --- the progress manager -----------------------------------------------------

void BeginProgress(const std::string& title, const std::string& text, int total);
void EndProgress();
int IsProgressActive();
void SetProgressPos(int position);
void StepProgress(int n);
void SetProgressRange(int total);
int GetProgressRange();
std::string GetProgressText();
void SetProgressText(const std::string& text);
void SetProgressWindowMode(int mode);
int GetProgressWindowMode();
int IsInteractive();
// The current step (nullptr when none) and whether it shows a window.
TProgressStep* CurrentProgressStep();
int ProgressWindowShown();
// The message window of the steps, nullptr when none is open.
TMessageWindow* CurrentMessageWindow();

// A long operation's progress window, inside the busy state of `busyKind`, for the length
// of a scope; the window's Cancel and Escape set the abort flag, which is clear when the
// scope ends. Abort flag at the start: kept from BeginBusy's poll only with
// `keepEarlyAbort` (an Escape pressed as the operation started).
class TProgressWindowScope {
public:
    TProgressWindowScope(int busyKind, const std::string& title, const std::string& text, int total,
                         bool keepEarlyAbort = false);
    ~TProgressWindowScope();
    TProgressWindowScope(const TProgressWindowScope&) = delete;
    TProgressWindowScope& operator=(const TProgressWindowScope&) = delete;
    // The abort test of the operation's loops: the window's messages, then Escape.
    static bool Poll();

private:
    int savedMode_;
    TBusyScope busy_;
};

// The thread priority seam: lowered while Control is held at the start of a progress.
class TThreadPriority {
public:
    virtual ~TThreadPriority() = default;
    // False when the priority cannot be changed (or cannot be raised back afterwards).
    virtual bool Lower(int& saved) = 0;
    virtual void Restore(int saved) = 0;
};
// Installs the seam (nullptr: none, the priority stays); returns the previous one.
TThreadPriority* SetThreadPrioritySeam(TThreadPriority* seam);

}  // namespace bw
