#pragma once
// The Member Geometry and Member Properties sheets: one row per member. The
// properties table shares the geometry table's rows.
#include <cstdint>
#include <string>

#include "tables/data/DataSheetTable.h"

namespace bw {

class TGridCore;

class TMemberGeometryTable : public TDataSheetTable {
public:
    using TDataSheetTable::TDataSheetTable;

    static void AddColumns(TGridCore& grid);
    static void RenewUnitLines(TGridCore& grid);

    int GetRowCount() override;
    int GetRowState(int row, TRowInfo& info) override;
    void GetCellStyle(int row, int column, TCellData& cell) override;

protected:
    void StoreDataCell(int row, int column, TCellData& cell) override;
    void AddChoices(int row, int column, TChoiceList& list) override;
    // The texts of the columns both sheets share (number and label); false for others.
    bool SharedCellText(int member, int column, std::string& text) const;
    // Results of every kind go, the model windows redraw, and the section totals follow.
    void MemberGeometryChanged();
    // Results of every kind go.
    void MemberAttributeChanged();

private:
    void ChangeMemberEnd(int member, int joint, int end, TCellData& cell);
    // True when it stored.
    bool StoreLength(int member, const std::string& text, TCellData& cell);
    // Moves end 2 so that the member has the length and slope; a place beyond what the model
    // file holds is refused with its warning and the joint stays. True when it moved.
    bool PlaceEnd(int member, double length, double slope);
};

class TMemberPropertiesTable : public TMemberGeometryTable {
public:
    using TMemberGeometryTable::TMemberGeometryTable;

    static void AddColumns(TGridCore& grid);
    static void RenewUnitLines(TGridCore& grid);

    void GetCellStyle(int row, int column, TCellData& cell) override;

protected:
    void StoreDataCell(int row, int column, TCellData& cell) override;
    void AddChoices(int row, int column, TChoiceList& list) override;

private:
    void StoreGroup(int member, int choice, TCellData& cell);
    void StoreSection(int member, int choice);
    void SetSection(int member, int group, int section);
};

// The texts of a member's attribute flags, as the sheets and listings show them.
std::string MemberTypeText(const TFrameModel& model, int member);
std::string SelfWeightText(const TFrameModel& model, int member);
std::string ShearAreaText(const TFrameModel& model, int member);
// The text of an end fixity code (MemberEndFixity): "Rigid/Rigid", "Rigid/Pin",
// "Pin/Pin", "Pin/Rigid"; "???" for any other code.
std::string EndFixityText(uint16_t code);

}  // namespace bw
