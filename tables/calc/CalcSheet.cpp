/*
 * Keeps the rows of the calculation sheet, changes them for the user's commands and fills in their
 * results. Edits by the user run through the grid inside a named history step, while loading,
 * clearing and evaluation write the row vector directly and then drop the history, or its Result
 * column, that no longer fits. Both the table's own setters and the direct writers call the change
 * listener, which is how the owner learns of a change. After rows are added, removed or replaced,
 * the grid must be refreshed before a cell is selected, and one shared routine does this in the
 * right order.
 */
#include "tables/calc/CalcSheet.h"

#include <algorithm>

#include "core/eval/Evaluator.h"
#include "core/strings/StringLists.h"
#include "platform/MessageBox.h"
#include "resources/StringIds.h"
#include "tables/grid/TextBlock.h"

namespace bw {

namespace {

// Maps a 1-based column to the row's field, or null for another number, which callers must test.
// The pointer lasts only until the row vector is resized.
std::string* CellOf(TCalcRow& row, int column) {
    switch (column) {
        case kEquationColumn: return &row.Equation;
        case kResultColumn: return &row.Result;
        case kCommentColumn: return &row.Comment;
        default: return nullptr;
    }
}

// The CR LF lines of a text, a last line end adding no line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        // Without a further line end this steps beyond the text and ends the loop. An empty line
        // in the middle keeps its place: "1", an empty line and "3" give three entries, so later
        // results stay on their rows.
        start = end + 2;
    }
    return lines;
}

std::string CommaList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// The evaluator's message; for an undefined name also the names that are defined, so that
// a misspelt or missing name is found without leaving the sheet.
std::string FailureMessage(const TSheetResult& result) {
    std::string message = EvaluatorErrorText(result.errorCode, result.undefinedName);
    // Other errors are complete with the evaluator's text; only an undefined name gets the lists
    // of names below.
    if (result.errorCode != kEvalUndefinedName) return message;
    message += "\n";
    if (!result.sheetNames.empty())
        message += "\n" + FormatStrMenuText(texts::CalcSheetTexts::SheetNames, CommaList(result.sheetNames));
    const std::vector<std::string> member = ProgramVariables().Names();
    message += "\n" + (member.empty() ? GetStrMenuText(texts::CalcSheetTexts::NoMemberNames)
                                      : FormatStrMenuText(texts::CalcSheetTexts::MemberNames, CommaList(member)));
    return message;
}

}  // namespace

std::string WithoutLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF: one blank
        // Only a CR directly before an LF is skipped, so a lone CR or LF gives one blank each, and
        // LF followed by CR gives two.
        out += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return out;
}

void TCalcSheetTable::GetCellText(int16_t row, int16_t column, std::string& text, int) {
    text.clear();
    if (row < 1 || row > GetRowCount()) return;
    if (const std::string* cell = CellOf(rows_[row - 1], column)) text = *cell;
}

void TCalcSheetTable::SetCellText(int16_t row, int16_t column, const std::string& text, int) {
    if (row < 1 || row > GetRowCount()) return;
    std::string* cell = CellOf(rows_[row - 1], column);
    // Storing the same text again returns before the listener is called, so an edit that alters
    // nothing reports no change.
    if (!cell || *cell == text) return;
    *cell = text;
    NotifyChanged();
}

bool TCalcSheetTable::InsertRows(int row, int count) {
    // A row one past the last is allowed and appends. The count is compared with the room left,
    // not added to the row count, so a huge count cannot overflow: with 32766 rows, 1 is accepted
    // and 2 is refused.
    if (row < 1 || row > GetRowCount() + 1 || count < 1 || count > kMaxCalcRows - GetRowCount()) return false;
    rows_.insert(rows_.begin() + (row - 1), static_cast<size_t>(count), TCalcRow{});
    NotifyChanged();
    return true;
}

bool TCalcSheetTable::RemoveRows(int row, int count) {
    // The rows from the given one to the end set the limit: in a sheet of 5, row 4 allows 2. A row
    // past the end leaves none and is refused by the same test.
    if (row < 1 || count < 1 || count > GetRowCount() - row + 1) return false;
    rows_.erase(rows_.begin() + (row - 1), rows_.begin() + (row - 1 + count));
    NotifyChanged();
    return true;
}

