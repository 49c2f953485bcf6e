#pragma once
// The Design menu: the design settings pages run alone on the entries selected in the
// Frame window, the frame type, allowable stress and capacity factor dialogs, and the
// Code submenu with Edit User Code. Each settings command is one named undo step, dropped
// when its dialog is cancelled. A page that the program does not have is not offered.
#include "dialogs/members/MemberSheet.h"
#include "document/CommandRouting.h"

namespace bw {

class TBWDocument;

class TDesignCommands : public TCommandTarget {
public:
    explicit TDesignCommands(TBWDocument& document) : document_(document) {}

    bool OnCommand(int command) override;
    bool OnUpdateCommand(int command, TCommandUI& ui) override;

    static bool IsDesignMenuCommand(int command);
    bool IsEnabled(int command) const;
    // Runs the command; true when it ended with OK.
    bool Run(int command);
    // Makes the code current (after the offer to save a modified model); true when it
    // became current, false when the user cancelled.
    bool SelectDesignCode(int code);

private:
    bool RunSettings(int command);

    TBWDocument& document_;
};

// The member property sheet's design pages for the model's code.
TMemberSheetSetup DesignSheetSetup(const TFrameModel& model);

}  // namespace bw
