#include "dialogs/ui/ProgramDialogHosts.h"

#include <QHeaderView>
#include <QLayout>
#include <QStyle>
#include <algorithm>

#include "controls/ui/DialogGrid.h"
#include "controls/ui/QtDialogHosts.h"
#include "dialogs/LoadLibraryDialog.h"
#include "dialogs/cases/CaseDialogs.h"
#include "dialogs/loads/LoadTableDialog.h"
#include "model/loads/TimeSeries.h"
#include "resources/dialogs/DialogIds.h"
#include "tables/ui/BrowserGridWidget.h"

namespace bw::ui {

namespace {
constexpr int kColumnWidth = 90;
constexpr int kGridHeight = 220;
constexpr int kHeadingMargin = 16;  // the header's padding around its text
constexpr int kCaseNameWidth = 160;
constexpr int kFactorWidth = 80;
constexpr int kFactorGridHeight = 180;
// Room for the member loads' seven columns.
constexpr int kLoadGridWidth = 520;
}  // namespace

int TSeriesPointsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : table_.RowCount(); }

int TSeriesPointsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : TSeriesPointsTable::ColumnCount();
}

QVariant TSeriesPointsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString::fromStdString(table_.CellText(index.row() + 1, index.column() + 1));
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

QVariant TSeriesPointsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return QString::fromStdString(table_.Heading(section + 1));
}

Qt::ItemFlags TSeriesPointsModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
}

bool TSeriesPointsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    if (!table_.SetCellText(index.row() + 1, index.column() + 1, value.toString().toStdString())) return false;
    Q_EMIT dataChanged(index, index);
    return true;
}

void TSeriesPointsModel::Refresh() {
    beginResetModel();
    endResetModel();
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, TSeriesPointsTable::ColumnCount() - 1);
}

TProgramDialogHosts::TProgramDialogHosts() : next_(CurrentDialogHosts()), scope_(*this) {}

TProgramDialogHosts::~TProgramDialogHosts() = default;

int TProgramDialogHosts::RunModal(TDialog& dialog) {
    if (auto* library = dynamic_cast<TLoadLibraryDialog*>(&dialog)) return RunLoadLibrary(*library);
    if (auto* combined = dynamic_cast<TCombinedLoadCaseDialog*>(&dialog)) return RunCombinedCase(*combined);
    if (auto* loads = dynamic_cast<TLoadTableDialog*>(&dialog)) return RunLoadTable(*loads);
    return next_.RunModal(dialog);
}

int TProgramDialogHosts::RunWithGrid(TDialog& dialog, int room, QAbstractItemModel& model,
                                     const std::function<void(TDialogGrid&)>& shape, const std::function<void()>& opened) {
    if (!dialog.Template()) return -1;
    TDialogWindow window(dialog, TQtDialogHosts::OwnerWindow());
    auto* grid = new TDialogGrid(window.Panel());
    grid->setModel(&model);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    shape(*grid);
    return RunWithWidget(dialog, window, room, grid, opened);
}

int TProgramDialogHosts::RunWithWidget(TDialog& dialog, TDialogWindow& window, int room, QWidget* grid,
                                       const std::function<void()>& opened) {
    QWidget* owner = TQtDialogHosts::OwnerWindow();
    // The grid takes the place the template keeps for it.
    if (QWidget* kept = window.Panel()->Control(room)) {
        if (QLayoutItem* replaced = window.Panel()->layout()->replaceWidget(kept, grid, Qt::FindChildrenRecursively))
            delete replaced;
        kept->hide();
    }
    window.Panel()->afterUserAction = [&] {
        if (dialog.IsEnded()) window.done(dialog.Result());
    };
    dialog.Restart();
    if (!dialog.Open()) return -1;
    opened();
    window.CentreOver(owner);
    if (auto* qt = dynamic_cast<TQtDialogHosts*>(&next_); qt && qt->onModalShown) qt->onModalShown(window);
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
    TSeriesPointsModel model(dialog.Points());
    dialog.pointsChanged = [&model] { model.Refresh(); };
    const int result = RunWithGrid(
        dialog, dlg::LoadLibrary::Grid, model,
        [](TDialogGrid& grid) {
            grid.horizontalHeader()->setDefaultSectionSize(kColumnWidth);
            grid.horizontalHeader()->setStretchLastSection(true);
            // The value column is as wide as the longest heading it can take, so that no
            // unit is cut off whichever series is chosen.
            const QFontMetrics headings(grid.horizontalHeader()->font());
            int valueWidth = kColumnWidth;
            for (const int32_t type : {SeriesType::Acceleration, SeriesType::Force})
                valueWidth = std::max(valueWidth, headings.horizontalAdvance(QString::fromStdString(
                                                      TSeriesPointsTable::ValueHeading(type))) + kHeadingMargin);
            const int rowNumbers = headings.horizontalAdvance(QStringLiteral("0000")) + kHeadingMargin;
            grid.setMinimumSize(rowNumbers + kColumnWidth + valueWidth + 2 * grid.frameWidth() +
                                    grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                                kGridHeight);
        },
        [&model] { model.Refresh(); });
    dialog.pointsChanged = nullptr;
    return result;
}

int TProgramDialogHosts::RunCombinedCase(TCombinedLoadCaseDialog& dialog) {
    TFactorModel model(dialog.Factors());
    dialog.factorsChanged = [&model] { model.Refresh(); };
    const int result = RunWithGrid(
        dialog, dlg::CombinedCase::Grid, model,
        [](TDialogGrid& grid) {
            grid.horizontalHeader()->resizeSection(0, kCaseNameWidth);
            grid.horizontalHeader()->resizeSection(1, kFactorWidth);
            grid.horizontalHeader()->setStretchLastSection(true);
            grid.verticalHeader()->hide();
            grid.setMinimumSize(kCaseNameWidth + kFactorWidth + 2 * grid.frameWidth() +
                                    grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                                kFactorGridHeight);
        },
        [&model] { model.Refresh(); });
    dialog.factorsChanged = nullptr;
    return result;
}

int TFactorModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : table_.RowCount(); }

int TFactorModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : TFactorTable::ColumnCount();
}

QVariant TFactorModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString::fromStdString(table_.CellText(index.row() + 1, index.column() + 1));
    // Names read from the left, factors line up on the right.
    if (role == Qt::TextAlignmentRole)
        return int((TFactorTable::IsEditable(index.column() + 1) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}

QVariant TFactorModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return QString::fromStdString(TFactorTable::Heading(section + 1));
}

Qt::ItemFlags TFactorModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return TFactorTable::IsEditable(index.column() + 1) ? shown | Qt::ItemIsEditable : shown;
}

bool TFactorModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !TFactorTable::IsEditable(index.column() + 1)) return false;
    table_.SetCellText(index.row() + 1, index.column() + 1, value.toString().toStdString());
    Q_EMIT dataChanged(index, index);
    return true;
}

void TFactorModel::Refresh() {
    beginResetModel();
    endResetModel();
}

}  // namespace bw::ui
