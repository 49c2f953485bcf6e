// The result listings of the printed summary, writing nothing, for a test program built
// before they are written. Delete this file with them in place: the build then leaves it
// out, and a copy linked besides them would be a second definition.
#include "print/ui/ListingReport.h"

namespace bw {

void TListingReport::WriteAnalysisSettingsHeading() {}
void TListingReport::WriteAnalysisSettings() {}
void TListingReport::WriteDisplacementsHeading(int /*keyIndex*/, bool /*byMember*/) {}
void TListingReport::WriteDisplacementRow(const ResultKey& /*key*/, int /*joint*/, bool /*byMember*/) {}
void TListingReport::WriteReactionsHeading(int /*keyIndex*/, bool /*byMember*/) {}
void TListingReport::WriteReactionRow(const ResultKey& /*key*/, int /*joint*/, bool /*byMember*/) {}
void TListingReport::WriteReactionSums(const ResultKey& /*key*/) {}
void TListingReport::WriteActionsHeading(int /*keyIndex*/, bool /*byMember*/) {}
void TListingReport::WriteActionRows(const ResultKey& /*key*/, int /*member*/, bool /*byMember*/) {}
void TListingReport::WriteDynamics() {}

}  // namespace bw
