/*
 * Wraps a sheet window's tabs as command rows. The window is looked up at each run and update, so
 * the rows can outlive it; they copy the command numbers, so the span is needed only during the
 * call.
 */
#include "commands/results/SheetTabCommands.h"

namespace bw {

TCommandTable SheetTabTable(std::span<const int> commands, std::function<TSheetTabs*()> window) {
    TCommandTable rows;
    for (const int command : commands)
        rows.push_back({command,
                        [window, command] {
                            if (TSheetTabs* tabs = window()) tabs->ShowTabOfCommand(command);
                        },
                        [window, command](TCommandUI& ui) {
                            const TSheetTabs* tabs = window();
                            if (!tabs || !tabs->UpdateTabCommand(command, ui)) ui.Enable(false);
                        }});
    return rows;
}

}  // namespace bw
