/*
 * Turns stored results into cell text at the moment a cell is drawn. The joint and member tables
 * get the shown key's slot from ShownSlot, limit their rows to what both the array and the model
 * hold, and format one value per cell. Stresses are evaluated on each draw, and the dynamics table
 * reads the mode frequencies straight from the store. The Frame window's clipping decides in two
 * steps: the row state hides a row, and the cell's enabled state greys it.
 */
#include "tables/results/ResultTables.h"

#include <algorithm>

#include "core/geometry/Vector3D.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "mechanics/design/ModelEntryValues.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "mechanics/geometry/MemberTexts.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "results/ResultQueries.h"
#include "results/ResultsStore.h"
#include "results/TimeHistoryResults.h"
#include "results/ResultKeyNames.h"

namespace bw {

namespace {

constexpr int kNumberColumn = 1, kLabelColumn = 2, kJointColumn = 3;
// Equal to kJointColumn without a clash, since that column exists only on the member sheets.
constexpr int kFirstVectorColumn = 3;  // joint sheets: six components from here
// Actions fill columns 4 to 9, stresses 4 to 14.
constexpr int kFirstActionColumn = 4;  // member sheets: six actions or eleven stresses from here
constexpr int kStressColumns = 11;

using TFormatter = std::string (*)(double, const TNumericsFormat&);

// A mode shape is normalised (largest translation 1): its values have no unit to convert
// to, as its empty unit lines say.
std::string FormatUnitless(double value, const TNumericsFormat& numbers) { return FormatReal(value, numbers); }

// Six components of one joint in its own axes, the global value in the tip.
void JointVectorCell(const TFrameModel& model, const std::vector<float>& array, int joint, int component,
                     TFormatter translation, TFormatter rotation, TTextId firstTipName, const TNumericsFormat& numbers,
                     TCellData& cell) {
    float global[6];
    GetJointResult(array, global, joint);
    double local[6];
    JointValuesInJointAxes(model, array, joint, local);
    // Components count from 1: the first three are translations or forces, the last three
    // rotations or moments.
    const TFormatter format = component <= 3 ? translation : rotation;
    cell.Text = format(local[component - 1], numbers);
    // The name is found by adding to the first id, so the six text ids must be consecutive and in
    // component order.
    cell.TipText =
        GetStrMenuText(firstTipName + (component - 1)) + "=" + format(global[component - 1], numbers);
}

}  // namespace

std::string ResultKeyTitle(const TFrameModel& model, const TResultsFile* file, const ResultKey& key, int entry) {
    std::string title = GetResultKeyName(model, key, true);
    if (const std::string item = ShownItemName(file, key); !item.empty()) title += " - " + item;
    // The sign tells the kind of entry: -7 is member 7, 7 is design member 7, and 0 adds nothing.
    if (entry < 0)
        title += " - " + GetStrMenuText(texts::ResultTitles::Member) + " " +
                 MemberDisplayText(model, -entry, false);
    else if (entry > 0)
        title += " - " + GetStrMenuText(texts::ResultTitles::DesignMember) + " " + FormatInteger(entry);
    return title;
}

// Rows 5 and 6 both give member 3, as ends 1 and 2. Rows must start at 1: row 0 would give member
// 1 with end 0.
int MemberOfRow(int row) { return (row - 1) / 2 + 1; }
int MemberEndOfRow(int row) { return (row - 1) % 2 + 1; }

const TResultSlot* TResultTable::ShownSlot() const {
    // Null both when the results are unavailable and when there is no slot, so callers need a
    // single test.
    return source_.store.IsResultAvailable(source_.shownKey) ? source_.store.SlotFor(source_.shownKey) : nullptr;
}

int TResultTable::JointRows(const std::vector<float>& array) const {
    // Six values per joint. The smaller count keeps array and model lookups in range when the two
    // disagree: 60 values with 8 joints in the model give 8 rows.
    return std::min(static_cast<int>(array.size() / 6), source_.model.Joints.Count());
}

int TResultTable::MemberRows(const std::vector<float>& array) const {
    // Twelve values per member, six for each end: 24 values are 2 members and so 4 rows.
    return 2 * std::min(static_cast<int>(array.size() / 12), source_.model.Members.Count());
}

int TResultTable::JointRowState(int joint, TRowInfo& info) const {
    info.Shown = IsJointDrawn(source_.model, Clipping(), joint) != 0 ? 1 : 0;
    // Says that the record was filled, for a hidden row too.
    return 1;
}

int TResultTable::MemberRowState(int member, TRowInfo& info) const {
    info.Shown = IsMemberDrawn(source_.model, Clipping(), member) != 0 ? 1 : 0;
    return 1;
}

// ---- Displacements

int TDisplacementsTable::GetRowCount() {
    const TResultSlot* slot = ShownSlot();
    return slot ? JointRows(slot->displacements) : 0;
}

void TDisplacementsTable::GetCellStyle(int row, int column, TCellData& cell) {
    const TResultSlot* slot = ShownSlot();
    // Nothing is remembered from GetRowCount; slot and row are checked again against what the
    // store holds now.
    if (!slot || row < 1 || row > JointRows(slot->displacements)) return;
    const TFrameModel& model = source_.model;
    if (column == kNumberColumn) cell.Text = model.Joints.JointText(row, false);
    else if (column == kLabelColumn) cell.Text = JointLabel(model, row);
    else if (column >= kFirstVectorColumn && column < kFirstVectorColumn + 6) {
        // Kind 1 is a mode shape, whose values are shown without unit conversion.
        const bool modeShape = source_.shownKey.kind == 1;
        const TFormatter translation = modeShape ? FormatUnitless : FormatDeflection;
        const TFormatter rotation = modeShape ? FormatUnitless : FormatRotation;
        JointVectorCell(model, slot->displacements, row, column - kFirstVectorColumn + 1, translation, rotation,
                        texts::FrameTexts::Dx, source_.numbers, cell);
    }
    // A joint that is drawn but not visible keeps its row and is greyed here.
    SetCellEnabled(cell, IsJointVisible(model, Clipping(), row));
}

// ---- Reactions

int TReactionsTable::Joints() const {
    const TResultSlot* slot = ShownSlot();
    return slot ? JointRows(slot->reactions) : 0;
}

int TReactionsTable::GetRowCount() {
    if (source_.shownKey.kind == 1 || !ShownSlot()) return 0;
    // The total row is there even when no joint has a row.
    return Joints() + 1;
}

int TReactionsTable::GetRowState(int row, TRowInfo& info) {
    // The total row belongs to no joint, so clipping is not asked about it.
    return row <= Joints() ? JointRowState(row, info) : 0;
}

void TReactionsTable::GetCellStyle(int row, int column, TCellData& cell) {
    const TResultSlot* slot = ShownSlot();
    if (!slot || source_.shownKey.kind == 1 || row < 1) return;
    const TFrameModel& model = source_.model;
    const int joints = JointRows(slot->reactions);
    if (row <= joints) {
        if (column == kNumberColumn) cell.Text = model.Joints.JointText(row, false);
        else if (column == kLabelColumn) cell.Text = JointLabel(model, row);
        else if (column >= kFirstVectorColumn && column < kFirstVectorColumn + 6)
            JointVectorCell(model, slot->reactions, row, column - kFirstVectorColumn + 1, FormatForce, FormatMoment,
                            texts::FrameTexts::Rx, source_.numbers, cell);
        SetCellEnabled(cell, IsJointVisible(model, Clipping(), row));
        return;
    }
    // With 8 joints the total is row 9; anything beyond stays blank.
    if (row != joints + 1) return;
    if (column == kNumberColumn) cell.Text = GetStrMenuText(texts::DocumentTexts::Total);
    else if (column == kLabelColumn) cell.Text = "(" + GetStrMenuText(texts::DocumentTexts::Global) + ")";
    else if (column >= kFirstVectorColumn && column < kFirstVectorColumn + 3) {
        // Only the three forces are totalled; the moment columns of this row stay empty.
        const int k = column - kFirstVectorColumn;
        // Read from the slot and not summed from the rows, so the total stays the same when
        // clipping hides joints.
        cell.Text = GetStrMenuText(texts::FrameTexts::Rx + k) + "=" +
                    FormatForce(slot->reactionTotals[k], source_.numbers);
    }
    SetCellEnabled(cell, true);
    cell.State.Bold = 1;
}

// ---- The member sheets

int TMemberEndTable::GetRowCount() {
    const TResultSlot* slot = ShownSlot();
    if (!slot || source_.shownKey.kind == 1) return 0;
    // The stress sheet takes its rows from the member actions too.
    return MemberRows(slot->memberActions);
}

bool TMemberEndTable::EndCell(int row, int column, TCellData& cell) const {
    const TFrameModel& model = source_.model;
    const int m = MemberOfRow(row);
    // Done before the column is looked at, so the action and stress cells are greyed as well,
    // although false is returned for them.
    SetCellEnabled(cell, IsMemberVisible(model, Clipping(), m));
    if (column == kNumberColumn) cell.Text = MemberDisplayText(model, m, false);
    else if (column == kLabelColumn) cell.Text = MemberLabel(model, m);
    else if (column == kJointColumn)
        cell.Text = model.Joints.JointText(model.Members.At(m).EndJoint(MemberEndOfRow(row)), false);
    else return false;
    return true;
}

void TMemberActionsTable::GetCellStyle(int row, int column, TCellData& cell) {
    const TResultSlot* slot = ShownSlot();
    if (!slot || source_.shownKey.kind == 1 || row < 1 || row > MemberRows(slot->memberActions)) return;
    // EndCell has to come first in this test, as it sets the enabled state for every column.
    // Afterwards k lies between 0 and 5.
    if (EndCell(row, column, cell) || column < kFirstActionColumn || column >= kFirstActionColumn + 6) return;
    float actions[12];
    GetMemberResult12(slot->memberActions, MemberOfRow(row), actions);
    const int k = column - kFirstActionColumn;
    // Row 4 is member 2 at end 2, and column 5 gives k = 1, so the value is actions[7].
    const double value = actions[6 * (MemberEndOfRow(row) - 1) + k];
    cell.Text = k < 3 ? FormatForce(value, source_.numbers) : FormatMoment(value, source_.numbers);
}

TMemberStressesTable::TMemberStressesTable(const TResultSheetSource& source)
    : TMemberEndTable(source), actions_(source.model, source.sections, source.results) {}

int TMemberStressesTable::QuantityOfColumn(int column) {
    // Listed in the order of the sheet's columns: column 4 gives 13 and column 8 gives 8.
    // Reordering the columns means reordering this list.
    static constexpr int kCodes[kStressColumns] = {13, 14, 11, 12, 8, 9, 7, 17, 18, 15, 16};
    const int k = column - kFirstActionColumn;
    return k >= 0 && k < kStressColumns ? kCodes[k] : 0;
}

void TMemberStressesTable::GetCellStyle(int row, int column, TCellData& cell) {
    const TResultSlot* slot = ShownSlot();
    if (!slot || source_.shownKey.kind == 1 || row < 1 || row > MemberRows(slot->memberActions)) return;
    if (EndCell(row, column, cell)) return;
    const int code = QuantityOfColumn(column);
    if (code == 0) return;
    const int m = MemberOfRow(row);
    // End 1 lies at distance 0, end 2 at the member's full length between its ends.
    const double position =
        MemberEndOfRow(row) == 1 ? 0.0 : Length3(MemberGeometry(source_.model, m).Vector());
    double value = 0.0;
    // Members are passed as negative entries, as in ResultKeyTitle; a positive m would name a
    // design member.
    EvaluateMemberActions(source_.model, actions_, source_.shownKey, -m, code, position, value);
    cell.Text = FormatStress(value, source_.numbers);
}

// ---- Dynamics

int TDynamicsTable::GetRowCount() {
    // Presence is asked first, so frequencies in the store give no rows while the mode shapes are
    // absent.
    if (!source_.store.IsFamilyPresent(ResultFamily::Modes)) return 0;
    return static_cast<int>(source_.store.modeFrequencies.size());
}

void TDynamicsTable::GetCellStyle(int row, int column, TCellData& cell) {
    if (row < 1 || row > GetRowCount()) return;
    // The period comes from this stored value and not from the rounded text: a frequency of 4
    // gives 0.25.
    const double frequency = source_.store.modeFrequencies[row - 1];
    if (column == 1) cell.Text = FormatInteger(row);
    else if (column == 2)
        cell.Text = FormatReal(frequency, source_.numbers);
    // A rigid-body or failed mode has no period: the cell stays empty rather than "inf".
    else if (column == 3 && frequency > 0.0)
        cell.Text = FormatReal(1.0 / frequency, source_.numbers);
}

}  // namespace bw
