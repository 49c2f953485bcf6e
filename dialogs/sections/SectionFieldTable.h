#pragma once
// The properties grid of the New Section and Edit Section dialogs: one row per field of
// a group, with the field's name, its value in the field's own unit and the unit's
// text. Values are typed as expressions; rows and columns count from 1.
#include <string>
#include <vector>

namespace bw {

class TSectionLibrary;
class TSectionOutline;
struct TNumericsFormat;
struct TOutlineProperties;

class TSectionFieldTable {
public:
    // `values` holds at least one value per field of any group shown.
    TSectionFieldTable(const TSectionLibrary& library, std::vector<float>& values, const TNumericsFormat& numbers)
        : library_(library), values_(values), numbers_(numbers) {}

    enum : int { kNameColumn = 1, kValueColumn = 2, kUnitColumn = 3 };

    // The group shown; 0 for none.
    int group = 0;

    int RowCount() const;
    static constexpr int ColumnCount() { return 3; }
    static std::string Heading(int column);
    // Only values, and only in a group that is not locked.
    bool IsEditable(int column) const;
    std::string CellText(int row, int column) const;
    // A text that does not parse is kept as NaN, refused at OK; false for a cell that
    // takes no entry.
    bool SetCellText(int row, int column, const std::string& text);

private:
    bool HasGroup() const;

    const TSectionLibrary& library_;
    std::vector<float>& values_;
    const TNumericsFormat& numbers_;
};

// With an outline of at least one element: every field that group g's map gives a
// standard property takes that property from the record, in the field's unit.
// Nothing otherwise.
void SetValuesFromProps(const TSectionLibrary& library, const TSectionOutline& outline,
                        const TOutlineProperties& properties, std::vector<float>& values, int g);

}  // namespace bw
