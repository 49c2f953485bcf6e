/*
 * Joins the result tables to the tabs of one window and keeps them in step with the document. One
 * table of command and sheet pairs serves every lookup, and sheets_ turns a sheet into its tab or
 * grid. The two design tables are members here and are lent to sheets_ when the sheets are built.
 * From the constructor to the destructor the window is subscribed to the document, and notices
 * that come before the sheets are built are dropped.
 */
#include "shell/ui/ResultWindowView.h"

#include <vector>

#include "resources/CommandIds.h"
#include "document/HiddenMode.h"
#include "plot/WindowState.h"
#include "shell/ui/MenuManager.h"
#include "tables/grid/GridCore.h"

namespace bw {

namespace {

constexpr int kMemberCapacityMenu = 1028;

struct TSheetCommand {
    int command;
    int sheet;
};
// The order of the rows is the order in which the commands reach AddTabCommands and
// ResultTabCommands.
constexpr TSheetCommand kSheetCommands[] = {
    {cmd::ResultDisplacements, kDisplacementsSheet},       {cmd::ResultReactions, kReactionsSheet},
    {cmd::ResultMemberActions, kMemberActionsSheet},       {cmd::ResultMemberStresses, kMemberStressesSheet},
    {cmd::ResultMemberDetails, kMemberDetailsSheet},       {cmd::ResultDynamics, kDynamicsSheet},
    {cmd::ResultDesignEfficiency, kDesignEfficiencySheet}, {cmd::ResultMemberCapacity, kMemberCapacitiesSheet},
};

// Answers 0 for a command outside the table; TabOfCommand passes that on to TabOf like a sheet
// number.
int SheetOfCommand(int command) {
    for (const TSheetCommand& c : kSheetCommands)
        if (c.command == command) return c.sheet;
    return 0;
}

// What the shown results depend on.
constexpr uint32_t kResultChanges = Change::ResultsNew | Change::ResultsDiscarded | Change::Units |
                                    Change::NewModel | Change::Geometry | Change::MemberDetails;

}  // namespace

std::vector<int> ResultTabCommands() {
    std::vector<int> commands;
    for (const TSheetCommand& c : kSheetCommands) commands.push_back(c.command);
    return commands;
}

// The menu is found by the Design Efficiency item it holds. The position is asked for because
// FindCommand reports it, and is not used afterwards.
bool AddMemberCapacityMenuItem(TMenuManager& menus) {
    QMenu* menu = nullptr;
    int position = 0;
    if (!menus.FindCommand(cmd::ResultDesignEfficiency, menu, position) || !menu) return false;
    return menus.AppendPopup(menu, kMemberCapacityMenu);
}

// Members are built in the order the header declares them: source_ refers to results_, and the
// sheets and design tables take source_, so that order must stay.
TResultWindowView::TResultWindowView(const std::string& section, TModelDocument& document, TWindowState& windows,
                                     QWidget* parent)
    : TSheetWindowView(kResultWindow, section, document, parent),
      document_(document),
      results_(document.Model(), document.Results(), &document.Steps(), &document.Request(), &document.ResultsFile()),
      source_{document.Model(),
              document.Results(),
              document.Sections(),
              results_,
              document.ShownKey(),
              document.Numbers(),
              TClippingSource(FrameWindowClipping),
              &document.ResultsFile()},
      sheets_(source_, windows.MemberStations()),
      efficiency_(source_, document.CodeCheckers()),
      capacities_(source_, document.CodeCheckers()) {
    document_.Subscribe(*this);
    connect(&Sheets(), &TMultiSheetView::SheetShown, this, [this] { UpdateCursor(); });
    std::vector<int> tabs;
    for (const TSheetCommand& c : kSheetCommands) tabs.push_back(c.command);
    AddTabCommands(tabs);
}

TResultWindowView::~TResultWindowView() { document_.Unsubscribe(*this); }

int TResultWindowView::TabOfCommand(int command) const { return sheets_.TabOf(SheetOfCommand(command)); }

void TResultWindowView::BuildSheets() {
    const bool hidden = IsHiddenModeOn();
    sheets_.Build(Sheets(), {&efficiency_, &capacities_}, hidden);
    // A sheet that was not built has no grid, so its table gets no columns.
    for (auto [sheet, table] : DesignSheets())
        if (TGridCore* grid = sheets_.Grid(sheet)) table->BuildColumns(*grid);
    sheets_.MemberDetailsChanged(false);
    // Needs hidden mode, a tab for the capacities sheet and a menu manager; TabOf gives 0 when
    // there is no such tab.
    if (hidden && sheets_.TabOf(kMemberCapacitiesSheet) && Menus()) AddMemberCapacityMenuItem(*Menus());
    UpdateCursor();
}

void TResultWindowView::UpdateCursor() { sheets_.UpdateCaption(Sheets().CurrentTab()); }

std::string TResultWindowView::GetTitle() const {
    return Sheets().WindowTitle() + sheets_.TitleTail(Sheets().CurrentTab());
}

std::array<std::pair<int, TDesignResultTable*>, 2> TResultWindowView::DesignSheets() {
    return {{{kDesignEfficiencySheet, &efficiency_}, {kMemberCapacitiesSheet, &capacities_}}};
}

// The columns follow the code on each call, even when `rows` is false.
void TResultWindowView::FollowDesign(bool rows) {
    for (auto [sheet, table] : DesignSheets()) {
        TGridCore* grid = sheets_.Grid(sheet);
        if (!grid) continue;
        table->FollowCode(*grid);
        if (!rows) continue;
        grid->RefreshRows(true);
        grid->Repaints().RedrawAll();
    }
}

void TResultWindowView::DocumentChanged(const TDocumentChange& change) {
    if (!sheets_.Built()) return;
    // The design records are attributes of the model; a check run or an edit changes them.
    FollowDesign(change.Has(Change::Attributes) && !change.Has(kResultChanges));
    // A change of Attributes alone has had its design rows read by now and ends here. Attributes
    // together with Units passed false above, so the rows are left to RefreshRows below and are
    // not read twice.
    if (!change.Has(kResultChanges)) return;
    if (change.Has(Change::MemberDetails)) sheets_.MemberDetailsChanged(change.memberDetailsNewCase);
    sheets_.UpdateHeaders();
    sheets_.RefreshRows();
    UpdateCursor();
}

}  // namespace bw
