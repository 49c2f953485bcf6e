#pragma once
// The Sections sheet: one read-only row per section and member length in use, with
// counts, totals and the section's main properties, and a last row of frame totals.
#include <string>
#include <vector>

#include "sections/SectionRef.h"
#include "tables/data/DataSheetTable.h"

namespace bw {

class TGridCore;
class TSectionLibrary;

// One section at one member length: members within 0.001 m of the first one's length.
struct TSectionUsage {
    int Count = 0;
    SectionRef Section;
    double MassPerLength = 0.0;  // kg/m
    double Length = 0.0;         // m, of the entry's first member
    double TotalLength = 0.0;
    double TotalMass = 0.0;
};

// The entries in the order of their lowest-numbered members; members without a valid
// section are left out.
std::vector<TSectionUsage> BuildSectionUsage(const TFrameModel& model, const TSectionLibrary& library);

class TSectionsTable : public TDataSheetTable {
public:
    using TDataSheetTable::TDataSheetTable;
    // The columns, and sorting that keeps the total row last.
    static void AddColumns(TGridCore& grid);
    static void RenewUnitLines(TGridCore& grid);
    // "Section Library - <path>".
    static std::string CaptionText(const std::string& libraryPath);

    // Rebuilds the usage entries; true when their number changed (the rows follow).
    bool RebuildSectionUsage();
    int GetUsedSectionCount() const { return static_cast<int>(usage_.size()); }

    int GetRowCount() override;
    void GetCellStyle(int row, int column, TCellData& cell) override;

protected:
    void StoreDataCell(int, int, TCellData&) override {}

private:
    void GetEntryText(const TSectionUsage& entry, int column, std::string& text) const;

    std::vector<TSectionUsage> usage_;
};

}  // namespace bw
