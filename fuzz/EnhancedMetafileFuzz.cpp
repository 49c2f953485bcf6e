// Every input is read as an enhanced metafile, as the Report window reads one to draw
// it; a drawing read must keep to its limits.
#include <cstdint>
#include <string>

#include "fuzz/MetafileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bw::fuzz::CheckDrawing(bw::metafile::ReadEnhancedMetafile(std::string(reinterpret_cast<const char*>(data), size)));
    return 0;
}
