#include "shell/ui/MainFrame.h"

#include <QWindowStateChangeEvent>
#include <QMenuBar>
#include <QStatusBar>

#include "core/strings/StringLists.h"
#include "platform/SystemInfo.h"
#include "resources/StringIds.h"
#include "resources/CommandIds.h"
#include "shell/ui/Application.h"
#include "views/ViewList.h"

namespace bw {

namespace {
constexpr int kTitlePaneWidth = 220;
constexpr int kStartUpLayout = 0;

// Minimised, maximised or restored; a window's becoming active changes its state too.
bool ShownStateChanged(QObject* window, QEvent* event) {
    if (event->type() != QEvent::WindowStateChange || !window->isWidgetType()) return false;
    const Qt::WindowStates shown = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    return (change->oldState() & shown) != (static_cast<QWidget*>(window)->windowState() & shown);
}
}  // namespace

TMainFrame::TMainFrame(TAppBase& app, const TCommandRouter& router)
    : app_(app), menus_(std::make_unique<TMenuManager>(router)) {
    setObjectName(QStringLiteral("mainFrame"));
    menus_->LoadMenuBar(menuBar(), kMainResource);

    bars_ = new TBarList(this, *menus_, cmd::MainBarToggleFirst, cmd::MainBarToggleLast);
    for (const int resource : {kMainResource, kDisplayToolBar, kSelectionToolBar}) {
        int index = 0;
        if (bars_->CreateBar(index) && bars_->LoadBar(index, resource)) {
            bars_->EnableDocking(index, Qt::AllToolBarAreas);
            bars_->DockBar(index, Qt::TopToolBarArea);
        }
    }
    // After the bars: some accelerators reach commands that only a button offers.
    menus_->LoadAccelerators(kMainResource);
    AddCommands(Table());

    panes_ = new plat::qt::StatusPanes(statusBar(), {200, kTitlePaneWidth});
    panes_->SetText(0, QString::fromStdString(GetStrMenuText(texts::Shell::Ready)));
    connect(menus_.get(), &TMenuManager::PromptChanged, this, [this](const QString& prompt) {
        panes_->SetText(0, prompt.isEmpty() ? QString::fromStdString(GetStrMenuText(texts::Shell::Ready)) : prompt);
    });

    QMenu* fileMenu = nullptr;
    int position = 0;
    if (menus_->FindCommand(cmd::RecentFileFirst, fileMenu, position))
        connect(fileMenu, &QMenu::aboutToShow, this, [this] { RefreshRecentFiles(); });
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToHide, this,
                [this] { panes_->SetText(0, QString::fromStdString(GetStrMenuText(texts::Shell::Ready))); });

    connect(MdiArea(), &QMdiArea::subWindowActivated, this, &TMainFrame::ActiveChildChanged);
    MdiArea()->viewport()->installEventFilter(this);
    SetStatusPanes(this);
    statusService_ = std::make_unique<plat::qt::StatusBarService>(*panes_);
    statusScope_ = std::make_unique<plat::ScopedService<plat::StatusBar>>(*statusService_);
}

TMainFrame::~TMainFrame() {
    // The base class closes the window and its children after this body: the slot must
    // not run on a frame that is half destroyed.
    disconnect(MdiArea(), nullptr, this, nullptr);
    statusScope_.reset();
    if (CurrentStatusPanes() == this) SetStatusPanes(nullptr);
}

void TMainFrame::AddChild(TChildFrame* child) {
    MdiArea()->addSubWindow(child);
    child->show();
    child->installEventFilter(this);
}

TChildFrame* TMainFrame::ActiveChild() const { return qobject_cast<TChildFrame*>(MdiArea()->activeSubWindow()); }

TIntRect TMainFrame::MdiClientRect() const {
    const plat::qt::Rect r = ClientRect();
    return TIntRect{r.left, r.top, r.right, r.bottom};
}

void TMainFrame::ApplyLayout(int layout) {
    TViewList& list = ApplicationViewList();
    placing_ = true;
    list.ApplyLayout(layout, MdiClientRect(), plat::GetSystemInfo().minimisedHeight);
    placing_ = false;
    followStartUpLayout_ = layout == kStartUpLayout;
    // The window the user works in must be one the layout shows: the active one
    // when it still is, else the first shown in creation order.
    TChildFrame* active = ActiveChild();
    if (active && !active->isMinimized()) return;
    for (QMdiSubWindow* window : MdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        auto* child = qobject_cast<TChildFrame*>(window);
        if (child && !child->isMinimized()) {
            list.Activate(child->View()->WindowKind());
            return;
        }
    }
}

