/*
 * Serves one group's fields to a grid as rows of name, unit and value, and fills the values from
 * an outline's properties. The values are shared with the owning dialog, which reads them at OK;
 * row r is element r - 1. Typed text is evaluated as an expression, and a failure is kept as NaN,
 * which the dialog refuses later.
 */
#include "dialogs/sections/SectionFieldTable.h"

#include <cmath>
#include <limits>

#include "core/eval/Evaluator.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"
#include "sections/OutlineProperties.h"
#include "sections/SectionLibrary.h"

namespace bw {

bool TSectionFieldTable::HasGroup() const { return library_.IsValidGroup(group); }

int TSectionFieldTable::RowCount() const {
    // The smaller count wins, so 10 fields with 8 values give 8 rows and no row reads past the
    // values.
    if (!HasGroup()) return 0;
    const int fields = library_.GetGroup(group).FieldCount();
    return fields <= static_cast<int>(values_.size()) ? fields : static_cast<int>(values_.size());
}

std::string TSectionFieldTable::Heading(int column) { return GetStrMenuText(lists::SectionDialogTexts, column); }

bool TSectionFieldTable::IsEditable(int column) const {
    return column == kValueColumn && HasGroup() && !library_.GetGroup(group).IsLocked();
}

std::string TSectionFieldTable::CellText(int row, int column) const {
    if (row < 1 || row > RowCount()) return {};
    const TFieldDef& field = library_.GetGroup(group).Field(row);
    if (column == kNameColumn) return field.name;
    if (column == kUnitColumn) return field.unit;
    const float value = values_[row - 1];
    return column == kValueColumn && !std::isnan(value) ? FormatReal(value, numbers_) : std::string();
}

bool TSectionFieldTable::SetCellText(int row, int column, const std::string& text) {
    if (row < 1 || row > RowCount() || !IsEditable(column)) return false;
    const double value = EvaluateExpression(text);
    // Bad input is still accepted here: the cell then shows empty and the old number is gone.
    values_[row - 1] = std::isfinite(value) ? static_cast<float>(value) : std::numeric_limits<float>::quiet_NaN();
    return true;
}

void SetValuesFromProps(const TSectionLibrary& library, const TSectionOutline& outline,
                        const TOutlineProperties& properties, std::vector<float>& values, int g) {
    if (outline.ElementCount() < 1 || !library.IsValidGroup(g)) return;
    const TSectionGroup& group = library.GetGroup(g);
    for (int p = 1; p <= kStandardPropertyCount; ++p) {
        const int f = group.MapEntry(p);
        // Properties the group doesn't map are skipped, and fields without a property keep what
        // they held.
        if (f < 1 || f > group.FieldCount() || f > static_cast<int>(values.size())) continue;
        const double factor = group.Field(f).factor;
        if (factor == 0.0) continue;  // a unit of no size names no value
        const int slot = PropertySlot(p);
        // The factor is the SI size of the field's unit: an area of 0.0076 m^2 in a mm^2 field,
        // factor 1e-6, becomes 7600. A property without a slot puts 0 in its field.
        values[f - 1] = slot < 0 ? 0.0f : static_cast<float>(properties.slot[slot] / factor);
    }
}

}  // namespace bw
