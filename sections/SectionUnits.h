#pragma once
// The display units in which new groups store their values. The units subsystem installs
// its source of the current unit of a kind; until then values are stored in SI.
#include <string>

namespace bw {

struct TDisplayUnit {
    std::string name;     // the unit's display name
    double factor = 1.0;  // SI value of one such unit
};

// Unit kinds the standard properties use.
enum : int {
    kUnitDeflection = 3, kUnitStress = 8, kUnitMassPerLength = 10, kUnitArea = 11,
    kUnitInertia = 12, kUnitSectionModulus = 14, kUnitWarping = 22,
};

using TDisplayUnitSource = TDisplayUnit (*)(int unitKind);
// nullptr restores the SI units.
void SetDisplayUnitSource(TDisplayUnitSource source);
TDisplayUnit CurrentDisplayUnit(int unitKind);
// The unit kind of standard property p (1..29); 0 outside.
int StandardPropertyUnitKind(int p);

}  // namespace bw
