#pragma once
// Edit > Find in the Frame, Load and Plot windows: the Find Members dialog, then the
// members it found as the selection of the active model window. Offered while static
// results are held; the choices are kept for the run of the program.
#include "dialogs/cases/FindMembers.h"
#include "document/CommandRouting.h"

namespace bw {

class TModelDocument;

class TFindMembersCommand {
public:
    explicit TFindMembersCommand(TModelDocument& document) : document_(document) {}

    // Edit > Find, enabled in a model window while static results are held.
    TCommandTable Table();
    // The dialog, then the found members as the selection of the window of kind `kind`.
    void FindMembers(int kind);
    const TFindSettings& Settings() const { return settings_; }

private:
    // The active window's kind when it is a model window, else none (0).
    static int ActiveModelWindow();
    bool CanFind() const;

    TModelDocument& document_;
    TFindSettings settings_;
};

}  // namespace bw
