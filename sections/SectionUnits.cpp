#include "sections/SectionUnits.h"

#include "core/units/UnitConversion.h"

namespace bw {

namespace {

TDisplayUnit SiUnit(int kind) {
    switch (kind) {
    case kUnitDeflection: return {"m", 1.0};
    case kUnitStress: return {"Pa", 1.0};
    case kUnitMassPerLength: return {"kg/m", 1.0};
    case kUnitArea: return {"m^2", 1.0};
    case kUnitInertia: return {"m^4", 1.0};
    case kUnitSectionModulus: return {"m^3", 1.0};
    case kUnitWarping: return {"m^6", 1.0};
    default: return {"", 1.0};
    }
}

}  // namespace

TDisplayUnit UnitSetDisplayUnit(int unitKind) { return {UnitText(unitKind), FromUserUnits(1.0, unitKind)}; }

TDisplayUnit CurrentDisplayUnit(TDisplayUnitSource source, int unitKind) {
    return source ? source(unitKind) : SiUnit(unitKind);
}

int StandardPropertyUnitKind(int p) {
    static constexpr int kKinds[29] = {
        kUnitMassPerLength, kUnitArea, kUnitInertia, kUnitInertia, kUnitInertia,   // Mass A Ix Iy J
        kUnitStress, kUnitStress,                                                   // E G
        kUnitDeflection, kUnitDeflection, kUnitDeflection, kUnitDeflection,         // D B tf tw
        kUnitStress, kUnitStress,                                                   // fy fu
        kUnitSectionModulus, kUnitSectionModulus, kUnitSectionModulus, kUnitSectionModulus,
        kUnitDeflection, kUnitDeflection,                                           // rx ry
        kUnitSectionModulus, kUnitSectionModulus,                                   // Sx Sy
        kUnitWarping, kUnitDeflection, kUnitArea, kUnitArea,                        // Iw rz Asx Asy
        kUnitDeflection, kUnitDeflection, kUnitDeflection, kUnitDeflection};        // d1 d2 b1 b2
    return p >= 1 && p <= 29 ? kKinds[p - 1] : 0;
}

}  // namespace bw
