#pragma once
// The "Print Colours Selection" dialog: normal colours or black and white only.
#include "controls/Dialog.h"

namespace bw {

class TPrintColoursDialog : public TDialog {
public:
    explicit TPrintColoursDialog(bool& blackAndWhite);
    bool OnInitDialog() override;
    void OnOK() override;

private:
    bool& blackAndWhite_;
};

// Runs the dialog on the flag; OK stores the choice and answers true, Cancel changes
// nothing.
bool ChoosePrintColours(bool& blackAndWhite);

}  // namespace bw
