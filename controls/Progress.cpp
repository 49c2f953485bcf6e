/*
 * Shows how far long work has come, in the status bar or in a window, and keeps the open dialogs
 * responding while the caller computes. The caller brackets its work with BeginProgress and
 * EndProgress; in between, the progress functions act on the one step that gManager owns and do
 * nothing when there is none. The window mode at the time of BeginProgress decides which kind of
 * step is made. Steps can also be made directly and nested: each puts back the status text it
 * found, so they must end in reverse order. Nothing here runs on its own: windows handle their
 * messages only when something pumps them. The state is global and has no locking.
 */
#include "controls/Progress.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <utility>

#include "core/files/PathName.h"
#include "core/strings/StringLists.h"
#include "platform/BusyInput.h"
#include "platform/KeyState.h"
#include "platform/StatusBar.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {

constexpr int kStatusPaneWidth = 180;
const std::string kDefaultProgressText;

// savedPriority means something only while lowered is true. windowShown is set only once a
// progress window has opened.
struct TProgressManager {
    int windowShown = 0;
    std::unique_ptr<TProgressStep> current;
    bool lowered = false;
    int savedPriority = 0;
};

TProgressManager gManager;
int gProgressWindowMode = 0;
int gStepCounter = 0;
int gMessageWindowDepth = 0;
std::unique_ptr<TMessageWindow> gMessageWindow;
// Not owned: the installed object must stay alive until another one, or nullptr, replaces it.
TThreadPriority* gPriority = nullptr;

// All steps share one message window. The step count at opening marks the step that owns it; a
// nested step finds the window open and leaves the mark alone. When the dialog cannot run, the
// steps go on without a window.
void OpenMessageWindow() {
    if (gMessageWindow) return;
    gMessageWindowDepth = gStepCounter;
    auto window = std::make_unique<TMessageWindow>(gProgressWindowMode);
    if (!window->DoModal()) return;
    gMessageWindow = std::move(window);
}

void RefreshMessageWindow() {
    if (gMessageWindow) gMessageWindow->Pump();
}

// Closes only for the step that opened the window. Opened at count 2, it survives the end of a
// step at count 3. This needs the destructor of TProgressStep to call here before it lowers the
// count.
void CloseMessageWindow() {
    if (!gMessageWindow || gStepCounter != gMessageWindowDepth) return;
    gMessageWindow->EndLoop();
    gMessageWindow.reset();
}

}  // namespace

// --- update dialogs -----------------------------------------------------------

bool TUpdateDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    UpdateDialogControls(updateFlag != 0);
    return true;
}

void TUpdateDialog::UpdateDialogControls(int disableIfNoHandler) {
    for (TControlState& c : Controls()) {
        if (c.kind != TControlKind::Button && c.kind != TControlKind::Check && c.kind != TControlKind::Radio) continue;
        auto h = handlers_.find(c.id);
        if (h != handlers_.end()) {
            // The handler starts from the present enabled state and a check of -1, so one that
            // changes nothing leaves the control as it was.
            TCmdUI ui{c.id, c.enabled, -1};
            h->second(ui);
            Item(c.id).Enable(ui.enable);
            if (ui.check >= 0) Item(c.id).SetCheck(ui.check);
        } else if (disableIfNoHandler && c.id != kIdOk && c.id != kIdCancel && c.id < 0xF000) {
            Item(c.id).Enable(false);
        }
    }
}

void TUpdateDialog::UpdateControls(int idleCount, bool visible) {
    if (idleCount == 0 && visible) UpdateDialogControls(updateFlag);
}

// Takes the dialog from its host before the object goes, since the host was handed a reference to
// it.
TModelessUpdateDialog::~TModelessUpdateDialog() { EndLoop(); }

int TModelessUpdateDialog::DoModal() {
    if (!Template()) {
        resultCode_ = -1;
        return 0;
    }
    Restart();
    if (!CurrentDialogHosts().OpenModeless(*this)) {
        resultCode_ = -1;
        EndLoop();
        return 0;
    }
    shown_ = true;
    // The dialog can end while it is being opened. The result is then 0 although shown_ stays true
    // until EndLoop.
    if (IsEnded()) return 0;
    return Pump();
}

