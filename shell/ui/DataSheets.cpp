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
constexpr TDataSheetEntry Sheet(int command, int list, int item, uint32_t rowsFollow, bool followsLoadCase = false) {
    return {command, list, item, &Make<Table>, &Table::AddColumns, &Table::RenewUnitLines, rowsFollow,
            followsLoadCase};
}

// Rows follow the records and how the Frame window shows them.
constexpr uint32_t kRecordRows = Change::Geometry | Change::Attributes | Change::NewModel;
constexpr uint32_t kLoadRows = kRecordRows | Change::Loads;

const TDataSheetEntry kSheets[] = {
    Sheet<TJointsTable>(cmd::DataJointsTab, lists::DataSheetTitles, 1, kRecordRows),
    Sheet<TMemberGeometryTable>(cmd::DataMemberGeometryTab, lists::DataSheetTitles, 2, kRecordRows),
    Sheet<TMemberPropertiesTable>(cmd::DataMemberPropertiesTab, lists::DataSheetTitles, 11, kRecordRows),
    Sheet<TJointLoadsTable>(cmd::DataJointLoadsTab, lists::General, 75, kLoadRows, true),
    Sheet<TMemberLoadsTable>(cmd::DataMemberLoadsTab, lists::General, 80, kLoadRows, true),
    Sheet<TThermalLoadsTable>(cmd::DataThermalLoadsTab, lists::General, 93, kLoadRows, true),
};

}  // namespace

std::span<const TDataSheetEntry> DataSheetEntries() { return kSheets; }

}  // namespace bw
