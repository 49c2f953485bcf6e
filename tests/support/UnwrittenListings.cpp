// The model-data and load listings of the printed summary, writing nothing, for a test
// program built before they are written. Delete this file with them in place: the build
// then leaves it out, and a copy linked besides them would be a second definition.
#include "print/ui/ListingReport.h"

namespace bw {

void TListingReport::WriteModelData() {}
void TListingReport::WriteLoads(const ResultKey& /*key*/) {}

}  // namespace bw
