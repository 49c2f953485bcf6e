#pragma once
// The one section of the analysed benchmark buildings: a universal beam, SI units, as the
// library's only group.
#include "sections/SectionLibrary.h"
#include "tests/support/StandardSectionGroup.h"

namespace bw::bench {

inline void LoadUniversalBeam(TSectionLibrary& sections) {
    test::AddStandardGroup(sections,
                           {{{kPropMass, 75.0},
                             {kPropA, 9.5e-3},
                             {kPropIx, 3.3e-4},
                             {kPropIy, 1.25e-5},
                             {kPropJ, 6.0e-7},
                             {kPropE, 200e9},
                             {kPropG, 80e9}}});
}

}  // namespace bw::bench
