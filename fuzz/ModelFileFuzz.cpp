// libFuzzer entry: every input is read as a model file, once as an open and once as
// a merging read, into scratch models; a read that succeeds is written back and the
// written file read again.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/Service.h"

namespace {

std::string ScratchPath(const char* what) {
    return "/tmp/bw_fuzz_" + std::to_string(getpid()) + "_" + what + ".bwd";
}

bool WriteAll(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bw::fuzz::SilentBoxes boxes;
    static plat::ScopedService<plat::MessageBoxes> scope(boxes);
    static const std::string input = ScratchPath("in");
    static const std::string output = ScratchPath("out");
    if (!WriteAll(input, data, size)) return 0;

    bw::TFrameModel merged;
    merged.Initialise();
    bw::fuzz::ReadInto(merged, input, true);

    bw::TFrameModel model;
    model.Initialise();
    if (bw::fuzz::ReadInto(model, input, false)) {
        model.RebuildAdjacency();
        model.RebuildLinks();
        bw::TAnalysisRequest request;
        bw::TModelFileCompanions companions;
        bw::TModelFileSession session(model, request, companions, bw::SectionLibrary());
        bw::TModelFileWriter writer(session);
        bw::TBinaryDataFile file(output);
        if (writer.Write(file)) {
            bw::TFrameModel again;
            again.Initialise();
            bw::fuzz::ReadInto(again, output, false);
        }
    }
    return 0;
}
