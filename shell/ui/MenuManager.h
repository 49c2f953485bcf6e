#pragma once
// Menus built from the compiled-in menu resources. Every item carries its command
// number; before a menu shows, and on idle, each item asks the command route how
// it should look, and choosing it sends the command along the route. Each command's
// items show its image (the tool-bar button's) beside the text, its text in the style
// registered for it (bold, underline, italic) and its accelerator right-aligned.
#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include "controls/MenuItemStyle.h"
#include "resources/MenuData.h"
#include "document/CommandRouting.h"
#include "document/MenuItemList.h"

namespace bw {

const res::MenuData* FindMenuResource(int number);
const res::ToolBarData* FindToolBarResource(int number);
const res::AcceleratorTable* FindAcceleratorResource(int number);
// The status-bar text of a command; empty when it has none.
std::string CommandPrompt(int command);

// The menu text without its accelerator part, and the accelerator part alone.
QString MenuLabel(const char* text);
QString MenuShortcutText(const char* text);

class TMenuManager : public QObject {
    Q_OBJECT
public:
    TMenuManager(const TCommandRouter& router, QObject* parent = nullptr);

    // Fills the bar with the popups of the menu resource; false when it is missing.
    bool LoadMenuBar(QMenuBar* bar, int resource);
    // Builds popup k (from 1) of the resource as a menu of its own; none when missing.
    QMenu* LoadPopup(int resource, int k, QWidget* parent, QString* title = nullptr);
    // Adds the accelerators of the table as shortcuts of the commands' actions.
    void LoadAccelerators(int resource);

    // The action of a command (the first one made); none when no item has it.
    QAction* ActionOf(int command) const { return actions_.value(command, nullptr); }
    // Runs the command along the route, as its menu item would.
    bool Execute(int command) const { return router_.Execute(command); }
    // A new action for a command (tool-bar buttons, generated items).
    QAction* MakeAction(int command, const QString& text, QObject* parent);
    // The menu that holds the command and the item's position in it.
    bool FindCommand(int command, QMenu*& menu, int& position) const;

    // Given to every item of the command, those there and those made later.
    void SetCommandStyle(int command, const TMenuItemStyle& style);
    // The default style when none was registered.
    TMenuItemStyle CommandStyle(int command) const { return styles_.value(command); }
    void SetCommandImage(int command, const QIcon& image);
    QIcon CommandImage(int command) const { return images_.value(command); }

    // Puts the list's items into the menu that holds the anchor command, at the
    // anchor's position plus the offset, after removing the items an earlier list
    // with the same tag put there; false when no menu holds the anchor.
    bool InsertList(const TMenuItemList& list, int anchorCommand, int offset);
    // Appends the items of popup 1 of the menu resource (separators included) to the
    // menu; false when the resource or its popup is missing.
    bool AppendPopup(QMenu* menu, int resource);

    // Asks the route for every action's look.
    void UpdateAll();
    void UpdateMenu(QMenu* menu);
    void UpdateAction(QAction* action);

Q_SIGNALS:
    // A command's status-bar text, when an item is hovered.
    void PromptChanged(const QString& text);

private:
    void FillMenu(QMenu* menu, const res::MenuData& data, int& at);
    void Track(QMenu* menu);
    // The command's style and image on the action.
    void Dress(QAction* action) const;

    const TCommandRouter& router_;
    QHash<int, QAction*> actions_;
    QList<QAction*> all_;
    QList<QMenu*> menus_;
    QHash<int, TMenuItemStyle> styles_;
    QHash<int, QIcon> images_;
};

// The command number an action carries; 0 for none.
int CommandOf(const QAction* action);
// The tag of an item a generated list put into a menu; 0 for the menu's own items.
int ItemTagOf(const QAction* action);

}  // namespace bw
