#pragma once
// The menu commands a sheet view routes to its grid: which are its own, whether each is
// enabled or checked, and running them.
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

struct TSheetCommandState {
    bool Handled = false;  // the command is the sheet's
    bool Enabled = false;
    bool Checked = false;
    bool operator==(const TSheetCommandState&) const = default;
};

class TSheetCommands {
public:
    // Without a host the font and print commands are not the sheet's.
    explicit TSheetCommands(TGridCore& grid, ISheetViewHost* host = nullptr) : grid_(grid), host_(host) {}

    TSheetCommandState State(int command) const;
    // False when the command is not the sheet's; a disabled command does nothing.
    bool Run(int command);

private:
    TGridCore& grid_;
    ISheetViewHost* host_;
};

}  // namespace bw
