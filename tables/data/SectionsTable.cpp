/*
 * Groups the frame's members by section and length, and shows one row per group with a bold row of
 * totals beneath. RebuildSectionUsage fills the entries that the row count and the cells are read
 * from, so the sheet follows a change to the members only after the next rebuild. Counts, lengths
 * and masses come from those stored entries, while names, colours and the remaining properties are
 * looked up in the section library whenever a cell is asked for.
 */
#include "tables/data/SectionsTable.h"

#include <cmath>

#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/queries/MemberSections.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"
#include "tables/data/DataColumns.h"
#include "tables/grid/GridCore.h"

namespace bw {

namespace {

// The numbers start at 1 and run in the order of kColumns, so a column added to one must be added
// at the same place in the other. Area to tw must also keep the library's property order, since
// GetEntryText works out the property number from the column's offset.
enum Column {
    kSection = 1, kGroup, kLength, kNumberUsed, kTotalLength, kMassPerLength, kTotalMass, kArea,
    kIxx, kIyy, kJ, kE, kG, kD, kB, kTf, kTw
};

constexpr int kMassProperty = 1;
constexpr int kAreaProperty = 2;  // the properties of columns Area to tw follow in order
constexpr double kSameLength = 0.001;  // m

constexpr TDataColumn kColumns[] = {
    {texts::SectionsColumns::Section, nullptr, TColumnAlign::Centre, 60, false},
    {texts::SectionsColumns::Group, nullptr, TColumnAlign::Centre, 60, false},
    {texts::SectionsColumns::Length, LengthUnitText, TColumnAlign::Right, 60, false},
    {texts::SectionsColumns::NumberUsed, nullptr, TColumnAlign::Right, 60, false},
    {texts::SectionsColumns::TotalLength, LengthUnitText, TColumnAlign::Right, 60, false},
    {texts::SectionsColumns::MassPerLength, MassPerLengthUnitText, TColumnAlign::Right, 60, false},
    {texts::SectionsColumns::TotalMass, MassUnitText, TColumnAlign::Right, 60, false},
    {texts::SectionsColumns::Area, AreaUnitText, TColumnAlign::Right, 60, false},
    {texts::SectionsColumns::Ixx, InertiaUnitText, TColumnAlign::Right, 60, false},
    {texts::SectionsColumns::Iyy, InertiaUnitText, TColumnAlign::Right, 60, false},
    {texts::SectionsColumns::J, InertiaUnitText, TColumnAlign::Right, 60, false},
    {texts::SectionsColumns::E, StressUnitText, TColumnAlign::Right, 60, false},
    {texts::SectionsColumns::G, StressUnitText, TColumnAlign::Right, 60, false},
    {texts::SectionsColumns::D, DeflectionUnitText, TColumnAlign::Right, 60, false},
    {texts::SectionsColumns::B, DeflectionUnitText, TColumnAlign::Right, 60, false},
    {texts::SectionsColumns::Tf, DeflectionUnitText, TColumnAlign::Right, 60, false},
    {texts::SectionsColumns::Tw, DeflectionUnitText, TColumnAlign::Right, 60, false},
};

// The formatter for each column has to match the unit in its heading in kColumns. The default
// serves D, B, tf and tw, whose headings carry the deflection unit.
std::string FormatProperty(int column, double value, const TNumericsFormat& numbers) {
    switch (column) {
        case kArea: return FormatArea(value, numbers);
        case kIxx:
        case kIyy:
        case kJ: return FormatInertia(value, numbers);
        case kE:
        case kG: return FormatStress(value, numbers);
        default: return FormatDeflection(value, numbers);
    }
}

}  // namespace

// Goes through the members in number order, adding each to the first entry that matches or
// starting a new one at the end.
std::vector<TSectionUsage> BuildSectionUsage(const TFrameModel& model, const TSectionLibrary& library) {
    std::vector<TSectionUsage> usage;
    for (int m = 1; m <= model.Members.Count(); ++m) {
        SectionRef ref;
        if (!GetMemberSectionRef(model, m, ref) || !library.IsValidSection(ref.group, ref.section)) continue;
        const double length = EntryLength(model, -m);
        // The comparison is with the length of the entry's first member, which never shifts as
        // others join. Members of 3.0000, 3.0008 and 3.0016 m with one section give two entries:
        // the second joins the first, but the third is 0.0016 m away and starts its own.
        auto entry = usage.begin();
        for (; entry != usage.end(); ++entry)
            if (entry->Section.group == ref.group && entry->Section.section == ref.section &&
                std::abs(entry->Length - length) < kSameLength)
                break;
        if (entry == usage.end()) {
            TSectionUsage added;
            added.Section = ref;
            added.Length = length;
            GetSectionProperty(library, ref, kMassProperty, added.MassPerLength);
            usage.push_back(added);
            // push_back may move the vector's storage, so the iterator is taken afresh before it
            // is used below.
            entry = usage.end() - 1;
        }
        ++entry->Count;
        // Adds the member's own length, not the entry's, so the totals stay exact within the
        // tolerance. Members of 3.0000 and 3.0004 m at 20 kg/m give 6.0004 m and 120.008 kg.
        entry->TotalLength += length;
        entry->TotalMass += length * entry->MassPerLength;
    }
    return usage;
}

void TSectionsTable::AddColumns(TGridCore& grid) {
    AddDataColumns(grid, kColumns);
    grid.Sorting().SetSortable(true);
    grid.Data().SetSortAllRows(false);
}

void TSectionsTable::RenewUnitLines(TGridCore& grid) { RenewDataUnitLines(grid, kColumns); }

std::string TSectionsTable::CaptionText(const std::string& libraryPath) {
    return FormatStrMenuText(texts::SectionsColumns::Caption, libraryPath);
}

// Only the number of entries is compared. If the one member using a section changes to another
// unused section, the result is false although the row's contents differ, so false does not mean
// that the cells are unchanged.
bool TSectionsTable::RebuildSectionUsage() {
    const size_t before = usage_.size();
    usage_ = BuildSectionUsage(Model(), Context().Sections());
    return usage_.size() != before;
}

// The extra row holds the totals, and it is there even when no section is in use.
int TSectionsTable::GetRowCount() { return GetUsedSectionCount() + 1; }

void TSectionsTable::GetCellStyle(int row, int column, TCellData& cell) {
    if (row >= 1 && row <= GetUsedSectionCount()) {
        const TSectionUsage& entry = usage_[row - 1];
        GetEntryText(entry, column, cell.Text);
        const TSectionLibrary& library = Context().Sections();
        // The entries date from the last rebuild, so the reference is checked again before its
        // group and section are looked up for the colour.
        if (column == kSection && Context().SectionColoursShown() &&
            library.IsValidSection(entry.Section.group, entry.Section.section)) {
            const TColour& colour = library.GetGroup(entry.Section.group).Section(entry.Section.section).colour;
            cell.SetTextColour({colour.red, colour.green, colour.blue, 0});
        }
        return;
    }
    // With 4 entries, rows 1 to 4 are sections and row 5 the totals; any other row leaves the cell
    // as it came.
    if (row != GetUsedSectionCount() + 1) return;
    cell.State.Bold = 1;
    double length = 0.0, mass = 0.0;
    for (const TSectionUsage& entry : usage_) {
        length += entry.TotalLength;
        mass += entry.TotalMass;
    }
    if (column == kSection) cell.Text = GetStrMenuText(texts::DocumentTexts::Total);
    else if (column == kTotalLength)
        cell.Text = FormatLength(length, Numbers());
    else if (column == kTotalMass)
        cell.Text = FormatMass(mass, Numbers());
}

void TSectionsTable::GetEntryText(const TSectionUsage& entry, int column, std::string& text) const {
    const TSectionLibrary& library = Context().Sections();
    switch (column) {
        case kSection: text = SectionName(library, entry.Section); break;
        case kGroup: text = GroupName(library, entry.Section.group); break;
        case kLength: text = FormatLength(entry.Length, Numbers()); break;
        case kNumberUsed: text = FormatInteger(entry.Count); break;
        case kTotalLength: text = FormatLength(entry.TotalLength, Numbers()); break;
        case kMassPerLength: text = FormatMassPerLength(entry.MassPerLength, Numbers()); break;
        case kTotalMass: text = FormatMass(entry.TotalMass, Numbers()); break;
        default: {
            double value = 0.0;
            // Area is column 8 and property 2, so E in column 12 gives 2 + 12 - 8 = 6. When the
            // column is out of range or the library has no value, the text is left as it was.
            if (column >= kArea && column <= kTw &&
                GetSectionProperty(library, entry.Section, kAreaProperty + column - kArea, value))
                text = FormatProperty(column, value, Numbers());
            break;
        }
    }
}

}  // namespace bw
