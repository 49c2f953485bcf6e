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
const char* const kNoUnit = " ";
const char* const kPercent = "%";

constexpr int kBestSectionColumn = 5, kGoverningColumn = 6, kConstraintsColumn = 7, kOverallColumn = 8;
constexpr int kEntryColumns = 3;
// Efficiency texts.
constexpr int kGoverningHint = 1, kAllPassed = 2, kFailed = 3, kIncomplete = 4;
// An efficiency above this fails.
constexpr int kFullEfficiency = 100;

bool IsAS4100Layout(int code) { return code == DesignCode::AS4100 || code == DesignCode::NZS3404; }

// The efficiency sheet's heading list of a code; 0 for a code without a layout.
int EfficiencyList(int code) {
    if (IsAS4100Layout(code)) return lists::AS4100EfficiencyColumns;
    switch (code) {
        case DesignCode::AIJ: return lists::AijCheckKinds;
        case DesignCode::ASD: return lists::AsdCheckKinds;
        case DesignCode::User: return lists::UserCodeKinds;
        default: return 0;
    }
}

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

struct TCapacityColumn {
    int item;  // the heading in the capacity list
    int unit = 0;
    int unitItem = 0;  // a fixed unit line instead
    TCapacityForm form = TCapacityForm::Unit;
    bool centred = false;
};

// The capacity factor the sheet shows the AS4100 capacities with.
constexpr double kPhi = 0.9;

struct TAS4100Capacity {
    TCapacityColumn column;
    // NaN: the value does not exist.
    double (*value)(const TAS4100Capacities&, const TDesignRecord&);
};

constexpr TAS4100Capacity kAS4100Capacities[] = {
    {{3, kMomentUnits, 0, TCapacityForm::Unit, true}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Msx; }},
    {{4, kMomentUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Msy; }},
    // Without a stored moment modification factor there is nothing to divide by.
    {{5, kMomentUnits},
     [](const TAS4100Capacities& c, const TDesignRecord&) { return c.alphaM != 0 ? kPhi * c.Mbx / c.alphaM : NAN; }},
    {{6, kForceUnits, 0, TCapacityForm::Unit, true}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Vvx; }},
    {{7, kForceUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Vvy; }},
    {{8, kForceUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Nt; }},
    {{9, kForceUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Ns; }},
    {{10, kForceUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Ncx; }},
    {{11, kForceUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Ncy; }},
    {{12, kMomentUnits, 0, TCapacityForm::Unit, true}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Mrx; }},
    {{13, kMomentUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Mry; }},
    {{14, kMomentUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Mix; }},
    {{15, kMomentUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Miy; }},
    {{16, kMomentUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return kPhi * c.Mox; }},
    {{17, kForceUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return double(c.Nomx); }},
    {{18, kForceUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return double(c.Nomy); }},
    {{19, kStressUnits}, [](const TAS4100Capacities&, const TDesignRecord& r) { return double(r.FyFlange); }},
    {{20, kStressUnits}, [](const TAS4100Capacities&, const TDesignRecord& r) { return double(r.FyWeb); }},
    {{21, 0, 22, TCapacityForm::Plain}, [](const TAS4100Capacities& c, const TDesignRecord&) { return double(c.kf); }},
    {{23, 0, 24, TCapacityForm::SectionClass}, [](const TAS4100Capacities& c, const TDesignRecord&) { return double(c.classX); }},
    {{25, kSectionModulusUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return double(c.Zex[0]); }},
    {{26, 0, 24, TCapacityForm::SectionClass}, [](const TAS4100Capacities& c, const TDesignRecord&) { return double(c.classY); }},
    {{27, kSectionModulusUnits}, [](const TAS4100Capacities& c, const TDesignRecord&) { return double(c.Zey[0]); }},
};

constexpr int kAS4100CapacityWidth = 70, kStressCapacityWidth = 60;

constexpr TCapacityColumn kAijCapacities[] = {
    {31, kStressUnits}, {32, kStressUnits}, {33, kStressUnits}, {34, kStressUnits}, {35, kStressUnits},
    {36, 0, 0, TCapacityForm::Plain}, {37, 0, 0, TCapacityForm::Plain},
};

