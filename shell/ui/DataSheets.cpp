/*
 * Builds the constant table that describes the tabs of the Data window as function pointers and
 * flags, so that a sheet can be made, given columns and refreshed through its entry alone. Small
 * constexpr helpers fill an entry from a table class; sheets with a caption, a summary or a
 * changing column set add a Follow function. Nothing here keeps changing state: the spans handed
 * out view two constant arrays. Those arrays are matched by place only, so a sheet added, removed
 * or moved needs the same change in both.
 */
#include "shell/ui/DataSheets.h"

#include "resources/CommandIds.h"
#include "tables/design/DesignDetailsTable.h"
#include "resources/StringIds.h"
#include "document/ModelDocument.h"
#include "tables/data/JointAttributeTables.h"
#include "tables/data/JointsTable.h"
#include "tables/data/LoadCaseTables.h"
#include "tables/data/LoadTables.h"
#include "tables/data/MemberTables.h"
#include "tables/data/SectionsTable.h"
#include "tables/grid/GridCore.h"

namespace bw {

namespace {

// Rows follow the records and how the Frame window shows them.
constexpr uint32_t kRecordRows = Change::Geometry | Change::Attributes | Change::NewModel;
// Contains the record kinds too, so a load sheet is also read again after a geometry or attribute
// change, not only after a change of loads.
constexpr uint32_t kLoadRows = kRecordRows | Change::Loads;

// The document parameter is unused but must stay: every maker has to fit the one MakeTable pointer
// type, and MakeDesignDetails does need the document.
template <class Table>
std::unique_ptr<TSheetTable> Make(TSheetEditContext& context, TModelDocument&) {
    return std::make_unique<Table>(context);
}

// Table must offer static AddColumns and RenewUnitLines taking a grid, since their addresses go
// into the entry; a class without unit lines goes through UnitlessSheet instead.
template <class Table>
constexpr TDataSheetEntry Sheet(TTextId title, uint32_t rowsFollow) {
    return {title, &Make<Table>, &Table::AddColumns, &Table::RenewUnitLines, rowsFollow};
}

// The loads of the shown static case: its rows follow the case, which the user chooses here.
template <class Table>
constexpr TDataSheetEntry LoadSheet(TTextId title) {
    TDataSheetEntry entry = Sheet<Table>(title, kLoadRows);
    entry.FollowsLoadCase = entry.TakesLoadCase = true;
    return entry;
}

// A sheet without unit lines.
template <class Table>
constexpr TDataSheetEntry UnitlessSheet(TTextId title, uint32_t rowsFollow) {
    return {title, &Make<Table>, &Table::AddColumns, nullptr, rowsFollow};
}

// The cast holds because this function is set only in SectionsSheet, whose maker creates a
// TSectionsTable. Setting it on another entry would compile and then misread the table.
void FollowSections(TSheetTable& table, TGridCore& grid, const TModelDocument& document) {
    static_cast<TSectionsTable&>(table).RebuildSectionUsage();
    grid.SetCaption(TSectionsTable::CaptionText(document.Sections().file.GetPath()));
}

// Works on the grid and the model alone, so unlike the other two Follow functions it needs no cast
// of the table.
void FollowLoadCases(TSheetTable&, TGridCore& grid, const TModelDocument& document) {
    RefreshLoadCaseColumns(grid, document.Model(), true);
}

constexpr TDataSheetEntry SectionsSheet() {
    TDataSheetEntry entry = Sheet<TSectionsTable>(texts::DataSheetTitles::Sections, kRecordRows);
    entry.WithCaption = true;
    entry.Follow = &FollowSections;
    return entry;
}

// The steps of the shown time history: the case is chosen elsewhere.
constexpr TDataSheetEntry StepLoadSheet() {
    TDataSheetEntry entry = UnitlessSheet<TStepLoadTable>(texts::DataSheetTitles::StepLoad, kLoadRows);
    entry.FollowsLoadCase = true;
    return entry;
}

// Every static case, the shown one among them.
constexpr TDataSheetEntry LoadCasesSheet() {
    TDataSheetEntry entry = UnitlessSheet<TLoadCasesTable>(texts::DataSheetTitles::LoadCases, kLoadRows);
    entry.Follow = &FollowLoadCases;
    entry.TakesLoadCase = true;
    return entry;
}

// The design records of the entries, in the columns of the model's design code: the
// columns are built, and built again after a change of code, before the rows are read.
std::unique_ptr<TSheetTable> MakeDesignDetails(TSheetEditContext& context, TModelDocument& document) {
    return std::make_unique<TDesignDetailsTable>(context, document.CodeCheckers());
}

// The cast relies on MakeDesignDetails being the maker of the same entry.
void FollowDesignCode(TSheetTable& table, TGridCore& grid, const TModelDocument&) {
    static_cast<TDesignDetailsTable&>(table).FollowCode(grid);
}

constexpr TDataSheetEntry DesignDetailsSheet() {
    // AddColumns does nothing here because the columns depend on the design code and come from
    // FollowCode. The unit lines depend on those columns as well, so they are renewed through the
    // table object found from the grid, not through a static function.
    TDataSheetEntry entry{texts::DesignSheets::DesignDetails, &MakeDesignDetails, [](TGridCore&) {},
                          [](TGridCore& grid) { TDesignDetailsTable::Of(grid).RenewUnitLines(grid); }, kRecordRows};
    entry.Follow = &FollowDesignCode;
    return entry;
}

// The order is the tab order, counted from 1: Joints is tab 1 and the joint loads, fourth in the
// list, are tab 4.
const TDataSheetEntry kSheets[] = {
    Sheet<TJointsTable>(texts::DataSheetTitles::Joints, kRecordRows),
    Sheet<TMemberGeometryTable>(texts::DataSheetTitles::MemberGeometry, kRecordRows),
    Sheet<TMemberPropertiesTable>(texts::DataSheetTitles::MemberProperties, kRecordRows),
    LoadSheet<TJointLoadsTable>(texts::General::JointLoads),
    LoadSheet<TMemberLoadsTable>(texts::General::MemberLoads),
    LoadSheet<TThermalLoadsTable>(texts::General::ThermalLoads),
    Sheet<TRestraintsTable>(texts::DataSheetTitles::Restraints, kRecordRows),
    UnitlessSheet<TLinkedJointsTable>(texts::DataSheetTitles::LinkedJoints, kRecordRows),
    Sheet<TSpringsTable>(texts::DataSheetTitles::Springs, kRecordRows),
    Sheet<TJointMassesTable>(texts::DataSheetTitles::JointMasses, kLoadRows),
    SectionsSheet(),
    StepLoadSheet(),
    LoadCasesSheet(),
    UnitlessSheet<TAnalysisSettingsTable>(texts::DataSheetTitles::AnalysisSettings, kLoadRows),
    DesignDetailsSheet(),
};

// Must run parallel to kSheets. DataJointLoadsTab stands fourth here as the joint loads do there;
// swapping two commands would make each open the other's tab.
const int kTabCommands[] = {
    cmd::DataJointsTab,       cmd::DataMemberGeometryTab, cmd::DataMemberPropertiesTab, cmd::DataJointLoadsTab,
    cmd::DataMemberLoadsTab,  cmd::DataThermalLoadsTab,   cmd::DataRestraintsTab,       cmd::DataLinkedJointsTab,
    cmd::DataSpringsTab,      cmd::DataJointMassesTab,    cmd::DataSectionsTab,         cmd::DataStepLoadTab,
    cmd::DataLoadCasesTab,    cmd::DataAnalysisSettingsTab, cmd::DataDesignDetailsTab,
};

}  // namespace

std::span<const TDataSheetEntry> DataSheetEntries() { return kSheets; }

std::span<const int> DataTabCommands() { return kTabCommands; }

}  // namespace bw
