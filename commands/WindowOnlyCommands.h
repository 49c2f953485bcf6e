#pragma once
// Commands that only some windows carry out, each window answering them on its own route:
// Cut and Paste (the sheets and the Report window), Print and Print Window (each window
// that prints), Calculate (the CalcSheet window), and the Report window's Ruler,
// Paragraph, Tabs and Date and Time. While another window is active their items show
// disabled.
#include "document/CommandRouting.h"

namespace bw {

TCommandTable WindowOnlyTable();

}  // namespace bw
