/*
 * Serves the member details sheet from a station table it shares by reference. Drawing a cell only
 * formats stored values; ComputeMemberDetailsStation works them out, for one row after a typed
 * move or for all rows through ComputeStations. Once stations have been placed anew,
 * ComputeStations has to run, or the sheet shows the quantities of the former places.
 * MemberDetailsRowCount guards the cell calls, so an index they use lies inside every array.
 */
#include "tables/results/MemberDetailsTable.h"

#include <cmath>

#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "mechanics/design/ModelEntryValues.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "tables/grid/GridCore.h"
#include "tables/results/MemberDetailsRefresh.h"
#include "tables/sheets/CellNumbers.h"

namespace bw {

namespace {

// Quantity slots follow the two position columns: column 3 shows slot 1 and column 21 shows slot
// 19.
constexpr int kPositionColumn = 1, kDistanceColumn = 2, kFirstQuantityColumn = 3;
constexpr int kQuantitySlots = 19;
constexpr int kPositionDecimals = 3;

ResultKey KeyOf(const TMemberStationTable& stations) { return {stations.Kind, stations.SubKind, stations.Index}; }

using TFormatter = std::string (*)(double, const TNumericsFormat&);

// How quantity slot s (1..19) is shown.
TFormatter SlotFormatter(int slot) {
    // The order of the tests matters: slot 6 is a moment and must be taken before the wider
    // ranges. That leaves 3 to 5 as forces, 7 to 17 as stresses, and 18 and 19 as deflections.
    if (slot <= 2 || slot == 6) return FormatMoment;
    if (slot <= 5) return FormatForce;
    if (slot <= 17) return [](double value, const TNumericsFormat& numbers) { return FormatStress(value, numbers); };
    return FormatDeflection;
}

void BeepFor(const TCellData& cell) {
    if (cell.Owner) cell.Owner->Messages().Beep();
    else TProgramGridMessages().Beep();
}

}  // namespace

int MemberDetailsRowCount(const TMemberStationTable& stations, const TResultsStore& store) {
    if (stations.DesignEntry == 0 || !MemberDetailsAvailable(stations, store)) return 0;
    // Rows only for stations the arrays hold.
    for (const std::vector<float>& array : stations.Arrays)
        if (static_cast<int>(array.size()) < stations.StationCount) return 0;
    // One array shorter than the count empties the whole sheet, since a row reads from all of
    // them.
    return stations.StationCount;
}

void ComputeMemberDetailsStation(TMemberStationTable& stations, const TFrameModel& model,
                                 TModelMemberActions& actions, int i, double length) {
    // The bound is the positions array itself and not StationCount, so the function can be called
    // without asking for the row count first.
    if (i < 1 || i > static_cast<int>(stations.Positions().size())) return;
    // Position 0.25 on an entry of length 8 gives x = 2.
    const double x = stations.Positions()[i - 1] * length;
    stations.Distances()[i - 1] = static_cast<float>(x);
    for (int slot = 1; slot <= kQuantitySlots; ++slot) {
        std::vector<float>& values = stations.Quantity(slot);
        if (static_cast<int>(values.size()) < i) continue;
        // Fresh for each slot, so a quantity the evaluation leaves unset is stored as 0 and not as
        // the previous slot's value.
        double value = 0.0;
        EvaluateMemberActions(model, actions, KeyOf(stations), stations.DesignEntry, MapDirectionSlot(slot), x, value);
        values[i - 1] = static_cast<float>(value);
    }
}

std::string MemberDetailsCaption(const TMemberStationTable& stations, const TFrameModel& model,
                                 const TResultsStore& store, const TResultsFile* file, const ResultKey& shown) {
    if (!MemberDetailsAvailable(stations, store)) return {};
    if (stations.DesignEntry != 0) return ResultKeyTitle(model, file, KeyOf(stations), stations.DesignEntry);
    // The stations' own key has passed the first test; this asks about the shown key, which can
    // differ until the stations are refreshed.
    if (store.IsResultAvailable(shown)) return GetStrMenuText(texts::SeriesChecks::NoMember);
    return GetStrMenuText(texts::General::NotAnalysed);
}

TMemberDetailsTable::TMemberDetailsTable(const TResultSheetSource& source, TMemberStationTable& stations)
    : TResultTable(source), stations_(stations), actions_(source.model, source.sections, source.results) {}

void TMemberDetailsTable::ComputeStations() {
    const int rows = GetRowCount();
    const double length = EntryLength(source_.model, stations_.DesignEntry);
    for (int i = 1; i <= rows; ++i) ComputeMemberDetailsStation(stations_, source_.model, actions_, i, length);
}

void TMemberDetailsTable::GetCellStyle(int row, int column, TCellData& cell) {
    if (row < 1 || row > GetRowCount()) return;
    if (column == kPositionColumn)
        cell.Text = FormatReal(stations_.Positions()[row - 1], kPositionDecimals, source_.numbers.fixed);
    else if (column == kDistanceColumn)
        cell.Text = FormatLength(stations_.Distances()[row - 1], source_.numbers);
    else if (const int slot = column - kFirstQuantityColumn + 1; slot >= 1 && slot <= kQuantitySlots)
        cell.Text = SlotFormatter(slot)(stations_.Quantity(slot)[row - 1], source_.numbers);
}

void TMemberDetailsTable::StoreCellStyle(int row, int column, TCellData& cell) {
    // Typing in a quantity column is ignored without a beep.
    if (row < 1 || row > GetRowCount() || (column != kPositionColumn && column != kDistanceColumn)) return;
    const double length = EntryLength(source_.model, stations_.DesignEntry);
    const double number = ReadEntryNumber(source_.model, cell.Text, stations_.DesignEntry);
    if (std::isnan(number)) {
        // Text that is no number stops the edit and gives a reason; a number out of range, further
        // down, only beeps.
        cell.Stop = 1;
        cell.Refusal = NotANumberText();
        return;
    }
    // Stays NaN when x is typed for an entry without length. Otherwise a typed x becomes a ratio:
    // 2 on a length of 8 gives 0.25.
    double position = std::nan("");
    if (column == kPositionColumn) position = number;
    else if (length > 0.0) position = LengthFromUser(number) / length;
    // Written as a negated range so that NaN is refused too; testing for below 0 or above 1 would
    // let it through.
    if (!(position >= 0.0 && position <= 1.0)) {
        BeepFor(cell);
        return;
    }
    // Stored before the computation, which reads the position from the array. Stations are not
    // kept in order: one may be moved past its neighbour.
    stations_.Positions()[row - 1] = static_cast<float>(position);
    ComputeMemberDetailsStation(stations_, source_.model, actions_, row, length);
    // The move changes the other columns of the row as well, not just the typed cell.
    cell.RedrawRow();
}

}  // namespace bw
