#include "tables/results/ResultWindowSheets.h"

#include <vector>

#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "resources/StringIds.h"
#include "results/ResultQueries.h"
#include "results/ResultsStore.h"
#include "tables/grid/GridCore.h"
#include "tables/sheets/SheetSurface.h"

namespace bw {

namespace {

constexpr int kNotAnalysedItem = 36;
constexpr int kSecondsItem = 4;
constexpr int kCapacitiesTitleItem = 3;
constexpr int kEfficiencyTitleItem = 2;

enum class TUnitLine { None, KeyDeflection, KeyRotation, Deflection, Force, Moment, Stress, Length, Frequency, Seconds };

std::string UnitLineText(TUnitLine unit, const ResultKey& key) {
    switch (unit) {
        case TUnitLine::KeyDeflection: return DeflectionHeading(key);
        case TUnitLine::KeyRotation: return RotationHeading(key);
        case TUnitLine::Deflection: return DeflectionUnitText();
        case TUnitLine::Force: return ForceUnitText();
        case TUnitLine::Moment: return MomentUnitText();
        case TUnitLine::Stress: return StressUnitText();
        case TUnitLine::Length: return LengthUnitText();
        case TUnitLine::Frequency: return FrequencyUnitText();
        case TUnitLine::Seconds: return GetStrMenuText(lists::TimeUnits, kSecondsItem);
        case TUnitLine::None: break;
    }
    return {};
}

struct TSheetColumn {
    int list, item;
    TUnitLine unit;
    TColumnAlign align;
    int width;
    bool editable = false;
};

struct TOwnSheet {
    int titleItem;  // list 256
    std::vector<TSheetColumn> columns;
};

// `count` columns of one list from `item` on, alike but for their headers.
void AddRun(std::vector<TSheetColumn>& columns, int list, int item, int count, TUnitLine unit, int width) {
    for (int k = 0; k < count; ++k) columns.push_back({list, item + k, unit, TColumnAlign::Right, width});
}

std::vector<TSheetColumn> MemberEndColumns() {
    std::vector<TSheetColumn> columns;
    for (int item = 1; item <= 3; ++item)
        columns.push_back({lists::MemberActionColumns, item, TUnitLine::None, TColumnAlign::Centre, 40});
    return columns;
}

// The six own sheets, in sheet order.
const std::vector<TOwnSheet>& OwnSheets() {
    static const std::vector<TOwnSheet> sheets = [] {
        std::vector<TOwnSheet> s(kDynamicsSheet);
        auto& displacements = s[kDisplacementsSheet - 1];
        displacements.titleItem = 99;
        displacements.columns = {{lists::DisplacementColumns, 1, TUnitLine::None, TColumnAlign::Centre, 60},
                                 {lists::DisplacementColumns, 2, TUnitLine::None, TColumnAlign::Centre, 50}};
        AddRun(displacements.columns, lists::DisplacementColumns, 3, 3, TUnitLine::KeyDeflection, 60);
        AddRun(displacements.columns, lists::DisplacementColumns, 6, 3, TUnitLine::KeyRotation, 60);

        auto& reactions = s[kReactionsSheet - 1];
        reactions.titleItem = 100;
        reactions.columns = {{lists::ReactionColumns, 1, TUnitLine::None, TColumnAlign::Centre, 40},
                             {lists::ReactionColumns, 2, TUnitLine::None, TColumnAlign::Centre, 50}};
        AddRun(reactions.columns, lists::ReactionColumns, 3, 3, TUnitLine::Force, 60);
        AddRun(reactions.columns, lists::ReactionColumns, 6, 3, TUnitLine::Moment, 60);

        auto& actions = s[kMemberActionsSheet - 1];
        actions.titleItem = 101;
        actions.columns = MemberEndColumns();
        AddRun(actions.columns, lists::MemberActionColumns, 4, 3, TUnitLine::Force, 60);
        AddRun(actions.columns, lists::MemberActionColumns, 7, 3, TUnitLine::Moment, 60);

        auto& stresses = s[kMemberStressesSheet - 1];
        stresses.titleItem = 184;
        stresses.columns = MemberEndColumns();
        AddRun(stresses.columns, lists::MemberDetailColumns, 9, 4, TUnitLine::Stress, 70);
        AddRun(stresses.columns, lists::MemberDetailColumns, 13, 3, TUnitLine::Stress, 60);
        AddRun(stresses.columns, lists::MemberDetailColumns, 16, 4, TUnitLine::Stress, 75);

        auto& details = s[kMemberDetailsSheet - 1];
        details.titleItem = 171;
        details.columns = {{lists::MemberDetailColumns, 1, TUnitLine::None, TColumnAlign::Right, 60, true},
                           {lists::MemberDetailColumns, 2, TUnitLine::Length, TColumnAlign::Right, 60, true}};
        AddRun(details.columns, lists::MemberDetailColumns, 3, 2, TUnitLine::Moment, 60);
        AddRun(details.columns, lists::MemberDetailColumns, 5, 3, TUnitLine::Force, 60);
        AddRun(details.columns, lists::MemberDetailColumns, 8, 1, TUnitLine::Moment, 60);
        AddRun(details.columns, lists::MemberDetailColumns, 9, 4, TUnitLine::Stress, 70);
        AddRun(details.columns, lists::MemberDetailColumns, 13, 3, TUnitLine::Stress, 60);
        AddRun(details.columns, lists::MemberDetailColumns, 16, 4, TUnitLine::Stress, 75);
        AddRun(details.columns, lists::MemberDetailColumns, 20, 2, TUnitLine::Deflection, 60);

        auto& dynamics = s[kDynamicsSheet - 1];
        dynamics.titleItem = 172;
        dynamics.columns = {{lists::TimeUnits, 1, TUnitLine::None, TColumnAlign::Centre, 60},
                            {lists::TimeUnits, 2, TUnitLine::Frequency, TColumnAlign::Right, 80},
                            {lists::TimeUnits, 3, TUnitLine::Seconds, TColumnAlign::Right, 80}};
        return s;
    }();
    return sheets;
}

}  // namespace

TResultWindowSheets::TResultWindowSheets(const TResultSheetSource& source, TMemberStationTable& stations)
    : source_(source),
      stations_(stations),
      displacements_(std::make_unique<TDisplacementsTable>(source)),
      reactions_(std::make_unique<TReactionsTable>(source)),
      actions_(std::make_unique<TMemberActionsTable>(source)),
      stresses_(std::make_unique<TMemberStressesTable>(source)),
      details_(std::make_unique<TMemberDetailsTable>(source, stations)),
      dynamics_(std::make_unique<TDynamicsTable>(source)) {}

TResultWindowSheets::~TResultWindowSheets() = default;

void TResultWindowSheets::AddOwnSheet(TSheetSurface& surface, int sheet, TSheetTable& table) {
    const TOwnSheet& own = OwnSheets()[sheet - 1];
    TGridCore* grid = surface.AddSheet(GetStrMenuText(lists::General, own.titleItem), &table, true);
    if (!grid) return;
    grids_[sheet] = grid;
    tabs_[sheet] = surface.SheetCount();
    for (const TSheetColumn& column : own.columns) {
        TColumnInfo info;
        info.Title = GetStrMenuText(column.list, column.item);
        info.SecondLine = UnitLineText(column.unit, source_.shownKey);
        info.Alignment = static_cast<int>(column.align);
        info.Width = -column.width;
        info.ReadOnly = column.editable ? 0 : 1;
        grid->Columns().AddColumn(info);
    }
    grid->RefreshRows(true);
}

void TResultWindowSheets::AddDesignSheet(TSheetSurface& surface, int sheet, const std::string& title,
                                         TSheetTable* table) {
    if (!table) return;
    TGridCore* grid = surface.AddGridSheet(title, table, false, true, true);
    if (!grid) return;
    grids_[sheet] = grid;
    tabs_[sheet] = surface.SheetCount();
}

void TResultWindowSheets::Build(TSheetSurface& surface, const TDesignSheetTables& design, bool hiddenMode) {
    if (built_) return;
    built_ = true;
    TSheetTable* own[] = {displacements_.get(), reactions_.get(), actions_.get(),
                          stresses_.get(),      details_.get(),   dynamics_.get()};
    for (int sheet = kDisplacementsSheet; sheet <= kDynamicsSheet; ++sheet) AddOwnSheet(surface, sheet, *own[sheet - 1]);
    // The total row stays last whatever the sort.
    if (TGridCore* reactions = grids_[kReactionsSheet]) {
        reactions->Sorting().SetSortable(true);
        reactions->Data().SetSortAllRows(false);
    }
    AddDesignSheet(surface, kDesignEfficiencySheet, GetStrMenuText(lists::DesignSheets, kEfficiencyTitleItem),
                   design.efficiency);
    if (hiddenMode)
        AddDesignSheet(surface, kMemberCapacitiesSheet,
                       GetStrMenuText(lists::ResultTitles, kCapacitiesTitleItem), design.capacities);
    UpdateHeaders();
}

int TResultWindowSheets::TabOf(int sheet) const {
    return sheet >= 1 && sheet <= kResultSheetCount ? tabs_[sheet] : 0;
}

int TResultWindowSheets::SheetOnTab(int tab) const {
    for (int sheet = 1; sheet <= kResultSheetCount; ++sheet)
        if (tab > 0 && tabs_[sheet] == tab) return sheet;
    return 0;
}

TGridCore* TResultWindowSheets::Grid(int sheet) const {
    return sheet >= 1 && sheet <= kResultSheetCount ? grids_[sheet] : nullptr;
}

void TResultWindowSheets::UpdateHeaders() {
    for (int sheet = kDisplacementsSheet; sheet <= kDynamicsSheet; ++sheet) {
        TGridCore* grid = grids_[sheet];
        if (!grid) continue;
        const std::vector<TSheetColumn>& columns = OwnSheets()[sheet - 1].columns;
        for (int c = 1; c <= static_cast<int>(columns.size()); ++c) {
            const TSheetColumn& column = columns[c - 1];
            TColumnInfo info;
            if (!grid->GetColumnInfo(c, info)) continue;
            info.Title = GetStrMenuText(column.list, column.item);
            info.SecondLine = UnitLineText(column.unit, source_.shownKey);
            grid->SetColumnInfo(c, info, false);
        }
        grid->RefitHeaderRow();
        grid->Repaints().RedrawAll();
    }
}

std::string TResultWindowSheets::CaseCaption() const {
    if (source_.store.IsResultAvailable(source_.shownKey))
        return ResultKeyTitle(source_.model, source_.resultsFile, source_.shownKey, 0);
    return GetStrMenuText(lists::General, kNotAnalysedItem);
}

void TResultWindowSheets::UpdateCaption(int tab) {
    const int sheet = SheetOnTab(tab);
    TGridCore* grid = Grid(sheet);
    if (!grid) return;
    if (sheet <= kMemberStressesSheet) grid->SetCaption(CaseCaption());
    else if (sheet == kMemberDetailsSheet) grid->SetCaption(details_->Caption());
}

std::string TResultWindowSheets::TitleTail(int tab) const {
    const int sheet = SheetOnTab(tab);
    std::string tail;
    if (sheet == kMemberDetailsSheet) tail = details_->Caption();
    else if (sheet >= kDisplacementsSheet && sheet <= kMemberStressesSheet)
        tail = ResultKeyTitle(source_.model, source_.resultsFile, source_.shownKey, 0);
    // A case without a name adds no dangling separator.
    return tail.empty() ? tail : " - " + tail;
}

void TResultWindowSheets::RefreshRows() {
    for (TGridCore* grid : grids_)
        if (grid) {
            grid->RefreshRows(true);
            grid->Repaints().RedrawAll();
        }
}

void TResultWindowSheets::MemberDetailsChanged(bool newCase) {
    details_->ComputeStations();
    TGridCore* grid = grids_[kMemberDetailsSheet];
    if (!grid) return;
    if (newCase) grid->Data().Unsort();
    grid->RefreshRows(true);
    grid->Repaints().RedrawAll();
}

}  // namespace bw
