// Every input is embedded as a picture file into an RTF document; a picture that is taken
// must leave the document's groups balanced.
#include <cstdint>
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "report/rtf/RtfGenerator.h"

using namespace bw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string input = fuzz::ScratchPath("in.pic");
    if (!fuzz::TakeInput(input, data, size)) return 0;
    auto doc = RcgOpen();
    RcgInitSect(doc.get());
    RcgBeginSectText(doc.get());
    if (RcgInsertPictFile(doc.get(), input, 0, 0, 0) == 1 && doc->out.depth != 0) std::abort();
    return 0;
}
