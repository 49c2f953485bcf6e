#pragma once
// The Printing Titles dialog: which titles and footers a printed page carries, and
// their texts. It works on its own copy of the items; OK hands them back.
#include "controls/Dialog.h"
#include "print/PrintTitles.h"

namespace bw {

class TComboBox;

class TPrintTitlesDialog : public TDialog {
public:
    explicit TPrintTitlesDialog(const TPrintTitles& items);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;
    // The items as OK left them.
    const TPrintTitles& Items() const { return items_; }

private:
    void EnableFields();

    TPrintTitles items_;
};

// Offers the item's texts in the combo box and shows its selected one; a selection
// outside the offered texts falls back to text 1.
void FillTitleCombo(TPrintTitleItem& item, TComboBox& combo);
// A typed text is set as the item's text; a chosen entry selects that offered text.
void ReadTitleCombo(TPrintTitleItem& item, const TComboBox& combo);

}  // namespace bw
