#pragma once
// A list of items that a menu shows as commands of a range (the result cases, the
// increments of a time history, the check kinds, ...). The list says what its items
// are; this base numbers them, routes the range's commands back to the list and shows
// the whole list in a list dialog when the menu has no room for it.
#include <string>

#include "controls/SelectionDialogs.h"
#include "document/CommandRouting.h"

namespace bw {

class TMenuItemList : public TItemSource {
public:
    // Item k (from 1) carries command first + k - 1; numbered items show "&k " before their text.
    TMenuItemList(int firstCommand, int lastCommand, bool numbered);

    // The item shown as current (checked); 0 for none.
    virtual int CurrentPosition() const { return 0; }
    virtual int Count() const = 0;
    // Fills the entry of item k (separator flag, text, style); 0 when there is none.
    virtual int GetItem(int position, TItemEntry& entry) const = 0;
    // The caption of the list dialog.
    virtual std::string Title() const;
    void Choose(int position) override = 0;
    // At most this many items go into a menu.
    virtual int MaxMenuItems() const { return lastCommand_ - firstCommand_ + 1; }
    // Marks the menu items that came from lists of this kind, so that they can be replaced.
    virtual int ItemTag() const { return 0; }

    bool Numbered() const { return numbered_; }
    // The command of item k; 0 outside the range.
    int CommandOf(int position) const;
    // The item of a command; 0 when the command is outside the range or beyond Count.
    int PositionOf(int command) const;
    // The menu text of the item numbered n (separators are not counted): numbered items 1
    // to 9 get "&n ", item 10 "1&0 ".
    std::string MenuText(int number, const std::string& text) const;

    // Chooses the item of the command; false when the command names none.
    bool ChooseCommand(int command);
    // Shows every item in the list dialog; true when the user chose one with OK.
    bool RunListDialog();

    // TItemSource
    int GetCount() override { return Count(); }
    int GetEntry(int i, TItemEntry& entry) override { return GetItem(i, entry); }

    // The range's commands, a row each: enabled while their item exists, checked for the
    // current one; choosing one chooses its item.
    TCommandTable Table();

private:
    void UpdateItem(int command, TCommandUI& ui) const;

    int firstCommand_, lastCommand_;
    bool numbered_;
};

// The same list under the names its users know it by.
using TGeneratedMenu = TMenuItemList;
using TListCommand = TMenuItemList;

}  // namespace bw
