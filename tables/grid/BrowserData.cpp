/*
 * Holds a grid's column definitions and the maps between table numbers and the numbers of the rows
 * and columns shown. Numbers count from 1, and 0 stands for none. RefreshRows asks the host which
 * rows are hidden, rebuilds the row map in table order and then sorts again; Sort rearranges only
 * rowMap_ and its inverse gridRowOf_, never the table. The sort columns are kept as definition
 * numbers, so they survive hiding a column, but RemoveColumns has to renumber them.
 */
#include "tables/grid/BrowserData.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>

#include "core/numbers/NumberFormat.h"

namespace bw {

namespace {

enum class TKeyKind { Date, Number, Text };

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

// Three groups of digits with one separator ('/', '.' or '-'): year first when the first
// group has four digits, else day, month, year. The ordinal keeps the calendar order.
bool ReadDate(const std::string& text, double& ordinal) {
    int groups[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int group = 0;
    char separator = 0;
    size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    size_t i = 0;
    while (i < end && text[i] == ' ') ++i;
    for (; i < end; ++i) {
        const char c = text[i];
        if (IsDigitChar(c)) {
            // The limit of four digits also keeps the group's number far from overflow.
            if (++digits[group] > 4) return false;
            groups[group] = groups[group] * 10 + (c - '0');
        } else if (c == '/' || c == '.' || c == '-') {
            if (separator == 0) separator = c;
            // A separator needs a digit before it, must match the first one and may occur twice at
            // most: "1//2020" and "1/2-2020" are refused. Leaving at the third keeps group within
            // the arrays.
            if (c != separator || digits[group] == 0 || ++group > 2) return false;
        } else {
            return false;
        }
    }
    // "1/2/" has reached the third group but has no digits in it.
    if (group != 2 || digits[2] == 0) return false;
    const bool yearFirst = digits[0] == 4;
    const int year = yearFirst ? groups[0] : groups[2];
    const int month = groups[1];
    const int day = yearFirst ? groups[2] : groups[0];
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;
    // Every month takes 31 places, so the order is right but differences are not days. 31/1/2020
    // gives 751470 and 1/2/2020 gives 751471.
    ordinal = (static_cast<double>(year) * 12 + (month - 1)) * 31 + (day - 1);
    return true;
}

// Looks at the characters, not their order. An empty text and a lone "-" pass, so such cells do
// not turn a column of numbers into text.
bool LooksNumeric(const std::string& text) {
    for (char c : text) {
        if (!IsDigitChar(c) && c != ',' && c != '.' && c != '-' && c != 'e' && c != 'E' && c != ' ') return false;
    }
    return true;
}

std::string Lowered(const std::string& text) {
    std::string lowered = text;
    // tolower is undefined for negative values other than EOF, which a plain char above 127 can
    // be; hence the cast.
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

}  // namespace

// One sort key read once for every row of the range: numbers for dates and numeric
// columns, lowered texts otherwise.
struct TBrowserData::TSortKey {
    bool Textual = false;
    bool Ascending = true;
    // One of the two vectors is filled, by Textual. The index is the row's offset from the top of
    // the range.
    std::vector<double> Numbers;
    std::vector<std::string> Texts;

    // <0, 0, >0 as row a sorts before, with or after row b.
    int Compare(size_t a, size_t b) const {
        int order = 0;
        if (Textual) {
            const int c = Texts[a].compare(Texts[b]);
            order = c < 0 ? -1 : (c > 0 ? 1 : 0);
        } else {
            order = Numbers[a] < Numbers[b] ? -1 : (Numbers[a] > Numbers[b] ? 1 : 0);
        }
        // Descending turns the sign, not the finished list, so equal rows keep their order in both
        // directions.
        return Ascending ? order : -order;
    }
};

bool TBrowserData::RefreshRows(bool redraw) {
    const int tableRows = std::max(0, host_.TableRowCount());
    // A new row count always means a rebuild; with the same count, redraw forces one.
    bool changed = static_cast<int>(rowShown_.size()) == tableRows ? redraw : true;
    rowShown_.resize(static_cast<size_t>(tableRows), 0);
    int shown = 0;
    for (int t = 1; t <= tableRows; ++t) {
        const uint8_t flag = host_.TableRowHidden(t) ? 0 : 1;
        uint8_t& stored = rowShown_[static_cast<size_t>(t - 1)];
        if (stored != flag) {
            stored = flag;
            changed = true;
        }
        shown += flag;
    }
    if (shown != RowCount()) changed = true;
    if (!changed) return false;
    RebuildRowMap(shown);
    // The rebuilt map is in table order, so the sort is repeated, forced because column and
    // direction are unchanged. While the sort column is hidden c is 0: the rows stay in table
    // order, but the sort is remembered.
    if (IsSorted() && shown > 0) {
        const int c = TableColumnToGrid(sortColumn_);
        if (c > 0) SortRange(c, sortAscending_, true);
    }
    if (redraw) host_.InvalidateGrid();
    return true;
}

void TBrowserData::RebuildRowMap(int count) {
    // Element 0 is a filler, so grid rows index the map directly. With three table rows, the
    // second hidden, rowMap_ becomes {0, 1, 3} and gridRowOf_ {1, 0, 2}.
    rowMap_.assign(static_cast<size_t>(count) + 1, 0);
    gridRowOf_.assign(rowShown_.size(), 0);
    int i = 0;
    for (size_t t = 0; t < rowShown_.size() && i < count; ++t) {
        if (!rowShown_[t]) continue;
        rowMap_[static_cast<size_t>(++i)] = static_cast<int>(t) + 1;
        gridRowOf_[t] = i;
    }
    host_.GridShapeChanged();
}

void TBrowserData::RebuildColumnMap() {
    columnMap_.assign(1, 0);
    for (size_t d = 0; d < columns_.size(); ++d) {
        if (columns_[d].Visible) columnMap_.push_back(static_cast<int>(d) + 1);
    }
    host_.GridShapeChanged();
}

bool TBrowserData::RefreshColumns(bool force) {
    // Only the number of visible columns is compared; hiding one while showing another needs
    // force.
    const bool changed = force || VisibleColumnCount() != ColumnCount();
    if (changed) {
        RebuildColumnMap();
        if (force) host_.InvalidateGrid();
    }
    return changed;
}

void TBrowserData::SortRange(int gridColumn, bool ascending, bool force) {
    const int tableRows = host_.TableRowCount();
    const bool lastHidden = tableRows > 0 && host_.TableRowHidden(tableRows);
    // Unless sortAllRows_ is set, a last table row that is shown stays at the bottom: of 10 rows,
    // 1 to 9 are sorted. If it is hidden, it takes no grid row and the whole range is sorted.
    const int bottom = sortAllRows_ || lastHidden ? RowCount() : RowCount() - 1;
    Sort(gridColumn, 1, bottom, ascending, force);
}

std::vector<TBrowserData::TSortKey> TBrowserData::ReadSortKeys(int definition, int top, int bottom) const {
    std::vector<TSortKey> keys;
    const auto readKey = [&](int def, bool ascending) {
        TSortKey key;
        key.Ascending = ascending;
        std::vector<std::string> texts;
        texts.reserve(static_cast<size_t>(bottom - top + 1));
        // One kind holds for the whole range: a single other text makes the key textual, and "10"
        // then sorts before "9".
        bool dates = true, numbers = true;
        for (int r = top; r <= bottom; ++r) {
            texts.push_back(host_.ShownText(GridRowToTable(r), def));
            double ignored = 0;
            if (dates && !ReadDate(texts.back(), ignored)) dates = false;
            if (numbers && !LooksNumeric(texts.back())) numbers = false;
        }
        if (dates || numbers) {
            key.Numbers.reserve(texts.size());
            for (const auto& text : texts) {
                double value = 0;
                // Dates come first because a text such as "1-2-2020" also passes as numeric.
                if (dates) ReadDate(text, value);
                else value = ParseReal(text);
                key.Numbers.push_back(value);
            }
        } else {
            key.Textual = true;
            key.Texts.reserve(texts.size());
            for (const auto& text : texts) key.Texts.push_back(Lowered(text));
        }
        keys.push_back(std::move(key));
    };
    // Reads the direction from the member, so Sort must have set it before calling.
    readKey(definition, sortAscending_);
    if (secondSortColumn_ > 0 && TableColumnToGrid(secondSortColumn_) > 0)
        readKey(secondSortColumn_, secondSortAscending_);
    return keys;
}

void TBrowserData::Sort(int gridColumn, int top, int bottom, bool ascending, bool force) {
    const int definition = GridColumnToTable(gridColumn);
    // GridColumnToTable returns a number out of range unchanged, and that could be a valid
    // definition: with five columns, three of them visible, 4 would sort a column by mistake.
    if (!IsValidColumn(definition) || gridColumn < 1 || gridColumn > ColumnCount()) return;
    const bool same = sortColumn_ == definition && sortAscending_ == ascending;
    if (same && !force) return;
    // The previous column becomes the second key; sorting again by the same column (a
    // refresh) keeps the second key it had, so ties keep their order.
    if (sortColumn_ != definition) {
        const bool previousShown = sortColumn_ > 0 && TableColumnToGrid(sortColumn_) > 0;
        // Taken over before sortColumn_ and sortAscending_ are overwritten below.
        secondSortColumn_ = previousShown ? sortColumn_ : 0;
        secondSortAscending_ = sortAscending_;
    }
    sortColumn_ = definition;
    sortAscending_ = ascending;
    top = std::max(top, 1);
    bottom = std::min(bottom, RowCount());
    // Column and direction are set by now, so even a range too short to sort is sorted once a
    // refresh finds more rows.
    if (bottom - top < 1) return;

    const std::vector<TSortKey> keys = ReadSortKeys(definition, top, bottom);
    std::vector<size_t> order(static_cast<size_t>(bottom - top + 1));
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) {
        for (const auto& key : keys) {
            const int c = key.Compare(a, b);
            if (c != 0) return c < 0;
        }
        return false;
    });
    // The new order is read in full before the map is written, as writing in the same pass would
    // read rows already replaced. Rows 4, 7, 9 with order {2, 0, 1} become 9, 4, 7.
    std::vector<int> rows(order.size());
    for (size_t i = 0; i < order.size(); ++i) rows[i] = GridRowToTable(top + static_cast<int>(order[i]));
    for (size_t i = 0; i < rows.size(); ++i) {
        const int gridRow = top + static_cast<int>(i);
        rowMap_[static_cast<size_t>(gridRow)] = rows[i];
        gridRowOf_[static_cast<size_t>(rows[i] - 1)] = gridRow;
    }
    host_.InvalidateGrid();
}

void TBrowserData::Unsort() {
    const bool wasSorted = IsSorted();
    sortColumn_ = 0;
    secondSortColumn_ = 0;
    sortAscending_ = true;
    secondSortAscending_ = true;
    if (wasSorted) {
        // Sorting does not change how many rows are shown, so the present count serves.
        RebuildRowMap(RowCount());
        host_.InvalidateGrid();
    }
}

int TBrowserData::GridRowToTable(int gridRow) const {
    if (gridRow < 1 || gridRow > RowCount()) return gridRow;
    const int t = rowMap_[static_cast<size_t>(gridRow)];
    return t == 0 ? gridRow : t;
}

int TBrowserData::GridColumnToTable(int gridColumn) const {
    if (gridColumn < 1 || gridColumn > ColumnCount()) return gridColumn;
    const int d = columnMap_[static_cast<size_t>(gridColumn)];
    return d == 0 ? gridColumn : d;
}

int TBrowserData::TableRowToGrid(int tableRow) const {
    if (tableRow <= 0 || tableRow > static_cast<int>(gridRowOf_.size())) return 0;
    // 0 also for a hidden row, whereas GridRowToTable gives an unknown number back as it is.
    return gridRowOf_[static_cast<size_t>(tableRow - 1)];
}

int TBrowserData::TableColumnToGrid(int definition) const {
    if (definition <= 0) return 0;
    for (int c = 1; c <= ColumnCount(); ++c) {
        if (GridColumnToTable(c) == definition) return c;
    }
    return 0;
}

const TColumnInfo* TBrowserData::ColumnAt(int definition) const {
    // The pointer leads into columns_ and is good only until a column is appended or removed.
    return IsValidColumn(definition) ? &columns_[static_cast<size_t>(definition - 1)] : nullptr;
}

bool TBrowserData::GetColumnInfo(int definition, TColumnInfo& info) const {
    const TColumnInfo* column = ColumnAt(definition);
    if (!column) return false;
    info = *column;
    return true;
}

bool TBrowserData::SetColumnInfo(int definition, const TColumnInfo& info, bool refresh) {
    if (!IsValidColumn(definition)) return false;
    TColumnInfo& stored = columns_[static_cast<size_t>(definition - 1)];
    // The comparison leaves the choices out; it decides only whether anything is redrawn.
    const bool same = stored == info;
    // Stored even when the two compare equal, or a change in the choices alone would be lost.
    stored = info;
    if (same) return true;
    if (refresh) {
        host_.RefitHeaderRow();
        RefreshColumns(true);
    }
    return true;
}

bool TBrowserData::GetColumnChoices(int definition, TChoiceList& list) const {
    const TColumnInfo* column = ColumnAt(definition);
    if (!column || !column->HasOwnChoices) return false;
    list = column->Choices;
    return true;
}

int TBrowserData::AppendColumn(const TColumnInfo& info) {
    columns_.push_back(info);
    // The number of the new definition. It enters the grid when the column map is next rebuilt.
    return ColumnInfoCount();
}

void TBrowserData::RemoveColumns(int first, int last) {
    // The range includes both ends and needs 1 <= first <= last <= ColumnInfoCount().
    columns_.erase(columns_.begin() + (first - 1), columns_.begin() + last);
    // Removing 2 to 3 turns 5 into 3 and 2 into 0, and leaves 1 alone.
    const auto follow = [first, last](int& definition) {
        if (definition >= first && definition <= last) definition = 0;
        else if (definition > last) definition -= last - first + 1;
    };
    follow(secondSortColumn_);
    // Asked before follow turns the number into 0. Losing the first key drops the second as well.
    const bool sortRemoved = sortColumn_ >= first && sortColumn_ <= last;
    follow(sortColumn_);
    if (sortRemoved) {
        sortColumn_ = secondSortColumn_ = 0;
        sortAscending_ = secondSortAscending_ = true;
    }
}

void TBrowserData::SetColumnWidth(int definition, int width) {
    if (IsValidColumn(definition)) columns_[static_cast<size_t>(definition - 1)].Width = width;
}

int TBrowserData::HeaderLineCount() const {
    int lines = 0;
    for (const auto& column : columns_) {
        // Hidden columns count too, and a third line gives 3 even if the second is empty.
        if (!column.ThirdLine.empty()) return 3;
        if (!column.SecondLine.empty()) lines = 2;
        else if (!column.Title.empty()) lines = std::max(lines, 1);
    }
    return lines;
}

int TBrowserData::VisibleColumnCount() const {
    return static_cast<int>(std::count_if(columns_.begin(), columns_.end(),
                                          [](const TColumnInfo& c) { return c.Visible != 0; }));
}

void TBrowserData::RescaleColumnWidths(int charWidth, int rowHeight, bool printer) {
    TMetrics& seen = printer ? printer_ : screen_;
    if (seen.Width == charWidth && seen.Height == rowHeight) return;
    // The first call only records the sizes, as there is nothing to scale from. Later a character
    // width going from 6 to 8 turns a column width of 60 into 80; negative widths keep their sign.
    if (seen.Width > 0 && seen.Height > 0) {
        const double factor = static_cast<double>(charWidth) / seen.Width;
        for (auto& column : columns_) column.Width = static_cast<int>(std::lround(column.Width * factor));
    }
    seen = {charWidth, rowHeight};
}

}  // namespace bw
