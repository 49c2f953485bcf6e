#include "shell/ui/DataSheets.h"

#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "shell/document/ModelDocument.h"
#include "tables/data/JointsTable.h"
#include "tables/data/LoadTables.h"
#include "tables/data/MemberTables.h"

namespace bw {

namespace {

template <class Table>
std::unique_ptr<TSheetTable> Make(TSheetEditContext& context) {
    return std::make_unique<Table>(context);
}

template <class Table>
constexpr TDataSheetEntry Sheet(int list, int item, uint32_t rowsFollow, bool followsLoadCase = false) {
    return {list, item, &Make<Table>, &Table::AddColumns, &Table::RenewUnitLines, rowsFollow,
            followsLoadCase};
}

// Rows follow the records and how the Frame window shows them.
constexpr uint32_t kRecordRows = Change::Geometry | Change::Attributes | Change::NewModel;
constexpr uint32_t kLoadRows = kRecordRows | Change::Loads;

const TDataSheetEntry kSheets[] = {
    Sheet<TJointsTable>(lists::DataSheetTitles, 1, kRecordRows),
    Sheet<TMemberGeometryTable>(lists::DataSheetTitles, 2, kRecordRows),
    Sheet<TMemberPropertiesTable>(lists::DataSheetTitles, 11, kRecordRows),
    Sheet<TJointLoadsTable>(lists::General, 75, kLoadRows, true),
    Sheet<TMemberLoadsTable>(lists::General, 80, kLoadRows, true),
    Sheet<TThermalLoadsTable>(lists::General, 93, kLoadRows, true),
};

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
