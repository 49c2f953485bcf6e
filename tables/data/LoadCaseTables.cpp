/*
 * Supplies the text for three sheets about loading: the time-history loads of the current case,
 * the load cases with their combination factors, and the analysis settings of each case. Only the
 * load cases are edited here. Their sheet has two fixed columns followed by one factor column for
 * each case except the last, and RefreshLoadCaseColumns adjusts that number to the model. A factor
 * edit rebuilds the factored cases before it announces the change and discards static results,
 * whereas a new name keeps the results.
 */
#include "tables/data/LoadCaseTables.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/strings/StringHelpers.h"
#include "model/loads/LoadLibrary.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "tables/data/DataColumns.h"
#include "tables/grid/GridCore.h"
#include "results/ResultKeyNames.h"

namespace bw {

namespace {

// ---- Step Load
enum StepColumn { kStepJoint = 1, kStepLabel, kDirection, kStepFactor, kSeries, kSeriesType };

// Every column is given as false, as in kSettingsColumns, so neither sheet offers a cell for
// typing.
constexpr TDataColumn kStepColumns[] = {
    {texts::StepLoadColumns::Joint, nullptr, TColumnAlign::Centre, 60, false},
    {texts::StepLoadColumns::Label, nullptr, TColumnAlign::Centre, 50, false},
    {texts::StepLoadColumns::Direction, nullptr, TColumnAlign::Right, 60, false},
    {texts::StepLoadColumns::Factor, nullptr, TColumnAlign::Right, 60, false},
    {texts::StepLoadColumns::TimeHistorySeries, nullptr, TColumnAlign::Right, 150, false},
    {texts::StepLoadColumns::SeriesType, nullptr, TColumnAlign::Right, 60, false},
};

// ---- Load Cases
enum CaseColumn { kCaseName = 1, kCaseType, kFirstFactor };
constexpr int kCaseNameLength = 31;
constexpr int kFactorColumnWidth = 80;

constexpr TDataColumn kCaseColumns[] = {
    {texts::LoadCasesColumns::LoadCaseName, nullptr, TColumnAlign::Left, 100},
    {texts::LoadCasesColumns::Type, nullptr, TColumnAlign::Left, 70, false},
};

// ---- Analysis Settings
enum SettingsColumn { kSettingsCase = 1, kAnalysis, kOptions, kIncrements, kIterations, kTolerance, kNorm };
constexpr int kToleranceDecimals = 2;

// These three functions fill the slot that other sheets use for unit text, giving the heading a
// second part such as the word for increments. They are functions because the column array is
// constexpr and the text can only be fetched at run time.
std::string IncrementsLine() { return GetStrMenuText(texts::AnalysisSettingsColumns::Increments); }
std::string IterationsLine() { return GetStrMenuText(texts::AnalysisSettingsColumns::Iterations); }
std::string ToleranceLine() { return GetStrMenuText(texts::AnalysisSettingsColumns::Tolerance); }

constexpr TDataColumn kSettingsColumns[] = {
    {texts::AnalysisSettingsColumns::LoadCase, nullptr, TColumnAlign::Left, 100, false},
    {texts::AnalysisSettingsColumns::Analysis, nullptr, TColumnAlign::Right, 80, false},
    {texts::AnalysisSettingsColumns::Options, nullptr, TColumnAlign::Right, 80, false},
    {texts::AnalysisSettingsColumns::Number, IncrementsLine, TColumnAlign::Right, 70, false},
    {texts::AnalysisSettingsColumns::Maximum, IterationsLine, TColumnAlign::Right, 70, false},
    {texts::AnalysisSettingsColumns::Convergence, ToleranceLine, TColumnAlign::Right, 70, false},
    {texts::AnalysisSettingsColumns::Norm, nullptr, TColumnAlign::Right, 70, false},
};

bool ValidCase(const TFrameModel& model, int i) { return i >= 1 && i <= model.LoadCases.Count(); }

// The library number of the series a load refers to; 0 when the library lacks it.
int LibrarySeries(const TLoadLibrary& library, const TTimeHistoryLoad& load) {
    // The first table is asked for only when the library is loaded and has a group. The search
    // goes by the series id and not by the number or name kept in the load, and callers take 0 as
    // missing.
    if (!library.Loaded || library.GroupCount() < 1) return 0;
    std::string name;
    return library.FirstTable().FindSeriesById(load.SeriesId, name);
}

}  // namespace

// ---- Step Load

void TStepLoadTable::AddColumns(TGridCore& grid) { AddDataColumns(grid, kStepColumns); }

int TStepLoadTable::GetRowCount() {
    const ResultKey& key = Context().CurrentKey();
    // The sheet has rows only while a time-history case is the current result, and the index of
    // that result chooses the case. GetCellStyle relies on this: a row that passes its range test
    // also proves that the current index is valid.
    if (key.kind != ResultFamily::TimeHistory) return 0;
    if (key.index < 1 || key.index > Model().TimeHistoryCases.Count()) return 0;
    return Model().TimeHistoryCases.Case(key.index).Loads.Count();
}

void TStepLoadTable::GetCellStyle(int row, int column, TCellData& cell) {
    if (row < 1 || row > GetRowCount()) return;
    const TTimeHistoryLoad& load = Model().TimeHistoryCases.Case(Context().CurrentKey().index).Loads.At(row);
    const TLoadLibrary& library = Context().LoadLibrary();
    const int series = LibrarySeries(library, load);
    const bool validJoint = load.Joint >= 1 && load.Joint <= Model().Joints.Count();
    switch (column) {
        case kStepJoint:
            if (validJoint) cell.Text = Model().Joints.JointText(load.Joint, false);
            break;
        case kStepLabel:
            if (validJoint) cell.Text = Model().Joints.At(load.Joint).Label;
            break;
        case kDirection:
            if (load.Direction >= 1 && load.Direction <= 6)
                cell.Text = GetStrMenuText(lists::StepLoadDirections, load.Direction);
            break;
        case kStepFactor: cell.Text = FormatReal(load.Factor, Numbers()); break;
        case kSeries:
            // A load can keep the name of a series that the library no longer has. The missing
            // text takes precedence over that name, and a load with no series number leaves the
            // cell text alone.
            if (series == 0) cell.Text = GetStrMenuText(texts::LibraryMessages::MissingSeries);
            else if (load.SeriesNumber > 0) cell.Text = load.SeriesName;
            break;
        case kSeriesType:
            // The type is read from the library and not from the load, so it needs a series that
            // was found. A type other than acceleration or force gives no text.
            if (series != 0) {
                const int type = library.FirstTable().Series(series).SeriesType;
                if (type == SeriesType::Acceleration) cell.Text = GetStrMenuText(texts::SeriesTypes::Acceleration);
                else if (type == SeriesType::Force) cell.Text = GetStrMenuText(texts::SeriesTypes::Force);
            }
            break;
        default: break;
    }
}

// ---- Load Cases

void TLoadCasesTable::AddColumns(TGridCore& grid) { AddDataColumns(grid, kCaseColumns); }

int TLoadCasesTable::GetRowCount() { return Model().LoadCases.Count(); }

void TLoadCasesTable::GetCellStyle(int row, int column, TCellData& cell) {
    if (!ValidCase(Model(), row)) return;
    const TLoadCase& loadCase = Model().LoadCases.Case(row);
    bool enabled = true;
    if (column == kCaseName) {
        cell.Text = loadCase.Name;
        enabled = loadCase.CaseType != CaseType::SelfWeight;
    } else if (column == kCaseType) {
        // The names of the case types must have consecutive string numbers in the order of the
        // CaseType values, starting with Ordinary at StaticCase.
        cell.Text = GetStrMenuText(texts::General::StaticCase + (loadCase.CaseType - CaseType::Ordinary));
    } else if (column >= kFirstFactor && column <= Model().LoadCases.Count() + 1) {
        // With 4 cases the factor columns are 3 to 5, for components 1 to 3. In row 3, columns 3
        // and 4 can hold factors if the case is factored, while column 5 is component 3, the case
        // itself, and is unset and disabled.
        const int component = column - kFirstFactor + 1;
        // A combined case combines only the cases listed before it.
        if (!loadCase.IsFactored() || component >= row) {
            cell.Text = kUnsetValueText;
            enabled = false;
        } else {
            // A component that is not included shows 0 and stays enabled, so a factor can be typed
            // to bring it in.
            cell.Text =
                FormatReal(loadCase.IsFactorIncluded(component) ? loadCase.GetFactor(component) : 0.0, Numbers());
        }
    }
    SetCellEnabled(cell, enabled);
}

void TLoadCasesTable::StoreDataCell(int row, int column, TCellData& cell) {
    TLoadCase& loadCase = Model().LoadCases.Case(row);
    if (column == kCaseName) {
        if (loadCase.CaseType != CaseType::SelfWeight) Rename(row, cell.Text);
        return;
    }
    const int component = column - kFirstFactor + 1;
    // This repeats the conditions under which GetCellStyle enables a factor cell, so a factor
    // cannot be stored for an ordinary case, for the case itself or for a later one.
    if (column >= kFirstFactor && loadCase.IsFactored() && component < row) StoreFactor(loadCase, component, cell);
}

void TLoadCasesTable::Rename(int row, const std::string& name) {
    TLoadCase& loadCase = Model().LoadCases.Case(row);
    if (name.empty()) {
        Context().ShowError(0, texts::LibraryMessages::InvalidName, {});
        return;
    }
    // A name of 31 characters is accepted and one of 32 is refused. All tests come before the
    // assignment, so a refused name leaves the case as it was.
    if (CharCount(name) > kCaseNameLength) {
        Context().ShowError(0, texts::General::CaseNameTooLong, {});
        return;
    }
    if (RefuseUnstorableText(TStoredField::Name, StoredItemName(TStoredItem::LoadCase, row), name)) return;
    if (name == loadCase.Name) return;
    loadCase.Name = name;
    // The case menus, the load-case bar and the factor headers follow the loads' change.
    Context().ModelChanged(TSheetChange::Loads);
    // The load window needs redrawing only when the renamed case is the static case it is showing.
    const ResultKey& key = Context().CurrentKey();
    if (key.kind == ResultFamily::Static && key.index == row)
        Context().RedrawLoadWindow();
}

void TLoadCasesTable::StoreFactor(TLoadCase& loadCase, int component, TCellData& cell) {
    // A mistyped factor must not drop the component from the combination.
    const double value = ReadNumber(cell.Text, 0);
    if (std::isnan(value)) return;
    // The message names both the component and the combined case. Stop is set for a refused value
    // only; text that gives no number returns above without it.
    if (RefuseUnstorable(TStoredField::CaseFactor, 1, StoredItemName(TStoredItem::CaseFactor, component, loadCase.Number),
                         value)) {
        cell.Stop = 1;
        return;
    }
    loadCase.SetFactor(component, value);
    // Rebuilding follows SetFactor and precedes the notification, so whoever reacts to the change
    // finds the factored cases already up to date.
    Model().LoadCases.RebuildFactoredCases(false);
    Context().ModelChanged(TSheetChange::Loads);
    Context().DiscardResults(ResultFamily::Static, 1);
}

void RefreshLoadCaseColumns(TGridCore& grid, const TFrameModel& model, bool renaming) {
    const int cases = model.LoadCases.Count();
    // There are cases - 1 factor columns after the two fixed ones, which makes cases + 1 in all: 4
    // cases want 5 columns. With no case the sum would be 1, and the maximum keeps the Type column
    // from being removed.
    const int wanted = std::max(cases + 1, static_cast<int>(kCaseType));
    const int present = grid.GetColumnInfoCount();
    const std::string factor = GetStrMenuText(texts::LoadCasesColumns::Factor);
    // The two fixed columns must already be in the grid, because column 3 is the first for which
    // the case number reaches 1. Columns that exist are kept, so only the added ones get a title
    // here.
    for (int column = present + 1; column <= wanted; ++column) {
        TColumnInfo info;
        info.Title = model.LoadCases.Case(column - kFirstFactor + 1).Name;
        info.SecondLine = factor;
        info.Alignment = static_cast<int>(TColumnAlign::Centre);
        info.Width = kFactorColumnWidth;
        info.Type = TCellType::Edit;
        grid.Columns().AddColumn(info);
    }
    // Surplus columns are taken from the right-hand end, which leaves the numbers of the remaining
    // ones unchanged.
    if (present > wanted) grid.Columns().RemoveColumns(wanted + 1, present);
    grid.RefreshRows(false);
    if (!renaming) return;
    // Existing titles are rewritten only when the caller asks for it. Case k has its heading in
    // column k + 2, and the last case has none because no later case could combine it.
    for (int k = 1; k < cases; ++k)
        grid.Columns().SetColumnTexts(k + kFirstFactor - 1, model.LoadCases.Case(k).Name, factor, {});
}

// ---- Analysis Settings

void TAnalysisSettingsTable::AddColumns(TGridCore& grid) {
    AddDataColumns(grid, kSettingsColumns);
    // Hiding the column instead of leaving it out keeps the later columns at the numbers the enum
    // gives them. It must be added before it can be hidden.
    grid.Columns().SetColumnHidden(kAnalysis, true);
}

int TAnalysisSettingsTable::GetRowCount() { return Model().LoadCases.Count(); }

void TAnalysisSettingsTable::GetCellStyle(int row, int column, TCellData& cell) {
    if (!ValidCase(Model(), row)) return;
    const TAnalysisSettings settings = Model().LoadCases.Case(row).Settings;
    switch (column) {
        case kSettingsCase: cell.Text = GetResultKeyName(Model(), ResultKey{0, 1, row}, false); break;
        case kAnalysis: cell.Text = GetStrMenuText(texts::AnalysisKinds::Nonlinear); break;
        case kOptions: cell.Text = settings.Describe(); break;
        case kIncrements: cell.Text = FormatInteger(settings.Increments); break;
        case kIterations: cell.Text = FormatInteger(settings.MaxIterations); break;
        case kTolerance: cell.Text = FormatReal(settings.Tolerance, kToleranceDecimals, 0); break;
        case kNorm: cell.Text = settings.NormName(); break;
        default: break;
    }
}

}  // namespace bw
