#pragma once
// Each model window's place in the window layouts (0 start-up, 1 Editing, 2 Result,
// 3 Calc, 4 Report) inside the MDI client rectangle. The windows' views answer their
// LayoutRect from these. The start-up layout, used when no placement was saved, shows
// every window without overlap.
#include "views/ViewSurface.h"

namespace bw {

TLayoutPlacement FrameLayoutRect(int layout, const TIntRect& client);
TLayoutPlacement DataLayoutRect(int layout, const TIntRect& client);
TLayoutPlacement LoadLayoutRect(int layout, const TIntRect& client);
TLayoutPlacement ResultLayoutRect(int layout, const TIntRect& client);
TLayoutPlacement PlotLayoutRect(int layout, const TIntRect& client);
TLayoutPlacement CalcLayoutRect(int layout, const TIntRect& client);
TLayoutPlacement ReportLayoutRect(int layout, const TIntRect& client);

// The placement of the window of that kind (1..7).
TLayoutPlacement LayoutRectOfKind(int kind, int layout, const TIntRect& client);

}  // namespace bw
