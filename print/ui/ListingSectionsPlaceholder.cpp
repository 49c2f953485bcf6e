// The model-data and load listings print nothing yet: these bodies stand until those
// listings are written, and go with their arrival.
#include "print/ui/ListingReport.h"

namespace bw {

void TListingReport::WriteModelData() {}
void TListingReport::WriteLoads(const ResultKey&) {}

}  // namespace bw
