#pragma once
// The NZS3404 checker: the AS4100 checker with its own code name and the NZS3404 limits of
// the plate elements; everything else, rows included, is the base's. It keeps a store of
// its own.
#include "design/codes/as4100/AS4100Checker.h"

namespace bw {

class TNZS3404Checker final : public TAS4100Checker {
public:
    std::string CodeName() const override;
    std::unique_ptr<TCodeChecker> WorkerCopy() const override { return std::make_unique<TNZS3404Checker>(*this); }
    TPlateLimits ClassifyPlateElement(const TAS4100Log& log, int shape, int stress, int edges,
                                      int category) const override;
};

}  // namespace bw
