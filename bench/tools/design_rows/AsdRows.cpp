// The rows of the verification tool's design-check mode that only this code prints
// (its intermediate values), after the figures of each entry: the allowable stresses of
// the entry's last load case set-up, its flange class and Cb.
#include <cstdio>

#include "bench/tools/VerifyDesign.h"
#include "design/codes/asd/AsdChecker.h"
#include "model/design/DesignData.h"

namespace bw::tools {

void PrintAsdRows(const TDesignRowInputs& inputs) {
    const AllowableStresses* a = AsdAllowableStressesOf(inputs.Dispatch.Checker(), inputs.Entry);
    const TDesignRecord* record = inputs.Context.Record(inputs.Entry);
    if (a == nullptr || record == nullptr) return;
    std::printf("%8d asd FbxT %.9g FbxC %.9g FbyT %.9g FbyC %.9g FtGross %.9g FtNet %.9g Fv %.9g Fa %.9g", inputs.Entry,
                a->FbxTension, a->FbxCompression, a->FbyTension, a->FbyCompression, a->FtGross, a->FtNet, a->Fv, a->Fa);
    std::printf(" class %d Cb %.9g Cmx %.9g Cmy %.9g\n", record->SectionClass, record->Cb, record->Cmx, record->Cmy);
}

}  // namespace bw::tools