int TModelessUpdateDialog::Pump() {
    if (shown_) CurrentDialogHosts().PumpModeless(*this, loopMode_);
    return shown_ && !IsEnded();
}

// Clearing shown_ first makes a repeated call harmless: the host is asked to close once for each
// opening.
void TModelessUpdateDialog::EndLoop() {
    if (!shown_) return;
    shown_ = false;
    CurrentDialogHosts().CloseModeless(*this);
}

TProgressWindow::TProgressWindow(const std::string& title, const std::string& text, int total)
    : TPassiveProgressDialog(dlg::Progress::kTemplate, dlg::Progress::Bar, 1), title_(title), text_(text), total_(total) {}

bool TProgressWindow::OnInitDialog() {
    TUpdateDialog::OnInitDialog();
    SetTitle(title_);
    Bar().SetRange(0, total_);
    Item(dlg::Progress::Text).SetText(text_);
    FocusControl(dlg::Progress::Bar, false);
    return true;
}

// Only raises the flag; the running operation has to test it and stop by itself.
void TProgressWindow::OnCancel() { SetAborted(1); }

void TProgressWindow::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    Item(dlg::Progress::Text).SetText(text);
    // Pumped at once, so that the new text can appear while the caller is still computing.
    Pump();
}

bool TMessageWindow::OnInitDialog() {
    TUpdateDialog::OnInitDialog();
    Item(dlg::Message::Text).SetText(kDefaultProgressText);
    InitControls(1, 1);
    return true;
}

void TMessageWindow::SetText(const std::string& text) { Item(dlg::Message::Text).SetText(text); }

// --- progress steps -----------------------------------------------------------

TProgressStep::TProgressStep(const std::string& text, int usesMessageWindow) : usesMessageWindow_(usesMessageWindow) {
    // Counted before the message window opens, because OpenMessageWindow records this count as the
    // owner's.
    ++gStepCounter;
    savedStatus_ = plat::CurrentStatusBar().GetText();
    // Starts as the text already in the status bar, so SetText does nothing when the step's text
    // is the same.
    text_ = savedStatus_;
    if (usesMessageWindow_) OpenMessageWindow();
    TProgressStep::SetText(text);
}

TProgressStep::~TProgressStep() {
    if (usesMessageWindow_) {
        CloseMessageWindow();
        usesMessageWindow_ = 0;
    }
    plat::CurrentStatusBar().SetText(savedStatus_);
    --gStepCounter;
}

void TProgressStep::SetText(const std::string& text) {
    if (text == text_) return;
    plat::CurrentStatusBar().SetText(text);
    if (usesMessageWindow_ && gMessageWindow) {
        gMessageWindow->SetText(text);
        gMessageWindow->Pump();
    }
    text_ = text;
}

// Call it from the destructor of the class that has the bar: GetBar and Update are virtual, and in
// the base destructor they would no longer reach that class.
void TProgressStep::RunBarToEnd() {
    TProgressBar* bar = GetBar();
    if (!bar) return;
    int low = 0, high = 0;
    bar->GetRange(low, high);
    // A twentieth of what is left: range 0..1000 at position 400 gives steps of 30. With fewer
    // than 20 units left the division gives 0 and the bar stays where it is.
    const int increment = (high - low - bar->GetPos()) / 20;
    if (increment < 1) return;
    bar->SetStep(increment);
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        bar->StepBy(bar->GetStep());
        Update();
    }
}

TWaitCursorGuard::TWaitCursorGuard() { plat::CurrentBusyInput().BeginWaitCursor(); }
TWaitCursorGuard::~TWaitCursorGuard() { plat::CurrentBusyInput().EndWaitCursor(); }
void TWaitCursorGuard::Restore() { plat::CurrentBusyInput().RestoreWaitCursor(); }

void TCursorProgressStep::Update() { RefreshMessageWindow(); }

int TStatusBarProgress::StatusWindow::ClientWidth() { return plat::CurrentStatusBar().ProgressClientWidth(); }
void TStatusBarProgress::StatusWindow::SetWindowPos(int pos) { plat::CurrentStatusBar().SetProgressWindowPos(pos); }

