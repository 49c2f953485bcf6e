#pragma once
// The Design menu's auto design and Use Best Sections: Design... sizes the selected design
// entries after the Check dialog in design mode; Use Best Sections gives their members the
// sections found.
#include "shell/app/CommandRouting.h"

namespace bw {

class TBWDocument;

class TAutoDesignCommands : public TCommandTarget {
public:
    explicit TAutoDesignCommands(TBWDocument& document) : document_(document) {}

    bool OnCommand(int command) override;
    bool OnUpdateCommand(int command, TCommandUI& ui) override;

    // True when the command ended with its work done.
    bool Run(int command);

private:
    bool IsEnabled(int command) const;
    bool AutoDesign();

    TBWDocument& document_;
};

}  // namespace bw
