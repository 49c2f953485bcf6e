#pragma once
// The Design menu: the check, auto design and Use Best Sections on the design records, the
// design settings pages run alone on the entries selected in the Frame window, the frame
// type, allowable stress and capacity factor dialogs, and the Code submenu with Edit User
// Code. Each settings command is one named undo step, dropped when its dialog is
// cancelled. A page that the program does not have is not offered.
#include "dialogs/members/MemberSheet.h"
#include "document/CommandRouting.h"
#include "resources/TextId.h"

namespace bw {

class TBWDocument;
class TModelDocument;
class TWindowState;

class TDesignCommands {
public:
    TDesignCommands(TBWDocument& document, TWindowState& windows) : document_(document), windows_(windows) {}

    // The runs and the settings while the rules offer them for the model's code and the
    // Frame window's selection; the codes always, the current one checked.
    TCommandTable Table();
    // Makes the code current (after the offer to save a modified model); true when it
    // became current, false when the user cancelled.
    bool SelectDesignCode(int code);

private:
    bool Offered(int command) const;
    // The settings dialog in its named undo step; true when it ended with OK.
    bool RunSettings(TTextId step, bool (*dialog)(TModelDocument& data));

    TBWDocument& document_;
    TWindowState& windows_;
};

// The member property sheet's design pages for the model's code.
TMemberSheetSetup DesignSheetSetup(const TFrameModel& model);

}  // namespace bw
