#include "dialogs/sections/SectionCommands.h"

#include "dialogs/SelectSectionDialog.h"
#include "dialogs/sections/SectionColorDialog.h"
#include "resources/CommandIds.h"
#include "results/ResultsStore.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionLibraryStartup.h"
#include "sections/SectionMessages.h"
#include "shell/document/ModelDocument.h"
#include "views/ViewList.h"

namespace bw {

namespace {

// Items of lists::SectionMessages.
enum : int { kMsgNoUnlockedGroups = 5, kMsgGroupLocked = 6, kMsgNoGroups = 14 };
// The action button of the Select Section dialog.
enum : int { kSelectToEdit = 2, kSelectToDelete = 3 };

constexpr int kCommands[] = {cmd::AddSection, cmd::EditSection, cmd::DeleteSection, cmd::SectionColors};

}  // namespace

bool OnAddSection(TSectionLibrary& library, TNewSectionRequest& request, const TSymbolList& symbols) {
    request.group = FirstUnlockedGroup(library);
    if (library.GroupCount() == 0) {
        ShowSectionsError(kMsgNoGroups);
        return false;
    }
    if (request.group == 0) {
        ShowSectionsError(kMsgNoUnlockedGroups);
        return false;
    }
    return RunNewSection(library, request, symbols);
}

bool OnEditSection(TSectionLibrary& library, SectionRef& edited, const TSymbolList& symbols) {
    if (library.GroupCount() == 0) {
        ShowSectionsError(kMsgNoGroups);
        return false;
    }
    if (!ChooseSection(library, kSelectToEdit, edited)) return false;
    int changed = 0;
    return RunEditSection(library, edited, changed, symbols) && changed == 1;
}

bool OnDeleteSection(TSectionLibrary& library, SectionRef& deleted) {
    // The model's own group is normally there, but a library may still be empty.
    if (library.GroupCount() == 0) {
        ShowSectionsError(kMsgNoGroups);
        return false;
    }
    deleted = {};
    if (!ChooseSection(library, kSelectToDelete, deleted)) return false;
    if (library.GetGroup(deleted.group).IsLocked()) {
        ShowSectionsError(kMsgGroupLocked);
        return false;
    }
    DeleteSection(library, deleted.group, deleted.section);
    return true;
}

bool OnSectionColors(TSectionLibrary& library) {
    return library.GroupCount() > 0 && EditSectionColors(library);
}

bool TSectionCommands::IsSectionCommand(int command) {
    for (int c : kCommands)
        if (c == command) return true;
    return false;
}

bool TSectionCommands::OnCommand(int command) {
    if (!IsSectionCommand(command)) return false;
    Run(command);
    return true;
}

bool TSectionCommands::OnUpdateCommand(int command, TCommandUI& ui) {
    if (!IsSectionCommand(command)) return false;
    ui.Enable(true);
    return true;
}

bool TSectionCommands::Run(int command) {
    TSectionLibrary& library = document_.Sections();
    SectionRef section;
    bool done = false;
    if (command == cmd::AddSection) {
        TNewSectionRequest request;
        done = OnAddSection(library, request, symbols_);
        section = {request.group, request.section};
        // A section overwritten through Add changes its members as an edit does.
        if (done && !request.replaced) section = {};
    } else if (command == cmd::EditSection) {
        done = OnEditSection(library, section, symbols_);
    } else if (command == cmd::DeleteSection) {
        done = OnDeleteSection(library, section);
    } else if (command == cmd::SectionColors) {
        done = OnSectionColors(library);
    }
    if (!done) return false;
    SectionsLibraryCommand(library, false);
    if (command == cmd::DeleteSection) SectionDeleted(section);
    else if (command == cmd::SectionColors) RefreshAllViews();
    else SectionChanged(section);
    return true;
}

void TSectionCommands::SectionChanged(SectionRef s) {
    if (!document_.Model().IsSectionUsed(s.group, s.section)) return;
    // No edit of the model's own, so no undo step: one notification of what went.
    TModelDocument::TEditStep step(document_);
    document_.DiscardResults(ResultFamily::All, 0);
    document_.MarkChanged(Change::Attributes);
}

void TSectionCommands::SectionDeleted(SectionRef s) {
    TModelDocument::TEditStep step(document_);
    if (!document_.Model().SectionDeleted(s.group, s.section)) {
        step.Cancel(false);
        return;
    }
    document_.DiscardResults(ResultFamily::All, 0);
    document_.MarkChanged(Change::Attributes);
}

}  // namespace bw
