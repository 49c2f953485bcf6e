/*
 * Gives the AS4100 checker its NZS3404 identity, forwarding the name and plate limits to shared
 * functions and holding no data itself.
 */
#include "design/codes/as4100/NZS3404Checker.h"

#include "design/DesignCode.h"

namespace bw {

std::string TNZS3404Checker::CodeName() const { return GetDesignCodeName(DesignCode::NZS3404); }

TPlateLimits TNZS3404Checker::ClassifyPlateElement(const TAS4100Log& log, int shape, int stress, int edges,
                                                   int category) const {
    return NZS3404PlateLimits(log, shape, stress, edges, category);
}

}  // namespace bw
