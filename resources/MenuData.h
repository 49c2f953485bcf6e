#pragma once
// The compiled-in menus, tool bars, accelerator tables and command prompts
// (generated from menus/*.txt).

namespace bw::res {

enum class MenuItemKind : unsigned char { Popup, Item, Separator, End };

// A menu is a flat run of entries: Popup opens a submenu that the matching End closes.
struct MenuItemData {
    MenuItemKind kind;
    int command;       // Item only
    const char* text;  // Popup and Item; "\t" separates the accelerator text
};

struct MenuData {
    int number;
    int count;
    const MenuItemData* items;
};

struct ToolButtonData {
    int command;        // 0: a separator
    const char* image;  // the name of the button's picture
};

struct ToolBarData {
    int number;
    const char* title;
    int count;
    const ToolButtonData* buttons;
};

struct AcceleratorData {
    int command;
    const char* keys;  // "Ctrl+N", "Alt+Backspace", "F2"
};

struct AcceleratorTable {
    int number;
    int count;
    const AcceleratorData* entries;
};

struct PromptData {
    int command;
    const char* text;  // the status-bar text of the command
};

// Each sorted by number (prompts by command).
extern const MenuData kMenus[];
extern const int kMenuCount;
extern const ToolBarData kToolBars[];
extern const int kToolBarCount;
extern const AcceleratorTable kAcceleratorTables[];
extern const int kAcceleratorTableCount;
extern const PromptData kPrompts[];
extern const int kPromptCount;

}  // namespace bw::res
