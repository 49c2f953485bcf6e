/*
 * Replaces the contents of a section library in use with those of another file, in an order that
 * lets it back out until the last moment. The new file is first read into a separate library, then
 * the user may save or cancel, and only after that is the old content cleared. The sections in use
 * and the frame group are copied out beforehand, because the final matching of members needs them.
 */
#include "model/file/LibrarySwitch.h"

#include "model/file/CustomSections.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionLibraryStartup.h"

namespace bw {

TLibrarySwitch SwitchSectionsLibrary(TFrameModel& model, TSectionLibrary& library, const std::string& path,
                                     const std::function<TLibrarySave()>& askSave, bool& membersRemapped) {
    membersRemapped = false;
    TSectionLibrary incoming;
    incoming.displayUnits = library.displayUnits;
    incoming.file.SetPath(path);
    if (!ReadSectionsLibrary(incoming)) return TLibrarySwitch::NotRead;
    if (library.modified && library.file.FileExists()) {
        const TLibrarySave answer = askSave();
        if (answer == TLibrarySave::Cancel) return TLibrarySwitch::Cancelled;
        if (answer == TLibrarySave::Save) {
            SectionsLibraryCommand(library, false);
            // A flag still set after the save command is taken as a failed save, so the unsaved
            // changes are kept by cancelling.
            if (library.modified) return TLibrarySwitch::Cancelled;
        }
    }
    // What the members use, copied while the old library still holds it.
    TSectionLibrary used;
    AddSectionsToLibrary(model, library, used);
    const bool withFrame = library.HasFrameGroup() && library.GroupCount() > 0;
    TSectionGroup frame;
    if (withFrame) frame = library.GetGroup(library.GroupCount());
    ClearSectionsLibrary(library);
    library.groups.Swap(incoming.groups);
    library.materials.Swap(incoming.materials);
    library.file.SetPath(path);
    if (withFrame && AddFrameGroup(library)) {
        TSectionGroup& own = library.GetGroup(library.GroupCount());
        // Assigning the old group overwrites its number too, so the number given in the new
        // library is put back afterwards.
        const int16_t number = own.number;
        own = frame;
        own.number = number;
    }
    library.modified = 0;
    CheckLibrarySections(model, library, used, &membersRemapped);
    return TLibrarySwitch::Switched;
}

}  // namespace bw
