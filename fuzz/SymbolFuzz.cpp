// Every input is read as a run of stored symbols, as a section library file holds its
// groups' icons, once for each symbol size. Each symbol read is written back and read
// again, and must come back the same.
#include <cstdint>
#include <cstdlib>

#include "core/files/BinaryDataFile.h"
#include "fuzz/FuzzSupport.h"
#include "graphics/Symbol.h"

using namespace bw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string input = fuzz::ScratchPath("in.sym");
    static const std::string written = fuzz::ScratchPath("written.sym");
    if (!fuzz::TakeInput(input, data, size)) return 0;

    for (const int n : {12, 16, 32}) {
        TBinaryDataFile file(input);
        if (!file.Open(fuzz::Quiet(TFileOpenRequest::ForReading()))) return 0;
        TSymbol symbol;
        while (symbol.Read(file, n) == 1) {
            TBinaryDataFile out(written);
            if (!out.Open(fuzz::Quiet(TFileOpenRequest::ForReplacing())) || symbol.Write(out, n) != 1 || out.Close(0) != 0)
                continue;
            TBinaryDataFile back(written);
            TSymbol again;
            if (!back.Open(fuzz::Quiet(TFileOpenRequest::ForReading())) || again.Read(back, n) != 1 || !(again == symbol))
                std::abort();
        }
        file.Close(0);
    }
    return 0;
}
