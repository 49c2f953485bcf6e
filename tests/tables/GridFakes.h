/*
 * Lets the grid tests run without a window or a real table. The fixture wires one grid to a fake
 * table, measurer and sinks; the tests then call the grid and read from the fakes' public members
 * what it asked for. The records only grow, so a test that counts from a certain point must clear
 * them first.
 */
#pragma once
// A table model of plain vectors that records every store, a fixed-width text measurer and
// recording repaint and message sinks, for the grid tests.
#include <string>
#include <utility>
#include <vector>

#include "tables/grid/GridCore.h"

namespace bw::test {

// Callers number rows and columns from 1, as the grid does, while the vectors count from 0.
// Indexes are not checked, so a test must stay within the size given to the constructor.
class FakeSheetTable : public TSheetTable {
public:
    struct Store {
        int Row, Column;
        std::string Text;
        int Value;
    };

    FakeSheetTable(int rows, int columns)
        : cells(static_cast<size_t>(rows), std::vector<TCellData>(static_cast<size_t>(columns))),
          rowStates(static_cast<size_t>(rows)) {}

    TCellData& Cell(int row, int column) { return cells[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)]; }
    void SetText(int row, int column, const std::string& text) { Cell(row, column).Text = text; }
    // Changes only the stored state; a grid that has already read its rows needs RefreshRows to
    // notice.
    void Hide(int row, bool hidden = true) { rowStates[static_cast<size_t>(row - 1)].Shown = hidden ? 0 : 1; }

    int GetRowCount() override { return static_cast<int>(cells.size()); }
    // Copies the contents field by field, not the whole cell, so the caller's cell keeps its own
    // position, type and owner.
    void GetCellStyle(int row, int column, TCellData& cell) override {
        const TCellData& stored = Cell(row, column);
        cell.Text = stored.Text;
        cell.Value = stored.Value;
        cell.State = stored.State;
        cell.Flags = stored.Flags;
        cell.TextColour = stored.TextColour;
        cell.BackColour = stored.BackColour;
        cell.TipText = stored.TipText;
    }
    // Two ways of refusing, both recorded first. A refusal text stops before anything is written
    // and hands over the reason; the refuse switch writes the value and then sets Stop, so the
    // cell is changed.
    void StoreCellStyle(int row, int column, TCellData& cell) override {
        stores.push_back({row, column, cell.Text, cell.Value});
        if (!refusal.empty()) {
            cell.Stop = 1;
            cell.Refusal = refusal;
            return;
        }
        Cell(row, column).Text = cell.Text;
        Cell(row, column).Value = cell.Value;
        if (refuse) cell.Stop = 1;
    }
    int GetRowState(int row, TRowInfo& info) override {
        // Counts row states asked for outside a scan, so that a test can tell whether the grid
        // brackets its passes with BeginRowScan and EndRowScan.
        if (scanDepth == 0) ++rowStatesOutsideScans;
        const TRowInfo& state = rowStates[static_cast<size_t>(row - 1)];
        info.Shown = state.Shown;
        info.State = state.State;
        return 1;
    }
    void BeginRowScan() override {
        // A depth and not a flag, so that nested scans stay open until the outermost one ends.
        ++scanDepth;
        ++scans;
    }
    void EndRowScan() override { --scanDepth; }
    void CellClicked(int row, int column) override { clicks.push_back({row, column}); }
    int CellDoubleClicked(int row, int column) override {
        doubleClicks.push_back({row, column});
        return 0;
    }
    int CellCommand(int row, int column) override {
        commands.push_back({row, column});
        return 0;
    }
    int GetChoiceList(int, int column, TChoiceList& list) override {
        // Columns count from 1, so the default choiceColumn of 0 matches none and no cell offers a
        // list.
        if (column != choiceColumn) return 0;
        for (const auto& choice : choices) list.Add(choice);
        return 1;
    }

    std::vector<std::vector<TCellData>> cells;
    std::vector<TRowInfo> rowStates;
    std::vector<Store> stores;
    // The table rows and columns of the notifications received.
    std::vector<std::pair<int, int>> clicks, doubleClicks, commands;
    int choiceColumn = 0;
    std::vector<std::string> choices;
    bool refuse = false;
    // The passes over the rows begun, how many are open, and the row states asked outside one.
    int scans = 0, scanDepth = 0, rowStatesOutsideScans = 0;
    // Refuses every value with this reason, storing nothing.
    std::string refusal;
};

// 10 px per byte (12 in bold), 14 px lines with 2 px leading; the character width can be changed.
class FixedMeasure : public IGridTextMeasure {
public:
    // Counts bytes, not characters: a two-byte UTF-8 character is 20 px wide.
    int TextWidth(const std::string& text) const override { return static_cast<int>(text.size()) * 10; }
    int BoldTextWidth(const std::string& text) const override { return static_cast<int>(text.size()) * 12; }
    int LineHeight() const override { return 14; }
    int ExternalLeading() const override { return 2; }
    int CharWidth() const override { return charWidth; }
    int charWidth = 7;
};

class RecordingRepaint : public IGridRepaint {
public:
    void InvalidateCells(int top, int left, int bottom, int right) override {
        cells.push_back({top, left, bottom, right});
    }
    void InvalidateAll() override { ++all; }
    void InvalidateCaption() override { ++caption; }
    struct Rect {
        int Top, Left, Bottom, Right;
    };
    std::vector<Rect> cells;
    int all = 0, caption = 0;
    // Adds up the three kinds of repaint, for tests that expect none at all.
    int Count() const { return static_cast<int>(cells.size()) + all + caption; }
};

class RecordingMessages : public IGridMessages {
public:
    void WarnById(int list, int item) override { warnings.push_back({list, item}); }
    void WarnText(const std::string& text) override { texts.push_back(text); }
    void ErrorById(int list, int item) override { errors.push_back({list, item}); }
    void Beep() override { ++beeps; }
    std::vector<std::pair<int, int>> warnings, errors;
    std::vector<std::string> texts;
    int beeps = 0;
};

// A grid over a fake table with the fixed measurer and recording sinks.
struct GridFixture {
    // The measurer and sinks are set before the table is attached, and the rows are read last,
    // when the columns "C1", "C2" and so on exist. Repaints made on the way stay in the record.
    GridFixture(int rows, int columns) : table(rows, columns) {
        grid.SetTextMeasure(&measure);
        grid.SetRepaint(&repaint);
        grid.SetMessages(&messages);
        grid.AttachTable(&table, false);
        for (int c = 1; c <= columns; ++c) {
            TColumnInfo info;
            info.Title = "C" + std::to_string(c);
            grid.Columns().AddColumn(info);
        }
        grid.RefreshRows(false);
    }
    FakeSheetTable table;
    FixedMeasure measure;
    RecordingRepaint repaint;
    RecordingMessages messages;
    // Declared last so that it is destroyed first, while the table, measurer and sinks it points
    // to still exist.
    TGridCore grid;
};

}  // namespace bw::test
