#pragma once
// The main window: menus, the standard tool bar, the status bar with its panes and
// progress control, and the MDI area holding the model windows.
#include <QMenu>
#include <memory>
#include <optional>

#include "platform/FileDialogs.h"
#include "platform/qt/QtPlatform.h"
#include "document/StatusBar.h"
#include "shell/ui/BarList.h"
#include "shell/ui/ChildFrame.h"
#include "shell/ui/MenuManager.h"

namespace bw {

class TAppBase;

class TMainFrame : public plat::qt::MainWindowBase,
                   public TStatusPanes,
                   public TCommandPart,
                   public plat::FileProgress {
    Q_OBJECT
public:
    static constexpr int kMainResource = 128;
    // The display switches' tool bar.
    static constexpr int kDisplayToolBar = 32011;
    // The selection tools with zoom, shrink, pan and fit.
    static constexpr int kSelectionToolBar = 30820;
    static constexpr int kProgressPaneWidth = 180;

    TMainFrame(TAppBase& app, const TCommandRouter& router);
    ~TMainFrame() override;

    TMenuManager& Menus() { return *menus_; }
    TBarList& Bars() { return *bars_; }

    // Adds a model window to the MDI area (shown, not yet placed).
    void AddChild(TChildFrame* child);
    TChildFrame* ActiveChild() const;
    // The MDI area's client rectangle.
    TIntRect MdiClientRect() const;
    // Places the model windows for layout n (0: the start-up tiling).
    void ApplyLayout(int layout);

    // The caption: the program's name and the model's title.
    // The title is the model's file title (empty while untitled), followed by the
    // program's name once; the window also knows the model's path. A maximised window's
    // name that the MDI area adds to it stays until the model's title changes.
    void ShowDocumentTitle(const std::string& title, const std::string& path);

    // Rebuilds the recent-file items of the File menu.
    void RefreshRecentFiles();

    // TStatusPanes
    std::string PaneText(int pane) const override;
    void SetPaneText(int pane, const std::string& text) override;
    void ShowProgress(bool show, int range) override;
    bool ProgressShown() const override;
    void StepProgress(long n) override;
    // plat::FileProgress
    void StepBy(long n) override { StepProgress(n); }

    // The frame's own rows (the Window menu, the tool and status bars, Exit), then its
    // bars' toggles.
    bool OnCommand(int command) override;
    bool OnUpdateCommand(int command, TCommandUI& ui) override;

    QMenu* createPopupMenu() override;

protected:
    bool QueryClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void DropFiles(const QStringList& paths) override;

private:
    TCommandTable Table();
    void ActiveChildChanged(QMdiSubWindow* window);

    TAppBase& app_;
    std::unique_ptr<TMenuManager> menus_;
    TBarList* bars_;
    plat::qt::StatusPanes* panes_;
    std::unique_ptr<plat::qt::StatusBarService> statusService_;
    std::unique_ptr<plat::ScopedService<plat::StatusBar>> statusScope_;
    QList<QAction*> recentItems_;
    TChildFrame* lastActive_ = nullptr;
    std::optional<QString> documentCaption_;  // the title last given, before the MDI area's additions
    bool placing_ = false;              // a layout is moving the windows, not the user
    bool followStartUpLayout_ = false;  // no window placed since the start-up tiling
};

}  // namespace bw
