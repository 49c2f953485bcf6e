#pragma once
// The Result window: the sheet window of the analysis results of the shown case, one
// tab per table, kept up to date with the document's results, shown key and units.
#include <array>
#include <utility>
#include <vector>

#include "tables/design/DesignResultTables.h"
#include "results/MemberResultsSource.h"
#include "document/ModelDocument.h"
#include "shell/ui/SheetWindowView.h"
#include "tables/results/ResultWindowSheets.h"

namespace bw {

class TWindowState;

class TMenuManager;

// The hidden mode's Member Capacity item goes after Design Efficiency; false when no menu
// holds that item.
bool AddMemberCapacityMenuItem(TMenuManager& menus);

// The command of each sheet's tab, including sheets that are not built.
std::vector<int> ResultTabCommands();

class TResultWindowView : public TSheetWindowView, private TDocumentListener {
    Q_OBJECT
public:
    // The member details sheet shows the window state's stations.
    TResultWindowView(const std::string& section, TModelDocument& document, TWindowState& windows,
                      QWidget* parent = nullptr);
    ~TResultWindowView() override;

    // The caption strip of the current sheet.
    void UpdateCursor() override;
    std::string GetTitle() const override;

    TResultWindowSheets& ResultSheets() { return sheets_; }

protected:
    void BuildSheets() override;
    int TabOfCommand(int command) const override;

private:
    void DocumentChanged(const TDocumentChange& change) override;
    // The design sheets take the columns of the model's code when it changed, and with
    // `rows` read their rows again.
    void FollowDesign(bool rows);
    // The design sheets and their tables.
    std::array<std::pair<int, TDesignResultTable*>, 2> DesignSheets();

    TModelDocument& document_;
    TStoreResultsSource results_;
    TResultSheetSource source_;
    TResultWindowSheets sheets_;
    TDesignEfficiencyTable efficiency_;
    TMemberCapacitiesTable capacities_;
};

}  // namespace bw
