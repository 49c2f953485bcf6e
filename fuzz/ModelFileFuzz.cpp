// Every input is read as a model file the way the program reads one, with every chunk
// the program registers and the shipped section library with the model's own group:
// once as a merge (Add Substructure) and once as an open, into scratch models. A file
// that opens is written back, and the written file must open again.
#include <cstdint>
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "sections/SectionLibraryStartup.h"

namespace {

using namespace bw;

// The library as the program has it after start-up; its last group is the model's own.
struct TLibraryState {
    TLibraryState() {
        fuzz::ReadShippedSections(library);
        AddFrameGroup(library);
        groups = library.GroupCount();
        frame = library.GetGroup(groups);
    }
    // Every input starts from the library as it was (a read fills the model's own group).
    void Restore() {
        while (library.GroupCount() > groups) library.DeleteGroup(library.GroupCount());
        library.GetGroup(groups) = frame;
    }
    TSectionLibrary library;
    TSectionGroup frame;
    int groups = 0;
};

bool Open(TFrameModel& model, TSectionLibrary& library, TProgramCompanions& companions, const std::string& path,
          bool merging) {
    model.Initialise();
    if (!fuzz::ReadModelFile(model, companions, library, path, merging)) return false;
    model.RebuildAdjacency();
    model.RebuildLinks();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string input = fuzz::ScratchPath("in.bwd");
    static const std::string output = fuzz::ScratchPath("out.bwd");
    if (!fuzz::TakeInput(input, data, size)) return 0;
    static const bool registered = (RegisterModelFileChunks(), true);
    static TLibraryState state;
    (void)registered;
    TSectionLibrary& library = state.library;

    state.Restore();
    {
        TFrameModel merged;
        TProgramCompanions companions;
        Open(merged, library, companions, input, true);
    }
    state.Restore();
    TFrameModel model;
    TProgramCompanions companions;
    if (!Open(model, library, companions, input, false)) return 0;
    if (!fuzz::WriteModelFile(model, companions, library, output)) return 0;
    TFrameModel again;
    TProgramCompanions againCompanions;
    // What the program wrote it must read.
    if (!Open(again, library, againCompanions, output, false)) std::abort();
    return 0;
}
