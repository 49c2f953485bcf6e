// Builds the shipped section library file from its text-form sources:
//   bw_make_sections_library <output.slb> <source.txt>...
// The groups of the sources follow one another in the order given.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Headless.h"
#include "platform/Service.h"
#include "core/files/BinaryDataFile.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionLibrarySource.h"

namespace {

void PrintMessages(const plat::HeadlessMessageBoxes& boxes) {
    for (const plat::MessageRequest& request : boxes.Shown()) std::fprintf(stderr, "  %s\n", request.text.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // Three arguments are the least that work: the program, the output and one source. Wrong usage
    // exits with 2, a failed build with 1.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output.slb> <source.txt>...\n", argv[0]);
        return 2;
    }
    // Installed before any library call, so that message boxes raised while reading or writing are
    // kept in boxes for PrintMessages to list under the error line.
    plat::HeadlessMessageBoxes boxes;
    plat::ScopedService<plat::MessageBoxes> messages(boxes);

    bw::TSectionLibrary library;
    for (int i = 2; i < argc; ++i) {
        // Each source is read into a fresh library and joined to the result only once it has been
        // read whole.
        bw::TSectionLibrary source;
        if (!bw::ReadLibrarySource(argv[i], source)) {
            std::fprintf(stderr, "%s: not a section library source\n", argv[i]);
            PrintMessages(boxes);
            return 1;
        }
        if (!bw::AppendLibrary(source, library)) {
            std::fprintf(stderr, "%s: out of memory\n", argv[i]);
            return 1;
        }
    }
    // Reached only when every source was read and appended, so a bad source ends the run before
    // the output is written.
    bw::TBinaryDataFile file(argv[1]);
    if (!library.Write(file)) {
        std::fprintf(stderr, "%s: could not be written\n", argv[1]);
        PrintMessages(boxes);
        return 1;
    }
    return 0;
}