constexpr TCapacityColumn kAsdCapacities[] = {
    {38, kStressUnits}, {39, kStressUnits}, {40, kStressUnits}, {41, kStressUnits},
    {42, kStressUnits}, {43, kStressUnits}, {44, kStressUnits}, {45, kStressUnits},
};

constexpr TCapacityColumn kUserCapacities[] = {{31, kStressUnits}};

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
    TCodeChecker& checker = checkers.For(code);
    if (auto* as4100 = dynamic_cast<TAS4100Checker*>(&checker)) {
        const TAS4100Capacities* c = as4100->Capacities(k);
        if (!c || i >= static_cast<int>(std::size(kAS4100Capacities))) return std::nullopt;
        return kAS4100Capacities[i].value(*c, record);
    }
    if (auto* aij = dynamic_cast<aij::TAijChecker*>(&checker)) {
        const aij::TAijMemberValues* v = aij->Store().At(k);
        if (!v) return std::nullopt;
        const float values[] = {v->F, v->ft, v->fs, v->fc, v->fb, v->lambda, v->Lambda};
        if (i >= static_cast<int>(std::size(values))) return std::nullopt;
        return values[i];
    }
    if (const AllowableStresses* s = AsdAllowableStressesOf(checker, k)) {
        const float values[] = {s->FbxTension, s->FbxCompression, s->FbyTension, s->FbyCompression,
                                s->FtGross,    s->FtNet,          s->Fv,         s->Fa};
        if (i >= static_cast<int>(std::size(values))) return std::nullopt;
        return values[i];
    }
    // The user-defined code keeps no stresses per entry.
    return std::nullopt;
}

std::string SectionClassLetter(int sectionClass) {
    constexpr int kCompact = 28, kNoncompact = 29, kSlender = 30;
    const int item = sectionClass == 1 ? kCompact : sectionClass == 2 ? kNoncompact : kSlender;
    return GetStrMenuText(lists::CapacityColumns, item);
}

}  // namespace

// ---- both sheets

int TDesignResultTable::Code() const { return GetDesignCode(source_.model); }

int TDesignResultTable::GetRowCount() { return source_.model.DesignEntries.Count(); }

TRecordShow TDesignResultTable::EntryShow(int row) const {
    const TClipping clipping = source_.clipping ? source_.clipping() : TClipping{};
    return DesignEntryShow(source_.model, row, [&](int m) {
        return IsMemberVisible(source_.model, clipping, m)         ? TRecordShow::Normal
               : IsMemberDrawn(source_.model, clipping, m) != 0 ? TRecordShow::Dimmed
                                                                 : TRecordShow::Hidden;
    });
}

int TDesignResultTable::GetRowState(int row, TRowInfo& info) {
    info.Shown = EntryShow(row) != TRecordShow::Hidden ? 1 : 0;
    return 1;
}

