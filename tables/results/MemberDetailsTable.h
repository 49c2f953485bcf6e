#pragma once
// The Member Details sheet: the actions, stresses and deflections along the entry picked
// in the Plot window at the stations of the windows' station table. x/L and x can be
// typed to move one station; every other column is read-only.
#include <string>

#include "tables/MemberStationTable.h"
#include "tables/results/ResultTables.h"

namespace bw {

// The station table's rows: its count while it shows an entry with usable results.
int MemberDetailsRowCount(const TMemberStationTable& stations, const TResultsStore& store);
// Station i (1-based) at its position along an entry of length L: its distance and every
// quantity at it, for the stations' key and entry.
void ComputeMemberDetailsStation(TMemberStationTable& stations, const TFrameModel& model,
                                 TModelMemberActions& actions, int i, double length);
// Why the sheet shows what it shows: the case and entry, "no member selected" or "not
// analysed"; empty while the stations have nothing to show.
std::string MemberDetailsCaption(const TMemberStationTable& stations, const TFrameModel& model,
                                 const TResultsStore& store, const TResultsFile* file, const ResultKey& shown);

class TMemberDetailsTable : public TResultTable {
public:
    TMemberDetailsTable(const TResultSheetSource& source, TMemberStationTable& stations);

    void GetCellStyle(int row, int column, TCellData& cell) override;
    // x/L (0 to 1) or x (0 to L) moves the station and recomputes its row; anything else
    // beeps and leaves it.
    void StoreCellStyle(int row, int column, TCellData& cell) override;
    int GetRowCount() override { return MemberDetailsRowCount(stations_, source_.store); }

    // Every station computed again where the stations now lie.
    void ComputeStations();
    std::string Caption() const {
        return MemberDetailsCaption(stations_, source_.model, source_.store, source_.resultsFile, source_.shownKey);
    }

private:
    TMemberStationTable& stations_;
    TModelMemberActions actions_;
};

}  // namespace bw
