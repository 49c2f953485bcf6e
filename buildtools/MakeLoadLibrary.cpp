// Builds the load library shipped beside the program, so that a first start finds one
// instead of asking for it: one empty group, named as the program names a new group.
//   bw_make_load_library <output.llb>
#include <cstdio>

#include "core/strings/StringLists.h"
#include "model/loads/LoadLibrary.h"
#include "platform/Headless.h"
#include "platform/Service.h"
#include "resources/StringIds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.llb>\n", argv[0]);
        return 2;
    }
    plat::HeadlessMessageBoxes boxes;
    plat::ScopedService<plat::MessageBoxes> messages(boxes);

    bw::TLoadLibrary library;
    library.SetPath(argv[1]);
    int group = 0;
    if (!library.AddGroup(group, bw::GetStrMenuText(bw::texts::GroupNames::Group), 1) ||
        library.WriteFile() != 0) {
        std::fprintf(stderr, "%s: could not be written\n", argv[1]);
        for (const plat::MessageRequest& request : boxes.Shown()) std::fprintf(stderr, "  %s\n", request.text.c_str());
        return 1;
    }
    return 0;
}
