/*
 * Builds the result sheets on a sheet surface and keeps their headings, captions and rows in step
 * with the shown result key. One static column description serves both the first build and each
 * later header update. Build fills two parallel arrays, grids_ and tabs_, indexed by sheet number;
 * the later calls find their grid or tab there, and a slot still null or 0 means that the sheet
 * was not added. Table models are owned here, while the grids come from the surface and are only
 * pointed to.
 */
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

// Chooses the second header line of a column. KeyDeflection and KeyRotation depend on the result
// key, so their text can change with the shown case; the others ignore the key.
enum class TUnitLine { None, KeyDeflection, KeyRotation, Deflection, Force, Moment, Stress, Length, Frequency, Seconds };

// The text is made afresh on each call, so a change of key or display unit shows once
// UpdateHeaders has run again. None gives an empty line.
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
        case TUnitLine::Seconds: return GetStrMenuText(texts::TimeUnits::Seconds);
        case TUnitLine::None: break;
    }
    return {};
}

// A column as data: text ids and a unit choice, no finished texts. Width is written positive here
// and negated by AddOwnSheet. Initialisers that leave out editable get a read-only column.
struct TSheetColumn {
    TTextId heading;
    TUnitLine unit;
    TColumnAlign align;
    int width;
    bool editable = false;
};

struct TOwnSheet {
    TTextId title;
    std::vector<TSheetColumn> columns;
};

// `count` columns headed by the items from `first` on, alike but for their headers.
void AddRun(std::vector<TSheetColumn>& columns, TTextId first, int count, TUnitLine unit, int width) {
    // The heading ids of a run must be consecutive: Dx with a count of 3 takes Dx, Dx + 1 and Dx +
    // 2. Reordering those ids would put wrong headings over the values and still compile.
    for (int k = 0; k < count; ++k) columns.push_back({first + k, unit, TColumnAlign::Right, width});
}

// The three leading columns that the member actions and member stresses sheets have in common,
// again taken from consecutive ids.
std::vector<TSheetColumn> MemberEndColumns() {
    std::vector<TSheetColumn> columns;
    for (int k = 0; k < 3; ++k)
        columns.push_back({texts::MemberActionColumns::Member + k, TUnitLine::None, TColumnAlign::Centre, 40});
    return columns;
}

// The six own sheets, in sheet order.
const std::vector<TOwnSheet>& OwnSheets() {
    // Built once, on the first call. It holds ids rather than texts, so the texts are looked up
    // whenever headers are written.
    static const std::vector<TOwnSheet> sheets = [] {
        // Sized by the last own sheet, which gives six entries, with sheet n at index n - 1. The
        // own sheets must therefore keep the numbers 1 to 6 without a gap; the design sheets have
        // no entry here.
        std::vector<TOwnSheet> s(kDynamicsSheet);
        auto& displacements = s[kDisplacementsSheet - 1];
        displacements.title = texts::General::Displacements;
        displacements.columns = {{texts::DisplacementColumns::Joint, TUnitLine::None, TColumnAlign::Centre, 60},
                                 {texts::DisplacementColumns::Label, TUnitLine::None, TColumnAlign::Centre, 50}};
        AddRun(displacements.columns, texts::DisplacementColumns::Dx, 3, TUnitLine::KeyDeflection, 60);
        AddRun(displacements.columns, texts::DisplacementColumns::Rx, 3, TUnitLine::KeyRotation, 60);

        auto& reactions = s[kReactionsSheet - 1];
        reactions.title = texts::General::Reactions;
        reactions.columns = {{texts::ReactionColumns::Joint, TUnitLine::None, TColumnAlign::Centre, 40},
                             {texts::ReactionColumns::Label, TUnitLine::None, TColumnAlign::Centre, 50}};
        AddRun(reactions.columns, texts::ReactionColumns::Rx, 3, TUnitLine::Force, 60);
        AddRun(reactions.columns, texts::ReactionColumns::Mx, 3, TUnitLine::Moment, 60);

        auto& actions = s[kMemberActionsSheet - 1];
        actions.title = texts::General::MemberActions;
        actions.columns = MemberEndColumns();
        AddRun(actions.columns, texts::MemberActionColumns::Px, 3, TUnitLine::Force, 60);
        AddRun(actions.columns, texts::MemberActionColumns::Tx, 3, TUnitLine::Moment, 60);

        auto& stresses = s[kMemberStressesSheet - 1];
        stresses.title = texts::General::MemberStresses;
        stresses.columns = MemberEndColumns();
        // With the three leading columns the runs of 4, 3 and 4 make 14 columns.
        AddRun(stresses.columns, texts::MemberDetailColumns::SbzTop, 4, TUnitLine::Stress, 70);
        AddRun(stresses.columns, texts::MemberDetailColumns::Sy, 3, TUnitLine::Stress, 60);
        AddRun(stresses.columns, texts::MemberDetailColumns::SxSbzTop, 4, TUnitLine::Stress, 75);

        auto& details = s[kMemberDetailsSheet - 1];
        details.title = texts::General::MemberDetails;
        // These two position columns are the only editable ones; the runs below add 19 more, 21 in
        // all.
        details.columns = {
            {texts::MemberDetailColumns::RelativePosition, TUnitLine::None, TColumnAlign::Right, 60, true},
            {texts::MemberDetailColumns::Position, TUnitLine::Length, TColumnAlign::Right, 60, true}};
        AddRun(details.columns, texts::MemberDetailColumns::Mz, 2, TUnitLine::Moment, 60);
        AddRun(details.columns, texts::MemberDetailColumns::Vy, 3, TUnitLine::Force, 60);
        // A run of one, since a run has a single unit and the neighbouring columns are forces and
        // stresses.
        AddRun(details.columns, texts::MemberDetailColumns::Tx, 1, TUnitLine::Moment, 60);
        AddRun(details.columns, texts::MemberDetailColumns::SbzTop, 4, TUnitLine::Stress, 70);
        AddRun(details.columns, texts::MemberDetailColumns::Sy, 3, TUnitLine::Stress, 60);
        AddRun(details.columns, texts::MemberDetailColumns::SxSbzTop, 4, TUnitLine::Stress, 75);
        AddRun(details.columns, texts::MemberDetailColumns::Dy, 2, TUnitLine::Deflection, 60);

        auto& dynamics = s[kDynamicsSheet - 1];
        dynamics.title = texts::General::Dynamics;
        dynamics.columns = {{texts::TimeUnits::ModeNumber, TUnitLine::None, TColumnAlign::Centre, 60},
                            {texts::TimeUnits::Frequency, TUnitLine::Frequency, TColumnAlign::Right, 80},
                            {texts::TimeUnits::Period, TUnitLine::Seconds, TColumnAlign::Right, 80}};
        return s;
    }();
    return sheets;
}

}  // namespace

