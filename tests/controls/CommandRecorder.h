#pragma once
// The Analyse dialog's template with every command written down instead of carried out:
// a dialog of check boxes, radio button groups in group boxes and push buttons for the
// tests of the kit's controls.
#include <vector>

#include "controls/Dialog.h"
#include "resources/dialogs/DialogIds.h"

namespace bw::test {

class CommandRecorder : public TDialog {
public:
    CommandRecorder() : TDialog(dlg::Analyse::kTemplate) {}
    void OnCommand(int id) override { commands.push_back(id); }
    std::vector<int> commands;
};

}  // namespace bw::test
