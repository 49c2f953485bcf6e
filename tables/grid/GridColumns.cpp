/*
 * Keeps column widths, visibility and header texts in the shared column data, and works out the
 * width that fits a column's texts. Changes are stored by definition, the table's number for a
 * column; calls that go by grid column translate it first. New header texts raise a flag, and the
 * sync before a paint reads the rows again, rescales the widths and then widens the columns marked
 * as fitting their text. Measuring passes over the rows for all the columns asked for together,
 * and a bounded pass only samples a long table.
 */
#include "tables/grid/GridColumns.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>

namespace bw {

void TGridColumns::SetZoom(int percent) {
    if (percent <= 0 || percent == zoom_) return;
    zoom_ = percent;
    repaints_.RedrawAll();
}

int TGridColumns::TextWidth(const std::string& text, bool bold) const {
    if (links_.Measure) return bold ? links_.Measure->BoldTextWidth(text) : links_.Measure->TextWidth(text);
    // Without a measure the width is estimated from the byte count: at zoom 100 the divisor is 10,
    // so five bytes give 500; at 150 it is 6 and they give 833. The lower bound keeps the divisor
    // from being 0 at zooms above 1000.
    const int divisor = std::max(1, 1000 / zoom_);
    return static_cast<int>(text.size()) * 1000 / divisor;
}

int TGridColumns::AddColumn(const TColumnInfo& info) {
    TColumnInfo column = info;
    // A negative width asks for a column fitted to its text and gives the least it starts at: -500
    // with a title measuring 700 starts at 700, with one of 300 at 500. The mark lets a later sync
    // widen it.
    if (column.Width < 0) {
        column.Width = std::max({-column.Width, TextWidth(column.Title), TextWidth(column.SecondLine)});
        column.FitsText = 1;
    }
    column.Width = std::max(column.Width, kMinColumnWidth);
    const int count = data_.AppendColumn(column);
    RefitHeaderRow();
    data_.RefreshColumns(true);
    return count;
}

void TGridColumns::RemoveColumns(int first, int last) {
    if (first <= 0 || first > last || last > data_.ColumnInfoCount()) return;
    data_.RemoveColumns(first, last);
    data_.RefreshColumns(true);
}

void TGridColumns::RemoveAllColumns() {
    if (data_.ColumnInfoCount() > 0) RemoveColumns(1, data_.ColumnInfoCount());
}

void TGridColumns::SetColumnHidden(int definition, bool hide) {
    TColumnInfo info;
    if (!data_.GetColumnInfo(definition, info)) return;
    info.Visible = hide ? 0 : 1;
    data_.SetColumnInfo(definition, info, true);
}

void TGridColumns::SetColumnsHidden(const std::vector<uint8_t>& marked, bool hide) {
    bool stored = false;
    for (size_t i = 0; i < marked.size(); ++i) {
        const int definition = static_cast<int>(i) + 1;
        TColumnInfo info;
        if (!marked[i] || !data_.GetColumnInfo(definition, info)) continue;
        info.Visible = hide ? 0 : 1;
        data_.SetColumnInfo(definition, info, false);
        stored = true;
    }
    // One refresh serves all the columns stored above, and none is made when no marked definition
    // exists.
    if (stored) data_.RefreshColumns(true);
}

void TGridColumns::ShowAllColumns(bool hide) {
    SetColumnsHidden(std::vector<uint8_t>(static_cast<size_t>(data_.ColumnInfoCount()), 1), hide);
}

bool TGridColumns::IsColumnHidden(int definition) const {
    const TColumnInfo* column = data_.ColumnAt(definition);
    return column && !column->Visible;
}

int TGridColumns::GetColumnWidth(int definition, bool skipHidden) const {
    const TColumnInfo* column = data_.ColumnAt(definition);
    if (!column || (skipHidden && !column->Visible)) return 0;
    return column->Width;
}

void TGridColumns::SetColumnWidth(int definition, int width) {
    if (width >= kMinColumnWidth) data_.SetColumnWidth(definition, width);
}

void TGridColumns::SetColumnWidthShown(int definition, int width) {
    if (!data_.IsValidColumn(definition) || width < kMinColumnWidth) return;
    // A hidden column has no place in the grid, so its width is only stored; a shown one is also
    // repainted, together with the columns to its right.
    if (IsColumnHidden(definition)) SetColumnWidth(definition, width);
    else SetGridColumnWidth(data_.TableColumnToGrid(definition), width);
}

void TGridColumns::FitColumnToText(int definition, const std::string& text) {
    SetColumnWidthShown(definition, TextWidth(text));
}

// The keys are definitions here, while those of ApplyColumnWidths are grid columns.
void TGridColumns::SetColumnWidths(const TColumnWidths& widths) {
    bool any = false;
    for (const auto& [definition, width] : widths) {
        if (!data_.IsValidColumn(definition)) continue;
        SetColumnWidth(definition, width);
        any = true;
    }
    if (any) repaints_.RedrawAll();
}

void TGridColumns::StoreGridColumnWidth(int gridColumn, int width) {
    if (gridColumn < 1 || gridColumn > data_.ColumnCount()) return;
    // -1 asks for the width that fits the column's texts and headers. Other widths under the
    // minimum are dropped by SetColumnWidth.
    if (width == -1) width = AutoColumnWidth(gridColumn, true);
    SetColumnWidth(data_.GridColumnToTable(gridColumn), width);
}

void TGridColumns::SetGridColumnWidth(int gridColumn, int width) {
    ApplyColumnWidths({{gridColumn, width}});
}

void TGridColumns::ApplyColumnWidths(const TColumnWidths& widths) {
    int leftmost = 0;
    for (const auto& [gridColumn, width] : widths) {
        if (gridColumn < 1 || gridColumn > data_.ColumnCount() || width < kMinColumnWidth) continue;
        StoreGridColumnWidth(gridColumn, width);
        // Kept as a minimum, so the order of the pairs does not matter: widths for columns 5 and 3
        // repaint from 3 on. Zero means that nothing was stored.
        if (leftmost == 0 || gridColumn < leftmost) leftmost = gridColumn;
    }
    if (leftmost == 0) return;
    // Every column right of a new width moves with it.
    repaints_.Redraw(TGridRange::Columns(leftmost, data_.ColumnCount()));
    RefitHeaderRow();
}

void TGridColumns::SetColumnTexts(int definition, const std::string& title, const std::string& second,
                               const std::string& third) {
    TColumnInfo info;
    if (!data_.GetColumnInfo(definition, info)) return;
    info.Title = title;
    info.SecondLine = second;
    info.ThirdLine = third;
    data_.SetColumnInfo(definition, info, true);
    // New units: the cells' texts change with the headers.
    textsChanged_ = true;
}

namespace {

// The widest of many texts without shaping each one, which takes seconds over a long
// table: an ASCII text is first sized as the sum of its characters' widths, and only the
// texts that come within one character of the widest sum are measured whole (kerning and
// shaping move a text by less than a character). Other texts are always measured whole.
class TWidestText {
public:
    using TMeasure = std::function<int(const std::string&, bool)>;
    explicit TWidestText(TMeasure measure) : measure_(std::move(measure)) {}

