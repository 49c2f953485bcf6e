/*
 * Ties the About command to a modal dialog on the document; the row captures `this`, so the object
 * must outlive the table.
 */
#include "commands/help/AboutCommand.h"

#include "dialogs/cases/AboutDialog.h"
#include "resources/CommandIds.h"

namespace bw {

TCommandTable TAboutCommand::Table() {
    return {{cmd::AppAbout, [this] {
                 TAboutDialog dialog(document_);
                 dialog.RunModal();
             }, {}}};
}

}  // namespace bw
