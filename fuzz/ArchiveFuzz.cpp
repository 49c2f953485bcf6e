// Every input is read as an archive into a scratch model, with the shipped section
// library; a model that reads is written back as an archive and the written file must
// read again.
#include <cstdint>
#include <cstdlib>

#include "exchange/archive/ArchiveTranslator.h"
#include "fuzz/FuzzSupport.h"

using namespace bw;

namespace {

int Read(const std::string& path, TFrameModel& model, const TSectionLibrary& sections) {
    model.Initialise();
    TBinaryDataFile file(path);
    return ImportArchive(file, model, sections);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string input = fuzz::ScratchPath("in.arc");
    static const std::string output = fuzz::ScratchPath("out.arc");
    if (!fuzz::TakeInput(input, data, size)) return 0;
    const TSectionLibrary& sections = fuzz::ShippedSections();

    TFrameModel model;
    if (Read(input, model, sections) != 1) return 0;
    {
        TBinaryDataFile file(output);
        if (!ExportArchive(file, model, sections)) return 0;
    }
    TFrameModel again;
    if (Read(output, again, sections) != 1) std::abort();
    return 0;
}
