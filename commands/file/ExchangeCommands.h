#pragma once
// The File menu's Import and Export commands: the exchange formats read in place of the
// model or written from it, the drawings of the model as the windows show it, and a model
// file merged in where the "Add Substructure" dialog places it.
#include "document/CommandRouting.h"

namespace bw {

class TBWDocument;
class TWindowState;

class TExchangeCommands {
public:
    TExchangeCommands(TBWDocument& document, const TWindowState& windows) : document_(document), windows_(windows) {}

    // A row for each format of each submenu, always enabled.
    TCommandTable Table();

private:
    TBWDocument& document_;
    const TWindowState& windows_;
};

}  // namespace bw
