#pragma once
// The Frame window's own editing commands: Clear and Delete Member, and the buttons of its
// Joint and Member bars that set restraints, joint types and end releases of the selection
// in one click, and turn sections by a quarter. Each is one named undo step on the Frame
// window's selection; those that add or remove members, restraints or springs are refused
// while the model has construction steps.
#include "model/records/ModelRecords.h"
#include "document/CommandRouting.h"

namespace bw {

class TModelDocument;

// A six-bit restraint code as six flags: flag k (1..6) is bit 6 - k, so 63 is all six.
TSixFlags UnpackDofFlags(int code);
// A member orientation angle (radians) a quarter turn on, kept in [0, 2 pi).
double QuarterTurnOn(double angle);

class TFrameCommands {
public:
    explicit TFrameCommands(TModelDocument& document) : document_(document) {}

    // The Frame window's rows: each runs its edit and draws the views again when it changed
    // the model, enabled while IsEnabled says so.
    TCommandTable Table();

    bool IsEnabled(int command) const;
    // Runs the command; true when the model changed.
    bool Run(int command);

private:
    TModelDocument& document_;
};

}  // namespace bw
