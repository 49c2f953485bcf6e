#pragma once
// The program's dialog hosts: dialogs with a grid of their own (the Load Library
// dialog's points, the combined case's factors, the loads of one member or joint) get it
// placed where their template keeps room for it; every other dialog goes to the hosts
// that were in force before.
#include <QAbstractTableModel>
#include <string>

#include "controls/Dialog.h"

#include <functional>

namespace bw {
class TCombinedLoadCaseDialog;
class TEditSectionDialog;
class TFactorListDialog;
class TFactorTable;
class TGenerateBeamDialog;
class TLoadLibraryDialog;
class TLoadTableDialog;
class TNewSectionDialog;
class TSubdivideDialog;
}  // namespace bw

namespace bw::ui {

// A dialog's table (rows and columns from 1: RowCount, ColumnCount, Heading,
// IsEditable, CellText, SetCellText; IsCellEditable where rows differ) as the model of
// its grid.
template <class Table>
class TDialogTableModel : public QAbstractTableModel {
public:
    TDialogTableModel(Table& table, Qt::Alignment (*alignment)(int column), QObject* parent = nullptr)
        : QAbstractTableModel(parent), table_(table), alignment_(alignment) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : table_.RowCount(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Table::ColumnCount(); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return QString::fromStdString(table_.CellText(index.row() + 1, index.column() + 1));
        if (role == Qt::TextAlignmentRole) return int(alignment_(index.column() + 1));
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Vertical) return section + 1;
        return QString::fromStdString(table_.Heading(section + 1));
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        return Editable(index.row() + 1, index.column() + 1) ? shown | Qt::ItemIsEditable : shown;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid() || role != Qt::EditRole) return false;
        // A value is shown rounded to the number format: its text taken back untouched
        // would put the rounding in its place (a J of 1.1e-6 m^4 shown as 0.000 would be 0).
        if (value.toString().toStdString() == table_.CellText(index.row() + 1, index.column() + 1)) return true;
        if (!table_.SetCellText(index.row() + 1, index.column() + 1, value.toString().toStdString())) return false;
        // An entry may change other cells too (shares that balance each other).
        Q_EMIT dataChanged(this->index(0, 0), this->index(rowCount() - 1, columnCount() - 1));
        return true;
    }
    // The rows or the headings changed.
    void Refresh() {
        beginResetModel();
        endResetModel();
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, Table::ColumnCount() - 1);
    }

private:
    bool Editable(int row, int column) const {
        if constexpr (requires(const Table& t) { t.IsCellEditable(row, column); })
            return table_.IsCellEditable(row, column);
        else
            return table_.IsEditable(column);
    }

    Table& table_;
    Qt::Alignment (*alignment_)(int column);
};

class TDialogGrid;
class TDialogWindow;

class TProgramDialogHosts : public TDialogHosts {
public:
    TProgramDialogHosts();
    ~TProgramDialogHosts() override;
    int RunModal(TDialog& dialog) override;
    // Sheets whose pages keep room for a grid get it there.
    int RunSheet(TPropertySheet& sheet) override;
    bool OpenModeless(TModelessUpdateDialog& dialog) override { return next_.OpenModeless(dialog); }
    void PumpModeless(TModelessUpdateDialog& dialog, int loopMode) override { next_.PumpModeless(dialog, loopMode); }
    void CloseModeless(TModelessUpdateDialog& dialog) override { next_.CloseModeless(dialog); }

private:
    int RunLoadLibrary(TLoadLibraryDialog& dialog);
    int RunCombinedCase(TCombinedLoadCaseDialog& dialog);
    int RunGenerateBeam(TGenerateBeamDialog& dialog);
    int RunSubdivide(TSubdivideDialog& dialog);
    int RunNewSection(TNewSectionDialog& dialog);
    int RunEditSection(TEditSectionDialog& dialog);
    int RunFactorList(TFactorListDialog& dialog);
    // A dialog whose grid shows its table in columns of the given widths, without row
    // numbers; `changed` is the dialog's hook for a change of its rows.
    template <class Table, std::size_t N>
    int RunWithFixedColumns(TDialog& dialog, int room, Table& table, std::function<void()>& changed,
                            const int (&widths)[N], int height, Qt::Alignment (*alignment)(int column));
    // Runs the dialog with a grid over the model in the room its template keeps at
    // `room`; `shape` sizes the grid, `opened` runs once the dialog has filled itself.
    int RunWithGrid(TDialog& dialog, int room, QAbstractItemModel& model, const std::function<void(TDialogGrid&)>& shape,
                    const std::function<void()>& opened);
    int RunLoadTable(TLoadTableDialog& dialog);
    // Runs the dialog in its window with `grid` in the room of control `room`.
    int RunWithWidget(TDialog& dialog, TDialogWindow& window, int room, QWidget* grid,
                      const std::function<void()>& opened);
    TDialogHosts& next_;
    plat::ScopedService<TDialogHosts> scope_;
};

}  // namespace bw::ui
