#pragma once
// The checker of the allowable-stress code (made by MakeAsdChecker, CodeCheckers.h) as the
// verification tool reads it.
#include "design/codes/asd/AllowableStresses.h"

namespace bw {

class TCodeChecker;

// The allowable stresses the last set-up left for entry k; nullptr when the checker is not
// the allowable-stress code's or the store has no record k.
const AllowableStresses* AsdAllowableStressesOf(const TCodeChecker& checker, int entry);

}  // namespace bw
