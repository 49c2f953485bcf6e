/*
 * Finds, loads, reloads and saves the library file, and manages the model's own "Frame" group
 * around it. That group must stay last: it is found by position, as group GroupCount(), and the
 * library's flag tells whether it is there. It is lifted out before the file is read or written
 * again and put back afterwards, so it doesn't reach the user's file. Adding or removing it leaves
 * the modified mark as it was.
 */
#include "sections/SectionLibraryStartup.h"

#include "core/files/PathName.h"
#include "core/settings/Settings.h"
#include "core/strings/StringLists.h"
#include "platform/Clipboard.h"
#include "platform/FileDialogs.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionMessages.h"

namespace bw {

namespace {

// Tested with >, so a library of 500 groups still takes one more, the 501st.
constexpr int kMaxGroupsBeforeFrame = 500;
const char* const kSettingsSection = "Settings";

std::string WithSeparator(const std::string& folder) {
    // An empty folder stays empty; adding a slash would turn a relative path into one from the
    // root.
    if (folder.empty() || folder.back() == '/') return folder;
    return folder + "/";
}

}  // namespace

std::string SectionsDataFolder(const std::string& programFolder) {
    return WithSeparator(programFolder) + "../share/braceworks/";
}

bool ReadSectionsLibrary(TSectionLibrary& library) {
    bool memoryFailed = false;
    return library.Read(library.file, memoryFailed);
}

bool WriteSectionsLibrary(TSectionLibrary& library) { return library.Write(library.file); }

// Tries the startup path, then the program folder, then the shared data folder, and asks the user
// only when none of them has the file. The path settled on stays in library.file, which later
// saves and reloads use.
void OpenSectionsLibrary(TSectionLibrary& library, const std::string& startupPath, const std::string& programFolder) {
    const std::string fileName = GetStrMenuText(texts::SectionMessages::LibraryFile);
    TBinaryDataFile& file = library.file;
    const TBinaryDataFile named(startupPath);
    // A library named on the command line is opened instead of the default one.
    if (named.GetFileTypeCode() == MakeTypeCode("CMEM") && named.FileExists()) {
        file.SetPath(startupPath);
    } else {
        file.SetPath(WithSeparator(programFolder) + fileName);
        // An installed program keeps its data apart from the program file.
        if (!file.FileExists()) {
            const TBinaryDataFile installed(SectionsDataFolder(programFolder) + fileName);
            if (installed.FileExists()) file.SetPath(installed.GetPath());
        }
    }
    library.SetGroupCount(0);
    if (file.FileExists()) {
        ReadSectionsLibrary(library);
    } else {
        plat::FileDialogRequest request;
        request.open = true;
        request.filter = GetStrMenuText(texts::SectionMessages::LibraryFilter);
        request.defaultExtension = "slb";
        request.initialName = fileName;
        request.title = GetStrMenuText(texts::SectionMessages::LocateLibrary);
        std::string chosen;
        if (plat::CurrentFileDialogs().Run(request, chosen)) {
            file.SetPath(chosen);
            ReadSectionsLibrary(library);
        } else {
            file.SetPath("");
        }
    }
    // A failed read can empty the library and mark it modified; opening is not an edit, so the
    // mark is cleared on every path.
    library.modified = 0;
}

void OpenSectionsLibrary(TSectionLibrary& library, const std::string& startupPath) {
    OpenSectionsLibrary(library, startupPath, GetModuleDirectory());
}

void SaveSectionsLibraryPath(const TSectionLibrary& library) {
    WriteProfileText(kSettingsSection, GetStrMenuText(texts::SectionMessages::LibrarySetting),
                     library.file.GetPath());
}

// n becomes the group's number, not its position: the new group is the last one whatever n is.
bool AppendStandardGroup(TSectionLibrary& library, int n) {
    if (library.GroupCount() > kMaxGroupsBeforeFrame) return false;
    if (!library.SetGroupCount(library.GroupCount() + 1)) {
        // The failure is reported by the return value, so the latched error is reset.
        library.error = 0;
        return false;
    }
    InitGroup(library, n, library.GetGroup(library.GroupCount()));
    library.modified = 1;
    return true;
}

void SetGroupStandardFields(TSectionLibrary& library, int g) {
    if (library.IsValidGroup(g)) library.GetGroup(g).SetStandardFields(library.displayUnits);
}

// Appends a group, gives it 29 fields, then sets their names, units and factors.
// AppendStandardGroup marks the library modified, so the earlier mark is restored on the way out.
bool AddGroup(TSectionLibrary& library) {
    const int wasModified = library.modified != 0 ? 1 : 0;
    const int n = library.GroupCount() + 1;
    if (!AppendStandardGroup(library, n)) {
        ShowSectionsError(texts::SectionMessages::GroupNotAdded);
        return false;
    }
    TSectionGroup& group = library.GetGroup(n);
    for (int p = 1; p <= kStandardPropertyCount; ++p) AppendGroupField(library, n);
    // AppendGroupField returns nothing, so a failure shows only in the final count.
    if (group.FieldCount() < kStandardPropertyCount) {
        // Out of memory part way: the group would lack standard fields its map names.
        library.DeleteGroup(n);
        library.modified = wasModified;
        return false;
    }
    // Must follow the loop, since it fills fields 1 to 29 and does not create them.
    SetGroupStandardFields(library, n);
    library.modified = wasModified;
    return true;
}

bool AddFrameGroup(TSectionLibrary& library) {
    if (!AddGroup(library)) return false;
    library.GetGroup(library.GroupCount()).name = GetStrMenuText(texts::SectionWords::Frame);
    library.SetFrameGroupPresent(1);
    return true;
}

// Deletes the last group whatever it is, so call it only while the "Frame" group is present.
void RemoveFrameGroup(TSectionLibrary& library) {
    const int wasModified = library.modified != 0 ? 1 : 0;
    DeleteGroupAt(library, library.GroupCount());
    library.modified = wasModified;
    library.SetFrameGroupPresent(0);
}

// Rebuilding gives the group the display units now in force. A group that has sections is left
// alone, because their stored values belong to its present factors. If the new group can't be
// added, the library is left without one.
void RenewEmptyFrameGroup(TSectionLibrary& library) {
    const int last = library.GroupCount();
    if (!library.HasFrameGroup() || last == 0 || library.GetGroup(last).SectionCount() > 0) return;
    RemoveFrameGroup(library);
    AddFrameGroup(library);
}

// Reloads the library from its file, or saves it there. With 4 groups, the last being "Frame", a
// save writes 3 and then puts "Frame" back as group 4.
void SectionsLibraryCommand(TSectionLibrary& library, bool reload) {
    plat::WaitCursorScope busy;
    if (!library.file.FileExists()) return;
    const bool withFrame = library.HasFrameGroup() && library.GroupCount() > 0;
    TSectionGroup frame;
    if (withFrame) {
        frame = library.GetGroup(library.GroupCount());
        // RemoveAt counts from 0, unlike GetGroup, hence the - 1.
        library.groups.RemoveAt(library.GroupCount() - 1);
    }
    if (reload) {
        // A file that no longer reads leaves the library as it was, so that the "Frame"
        // group stays last and members' references keep naming their sections.
        TOwnedArray<TSectionGroup> keptGroups;
        TMaterialList keptMaterials;
        // Swapping moves the contents without copying, so keeping them can't fail for lack of
        // memory.
        keptGroups.Swap(library.groups);
        keptMaterials.Swap(library.materials);
        // Taken before Clear, which sets the mark itself.
        const int keptModified = library.modified;
        library.Clear();  // the "Frame" group set aside above comes back below
        if (!ReadSectionsLibrary(library)) {
            // Whatever the failed read left goes into the kept arrays and is freed with them.
            library.groups.Swap(keptGroups);
            library.materials.Swap(keptMaterials);
            library.modified = keptModified;
        }
    } else {
        WriteSectionsLibrary(library);
    }
    if (withFrame) {
        if (library.SetGroupCount(library.GroupCount() + 1))
            library.GetGroup(library.GroupCount()) = frame;
        else
            library.error = kErrorOutOfMemory;
    }
}

}  // namespace bw
