#pragma once
// The small answers of a grid's commands: which pop-up menu a right click shows, and which
// column definitions a selection of grid columns covers.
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

}  // namespace bw
