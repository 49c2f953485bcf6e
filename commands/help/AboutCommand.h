#pragma once
// The Help menu's About command: the About box on the model's document.
#include "document/CommandRouting.h"

namespace bw {

class TModelDocument;

class TAboutCommand : public TCommandTarget {
public:
    explicit TAboutCommand(const TModelDocument& document) : document_(document) {}
    bool OnCommand(int command) override;
    bool OnUpdateCommand(int command, TCommandUI& ui) override;

private:
    const TModelDocument& document_;
};

}  // namespace bw
