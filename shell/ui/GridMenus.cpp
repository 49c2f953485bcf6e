/*
 * Loads the chosen pop-up and extends it in place; a failed load comes back as null.
 */
#include "shell/ui/GridMenus.h"

#include "shell/ui/MenuManager.h"

namespace bw {

QMenu* LoadGridMenu(TMenuManager& menus, const TGridContextMenu& choice, QWidget* parent) {
    QMenu* menu = menus.LoadPopup(choice.Menu, 1, parent);
    if (menu && choice.AppendFill) menus.AppendPopup(menu, gridmenu::kFill);
    return menu;
}

}  // namespace bw
