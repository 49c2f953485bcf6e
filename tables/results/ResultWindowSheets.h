#pragma once
// The Result window's sheets: their table models, columns, unit lines, captions and the
// window title's tail, built on the window's sheet surface. Sheets are numbered as the
// window's commands name them; the design sheets exist only when their tables are given.
#include <array>
#include <memory>
#include <string>

#include "tables/results/MemberDetailsTable.h"
#include "tables/results/ResultTables.h"

namespace bw {

class TGridCore;
class TSheetSurface;

enum TResultSheet : int {
    kDisplacementsSheet = 1,
    kReactionsSheet,
    kMemberActionsSheet,
    kMemberStressesSheet,
    kMemberDetailsSheet,
    kDynamicsSheet,
    kDesignEfficiencySheet,
    kMemberCapacitiesSheet,
    kResultSheetCount = kMemberCapacitiesSheet
};

// The design sheets' tables, owned by the window that shows them; none: no sheet.
struct TDesignSheetTables {
    TSheetTable* efficiency = nullptr;
    TSheetTable* capacities = nullptr;  // added only in the hidden mode
};

class TResultWindowSheets {
public:
    TResultWindowSheets(const TResultSheetSource& source, TMemberStationTable& stations);
    ~TResultWindowSheets();

    // Adds the sheets to an empty surface, each with its columns and rows, then the unit
    // lines. Only the first call builds.
    void Build(TSheetSurface& surface, const TDesignSheetTables& design, bool hiddenMode);
    bool Built() const { return built_; }

    // The tab of a sheet, 0 when it is not there; the sheet on a tab, 0 for none.
    int TabOf(int sheet) const;
    int SheetOnTab(int tab) const;
    TGridCore* Grid(int sheet) const;

    // The unit lines of the six own sheets for the display units and the shown key.
    void UpdateHeaders();
    // The caption strip of the sheet on the tab.
    void UpdateCaption(int tab);
    // What the window title adds for the sheet on the tab: " - " and the case (and entry).
    std::string TitleTail(int tab) const;
    // Every sheet reads its rows again.
    void RefreshRows();
    // The stations moved or took another entry or key: their values are computed again,
    // and a new entry or key drops the sheet's sort.
    void MemberDetailsChanged(bool newCase);

    TMemberDetailsTable& MemberDetails() { return *details_; }

private:
    void AddOwnSheet(TSheetSurface& surface, int sheet, TSheetTable& table);
    void AddDesignSheet(TSheetSurface& surface, int sheet, const std::string& title, TSheetTable* table);
    std::string CaseCaption() const;

    const TResultSheetSource& source_;
    TMemberStationTable& stations_;
    std::unique_ptr<TDisplacementsTable> displacements_;
    std::unique_ptr<TReactionsTable> reactions_;
    std::unique_ptr<TMemberActionsTable> actions_;
    std::unique_ptr<TMemberStressesTable> stresses_;
    std::unique_ptr<TMemberDetailsTable> details_;
    std::unique_ptr<TDynamicsTable> dynamics_;
    std::array<TGridCore*, kResultSheetCount + 1> grids_{};
    std::array<int, kResultSheetCount + 1> tabs_{};
    bool built_ = false;
};

}  // namespace bw
