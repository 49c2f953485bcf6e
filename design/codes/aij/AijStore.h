#pragma once
// The AIJ checker's values per design entry: the standard strength, the allowable
// stresses of the load case being checked and the two slenderness values. Rebuilt for
// every load case; never saved.
#include "design/codes/MemberStore.h"

namespace bw::aij {

struct TAijMemberValues {
    float F = 0.0f;       // standard strength, Pa
    float ft = 0.0f;      // allowable tension
    float fs = 0.0f;      // allowable shear
    float fc = 0.0f;      // allowable compression
    float fb = 0.0f;      // allowable bending
    float lambda = 0.0f;  // governing slenderness
    float Lambda = 0.0f;  // limiting slenderness
};

using TAijStore = TMemberStore<TAijMemberValues>;

}  // namespace bw::aij
