#pragma once
// The control bars of a frame: tool bars built from tool-bar resources, their
// docking, and the popup of a right click on a bar's caption that shows or hides
// the k-th bar with command first + k - 1, a row of the list's own for each bar made.
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <set>
#include <vector>

#include "document/CommandPart.h"
#include "shell/ui/MenuManager.h"

namespace bw {

class TBarList : public QObject, public TCommandPart {
    Q_OBJECT
public:
    TBarList(QMainWindow* owner, TMenuManager& menus, int toggleFirst, int toggleLast);

    // A new, empty bar; index is its 1-based number. False when the range of toggle
    // commands is used up.
    bool CreateBar(int& index);
    // The same for a bar of a class of its own, which the list takes over.
    bool AddBar(QToolBar* bar, int& index);
    // Fills bar `index` with the buttons of the tool-bar resource and takes its title.
    bool LoadBar(int index, int resource);
    void EnableDocking(int index, Qt::ToolBarAreas areas);
    void DockBar(int index, Qt::ToolBarArea area);
    void SetBarTitle(const QString& title, int index);
    void ShowBar(int index, bool show);

    int GetCount() const { return int(bars_.size()); }
    QToolBar* Bar(int index) const;

    // The caption popup: one checked item per bar.
    QMenu* CaptionPopup(QWidget* parent);

    // The bars docked along the top take as many rows as they need to show whole: a bar
    // that does not fit beside those before it starts a row of its own, and goes back
    // up when there is room again. Done after each change of the window's width and of
    // a bar's size or visibility.
    void WrapRows();
    // The rows begun for want of room joined again, so that a saved layout keeps only the
    // rows the user made.
    void UnwrapRows();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WrapRowsLater();

    QMainWindow* owner_;
    TMenuManager& menus_;
    int toggleFirst_, toggleLast_;
    std::vector<QToolBar*> bars_;
    // The bars that start a row because the row above was full.
    std::set<QToolBar*> wrapped_;
    bool wrapPending_ = false;
};

// The picture of a tool-bar button named in a resource.
QIcon ToolButtonImage(const QString& name);

}  // namespace bw
