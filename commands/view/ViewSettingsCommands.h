#pragma once
// The View menu's Numbers... and Units... (how the model's numbers are written: heard as a
// display change, no edit) and Color... (the named colours the model windows draw with),
// after which every window is drawn again.
#include "document/CommandRouting.h"

namespace bw {

class TModelDocument;
class TWindowState;

class TViewSettingsCommands {
public:
    TViewSettingsCommands(TModelDocument& document, TWindowState& windows) : document_(document), windows_(windows) {}

    TCommandTable Table();

private:
    TModelDocument& document_;
    TWindowState& windows_;
};

}  // namespace bw
