#pragma once
// The four kinds of cell a grid shows, and the cell control ids the kinds are known by
// wherever a control id is kept (the column's base look, saved layouts).
namespace bw {

enum class TCellType { Edit = 0, StaticText = 1, ChoiceList = 2, CheckBox = 3 };

namespace cellcontrol {
constexpr int kEdit = 52512;
constexpr int kStaticText = 52513;
constexpr int kChoiceCombo = 53801;
constexpr int kChoiceComboEdit = 53901;
constexpr int kChoiceComboList = 53902;
constexpr int kCheckBox = 53803;
constexpr int kPushButton = 53804;
constexpr int kRichEdit = 53805;
}  // namespace cellcontrol

// Any id without a cell type of its own reads back as an edit cell.
TCellType CellTypeFromControlId(int id);
int ControlIdOf(TCellType type);

}  // namespace bw
