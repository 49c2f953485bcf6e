#pragma once
// The About box: the program's name, version and build date, and the size of the model
// in memory; its System Info button shows the System Information dialog.
#include "controls/Dialog.h"

namespace bw {

class TModelDocument;

class TAboutDialog : public TDialog {
public:
    // The counts are read when the dialog opens.
    explicit TAboutDialog(const TModelDocument& document);
    bool OnInitDialog() override;
    void OnCommand(int id) override;

private:
    const TModelDocument& document_;
};

}  // namespace bw
