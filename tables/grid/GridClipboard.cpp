/*
 * Turns the selected cells into tab-separated text, and such text back into cells. Copying builds
 * the text from the cells as they are shown, with header lines in front when Shift is down, and
 * hands it to the clipboard. Pasting splits the text into a block of rows, checks the whole target
 * range, and only then stores the block tile by tile inside one bulk edit. Clearing stores an
 * empty text into a single cell through the same store rule as pasting.
 */
#include "tables/grid/GridClipboard.h"

#include <algorithm>

#include "platform/Clipboard.h"
#include "platform/KeyState.h"
#include "resources/StringIds.h"
#include "tables/grid/GridCore.h"
#include "tables/grid/GridGuards.h"

namespace bw {

namespace {

constexpr char kSeparator = '\t';
constexpr const char* kLineEnd = "\r\n";

// Points into the column given, so the pointer lasts only as long as that column does. A line past
// the third gives null, which the copy turns into an empty field.
const std::string* HeaderLine(const TColumnInfo& column, int line) {
    switch (line) {
        case 1: return &column.Title;
        case 2: return &column.SecondLine;
        case 3: return &column.ThirdLine;
        default: return nullptr;
    }
}

// Other programs end lines with LF alone; both read as CR LF.
std::string WithCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The previous byte is looked at in the input, not the output: "a\n\nb" becomes
        // "a\r\n\r\nb", while an existing CR LF passes unchanged.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

}  // namespace

TTextBlock ReadTextBlock(const std::string& text) {
    TTextBuffer buffer;
    buffer.SetText(WithCrLf(text));
    TTextBlock block;
    std::vector<std::string> row;
    while (!buffer.AtEnd()) {
        std::string field;
        bool lineEnd = false;
        buffer.ReadField(field, true, lineEnd);
        row.push_back(std::move(field));
        // The row is cleared before it is filled again, as a move leaves its contents unspecified.
        if (lineEnd) block.push_back(std::move(row)), row.clear();
    }
    if (!row.empty()) block.push_back(std::move(row));
    return block;
}

// Rows may differ in length, so the longest one counts: rows of 2 and 3 fields give 3, an empty
// block gives 0.
int TextBlockWidth(const TTextBlock& block) {
    size_t width = 0;
    for (const auto& row : block) width = std::max(width, row.size());
    return static_cast<int>(width);
}

// Copy.

void TGridClipboard::CopyHeaderLines(TTextBuffer& buffer, const TGridRange& range) const {
    const TGridRange cells = grid_.Selection().AsCellRange(range);
    if (!cells.Valid || cells.Left < 1 || cells.Left > cells.Right || cells.Right > grid_.GetColCount()) return;
    for (int line = 1; line <= grid_.Data().HeaderLineCount(); ++line) {
        for (int c = cells.Left; c <= cells.Right; ++c) {
            const TColumnInfo* column = grid_.Data().ColumnAt(grid_.GridColumnToTable(c));
            const std::string* text = column ? HeaderLine(*column, line) : nullptr;
            // A missing column or line leaves its field empty, but the separators are still
            // written, so that later headers stay above their own cells.
            if (text) buffer.AppendString(*text);
            if (c < cells.Right) buffer.AppendString(std::string(1, kSeparator));
        }
        buffer.AppendString(kLineEnd);
    }
}

std::string TGridClipboard::SelectionText(bool withHeaders) const {
    TGridRange range;
    if (!grid_.Selection().GetSelection(range)) return {};
    TTextBuffer buffer;
    if (withHeaders) CopyHeaderLines(buffer, range);
    for (int r = range.Top; r <= range.Bottom; ++r) {
        for (int c = range.Left; c <= range.Right; ++c) {
            buffer.AppendString(grid_.Cells().CellLook(r, c).Text);
            if (c < range.Right) buffer.AppendString(std::string(1, kSeparator));
        }
        buffer.AppendString(kLineEnd);
    }
    return buffer.Bytes();
}

bool TGridClipboard::CanCopy() const { return grid_.Selection().Range().Valid; }

bool TGridClipboard::Copy() {
    if (!CanCopy()) return false;
    // Shift is read once, when the copy starts.
    copyWithHeaders_ = plat::IsShiftDown();
    TTextBuffer buffer;
    buffer.SetText(SelectionText(copyWithHeaders_));
    // The flag holds only while this copy builds its text and is down again before the clipboard
    // is touched.
    copyWithHeaders_ = false;
    return buffer.PutOnClipboard(true, grid_.Messages()) == 0;
}

// Paste.

bool TGridClipboard::CanPaste() const {
    std::string text;
    const TGridSelection& selection = grid_.Selection();
    return selection.Range().Valid && !selection.RangeHasReadOnlyCells(selection.Range()) &&
           plat::CurrentClipboard().GetText(text);
}

bool TGridClipboard::Paste() {
    TTextBuffer buffer;
    size_t length = 0;
    if (!CanPaste() || !buffer.AppendFromClipboard(length)) return false;
    return PasteText(buffer.Bytes());
}

bool TGridClipboard::PasteText(const std::string& text) {
    TGridRange range;
    if (!grid_.Selection().GetSelection(range)) return false;
    const TTextBlock block = ReadTextBlock(text);
    const int n = static_cast<int>(block.size()), m = TextBlockWidth(block);
    // Besides refusing empty text, this keeps the remainders below from dividing by zero.
    if (n == 0 || m == 0) return false;
    TGridRange target = range;
    target.Kind = TRangeKind::Cells;
    const bool singleCell = range.Top == range.Bottom && range.Left == range.Right;
    if (singleCell) {
        // A single cell takes the whole block from its top left.
        target = TGridRange::CellsRange(range.Top, range.Left, range.Top + n - 1, range.Left + m - 1);
        if (target.Bottom > grid_.GetRowCount() || target.Right > grid_.GetColCount()) {
            grid_.Messages().WarnById(texts::GridPasteMessages::OutOfRange);
            return false;
        }
    } else if ((target.Right - target.Left + 1) % m != 0 || (target.Bottom - target.Top + 1) % n != 0) {
        // A larger selection must hold a whole number of blocks: a block of two rows by one column
        // fills a selection of 4 by 3 with six tiles, while 5 by 3 is refused.
        grid_.Messages().WarnById(texts::GridPasteMessages::NotSameSize);
        return false;
    }
    // Checked on the target, since a block pasted at a single cell can reach past the selection
    // that CanPaste looked at.
    if (grid_.Selection().RangeHasReadOnlyCells(target)) {
        grid_.Messages().WarnById(texts::GridPasteMessages::ReadOnlyTarget);
        return false;
    }
    const bool pasted = RunBulkEdit(grid_, target, texts::GridEditSteps::Paste, [&] {
        // Tile by tile, column of tiles by column of tiles.
        for (int left = target.Left; left <= target.Right; left += m)
            for (int top = target.Top; top <= target.Bottom; top += n)
                if (!PasteBlock(block, TGridRange::CellsRange(top, left, top + n - 1, left + m - 1))) return false;
        return true;
    });
    // The selection grows to the block's size, also when the table stopped the paste partway.
    if (singleCell) grid_.Selection().SelectRange(target);
    return pasted;
}

// Short rows leave the cells they do not reach as they are.
bool TGridClipboard::PasteBlock(const TTextBlock& block, const TGridRange& tile) {
    TGridCells& cells = grid_.Cells();
    // Ends at the first cell whose store returns false, which also ends the remaining tiles. Cells
    // stored before it are not put back here.
    for (int i = 0; i < static_cast<int>(block.size()); ++i) {
        const auto& row = block[static_cast<size_t>(i)];
        for (int j = 0; j < static_cast<int>(row.size()); ++j)
            if (!cells.StoreCell(tile.Top + i, tile.Left + j, row[static_cast<size_t>(j)])) return false;
    }
    return true;
}

// Clear.

bool TGridClipboard::CanClear() const {
    const TGridSelection& selection = grid_.Selection();
    return selection.IsSingleCellSelected() && !selection.RangeHasReadOnlyCells(selection.Range());
}

bool TGridClipboard::ClearSelectedCell() {
    if (!CanClear()) return false;
    const TGridRange& selected = grid_.Selection().Range();
    // Opened before the store so that the change falls inside the step, which lasts until the
    // function returns.
    const TGridEditStep step(grid_.History(), texts::GridEditSteps::Clear);
    const bool stored = grid_.Cells().StoreCell(selected.Top, selected.Left, std::string());
    grid_.Repaints().RedrawCell(selected.Top, selected.Left);
    return stored;
}

}  // namespace bw
