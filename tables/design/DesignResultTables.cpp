/*
 * Lays out and fills two read-only sheets with one row per design entry. BuildColumns makes the
 * columns of the model's design code and notes that code in builtCode_, which FollowCode compares
 * to decide on a rebuild. GetCellStyle works back from the column number to the same layout, so
 * the order in which columns are added and the order in which values are looked up must agree. The
 * efficiency cells come from a copy of the entry's design record, the capacity cells mostly from
 * the store of the code's checker through StoredCapacity.
 */
#include "tables/design/DesignResultTables.h"

#include <cmath>
#include <optional>
#include <span>

#include "core/numbers/NumberFormat.h"
#include "core/numbers/UtilisationPercent.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "design/DesignCode.h"
#include "design/codes/CodeCheckers.h"
#include "design/codes/aij/AijChecker.h"
#include "design/codes/as4100/AS4100Checker.h"
#include "design/codes/asd/AsdChecker.h"
#include "tables/design/DesignEntryCells.h"
#include "model/design/DesignData.h"
#include "model/design/DesignEntries.h"
#include "model/queries/DesignEntryQueries.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"
#include "tables/grid/GridCore.h"
#include "results/ResultKeyNames.h"
#include "views/ViewPoints.h"

namespace bw {

namespace {

constexpr TColour16 kRed{0xFFFF, 0, 0, 0};
constexpr TColour16 kLightGrey{0xDFFF, 0xDFFF, 0xDFFF, 0};
const char* const kNoValue = "-";
// A blank is not an empty string: TBrowserData::HeaderLineCount counts a column with it as having
// a second heading line.
const char* const kNoUnit = " ";
const char* const kPercent = "%";

// Column numbers count from 1. Check kind k stands in column kOverallColumn + k, so kind 0, the
// overall efficiency, is column 8 and kind 1 is column 9.
constexpr int kBestSectionColumn = 5, kGoverningColumn = 6, kConstraintsColumn = 7, kOverallColumn = 8;
// The columns EntryCell answers. In Member Capacities the section follows in column 4, and
// capacity i (from 0) stands in column i + 5.
constexpr int kEntryColumns = 3;
// An efficiency above this fails.
constexpr int kFullEfficiency = 100;

bool IsAS4100Layout(int code) { return code == DesignCode::AS4100 || code == DesignCode::NZS3404; }

// The efficiency sheet's heading list of a code; 0 for a code without a layout.
int EfficiencyList(int code) {
    // Items 1 to 8 of a list head the fixed columns. For the codes in the switch the items from 9
    // on head the check kinds, while the AS4100 layout asks the checker for those texts.
    if (IsAS4100Layout(code)) return lists::AS4100EfficiencyColumns;
    switch (code) {
        case DesignCode::AIJ: return lists::AijCheckKinds;
        case DesignCode::ASD: return lists::AsdCheckKinds;
        case DesignCode::User: return lists::UserCodeKinds;
        default: return 0;
    }
}

// The sign of the width is passed on as given: callers hand in a negative one except where a
// column is to keep a fixed width.
void AddColumn(TGridCore& grid, const std::string& title, const std::string& second, TColumnAlign align, int width) {
    TColumnInfo info;
    info.Title = title;
    info.SecondLine = second;
    info.Alignment = static_cast<int>(align);
    info.Width = width;
    info.ReadOnly = 1;
    grid.Columns().AddColumn(info);
}

// ---- Member Capacities

// How a capacity column writes its value: in a unit kind, as a plain number, or as the
// letter of a section class.
enum class TCapacityForm { Unit, Plain, SectionClass };

// A unit of 0 means no unit kind. The second heading line then comes from unitHeading if its item
// is set, and is empty otherwise; a unit kind takes precedence over unitHeading.
struct TCapacityColumn {
    TTextId heading;
    int unit = 0;
    TTextId unitHeading{};  // a fixed unit line instead
    TCapacityForm form = TCapacityForm::Unit;
    bool centred = false;
};

// The capacity factor the sheet shows the AS4100 capacities with.
constexpr double kPhi = 0.9;

// Heading and value sit in one row, so the two cannot get out of step when a column is moved. The
// functions capture nothing, which lets them be plain pointers in a constexpr table.
struct TAS4100Capacity {
    TCapacityColumn column;
    // NaN: the value does not exist.
    double (*value)(const TAS4100Capacities&, const TDesignRecord&);
};

namespace heading = texts::CapacityColumns;

// Row i is both column i + 5 of the sheet and index i in StoredCapacity. The strengths take the
// factor here, not in the checker's store: a stored Msx of 100 gives 90 before the units are
// applied. Nomx, Nomy, the yield stresses, kf, the classes and the moduli go out as stored.
constexpr TAS4100Capacity kAS4100Capacities[] = {
    {{heading::PhiMsx, kMomentUnits, {}, TCapacityForm::Unit, true},
     [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Msx; }},
    {{heading::PhiMsy, kMomentUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Msy; }},
    // Without a stored moment modification factor there is nothing to divide by.
    {{heading::PhiMbx, kMomentUnits},
     [](const TAS4100Capacities& c, const TDesignRecord&) { return c.alphaM != 0 ? kPhi * c.Mbx / c.alphaM : NAN; }},
    {{heading::PhiVvx, kForceUnits, {}, TCapacityForm::Unit, true},
     [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Vvx; }},
    {{heading::PhiVvy, kForceUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Vvy; }},
    {{heading::PhiPt, kForceUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Nt; }},
    {{heading::PhiPs, kForceUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Ns; }},
    {{heading::PhiPcx, kForceUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Ncx; }},
    {{heading::PhiPcy, kForceUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Ncy; }},
    {{heading::PhiMrx, kMomentUnits, {}, TCapacityForm::Unit, true},
     [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Mrx; }},
    {{heading::PhiMry, kMomentUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Mry; }},
    {{heading::PhiMix, kMomentUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Mix; }},
    {{heading::PhiMiy, kMomentUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Miy; }},
    {{heading::PhiMox, kMomentUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Mox; }},
    {{heading::Nomx, kForceUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return double(c.Nomx); }},
    {{heading::Nomy, kForceUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return double(c.Nomy); }},
    {{heading::Fyf, kStressUnits}, [](const TAS4100Capacities&, const TDesignRecord& r) { return double(r.FyFlange); }},
    {{heading::Fyw, kStressUnits}, [](const TAS4100Capacities&, const TDesignRecord& r) { return double(r.FyWeb); }},
    {{heading::FormFactor, 0, heading::Kf, TCapacityForm::Plain},
     [](const TAS4100Capacities& c, const TDesignRecord&) { return double(c.kf); }},
    {{heading::XAxis, 0, heading::SectionClass, TCapacityForm::SectionClass},
     [](const TAS4100Capacities& c, const TDesignRecord&) { return double(c.classX); }},
    {{heading::Zex, kSectionModulusUnits},
     [](const TAS4100Capacities& c, const TDesignRecord&) { return double(c.Zex[0]); }},
    {{heading::YAxis, 0, heading::SectionClass, TCapacityForm::SectionClass},
     [](const TAS4100Capacities& c, const TDesignRecord&) { return double(c.classY); }},
    {{heading::Zey, kSectionModulusUnits},
     [](const TAS4100Capacities& c, const TDesignRecord&) { return double(c.Zey[0]); }},
};

constexpr int kAS4100CapacityWidth = 70, kStressCapacityWidth = 60;

// Headings and units only. The values are in an array in StoredCapacity, which must list the same
// seven in the same order.
constexpr TCapacityColumn kAijCapacities[] = {
    {heading::F, kStressUnits},  {heading::Ft, kStressUnits}, {heading::Fs, kStressUnits},
    {heading::Fc, kStressUnits}, {heading::Fb, kStressUnits}, {heading::Lambda, 0, {}, TCapacityForm::Plain},
    {heading::BigLambda, 0, {}, TCapacityForm::Plain},
};

// Paired by position with the eight values of the last array in StoredCapacity; a column added
// here needs its value added there at the same place.
constexpr TCapacityColumn kAsdCapacities[] = {
    {heading::Fbxt, kStressUnits}, {heading::Fbxc, kStressUnits},    {heading::Fbyt, kStressUnits},
    {heading::Fbyc, kStressUnits}, {heading::FtGross, kStressUnits}, {heading::FtNet, kStressUnits},
    {heading::Fv, kStressUnits},   {heading::Fa, kStressUnits},
};

// StoredCapacity has no branch for this code, so the one column shows "-".
constexpr TCapacityColumn kUserCapacities[] = {{heading::F, kStressUnits}};

// The capacity columns of a code after the first four; empty for a code without a layout.
std::vector<TCapacityColumn> CapacityColumns(int code) {
    if (IsAS4100Layout(code)) {
        std::vector<TCapacityColumn> columns;
        for (const TAS4100Capacity& c : kAS4100Capacities) columns.push_back(c.column);
        return columns;
    }
    switch (code) {
        case DesignCode::AIJ: return {std::begin(kAijCapacities), std::end(kAijCapacities)};
        case DesignCode::ASD: return {std::begin(kAsdCapacities), std::end(kAsdCapacities)};
        case DesignCode::User: return {std::begin(kUserCapacities), std::end(kUserCapacities)};
        default: return {};
    }
}

// Value i (from 0) of the capacity columns that the code's checker holds for entry k.
std::optional<double> StoredCapacity(TCodeCheckers& checkers, int code, int k, int i, const TDesignRecord& record) {
    // The code number only finds the checker; the checker's own type then picks the store. nullopt
    // stands both for an entry without stored values and for an index past the layout, and the
    // sheet shows "-" for either.
    TCodeChecker& checker = checkers.For(code);
    if (auto* as4100 = dynamic_cast<TAS4100Checker*>(&checker)) {
        const TAS4100Capacities* c = as4100->Capacities(k);
        if (!c || i >= static_cast<int>(std::size(kAS4100Capacities))) return std::nullopt;
        return kAS4100Capacities[i].value(*c, record);
    }
    if (auto* aij = dynamic_cast<aij::TAijChecker*>(&checker)) {
        const aij::TAijMemberValues* v = aij->Store().At(k);
        if (!v) return std::nullopt;
        // In the order of kAijCapacities: i = 5 is lambda, i = 6 is Lambda.
        const float values[] = {v->F, v->ft, v->fs, v->fc, v->fb, v->lambda, v->Lambda};
        if (i >= static_cast<int>(std::size(values))) return std::nullopt;
        return values[i];
    }
    if (const AllowableStresses* s = AsdAllowableStressesOf(checker, k)) {
        // In the order of kAsdCapacities: i = 1 is FbxCompression under Fbxc, i = 4 is FtGross.
        const float values[] = {s->FbxTension, s->FbxCompression, s->FbyTension, s->FbyCompression,
                                s->FtGross,    s->FtNet,          s->Fv,         s->Fa};
        if (i >= static_cast<int>(std::size(values))) return std::nullopt;
        return values[i];
    }
    // The user-defined code keeps no stresses per entry.
    return std::nullopt;
}

std::string SectionClassLetter(int sectionClass) {
    // Every number other than 1 and 2, 0 included, gives the slender letter.
    const TTextId letter = sectionClass == 1   ? texts::CapacityColumns::Compact
                           : sectionClass == 2 ? texts::CapacityColumns::Noncompact
                                               : texts::CapacityColumns::Slender;
    return GetStrMenuText(letter);
}

}  // namespace

// ---- both sheets

int TDesignResultTable::Code() const { return GetDesignCode(source_.model); }

int TDesignResultTable::GetRowCount() { return source_.model.DesignEntries.Count(); }

TRecordShow TDesignResultTable::EntryShow(int row) const {
    // Read once per entry, so all its members are judged by the same clipping. Visibility is asked
    // first: a member is Dimmed when it is drawn but fails that test.
    const TClipping clipping = source_.clipping.Current();
    return DesignEntryShow(source_.model, row, [&](int m) {
        return IsMemberVisible(source_.model, clipping, m)         ? TRecordShow::Normal
               : IsMemberDrawn(source_.model, clipping, m) != 0 ? TRecordShow::Dimmed
                                                                 : TRecordShow::Hidden;
    });
}

int TDesignResultTable::GetRowState(int row, TRowInfo& info) {
    // A dimmed entry keeps its row; GetCellStyle disables its cells instead.
    info.Shown = EntryShow(row) != TRecordShow::Hidden ? 1 : 0;
    return 1;
}

void TDesignResultTable::FollowCode(TGridCore& grid) {
    // Both versions of BuildColumns set builtCode_, so calls with an unchanged code cost one
    // comparison.
    if (Code() != builtCode_) BuildColumns(grid);
}

// True tells the caller that the cell is finished. False leaves text untouched, so the caller can
// go on with its own columns.
bool TDesignResultTable::EntryCell(int row, int column, std::string& text) const {
    const TFrameModel& model = source_.model;
    switch (column) {
        case 1: text = GetEntryLabel(model, row, false); return true;
        case 2: text = GetEntryMembersText(model, row); return true;
        case 3: text = EntryLabel(model, EntryIdAt(model, row)); return true;
        default: return false;
    }
}

// ---- Design Efficiency

void TDesignEfficiencyTable::BuildColumns(TGridCore& grid) {
    const int code = Code();
    // Noted for a code without a layout too; otherwise FollowCode would build the empty sheet
    // again at each call.
    builtCode_ = code;
    // Cells are found by column number, so the old columns must be gone before the first new one
    // is added.
    grid.Columns().RemoveAllColumns();
    const int list = EfficiencyList(code);
    if (list != 0) {
        const bool as4100 = IsAS4100Layout(code);
        // Read with c - 1, so there must be one width for each column up to kOverallColumn.
        constexpr int kWidths[] = {60, 60, 60, 80, 80, 80, 70, 80};
        for (int c = 1; c <= kOverallColumn; ++c) {
            const TColumnAlign align = c == kGoverningColumn || (c == kOverallColumn && as4100) ? TColumnAlign::Right
                                                                                               : TColumnAlign::Centre;
            AddColumn(grid, GetStrMenuText(list, c), c == kOverallColumn ? kPercent : kNoUnit, align, -kWidths[c - 1]);
        }
        const TCodeChecker& checker = checkers_.For(code);
        // Kind 0 already has its column, the overall one, so the loop starts at 1. In the heading
        // list kind 1 takes item 1 + 8 = 9, the first after the fixed headings.
        for (int k = 1; k <= checker.CheckKindCount(); ++k) {
            // The limit-state codes' kind names are long: their columns keep a fixed width.
            if (as4100) AddColumn(grid, checker.CheckKindText(k), kPercent, TColumnAlign::Right, 80);
            else AddColumn(grid, GetStrMenuText(list, k + kOverallColumn), kPercent, TColumnAlign::Right, -80);
        }
    }
    grid.RefreshRows(true);
}

void TDesignEfficiencyTable::GetCellStyle(int row, int column, TCellData& cell) {
    if (row < 1 || row > GetRowCount()) return;
    const TFrameModel& model = source_.model;
    // Set before any column is told apart, so that the whole row of a partly shown entry is
    // disabled, its first three columns included.
    SetCellEnabled(cell, EntryShow(row) == TRecordShow::Normal);
    if (EntryCell(row, column, cell.Text)) return;
    const TDesignRecord r = TDesignEntries(model).CopyRecord(source_.sections, row);
    const int staticCases = model.LoadCases.Count();
    // Names the governing case of check kind k, 0 being the overall one. The record needs the
    // number of static cases to work out the sub-kind and index that make up the result key. On
    // false the name is left as it was, and the cell shows "-" or gets no tip.
    const auto caseName = [&](int k, std::string& name) {
        int subKind = 0, index = 0;
        if (!r.GetGoverningCase(k, staticCases, subKind, index)) return false;
        name = GetResultKeyName(model, ResultKey{0, subKind, index}, false);
        return true;
    };
    switch (column) {
        case 4: cell.Text = EntrySectionName(model, source_.sections, row); return;
        case kBestSectionColumn:
            // Both tests are needed: without bit 0 of DesignFlags a section number in the record
            // is not shown, and with it the number must still be one the library has.
            cell.Text = TestBit32(r.DesignFlags, 0) && source_.sections.IsValidSection(r.BestSection.group, r.BestSection.section)
                            ? SectionName(source_.sections, r.BestSection)
                            : kNoValue;
            return;
        case kGoverningColumn:
            if (!caseName(0, cell.Text)) cell.Text = kNoValue;
            return;
        case kConstraintsColumn:
            // The order of the tests matters. Without the checked bit the cell is "-" whatever the
            // passed bit says. With CheckFailed set but bit 0 of RecordedChecks set as well, the
            // constraints are still reported as passed or failed.
            cell.SetBackColour(kLightGrey);
            // A check that failed without recording anything left its cases out: not checked.
            if (!TestBit32(r.CheckedConstraints, 0) || (r.CheckFailed != 0 && !TestBit32(r.RecordedChecks, 0)))
                cell.Text = kNoValue;
            else if (TestBit32(r.PassedConstraints, 0)) cell.Text = GetStrMenuText(texts::EfficiencyTexts::AllPassed);
            else {
                // Three failed constraints give "3", a blank and the menu text, in red.
                cell.Text =
                    std::to_string(r.CountFailedConstraints()) + " " + GetStrMenuText(texts::EfficiencyTexts::Failed);
                cell.SetTextColour(kRed);
            }
            return;
        default: break;
    }
    // Columns 1 to 7 have returned by now, so a negative k can only come from a column number
    // below 1. Column 8 gives k = 0, column 10 gives k = 2.
    const int k = column - kOverallColumn;
    if (k < 0 || k > checkers_.For(Code()).CheckKindCount() || EfficiencyList(Code()) == 0) return;
    // Done before the test for a recorded result, so the overall column is grey even where it
    // shows "-".
    if (k == 0) cell.SetBackColour(kLightGrey);
    // Without the bit for kind k its number in Efficiency is not read, and the cell gets neither
    // red text nor a tip.
    if (!TestBit32(r.RecordedChecks, k)) {
        cell.Text = kNoValue;
        return;
    }
    const int efficiency = r.Efficiency[static_cast<size_t>(k)];
    cell.Text = IsUnworkedPercent(efficiency) ? GetStrMenuText(texts::EfficiencyTexts::Incomplete)
                                              : std::to_string(efficiency);
    // 100 itself keeps the default colour and 101 turns red. The number is tested, not the text,
    // so a cell reading Incomplete turns red too if its number is above 100.
    if (efficiency > kFullEfficiency) cell.SetTextColour(kRed);
    std::string name;
    if (caseName(k, name)) cell.TipText = GetStrMenuText(texts::EfficiencyTexts::GoverningCase) + name;
}

// ---- Member Capacities

void TMemberCapacitiesTable::BuildColumns(TGridCore& grid) {
    const int code = Code();
    builtCode_ = code;
    grid.Columns().RemoveAllColumns();
    // Empty for a code without a layout; the sheet then gets no columns at all, not even those of
    // the entry.
    const std::vector<TCapacityColumn> columns = CapacityColumns(code);
    if (!columns.empty()) {
        // These three headings come from the AS4100 list whatever the code is, since the entry
        // columns are the same for all.
        for (int c = 1; c <= kEntryColumns; ++c)
            AddColumn(grid, GetStrMenuText(lists::AS4100EfficiencyColumns, c), kNoUnit, TColumnAlign::Centre, -60);
        AddColumn(grid, GetStrMenuText(texts::CapacityColumns::Trial), GetStrMenuText(texts::CapacityColumns::Section),
                  TColumnAlign::Centre, -80);
        const int width = IsAS4100Layout(code) ? kAS4100CapacityWidth : kStressCapacityWidth;
        for (const TCapacityColumn& c : columns) {
            // The unit text is fixed when the columns are built, whereas the cells convert at
            // every read, so new units need the columns built again for heading and values to
            // agree.
            const std::string unit = c.unit               ? UnitText(c.unit)
                                     : c.unitHeading.item ? GetStrMenuText(c.unitHeading)
                                                          : std::string();
            AddColumn(grid, GetStrMenuText(c.heading), unit,
                      c.centred ? TColumnAlign::Centre : TColumnAlign::Right, -width);
        }
    }
    grid.RefreshRows(true);
}

void TMemberCapacitiesTable::GetCellStyle(int row, int column, TCellData& cell) {
    if (row < 1 || row > GetRowCount()) return;
    SetCellEnabled(cell, EntryShow(row) == TRecordShow::Normal);
    if (EntryCell(row, column, cell.Text)) return;
    const int code = Code();
    const TDesignRecord r = TDesignEntries(source_.model).CopyRecord(source_.sections, row);
    // The section the record was designed with. Without a valid one the cell text stays as it came
    // in, with no "-".
    if (column == kEntryColumns + 1) {
        if (source_.sections.IsValidSection(r.DesignSection.group, r.DesignSection.section))
            cell.Text = SectionName(source_.sections, r.DesignSection);
        return;
    }
    const std::vector<TCapacityColumn> columns = CapacityColumns(code);
    // Column 5 is the first capacity: 5 - 3 - 2 = 0. A column past the layout leaves the cell
    // without a text.
    const int i = column - kEntryColumns - 2;
    if (i < 0 || i >= static_cast<int>(columns.size())) return;
    const std::optional<double> value = StoredCapacity(checkers_, code, row, i, r);
    // No value means nothing is stored for the entry; NaN means the value itself does not exist,
    // as for the Mbx column when alphaM is 0.
    if (!value || std::isnan(*value)) {
        cell.Text = kNoValue;
        return;
    }
    switch (columns[static_cast<size_t>(i)].form) {
        case TCapacityForm::Unit: cell.Text = FormatInUserUnits(*value, columns[static_cast<size_t>(i)].unit, source_.numbers); break;
        case TCapacityForm::Plain: cell.Text = FormatReal(*value, source_.numbers); break;
        // The class travelled as a double like the other values; a small whole number survives
        // that exactly, so the cast gives it back.
        case TCapacityForm::SectionClass: cell.Text = SectionClassLetter(static_cast<int>(*value)); break;
    }
}

}  // namespace bw