    void Add(const std::string& text, bool bold) {
        const int sum = CharacterSum(text, bold);
        // With no sum to compare, the text is measured at once and never becomes a candidate.
        if (sum < 0) {
            widest_ = std::max(widest_, Measured(text, bold));
            return;
        }
        // With a widest sum of 500 and a widest character of 12, a text of 488 is dropped and one
        // of 489 kept, as it may still measure wider.
        if (sum <= widestSum_ - widestChar_) return;
        if (sum > widestSum_) {
            widestSum_ = sum;
            std::erase_if(candidates_, [&](const auto& c) { return c.sum <= widestSum_ - widestChar_; });
        }
        // Columns repeat a text row after row ("-", a type): a run is kept once.
        if (!candidates_.empty() && candidates_.back().bold == bold && candidates_.back().text == text) return;
        candidates_.push_back({sum, text, bold});
    }

    int Widest() {
        // The candidates are measured whole only here, so this comes after the last Add. The
        // result also covers the texts that Add measured at once.
        for (const auto& c : candidates_) widest_ = std::max(widest_, Measured(c.text, c.bold));
        candidates_.clear();
        return widest_;
    }

private:
    struct TCandidate {
        int sum;
        std::string text;
        bool bold;
    };

    int Measured(const std::string& text, bool bold) {
        auto& known = measured_[bold ? 1 : 0];
        const auto found = known.find(text);
        if (found != known.end()) return found->second;
        return known.emplace(text, measure_(text, bold)).first->second;
    }

