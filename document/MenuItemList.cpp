/*
 * Translates between command numbers and item positions counted from 1, with 0 for no item. Each
 * row of the table looks its position up again when run or updated, so rows built once follow a
 * changing Count.
 */
#include "document/MenuItemList.h"

#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

TMenuItemList::TMenuItemList(int firstCommand, int lastCommand, bool numbered)
    : firstCommand_(firstCommand), lastCommand_(lastCommand), numbered_(numbered) {}

std::string TMenuItemList::Title() const { return GetStrMenuText(texts::MenuTexts::More); }

int TMenuItemList::CommandOf(int position) const {
    // With commands 500 to 509, position 10 gives 509 and position 11 gives 0; Count is not
    // consulted.
    const int command = firstCommand_ + position - 1;
    return position >= 1 && command <= lastCommand_ ? command : 0;
}

int TMenuItemList::PositionOf(int command) const {
    if (command < firstCommand_ || command > lastCommand_) return 0;
    const int position = command - firstCommand_ + 1;
    return position <= Count() ? position : 0;
}

std::string TMenuItemList::MenuText(int number, const std::string& text) const {
    if (!numbered_ || number < 1 || number > 10) return text;
    return (number == 10 ? std::string("1&0 ") : "&" + std::to_string(number) + " ") + text;
}

bool TMenuItemList::ChooseCommand(int command) {
    const int position = PositionOf(command);
    if (position == 0) return false;
    Choose(position);
    return true;
}

bool TMenuItemList::RunListDialog() {
    int chosen = 0;
    TItemSourceDialog dialog(this, &chosen, Title());
    return dialog.RunModal();
}

TCommandTable TMenuItemList::Table() {
    TCommandTable rows;
    rows.reserve(std::size_t(lastCommand_ - firstCommand_ + 1));
    // Rows cover the whole range, not just the present items, and capture this, so the list must
    // outlive the table.
    for (int command = firstCommand_; command <= lastCommand_; ++command)
        rows.push_back({command, [this, command] { ChooseCommand(command); },
                        [this, command](TCommandUI& ui) { UpdateItem(command, ui); }});
    return rows;
}

void TMenuItemList::UpdateItem(int command, TCommandUI& ui) const {
    const int position = PositionOf(command);
    ui.Enable(position != 0);
    // Without the first test, a missing item would match a CurrentPosition of 0 and show as
    // checked.
    ui.SetCheck(position != 0 && position == CurrentPosition());
}

}  // namespace bw
