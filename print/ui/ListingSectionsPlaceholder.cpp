// The listings' sections print nothing yet: these bodies stand until the listings of the
// model data, loads and results are written, and go with their arrival.
#include "print/ui/ListingReport.h"

namespace bw {

void TListingReport::WriteModelData() {}
void TListingReport::WriteLoads(const ResultKey&) {}
void TListingReport::WriteAnalysisSettingsHeading() {}
void TListingReport::WriteAnalysisSettings() {}
void TListingReport::WriteDisplacementsHeading(int, bool) {}
void TListingReport::WriteDisplacementRow(const ResultKey&, int, bool) {}
void TListingReport::WriteReactionsHeading(int, bool) {}
void TListingReport::WriteReactionRow(const ResultKey&, int, bool) {}
void TListingReport::WriteReactionSums(const ResultKey&) {}
void TListingReport::WriteActionsHeading(int, bool) {}
void TListingReport::WriteActionRows(const ResultKey&, int, bool) {}
void TListingReport::WriteDynamics() {}

}  // namespace bw