bool TMainFrame::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == MdiArea()->viewport()) {
        // The window system may size the main window after it was shown (or the user
        // does): the start-up tiling fills the area until a window is placed otherwise.
        if (type == QEvent::Resize && followStartUpLayout_) ApplyLayout(kStartUpLayout);
    } else if (!placing_ && (type == QEvent::Move || type == QEvent::Resize || ShownStateChanged(watched, event))) {
        followStartUpLayout_ = false;
    }
    return MainWindowBase::eventFilter(watched, event);
}

void TMainFrame::ShowDocumentTitle(const std::string& title, const std::string& path) {
    // The window system adds the program's name (the application's display name) itself.
    const QString caption = QString::fromStdString(title), file = QString::fromStdString(path);
    if (windowFilePath() != file) setWindowFilePath(file);
    // Compared with the title given, not the one shown: a maximised window adds its own
    // name to the shown one, and setting it back each idle pass would never end.
    if (documentCaption_ == caption) return;
    documentCaption_ = caption;
    setWindowTitle(caption);
}

void TMainFrame::ActiveChildChanged(QMdiSubWindow* window) {
    auto* child = qobject_cast<TChildFrame*>(window);
    // Focus moving out of the MDI area (a menu, a dialog) reports no window: keep the active one.
    if (!child || child == lastActive_) return;
    if (lastActive_) lastActive_->View()->Deactivate();
    lastActive_ = child;
    child->View()->Activate();
}

void TMainFrame::RefreshRecentFiles() {
    QMenu* fileMenu = nullptr;
    int position = 0;
    if (!menus_->FindCommand(cmd::RecentFileFirst, fileMenu, position)) return;
    for (QAction* item : recentItems_) delete item;
    recentItems_.clear();
    const TRecentFileList& recent = app_.RecentFiles();
    // The first entry is the resource's own item; the others follow it.
    QAction* before = position + 1 < fileMenu->actions().size() ? fileMenu->actions()[position + 1] : nullptr;
    for (int i = 2; i <= recent.GetCount(); ++i) {
        QAction* item = menus_->MakeAction(cmd::RecentFileFirst + i - 1, {}, fileMenu);
        fileMenu->insertAction(before, item);
        recentItems_.append(item);
    }
    menus_->UpdateMenu(fileMenu);
}

std::string TMainFrame::PaneText(int pane) const { return panes_->Text(pane).toStdString(); }
void TMainFrame::SetPaneText(int pane, const std::string& text) { panes_->SetText(pane, QString::fromStdString(text)); }
void TMainFrame::ShowProgress(bool show, int range) { panes_->ShowProgress(show, range, kProgressPaneWidth); }
bool TMainFrame::ProgressShown() const { return panes_->ProgressShown(); }
void TMainFrame::StepProgress(long n) { panes_->Step(n); }

TCommandTable TMainFrame::Table() {
    TCommandTable rows;
    for (int layout = 1; layout <= cmd::LayoutLast - cmd::LayoutFirst + 1; ++layout)
        rows.push_back({cmd::LayoutFirst + layout - 1, [this, layout] { ApplyLayout(layout); }, {}});
    // Each window kind's item brings its window up, checked while it is the active one.
    for (int kind = 1; kind <= cmd::ShowWindowLast - cmd::ShowWindowFirst + 1; ++kind)
        rows.push_back({cmd::ShowWindowFirst + kind - 1, [kind] { ApplicationViewList().Activate(kind); },
                        [kind](TCommandUI& ui) {
                            ui.Enable(ApplicationViewList().ViewOfKind(kind) != nullptr);
                            ui.SetCheck(ApplicationViewList().ActiveKind() == kind);
                        }});
    const auto shownToggle = [](int command, std::function<QWidget*()> bar) {
        return TCommandRow{command,
                           [bar] {
                               if (QWidget* shown = bar()) shown->setVisible(shown->isHidden());
                           },
                           [bar](TCommandUI& ui) { ui.SetCheck(bar() && !bar()->isHidden()); }};
    };
    rows.push_back(shownToggle(cmd::ViewToolBar, [this] { return bars_->Bar(1); }));
    rows.push_back(shownToggle(cmd::ViewStatusBar, [this] { return statusBar(); }));
    rows.push_back({cmd::AppExit, [this] { close(); }, {}});
    return rows;
}

bool TMainFrame::OnCommand(int command) { return TCommandPart::OnCommand(command) || bars_->OnCommand(command); }

bool TMainFrame::OnUpdateCommand(int command, TCommandUI& ui) {
    return TCommandPart::OnUpdateCommand(command, ui) || bars_->OnUpdateCommand(command, ui);
}

QMenu* TMainFrame::createPopupMenu() { return bars_->CaptionPopup(this); }

bool TMainFrame::QueryClose() { return app_.QueryQuit(); }

void TMainFrame::DropFiles(const QStringList& paths) {
    activateWindow();
    for (const QString& path : paths) app_.OpenFileByPath(path.toStdString());
}

}  // namespace bw
