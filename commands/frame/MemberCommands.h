#pragma once
// The Frame menu's member attribute commands: the section, end releases, shear areas, the member type,
// end offsets, masses and labels. Each runs its dialog on the members selected in the
// Frame window inside one named undo step, which is dropped when the dialog is cancelled;
// all are disabled while the model has construction steps.
#include "document/CommandRouting.h"

namespace bw {

class TModelDocument;
struct TMemberDialogContext;

class TMemberCommands {
public:
    explicit TMemberCommands(TModelDocument& document) : document_(document) {}

    // A row per command, enabled while IsEnabled says so; the views are drawn again after
    // a change.
    TCommandTable Table();

    bool IsEnabled(int command) const;
    // Runs the command; true when the model changed.
    bool Run(int command);

private:
    // Select Section on the selection; the pick becomes the most recent section.
    bool RunSectionType(const TMemberDialogContext& context);

    TModelDocument& document_;
};

}  // namespace bw
