/*
 * Sets up a filled grid for the sheet tests and turns row and column numbers into mouse events on
 * its viewport. The constructor fills the table, attaches it, adds one column per table column,
 * refreshes the rows and only then shows the leaf and syncs the layout. The mouse helpers go
 * through Centre, which syncs again, so a click follows column or zoom changes made since. Row 0
 * addresses the header.
 */
#pragma once
// A sheet view over a recording fake table, shown offscreen at a fixed size, with the
// points of its cells for QTest's mouse.
#include <QTest>
#include <functional>
#include <memory>

#include "tables/ui/TabGridLeaf.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"
#include "tests/tables/GridFakes.h"

namespace bw::test {

struct SheetFixture : AppFirst {
    explicit SheetFixture(int rows = 8, int columns = 4) : table(rows, columns) {
        // The tens fall as the rows go down: with 8 rows, cell (1, 1) holds 81 and cell (8, 4)
        // holds 14. An ascending sort therefore visibly reorders the rows.
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= columns; ++c) table.SetText(r, c, std::to_string((rows - r + 1) * 10 + c));
        leaf = std::make_unique<TTabGridLeaf>();
        leaf->resize(600, 400);
        Grid().SetMessages(&messages);
        Grid().AttachTable(&table, false);
        for (int c = 1; c <= columns; ++c) {
            TColumnInfo info;
            info.Title = "C" + std::to_string(c);
            Grid().Columns().AddColumn(info);
        }
        Grid().RefreshRows(false);
        leaf->show();
        Sync();
    }

    TGridCore& Grid() { return leaf->Grid(); }
    TBrowserGridWidget& Widget() { return leaf->GridWidget(); }
    QWidget* Viewport() { return Widget().viewport(); }
    void Sync() { Widget().SyncLayout(); }
    // Reads the whole column record before changing it, so the fields that the callback leaves
    // alone keep their values.
    void ChangeColumn(int definition, const std::function<void(TColumnInfo&)>& change) {
        TColumnInfo info;
        Grid().GetColumnInfo(definition, info);
        change(info);
        Grid().SetColumnInfo(definition, info, true);
    }
    QPoint Centre(int row, int column) {
        Sync();
        return Widget().CellRect(row, column).center();
    }
    void Press(Qt::MouseButton button, int row, int column, Qt::KeyboardModifiers keys = {}) {
        QTest::mousePress(Viewport(), button, keys, Centre(row, column));
        QTest::mouseRelease(Viewport(), button, keys, Centre(row, column));
    }
    void DoubleClick(int row, int column) {
        const QPoint point = Centre(row, column);
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, point);
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, point);
    }

    HeadlessPlatform platform;
    FakeSheetTable table;
    RecordingMessages messages;
    // Declared last and so destroyed first: the grid holds pointers to the table and the messages.
    std::unique_ptr<TTabGridLeaf> leaf;
};

}  // namespace bw::test
