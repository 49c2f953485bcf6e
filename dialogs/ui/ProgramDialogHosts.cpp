/*
 * Gives dialogs that keep room for a grid a window with that grid in place, and hands the other
 * dialogs to the hosts in force before. RunModal picks the route by the dialog's dynamic type.
 * Dialogs with a table go through RunWithFixedColumns and RunWithGrid, which put a model over the
 * table. The load table and the load library bring a browser grid instead, and both routes meet in
 * RunWithWidget, which opens the dialog and runs the window. The answer is the dialog's own
 * result, -1 when it has no template or does not open, and kIdCancel when its window closes before
 * the dialog has ended.
 */
#include "dialogs/ui/ProgramDialogHosts.h"

#include <QHeaderView>
#include <QLayout>
#include <QStyle>

#include "controls/ui/DialogGrid.h"
#include "controls/ui/QtDialogHosts.h"
#include "dialogs/LoadLibraryDialog.h"
#include "dialogs/cases/CaseDialogs.h"
#include "dialogs/design/BendingPages.h"
#include "dialogs/design/DesignSettingsDialogs.h"
#include "dialogs/geometry/GenerateDialogs.h"
#include "dialogs/geometry/ToolDialogs.h"
#include "dialogs/loads/LoadTableDialog.h"
#include "dialogs/sections/SectionDialogs.h"
#include "resources/dialogs/DialogIds.h"
#include "tables/ui/BrowserGridWidget.h"
#include "tables/ui/GridPainter.h"

