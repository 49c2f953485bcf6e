#pragma once
// The Frame window's member property commands: Member Properties (one member alone),
// the Properties of one design entry or one spring member, the double click on a member
// or spring member, and Member Orientation. Each runs in one named undo step, dropped
// when the dialog is cancelled; none is offered while the model has construction steps.
#include "dialogs/members/MemberSheet.h"
#include "document/CommandRouting.h"

namespace bw {

class TDrawTarget;
class TModelDocument;

class TMemberSheetCommands {
public:
    explicit TMemberSheetCommands(TModelDocument& document) : document_(document) {}

    // Member Properties, Member Orientation and Design Details.
    TCommandTable Table();

    // Each true when the model changed.
    bool EditMemberProperties();
    bool RunOrientationCommand();
    // The Frame window's Properties: one design entry selected, or else one spring member.
    bool OffersProperties() const;
    // A spring member's sheet is centred over `over` when given.
    bool EditProperties(const TDrawTarget* over = nullptr);
    // A double click: the member's design entry, or the spring member.
    bool EditMemberEntry(int member);
    bool EditSpringMemberProperties(int springMember, const TDrawTarget* over = nullptr);
    // The one spring member selected in the Frame window alone; 0 when none or more.
    int SelectedSpringMember() const;

private:
    bool StepsExist() const;
    // Members selected in the Frame window.
    int SelectedMembers() const;
    // The one design entry the Frame window's selected members make up; 0 when none or more.
    int SelectedEntry() const;
    bool RunEntrySheet(int entry, bool reselect);

    TModelDocument& document_;
};

}  // namespace bw
