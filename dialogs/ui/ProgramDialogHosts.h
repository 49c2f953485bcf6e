#pragma once
// The program's dialog hosts: dialogs with a grid of their own (the Load Library
// dialog's points, the Generate Continuous Beam dialog's spans) get it placed where their
// template keeps room for it; every other dialog goes to the hosts that were in force before.
#include <QAbstractTableModel>
#include <functional>

#include "controls/Dialog.h"

namespace bw {
class TGenerateBeamDialog;
class TLoadLibraryDialog;
class TSeriesPointsTable;
class TSpanTable;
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

// The spans of the Generate Continuous Beam dialog: the number, then the editable length.
class TSpanTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TSpanTableModel(TSpanTable& table, QObject* parent = nullptr) : QAbstractTableModel(parent), table_(table) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    void Refresh();

private:
    TSpanTable& table_;
};

class TDialogGrid;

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
    int RunGenerateBeam(TGenerateBeamDialog& dialog);
    // Runs the dialog with a grid on the model in the place control `room` keeps; the
    // dialog calls `changed` when the grid's rows change, which then runs `refresh`.
    int RunWithGrid(TDialog& dialog, int room, QAbstractItemModel& model, const std::function<void(TDialogGrid&)>& shape,
                    std::function<void()>& changed, const std::function<void()>& refresh);
    TDialogHosts& next_;
    plat::ScopedService<TDialogHosts> scope_;
};

}  // namespace bw::ui
