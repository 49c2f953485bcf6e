#pragma once
// The Load Library dialog: the series of the library's first table, each with its
// type and its points. The table itself is edited; a copy taken at the start is put
// back on Cancel. A series is kept only with at least two points, no negative time
// and ascending times.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/Dialog.h"
#include "model/loads/TimeSeries.h"

namespace bw {

class TFrameModel;
class TLoadLibrary;
class TTimeSeries;
class TTimeSeriesTable;

constexpr int kMaxSeriesPoints = 100000;

// The points of the chosen series as a two-column table: time in seconds, the value in
// the display unit of the series' type. Rows count from 1.
class TSeriesPointsTable {
public:
    explicit TSeriesPointsTable(TTimeSeriesTable& table) : table_(table) {}
    // The series whose points the table holds; 0 none.
    void Choose(int series) { series_ = series; }
    int Chosen() const { return series_; }
    int RowCount() const;
    static constexpr int ColumnCount() { return 2; }
    static bool IsEditable(int) { return true; }
    std::string Heading(int column) const;
    // The value column's heading for a series of the type (1 acceleration, 2 force).
    static std::string ValueHeading(int32_t seriesType);
    std::string CellText(int row, int column) const;
    // False when the text is no number (after its message).
    bool SetCellText(int row, int column, const std::string& text);

private:
    TTimeSeries* Series() const;
    TTimeSeriesTable& table_;
    int series_ = 0;
};

class TLoadLibraryDialog : public TDialog {
public:
    explicit TLoadLibraryDialog(TLoadLibrary& library);
    ~TLoadLibraryDialog() override;
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnEditChange(int id) override;
    void OnOK() override;
    void OnCancel() override;

    TSeriesPointsTable& Points() { return points_; }
    // The grid's rows or headings changed (the window side listens).
    std::function<void()> pointsChanged;

    // The series' first fault as its message; empty when it may be kept.
    static std::string SeriesFault(const TTimeSeries& series);

private:
    TTimeSeriesTable& Table();
    void FillList(int select);
    void ShowSeries(int series);
    // The chosen series' fault told; false then (the chosen series stays).
    bool ChosenIsSound();
    void AddSeries();
    void DeleteSeries();
    void RenameSeries();

    TLoadLibrary& library_;
    std::unique_ptr<TTimeSeriesTable> backup_;
    TSeriesPointsTable points_;
    // The points a smaller count cut from the end of the chosen series, in order: while
    // a count is typed digit by digit they come back when it grows again.
    std::vector<TSeriesPoint> cutPoints_;
};

// Runs the dialog on the library's first table; on OK relinks the model's
// time-history loads to it. False when the library is not loaded or on Cancel.
bool ShowLoadLibraryDialog(TLoadLibrary& library, TFrameModel& model);
// The command: the dialog, then after OK the time-history results are dropped and
// a changed library is saved.
bool EditLoadLibrary(TLoadLibrary& library, TFrameModel& model, const std::function<void()>& discardTimeHistory);

}  // namespace bw
