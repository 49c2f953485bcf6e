#include "dialogs/ui/ProgramDialogHosts.h"

#include <QHeaderView>
#include <QLayout>
#include <QStyle>
#include <algorithm>

#include "controls/ui/DialogGrid.h"
#include "controls/ui/QtDialogHosts.h"
#include "dialogs/LoadLibraryDialog.h"
#include "dialogs/geometry/GenerateDialogs.h"
#include "model/loads/TimeSeries.h"
#include "resources/dialogs/DialogIds.h"

namespace bw::ui {

namespace {
constexpr int kColumnWidth = 90;
constexpr int kGridHeight = 220;
constexpr int kHeadingMargin = 16;  // the header's padding around its text
constexpr int kSpanColumnWidths[] = {35 * 2, 60 * 2};  // dialog units, as pixels
constexpr int kSpanGridHeight = 160;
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

int TSpanTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.GetRowCount();
}

int TSpanTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : TSpanTable::kColumns; }

QVariant TSpanTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        std::string text;
        table_.GetCellText(int16_t(index.row() + 1), int16_t(index.column() + 1), text, 0);
        return QString::fromStdString(text);
    }
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

QVariant TSpanTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    const std::string unit = table_.UnitText(section + 1);
    const std::string heading = table_.Heading(section + 1);
    return QString::fromStdString(unit.empty() ? heading : heading + "\n" + unit);
}

Qt::ItemFlags TSpanTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return table_.IsEditable(index.column() + 1) ? flags | Qt::ItemIsEditable : flags;
}

bool TSpanTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    table_.SetCellText(int16_t(index.row() + 1), int16_t(index.column() + 1), value.toString().toStdString(), 0);
    Q_EMIT dataChanged(index, index);
    return true;
}

void TSpanTableModel::Refresh() {
    beginResetModel();
    endResetModel();
}

TProgramDialogHosts::TProgramDialogHosts() : next_(CurrentDialogHosts()), scope_(*this) {}

TProgramDialogHosts::~TProgramDialogHosts() = default;

int TProgramDialogHosts::RunModal(TDialog& dialog) {
    if (auto* library = dynamic_cast<TLoadLibraryDialog*>(&dialog)) return RunLoadLibrary(*library);
    if (auto* beam = dynamic_cast<TGenerateBeamDialog*>(&dialog)) return RunGenerateBeam(*beam);
    return next_.RunModal(dialog);
}

int TProgramDialogHosts::RunLoadLibrary(TLoadLibraryDialog& dialog) {
    TSeriesPointsModel model(dialog.Points());
    const auto shape = [](TDialogGrid& grid) {
        grid.horizontalHeader()->setDefaultSectionSize(kColumnWidth);
        grid.horizontalHeader()->setStretchLastSection(true);
        // The value column is as wide as the longest heading it can take, so that no unit
        // is cut off whichever series is chosen.
        const QFontMetrics headings(grid.horizontalHeader()->font());
        int valueWidth = kColumnWidth;
        for (const int32_t type : {SeriesType::Acceleration, SeriesType::Force})
            valueWidth = std::max(valueWidth, headings.horizontalAdvance(QString::fromStdString(
                                                  TSeriesPointsTable::ValueHeading(type))) + kHeadingMargin);
        const int rowNumbers = headings.horizontalAdvance(QStringLiteral("0000")) + kHeadingMargin;
        grid.setMinimumSize(rowNumbers + kColumnWidth + valueWidth + 2 * grid.frameWidth() +
                                grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                            kGridHeight);
    };
    return RunWithGrid(dialog, dlg::LoadLibrary::Grid, model, shape, dialog.pointsChanged, [&model] { model.Refresh(); });
}

int TProgramDialogHosts::RunGenerateBeam(TGenerateBeamDialog& dialog) {
    TSpanTableModel model(dialog.Table());
    const auto shape = [](TDialogGrid& grid) {
        grid.verticalHeader()->hide();
        int width = 2 * grid.frameWidth() + grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        for (int c = 0; c < TSpanTable::kColumns; ++c) {
            grid.setColumnWidth(c, kSpanColumnWidths[c]);
            width += kSpanColumnWidths[c];
        }
        grid.horizontalHeader()->setStretchLastSection(true);
        grid.setMinimumSize(width, kSpanGridHeight);
    };
    return RunWithGrid(dialog, dlg::GenerateBeam::Grid, model, shape, dialog.spansChanged, [&model] { model.Refresh(); });
}

int TProgramDialogHosts::RunWithGrid(TDialog& dialog, int room, QAbstractItemModel& model,
                                     const std::function<void(TDialogGrid&)>& shape, std::function<void()>& changed,
                                     const std::function<void()>& refresh) {
    if (!dialog.Template()) return -1;
    QWidget* owner = TQtDialogHosts::OwnerWindow();
    TDialogWindow window(dialog, owner);
    // The grid takes the place the template keeps for it.
    auto* grid = new TDialogGrid(window.Panel());
    grid->setModel(&model);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    shape(*grid);
    if (QWidget* place = window.Panel()->Control(room)) {
        if (QLayoutItem* replaced = window.Panel()->layout()->replaceWidget(place, grid, Qt::FindChildrenRecursively))
            delete replaced;
        place->hide();
    }
    changed = refresh;
    window.Panel()->afterUserAction = [&] {
        if (dialog.IsEnded()) window.done(dialog.Result());
    };
    dialog.Restart();
    if (!dialog.Open()) {
        changed = nullptr;
        return -1;
    }
    refresh();
    window.CentreOver(owner);
    if (auto* qt = dynamic_cast<TQtDialogHosts*>(&next_); qt && qt->onModalShown) qt->onModalShown(window);
    if (!dialog.IsEnded()) window.exec();
    changed = nullptr;
    return dialog.IsEnded() ? dialog.Result() : kIdCancel;
}

}  // namespace bw::ui