    // The sum of the characters' own widths (the margins once), or -1 for a text that is
    // not plain ASCII.
    int CharacterSum(const std::string& text, bool bold) {
        auto& widths = charWidths_[bold ? 1 : 0];
        // The width of an empty text is what the measure adds around the characters. With 4 for
        // it, 7 for "i" and 14 for "m", the characters count 3 and 10, and "mi" sums to 4 + 10 + 3
        // = 17.
        if (margins_[bold ? 1 : 0] < 0) margins_[bold ? 1 : 0] = measure_({}, bold);
        const int margins = margins_[bold ? 1 : 0];
        int sum = margins;
        for (const char ch : text) {
            const auto c = static_cast<unsigned char>(ch);
            // Control characters such as tabs are turned away here too, so the widths are indexed
            // only from 0x20 to 0x7F.
            if (c < 0x20 || c >= 0x80) return -1;
            if (widths[c] < 0) {
                widths[c] = measure_(std::string(1, ch), bold) - margins;
                widestChar_ = std::max(widestChar_, widths[c]);
            }
            sum += widths[c];
        }
        return sum;
    }

    TMeasure measure_;
    std::array<std::array<int, 128>, 2> charWidths_ = [] {
        std::array<std::array<int, 128>, 2> unknown{};
        for (auto& face : unknown) face.fill(-1);
        return unknown;
    }();
    std::array<int, 2> margins_ = {-1, -1};
    std::array<std::unordered_map<std::string, int>, 2> measured_;
    std::vector<TCandidate> candidates_;
    int widestSum_ = 0, widestChar_ = 0, widest_ = 0;
};

}  // namespace

int TGridColumns::AutoColumnWidth(int gridColumn, bool withHeaders) const {
    return AutoColumnWidths({gridColumn}, withHeaders).front();
}

namespace {

// The grid rows of the bounded width pass (see kWholeScanRows), in order.
std::vector<int> BoundedRows(int rowCount) {
    std::vector<int> rows;
    const int ends = TGridColumns::kMeasuredEndRows;
    // Needs at least as many rows as the two ends together; with fewer, the end runs would overlap
    // or leave the grid.
    const int middle = rowCount - 2 * ends;
    // The division rounds down, so the sample can exceed kSampledRows: were that 100, a middle of
    // 250 rows would give a stride of 2 and 125 rows. A middle smaller than the sample gives a
    // stride of 1, so all its rows are taken.
    const int stride = std::max(1, middle / TGridColumns::kSampledRows);
    for (int r = 1; r <= ends; ++r) rows.push_back(r);
    for (int r = ends + 1; r <= rowCount - ends; r += stride) rows.push_back(r);
    for (int r = rowCount - ends + 1; r <= rowCount; ++r) rows.push_back(r);
    return rows;
}

}  // namespace

std::vector<int> TGridColumns::AutoColumnWidths(const std::vector<int>& gridColumns, bool withHeaders,
                                                bool bounded) const {
    // One pass over the rows for all the columns: a row's state is asked once, not once a cell.
    const TRowScan scan(cells_.Table());
    std::vector<int> measured;  // indices into gridColumns of the columns that exist
    // Runs in step with `measured`: entry i of both belongs to the same column.
    std::vector<TWidestText> widest;
    for (size_t k = 0; k < gridColumns.size(); ++k) {
        const TColumnInfo* column = data_.ColumnAt(data_.GridColumnToTable(gridColumns[k]));
        if (!column) continue;
        measured.push_back(static_cast<int>(k));
        widest.emplace_back([this](const std::string& text, bool bold) { return TextWidth(text, bold); });
        if (withHeaders) {
            for (const auto* line : {&column->Title, &column->SecondLine, &column->ThirdLine})
                widest.back().Add(*line, false);
        }
    }
    // Columns that do not exist keep the minimum, so the answer has one width for each column
    // asked for. AutoColumnWidth relies on that when it takes the front.
    std::vector<int> widths(gridColumns.size(), kMinColumnWidth);
    if (measured.empty()) return widths;
    const auto measureRow = [&](int r, const std::vector<size_t>& columns) {
        const std::optional<TCellState> rowState = cells_.RowState(r);
        for (const size_t i : columns) {
            const TCellLook look = cells_.DataCellLook(r, gridColumns[static_cast<size_t>(measured[i])], rowState);
            widest[i].Add(look.Text, look.Bold);
        }
    };
    std::vector<size_t> all(measured.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = i;
    if (!bounded || data_.RowCount() <= kWholeScanRows) {
        for (int r = 1; r <= data_.RowCount(); ++r) measureRow(r, all);
    } else {
        for (const int r : BoundedRows(data_.RowCount())) measureRow(r, all);
        if (TSheetTable* table = cells_.Table()) {
            for (size_t i = 0; i < measured.size(); ++i) {
                // The sample can step over the widest text, so the table may name rows to add,
                // measured only for the column they were named for. A row measured twice does no
                // harm, as only the largest width counts.
                std::vector<int> named;
                table->AddWidestRows(data_.GridColumnToTable(gridColumns[static_cast<size_t>(measured[i])]), named);
                for (const int tableRow : named) {
                    // Rows the table does not have, or hidden, are not the grid's.
                    const int r = data_.TableRowToGrid(tableRow);
                    if (r >= 1 && r <= data_.RowCount()) measureRow(r, {i});
                }
            }
        }
    }
    for (size_t i = 0; i < measured.size(); ++i)
        widths[static_cast<size_t>(measured[i])] = std::max(kMinColumnWidth, widest[i].Widest());
    return widths;
}

void TGridColumns::WidenColumnsToTexts() {
    std::vector<int> fitting;
    for (int c = 1; c <= data_.ColumnCount(); ++c) {
        const TColumnInfo* column = data_.ColumnAt(data_.GridColumnToTable(c));
        if (column && column->FitsText) fitting.push_back(c);
    }
    const std::vector<int> widest = AutoColumnWidths(fitting, true, true);
    for (size_t i = 0; i < fitting.size(); ++i) {
        const int definition = data_.GridColumnToTable(fitting[i]);
        // Columns only grow here: at 800, a widest text of 650 changes nothing and one of 900 sets
        // 900.
        if (widest[i] > GetColumnWidth(definition, false)) SetColumnWidth(definition, widest[i]);
    }
}

// The paint.

void TGridColumns::SyncBeforePaint() {
    const TRowScan scan(cells_.Table());
    // The rows are refreshed first, because widening goes by the row count. The widths are
    // rescaled next, so that the texts are compared with widths already on the current measure.
    if (data_.RefreshRows(false)) textsChanged_ = true;
    if (links_.Measure) data_.RescaleColumnWidths(links_.Measure->CharWidth(), links_.Measure->LineHeight(), false);
    // Every row is measured only in the first paint after the rows were read again, and
    // only where texts have a measure.
    if (textsChanged_ && links_.Measure) WidenColumnsToTexts();
    textsChanged_ = false;
}

}  // namespace bw
