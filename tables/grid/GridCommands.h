#pragma once
// A grid's mouse rules and its commands on columns, cells and zoom, with their permissions;
// and their small answers: which pop-up menu a right click shows, and which column
// definitions a selection of grid columns covers.
#include <cstdint>
#include <vector>

namespace bw {

// The grid's pop-up menus (menu resources); each one's first pop-up is shown.
namespace gridmenu {
constexpr int kColumnsCopyPasteSize = 1521;
constexpr int kTableCopyPasteSize = 1522;
constexpr int kColumnsHideShow = 1523;
constexpr int kTableShowAll = 1524;
constexpr int kColumnsSortHideShow = 1525;
constexpr int kTableUnsortShowAll = 1526;
constexpr int kCopyPaste = 1527;
// Its pop-up is appended when filling is offered.
constexpr int kFill = 1528;
}  // namespace gridmenu

struct TGridContextMenu {
    int Menu = gridmenu::kCopyPaste;
    bool AppendFill = false;
    bool operator==(const TGridContextMenu&) const = default;
};

// The column definitions a selection covers.
struct TSelectedColumns {
    std::vector<uint8_t> Marked;  // one flag per definition, from definition 1
    int First = 0, Last = 0;      // the lowest and highest marked definitions
    bool Gaps = false;            // an unmarked definition lies between two marked ones
};

enum class TFillDirection { Down, Right };

class TGridCore;

class TGridCommands {
public:
    explicit TGridCommands(TGridCore& grid) : grid_(grid) {}

    // Permissions.
    void SetColumnHidingAllowed(bool on) { hidingAllowed_ = on; }
    bool IsColumnHidingAllowed() const { return hidingAllowed_; }
    void SetFillAllowed(bool on) { fillAllowed_ = on; }
    bool IsFillAllowed() const { return fillAllowed_; }
    void SetUndoOfBulkEditsAllowed(bool on) { undoOfBulkEdits_ = on; }
    // Not sorted, every table row shown and the switch set.
    bool CanUndoBulkEdit() const;

    // Mouse rules: what the widget's mouse events do before (or instead of) its own handling.
    // A left click on a data cell tells the table and then the parent (cell clicked); true
    // when it did.
    bool LeftClick(int gridRow, int gridColumn);
    // A double click on a column header sorts while sorting is allowed, and true says nothing
    // else is to be done. Elsewhere the table is told and read-only cells beep; false lets the
    // widget go on (start an edit).
    bool DoubleClick(int gridRow, int gridColumn);
    // A right press selects the table at the corner, a column at its header and a row at its
    // header, unless a selection of that kind already holds it, and records the clicked cell.
    // True when the press lies outside the selection, so that the widget runs its ordinary press.
    bool RightPress(int gridRow, int gridColumn);
    // The pop-up menu for the selection and the permissions.
    TGridContextMenu ContextMenuChoice() const;

    // Each command does nothing when its test fails.
    // False when the selection's grid columns mark no definition.
    bool GetSelectedColumns(TSelectedColumns& columns) const;
    bool CanHideShowColumns(bool hide) const;
    // Hiding clears the selection; showing shows every hidden column between the selected ones.
    void SetColumnsHiddenFromSelection(bool hide);
    void ShowAllColumnsCommand();
    bool CanSizeColumnsToText() const;
    void SizeColumnsToText();
    // A cell range of more than one row (down) or column (right) whose cells beyond the first
    // row (column) are data cells and writable.
    bool CanFill(TFillDirection direction) const;
    // Copies the first row (column) over the selection as one bulk edit; false when a store
    // stopped it.
    bool FillSelection(TFillDirection direction);
    bool CanRunCellCommand() const;
    void RunCellCommand();
    // In: zoom x 11 / 10 while below 200; out: zoom x 10 / 11 while above 50.
    bool CanZoom(bool in) const;
    void Zoom(bool in);

private:
    TGridCore& grid_;
    bool hidingAllowed_ = false, fillAllowed_ = false;
    bool undoOfBulkEdits_ = true;
};

}  // namespace bw
