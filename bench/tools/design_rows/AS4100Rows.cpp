// The rows of the verification tool's design-check mode that only this code prints
// (its intermediate values), after the figures of each entry.
#include <cstdio>

#include "bench/tools/VerifyDesign.h"
#include "design/codes/as4100/AS4100Checker.h"

namespace bw::tools {

void PrintAS4100Rows(const TDesignRowInputs& inputs) {
    auto* checker = dynamic_cast<TAS4100Checker*>(&inputs.Dispatch.Checker());
    const TAS4100Capacities* c = checker ? checker->Capacities(inputs.Entry) : nullptr;
    if (c == nullptr) return;
    // AS4100 and NZS3404 share these rows; this one tells whose checker worked them out.
    std::printf("%8d checker %s\n", inputs.Entry, checker->CodeName().c_str());
    std::printf("%8d section class x %d y %d Ae %.17g kf %.17g Zex %.17g %.17g Zey %.17g %.17g\n", inputs.Entry,
                c->classX, c->classY, c->Ae, c->kf, c->Zex[0], c->Zex[1], c->Zey[0], c->Zey[1]);
    std::printf("%8d capacities Msx %.17g Msy %.17g Vvx %.17g Vvy %.17g Nt %.17g Ns %.17g Ncx %.17g Ncy %.17g\n",
                inputs.Entry, c->Msx, c->Msy, c->Vvx, c->Vvy, c->Nt, c->Ns, c->Ncx, c->Ncy);
    std::printf("%8d amplification Nomx %.17g Nomy %.17g deltabx %.17g deltaby %.17g\n", inputs.Entry, c->Nomx,
                c->Nomy, c->deltaBx, c->deltaBy);
    std::printf("%8d member moment Mbx %.17g alpham %.17g\n", inputs.Entry, c->Mbx, c->alphaM);
    std::printf("%8d combined actions Mrx %.17g Mry %.17g Mix %.17g Miy %.17g Mox %.17g\n", inputs.Entry, c->Mrx,
                c->Mry, c->Mix, c->Miy, c->Mox);
    const TSegmentList& segments = checker->Segments();
    for (int i = 1; i <= segments.GetCount(); ++i) {
        const TSegmentRecord& r = segments.At(i);
        std::printf("%8d segment %d start %.17g length %.17g %s restrained %d kt %.17g kl %.17g kr %.17g\n",
                    inputs.Entry, i, r.start, r.length, segments.ArrangementText(i).c_str(), r.laterallyRestrained,
                    r.kt, r.kl, r.kr);
    }
}

}  // namespace bw::tools