TStatusBarProgress::TStatusBarProgress(const std::string& text, int usesMessageWindow)
    : TCursorProgressStep(text, usesMessageWindow), bar_(&window_) {
    AddStatusProgressObject(1);
}

TStatusBarProgress::~TStatusBarProgress() {
    plat::StatusBar& status = plat::CurrentStatusBar();
    if (status.IsProgressShown()) {
        // Runs while the control is still visible; hiding it first would leave the final steps
        // unseen.
        RunBarToEnd();
        status.ShowProgress(false);
    }
    AddStatusProgressObject(-1);
}

// Range and position are set before the control is shown, so it does not appear with the fill of
// an earlier operation. Without a progress control, or with a total of 0 or less, the step shows
// its text alone.
void TStatusBarProgress::ShowBar(int total) {
    plat::StatusBar& status = plat::CurrentStatusBar();
    if (!status.HasProgress() || total <= 0) return;
    status.SetProgressPaneWidth(kStatusPaneWidth);
    bar_.SetRange(0, total);
    bar_.SetPos(0);
    status.SetProgressWindowPos(0);
    status.ShowProgress(true);
}

TFileProgress::TFileProgress(const std::string& text, const TPathName& path, bool withName)
    : TStatusBarProgress(kDefaultProgressText) {
    std::string shown = text;
    if (withName) SubstitutePlaceholders(shown, path.GetPath());
    SetText(shown);
    std::error_code ec;
    // The error code form does not throw: a file that is missing or cannot be measured, like an
    // empty one, just gets no bar.
    const auto size = std::filesystem::file_size(path.GetPath(), ec);
    // A range wider than an int is shown in kilobytes rather than wrapped.
    if (!ec && size > 0) ShowBar(size > 0x7FFFFFFFull ? static_cast<int>(size / 1024) : static_cast<int>(size));
}

TWindowProgress::~TWindowProgress() {
    if (window_) {
        RunBarToEnd();
        window_->EndLoop();
        window_.reset();
    }
}

bool TWindowProgress::OpenWindow(const std::string& title, int total) {
    // The base GetText is named on purpose: window_ is still empty here, so the virtual one would
    // not return the text given to the constructor.
    window_ = std::make_unique<TProgressWindow>(title, TProgressStep::GetText(), total);
    // A window that was shown but has already ended is kept; only one that never came up counts as
    // a failure.
    if (!window_->DoModal() && !window_->IsShown()) {
        window_.reset();
        return false;
    }
    return true;
}

void TWindowProgress::SetText(const std::string& text) {
    if (window_) window_->SetText(text);
}

std::string TWindowProgress::GetText() const { return window_ ? window_->Text() : kDefaultProgressText; }

void TWindowProgress::Update() {
    RefreshMessageWindow();
    if (window_) window_->Pump();
}

void TBusyProgressStep::Update() {
    RefreshMessageWindow();
    busy_.Poll();
}

TStatusMessage::TStatusMessage(const std::string& text)
    : text_(text.empty() ? GetStrMenuText(texts::ShortCaptions::PleaseWait) : text) {
    savedStatus_ = plat::CurrentStatusBar().GetText();
    // Writes text_, not the argument, which may be empty.
    plat::CurrentStatusBar().SetText(text_);
}

TStatusMessage::~TStatusMessage() { plat::CurrentStatusBar().SetText(savedStatus_); }

void TStatusMessage::Restore() {
    TWaitCursorGuard::Restore();
    plat::CurrentStatusBar().SetText(text_);
}

// --- progress manager ---------------------------------------------------------

namespace {
// Cleared before the busy state's first poll, so that the poll sees only a new Escape.
int ModeWithAbortCleared() {
    SetAborted(0);
    return GetProgressWindowMode();
}
}  // namespace

