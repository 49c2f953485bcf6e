/*
 * Connects the Load window's commands to the load dialogs. Each command takes a fresh target from
 * the document and the window, runs the matching dialog and reports whether it ended with OK. The
 * loads editors of one member or joint work instead through the sheet context, which is created
 * once and kept as long as this object.
 */
#include "dialogs/loads/LoadEditDialogs.h"

#include "dialogs/loads/DynamicLoadDialog.h"
#include "dialogs/loads/JointLoadDialog.h"
#include "dialogs/loads/LoadTableDialog.h"
#include "dialogs/loads/MemberLoadDialog.h"
#include "dialogs/loads/ThermalLoadDialog.h"
#include "resources/CommandIds.h"
#include "document/ModelDocument.h"
#include "tables/data/SheetEditDocument.h"
#include "views/ViewList.h"
#include "views/ViewPoints.h"

namespace bw {

int LoadWindowProjection() {
    const TViewSurface* view = GetViewByKind(kLoadWindow);
    // Without an open window, or without a view state, the front projection is used.
    const TViewProjection* state = view ? view->ViewState() : nullptr;
    return state ? state->ProjectionType() : 1;
}

TLoadEditDialogs::TLoadEditDialogs(TModelDocument& document, const TDisplayFlags& flags,
                                   const TRenderSettingsSet& render)
    : document_(document), sheets_(std::make_unique<TSheetEditDocument>(document, flags, render)) {}

// Defined here because the header only forward-declares TSheetEditDocument, and the unique_ptr
// needs the complete type to delete it.
TLoadEditDialogs::~TLoadEditDialogs() = default;

TLoadTarget TLoadEditDialogs::Target() const {
    // An empty std::function throws when called, so loadView_ is tested first; a null view makes
    // the buttons show texts.
    return {document_.Model(), document_.Numbers(), document_.Sections(), document_.ShownKey(), LoadWindowProjection(),
            symbols_, loadView_ ? loadView_() : nullptr};
}

bool TLoadEditDialogs::RunLoadDialog(int command) {
    const TLoadTarget target = Target();
    switch (command) {
        // The joint runners take a local flag but the member runners below take a global one, so
        // the same choice is passed with opposite values.
        case cmd::GlobalJointLoad: return EditJointLoad(target, false) != 0;
        case cmd::LocalJointLoad: return EditJointLoad(target, true) != 0;
        case cmd::GlobalJointMoment: return EditJointMoment(target, false) != 0;
        case cmd::LocalJointMoment: return EditJointMoment(target, true) != 0;
        case cmd::GlobalDistLoad: return EditMemberDistributedLoad(target, true) != 0;
        case cmd::LocalDistLoad: return EditMemberDistributedLoad(target, false) != 0;
        case cmd::GlobalPointLoad: return EditMemberPointLoad(target, true) != 0;
        case cmd::LocalPointLoad: return EditMemberPointLoad(target, false) != 0;
        case cmd::GlobalMemberMoment: return EditMemberMoment(target, true) != 0;
        case cmd::LocalMemberMoment: return EditMemberMoment(target, false) != 0;
        case cmd::ThermalLoad: return EditThermalLoad(target) != 0;
        case cmd::DynamicLoad: return EditDynamicLoad(target, document_.LoadLibrary()) != 0;
        default: return false;
    }
}

bool TLoadEditDialogs::EditMemberLoadsOf(int member) { return EditMemberLoads(*sheets_, member); }

bool TLoadEditDialogs::EditJointLoadsOf(int joint) { return EditJointLoads(*sheets_, joint); }

}  // namespace bw