// Source and stations are kept as references, so both must outlive this object.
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

// Sheet must be 1 to 6, as it indexes OwnSheets directly. When the surface gives no grid, both
// slots stay empty and the later calls pass the sheet over.
void TResultWindowSheets::AddOwnSheet(TSheetSurface& surface, int sheet, TSheetTable& table) {
    const TOwnSheet& own = OwnSheets()[sheet - 1];
    TGridCore* grid = surface.AddSheet(GetStrMenuText(own.title), &table, true);
    if (!grid) return;
    grids_[sheet] = grid;
    // The new sheet is the last one, so the count after adding it is its tab.
    tabs_[sheet] = surface.SheetCount();
    for (const TSheetColumn& column : own.columns) {
        TColumnInfo info;
        info.Title = GetStrMenuText(column.heading);
        info.SecondLine = UnitLineText(column.unit, source_.shownKey);
        info.Alignment = static_cast<int>(column.align);
        info.Width = -column.width;
        info.ReadOnly = column.editable ? 0 : 1;
        grid->Columns().AddColumn(info);
    }
    // The rows are read only now, when all columns are in place.
    grid->RefreshRows(true);
}

// A design sheet gets no columns from OwnSheets and no caption strip, but can be sorted and have
// its columns hidden. Without a table nothing is added, and TabOf gives 0 for the sheet.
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
    // Set before any sheet is added, so a sheet that failed to open is not tried again by a second
    // call.
    built_ = true;
    // The order must follow the sheet numbers, because the loop takes own[sheet - 1].
    TSheetTable* own[] = {displacements_.get(), reactions_.get(), actions_.get(),
                          stresses_.get(),      details_.get(),   dynamics_.get()};
    for (int sheet = kDisplacementsSheet; sheet <= kDynamicsSheet; ++sheet) AddOwnSheet(surface, sheet, *own[sheet - 1]);
    // The total row stays last whatever the sort.
    if (TGridCore* reactions = grids_[kReactionsSheet]) {
        reactions->Sorting().SetSortable(true);
        reactions->Data().SetSortAllRows(false);
    }
    AddDesignSheet(surface, kDesignEfficiencySheet, GetStrMenuText(texts::DesignSheets::Efficiency),
                   design.efficiency);
    // The capacities table may be given and still get no sheet: both the hidden mode and the table
    // are needed.
    if (hiddenMode)
        AddDesignSheet(surface, kMemberCapacitiesSheet,
                       GetStrMenuText(texts::ResultTitles::Capacities), design.capacities);
    // The own columns already have their texts from AddOwnSheet; this pass also refits the header
    // rows and redraws.
    UpdateHeaders();
}

