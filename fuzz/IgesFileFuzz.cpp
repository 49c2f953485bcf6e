// Every input is read as an IGES file, entity by entity, and its complete rational
// B-spline surfaces go into a surface store; a surface taken must hold the net and knots
// its counts name.
#include <cstdint>
#include <cstdlib>

#include "exchange/cad/IgesReader.h"
#include "fuzz/FuzzSupport.h"

using namespace bw;

namespace {

void CheckSurface(const TIgesBSplineSurface& s) {
    if (s.FirstKnotCount() != static_cast<std::size_t>(s.K1() + s.M1() + 2) ||
        s.SecondKnotCount() != static_cast<std::size_t>(s.K2() + s.M2() + 2) || s.M1() > s.K1() || s.M2() > s.K2())
        std::abort();
    // Every point of the net and one beyond it in each direction can be asked for.
    for (int i = 0; i <= s.K1() + 1; ++i)
        for (int j = 0; j <= s.K2() + 1; ++j) (void)s.Point(i, j);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string input = fuzz::ScratchPath("in.igs");
    if (!fuzz::TakeInput(input, data, size)) return 0;
    TBinaryDataFile file(input);
    TIgesReader reader(file);
    if (reader.Prepare() != 1) return 0;
    TIgesSurfaceStore store;
    while (TIgesEntity* entity = reader.ReadNextEntity()) {
        const int before = store.Count();
        if (store.Add(*entity) > before) CheckSurface(*store.Entry(store.Count()));
    }
    reader.ReadTerminateSection();
    reader.DateText();
    return 0;
}
