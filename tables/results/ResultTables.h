#pragma once
// The table models of the Result window's sheets of joint, member and mode results. They
// read the results store for the shown key whenever a cell is drawn and hold no copy of
// it. Results are never written from a sheet (each keeps the default store, which stores
// nothing): a typed value would pass for a computed one in the plots, design checks and
// printouts.
#include <functional>
#include <string>
#include <vector>

#include "mechanics/along/ModelMemberActions.h"
#include "mechanics/results/ResultKey.h"
#include "tables/grid/SheetTable.h"
#include "views/ViewPoints.h"

namespace bw {

class TFrameModel;
struct TNumericsFormat;
class TResultsFile;
class TResultsStore;
class TSectionLibrary;
struct TResultSlot;

// What the result sheets read, all owned by the document that outlives them.
struct TResultSheetSource {
    const TFrameModel& model;
    const TResultsStore& store;
    const TSectionLibrary& sections;
    const TMemberResultsSource& results;
    const ResultKey& shownKey;
    // The document's number format, which every value is written in.
    const TNumericsFormat& numbers;
    // The Frame window's clipping, which decides the rows shown and greyed; none: all inside.
    TClippingSource clipping;
    // The time-history results, which name the step or envelope a case shows; none: no
    // time-history key names one.
    const TResultsFile* resultsFile = nullptr;
};

// The result case title of a key (for a time-history case the step or envelope it shows,
// as `file` holds it), and with an entry other than 0 the member or design member it is for.
std::string ResultKeyTitle(const TFrameModel& model, const TResultsFile* file, const ResultKey& key, int entry);

// The member of a row of the two member sheets and its end (1 or 2).
int MemberOfRow(int row);
int MemberEndOfRow(int row);

// What every result table shares: the shown slot and the row rules of the Frame window.
class TResultTable : public TSheetTable {
public:
    explicit TResultTable(const TResultSheetSource& source) : source_(source) {}

    void BeginRowScan() final { source_.clipping.Hold(); }
    void EndRowScan() final { source_.clipping.Release(); }

protected:
    // The shown key's slot when it holds results, else none.
    const TResultSlot* ShownSlot() const;
    // Rows for each joint (or member) the array holds that the model still has.
    int JointRows(const std::vector<float>& array) const;
    int MemberRows(const std::vector<float>& array) const;
    TClipping Clipping() const { return source_.clipping.Current(); }
    // Shown when drawn normally or dimmed; 1, the record filled.
    int JointRowState(int joint, TRowInfo& info) const;
    int MemberRowState(int member, TRowInfo& info) const;

    const TResultSheetSource& source_;
};

class TDisplacementsTable : public TResultTable {
public:
    using TResultTable::TResultTable;
    void GetCellStyle(int row, int column, TCellData& cell) override;
    int GetRowState(int row, TRowInfo& info) override { return JointRowState(row, info); }
    int GetRowCount() override;
};

// A row per joint, then the bold total row in global axes.
class TReactionsTable : public TResultTable {
public:
    using TResultTable::TResultTable;
    void GetCellStyle(int row, int column, TCellData& cell) override;
    int GetRowState(int row, TRowInfo& info) override;
    int GetRowCount() override;

private:
    int Joints() const;
};

// Two rows per member, end 1 then end 2; mode shapes have none.
class TMemberEndTable : public TResultTable {
public:
    using TResultTable::TResultTable;
    int GetRowState(int row, TRowInfo& info) override { return MemberRowState(MemberOfRow(row), info); }
    int GetRowCount() override;

protected:
    // Member, label and end joint; false past the columns they fill.
    bool EndCell(int row, int column, TCellData& cell) const;
};

class TMemberActionsTable : public TMemberEndTable {
public:
    using TMemberEndTable::TMemberEndTable;
    void GetCellStyle(int row, int column, TCellData& cell) override;
};

class TMemberStressesTable : public TMemberEndTable {
public:
    explicit TMemberStressesTable(const TResultSheetSource& source);
    void GetCellStyle(int row, int column, TCellData& cell) override;
    // The quantity code of a stress column (4..14); 0 for the others.
    static int QuantityOfColumn(int column);

private:
    TModelMemberActions actions_;
};

// A row per mode while the mode shapes are present: its frequency and period.
class TDynamicsTable : public TResultTable {
public:
    using TResultTable::TResultTable;
    void GetCellStyle(int row, int column, TCellData& cell) override;
    int GetRowCount() override;
};

}  // namespace bw
