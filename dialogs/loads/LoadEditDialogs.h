#pragma once
// The load dialogs behind the Load window's load commands, over the model document:
// each runs on the current case, the Load window's projection and its selection. The
// commands' undo steps and discards are the Load window's (TLoadCommands); the loads
// editors of one member or joint discard the static results themselves.
#include <memory>

namespace bw {

class TModelDocument;
class TSheetEditDocument;
struct TLoadTarget;

class TLoadEditDialogs {
public:
    explicit TLoadEditDialogs(TModelDocument& document);
    ~TLoadEditDialogs();

    // The joint, member, thermal and dynamic load commands.
    static bool IsLoadDialogCommand(int command);
    // The command's dialog; true when it ended with OK.
    bool RunLoadDialog(int command);
    bool EditMemberLoadsOf(int member);
    bool EditJointLoadsOf(int joint);

private:
    TLoadTarget Target() const;

    TModelDocument& document_;
    std::unique_ptr<TSheetEditDocument> sheets_;
};

// The projection the Load window shows (1 front when it is not open).
int LoadWindowProjection();

}  // namespace bw
