#pragma once
// The dialog kit's window helpers: each does nothing without its window.
class QWidget;

namespace bw {

class TBrowserGridWidget;
class TGridCore;

// The grid window of a grid core, made as a child of `parent` under the control id and
// shown; none without a grid or a parent.
TBrowserGridWidget* CreateAndShow(TGridCore* grid, QWidget* parent, int id);
void ShowWindowIfAny(QWidget* window);
void HideWindowIfAny(QWidget* window);

}  // namespace bw
