#pragma once
// Bringing the member details stations up to date with the Plot window's picked entry
// and the result key shown.
#include "mechanics/results/ResultKey.h"
#include "tables/MemberStationTable.h"

namespace bw {

class TFrameModel;
class TResultsStore;

// Results other than mode shapes exist for the stations' key, and there are stations.
bool MemberDetailsAvailable(const TMemberStationTable& stations, const TResultsStore& store);
// x/L of station i (1..n), evenly from 0 to 1; a single station sits at half length.
float StationPosition(int i, int n);

struct TMemberDetailsRefresh {
    bool newCase = false;  // the entry or the key changed: the sheet drops its sort
    int rows = 0;          // the rows the sheet now shows
};

// Takes the picked entry and the shown key when they differ from the stations' own,
// then places the stations along the entry when there is one to show.
TMemberDetailsRefresh RefreshMemberDetails(TMemberStationTable& stations, const TFrameModel& model,
                                           const TResultsStore& store, int pickedEntry, const ResultKey& shown);

}  // namespace bw
