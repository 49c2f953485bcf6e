#include "mechanics/element/EndFixity.h"

namespace bw {

bool FixityReleasesEnd1(int code) {
    return code == kFixityEnd1Released || code == kFixityBothReleased;
}

bool FixityReleasesEnd2(int code) {
    return code == kFixityEnd2Released || code == kFixityBothReleased;
}

TReleasedSet ReleasedDegreesOfFreedom(const TMemberFixity& fixity) {
    TReleasedSet set = 0;
    // Rotation about x', y', z' are positions 4, 5, 6 at end 1 and 10, 11, 12 at end 2.
    const int codes[3] = {fixity.torsion, fixity.aboutY, fixity.aboutZ};
    for (int axis = 0; axis < 3; ++axis) {
        if (FixityReleasesEnd1(codes[axis])) set |= TReleasedSet(1u << (3 + axis));
        if (FixityReleasesEnd2(codes[axis])) set |= TReleasedSet(1u << (9 + axis));
    }
    return set;
}

}  // namespace bw
