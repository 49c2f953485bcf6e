/*
 * Carries out the commands that add, edit, delete and colour library sections. OnCommand passes a
 * known command to Run, which calls the matching free function; that one makes the refusals, runs
 * the dialog and returns true only if there is something to follow up. Run then calls
 * SectionsLibraryCommand and afterwards brings the model and views into line. A SectionRef filled
 * on the way tells these last steps which section was meant.
 */
#include "dialogs/sections/SectionCommands.h"

#include <optional>

#include "controls/Messages.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "dialogs/SelectSectionDialog.h"
#include "dialogs/sections/SectionColorDialog.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionLibraryStartup.h"
#include "sections/SectionMessages.h"
#include "shell/document/ModelDocument.h"
#include "views/ViewList.h"

namespace bw {

namespace {

// The action button of the Select Section dialog.
enum : int { kSelectToEdit = 2, kSelectToDelete = 3 };

// OnCommand and OnUpdateCommand accept just these. A command added here also needs a branch in
// Run, or it is reported as handled and does nothing.
constexpr int kCommands[] = {cmd::AddSection, cmd::EditSection, cmd::DeleteSection, cmd::SectionColors};

}  // namespace

bool OnAddSection(TSectionLibrary& library, TNewSectionRequest& request, const TSymbolList& symbols,
                  const TNumericsFormat& numbers) {
    request.group = FirstUnlockedGroup(library);
    // Tested before the group number, so that an empty library gets its own message and not the
    // one about locked groups.
    if (library.GroupCount() == 0) {
        ShowSectionsError(texts::SectionMessages::NoGroups);
        return false;
    }
    if (request.group == 0) {
        ShowSectionsError(texts::SectionMessages::NoUnlockedGroups);
        return false;
    }
    return RunNewSection(library, request, symbols, numbers);
}

bool OnEditSection(TSectionLibrary& library, SectionRef& edited, const TSymbolList& symbols,
                   const TNumericsFormat& numbers) {
    if (library.GroupCount() == 0) {
        ShowSectionsError(texts::SectionMessages::NoGroups);
        return false;
    }
    if (!ChooseSection(library, kSelectToEdit, edited)) return false;
    int changed = 0;
    // Both are needed: OK in the dialog, and the flag that is set to 1 once the dialog has shown
    // the section.
    return RunEditSection(library, edited, changed, symbols, numbers) && changed == 1;
}

bool OnDeleteSection(TSectionLibrary& library, SectionRef& deleted, const std::function<bool(SectionRef)>& confirm) {
    // The model's own group is normally there, but a library may still be empty.
    if (library.GroupCount() == 0) {
        ShowSectionsError(texts::SectionMessages::NoGroups);
        return false;
    }
    // The choice starts blank, whatever the caller had left in the reference.
    deleted = {};
    if (!ChooseSection(library, kSelectToDelete, deleted)) return false;
    // Refused before the question, so a locked group brings neither a confirmation nor an undo
    // step.
    if (library.GetGroup(deleted.group).IsLocked()) {
        ShowSectionsError(texts::SectionMessages::GroupLocked);
        return false;
    }
    // Has to come before the deletion: the callback looks the section up by its number and opens
    // the undo step that is to cover the change.
    if (!confirm(deleted)) return false;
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
    // The result is dropped on purpose of the return value's meaning: true says the command
    // belonged here, even if the user cancelled.
    Run(command);
    return true;
}

bool TSectionCommands::OnUpdateCommand(int command, TCommandUI& ui) {
    if (!IsSectionCommand(command)) return false;
    // Enabled even for an empty library; the handlers deal with that case when the command runs.
    ui.Enable(true);
    return true;
}

bool TSectionCommands::Run(int command) {
    TSectionLibrary& library = document_.Sections();
    SectionRef section;
    bool done = false;
    // A deletion is an undo step: the model's own group of sections goes back with it.
    std::optional<TModelDocument::TEditStep> deletion;
    if (command == cmd::AddSection) {
        TNewSectionRequest request;
        done = OnAddSection(library, request, symbols_, document_.Numbers());
        // A new section has no members yet, so its reference is blanked below; a replaced one, say
        // group 2 section 5, goes on to SectionChanged.
        section = {request.group, request.section};
        // A section overwritten through Add changes its members as an edit does.
        if (done && !request.replaced) section = {};
    } else if (command == cmd::EditSection) {
        done = OnEditSection(library, section, symbols_, document_.Numbers());
    } else if (command == cmd::DeleteSection) {
        // The undo step opens only after a Yes. Its holder is declared outside the callback, so
        // the step stays open until Run returns and takes in SectionDeleted as well.
        done = OnDeleteSection(library, section, [&](SectionRef s) {
            if (!ConfirmDelete(s)) return false;
            deletion.emplace(document_, texts::General::DeleteSection);
            return true;
        });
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
    // Results stay when no member uses the section, since they don't depend on it.
    if (!document_.Model().IsSectionUsed(s.group, s.section)) return;
    // No edit of the model's own, so no undo step: one notification of what went.
    TModelDocument::TEditStep step(document_);
    document_.DiscardResults(ResultFamily::All, 0);
    document_.MarkChanged(Change::Attributes);
}

// Group and section must both match. With members on 1/4, 1/4 and 2/4, deleting 1/4 counts two
// users and asks the DeleteUsed question. The second button is the default, so Enter alone answers
// No.
bool TSectionCommands::ConfirmDelete(SectionRef s) const {
    int users = 0;
    for (const TMember& m : document_.Model().Members)
        if (m.Section.group == s.group && m.Section.section == s.section) ++users;
    // The question by how many members use the section: none, one, more.
    const TTextId question = users == 0   ? texts::SectionMessages::DeleteUnused
                             : users == 1 ? texts::SectionMessages::DeleteUsedOnce
                                          : texts::SectionMessages::DeleteUsed;
    const std::string& name = document_.Sections().GetGroup(s.group).Section(s.section).name;
    return MessageByIdWithArgs(question, name, FormatInteger(users), {}, {}, MB_YESNO | MB_DEFBUTTON2,
                               MB_ICONQUESTION) == IDYES;
}

// Takes the number the section had before it left the library. The undo stack is told first, then
// the model, whose answer decides whether the results are discarded.
void TSectionCommands::SectionDeleted(SectionRef s) {
    document_.UndoStack().SectionDeleted(s.group, s.section);
    if (document_.Model().SectionDeleted(s.group, s.section)) document_.DiscardResults(ResultFamily::All, 0);
    // The sheets name the library's sections: they change with the list even when no
    // member used the section.
    document_.MarkChanged(Change::Attributes);
}

}  // namespace bw
