#pragma once
// The About box: the program's name, version and build date, and the size of the model
// in memory. Also the Help menu's command that shows it.
#include "controls/Dialog.h"
#include "shell/app/CommandRouting.h"

namespace bw {

class TModelDocument;

class TAboutDialog : public TDialog {
public:
    // The counts are read when the dialog opens.
    explicit TAboutDialog(const TModelDocument& document);
    bool OnInitDialog() override;

private:
    const TModelDocument& document_;
};

class TAboutCommand : public TCommandTarget {
public:
    explicit TAboutCommand(const TModelDocument& document) : document_(document) {}
    bool OnCommand(int command) override;
    bool OnUpdateCommand(int command, TCommandUI& ui) override;

private:
    const TModelDocument& document_;
};

}  // namespace bw