// Sheet number and tab can differ: if the efficiency table is absent and the six own sheets exist,
// the capacities sheet, number 8, stands on tab 7. The arrays have one slot more than there are
// sheets, so numbers index them directly and slot 0 stays unused.
int TResultWindowSheets::TabOf(int sheet) const {
    return sheet >= 1 && sheet <= kResultSheetCount ? tabs_[sheet] : 0;
}

// The test for tab > 0 matters because sheets that were not added hold tab 0; without it, tab 0
// would match the first of them.
int TResultWindowSheets::SheetOnTab(int tab) const {
    for (int sheet = 1; sheet <= kResultSheetCount; ++sheet)
        if (tab > 0 && tabs_[sheet] == tab) return sheet;
    return 0;
}

// Numbers out of range give null, so the 0 that SheetOnTab returns for an unknown tab can be
// passed straight in.
TGridCore* TResultWindowSheets::Grid(int sheet) const {
    return sheet >= 1 && sheet <= kResultSheetCount ? grids_[sheet] : nullptr;
}

// Covers the own sheets only; the design sheets keep the headers they have.
void TResultWindowSheets::UpdateHeaders() {
    for (int sheet = kDisplacementsSheet; sheet <= kDynamicsSheet; ++sheet) {
        TGridCore* grid = grids_[sheet];
        if (!grid) continue;
        const std::vector<TSheetColumn>& columns = OwnSheets()[sheet - 1].columns;
        // Grid columns count from 1, the description from 0.
        for (int c = 1; c <= static_cast<int>(columns.size()); ++c) {
            const TSheetColumn& column = columns[c - 1];
            TColumnInfo info;
            // The present column info is read first and only its two texts are replaced, so width,
            // alignment and the read-only flag survive the update.
            if (!grid->GetColumnInfo(c, info)) continue;
            info.Title = GetStrMenuText(column.heading);
            info.SecondLine = UnitLineText(column.unit, source_.shownKey);
            grid->SetColumnInfo(c, info, false);
        }
        // Done once per grid, after all its columns have their new texts.
        grid->RefitHeaderRow();
        grid->Repaints().RedrawAll();
    }
}

// Asks the store first, so a key without results shows the not-analysed text instead of a case
// title. TitleTail makes no such check.
std::string TResultWindowSheets::CaseCaption() const {
    if (source_.store.IsResultAvailable(source_.shownKey))
        return ResultKeyTitle(source_.model, source_.resultsFile, source_.shownKey, 0);
    return GetStrMenuText(texts::General::NotAnalysed);
}

void TResultWindowSheets::UpdateCaption(int tab) {
    const int sheet = SheetOnTab(tab);
    TGridCore* grid = Grid(sheet);
    if (!grid) return;
    // Sheet is at least 1 here, since Grid gave no null, so this branch means sheets 1 to 4. The
    // details sheet has its own caption, and the sheets after it are left alone.
    if (sheet <= kMemberStressesSheet) grid->SetCaption(CaseCaption());
    else if (sheet == kMemberDetailsSheet) grid->SetCaption(details_->Caption());
}

// Gives an empty string for the dynamics and design sheets and for a tab without a sheet, so the
// window title then stays as it was.
std::string TResultWindowSheets::TitleTail(int tab) const {
    const int sheet = SheetOnTab(tab);
    std::string tail;
    if (sheet == kMemberDetailsSheet) tail = details_->Caption();
    else if (sheet >= kDisplacementsSheet && sheet <= kMemberStressesSheet)
        tail = ResultKeyTitle(source_.model, source_.resultsFile, source_.shownKey, 0);
    // A case without a name adds no dangling separator.
    return tail.empty() ? tail : " - " + tail;
}

// Walks the whole array, design sheets included; slot 0 and the sheets that were not added are
// null and skipped.
void TResultWindowSheets::RefreshRows() {
    for (TGridCore* grid : grids_)
        if (grid) {
            grid->RefreshRows(true);
            grid->Repaints().RedrawAll();
        }
}

void TResultWindowSheets::MemberDetailsChanged(bool newCase) {
    // Comes before the rows are refreshed, so that they show the new values, and runs even when
    // the sheet has no grid.
    details_->ComputeStations();
    TGridCore* grid = grids_[kMemberDetailsSheet];
    if (!grid) return;
    // A station that only moved keeps the user's sort; the sort is dropped before the rows are
    // read again.
    if (newCase) grid->Data().Unsort();
    grid->RefreshRows(true);
    grid->Repaints().RedrawAll();
}

}  // namespace bw
