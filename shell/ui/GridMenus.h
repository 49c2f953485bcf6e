#pragma once
// The grid's pop-up menu, built from its menu resources for a sheet window's host.
#include "tables/grid/GridCommands.h"

class QMenu;
class QWidget;

namespace bw {

class TMenuManager;

// The first pop-up of the chosen menu, with the fill items appended when they are offered;
// none when the resource is missing.
QMenu* LoadGridMenu(TMenuManager& menus, const TGridContextMenu& choice, QWidget* parent);

}  // namespace bw
