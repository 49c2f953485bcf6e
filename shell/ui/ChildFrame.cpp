/*
 * Wraps a model window's view in an inner main window, so that the view can have dockable tool
 * bars of its own inside an MDI child. The frame places, titles and activates that child, and the
 * view is given a pointer back to the frame.
 */
#include "shell/ui/ChildFrame.h"

#include <QMdiArea>

#include "resources/CommandIds.h"

namespace bw {

namespace {
// The caption popup of a model window's own bars.
class TInnerWindow : public QMainWindow {
public:
    // Takes the address of the frame's pointer because the bar list is built on this window and so
    // comes after it. Until then the pointer is null and no popup is offered.
    TInnerWindow(TBarList** bars, QWidget* parent) : QMainWindow(parent), bars_(bars) {}
    QMenu* createPopupMenu() override { return *bars_ && (*bars_)->GetCount() ? (*bars_)->CaptionPopup(this) : nullptr; }

private:
    TBarList** bars_;
};
}  // namespace

TChildFrame::TChildFrame(gmTView* view, const QString& title, TMenuManager& menus, QWidget* parent)
    : MdiChildWindow(parent), title_(title.toStdString()), view_(view), inner_(nullptr), bars_(nullptr) {
    view->SetMenus(&menus);
    inner_ = new TInnerWindow(&bars_, nullptr);
    inner_->setCentralWidget(view);
    bars_ = new TBarList(inner_, menus, cmd::ViewBarToggleFirst, cmd::ViewBarToggleLast);
    setWidget(inner_);
    setWindowTitle(title);
    // The frame and its view must outlive a close, as the window can be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    view->SetFrame(this);
}

int TChildFrame::AddToolBar(int resource) {
    int index = 0;
    // CreateBar fills in the index that the later calls use.
    if (!bars_->CreateBar(index) || !bars_->LoadBar(index, resource)) return -1;
    bars_->EnableDocking(index, Qt::AllToolBarAreas);
    bars_->DockBar(index, Qt::TopToolBarArea);
    return index;
}

void TChildFrame::ShowViewTitle(const std::string& title) {
    const QString caption = QString::fromStdString(title);
    // An unchanged caption is not set again.
    if (windowTitle() != caption) setWindowTitle(caption);
}

void TChildFrame::ApplyPlacement(const TLayoutPlacement& p) {
    Place(State(p.code), plat::qt::Rect{p.rect.left, p.rect.top, p.rect.right, p.rect.bottom});
}

TLayoutPlacement TChildFrame::CurrentPlacement() const {
    const plat::qt::Rect r = NormalRect();
    return TLayoutPlacement{int(CurrentState()), TIntRect{r.left, r.top, r.right, r.bottom}};
}

void TChildFrame::ActivateFrame() {
    // Restored first, so that the view can take the focus at the end.
    if (isMinimized()) showNormal();
    if (QMdiArea* area = mdiArea()) area->setActiveSubWindow(this);
    view_->setFocus();
}

bool TChildFrame::IsActiveFrame() const { return mdiArea() && mdiArea()->activeSubWindow() == this; }

}  // namespace bw