namespace bw::ui {

namespace {
// The least height, in pixels, of the grids in both the Load Library and the load table dialogs.
constexpr int kGridHeight = 220;
// The case name, then its factor.
constexpr int kFactorWidths[] = {160, 80};
constexpr int kFactorGridHeight = 180;
// A load case's or a design check's name, then its design factor.
constexpr int kStressFactorWidths[] = {80, 65};
constexpr int kCapacityFactorWidths[] = {150, 65};
// Widths go by column, left to right; the Generate Beam table has two columns, the Subdivide table
// below has three.
constexpr int kSpanWidths[] = {70, 120};
constexpr int kSpanGridHeight = 160;
constexpr int kPartWidths[] = {60, 90, 90};
constexpr int kPartGridHeight = 160;
// A section's fields: property, value, units; Edit Section gives the values more room.
constexpr int kNewSectionWidths[] = {60, 120, 70};
constexpr int kEditSectionWidths[] = {60, 140, 70};
constexpr int kSectionGridHeight = 200;
// Room for the member loads' seven columns.
constexpr int kLoadGridWidth = 520;
// Room for the restraints' position and two types, and a handful of points.
constexpr int kRestraintGridWidth = 300;
constexpr int kRestraintGridHeight = 150;

// The column is ignored; the parameter is there to fit the alignment function that
// TDialogTableModel calls.
Qt::Alignment Centred(int) { return Qt::AlignCenter; }
// Names read from the left, factors line up on the right.
Qt::Alignment FactorAlignment(int column) {
    return (TFactorTable::IsEditable(column) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}
// Values line up on the right.
Qt::Alignment SectionFieldAlignment(int column) {
    return (column == TSectionFieldTable::kValueColumn ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}
// The widget takes the place the template keeps for it at control `room`; the room may
// sit in a group box, whose layout is its own.
void PlaceInRoom(TDialogPanel& panel, int room, QWidget* widget) {
    // Without the control, or a layout around it, nothing is moved and the widget stays a plain
    // child of the panel.
    QWidget* kept = panel.Control(room);
    if (!kept || !kept->parentWidget() || !kept->parentWidget()->layout()) return;
    widget->setParent(kept->parentWidget());
    // replaceWidget hands back the old layout item, which the caller then owns, or null when the
    // control is not in the layout. The search is recursive because the control may sit in a
    // nested layout.
    if (QLayoutItem* replaced = kept->parentWidget()->layout()->replaceWidget(kept, widget, Qt::FindChildrenRecursively))
        delete replaced;
    // Only the layout item is gone: the control is still a child of its parent and would show over
    // or beside the grid.
    kept->hide();
}
}  // namespace

// next_ is declared before scope_, so the current hosts are read before scope_ is built on this
// object. In the other order next_ could be this very object, and forwarding a dialog would never
// end.
TProgramDialogHosts::TProgramDialogHosts() : next_(CurrentDialogHosts()), scope_(*this) {}

TProgramDialogHosts::~TProgramDialogHosts() = default;

int TProgramDialogHosts::RunModal(TDialog& dialog) {
    // The first match wins, so a dialog class derived from another one listed here has to be
    // tested before its base.
    if (auto* library = dynamic_cast<TLoadLibraryDialog*>(&dialog)) return RunLoadLibrary(*library);
    if (auto* combined = dynamic_cast<TCombinedLoadCaseDialog*>(&dialog)) return RunCombinedCase(*combined);
    if (auto* beam = dynamic_cast<TGenerateBeamDialog*>(&dialog)) return RunGenerateBeam(*beam);
    if (auto* parts = dynamic_cast<TSubdivideDialog*>(&dialog)) return RunSubdivide(*parts);
    if (auto* loads = dynamic_cast<TLoadTableDialog*>(&dialog)) return RunLoadTable(*loads);
    if (auto* added = dynamic_cast<TNewSectionDialog*>(&dialog)) return RunNewSection(*added);
    if (auto* edited = dynamic_cast<TEditSectionDialog*>(&dialog)) return RunEditSection(*edited);
    if (auto* factors = dynamic_cast<TFactorListDialog*>(&dialog)) return RunFactorList(*factors);
    return next_.RunModal(dialog);
}

int TProgramDialogHosts::RunSheet(TPropertySheet& sheet) {
    auto* qt = dynamic_cast<TQtDialogHosts*>(&next_);
    // Only the Qt hosts have the page hook used below; with other hosts the sheet runs without the
    // grid.
    if (!qt) return next_.RunSheet(sheet);
    // The Bending page of the AS4100 codes shows its restraints in the data sheets' grid.
    const auto kept = qt->onPagePanel;
    qt->onPagePanel = [&kept](TPropertyPage& page, TDialogPanel& panel) {
        // The hook already installed still runs, and runs first, for every page.
        if (kept) kept(page, panel);
        auto* bending = dynamic_cast<TBendingRestraintsPage*>(&page);
        if (!bending) return;
        auto* grid = new TBrowserGridWidget(&panel, &bending->Grid());
        grid->setMinimumSize(kRestraintGridWidth, kRestraintGridHeight);
        PlaceInRoom(panel, dlg::BendingRestraintsPage::Grid, grid);
    };
    const int result = next_.RunSheet(sheet);
    // The hook refers to the local `kept`, so it must not outlive this call.
    qt->onPagePanel = kept;
    return result;
}

int TProgramDialogHosts::RunWithGrid(TDialog& dialog, int room, QAbstractItemModel& model,
                                     const std::function<void(TDialogGrid&)>& shape, const std::function<void()>& opened) {
    if (!dialog.Template()) return -1;
    TDialogWindow window(dialog, TQtDialogHosts::OwnerWindow());
    auto* grid = new TDialogGrid(window.Panel());
    grid->setModel(&model);
    // Rows follow the font: a font 16 pixels high gives rows of 22.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    shape(*grid);
    return RunWithWidget(dialog, window, room, grid, opened);
}

int TProgramDialogHosts::RunWithWidget(TDialog& dialog, TDialogWindow& window, int room, QWidget* grid,
                                       const std::function<void()>& opened) {
    QWidget* owner = TQtDialogHosts::OwnerWindow();
    PlaceInRoom(*window.Panel(), room, grid);
    // A dialog ends itself by its own state; this check after each user action is what then closes
    // the window.
    window.Panel()->afterUserAction = [&] {
        if (dialog.IsEnded()) window.done(dialog.Result());
    };
    dialog.Restart();
    if (!dialog.Open()) return -1;
    // Runs after Open, when the dialog's rows exist, and before centring, since it may widen the
    // grid.
    opened();
    window.CentreOver(owner);
    if (auto* qt = dynamic_cast<TQtDialogHosts*>(&next_); qt && qt->onModalShown) qt->onModalShown(window);
    // A dialog that ended while opening, or in the hook above, must not wait for the user.
    if (!dialog.IsEnded()) window.exec();
    return dialog.IsEnded() ? dialog.Result() : kIdCancel;
}

int TProgramDialogHosts::RunLoadTable(TLoadTableDialog& dialog) {
    if (!dialog.Template()) return -1;
    TDialogWindow window(dialog, TQtDialogHosts::OwnerWindow());
    // The grid window of the data sheets, over the dialog's own grid core.
    auto* grid = new TBrowserGridWidget(window.Panel(), &dialog.Grid());
    grid->setMinimumSize(kLoadGridWidth, kGridHeight);
    return RunWithWidget(dialog, window, dlg::LoadTable::Grid, grid, [grid] { grid->SyncLayout(); });
}

int TProgramDialogHosts::RunLoadLibrary(TLoadLibraryDialog& dialog) {
    if (!dialog.Template()) return -1;
    TDialogWindow window(dialog, TQtDialogHosts::OwnerWindow());
    // The grid window of the data sheets, over the dialog's points grid.
    auto* grid = new TBrowserGridWidget(window.Panel(), &dialog.Grid());
    grid->setMinimumHeight(kGridHeight);
    return RunWithWidget(dialog, window, dlg::LoadLibrary::Grid, grid, [grid] {
        // Room for the row numbers and both columns as the dialog made them.
        grid->SyncLayout();
        const TGridMetrics& metrics = grid->Metrics();
        grid->setMinimumWidth(metrics.RowHeaderWidth + metrics.DataWidth() + 2 * grid->frameWidth() +
                              grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    });
}

int TProgramDialogHosts::RunCombinedCase(TCombinedLoadCaseDialog& dialog) {
    return RunWithFixedColumns(dialog, dlg::CombinedCase::Grid, dialog.Factors(), dialog.factorsChanged, kFactorWidths,
                               kFactorGridHeight, FactorAlignment);
}

template <class Table, std::size_t N>
int TProgramDialogHosts::RunWithFixedColumns(TDialog& dialog, int room, Table& table, std::function<void()>& changed,
                                             const int (&widths)[N], int height,
                                             Qt::Alignment (*alignment)(int column)) {
    // Declared here so that it outlives the window and grid, which are gone when RunWithGrid
    // returns.
    TDialogTableModel<Table> model(table, alignment);
    changed = [&model] { model.Refresh(); };
    const int result = RunWithGrid(
        dialog, room, model,
        [&widths, height](TDialogGrid& grid) {
            // The frame, the scroll bar and all columns: widths of 160 and 80 with a 1 pixel frame
            // and a 16 pixel scroll bar make 258.
            int width = 2 * grid.frameWidth() + grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            for (std::size_t c = 0; c < N; ++c) {
                // The header already has these sections, because RunWithGrid sets the model before
                // it calls this.
                grid.horizontalHeader()->resizeSection(int(c), widths[c]);
                width += widths[c];
            }
            grid.horizontalHeader()->setStretchLastSection(true);
            grid.verticalHeader()->hide();
            grid.setMinimumSize(width, height);
        },
        [&model] { model.Refresh(); });
    // The dialog outlives the model, so its hook must not keep a reference to it.
    changed = nullptr;
    return result;
}

int TProgramDialogHosts::RunGenerateBeam(TGenerateBeamDialog& dialog) {
    return RunWithFixedColumns(dialog, dlg::GenerateBeam::Grid, dialog.Table(), dialog.spansChanged, kSpanWidths,
                               kSpanGridHeight, Centred);
}

int TProgramDialogHosts::RunSubdivide(TSubdivideDialog& dialog) {
    return RunWithFixedColumns(dialog, dlg::Subdivide::Grid, dialog.Table(), dialog.partsChanged, kPartWidths,
                               kPartGridHeight, Centred);
}

int TProgramDialogHosts::RunNewSection(TNewSectionDialog& dialog) {
    return RunWithFixedColumns(dialog, dlg::NewSection::Grid, dialog.Fields(), dialog.fieldsChanged, kNewSectionWidths,
                               kSectionGridHeight, SectionFieldAlignment);
}

int TProgramDialogHosts::RunEditSection(TEditSectionDialog& dialog) {
    return RunWithFixedColumns(dialog, dlg::EditSection::Grid, dialog.Fields(), dialog.fieldsChanged,
                               kEditSectionWidths, kSectionGridHeight, SectionFieldAlignment);
}

int TProgramDialogHosts::RunFactorList(TFactorListDialog& dialog) {
    // One dialog class serves two templates; any template other than the capacity factors takes
    // the stress increase grid.
    if (dialog.TemplateId() == dlg::CapacityFactors::kTemplate)
        return RunWithFixedColumns(dialog, dlg::CapacityFactors::Grid, dialog.Table(), dialog.factorsChanged,
                                   kCapacityFactorWidths, kFactorGridHeight, FactorAlignment);
    return RunWithFixedColumns(dialog, dlg::StressIncrease::Grid, dialog.Table(), dialog.factorsChanged,
                               kStressFactorWidths, kFactorGridHeight, FactorAlignment);
}

}  // namespace bw::ui
