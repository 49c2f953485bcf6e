/*
 * Runs the numbers, units and colours dialogs, then has the windows show the result. Numbers and
 * units notify the document only after OK, while the colours command refreshes the views every
 * time.
 */
#include "commands/view/ViewSettingsCommands.h"

#include "controls/NumericsDialog.h"
#include "controls/UnitsDialog.h"
#include "document/ModelDocument.h"
#include "platform/KeyState.h"
#include "plot/WindowState.h"
#include "resources/CommandIds.h"
#include "sections/SectionLibraryStartup.h"
#include "views/ViewList.h"

namespace bw {

TCommandTable TViewSettingsCommands::Table() {
    return {
        {cmd::ViewNumbers,
         [this] {
             if (RunNumericsDialog(document_.DisplayFormat().numbers)) document_.DisplayChanged();
         },
         {}},
        {cmd::ViewUnits,
         [this] {
             if (!RunUnitsDialog()) return;
             // Done before the notification, so whatever redraws in answer to it finds the group
             // already renewed.
             RenewEmptyFrameGroup(document_.Sections());
             document_.DisplayChanged();
         },
         {}},
        {cmd::ViewColours,
         [this] {
             // Shift is read when the command runs, so it must still be held down then to count.
             RunColourCommand(windows_.Colours(), plat::IsShiftDown());
             RefreshAllViews();
         },
         {}},
    };
}

}  // namespace bw
