#pragma once
// The design settings that hold for the whole model rather than one design entry: the
// frame type, the allowable stress increase of each static load case (AIJ, ASD and the
// user code) and the capacity factor of each strength check (AS4100 and NZS3404).
#include <functional>
#include <string>
#include <vector>

#include "controls/Dialog.h"

namespace bw {

class TAS4100Checker;
class TFrameModel;
class TSectionLibrary;

class TFrameTypeDialog final : public TDialog {
public:
    explicit TFrameTypeDialog(int16_t& frameType);
    bool OnInitDialog() override;
    void OnOK() override;

private:
    int16_t& frameType_;
};

// A named factor per row, edited in a grid over a working copy: column 1 the row's name,
// column 2 its factor. A factor that is no number, or not above 0, is kept as typed and
// refused at OK. Rows and columns count from 1.
class TFactorListTable {
public:
    TFactorListTable(std::vector<std::string> names, std::vector<double> factors, std::string nameHeading,
                     std::string factorHeading, const TNumericsFormat& numbers);
    int RowCount() const { return static_cast<int>(factors_.size()); }
    static constexpr int ColumnCount() { return 2; }
    std::string Heading(int column) const { return column == 1 ? nameHeading_ : factorHeading_; }
    static bool IsEditable(int column) { return column == 2; }
    std::string CellText(int row, int column) const;
    bool SetCellText(int row, int column, const std::string& text);
    // The first row whose factor is refused; 0 when every one is a number above 0.
    int FirstRefusedRow() const;
    const std::vector<double>& Factors() const { return factors_; }

private:
    std::vector<std::string> names_;
    std::vector<double> factors_;
    std::vector<std::string> refused_;  // the text of a refused factor, else empty
    std::string nameHeading_, factorHeading_;
    const TNumericsFormat& numbers_;
};

class TFactorListDialog final : public TDialog {
public:
    TFactorListDialog(int templateId, TFactorListTable& table, const TNumericsFormat& numbers);
    void OnOK() override;
    TFactorListTable& Table() { return table_; }
    // The factors changed from outside the grid (the window side listens).
    std::function<void()> factorsChanged;

private:
    TFactorListTable& table_;
};

// Each true on OK. The frame type changed clears every entry's check results.
bool RunFrameTypeDialog(TFrameModel& model, const TSectionLibrary& sections);
// The factors stored on OK; every entry's check results cleared when any factor moved by
// 0.001 or more.
bool EditAllowableStressIncrease(TFrameModel& model, const TSectionLibrary& sections,
                                 const TNumericsFormat& numbers);
bool EditCapacityFactors(TAS4100Checker& checker, TFrameModel& model, const TSectionLibrary& sections,
                         const TNumericsFormat& numbers);

}  // namespace bw
