/*
 * Forwards caption access and redraw requests to a grid core, and lets InvalidateWindow be called
 * without a grid.
 */
#include "tables/sheets/SheetHelpers.h"

#include "tables/grid/GridCore.h"

namespace bw {

std::string TGridHeading::Caption() const { return grid_.Caption(); }

void TGridHeading::SetCaption(const std::string& text) { grid_.SetCaption(text); }

int InvalidateWindow(TGridCore* grid) {
    if (!grid) return 0;
    grid->Repaints().RedrawAll();
    return 1;
}

}  // namespace bw
