#pragma once
// The Restraints, Linked Joints, Springs and Joint Masses sheets: the records the model
// attaches to joints, one row each (Linked Joints: one row per joint of every group).
#include "tables/data/DataSheetTable.h"

namespace bw {

class TGridCore;
struct TJoint;
struct TJointSupport;

class TRestraintsTable : public TDataSheetTable {
public:
    using TDataSheetTable::TDataSheetTable;
    static void AddColumns(TGridCore& grid);
    static void RenewUnitLines(TGridCore& grid);

    int GetRowCount() override;
    int GetRowState(int row, TRowInfo& info) override;
    void GetCellStyle(int row, int column, TCellData& cell) override;

protected:
    void StoreDataCell(int row, int column, TCellData& cell) override;

private:
    // True when the fixity or prescribed value of direction d changed.
    bool StoreDirection(TJointSupport& support, int d, const std::string& text);
};

class TLinkedJointsTable : public TDataSheetTable {
public:
    using TDataSheetTable::TDataSheetTable;
    static void AddColumns(TGridCore& grid);

    int GetRowCount() override;
    int GetRowState(int row, TRowInfo& info) override;
    void GetCellStyle(int row, int column, TCellData& cell) override;

    // The group of a row and the row's position in it; false past the last group.
    bool LocateRow(int row, int& group, int& position) const;

protected:
    void StoreDataCell(int row, int column, TCellData& cell) override;

private:
    void RenameGroup(int group, const std::string& name);
};

class TSpringsTable : public TDataSheetTable {
public:
    using TDataSheetTable::TDataSheetTable;
    static void AddColumns(TGridCore& grid);
    static void RenewUnitLines(TGridCore& grid);

    int GetRowCount() override;
    int GetRowState(int row, TRowInfo& info) override;
    void GetCellStyle(int row, int column, TCellData& cell) override;

protected:
    void StoreDataCell(int row, int column, TCellData& cell) override;
};

class TJointMassesTable : public TDataSheetTable {
public:
    using TDataSheetTable::TDataSheetTable;
    static void AddColumns(TGridCore& grid);
    static void RenewUnitLines(TGridCore& grid);

    int GetRowCount() override;
    int GetRowState(int row, TRowInfo& info) override;
    void GetCellStyle(int row, int column, TCellData& cell) override;

protected:
    void StoreDataCell(int row, int column, TCellData& cell) override;
};

// "Local" when the joint's restraints act in its own axes, otherwise "Global".
std::string RestraintAxesText(const TJoint& joint);
// The name of a spring type: "kx" .. "kØz", with "'" for the joint's own axes.
std::string SpringTypeText(int type);

}  // namespace bw
