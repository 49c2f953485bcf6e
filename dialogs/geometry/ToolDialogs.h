#pragma once
// The Subdivide Member dialog, with its self-balancing table of the parts' shares, and
// the Renumber dialog.
#include <functional>
#include <string>

#include "controls/Dialog.h"
#include "tools/generate/Subdivision.h"

namespace bw {

class TFrameModel;

// The parts as the Subdivide grid shows them: one row per part and a last "Total" row;
// columns part number, proportion and length. Rows and columns count from 1.
class TSubdivisionTable {
public:
    TSubdivisionTable(TSubdivision& parts, const TNumericsFormat& numbers) : parts_(parts), numbers_(numbers) {}
    int RowCount() const { return parts_.PartCount() + 1; }
    static constexpr int ColumnCount() { return 3; }
    static std::string Heading(int column);
    static bool IsEditable(int column) { return column == 2 || column == 3; }
    bool IsTotalRow(int row) const { return row == RowCount(); }
    // The "Total" row takes no entry.
    bool IsCellEditable(int row, int column) const { return IsEditable(column) && !IsTotalRow(row); }
    std::string CellText(int row, int column) const;
    // A proportion outside (0, 1), a length outside (0, L), a text that is no number and
    // any entry in the "Total" row beep and change nothing (false).
    bool SetCellText(int row, int column, const std::string& text);

private:
    TSubdivision& parts_;
    const TNumericsFormat& numbers_;
};

class TSubdivideDialog : public TDialog {
public:
    // The first selected member of set `set` gives the length the table shows.
    TSubdivideDialog(const TFrameModel& model, int set, const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnEditChange(int id) override;
    void OnOK() override;
    const TSubdivision& Parts() const { return parts_; }
    TSubdivisionTable& Table() { return table_; }
    // The grid's rows changed (the window side listens).
    std::function<void()> partsChanged;

private:
    bool TakePartCount();

    const TFrameModel& model_;
    int set_;
    TSubdivision parts_;
    TSubdivisionTable table_{parts_, Numbers()};
};

struct TRenumberSettings;

// Shows the settings and takes the choices into them on OK.
class TRenumberDialog : public TDialog {
public:
    explicit TRenumberDialog(TRenumberSettings& settings);
    bool OnInitDialog() override;
    void OnOK() override;

private:
    TRenumberSettings& settings_;
};

}  // namespace bw
