/*
 * Creates, shows and hides grid and other windows, treating a null pointer as nothing to do.
 */
#include "tables/ui/WindowHelpers.h"

#include "tables/ui/BrowserGridWidget.h"

namespace bw {

TBrowserGridWidget* CreateAndShow(TGridCore* grid, QWidget* parent, int id) {
    if (!grid || !parent) return nullptr;
    auto* window = new TBrowserGridWidget(parent, grid);
    // An id of 7 gives the name control7, which findChild can look up.
    window->setObjectName(QStringLiteral("control%1").arg(id));
    window->show();
    return window;
}

void ShowWindowIfAny(QWidget* window) {
    if (window) window->show();
}

void HideWindowIfAny(QWidget* window) {
    if (window) window->hide();
}

}  // namespace bw