TProgressWindowScope::TProgressWindowScope(int busyKind, const std::string& title, const std::string& text,
                                           int total, bool keepEarlyAbort)
    : savedMode_(ModeWithAbortCleared()), busy_(busyKind) {
    // The flag was cleared before busy_ was made, as savedMode_ is declared first. Whatever is set
    // now came from the start of the busy state, and it is dropped unless the caller wants it.
    if (!keepEarlyAbort) SetAborted(0);
    SetProgressWindowMode(1);
    BeginProgress(title, text, std::max(total, 1));
}

TProgressWindowScope::~TProgressWindowScope() {
    EndProgress();
    SetProgressWindowMode(savedMode_);
    SetAborted(0);
}

// The step can be missing when its window could not be opened; Escape is still polled then.
bool TProgressWindowScope::Poll() {
    if (TProgressStep* step = CurrentProgressStep()) step->Update();
    PumpProgress();
    return IsAborted() != 0;
}

TThreadPriority* SetThreadPrioritySeam(TThreadPriority* seam) { return std::exchange(gPriority, seam); }

// Only one progress runs at a time: a call made while one is active is ignored, its title, text
// and total included.
void BeginProgress(const std::string& title, const std::string& text, int total) {
    if (gManager.current) return;
    if (!gManager.lowered && gPriority && plat::CurrentKeyState().IsDown(plat::Key::Control))
        gManager.lowered = gPriority->Lower(gManager.savedPriority);
    if (gProgressWindowMode) {
        auto step = std::make_unique<TWindowProgress>(text);
        // On failure no step is installed, and the later calls for position and text do nothing.
        if (!step->OpenWindow(title, total)) return;
        gManager.windowShown = 1;
        gManager.current = std::move(step);
    } else {
        auto step = std::make_unique<TStatusBarProgress>(text);
        if (total > 0) step->ShowBar(total);
        BeginBusyQuietly(0);
        gManager.current = std::move(step);
    }
}

void EndProgress() {
    // Done before the test for a step, because BeginProgress can lower the priority and then fail
    // to open its window.
    if (gManager.lowered) {
        if (gPriority) gPriority->Restore(gManager.savedPriority);
        gManager.lowered = false;
    }
    if (!gManager.current) return;
    gManager.windowShown = 0;
    if (BusyState().active) EndBusyQuietly();
    gManager.current.reset();
}

int IsProgressActive() { return gManager.current != nullptr; }

void SetProgressPos(int position) {
    if (!gManager.current) return;
    TProgressBar* bar = gManager.current->GetBar();
    if (!bar || bar->GetPos() == position) return;
    // Pumps only when SetPos returns true, which spares a tight loop the cost of an update on each
    // call.
    if (bar->SetPos(position)) gManager.current->Update();
}

void StepProgress(int n) {
    if (!gManager.current) return;
    if (TProgressBar* bar = gManager.current->GetBar()) SetProgressPos(bar->GetPos() + n);
}

void SetProgressRange(int total) {
    if (!gManager.current) return;
    TProgressBar* bar = gManager.current->GetBar();
    if (!bar) return;
    int low = 0, high = 0;
    bar->GetRange(low, high);
    // Compares the width of the range, not its ends: a range of 10..110 already counts as a total
    // of 100.
    if (total == high - low) return;
    bar->SetRange(0, total);
    gManager.current->Update();
}

int GetProgressRange() {
    if (!gManager.current || !gManager.current->GetBar()) return 0;
    int low = 0, high = 0;
    gManager.current->GetBar()->GetRange(low, high);
    return high - low;
}

std::string GetProgressText() { return gManager.current ? gManager.current->GetText() : kDefaultProgressText; }

void SetProgressText(const std::string& text) {
    if (gManager.current) gManager.current->SetText(text);
}

void SetProgressWindowMode(int mode) { gProgressWindowMode = mode; }
int GetProgressWindowMode() { return gProgressWindowMode; }

// Window mode counts as interactive even during busy work or an active progress; otherwise either
// of them makes the result 0.
int IsInteractive() {
    return (!BusyState().active && !gManager.current) || gProgressWindowMode;
}

TProgressStep* CurrentProgressStep() { return gManager.current.get(); }
int ProgressWindowShown() { return gManager.windowShown; }
TMessageWindow* CurrentMessageWindow() { return gMessageWindow.get(); }

}  // namespace bw
