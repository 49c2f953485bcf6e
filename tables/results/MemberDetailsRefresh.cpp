/*
 * Moves the stations to the picked entry and shown key, then spreads them evenly and turns each
 * position into a distance. Every call that passes the checks spaces them anew, even without a new
 * case, so positions typed in the sheet are replaced. The quantities are not computed here.
 */
#include "tables/results/MemberDetailsRefresh.h"

#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "results/ResultsStore.h"

namespace bw {

namespace {

ResultKey KeyOf(const TMemberStationTable& stations) {
    return {stations.Kind, stations.SubKind, stations.Index};
}

}  // namespace

bool MemberDetailsAvailable(const TMemberStationTable& stations, const TResultsStore& store) {
    const ResultKey key = KeyOf(stations);
    return key.index > 0 && stations.StationCount > 0 && key.kind != 1 && store.IsResultAvailable(key);
}

float StationPosition(int i, int n) {
    if (n <= 1) return 0.5f;
    // With n = 5, station 2 lies at 1/4 = 0.25 and station 5 at 1; n = 1 has returned above, so
    // the divisor is never 0.
    return static_cast<float>(i - 1) / static_cast<float>(n - 1);
}

TMemberDetailsRefresh RefreshMemberDetails(TMemberStationTable& stations, const TFrameModel& model,
                                           const TResultsStore& store, int pickedEntry, const ResultKey& shown) {
    TMemberDetailsRefresh refresh;
    if (stations.DesignEntry != pickedEntry || !(KeyOf(stations) == shown)) {
        stations.DesignEntry = pickedEntry;
        stations.Kind = shown.kind;
        stations.SubKind = shown.subKind;
        stations.Index = shown.index;
        // Set before the checks below, so a change to an entry without results is still reported,
        // with 0 rows.
        refresh.newCase = true;
    }
    if (stations.DesignEntry == 0 || !MemberDetailsAvailable(stations, store)) return refresh;
    // The arrays follow the count; a table that could not be sized has reset itself.
    const int n = stations.StationCount;
    if (static_cast<int>(stations.Positions().size()) != n && !stations.Resize(n)) return refresh;
    const double length = EntryLength(model, stations.DesignEntry);
    for (int i = 1; i <= n; ++i) {
        const float position = StationPosition(i, n);
        stations.Positions()[i - 1] = position;
        stations.Distances()[i - 1] = static_cast<float>(position * length);
    }
    refresh.rows = n;
    return refresh;
}

}  // namespace bw
