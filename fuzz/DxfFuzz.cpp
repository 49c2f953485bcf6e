// Every input is read as a DXF drawing with the built-in configuration and a short arc
// segment length, and the frame is built from its lines; every stored point must be a
// number, and the store is left empty.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "exchange/DxfFrameImport.h"
#include "exchange/cad/DxfGeometry.h"
#include "exchange/cad/DxfReader.h"
#include "exchange/cad/ImportConfigurations.h"
#include "fuzz/FuzzSupport.h"

using namespace bw;

namespace {

bool IsNumber(const TDXFPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

void CheckPoints(const TDXFGeometry& g) {
    for (const auto& l : g.lines)
        if (!IsNumber(l.start) || !IsNumber(l.end)) std::abort();
    for (const auto& p : g.polylines) {
        if (p.Count() < 2) std::abort();
        for (const auto& v : p.vertices)
            if (!IsNumber(v)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceMessages();
    static TImportOptions options;
    options.Configuration(2).arcRes = 0.01;
    options.SelectConfiguration(2);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int result = ParseDXF(text, options, DXFGeometry()).status;
    if (result == DxfRead::NotDxf && LooksLikeDXF(text)) std::abort();
    CheckPoints(DXFGeometry());
    TFrameModel model;
    model.Initialise();
    BuildFrameFromDXFGeometry(model);
    if (!DXFGeometry().lines.empty() || !DXFGeometry().polylines.empty()) std::abort();
    return 0;
}
