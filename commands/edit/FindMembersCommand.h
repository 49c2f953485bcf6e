#pragma once
#include "dialogs/cases/FindMembers.h"

namespace bw {

class TModelDocument;

// The Find command of the model windows, installed as the document's Find hook for as
// long as it lives.
class TFindMembersCommand {
public:
    explicit TFindMembersCommand(TModelDocument& document);
    ~TFindMembersCommand();
    TFindMembersCommand(const TFindMembersCommand&) = delete;
    TFindMembersCommand& operator=(const TFindMembersCommand&) = delete;
    // The dialog, then the found members as the selection of the window of kind `kind`.
    void FindMembers(int kind);
    const TFindSettings& Settings() const { return settings_; }

private:
    TModelDocument& document_;
    TFindSettings settings_;
};

}  // namespace bw
