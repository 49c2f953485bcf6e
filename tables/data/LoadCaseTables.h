#pragma once
// The Step Load, Load Cases and Analysis Settings sheets: the load cases themselves.
// Step Load lists the entries of the current time-history case (read-only); Load
// Cases edits names and the factors of the combined cases; Analysis Settings shows
// each static case's nonlinear settings (read-only).
#include "tables/data/DataSheetTable.h"

namespace bw {

class TGridCore;
class TLoadCase;

class TStepLoadTable : public TDataSheetTable {
public:
    using TDataSheetTable::TDataSheetTable;
    static void AddColumns(TGridCore& grid);

    int GetRowCount() override;
    void GetCellStyle(int row, int column, TCellData& cell) override;

protected:
    void StoreDataCell(int, int, TCellData&) override {}
};

class TLoadCasesTable : public TDataSheetTable {
public:
    using TDataSheetTable::TDataSheetTable;
    // The two fixed columns; the factor columns follow the cases (RefreshLoadCaseColumns).
    static void AddColumns(TGridCore& grid);

    int GetRowCount() override;
    void GetCellStyle(int row, int column, TCellData& cell) override;

protected:
    void StoreDataCell(int row, int column, TCellData& cell) override;

private:
    void Rename(int row, const std::string& name);
    void StoreFactor(TLoadCase& loadCase, int component, TCellData& cell);
};

// One factor column per load case but the last (a combined case combines the cases
// before it), headed with the case's name over "Factor"; with `renaming` the headers
// of the columns that stay are renewed too. The rows follow the cases.
void RefreshLoadCaseColumns(TGridCore& grid, const TFrameModel& model, bool renaming);

class TAnalysisSettingsTable : public TDataSheetTable {
public:
    using TDataSheetTable::TDataSheetTable;
    // The columns, with the analysis kind hidden.
    static void AddColumns(TGridCore& grid);

    int GetRowCount() override;
    void GetCellStyle(int row, int column, TCellData& cell) override;

protected:
    void StoreDataCell(int, int, TCellData&) override {}
};

}  // namespace bw
