#pragma once
// The Result window's two design sheets, one row per design entry: Design Efficiency (the
// entry's section, the section auto design found, the governing case, the constraints and
// the efficiency of every check kind, from the design records) and Member Capacities (the
// capacities and code values the last check left in the checker's store). Both read only.
#include <string>

#include "tables/grid/SheetTable.h"
#include "tables/results/ResultTables.h"

namespace bw {

class TCodeCheckers;
class TGridCore;
enum class TRecordShow;

// What both sheets read: the results sheets' source and the document's checkers.
class TDesignResultTable : public TSheetTable {
public:
    TDesignResultTable(const TResultSheetSource& source, TCodeCheckers& checkers)
        : source_(source), checkers_(checkers) {}

    int GetRowCount() override;
    int GetRowState(int row, TRowInfo& info) override;
    void BeginRowScan() final { source_.clipping.Hold(); }
    void EndRowScan() final { source_.clipping.Release(); }
    void StoreCellStyle(int, int, TCellData&) override {}

    // Every column removed, then those of the model's code (none for a code without a layout).
    virtual void BuildColumns(TGridCore& grid) = 0;
    // The columns again when the code changed since they were built.
    void FollowCode(TGridCore& grid);

protected:
    int Code() const;
    TRecordShow EntryShow(int row) const;
    // Columns 1 to 3 of both sheets: the entry's number, its members and its label.
    bool EntryCell(int row, int column, std::string& text) const;

    const TResultSheetSource& source_;
    TCodeCheckers& checkers_;
    int builtCode_ = -1;
};

class TDesignEfficiencyTable : public TDesignResultTable {
public:
    using TDesignResultTable::TDesignResultTable;
    void BuildColumns(TGridCore& grid) override;
    void GetCellStyle(int row, int column, TCellData& cell) override;
};

class TMemberCapacitiesTable : public TDesignResultTable {
public:
    using TDesignResultTable::TDesignResultTable;
    void BuildColumns(TGridCore& grid) override;
    void GetCellStyle(int row, int column, TCellData& cell) override;
};

}  // namespace bw
