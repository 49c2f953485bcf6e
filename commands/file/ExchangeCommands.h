#pragma once
// The File menu's Import and Export commands: the exchange formats read in place of the
// model or written from it, and a model file merged in where the "Add Substructure"
// dialog places it.
#include "document/CommandRouting.h"

namespace bw {

class TBWDocument;

class TExchangeCommands : public TCommandTarget {
public:
    explicit TExchangeCommands(TBWDocument& document) : document_(document) {}

    bool OnCommand(int command) override;
    bool OnUpdateCommand(int command, TCommandUI& ui) override;

private:
    int ImportStructure();

    TBWDocument& document_;
};

}  // namespace bw
