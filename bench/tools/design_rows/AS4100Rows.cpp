// The rows of the verification tool's design-check mode that only this code prints
// (its intermediate values), after the figures of each entry.
#include "bench/tools/VerifyDesign.h"

namespace bw::tools {

void PrintAS4100Rows(const TDesignRowInputs& /*inputs*/) {}

}  // namespace bw::tools
