#pragma once
// The Qt implementations of the platform interfaces, installed at start-up, and the
// window-system pieces the program's frames stand on: the main window with its MDI
// area, child windows that minimise when closed, a status bar of text panes with a
// progress control, and the idle hook.
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QProgressBar>
#include <QSet>
#include <QStatusBar>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/StatusBar.h"
#include "platform/KeyState.h"
#include "platform/MessageBox.h"
#include "platform/SystemInfo.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtLocaleFormats.h"
#include "platform/qt/QtPrinting.h"
#include "platform/qt/QtShellOpen.h"

namespace plat::qt {

class QtMessageBoxes : public MessageBoxes {
public:
    Answer Show(const MessageRequest& request) override;
};

// Modifiers come from the window system; other keys from the key events seen
// by the application.
class QtKeyState : public QObject, public KeyState {
    Q_OBJECT
public:
    QtKeyState();
    bool IsDown(int keyCode) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<int> down_;
};

// Regional settings from the system locale, metrics from the style and the screen.
class QtSystemQueries : public SystemQueries {
public:
    TSystemInfo Read() const override;
};

class QtClipboard : public Clipboard {
public:
    bool SetText(const std::string& text) override;
    bool GetText(std::string& text) const override;
    // As "image/svg+xml", and as "image/png" with the decoded image beside it.
    bool SetPicture(const std::string& svg, const std::string& png) override;
};

class QtWaitCursor : public WaitCursor {
public:
    void Begin() override;
    void End() override;

private:
    int depth_ = 0;
};

// Installs the Qt implementations for the life of the object.
class QtPlatform {
public:
    QtPlatform();
    ~QtPlatform();

private:
    QtMessageBoxes boxes_;
    QtKeyState keys_;
    QtSystemQueries system_;
    QtClipboard clipboard_;
    QtWaitCursor waitCursor_;
    QtFileDialogs fileDialogs_;
    QtShellOpen shellOpen_;
    QtPageSetup pageSetup_;
    QtLocaleFormats localeFormats_;
    ScopedService<MessageBoxes> boxesScope_;
    ScopedService<KeyState> keysScope_;
    ScopedService<SystemQueries> systemScope_;
    ScopedService<Clipboard> clipboardScope_;
    ScopedService<WaitCursor> waitCursorScope_;
    ScopedService<FileDialogs> fileDialogsScope_;
    ScopedService<ShellOpen> shellOpenScope_;
    ScopedService<PageSetupService> pageSetupScope_;
    ScopedService<LocaleFormats> localeFormatsScope_;
};

// Runs the handler each time the event loop has emptied its queue and is about to wait.
class IdleHook : public QObject {
    Q_OBJECT
public:
    explicit IdleHook(std::function<void()> handler, QObject* parent = nullptr);

private:
    std::function<void()> handler_;
    bool running_ = false;
};

// A rectangle in the program's form (left, top, right, bottom; right and bottom outside).
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
QRect ToQRect(const Rect& r);
Rect FromQRect(const QRect& r);

// A child window of the MDI area. Closing it only minimises it; it keeps the
// rectangle it had when last shown normally.
class MdiChildWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    enum State { Minimised = 0, Maximised = 1, Normal = 2 };
    explicit MdiChildWindow(QWidget* parent = nullptr);

    // Shows the window in that state; a minimised window returns to `rect` when shown.
    void Place(State state, const Rect& rect);
    State CurrentState() const;
    Rect NormalRect() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RememberNormal();
    QRect normal_;
};

// The main window: an MDI area in the middle, dropped files handed on, and the
// close asked of the program first.
class MainWindowBase : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindowBase(QWidget* parent = nullptr);
    QMdiArea* MdiArea() const { return mdi_; }
    // The MDI area's rectangle in its own coordinates.
    Rect ClientRect() const;

protected:
    // True when the window may close (the program asked and saved what it must).
    virtual bool QueryClose() { return true; }
    virtual void DropFiles(const QStringList& paths) { (void)paths; }

    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QMdiArea* mdi_;
};

// Text panes (pane 0 stretches) and a progress control on a status bar.
class StatusPanes : public QObject {
    Q_OBJECT
public:
    StatusPanes(QStatusBar* bar, const std::vector<int>& paneWidths);
    int PaneCount() const { return int(panes_.size()); }
    QString Text(int pane) const;
    // Shows the text and repaints at once.
    void SetText(int pane, const QString& text);
    // Shows the control with range 0..n at position 0, or hides it; nothing when
    // already in that state.
    void ShowProgress(bool show, int range, int width);
    bool ProgressShown() const { return shown_; }
    void Step(long n);
    QProgressBar* Progress() const { return progress_; }

private:
    QStatusBar* bar_;
    std::vector<QLabel*> panes_;
    QProgressBar* progress_;
    bool shown_ = false;
};

// The status bar as the progress services see it: pane 0 and the progress control,
// whose position runs over the window range 0..2000.
class StatusBarService : public StatusBar {
public:
    static constexpr int kWindowRange = 2000;
    explicit StatusBarService(StatusPanes& panes) : panes_(panes) {}
    std::string GetText() const override { return panes_.Text(0).toStdString(); }
    void SetText(const std::string& text) override { panes_.SetText(0, QString::fromStdString(text)); }
    bool HasProgress() const override { return true; }
    void SetProgressPaneWidth(int pixels) override { width_ = pixels; }
    void ShowProgress(bool show) override { panes_.ShowProgress(show, kWindowRange, width_); }
    bool IsProgressShown() const override { return panes_.ProgressShown(); }
    int ProgressClientWidth() const override;
    void SetProgressWindowPos(int pos) override;

private:
    StatusPanes& panes_;
    int width_ = 180;
};

}  // namespace plat::qt
