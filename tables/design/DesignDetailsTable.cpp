/*
 * Presents the design entries as a sheet whose columns depend on the model's design code. LayoutOf
 * picks a constant column list, BuildColumns turns it into grid headings, and the same list tells
 * CellText and StoreDatum which datum a column number means. Reading formats a copy of the entry's
 * record; storing edits such a copy and writes it back only when the text was accepted, then
 * reports the change and clears design results where needed. Signs and flags in the record tell
 * values the user gave from those worked out, and several cells depend on one another through
 * them.
 */
#include "tables/design/DesignDetailsTable.h"

#include <cmath>
#include <span>

#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "design/DesignCode.h"
#include "design/DesignValueRules.h"
#include "design/codes/CodeDispatch.h"
#include "tables/design/DesignEntryCells.h"
#include "model/design/DesignData.h"
#include "model/design/DesignEntries.h"
#include "model/queries/DesignEntryQueries.h"
#include "resources/StringIds.h"
#include "tables/grid/GridCore.h"

namespace bw {

// What a column of the sheet shows and edits.
enum class TDetail {
    // The last four, MaxDepth to MinWidth, must stay together and in this order: SizeLimitOf
    // counts from MaxDepth, so MaxDepth is limit 1 and MinWidth is 3 + 1 = 4.
    EntryNumber, Members, Label, Section, Length,
    Standard, Grade, GradeName, FyWeb, FyFlange, Fy, Fu, Fabrication, LoadHeight, StiffenerSpacing,
    WebHoleCount, WebHoleDiameter, WebHoleHeight, FlangeHoleCount, FlangeHoleDiameter, FlangeHoleHeight,
    NetAreaFactor, Kx, Ky, Lcx, Lcy, Lbx, Lby, FlangeHoles, WebHoles, Cb, Cmx, Cmy,
    MaxDepth, MinDepth, MaxWidth, MinWidth,
};

// One column of a layout; its place in the array, counted from 1, is its column number in the
// grid. A unit kind serves both the heading's second line and the conversion of the cell's value,
// so the two cannot drift apart.
struct TDetailColumn {
    TDetail datum;
    int item;          // the heading in the layout's list
    int unit = 0;      // the unit kind of the value, 0 none
    int unitItem = 0;  // a fixed second heading line from the layout's list, 0 none
    int width = 60;
    bool choices = false;
};

// This text works both ways: cells show it for a value that does not apply, and typing it into a
// size limit switches that limit off.
const char* const TDesignDetailsTable::kNotInForce = "-";

namespace {

using D = TDetail;

// The first five columns of every layout; the user code's label column is narrower.
#define BW_COMMON_COLUMNS(labelWidth, sectionChoices)                                                       \
    {D::EntryNumber, 1}, {D::Members, 2}, {D::Label, 3, 0, 0, labelWidth}, {D::Section, 4, 0, 0, 80, sectionChoices}, \
        {D::Length, 5, kLengthUnits}

// Web and flange have yield stresses of their own here, where the other layouts have a single Fy.
// Heading items 16 and 17 are used twice, once for the web holes and once for the flange holes.
constexpr TDetailColumn kAS4100Columns[] = {
    BW_COMMON_COLUMNS(80, true),
    {D::Standard, 6, 0, 0, 70, true},
    {D::Grade, 7, 0, 0, 60, true},
    {D::FyWeb, 8, kStressUnits},
    {D::FyFlange, 9, kStressUnits},
    {D::Fu, 10, kStressUnits},
    {D::Fabrication, 11, 0, 0, 100, true},
    {D::LoadHeight, 12, 0, 19, 80, true},
    {D::StiffenerSpacing, 14, kDeflectionUnits},
    {D::WebHoleCount, 15, 0, 20},
    {D::WebHoleDiameter, 16, kDeflectionUnits},
    {D::WebHoleHeight, 17, kDeflectionUnits},
    {D::FlangeHoleCount, 18, 0, 20},
    {D::FlangeHoleDiameter, 16, kDeflectionUnits},
    {D::FlangeHoleHeight, 17, kDeflectionUnits},
    {D::NetAreaFactor, 21, 0, 0, 60, true},
    {D::Kx, 22},
    {D::Ky, 23},
    {D::Lcx, 24, kLengthUnits},
    {D::Lcy, 25, kLengthUnits},
    {D::MaxDepth, 26, kDeflectionUnits, 0, 65},
    {D::MinDepth, 27, kDeflectionUnits, 0, 65},
    {D::MaxWidth, 28, kDeflectionUnits, 0, 65},
    {D::MinWidth, 29, kDeflectionUnits, 0, 65},
};

// Columns 6 to 19 of AIJ and the user-defined code: the same data in other widths.
#define BW_STRESS_CODE_COLUMNS(fuWidth, limitWidth)                                                         \
    {D::Lbx, 6, kLengthUnits}, {D::Lby, 7, kLengthUnits}, {D::Lcx, 8, kLengthUnits},                        \
        {D::Lcy, 9, kLengthUnits}, {D::Fy, 10, kStressUnits}, {D::Fu, 11, kStressUnits, 0, fuWidth},        \
        {D::Kx, 12}, {D::Ky, 13}, {D::FlangeHoles, 14, kAreaUnits}, {D::WebHoles, 15, kAreaUnits},          \
        {D::MaxDepth, 16, kDeflectionUnits, 0, limitWidth}, {D::MinDepth, 17, kDeflectionUnits, 0, limitWidth}, \
        {D::MaxWidth, 18, kDeflectionUnits, 0, limitWidth}, {D::MinWidth, 19, kDeflectionUnits, 0, limitWidth}

constexpr TDetailColumn kAijColumns[] = {BW_COMMON_COLUMNS(80, false), BW_STRESS_CODE_COLUMNS(65, 60)};

constexpr TDetailColumn kAsdColumns[] = {
    BW_COMMON_COLUMNS(80, false),
    {D::GradeName, 6},
    {D::Fy, 7, kStressUnits},
    {D::Fu, 8, kStressUnits},
    {D::Fabrication, 9, 0, 0, 65},
    {D::Lbx, 10, kLengthUnits},
    {D::Lby, 11, kLengthUnits},
    {D::Cb, 12},
    {D::StiffenerSpacing, 13, kDeflectionUnits},
    {D::FlangeHoles, 14, kAreaUnits},
    {D::WebHoles, 15, kAreaUnits},
    {D::NetAreaFactor, 16},
    {D::Kx, 17},
    {D::Ky, 18},
    {D::Lcx, 19, kLengthUnits},
    {D::Lcy, 20, kLengthUnits},
    {D::Cmx, 21},
    {D::Cmy, 22},
    {D::MaxDepth, 23, kDeflectionUnits, 0, 65},
    {D::MinDepth, 24, kDeflectionUnits, 0, 65},
    {D::MaxWidth, 25, kDeflectionUnits, 0, 65},
    {D::MinWidth, 26, kDeflectionUnits, 0, 65},
};

constexpr TDetailColumn kUserColumns[] = {BW_COMMON_COLUMNS(60, false), BW_STRESS_CODE_COLUMNS(60, 65)};

#undef BW_COMMON_COLUMNS
#undef BW_STRESS_CODE_COLUMNS

struct TDetailLayout {
    int list = 0;
    std::span<const TDetailColumn> columns;
};

// A code without a layout gets an empty column list: ColumnCount is then 0, ColumnAt finds
// nothing, and the cell operations return without touching the record.
TDetailLayout LayoutOf(int code) {
    switch (code) {
        case DesignCode::AS4100:
        case DesignCode::NZS3404: return {lists::AS4100DetailsColumns, kAS4100Columns};
        case DesignCode::AIJ: return {lists::AijDetailsColumns, kAijColumns};
        case DesignCode::ASD: return {lists::AsdDetailsColumns, kAsdColumns};
        case DesignCode::User: return {lists::UserDetailsColumns, kUserColumns};
        default: return {};
    }
}

// Columns 1 to 5 are the common ones. From here on cells belong to the design record and can be
// edited; of the first five only the label can.
constexpr int kFirstDesignColumn = 6;
constexpr int kFabricationClasses = 5;
constexpr int kWeldedFabrication = 4, kRolledFabrication = 2;

bool IsSizeLimit(TDetail datum) {
    return datum == D::MaxDepth || datum == D::MinDepth || datum == D::MaxWidth || datum == D::MinWidth;
}

// Limit 1..4 of the record's LimitMask, and its field.
int SizeLimitOf(TDetail datum) { return static_cast<int>(datum) - static_cast<int>(D::MaxDepth) + 1; }

// Record is TDesignRecord, const or not.
template <class Record>
auto& SizeLimitField(Record& r, TDetail datum) {
    // The default also takes any datum that is no size limit, so IsSizeLimit has to be asked
    // before this is called.
    switch (datum) {
        case D::MaxDepth: return r.MaxDepth;
        case D::MinDepth: return r.MinDepth;
        case D::MaxWidth: return r.MaxWidth;
        default: return r.MinWidth;
    }
}

// The record field of a plain value column; nullptr for the columns with rules of their own.
template <class Record>
auto* ValueField(Record& r, TDetail datum) {
    using Field = decltype(&r.Kx);
    // Called with a const record this gives a pointer to const, so one list serves display and
    // storing. Hole diameters and the net area factor are listed although CellText formats them
    // itself, because StoreDatum writes them through this pointer. Hole counts and hole heights
    // are absent: they are handled before the pointer is asked for.
    switch (datum) {
        case D::FyWeb: return &r.FyWeb;
        case D::FyFlange: return &r.FyFlange;
        case D::Fy: return &r.Fy;
        case D::Fu: return &r.Fu;
        case D::StiffenerSpacing: return &r.StiffenerSpacing;
        case D::WebHoleDiameter: return &r.WebHoleDiameter;
        case D::FlangeHoleDiameter: return &r.FlangeHoleDiameter;
        case D::NetAreaFactor: return &r.NetAreaFactor;
        case D::Kx: return &r.Kx;
        case D::Ky: return &r.Ky;
        case D::Lcx: return &r.Lcx;
        case D::Lcy: return &r.Lcy;
        case D::Lbx: return &r.Lbx;
        case D::Lby: return &r.Lby;
        case D::FlangeHoles: return &r.FlangeHoles;
        case D::WebHoles: return &r.WebHoles;
        case D::Cb: return &r.Cb;
        case D::Cmx: return &r.Cmx;
        case D::Cmy: return &r.Cmy;
        default: return Field{nullptr};
    }
}

// The flag that marks a length as set by the user; 0 for any other datum, which makes StoreDatum
// skip the marking.
uint8_t LengthFlagOf(TDetail datum) {
    switch (datum) {
        case D::Lcx: return DesignLength::Lcx;
        case D::Lcy: return DesignLength::Lcy;
        case D::Lbx: return DesignLength::Lbx;
        case D::Lby: return DesignLength::Lby;
        default: return 0;
    }
}

bool IsMomentCoefficient(TDetail datum) { return datum == D::Cb || datum == D::Cmx || datum == D::Cmy; }

bool IsHoleCountOrDiameter(TDetail datum) {
    return datum == D::WebHoleCount || datum == D::WebHoleDiameter || datum == D::FlangeHoleCount ||
           datum == D::FlangeHoleDiameter;
}

bool IsWebHole(TDetail datum) {
    return datum == D::WebHoleCount || datum == D::WebHoleDiameter || datum == D::WebHoleHeight;
}

// The holes' total height follows count x diameter (stored negative) unless typed itself.
void RecomputeHoleHeight(TDesignRecord& r, bool web) {
    // The sign is what tells the two origins apart: above 0 the height was typed, and CellText
    // then shows the count and diameter as not in force. Recomputing therefore also drops a typed
    // height.
    if (web) r.WebHoleHeight = HoleHeightOf(r.WebHoleCount, r.WebHoleDiameter);
    else r.FlangeHoleHeight = HoleHeightOf(r.FlangeHoleCount, r.FlangeHoleDiameter);
}

bool IsAS4100Layout(int code) { return code == DesignCode::AS4100 || code == DesignCode::NZS3404; }

}  // namespace

TDesignDetailsTable::TDesignDetailsTable(TSheetEditContext& context, TCodeCheckers& checkers)
    : TDataSheetTable(context), checkers_(checkers) {
    SetEditStep(texts::DesignSheetSteps::DesignDetails);
}

// Built anew for each use over the present model and sections. Changes the dispatch reports come
// back through the callback as attribute changes.
TCodeDispatch TDesignDetailsTable::Dispatch() const {
    return TCodeDispatch(checkers_, Model(), Context().Sections(),
                         [this] { Context().ModelChanged(TSheetChange::Attributes); });
}

int TDesignDetailsTable::ColumnCount(int code) { return static_cast<int>(LayoutOf(code).columns.size()); }

const TDetailColumn* TDesignDetailsTable::ColumnAt(int column) const {
    // The layout follows the model's current code, while the grid's headings follow builtCode_.
    // After a change of code FollowCode has to run, or a cell would be read and stored under
    // another column's heading.
    const TDetailLayout layout = LayoutOf(GetDesignCode(Model()));
    if (column < 1 || column > static_cast<int>(layout.columns.size())) return nullptr;
    return &layout.columns[static_cast<size_t>(column - 1)];
}

// The cast is unchecked: the grid must have a table, and it must be of this class.
TDesignDetailsTable& TDesignDetailsTable::Of(TGridCore& grid) { return static_cast<TDesignDetailsTable&>(*grid.Table()); }

void TDesignDetailsTable::BuildColumns(TGridCore& grid) {
    const int code = GetDesignCode(Model());
    // Remembered so that FollowCode can tell when the headings are out of date and RenewUnitLines
    // knows which layout they came from.
    builtCode_ = code;
    const TDetailLayout layout = LayoutOf(code);
    grid.Columns().RemoveAllColumns();
    int number = 0;
    for (const TDetailColumn& column : layout.columns) {
        ++number;
        TColumnInfo info;
        info.Title = GetStrMenuText(layout.list, column.item);
        // A unit takes precedence over a fixed second line; a column with neither gets an empty
        // one.
        info.SecondLine = column.unit ? UnitText(column.unit)
                          : column.unitItem ? GetStrMenuText(layout.list, column.unitItem)
                                            : std::string();
        info.Alignment = static_cast<int>(number <= 4 ? TColumnAlign::Centre : TColumnAlign::Right);
        info.Width = -column.width;
        // The section column stays read-only even in the layout that gives it a choice list.
        const bool editable = column.datum == D::Label || number >= kFirstDesignColumn;
        info.ReadOnly = editable ? 0 : 1;
        info.Type = column.choices ? TCellType::ChoiceList : TCellType::Edit;
        grid.Columns().AddColumn(info);
    }
    grid.RefreshRows(true);
}

void TDesignDetailsTable::FollowCode(TGridCore& grid) {
    if (GetDesignCode(Model()) != builtCode_) BuildColumns(grid);
}

void TDesignDetailsTable::RenewUnitLines(TGridCore& grid) const {
    // Uses the code the headings were built for, not the model's present one, so that the column
    // numbers match the grid. Columns without a unit keep their texts, including a fixed second
    // line.
    const TDetailLayout layout = LayoutOf(builtCode_);
    int number = 0;
    for (const TDetailColumn& column : layout.columns) {
        ++number;
        if (column.unit)
            grid.Columns().SetColumnTexts(number, GetStrMenuText(layout.list, column.item), UnitText(column.unit), {});
    }
}

int TDesignDetailsTable::GetRowCount() { return Model().DesignEntries.Count(); }

TRecordShow TDesignDetailsTable::EntryShow(int row) const {
    return DesignEntryShow(Model(), row, [this](int m) { return MemberRecordShow(m); });
}

int TDesignDetailsTable::GetRowState(int row, TRowInfo& info) { return SetRowShown(EntryShow(row), info); }

void TDesignDetailsTable::GetCellStyle(int row, int column, TCellData& cell) {
    if (row < 1 || row > GetRowCount()) return;
    const TDetailColumn* c = ColumnAt(column);
    if (!c) return;
    // Display works on a copy, so drawing a cell cannot alter the entry's record.
    const TDesignRecord record = TDesignEntries(Model()).CopyRecord(Context().Sections(), row);
    int upright = 1;
    cell.Text = CellText(row, *c, record, upright);
    cell.State.Upright = upright;
    EnableForRecord(EntryShow(row), cell);
}

std::string TDesignDetailsTable::CellText(int row, const TDetailColumn& column, const TDesignRecord& r,
                                          int& upright) const {
    const TFrameModel& model = Model();
    const int code = GetDesignCode(model);
    const auto value = [&](double v) { return FormatInUserUnits(v, column.unit, Numbers()); };
    const auto plain = [&](double v) { return FormatReal(v, Numbers()); };
    switch (column.datum) {
        case D::EntryNumber: return GetEntryLabel(model, row, false);
        case D::Members: return GetEntryMembersText(model, row);
        case D::Label: return EntryLabel(model, EntryIdAt(model, row));
        case D::Section: return EntrySectionName(model, Context().Sections(), row);
        case D::Length: return value(EntryLength(model, EntryIdAt(model, row)));
        case D::Standard: return Dispatch().GetSteelStandardName(r.SteelGrade);
        case D::Grade:
        case D::GradeName: return Dispatch().GetSteelGradeName(r.SteelGrade);
        case D::Fabrication: return FabricationName(code, r.Fabrication);
        case D::LoadHeight: return LoadHeightName(r.LoadPosition);
        case D::WebHoleCount:
        case D::FlangeHoleCount: {
            // A typed height overrides count and diameter. With a stored height of 40 both read
            // "-"; with -40, worked out from them, they show their numbers and the height cell
            // shows 40.
            const bool typedHeight = (column.datum == D::WebHoleCount ? r.WebHoleHeight : r.FlangeHoleHeight) > 0;
            return typedHeight ? kNotInForce
                               : FormatInteger(column.datum == D::WebHoleCount ? r.WebHoleCount : r.FlangeHoleCount);
        }
        case D::WebHoleDiameter:
            return r.WebHoleHeight > 0 ? kNotInForce : value(r.WebHoleDiameter);
        case D::FlangeHoleDiameter:
            return r.FlangeHoleHeight > 0 ? kNotInForce : value(r.FlangeHoleDiameter);
        case D::WebHoleHeight: return value(std::fabs(r.WebHoleHeight));
        case D::FlangeHoleHeight: return value(std::fabs(r.FlangeHoleHeight));
        case D::NetAreaFactor:
            // Only the AS4100 layout passes the factor through CorrectionFactorShown; the other
            // layouts show the stored number itself.
            return plain(IsAS4100Layout(code) ? CorrectionFactorShown(r.NetAreaFactor) : r.NetAreaFactor);
        case D::Cb:
        case D::Cmx:
        case D::Cmy: {
            // The sign only records who set the coefficient: -1.75 reads 1.75 upright, and 1.75
            // reads 1.75 in italics.
            const double stored = *ValueField(r, column.datum);
            // A coefficient the program works out reads in italics, one the user gave upright.
            upright = stored < 0 ? 1 : 0;
            return plain(std::fabs(stored));
        }
        default: break;
    }
    // The limit's flag decides, not the number in the field, so a limit that is off shows "-"
    // whatever the field holds.
    if (IsSizeLimit(column.datum))
        return r.IsLimitSet(SizeLimitOf(column.datum))
                   ? value(SizeLimitField(r, column.datum))
                   : std::string(kNotInForce);
    const float* field = ValueField(r, column.datum);
    if (!field) return {};
    return column.unit ? value(*field) : plain(*field);
}

void TDesignDetailsTable::AddChoices(int row, int column, TChoiceList& list) {
    const TDetailColumn* c = ColumnAt(column);
    if (!c || !c->choices || !IsAS4100Layout(GetDesignCode(Model()))) return;
    const TCodeDispatch dispatch = Dispatch();
    const std::string other = GetStrMenuText(texts::ReportTexts::Other);
    switch (c->datum) {
        case D::Section:
            if (!AddEntrySectionGroup(Model(), Context().Sections(), row, list))
                list.Add(GetStrMenuText(texts::General::None));
            break;
        case D::Standard:
            // A grade number is the standard times 100 plus the grade within it, so s * 100 names
            // the standard alone.
            for (int s = 1; s <= dispatch.GetDesignCodeOptionCount(); ++s)
                list.Add(dispatch.GetSteelStandardName(s * 100));
            list.Add(other);
            break;
        case D::Grade: {
            // For grade 203 this is standard 2, and the list offers grades 201, 202 and so on.
            const int s = TDesignEntries(Model()).CopyRecord(Context().Sections(), row).SteelGrade / 100;
            for (int g = 1; g <= dispatch.GetSteelGradeCount(s); ++g) list.Add(dispatch.GetSteelGradeName(s * 100 + g));
            list.Add(other);
            break;
        }
        case D::Fabrication:
            for (int f = 1; f <= kFabricationClasses; ++f) list.Add(GetStrMenuText(lists::FabricationNames, f));
            break;
        case D::LoadHeight:
            // The order matters: StoreDatum writes the position picked, 1 or 2, straight into
            // LoadPosition.
            list.Add(GetStrMenuText(texts::FabricationNames::ShearCentre));
            list.Add(GetStrMenuText(texts::FabricationNames::TopFlange));
            break;
        case D::NetAreaFactor:
            // A picked factor is stored by its text, read back as a number like a typed one, and
            // not by its position in the list.
            for (double kt : kCorrectionFactors) list.Add(FormatReal(kt, 2, 1));
            break;
        default: break;
    }
}

void TDesignDetailsTable::StoreLabel(int row, const std::string& text) {
    const int id = EntryIdAt(Model(), row);
    // The limit depends on the entry. A label that is too long is warned about and leaves the old
    // one in place.
    if (static_cast<int>(text.size()) > EntryLabelLimit(id)) {
        Context().Warn(texts::Labels::LabelTooLong, std::to_string(EntryLabelLimit(id)));
        return;
    }
    // When the label is not taken, nothing is reported, so the edit leaves no change behind.
    if (!SetEntryLabel(Model(), id, text, false)) return;
    // A label is saved with the model: without the mark the edit could be lost unasked.
    Context().ModelChanged(TSheetChange::Attributes);
    if (Context().MemberLabelsShown()) Context().RedrawModelViews();
}

double TDesignDetailsTable::ReadValue(const TDetailColumn& column, const std::string& text) const {
    const double typed = ReadNumber(text, 0);
    // NaN stands for a text that was not accepted; it is passed on before any conversion, and
    // StoreDatum tests for it before writing to the record.
    if (std::isnan(typed)) return typed;
    return column.unit ? FromUserUnits(typed, column.unit) : typed;
}

void TDesignDetailsTable::FindGrade(TDesignRecord& record) const {
    const TCodeDispatch dispatch = Dispatch();
    // Stays 0 when no search supplies a grade, and 0 is then what the record gets.
    int grade = 0;
    if (IsAS4100Layout(GetDesignCode(Model()))) {
        // The row's own standard first, then every standard in turn.
        if (!dispatch.FindSteelGrade(record.Fy, record.Fu, grade, record.SteelGrade / 100))
            dispatch.FindSteelGrade(record.Fy, record.Fu, grade, 0);
    } else {
        dispatch.FindSteelGrade(record.Fy, record.Fu, grade, 0);
    }
    record.SteelGrade = static_cast<int16_t>(grade);
}

void TDesignDetailsTable::StoreDataCell(int row, int column, TCellData& cell) {
    const TDetailColumn* c = ColumnAt(column);
    if (!c) return;
    // The label is not part of the design record, so it takes its own path with its own change
    // report.
    if (c->datum == D::Label) {
        StoreLabel(row, cell.Text);
        return;
    }
    if (column < kFirstDesignColumn) return;
    // The edit works on a copy: a refused text leaves the record as it was.
    TDesignRecord edited = TDesignEntries(Model()).CopyRecord(Context().Sections(), row);
    if (!StoreDatum(*c, cell, edited)) return;
    // The stored record is asked for only once the datum was accepted; a refused text returns
    // before this point.
    TDesignRecord* record = Model().DesignData.EntryRecord(Context().Sections(), row);
    if (!record) return;
    *record = std::move(edited);
    Context().ModelChanged(TSheetChange::Attributes);
    // A design datum changes what the last check found; the size limits only pick sections.
    if (!IsSizeLimit(c->datum)) Dispatch().ClearDesignResults(row, 0);
    // The whole row is redrawn because one datum can change others: a grade sets the strengths,
    // and a hole count sets the height.
    cell.RedrawRow();
}

// Puts one cell into the record copy and answers whether it was accepted. On false the caller
// throws the copy away, so nothing of a refused cell reaches the model.
bool TDesignDetailsTable::StoreDatum(const TDetailColumn& column, TCellData& cell, TDesignRecord& r) {
    const int code = GetDesignCode(Model());
    const TCodeDispatch dispatch = Dispatch();
    const TDetail datum = column.datum;
    // Grades and fabrications are picked or named; a name of nothing is refused.
    switch (datum) {
        case D::Standard:
        case D::Grade: {
            // The value is a position in the choice list counted from 1; below that nothing was
            // picked.
            if (cell.Value < 1) {
                Context().Beep();
                return false;
            }
            // Picking standard 2 gives 201, its first grade. Picking grade 3 in a row that holds
            // 201 keeps the standard: 201 / 100 * 100 + 3 = 203.
            r.SteelGrade = static_cast<int16_t>(datum == D::Standard ? cell.Value * 100 + 1
                                                                     : (r.SteelGrade / 100) * 100 + cell.Value);
            double fy = 0.0, fu = 0.0;
            dispatch.GetSteelGrade(r.SteelGrade, fy, fu);
            // The grade has one yield stress, so web and flange both take it, and Fy stays the
            // lower of the two.
            r.Fy = r.FyWeb = r.FyFlange = static_cast<float>(fy);
            r.Fu = static_cast<float>(fu);
            return true;
        }
        case D::GradeName: {
            int grade = 0;
            double fy = 0.0, fu = 0.0;
            // Both the name and its strengths must be found before the record is touched.
            if (!dispatch.FindSteelGradeByName(cell.Text, grade) || !dispatch.GetSteelGrade(grade, fy, fu)) {
                Context().Beep();
                return false;
            }
            r.SteelGrade = static_cast<int16_t>(grade);
            r.Fy = static_cast<float>(fy);
            r.Fu = static_cast<float>(fu);
            return true;
        }
        case D::Fabrication: {
            int fabrication = 0;
            if (IsAS4100Layout(code)) {
                // The AS4100 layout looks the name up among its fabrication classes. The other
                // codes know two names only, welded stored as 4 and rolled as 2; anything else
                // leaves 0 and is refused below.
                if (!FabricationFromName(code, cell.Text, fabrication)) fabrication = 0;
            } else if (cell.Text == GetStrMenuText(texts::FabricationKinds::Welded)) {
                fabrication = kWeldedFabrication;
            } else if (cell.Text == GetStrMenuText(texts::FabricationKinds::Rolled)) {
                fabrication = kRolledFabrication;
            }
            if (fabrication < 1) {
                Context().Beep();
                return false;
            }
            r.Fabrication = static_cast<uint8_t>(fabrication);
            return true;
        }
        case D::LoadHeight:
            if (cell.Value < 1 || cell.Value > 2) {
                Context().Beep();
                return false;
            }
            r.LoadPosition = static_cast<int16_t>(cell.Value);
            return true;
        default: break;
    }
    if (IsSizeLimit(datum)) {
        const int limit = SizeLimitOf(datum);
        // Tested before the text is read as a number, since "-" is an instruction here. Any number
        // accepted below switches the limit on as it is stored.
        if (cell.Text == kNotInForce) {
            r.SetLimit(limit, false);
            return true;
        }
        const double v = ReadValue(column, cell.Text);
        if (std::isnan(v)) return false;
        r.SetLimit(limit, true);
        SizeLimitField(r, datum) = static_cast<float>(v);
        return true;
    }
    if (datum == D::WebHoleCount || datum == D::FlangeHoleCount) {
        // A count is rounded to the nearest whole number, so 2.6 is stored as 3.
        const double n = ReadNumber(cell.Text, 0);
        if (std::isnan(n)) return false;
        (datum == D::WebHoleCount ? r.WebHoleCount : r.FlangeHoleCount) = static_cast<int16_t>(std::lround(n));
        RecomputeHoleHeight(r, IsWebHole(datum));
        return true;
    }
    const double v = ReadValue(column, cell.Text);
    if (std::isnan(v)) return false;
    // The typed height is stored with its own sign; above 0 it takes the place of count and
    // diameter until one of them is stored again.
    if (datum == D::WebHoleHeight || datum == D::FlangeHoleHeight) {
        (datum == D::WebHoleHeight ? r.WebHoleHeight : r.FlangeHoleHeight) = static_cast<float>(v);
        return true;
    }
    float* field = ValueField(r, datum);
    if (!field) return false;
    // Compared while the field still holds the old length: retyping the same length does not mark
    // it as the user's, and a different one does. After the assignment below the two would agree
    // and the flag would not be set.
    if (const uint8_t flag = LengthFlagOf(datum); flag && !NearlyEqual4(v, *field)) r.LengthFlags |= flag;
    if (IsMomentCoefficient(datum)) {
        // Stored negative: the user's own coefficient; 0 hands it back to the program.
        *field = StoredMomentCoefficient(v);
        return true;
    }
    *field = static_cast<float>(v);
    // Of the two kinds only diameters get this far; counts have returned above.
    if (IsHoleCountOrDiameter(datum)) RecomputeHoleHeight(r, IsWebHole(datum));
    // The weaker part governs: 300 in the web and 280 in the flange give 280. This must come
    // before FindGrade, which searches by Fy and Fu.
    if (datum == D::FyWeb || datum == D::FyFlange) r.Fy = std::min(r.FyWeb, r.FyFlange);
    const bool strength = datum == D::FyWeb || datum == D::FyFlange || datum == D::Fy || datum == D::Fu;
    // A typed strength may no longer match the grade held, so the grade is looked up again; the
    // user-defined code keeps its grade number as it is.
    if (strength && code != DesignCode::User) FindGrade(r);
    return true;
}

}  // namespace bw
