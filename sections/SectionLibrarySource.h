#pragma once
// The sources of the shipped library: the library text form after a header of lines
// beginning with '#', which name the tables the values come from.
#include <string>

namespace bw {

class TSectionLibrary;

// Replaces `library` with the groups and materials of the source file. False when the
// file cannot be read or is not in the text form (the library is then left empty).
bool ReadLibrarySource(const std::string& path, TSectionLibrary& library);

// Appends every group of `source` to `target`, numbering the appended groups after the
// groups already there, and its materials after the target's. False when memory ran out.
bool AppendLibrary(const TSectionLibrary& source, TSectionLibrary& target);

}  // namespace bw