// The columns must be added in this order, since their positions are the column numbers 1 to 3
// used throughout the sheet.
TCalcSheet::TCalcSheet(TGridCore& grid) : grid_(grid) {
    grid_.AttachTable(&table_, false);
    TColumnInfo equation;
    equation.Title = GetStrMenuText(lists::CalcSheetTexts, kEquationColumn);
    grid_.Columns().AddColumn(equation);
    TColumnInfo result;
    result.Title = GetStrMenuText(lists::CalcSheetTexts, kResultColumn);
    result.Type = TCellType::StaticText;
    result.Alignment = static_cast<int>(TColumnAlign::Right);
    result.ReadOnly = 1;
    grid_.Columns().AddColumn(result);
    TColumnInfo comment;
    comment.Title = GetStrMenuText(lists::CalcSheetTexts, kCommentColumn);
    comment.Alignment = static_cast<int>(TColumnAlign::Centre);
    grid_.Columns().AddColumn(comment);
    table_.Rows().emplace_back();
    RowsChanged(1, kEquationColumn);
    // Only once set up: setting the sheet up is no edit to take back.
    grid_.History().SetEnabled(true);
}

// The grid may outlive the sheet; its history must not.
TCalcSheet::~TCalcSheet() { grid_.History().SetEnabled(false); }

// Clamps the wanted cell into the sheet, so callers may pass a position that a deletion has just
// removed: row 9 of a sheet cut to 6 rows selects row 6.
void TCalcSheet::RowsChanged(int currentRow, int currentColumn) {
    grid_.RefreshRows(true);
    const int rows = RowCount();
    if (rows == 0) {
        grid_.Selection().ClearSelection();
        return;
    }
    grid_.Selection().SelectCell(std::clamp(currentRow, 1, rows),
                                 std::clamp(currentColumn, 1, static_cast<int>(kCalcColumnCount)));
    grid_.Repaints().RedrawAll();
}

void TCalcSheet::ClearSheet() {
    table_.Rows().assign(1, TCalcRow{});
    // Steps recorded for the old rows would be applied to rows that have been replaced.
    grid_.History().Clear();
    table_.NotifyChanged();
    RowsChanged(1, kEquationColumn);
}

void TCalcSheet::ClearResults() {
    WriteResults([this] {
        for (TCalcRow& row : table_.Rows()) row.Result.clear();
    });
}

void TCalcSheet::LoadRows(std::vector<TCalcRow> rows) {
    table_.Rows() = std::move(rows);
    grid_.History().Clear();
    // Loading calls the listener like an edit does, so an owner that tracks changes hears of it
    // too.
    table_.NotifyChanged();
    RowsChanged(1, kEquationColumn);
}

void TCalcSheet::InsertEquationRow(int row) {
    if (RowCount() >= kMaxCalcRows) {
        grid_.Messages().Beep();
        return;
    }
    // A row past the end becomes an append: with 10 rows, 40 turns into 11.
    row = std::clamp(row, 1, RowCount() + 1);
    {
        // The braces end the step before the new row is selected, so the step holds the insertion
        // alone.
        const TGridEditStep step(grid_.History(), texts::GridEditSteps::InsertRow);
        grid_.Cells().InsertTableRows(row, 1);
    }
    RowsChanged(row, kEquationColumn);
}

void TCalcSheet::InsertRowAtCurrent(bool above) {
    // A current row below 1 counts as row 1, which lets Enter work on a sheet without a current
    // cell.
    const int row = std::max(grid_.Selection().CurrentRow(), 1);
    InsertEquationRow(above ? row : row + 1);
}

void TCalcSheet::DeleteSelectedRows() {
    TGridRange range;
    if (!grid_.Selection().GetSelection(range) || RowCount() == 0) return;
    // Read before the removal, which may move the current cell.
    const int currentRow = grid_.Selection().CurrentRow(), currentColumn = grid_.Selection().CurrentColumn();
    TGridCells& cells = grid_.Cells();
    bool emptied = false;
    {
        const TGridEditStep step(grid_.History(), texts::GridEditSteps::DeleteRows);
        if (range.Kind == TRangeKind::Columns || range.Kind == TRangeKind::Table) {
            cells.RemoveTableRows(1, RowCount());
        } else {
            const int top = std::clamp(range.Top, 1, RowCount()), bottom = std::clamp(range.Bottom, 1, RowCount());
            cells.RemoveTableRows(top, bottom - top + 1);
        }
        emptied = RowCount() == 0;
        // The replacement row belongs to the same step as the deletion, so both are taken back
        // together.
        if (emptied) cells.InsertTableRows(1, 1);
    }
    if (emptied) RowsChanged(1, kEquationColumn);
    else RowsChanged(currentRow, currentColumn);
}

