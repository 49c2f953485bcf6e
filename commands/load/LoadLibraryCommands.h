#pragma once
// The Load menu's Load Library (another library file in place of the one in use) and Edit
// Load Library... (its series edited in their dialog). Results that stood on the old
// series go.
#include "document/CommandRouting.h"

namespace bw {

class TBWDocument;

class TLoadLibraryCommands {
public:
    explicit TLoadLibraryCommands(TBWDocument& document) : document_(document) {}

    // Load Library always; Edit Load Library while a library is loaded.
    TCommandTable Table();

private:
    void EditLibrary();
    void OpenLibrary();

    TBWDocument& document_;
};

}  // namespace bw
