#pragma once
// The Help menu's About command: the About box on the model's document.
#include "document/CommandRouting.h"

namespace bw {

class TModelDocument;

class TAboutCommand {
public:
    explicit TAboutCommand(const TModelDocument& document) : document_(document) {}
    TCommandTable Table();

private:
    const TModelDocument& document_;
};

}  // namespace bw
