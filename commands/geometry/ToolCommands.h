#pragma once
// The Geometry menu's Subdivide Member and Renumber over the model document. Each is one
// undo step; a cancelled or refused command leaves model and history as they were.
#include "document/CommandRouting.h"
#include "tools/generate/Renumber.h"

namespace bw {

class TModelDocument;

class TToolCommands {
public:
    explicit TToolCommands(TModelDocument& document) : document_(document) {}

    // Subdivide Member and Renumber.
    TCommandTable Table();

    // Each true when the model changed.
    bool SubdivideSelectedMembers();
    bool RenumberModel();
    const TRenumberSettings& RenumberChoices() const { return renumber_; }

private:
    TModelDocument& document_;
    TRenumberSettings renumber_;
};

}  // namespace bw
