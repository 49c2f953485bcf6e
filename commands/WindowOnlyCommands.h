#pragma once
// Commands that only some windows carry out, each window answering them on its own route:
// Cut and Paste (the sheets and the Report window), Print and Print Window (each window
// that prints), and the Report window's Ruler, Paragraph, Tabs and Date and Time. While
// another window is active their items show disabled. (Calculate has its own row: the
// Plot window carries it out too.)
#include "document/CommandRouting.h"

namespace bw {

TCommandTable WindowOnlyTable();

}  // namespace bw
