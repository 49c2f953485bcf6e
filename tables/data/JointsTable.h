#pragma once
// The Joints sheet: one row per joint with its label, coordinates, type and axis angles.
#include <string>
#include <vector>

#include "tables/data/DataSheetTable.h"

namespace bw {

class TGridCore;
struct TJoint;

class TJointsTable : public TDataSheetTable {
public:
    using TDataSheetTable::TDataSheetTable;

    static void AddColumns(TGridCore& grid);
    static void RenewUnitLines(TGridCore& grid);

    int GetRowCount() override;
    int GetRowState(int row, TRowInfo& info) override;
    void GetCellStyle(int row, int column, TCellData& cell) override;
    void AddWidestRows(int column, std::vector<int>& rows) override;

protected:
    void StoreDataCell(int row, int column, TCellData& cell) override;
    void AddChoices(int row, int column, TChoiceList& list) override;

private:
    void MoveJoint(int joint, int axis, double metres);
    // Pinned flag and joint axes change the analysis, so they discard results (and
    // so the model counts as modified).
    void AttributeChanged();
};

// "Pinned" or "Rigid", as the sheet and the listings show a joint's type.
std::string JointTypeText(const TJoint& joint);

}  // namespace bw
