#pragma once
// The program's dialog hosts: dialogs with a grid of their own (the Load Library
// dialog's points, the combined case's factors, the loads of one member or joint) get it
// placed where their template keeps room for it; every other dialog goes to the hosts
// that were in force before.
#include <QAbstractTableModel>

#include "controls/Dialog.h"

#include <functional>

namespace bw {
class TCombinedLoadCaseDialog;
class TFactorTable;
class TLoadLibraryDialog;
class TLoadTableDialog;
class TSeriesPointsTable;
}  // namespace bw

namespace bw::ui {

// The points of the Load Library dialog's chosen series as an editable table.
class TSeriesPointsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TSeriesPointsModel(TSeriesPointsTable& table, QObject* parent = nullptr)
        : QAbstractTableModel(parent), table_(table) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // The chosen series, its type or its point count changed.
    void Refresh();

private:
    TSeriesPointsTable& table_;
};

// The factors of the Combined Load Case dialog: the case names read-only, the factors
// editable.
class TFactorModel : public QAbstractTableModel {
public:
    explicit TFactorModel(TFactorTable& table, QObject* parent = nullptr) : QAbstractTableModel(parent), table_(table) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    void Refresh();

private:
    TFactorTable& table_;
};

class TDialogGrid;
class TDialogWindow;

class TProgramDialogHosts : public TDialogHosts {
public:
    TProgramDialogHosts();
    ~TProgramDialogHosts() override;
    int RunModal(TDialog& dialog) override;
    int RunSheet(TPropertySheet& sheet) override { return next_.RunSheet(sheet); }
    bool OpenModeless(TModelessUpdateDialog& dialog) override { return next_.OpenModeless(dialog); }
    void PumpModeless(TModelessUpdateDialog& dialog, int loopMode) override { next_.PumpModeless(dialog, loopMode); }
    void CloseModeless(TModelessUpdateDialog& dialog) override { next_.CloseModeless(dialog); }

private:
    int RunLoadLibrary(TLoadLibraryDialog& dialog);
    int RunCombinedCase(TCombinedLoadCaseDialog& dialog);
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
