#include "document/CommandRouting.h"

namespace bw {

bool TCommandRouter::Execute(int command) const {
    // Run only what an update would enable: a disabled item cannot run by its key either.
    if (!Update(command).enabled) return false;
    for (TCommandTarget* target : route_())
        if (target && target->OnCommand(command)) return true;
    return false;
}

TCommandUI TCommandRouter::Update(int command) const {
    for (TCommandTarget* target : route_()) {
        TCommandUI ui;
        if (target && target->OnUpdateCommand(command, ui)) {
            ui.handled = true;
            return ui;
        }
    }
    TCommandUI none;
    none.enabled = false;
    return none;
}

}  // namespace bw
