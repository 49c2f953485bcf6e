#include "commands/help/AboutCommand.h"

#include "dialogs/cases/AboutDialog.h"
#include "resources/CommandIds.h"

namespace bw {

bool TAboutCommand::OnCommand(int command) {
    if (command != cmd::AppAbout) return false;
    TAboutDialog dialog(document_);
    dialog.RunModal();
    return true;
}

bool TAboutCommand::OnUpdateCommand(int command, TCommandUI& ui) {
    if (command != cmd::AppAbout) return false;
    ui.Enable(true);
    return true;
}

}  // namespace bw