void TDesignResultTable::FollowCode(TGridCore& grid) {
    if (Code() != builtCode_) BuildColumns(grid);
}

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
    builtCode_ = code;
    grid.Columns().RemoveAllColumns();
    const int list = EfficiencyList(code);
    if (list != 0) {
        const bool as4100 = IsAS4100Layout(code);
        constexpr int kWidths[] = {60, 60, 60, 80, 80, 80, 70, 80};
        for (int c = 1; c <= kOverallColumn; ++c) {
            const TColumnAlign align = c == kGoverningColumn || (c == kOverallColumn && as4100) ? TColumnAlign::Right
                                                                                               : TColumnAlign::Centre;
            AddColumn(grid, GetStrMenuText(list, c), c == kOverallColumn ? kPercent : kNoUnit, align, -kWidths[c - 1]);
        }
        const TCodeChecker& checker = checkers_.For(code);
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
    SetCellEnabled(cell, EntryShow(row) == TRecordShow::Normal);
    if (EntryCell(row, column, cell.Text)) return;
    const TDesignRecord r = TDesignEntries(model).CopyRecord(source_.sections, row);
    const int staticCases = model.LoadCases.Count();
    const auto caseName = [&](int k, std::string& name) {
        int subKind = 0, index = 0;
        if (!r.GetGoverningCase(k, staticCases, subKind, index)) return false;
        name = GetResultKeyName(model, ResultKey{0, subKind, index}, false);
        return true;
    };
    switch (column) {
        case 4: cell.Text = EntrySectionName(model, source_.sections, row); return;
        case kBestSectionColumn:
            cell.Text = TestBit32(r.DesignFlags, 0) && source_.sections.IsValidSection(r.BestSection.group, r.BestSection.section)
                            ? SectionName(source_.sections, r.BestSection)
                            : kNoValue;
            return;
        case kGoverningColumn:
            if (!caseName(0, cell.Text)) cell.Text = kNoValue;
            return;
        case kConstraintsColumn:
            cell.SetBackColour(kLightGrey);
            // A check that failed without recording anything left its cases out: not checked.
            if (!TestBit32(r.CheckedConstraints, 0) || (r.CheckFailed != 0 && !TestBit32(r.RecordedChecks, 0)))
                cell.Text = kNoValue;
            else if (TestBit32(r.PassedConstraints, 0)) cell.Text = GetStrMenuText(lists::EfficiencyTexts, kAllPassed);
            else {
                cell.Text = std::to_string(r.CountFailedConstraints()) + " " + GetStrMenuText(lists::EfficiencyTexts, kFailed);
                cell.SetTextColour(kRed);
            }
            return;
        default: break;
    }
    const int k = column - kOverallColumn;
    if (k < 0 || k > checkers_.For(Code()).CheckKindCount() || EfficiencyList(Code()) == 0) return;
    if (k == 0) cell.SetBackColour(kLightGrey);
    if (!TestBit32(r.RecordedChecks, k)) {
        cell.Text = kNoValue;
        return;
    }
    const int efficiency = r.Efficiency[static_cast<size_t>(k)];
    cell.Text = IsUnworkedPercent(efficiency) ? GetStrMenuText(lists::EfficiencyTexts, kIncomplete)
                                              : std::to_string(efficiency);
    if (efficiency > kFullEfficiency) cell.SetTextColour(kRed);
    std::string name;
    if (caseName(k, name)) cell.TipText = GetStrMenuText(lists::EfficiencyTexts, kGoverningHint) + name;
}

// ---- Member Capacities

void TMemberCapacitiesTable::BuildColumns(TGridCore& grid) {
    const int code = Code();
    builtCode_ = code;
    grid.Columns().RemoveAllColumns();
    const std::vector<TCapacityColumn> columns = CapacityColumns(code);
    if (!columns.empty()) {
        for (int c = 1; c <= kEntryColumns; ++c)
            AddColumn(grid, GetStrMenuText(lists::AS4100EfficiencyColumns, c), kNoUnit, TColumnAlign::Centre, -60);
        AddColumn(grid, GetStrMenuText(lists::CapacityColumns, 1), GetStrMenuText(lists::CapacityColumns, 2),
                  TColumnAlign::Centre, -80);
        const int width = IsAS4100Layout(code) ? kAS4100CapacityWidth : kStressCapacityWidth;
        for (const TCapacityColumn& c : columns) {
            const std::string unit = c.unit ? UnitText(c.unit)
                                     : c.unitItem ? GetStrMenuText(lists::CapacityColumns, c.unitItem)
                                                  : std::string();
            AddColumn(grid, GetStrMenuText(lists::CapacityColumns, c.item), unit,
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
    if (column == kEntryColumns + 1) {
        if (source_.sections.IsValidSection(r.DesignSection.group, r.DesignSection.section))
            cell.Text = SectionName(source_.sections, r.DesignSection);
        return;
    }
    const std::vector<TCapacityColumn> columns = CapacityColumns(code);
    const int i = column - kEntryColumns - 2;
    if (i < 0 || i >= static_cast<int>(columns.size())) return;
    const std::optional<double> value = StoredCapacity(checkers_, code, row, i, r);
    if (!value || std::isnan(*value)) {
        cell.Text = kNoValue;
        return;
    }
    switch (columns[static_cast<size_t>(i)].form) {
        case TCapacityForm::Unit: cell.Text = FormatInUserUnits(*value, columns[static_cast<size_t>(i)].unit, source_.numbers); break;
        case TCapacityForm::Plain: cell.Text = FormatReal(*value, source_.numbers); break;
        case TCapacityForm::SectionClass: cell.Text = SectionClassLetter(static_cast<int>(*value)); break;
    }
}

}  // namespace bw
