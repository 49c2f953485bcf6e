// The rows of the verification tool's design-check mode that only this code prints
// (its intermediate values), after the figures of each entry.
#include <cstdio>

#include "bench/tools/VerifyDesign.h"
#include "design/codes/aij/AijChecker.h"

namespace bw::tools {

// The strength and the allowable stresses of the entry's last load case, as the checks read them.
void PrintAijRows(const TDesignRowInputs& inputs) {
    const auto* checker = dynamic_cast<const aij::TAijChecker*>(&inputs.Dispatch.Checker());
    const aij::TAijMemberValues* v = checker ? checker->Store().At(inputs.Entry) : nullptr;
    if (v == nullptr) return;
    std::printf("%8d AIJ F %.9g ft %.9g fs %.9g fc %.9g fb %.9g lambda %.9g Lambda %.9g\n", inputs.Entry, v->F, v->ft,
                v->fs, v->fc, v->fb, v->lambda, v->Lambda);
}

}  // namespace bw::tools
