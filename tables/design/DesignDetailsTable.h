#pragma once
// The Data window's Design Details sheet: one row per design entry (a design member, or a
// member of none), showing and editing the design record of the entry's key member in the
// columns of the model's design code. The table holds nothing: every cell is read from the
// model and every stored cell is written straight into the entry's record, one edit each.
#include <string>

#include "tables/data/DataSheetTable.h"

namespace bw {

class TCodeCheckers;
class TCodeDispatch;
class TGridCore;
struct TDesignRecord;
struct TDetailColumn;

class TDesignDetailsTable : public TDataSheetTable {
public:
    TDesignDetailsTable(TSheetEditContext& context, TCodeCheckers& checkers);

    // Every column removed, then those of the model's code; a code without a layout leaves
    // the sheet without columns.
    void BuildColumns(TGridCore& grid);
    // The columns again when the code changed since they were built.
    void FollowCode(TGridCore& grid);
    // The headings and unit lines of the columns with a unit, in the current units.
    void RenewUnitLines(TGridCore& grid) const;
    // The grid's design details table, for the sheet list's hooks.
    static TDesignDetailsTable& Of(TGridCore& grid);

    // 28 (AS4100, NZS3404), 19 (AIJ, user code), 26 (ASD), 0 for any other code.
    static int ColumnCount(int code);

    int GetRowCount() override;
    int GetRowState(int row, TRowInfo& info) override;
    void GetCellStyle(int row, int column, TCellData& cell) override;

    // "-" for a datum not in force; typed into a size limit, it switches the limit off.
    static const char* const kNotInForce;

protected:
    void StoreDataCell(int row, int column, TCellData& cell) override;
    void AddChoices(int row, int column, TChoiceList& list) override;

private:
    // The column of the current code's layout; nullptr past it.
    const TDetailColumn* ColumnAt(int column) const;
    // How the Frame window shows the entry: hidden when no member is drawn, normal when
    // every member is.
    TRecordShow EntryShow(int row) const;
    std::string CellText(int row, const TDetailColumn& column, const TDesignRecord& record, int& upright) const;
    // False when the cell was refused (and nothing changed).
    bool StoreDatum(const TDetailColumn& column, TCellData& cell, TDesignRecord& record);
    // The typed text in the column's unit; NaN (the cell refused) when it is no number.
    double ReadValue(const TDetailColumn& column, const std::string& text) const;
    void StoreLabel(int row, const std::string& text);
    // The strengths typed name a grade: that grade's number, else 0.
    void FindGrade(TDesignRecord& record) const;
    TCodeDispatch Dispatch() const;

    TCodeCheckers& checkers_;
    int builtCode_ = -1;
};

}  // namespace bw
