#pragma once
// Where the library file comes from, when it is written back, and the model's own
// "Frame" group, which is the last group while present and never reaches the file.
#include <string>

namespace bw {

class TSectionLibrary;

// Start-up: reads into `library` (its file, TSectionLibrary::file, is set to the one
// found) a ".slb" file named on the command line when it exists, else the library
// beside the program, else the one in the program's data folder (../share/braceworks
// from the program's folder), else the one the user locates. Leaves `modified` at 0.
void OpenSectionsLibrary(TSectionLibrary& library, const std::string& startupPath, const std::string& programFolder);
// The same from the folder of the running program.
void OpenSectionsLibrary(TSectionLibrary& library, const std::string& startupPath);
// Writes the path of the library's file as the setting "Sections Library".
void SaveSectionsLibraryPath(const TSectionLibrary& library);

// Appends a group with the 29 standard fields; `modified` keeps its value.
bool AddGroup(TSectionLibrary& library);
bool AppendStandardGroup(TSectionLibrary& library, int n);
void SetGroupStandardFields(TSectionLibrary& library, int g);
// Appends the "Frame" group; false (and a message) when no group can be added.
bool AddFrameGroup(TSectionLibrary& library);
void RemoveFrameGroup(TSectionLibrary& library);
// After a change of units: an empty "Frame" group is made again, so that its fields take
// the new units; one that holds sections keeps the units its values are in.
void RenewEmptyFrameGroup(TSectionLibrary& library);

// After a section command: writes the library to its file (reload false) or reads it
// again (reload true), keeping the "Frame" group out of the file and in the library.
void SectionsLibraryCommand(TSectionLibrary& library, bool reload);
bool ReadSectionsLibrary(TSectionLibrary& library);
bool WriteSectionsLibrary(TSectionLibrary& library);

// The folder from which the shipped library is found when it is not beside the program.
std::string SectionsDataFolder(const std::string& programFolder);

}  // namespace bw
