#pragma once
// The sheet windows' tabs as commands of any window: the Results menu brings up the
// Result window at a sheet, View > Display > Data and Analyze > Analysis Settings the
// Data window. An item is enabled while its sheet is built and checked while that sheet is
// the window's current one.
#include <functional>
#include <span>

#include "document/CommandRouting.h"

namespace bw {

// What the rows ask of a sheet window.
class TSheetTabs {
public:
    virtual ~TSheetTabs() = default;
    // Shows the window at the command's tab (nothing while its sheet is not built); false
    // for a command that is none of its tabs.
    virtual bool ShowTabOfCommand(int command) = 0;
    // False for a command that is none of its tabs.
    virtual bool UpdateTabCommand(int command, TCommandUI& ui) const = 0;
};

// A row for each tab command of a window, found when the row runs; without the window
// the items are disabled.
TCommandTable SheetTabTable(std::span<const int> commands, std::function<TSheetTabs*()> window);

}  // namespace bw
