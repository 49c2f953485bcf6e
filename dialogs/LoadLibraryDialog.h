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
#include "tables/data/SeriesPointsSheet.h"
#include "tables/grid/GridCore.h"

namespace bw {

class TFrameModel;
class TLoadLibrary;
class TTimeSeries;
class TTimeSeriesTable;

constexpr int kMaxSeriesPoints = 100000;

// The unit kind of a series' values: accelerations or forces.
int SeriesValueUnits(int32_t seriesType);

class TLoadLibraryDialog : public TDialog {
public:
    // `pointStored` runs after each value typed into the points grid.
    TLoadLibraryDialog(TLoadLibrary& library, const TNumericsFormat& numbers, std::function<void()> pointStored = {});
    ~TLoadLibraryDialog() override;
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnEditChange(int id) override;
    void OnOK() override;
    void OnCancel() override;

    // The points of the chosen series, over the points sheet.
    TGridCore& Grid() { return grid_; }
    // The series shown; 0 none.
    int ChosenSeries() const { return chosen_; }
    // The value column's heading for a series of the type (1 acceleration, 2 force).
    static std::string ValueHeading(int32_t seriesType);

    // The series' first fault as its message; empty when it may be kept.
    static std::string SeriesFault(const TTimeSeries& series);

private:
    TTimeSeriesTable& Table();
    void FillList(int select);
    void ShowSeries(int series);
    // The value column named for the chosen series and the rows read again.
    void RefreshGrid();
    // The chosen series' fault told; false then (the chosen series stays).
    bool ChosenIsSound();
    void AddSeries();
    void DeleteSeries();
    void RenameSeries();

    TLoadLibrary& library_;
    std::unique_ptr<TTimeSeriesTable> backup_;
    int chosen_ = 0;
    TSeriesPointsSheet points_;
    TGridCore grid_;
    // The points a smaller count cut from the end of the chosen series, in order: while
    // a count is typed digit by digit they come back when it grows again.
    std::vector<TSeriesPoint> cutPoints_;
};

// Runs the dialog on the library's first table; on OK relinks the model's
// time-history loads to it. False when the library is not loaded or on Cancel.
// `pointStored` as the dialog's.
bool ShowLoadLibraryDialog(TLoadLibrary& library, TFrameModel& model, const TNumericsFormat& numbers,
                           const std::function<void()>& pointStored = {});
// The command: the dialog, whose typed points drop the time-history results as they
// are stored; after OK they are dropped again and a changed library is saved.
bool EditLoadLibrary(TLoadLibrary& library, TFrameModel& model, const TNumericsFormat& numbers,
                     const std::function<void()>& discardTimeHistory);

}  // namespace bw
