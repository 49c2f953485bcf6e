#include "commands/view/ViewSettingsCommands.h"

#include "controls/NumericsDialog.h"
#include "controls/UnitsDialog.h"
#include "document/ModelDocument.h"
#include "platform/KeyState.h"
#include "plot/WindowState.h"
#include "resources/CommandIds.h"
#include "views/ViewList.h"

namespace bw {

bool TViewSettingsCommands::OnCommand(int command) {
    switch (command) {
        case cmd::ViewNumbers:
            if (RunNumericsDialog(document_.DisplayFormat().numbers)) document_.DisplayChanged();
            return true;
        case cmd::ViewUnits:
            if (RunUnitsDialog()) document_.DisplayChanged();
            return true;
        case cmd::ViewColours:
            RunColourCommand(windows_.Colours(), plat::IsShiftDown());
            RefreshAllViews();
            return true;
        default: return false;
    }
}

bool TViewSettingsCommands::OnUpdateCommand(int command, TCommandUI& /*ui*/) {
    return command == cmd::ViewNumbers || command == cmd::ViewUnits || command == cmd::ViewColours;
}

}  // namespace bw