bool TCalcSheet::PasteText(const std::string& text) {
    TGridRange range;
    if (!grid_.Selection().GetSelection(range)) return false;
    const TTextBlock block = ReadTextBlock(text);
    const int width = TextBlockWidth(block), height = static_cast<int>(block.size());
    if (width == 0) return false;
    const TGridRange cells = grid_.Selection().AsCellRange(range);
    int left = cells.Left;
    // A full-width block starts at column 1. For others the last column is tested: two fields at
    // column 3 would end at 4 and are refused, and a block wider than three never fits.
    if (width == kCalcColumnCount) left = kEquationColumn;
    else if (left + width - 1 > kCalcColumnCount) {
        grid_.Messages().Beep();
        return false;
    }
    // A block reaching below the sheet gets the rows it needs.
    const int needed = cells.Top + height - 1, oldCount = RowCount();
    if (needed > kMaxCalcRows) {
        grid_.Messages().Beep();
        return false;
    }
    // The rows it adds are part of the paste's step.
    const TGridEditStep step(grid_.History(), texts::GridEditSteps::Paste);
    // Pasting 4 lines at row 9 needs row 12, so a sheet of 10 first gets 2 rows, and the grid is
    // refreshed to know them before they are selected.
    if (needed > oldCount) {
        grid_.Cells().InsertTableRows(oldCount + 1, needed - oldCount);
        grid_.RefreshRows(true);
    }
    // The selection grows to cover the block but never shrinks, so a larger one made by the user
    // stays.
    const int right = std::max(cells.Right, left + width - 1);
    const int bottom = std::max(cells.Bottom, cells.Top + height - 1);
    grid_.Selection().SelectRange(TGridRange::CellsRange(cells.Top, left, bottom, right));
    // A full-width block also carries results, which the grid would otherwise meet as a read-only
    // column. The protection returns at once, whether or not the paste succeeded.
    SetResultColumnReadOnly(false);
    const bool pasted = grid_.Clipboard().PasteText(text);
    SetResultColumnReadOnly(true);
    // The step is still open here, so the rollback also covers the rows added for the block.
    if (!pasted) grid_.History().RollbackTransaction();
    RowsChanged(cells.Top, left);
    return pasted;
}

std::string TCalcSheet::EquationLines() const {
    std::string text;
    // Empty equations still give a line, which keeps line k of the text on row k; the results and
    // the failing row are matched by that position.
    for (const TCalcRow& row : table_.Rows()) text += WithoutLineBreaks(row.Equation) + "\r\n";
    return text;
}

TCalcEvaluation TCalcSheet::EvaluateSheet(const TNumericsFormat& numbers) {
    const TSheetResult result = bw::EvaluateSheet(EquationLines(), numbers);
    const std::vector<std::string> lines = SplitLines(result.results);
    WriteResults([&] {
        // Bounded by both counts; rows beyond the last result line are left as they are.
        const size_t n = std::min(lines.size(), table_.Rows().size());
        for (size_t k = 0; k < n; ++k) table_.Rows()[k].Result = lines[k];
    });
    TCalcEvaluation evaluation;
    if (!result.failed || result.errorCode == kEvalNoError) return evaluation;
    evaluation.Failed = true;
    // The evaluator counts lines from 0 and the sheet from 1: line index 2 is row 3.
    evaluation.FailingRow = result.lineIndex + 1;
    evaluation.ErrorCode = result.errorCode;
    evaluation.Message = FailureMessage(result);
    grid_.Selection().SelectCell(std::clamp(evaluation.FailingRow, 1, std::max(RowCount(), 1)), kEquationColumn);
    grid_.Messages().Beep();
    plat::MessageRequest box;
    box.text = evaluation.Message;
    plat::ShowMessage(box);
    return evaluation;
}

void TCalcSheet::WriteResults(const std::function<void()>& writes) {
    SetResultColumnReadOnly(false);
    // The copy lets the listener be called only when a text really differs, so evaluating an
    // unchanged sheet again with equal results reports nothing.
    const std::vector<TCalcRow> before = table_.Rows();
    writes();
    SetResultColumnReadOnly(true);
    grid_.History().ForgetColumn(kResultColumn);
    if (before != table_.Rows()) table_.NotifyChanged();
    grid_.Repaints().RedrawAll();
}

void TCalcSheet::SetResultColumnReadOnly(bool readOnly) {
    TColumnInfo info;
    // The column's present settings are read first, so only protection and cell type change and
    // its title and alignment stay.
    if (!grid_.GetColumnInfo(kResultColumn, info)) return;
    info.ReadOnly = readOnly ? 1 : 0;
    info.Type = readOnly ? TCellType::StaticText : TCellType::Edit;
    grid_.SetColumnInfo(kResultColumn, info, false);
}

}  // namespace bw
