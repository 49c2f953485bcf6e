#pragma once
// Where the library file comes from, when it is written back, and the model's own
// "Frame" group, which is the last group while present and never reaches the file.
#include <string>

#include "core/files/BinaryDataFile.h"

namespace bw {

// The library file in use; an empty path when the user declined to locate one.
TBinaryDataFile& LibraryFile();

// Start-up: a ".slb" file named on the command line when it exists, else the library
// beside the program, else the one in the program's data folder (../share/braceworks
// from the program's folder), else the one the user locates. Leaves `modified` at 0.
void OpenSectionsLibrary(const std::string& startupPath, const std::string& programFolder);
// The same from the folder of the running program.
void OpenSectionsLibrary(const std::string& startupPath);
// Writes the path of the library in use as the setting "Sections Library".
void SaveSectionsLibraryPath();

// Appends a group with the 29 standard fields; `modified` keeps its value.
bool AddGroup();
bool AppendStandardGroup(int n);
void SetGroupStandardFields(int g);
// Appends the "Frame" group; false (and a message) when no group can be added.
bool AddFrameGroup();
void RemoveFrameGroup();

// After a section command: writes the library to its file (reload false) or reads it
// again (reload true), keeping the "Frame" group out of the file and in the library.
void SectionsLibraryCommand(bool reload);
bool ReadSectionsLibrary();
bool WriteSectionsLibrary();

// The folder from which the shipped library is found when it is not beside the program.
std::string SectionsDataFolder(const std::string& programFolder);

}  // namespace bw
