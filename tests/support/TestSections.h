#pragma once
// The section libraries that tests stand on. A test hands the engine the library it
// reads, as the program hands it the document's: the shipped library read once, for the
// tests that only read it, or a library of the test's own (read from the shipped file or
// built with AddStandardGroup), for a test that changes it, so that no test sees what
// another changed.
#include "sections/SectionLibrary.h"
#include "sections/SectionLibraryStartup.h"
#include "tests/support/TestSupport.h"

namespace bw::test {

// Reads the shipped library (the build's copy beside the test program) into `library`
// as the program's start-up does; the library's file is the shipped file.
inline void ReadShippedSections(TSectionLibrary& library) { OpenSectionsLibrary(library, "", TestProgramFolder()); }

// The shipped library, read on first use and never changed.
inline const TSectionLibrary& ShippedSections() {
    static const TSectionLibrary& shipped = []() -> const TSectionLibrary& {
        static TSectionLibrary library;
        ReadShippedSections(library);
        return library;
    }();
    return shipped;
}

}  // namespace bw::test
