#pragma once
// The Edit menu's section library commands: Add Section, Edit Section, Delete Section
// and Section Colors. They edit the library in place; when one succeeds the library file
// is written at once, and what depends on the library follows: results go when a
// member's section changed, and members follow a deleted section. Only Delete, which
// asks first, is an undo step: its Undo gives back the model's own sections with the
// members that used them.
#include <functional>

#include "dialogs/sections/SectionDialogs.h"
#include "sections/SectionRef.h"
#include "document/CommandRouting.h"

namespace bw {

class TModelDocument;
class TSectionLibrary;
class TSymbolList;

// The operations, each true when the library changed. Add starts in the first group
// that is not locked; Edit and Delete name the section they changed. Delete deletes only
// when `confirm` agrees to the chosen section.
bool OnAddSection(TSectionLibrary& library, TNewSectionRequest& request, const TSymbolList& symbols,
                  const TNumericsFormat& numbers);
bool OnEditSection(TSectionLibrary& library, SectionRef& edited, const TSymbolList& symbols,
                   const TNumericsFormat& numbers);
bool OnDeleteSection(TSectionLibrary& library, SectionRef& deleted, const std::function<bool(SectionRef)>& confirm);
bool OnSectionColors(TSectionLibrary& library);

class TSectionCommands {
public:
    TSectionCommands(TModelDocument& document, const TSymbolList& symbols) : document_(document), symbols_(symbols) {}

    // The section commands, always enabled.
    TCommandTable Table();
    // Runs the command's operation; true when the library changed (and was written).
    bool Run(int command);

    // The operations, each true when the library changed (and was written).
    bool Add();
    bool Edit();
    bool Delete();
    bool Colors();
    // Another library file in place of the one in use: the model's own sections go with
    // it and the members follow their sections there.
    bool OpenLibrary();

private:
    // Results go, and the windows and sheets hear of it, when a member uses section s.
    void SectionChanged(SectionRef s);
    // Asks before s goes, saying how many members use it.
    bool ConfirmDelete(SectionRef s) const;
    // Inside the deletion's step: the members and the held states follow.
    void SectionDeleted(SectionRef s);

    TModelDocument& document_;
    const TSymbolList& symbols_;
};

}  // namespace bw
