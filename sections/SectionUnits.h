#pragma once
// The display units in which new groups store their values. A library's owner gives the
// library the source of the current unit of a kind (TSectionLibrary::displayUnits); a
// library without one stores its new groups' values in SI.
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
// The unit that the current unit set chooses for the kind: the program's libraries make
// their new groups in these.
TDisplayUnit UnitSetDisplayUnit(int unitKind);
// The unit of the kind that `source` gives; the SI unit without a source.
TDisplayUnit CurrentDisplayUnit(TDisplayUnitSource source, int unitKind);
// The unit kind of standard property p (1..29); 0 outside.
int StandardPropertyUnitKind(int p);

}  // namespace bw
