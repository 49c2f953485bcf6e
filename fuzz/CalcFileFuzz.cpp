// Every input is read as a calculation file; a sheet that reads is written back and the
// written file must read again with as many rows.
#include <cstdint>
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "tables/calc/CalcFile.h"

using namespace bw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string input = fuzz::ScratchPath("in.clc");
    static const std::string output = fuzz::ScratchPath("out.clc");
    if (!fuzz::TakeInput(input, data, size)) return 0;
    std::vector<TCalcRow> rows;
    if (ReadCalcFile(input, rows) != 0) return 0;
    if (WriteCalcFile(output, rows) != 0) std::abort();
    std::vector<TCalcRow> again;
    if (ReadCalcFile(output, again) != 0 || again.size() != rows.size()) std::abort();
    return 0;
}
