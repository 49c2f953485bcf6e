/*
 * Turns the menu, accelerator and prompt tables into Qt menus whose actions carry a command number
 * as a property. MakeAction is where command actions are born: it wires them to the router and
 * registers them, so that later styles, images, accelerators and state updates can find them by
 * number. Menus are tracked as they are built, which lets them refresh before showing and lets
 * FindCommand search them. Accelerators bind to actions that already exist, so LoadAccelerators
 * has to come after the menus and bars are made. Qt parents own the actions and menus; the lists
 * here drop their pointers when those objects are destroyed.
 */
#include "shell/ui/MenuManager.h"

#include <algorithm>

namespace bw {

namespace {
constexpr const char* kCommandProperty = "bwCommand";
constexpr const char* kTagProperty = "bwListTag";

// Binary search, so the table must be sorted by ascending number. With entries 10, 20 and 30,
// looking for 25 lands on 30, fails the equality test and gives null, as does an empty table.
template <class T>
const T* FindByNumber(const T* table, int count, int number) {
    const T* end = table + count;
    const T* it = std::lower_bound(table, end, number, [](const T& e, int n) { return e.number < n; });
    return it != end && it->number == number ? it : nullptr;
}
}  // namespace

const res::MenuData* FindMenuResource(int number) { return FindByNumber(res::kMenus, res::kMenuCount, number); }
const res::ToolBarData* FindToolBarResource(int number) {
    return FindByNumber(res::kToolBars, res::kToolBarCount, number);
}
const res::AcceleratorTable* FindAcceleratorResource(int number) {
    return FindByNumber(res::kAcceleratorTables, res::kAcceleratorTableCount, number);
}

// The prompts must be sorted by command, since this too is a binary search.
std::string CommandPrompt(int command) {
    const res::PromptData* end = res::kPrompts + res::kPromptCount;
    const res::PromptData* it = std::lower_bound(res::kPrompts, end, command,
                                                 [](const res::PromptData& p, int c) { return p.command < c; });
    return it != end && it->command == command ? it->text : std::string();
}

// The text is split at its first tab: "Open\tCtrl+O" gives the label "Open" and the shortcut text
// "Ctrl+O". Text without a tab is all label, with an empty shortcut.
QString MenuLabel(const char* text) { return QString::fromUtf8(text).section(QLatin1Char('\t'), 0, 0); }
QString MenuShortcutText(const char* text) { return QString::fromUtf8(text).section(QLatin1Char('\t'), 1); }

// An unset property reads as 0, so separators and submenu entries count as having no command.
int CommandOf(const QAction* action) { return action ? action->property(kCommandProperty).toInt() : 0; }
int ItemTagOf(const QAction* action) { return action ? action->property(kTagProperty).toInt() : 0; }

TMenuManager::TMenuManager(const TCommandRouter& router, QObject* parent) : QObject(parent), router_(router) {}

QAction* TMenuManager::MakeAction(int command, const QString& text, QObject* parent) {
    auto* action = new QAction(text, parent);
    action->setProperty(kCommandProperty, command);
    // A prompt's first line is the status text, a second one the tool tip.
    const QString lines = QString::fromStdString(CommandPrompt(command));
    const QString prompt = lines.section(QLatin1Char('\n'), 0, 0);
    action->setStatusTip(prompt);
    if (lines.contains(QLatin1Char('\n'))) action->setToolTip(lines.section(QLatin1Char('\n'), 1));
    connect(action, &QAction::triggered, this, [this, command] { router_.Execute(command); });
    connect(action, &QAction::hovered, this, [this, prompt] { Q_EMIT PromptChanged(prompt); });
    // The first action made for a command stays the one ActionOf returns; later ones are reached
    // through all_.
    if (!actions_.contains(command)) actions_.insert(command, action);
    all_.append(action);
    Dress(action);
    // The action is already being torn down when this runs, so its pointer is only compared, and
    // the command comes from the capture.
    connect(action, &QObject::destroyed, this, [this, action, command] {
        all_.removeAll(action);
        if (actions_.value(command) == action) actions_.remove(command);
    });
    return action;
}

// Starts from a fresh font each time, so a style that no longer asks for bold also takes the
// earlier bold away. The icon is touched only when an image was registered.
void TMenuManager::Dress(QAction* action) const {
    const int command = CommandOf(action);
    const TMenuItemStyle style = CommandStyle(command);
    // Only what the style turns on: the rest of the font is the menu's.
    QFont font;
    if (style.bold) font.setBold(true);
    if (style.underline) font.setUnderline(true);
    if (style.italic) font.setItalic(true);
    action->setFont(font);
    if (images_.contains(command)) action->setIcon(images_.value(command));
}

// Storing the style serves items made later, which pick it up in MakeAction; the loop serves those
// already there.
void TMenuManager::SetCommandStyle(int command, const TMenuItemStyle& style) {
    styles_.insert(command, style);
    for (QAction* action : all_)
        if (CommandOf(action) == command) Dress(action);
}

void TMenuManager::SetCommandImage(int command, const QIcon& image) {
    images_.insert(command, image);
    for (QAction* action : all_)
        if (CommandOf(action) == command) Dress(action);
}

// Reads items up to the End that closes this popup, leaving the index just past it. The index is
// shared with the recursion: for Popup, Item, Popup, Item, End, Item, End a call starting at 1
// hands the inner popup 3, gets back 5, adds that item to the outer menu and returns with 7.
void TMenuManager::FillMenu(QMenu* menu, const res::MenuData& data, int& at) {
    while (at < data.count) {
        const res::MenuItemData& item = data.items[at++];
        switch (item.kind) {
            case res::MenuItemKind::End:
                return;
            case res::MenuItemKind::Separator:
                menu->addSeparator();
                break;
            case res::MenuItemKind::Item: {
                QAction* action = MakeAction(item.command, MenuLabel(item.text), menu);
                const QString keys = MenuShortcutText(item.text);
                if (!keys.isEmpty()) action->setShortcut(QKeySequence(keys));
                menu->addAction(action);
                break;
            }
            case res::MenuItemKind::Popup: {
                QMenu* sub = menu->addMenu(MenuLabel(item.text));
                Track(sub);
                FillMenu(sub, data, at);
                break;
            }
        }
    }
}

// Must precede filling the menu, so that an outer menu comes before its submenus in the search
// order of FindCommand.
void TMenuManager::Track(QMenu* menu) {
    menus_.append(menu);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
    connect(menu, &QObject::destroyed, this, [this, menu] { menus_.removeAll(menu); });
}

bool TMenuManager::LoadMenuBar(QMenuBar* bar, int resource) {
    const res::MenuData* data = FindMenuResource(resource);
    if (!data) return false;
    int at = 0;
    while (at < data->count) {
        const res::MenuItemData& item = data->items[at++];
        // FillMenu has consumed each popup with its End, so what is met here is top level;
        // anything but a popup is passed over.
        if (item.kind != res::MenuItemKind::Popup) continue;
        QMenu* menu = bar->addMenu(MenuLabel(item.text));
        Track(menu);
        FillMenu(menu, *data, at);
    }
    return true;
}

QMenu* TMenuManager::LoadPopup(int resource, int k, QWidget* parent, QString* title) {
    const res::MenuData* data = FindMenuResource(resource);
    if (!data || k < 1) return nullptr;
    int at = 0, popup = 0, depth = 0;
    while (at < data->count) {
        const res::MenuItemData& item = data->items[at++];
        if (item.kind == res::MenuItemKind::Popup) {
            // Only popups at depth 0 are counted. For k = 2, a popup nested in the first one
            // raises the depth to 2 and its End lowers it again, without using up a number.
            if (depth == 0 && ++popup == k) {
                auto* menu = new QMenu(MenuLabel(item.text), parent);
                Track(menu);
                FillMenu(menu, *data, at);
                if (title) *title = MenuLabel(item.text);
                return menu;
            }
            ++depth;
        } else if (item.kind == res::MenuItemKind::End) {
            --depth;
        }
    }
    return nullptr;
}

void TMenuManager::LoadAccelerators(int resource) {
    const res::AcceleratorTable* table = FindAcceleratorResource(resource);
    if (!table) return;
    for (int i = 0; i < table->count; ++i) {
        const res::AcceleratorData& entry = table->entries[i];
        QAction* action = ActionOf(entry.command);
        // A command without an action gets no accelerator from this pass.
        if (!action) continue;
        const QKeySequence key(QString::fromUtf8(entry.keys));
        // The table binds the key: an item of another command that names it only shows it,
        // since a key held by two actions reaches neither.
        for (QAction* other : all_) {
            if (CommandOf(other) == entry.command || !other->shortcuts().contains(key)) continue;
            QList<QKeySequence> others = other->shortcuts();
            others.removeAll(key);
            other->setShortcuts(others);
            if (!other->text().contains(QLatin1Char('\t')))
                other->setText(other->text() + QLatin1Char('\t') + key.toString(QKeySequence::NativeText));
        }
        // Keys the action already has stay in front, and the table's key is added behind them, so
        // several entries may serve one command.
        QList<QKeySequence> keys = action->shortcuts();
        if (!keys.contains(key)) keys.append(key);
        action->setShortcuts(keys);
    }
}

// The position counts separators and submenus too, as it indexes the menu's actions. On failure
// the two outputs are left untouched.
bool TMenuManager::FindCommand(int command, QMenu*& menu, int& position) const {
    for (QMenu* m : menus_) {
        const QList<QAction*> items = m->actions();
        for (int i = 0; i < items.size(); ++i) {
            if (CommandOf(items[i]) == command) {
                menu = m;
                position = i;
                return true;
            }
        }
    }
    return false;
}

bool TMenuManager::InsertList(const TMenuItemList& list, int anchorCommand, int offset) {
    QMenu* menu = nullptr;
    int position = 0;
    if (!FindCommand(anchorCommand, menu, position)) return false;
    const int tag = list.ItemTag();
    // A zero tag removes nothing, because the menu's own items also read as 0. Deleting an action
    // takes it out of the menu and, through its destroyed signal, out of the lists here.
    if (tag != 0) {
        for (QAction* item : menu->actions())
            if (ItemTagOf(item) == tag) delete item;
    }
    // The anchor moved when items before it went.
    FindCommand(anchorCommand, menu, position);
    const QList<QAction*> items = menu->actions();
    // With the anchor at 3, offset 1 and six items, the list goes in before item 4. An offset past
    // the end is cut to 6, where the null "before" makes insertAction append.
    const int at = std::clamp(position + offset, 0, int(items.size()));
    QAction* before = at < items.size() ? items[at] : nullptr;
    const int count = std::min(list.MaxMenuItems(), list.Count());
    // Separators take a position but no number: the items read 1, 2, 3 ... across them.
    int number = 0;
    for (int k = 1; k <= count; ++k) {
        TItemEntry entry;
        if (!list.GetItem(k, entry)) continue;
        QAction* item = nullptr;
        if (entry.separator) {
            item = new QAction(menu);
            item->setSeparator(true);
        } else {
            // The command follows the list index and the shown number follows the items made: for
            // A, separator, B, the last is shown as 2 but takes CommandOf(3).
            const int command = list.CommandOf(k);
            if (command == 0) continue;
            SetCommandStyle(command, entry.style);
            item = MakeAction(command, QString::fromStdString(list.MenuText(++number, entry.text)), menu);
        }
        item->setProperty(kTagProperty, tag);
        // Inserting before the same fixed action keeps the list in order.
        menu->insertAction(before, item);
    }
    UpdateMenu(menu);
    return true;
}

bool TMenuManager::AppendPopup(QMenu* menu, int resource) {
    const res::MenuData* data = FindMenuResource(resource);
    if (!menu || !data) return false;
    int at = 0;
    while (at < data->count && data->items[at].kind != res::MenuItemKind::Popup) ++at;
    // The index must step past the popup's own entry, or FillMenu would build a submenu instead of
    // adding its items directly.
    if (at == data->count) return false;
    ++at;  // into the first popup
    FillMenu(menu, *data, at);
    return true;
}

void TMenuManager::UpdateAction(QAction* action) {
    const int command = CommandOf(action);
    if (command == 0) return;
    const TCommandUI ui = router_.Update(command);
    action->setEnabled(ui.enabled);
    // An action becomes checkable the first time its command reports a check and stays so, letting
    // later updates clear the mark. setChecked does not emit triggered, so updating runs no
    // command.
    if (ui.checked && !action->isCheckable()) action->setCheckable(true);
    if (action->isCheckable()) action->setChecked(ui.checked);
    if (ui.hasText) action->setText(QString::fromStdString(ui.text));
}

void TMenuManager::UpdateMenu(QMenu* menu) {
    for (QAction* action : menu->actions())
        if (!action->menu()) UpdateAction(action);
}

void TMenuManager::UpdateAll() {
    // Walks a copy, so that actions made during an update do not disturb the loop.
    const QList<QAction*> actions = all_;
    for (QAction* action : actions) UpdateAction(action);
}

}  // namespace bw
