#pragma once
// The menu commands a sheet view routes to its grid: a row each, enabled and checked as
// the grid's state says.
#include <functional>

#include "document/CommandRouting.h"

namespace bw {

class TGridCore;

// What the sheet view itself does for two of the commands.
class ISheetViewHost {
public:
    virtual ~ISheetViewHost() = default;
    // The font dialog, from the grid's font at zoom 100; on OK every sheet of the window
    // takes the font.
    virtual void ChooseFont() = 0;
    // Previews the window for printing with its page titles.
    virtual void PrintWindow() = 0;
    // Prints the window through the Print dialog.
    virtual void PrintSheet() = 0;
};

class TSheetCommands {
public:
    // Without a host the font and print commands are not the sheet's.
    explicit TSheetCommands(TGridCore& grid, ISheetViewHost* host = nullptr) : grid_(grid), host_(host) {}

    // The sheet's rows; `afterRun`, when given, follows every command that ran (the
    // widget's layout catching up with the grid).
    TCommandTable Table(std::function<void()> afterRun = {});

private:
    TGridCore& grid_;
    ISheetViewHost* host_;
};

}  // namespace bw
