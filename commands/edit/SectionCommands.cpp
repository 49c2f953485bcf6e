/*
 * Runs the commands that add, edit, delete and colour sections and open another sections library.
 * The free functions do the dialogs and the library change and return true only when something is
 * to be followed up; the TSectionCommands methods then call SectionsLibraryCommand and bring the
 * document into line. Results are discarded when a section used by members was changed, when the
 * model reports that a deletion affected it, or when a library switch remapped it. One table
 * serves both the menu and Run, so a command behaves the same by either way.
 */
#include "commands/edit/SectionCommands.h"

#include <optional>

#include "controls/Messages.h"
#include "core/files/PathName.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "dialogs/SelectSectionDialog.h"
#include "dialogs/sections/SectionColorDialog.h"
#include "model/file/LibrarySwitch.h"
#include "model/queries/MemberSections.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionLibraryStartup.h"
#include "sections/SectionMessages.h"
#include "document/ModelDocument.h"
#include "views/ViewList.h"

namespace bw {

namespace {

// The action button of the Select Section dialog.
enum : int { kSelectToEdit = 2, kSelectToDelete = 3 };

struct TSectionOperation {
    int command;
    bool (TSectionCommands::*run)();
};

// The member pointers let Table and Run share this list; a new section command needs only its
// method and a row here.
constexpr TSectionOperation kOperations[] = {
    {cmd::AddSection, &TSectionCommands::Add},
    {cmd::EditSection, &TSectionCommands::Edit},
    {cmd::DeleteSection, &TSectionCommands::Delete},
    {cmd::SectionColors, &TSectionCommands::Colors},
    {cmd::SectionsLibrary, &TSectionCommands::OpenLibrary},
};

}  // namespace

bool OnAddSection(TSectionLibrary& library, TNewSectionRequest& request, const TSymbolList& symbols,
                  const TNumericsFormat& numbers) {
    // Group 0 means that no group is unlocked. It is looked at after the group count, so that a
    // library without groups gets its own message and not the one about locked groups.
    request.group = FirstUnlockedGroup(library);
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
    // OK alone is not enough: with nothing changed the function returns false, and the caller then
    // leaves the model's results alone.
    return RunEditSection(library, edited, changed, symbols, numbers) && changed == 1;
}

bool OnDeleteSection(TSectionLibrary& library, SectionRef& deleted, const std::function<bool(SectionRef)>& confirm) {
    // The model's own group is normally there, but a library may still be empty.
    if (library.GroupCount() == 0) {
        ShowSectionsError(texts::SectionMessages::NoGroups);
        return false;
    }
    // Cleared first, so that the choice does not start from whatever the caller left in it.
    deleted = {};
    if (!ChooseSection(library, kSelectToDelete, deleted)) return false;
    // The lock is tested before the confirmation, so the user is not asked about a deletion that
    // would then be refused.
    if (library.GetGroup(deleted.group).IsLocked()) {
        ShowSectionsError(texts::SectionMessages::GroupLocked);
        return false;
    }
    // Must come before DeleteSection: the callback may do more than ask, and Delete uses it to
    // open the undo step while the section is still in the library.
    if (!confirm(deleted)) return false;
    DeleteSection(library, deleted.group, deleted.section);
    return true;
}

bool OnSectionColors(TSectionLibrary& library) {
    return library.GroupCount() > 0 && EditSectionColors(library);
}

TCommandTable TSectionCommands::Table() {
    TCommandTable rows;
    for (const TSectionOperation& o : kOperations) rows.push_back({o.command, [this, o] { (this->*o.run)(); }, {}});
    return rows;
}

// Runs a section command directly and returns its own result; false also stands for a command that
// is not in the table.
bool TSectionCommands::Run(int command) {
    for (const TSectionOperation& o : kOperations)
        if (o.command == command) return (this->*o.run)();
    return false;
}

bool TSectionCommands::Add() {
    TNewSectionRequest request;
    if (!OnAddSection(document_.Sections(), request, symbols_, document_.Numbers())) return false;
    // The section is already in the library here; the library command comes before SectionChanged,
    // which deals with the model's results.
    SectionsLibraryCommand(document_.Sections(), false);
    // A section overwritten through Add changes its members as an edit does.
    SectionChanged(request.replaced ? SectionRef{request.group, request.section} : SectionRef{});
    return true;
}

bool TSectionCommands::Edit() {
    SectionRef section;
    if (!OnEditSection(document_.Sections(), section, symbols_, document_.Numbers())) return false;
    SectionsLibraryCommand(document_.Sections(), false);
    SectionChanged(section);
    return true;
}

bool TSectionCommands::Delete() {
    // A deletion is an undo step: the model's own group of sections goes back with it.
    std::optional<TModelDocument::TEditStep> deletion;
    // Filled in by OnDeleteSection and needed afterwards by SectionDeleted. The optional step
    // declared above it stays open to the end of this method, so the model's changes in
    // SectionDeleted fall within the same undo step.
    SectionRef section;
    const bool deleted = OnDeleteSection(document_.Sections(), section, [&](SectionRef s) {
        if (!ConfirmDelete(s)) return false;
        // The step is made only after the user agrees, so a cancelled choice, a locked group or a
        // No leaves no step behind.
        deletion.emplace(document_, texts::General::DeleteSection);
        return true;
    });
    if (!deleted) return false;
    SectionsLibraryCommand(document_.Sections(), false);
    SectionDeleted(section);
    return true;
}

bool TSectionCommands::Colors() {
    if (!OnSectionColors(document_.Sections())) return false;
    SectionsLibraryCommand(document_.Sections(), false);
    // Colours do not affect the analysis: the views are redrawn, but the results stay and no
    // change is marked here.
    RefreshAllViews();
    return true;
}

bool TSectionCommands::OpenLibrary() {
    TSectionLibrary& library = document_.Sections();
    // The chooser starts from the path of the library in use.
    TPathName chosen(library.file.GetPath());
    if (!chosen.ChooseFileToOpen(GetStrMenuText(texts::SectionMessages::OpenLibraryTitle), FileKind::SectionLibrary))
        return false;
    // Handed to SwitchSectionsLibrary as the question about saving the library being left.
    // Anything other than Yes or No, closing the box included, counts as Cancel.
    const auto askSave = [&library] {
        switch (MessageByIdWithArgs(texts::SectionMessages::SaveLibraryFirst, library.file.GetPath(), {}, {}, {},
                                    MB_YESNOCANCEL, MB_ICONQUESTION)) {
            case IDYES: return TLibrarySave::Save;
            case IDNO: return TLibrarySave::Discard;
            default: return TLibrarySave::Cancel;
        }
    };
    bool remapped = false;
    // Every outcome except Switched ends the command here, before the undo history or the results
    // are touched.
    if (SwitchSectionsLibrary(document_.Model(), library, chosen.GetPath(), askSave, remapped) !=
        TLibrarySwitch::Switched)
        return false;
    // The history's models name sections by their numbers in the library left.
    document_.UndoStack().ClearAll();
    TModelDocument::TEditStep step(document_);
    // Results are dropped only when the switch remapped the model's sections; otherwise they are
    // kept, though the change of attributes is still announced.
    if (remapped) document_.DiscardResults(ResultFamily::All, 0);
    document_.MarkChanged(Change::Attributes);
    return true;
}

void TSectionCommands::SectionChanged(SectionRef s) {
    // A section that no member uses cannot alter the results, so they are kept and no change is
    // announced.
    if (!IsSectionUsed(document_.Model(), s.group, s.section)) return;
    // No edit of the model's own, so no undo step: one notification of what went.
    TModelDocument::TEditStep step(document_);
    // Discarding and marking both happen inside the one step, so the windows are told once of
    // both.
    document_.DiscardResults(ResultFamily::All, 0);
    document_.MarkChanged(Change::Attributes);
}

bool TSectionCommands::ConfirmDelete(SectionRef s) const {
    // Members are matched on both group and section number, as a section number alone is not
    // unique across groups.
    int users = 0;
    for (const TMember& m : document_.Model().Members)
        if (m.Section.group == s.group && m.Section.section == s.section) ++users;
    // The question by how many members use the section: none, one, more.
    const TTextId question = users == 0   ? texts::SectionMessages::DeleteUnused
                             : users == 1 ? texts::SectionMessages::DeleteUsedOnce
                                          : texts::SectionMessages::DeleteUsed;
    // The name can be read because the question comes before the deletion.
    const std::string& name = document_.Sections().GetGroup(s.group).Section(s.section).name;
    // No is the default button, so pressing Enter by reflex does not delete the section.
    return MessageByIdWithArgs(question, name, FormatInteger(users), {}, {}, MB_YESNO | MB_DEFBUTTON2,
                               MB_ICONQUESTION) == IDYES;
}

void TSectionCommands::SectionDeleted(SectionRef s) {
    // The undo history is told as well as the current model, since its stored models refer to
    // sections by the same numbers.
    document_.UndoStack().SectionDeleted(s.group, s.section);
    // The model's own SectionDeleted has to run in every case; its return value only decides
    // whether the results are discarded.
    if (document_.Model().SectionDeleted(s.group, s.section)) document_.DiscardResults(ResultFamily::All, 0);
    // The sheets name the library's sections: they change with the list even when no
    // member used the section.
    document_.MarkChanged(Change::Attributes);
}

}  // namespace bw
