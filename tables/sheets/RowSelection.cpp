/*
 * Carries whole-row selections from a sheet's grid into one numbered selection set of the model.
 * The two hand-over functions turn a sheet number into joints, members or neither; the set is then
 * emptied and the selected rows are marked again.
 */
#include "tables/sheets/RowSelection.h"

#include "core/numbers/NumberFormat.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "tables/grid/GridCore.h"

namespace bw {

namespace {

// Member rows are identified by the text in this column.
constexpr int kNumberColumn = 1;

// Marks `number` of each selected grid row up to `count` that `markRow` accepts.
template <class MarkRow>
int MarkSelectedRows(const TGridCore& grid, int count, MarkRow markRow) {
    int marked = 0;
    // Selection is asked by grid row, but markRow gets the table row, as the two can differ in a
    // sorted sheet.
    for (int i = 1; i <= count; ++i)
        if (grid.Selection().IsRowInRowSelection(i) && markRow(grid.GridRowToTable(i))) ++marked;
    return marked;
}

}  // namespace

// Kinds count from 1 and the set counts from 0. A kind out of range or an already empty set
// returns false without starting an edit.
bool ClearWindowSelection(TFrameModel& model, int kind) {
    if (kind < 1 || kind > kCountedSets) return false;
    if (model.Joints.SetCounts[kind - 1] <= 0 && model.Members.SetCounts[kind - 1] <= 0) return false;
    TSelectionEdit(model).ClearSet(kind);
    return true;
}

bool HasRowSelection(const TGridCore& grid) { return grid.Selection().AreRowsSelected(); }

int SelectJointsFromRows(TFrameModel& model, const TClipping& clipping, const TGridCore& grid, int kind) {
    // Limits the scan to as many grid rows as there are joints, so a total row below them is not
    // reached.
    const int joints = model.Joints.Count();
    return MarkSelectedRows(grid, joints, [&](int t) {
        if (t < 1 || t > joints || !IsJointVisible(model, clipping, t)) return false;
        TSelectionEdit(model).AddJointToSet(t, kind);
        return true;
    });
}

int SelectMembersFromRows(TFrameModel& model, const TClipping& clipping, const TGridCore& grid, int kind) {
    const int members = model.Members.Count();
    // All rows are scanned, since a member may fill several; two selected rows of one visible
    // member count as 2.
    return MarkSelectedRows(grid, grid.GetRowCount(), [&](int t) {
        TCellData cell;
        if (!grid.Cells().GetTableCell(t, kNumberColumn, cell)) return false;
        const int m = ParseInteger(cell.Text);
        if (m < 1 || m > members || !IsMemberVisible(model, clipping, m)) return false;
        TSelectionEdit(model).AddMemberToSet(m, kind);
        return true;
    });
}

namespace {

bool HandOverRows(TFrameModel& model, const TClipping& clipping, const TGridCore& grid, bool joints, bool members,
                  int kind) {
    // The set is emptied even if no rows are selected, so false means it was empty before and
    // nothing was marked.
    bool changed = ClearWindowSelection(model, kind);
    if (!HasRowSelection(grid)) return changed;
    // The marking call stands left of || so that it runs even when clearing has already set
    // changed.
    if (joints) changed = SelectJointsFromRows(model, clipping, grid, kind) > 0 || changed;
    else if (members) changed = SelectMembersFromRows(model, clipping, grid, kind) > 0 || changed;
    return changed;
}

}  // namespace

bool HandOverDataSheetSelection(TFrameModel& model, const TClipping& clipping, const TGridCore& grid, int sheet,
                                int kind) {
    return HandOverRows(model, clipping, grid, sheet == kJointsSheet,
                        sheet == kMemberGeometrySheet || sheet == kMemberPropertiesSheet, kind);
}

// Other sheets, such as number 5, pass false twice and only empty the set.
bool HandOverResultSheetSelection(TFrameModel& model, const TClipping& clipping, const TGridCore& grid, int sheet,
                                  int kind) {
    return HandOverRows(model, clipping, grid, sheet == kJointDisplacementsSheet || sheet == kJointReactionsSheet,
                        sheet == kMemberEndActionsSheet || sheet == kMemberEndStressesSheet, kind);
}

}  // namespace bw
