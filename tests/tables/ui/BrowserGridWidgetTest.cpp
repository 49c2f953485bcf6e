// The grid widget's mouse, keys and editors, offscreen: each gesture reaches the grid core
// and, for edits, the table's store.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QToolTip>
#include <QLineEdit>
#include <QPaintEvent>
#include <QRegion>

#include "tables/ui/GridPainter.h"
#include "tests/tables/ui/SheetFixture.h"

namespace bw {
namespace {

using test::SheetFixture;

// Row 0 is the heading row and column 0 the row headings, so (0, 0) is the corner that stands for
// the whole table and (0, 3) the heading of column 3.
TEST(GridWidgetMouse, RightPressSelectsTheTableAtTheCornerAndAColumnAtItsHeader) {
    SheetFixture sheet;
    sheet.Press(Qt::RightButton, 0, 0);
    EXPECT_TRUE(sheet.Grid().Selection().IsTableSelected());

    sheet.Press(Qt::RightButton, 0, 3);
    EXPECT_TRUE(sheet.Grid().Selection().IsOneColumnSelected());
    EXPECT_TRUE(sheet.Grid().Selection().IsColumnInColumnSelection(3));
    EXPECT_EQ(sheet.Grid().Data().ClickedColumn, 3);
}

TEST(GridWidgetMouse, RightPressInsideARangeKeepsIt) {
    SheetFixture sheet;
    // The range is given as top, left, bottom, right: rows 2 to 4 and columns 1 to 3. Cell (3, 2)
    // lies inside it and cell (6, 4) outside.
    sheet.Grid().Selection().SelectRange(TGridRange::CellsRange(2, 1, 4, 3));
    sheet.Press(Qt::RightButton, 3, 2);
    TGridRange range;
    ASSERT_TRUE(sheet.Grid().Selection().GetSelection(range));
    EXPECT_EQ(range.Top, 2);
    EXPECT_EQ(range.Left, 1);
    EXPECT_EQ(range.Bottom, 4);
    EXPECT_EQ(range.Right, 3);

    // Outside it the press is an ordinary one: the cell alone.
    sheet.Press(Qt::RightButton, 6, 4);
    EXPECT_TRUE(sheet.Grid().Selection().IsSingleCellSelected());
    EXPECT_EQ(sheet.Grid().Selection().CurrentRow(), 6);
}

// The kind of a range follows from where the gesture starts: in the cells it is Cells, on a row
// heading Rows, on a column heading Columns.
TEST(GridWidgetMouse, LeftGesturesSelectCellsRangesRowsColumnsAndTheTable) {
    SheetFixture sheet;
    sheet.Press(Qt::LeftButton, 2, 2);
    EXPECT_EQ(sheet.Grid().Selection().CurrentRow(), 2);
    EXPECT_EQ(sheet.Grid().Selection().CurrentColumn(), 2);
    // With Shift the press moves the far corner only, so the range runs from the cell pressed
    // before, (2, 2), to (4, 3).
    sheet.Press(Qt::LeftButton, 4, 3, Qt::ShiftModifier);
    TGridRange range;
    ASSERT_TRUE(sheet.Grid().Selection().GetSelection(range));
    EXPECT_EQ(range.Kind, TRangeKind::Cells);
    EXPECT_EQ(range.Bottom, 4);
    EXPECT_EQ(range.Right, 3);

    // A drag needs its press, move and release as separate events. This one runs down the row
    // headings in column 0 from row 2 to row 5.
    QTest::mousePress(sheet.Viewport(), Qt::LeftButton, {}, sheet.Centre(2, 0));
    QTest::mouseMove(sheet.Viewport(), sheet.Centre(5, 0));
    QTest::mouseRelease(sheet.Viewport(), Qt::LeftButton, {}, sheet.Centre(5, 0));
    ASSERT_TRUE(sheet.Grid().Selection().GetSelection(range));
    EXPECT_EQ(range.Kind, TRangeKind::Rows);
    EXPECT_EQ(range.Top, 2);
    EXPECT_EQ(range.Bottom, 5);

    sheet.Press(Qt::LeftButton, 0, 0);
    EXPECT_TRUE(sheet.Grid().Selection().IsTableSelected());

    // Shift extends a column selection from its first column.
    sheet.Press(Qt::LeftButton, 0, 2);
    sheet.Press(Qt::LeftButton, 0, 4, Qt::ShiftModifier);
    ASSERT_TRUE(sheet.Grid().Selection().GetSelection(range));
    EXPECT_EQ(range.Kind, TRangeKind::Columns);
    EXPECT_EQ(range.Left, 2);
    EXPECT_EQ(range.Right, 4);
}

// Three double clicks on the same heading go once round the cycle and must end in the table's own
// order, not in another sort.
TEST(GridWidgetMouse, HeaderDoubleClicksCycleAscendingDescendingAndTableOrder) {
    SheetFixture sheet;
    sheet.Grid().Sorting().SetSortable(true);
    auto firstRowText = [&] { return sheet.Grid().Cells().CellLook(1, 1).Text; };
    const std::string tableOrder = firstRowText();  // rows count down: 81, 71, ...
    sheet.DoubleClick(0, 1);
    EXPECT_TRUE(sheet.Grid().Data().IsSorted());
    EXPECT_EQ(firstRowText(), "11");
    sheet.DoubleClick(0, 1);
    EXPECT_EQ(firstRowText(), "81");
    // Descending order begins with 81, just as the unsorted table does, so the text alone cannot
    // tell the second state from the third. IsSorted is what separates them.
    EXPECT_TRUE(sheet.Grid().Data().IsSorted());
    sheet.DoubleClick(0, 1);
    EXPECT_FALSE(sheet.Grid().Data().IsSorted());
    EXPECT_EQ(firstRowText(), tableOrder);
}

TEST(GridWidgetMouse, DraggingAHeaderEdgeStoresTheWidthAndDoubleClickingItFitsTheTexts) {
    SheetFixture sheet;
    sheet.table.SetText(1, 2, "a much longer text than the others");
    sheet.Sync();
    const QRect header = sheet.Widget().CellRect(0, 2);
    // QRect::right() is the last pixel inside the cell, one less than left + width, so the border
    // between columns 2 and 3 is at right() + 1.
    const QPoint edge(header.right() + 1, header.center().y());
    const int before = sheet.Grid().Columns().GetColumnWidth(2, false);
    QTest::mousePress(sheet.Viewport(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(sheet.Viewport(), edge + QPoint(40, 0));
    QTest::mouseRelease(sheet.Viewport(), Qt::LeftButton, {}, edge + QPoint(40, 0));
    EXPECT_EQ(sheet.Grid().Columns().GetColumnWidth(2, false), before + 40);
    // The new width also has to reach the column's own definition; otherwise it would be lost the
    // next time the columns are laid out from it.
    TColumnInfo info;
    sheet.Grid().GetColumnInfo(2, info);
    EXPECT_EQ(info.Width, before + 40);

    // The drag has moved the edge by 40 pixels, so the heading's rectangle must be read again. A
    // double click at the old place would land inside the heading.
    const QRect wider = sheet.Widget().CellRect(0, 2);
    const QPoint newEdge(wider.right() + 1, wider.center().y());
    QTest::mouseDClick(sheet.Viewport(), Qt::LeftButton, {}, newEdge);
    const int fitted = sheet.Grid().Columns().GetColumnWidth(2, false);
    // The fitted width is a little more than the width of the texts alone: some room is added, but
    // less than 20 pixels.
    EXPECT_GT(fitted, sheet.Grid().Columns().AutoColumnWidth(2, true));
    EXPECT_LT(fitted, sheet.Grid().Columns().AutoColumnWidth(2, true) + 20);
}

// Records the parts of a widget that were painted.
class PaintedRegion : public QObject {
public:
    explicit PaintedRegion(QWidget* widget) { widget->installEventFilter(this); }
    // Adds up the regions of all paint events and returns false, so the widget still gets each
    // event and paints as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion painted;
};

// A wider column pushes the columns right of it along: their cells are painted again at
// their new places, not left under the headings they stood under before.
TEST(GridWidgetMouse, DraggingAHeaderEdgeRepaintsTheCellsItMoves) {
    SheetFixture sheet;
    // The first paint covers the whole widget. It has to be over before the filter is installed,
    // or every cell would count as painted and the last check could not hold.
    QApplication::processEvents();
    const QRect header = sheet.Widget().CellRect(0, 2);
    const QPoint edge(header.right() + 1, header.center().y());
    PaintedRegion region(sheet.Viewport());
    QTest::mousePress(sheet.Viewport(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(sheet.Viewport(), edge + QPoint(40, 0));
    QTest::mouseRelease(sheet.Viewport(), Qt::LeftButton, {}, edge + QPoint(40, 0));
    // Qt gathers update requests and paints them from the event loop, so nothing asked for by the
    // drag is sure to be recorded until the events have run.
    QApplication::processEvents();
    // Centre is asked after the drag and so gives the new places of the cells, which is where the
    // painting has to have happened.
    for (int row = 1; row <= sheet.Grid().GetRowCount(); ++row)
        for (int column = 2; column <= 4; ++column)
            EXPECT_TRUE(region.painted.contains(sheet.Centre(row, column))) << row << ", " << column;
    const QRect last = sheet.Widget().CellRect(1, 4);
    EXPECT_TRUE(region.painted.contains(QPoint(last.right() + 5, last.center().y())))
        << "the space the last column moved out of";
    // Repainting everything would pass the checks above; this one holds the widget to the part
    // that really changed.
    EXPECT_FALSE(region.painted.contains(sheet.Centre(1, 1))) << "the column left of the edge stays";
}

TEST(GridWidgetEditing, ATypedEditIsStoredThroughTheGridAndEscapeStoresNothing) {
    SheetFixture sheet;
    sheet.Press(Qt::LeftButton, 2, 3);
    // The first key goes to the grid, which opens the editor with it. The rest is typed into the
    // editor, so "4" and "2.5" together are stored as "42.5".
    QTest::keyClicks(&sheet.Widget(), "4");
    ASSERT_TRUE(sheet.Widget().IsEditing());
    auto* line = qobject_cast<QLineEdit*>(sheet.Widget().Editor());
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, "2.5");
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_FALSE(sheet.Widget().IsEditing());
    // The whole edit is one store: neither the single keys nor the closing of the editor add
    // another.
    ASSERT_EQ(sheet.table.stores.size(), 1u);
    EXPECT_EQ(sheet.table.stores[0].Row, 2);
    EXPECT_EQ(sheet.table.stores[0].Column, 3);
    EXPECT_EQ(sheet.table.stores[0].Text, "42.5");

    // Tab stores the edit and moves on to the next cell.
    QTest::keyClick(&sheet.Widget(), Qt::Key_F2);
    QTest::keyClicks(sheet.Widget().Editor(), "1");
    QTest::keyClick(sheet.Widget().Editor(), Qt::Key_Tab);
    EXPECT_FALSE(sheet.Widget().IsEditing());
    ASSERT_EQ(sheet.table.stores.size(), 2u);
    // The stored text is the "1" alone; nothing that the cell held before is joined to it.
    EXPECT_EQ(sheet.table.stores[1].Text, "1");
    EXPECT_EQ(sheet.Grid().Selection().CurrentColumn(), 4);

    // So do Down and Up, a row at a time, and the next text goes to the cell moved to.
    QTest::keyClicks(&sheet.Widget(), "7");
    // The row is read while the editor is still open, so it is the row being edited. The checks
    // below count from it and do not depend on where the earlier keys left the current cell.
    const int row = sheet.Grid().Selection().CurrentRow();
    QTest::keyClick(sheet.Widget().Editor(), Qt::Key_Down);
    EXPECT_FALSE(sheet.Widget().IsEditing());
    EXPECT_EQ(sheet.Grid().Selection().CurrentRow(), row + 1);
    QTest::keyClicks(&sheet.Widget(), "8");
    QTest::keyClick(sheet.Widget().Editor(), Qt::Key_Up);
    EXPECT_EQ(sheet.Grid().Selection().CurrentRow(), row);
    // Two stores came from Return and Tab and two from Down and Up. The row of each shows that the
    // text went to the cell being left and not to the one moved to.
    ASSERT_EQ(sheet.table.stores.size(), 4u);
    EXPECT_EQ(sheet.table.stores[2].Row, row);
    EXPECT_EQ(sheet.table.stores[2].Text, "7");
    EXPECT_EQ(sheet.table.stores[3].Row, row + 1);
    EXPECT_EQ(sheet.table.stores[3].Text, "8");

    QTest::keyClick(&sheet.Widget(), Qt::Key_F2);
    ASSERT_TRUE(sheet.Widget().IsEditing());
    QTest::keyClicks(sheet.Widget().Editor(), "99");
    QTest::keyClick(sheet.Widget().Editor(), Qt::Key_Escape);
    EXPECT_FALSE(sheet.Widget().IsEditing());
    // Still four: "99" never reached the table.
    EXPECT_EQ(sheet.table.stores.size(), 4u);
}

// A refusal must not cost the user the typed text. The editor stays open with all of it selected,
// and the cell keeps its old value until a text is accepted or Escape gives up.
TEST(GridWidgetEditing, ARefusedTextBeepsSaysWhyAndStaysInTheEditor) {
    SheetFixture sheet;
    sheet.table.SetText(2, 3, "1.000");
    // With this set, the table turns down the texts it is offered and gives this as the reason.
    sheet.table.refusal = "Missing bracket";
    sheet.Press(Qt::LeftButton, 2, 3);
    QTest::keyClicks(&sheet.Widget(), "2");
    auto* line = qobject_cast<QLineEdit*>(sheet.Widget().Editor());
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, "*(3");
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(sheet.messages.beeps, 1);
    EXPECT_EQ(sheet.messages.texts, std::vector<std::string>{"Missing bracket"});
    ASSERT_TRUE(sheet.Widget().IsEditing());
    EXPECT_EQ(line->text(), "2*(3");
    EXPECT_EQ(line->selectedText(), "2*(3") << "ready to be typed over";
    // Neither Tab nor a click elsewhere leaves the cell while its text is refused.
    QTest::keyClick(line, Qt::Key_Tab);
    sheet.Press(Qt::LeftButton, 5, 1);
    EXPECT_TRUE(sheet.Widget().IsEditing());
    EXPECT_EQ(sheet.Grid().Selection().CurrentRow(), 2);
    EXPECT_EQ(sheet.Grid().Selection().CurrentColumn(), 3);
    // Return, Tab and the click each tried to store the text, and each attempt gave its own
    // message.
    EXPECT_EQ(sheet.messages.texts.size(), 3u);

    QTest::keyClick(line, Qt::Key_Escape);
    EXPECT_FALSE(sheet.Widget().IsEditing());
    // The old text did not have to be restored: a refused text is never written to the cell.
    EXPECT_EQ(sheet.table.Cell(2, 3).Text, "1.000");
}

TEST(GridWidgetEditing, AChosenListItemIsStoredAsItsText) {
    SheetFixture sheet;
    sheet.ChangeColumn(2, [](TColumnInfo& info) { info.Type = TCellType::ChoiceList; });
    sheet.table.choiceColumn = 2;
    sheet.table.choices = {"Fixed", "Pinned", "Free"};
    sheet.Press(Qt::LeftButton, 3, 2);
    // The press makes the cell current and the double click opens its editor, which for a
    // ChoiceList column is a combo box and not a line editor.
    sheet.DoubleClick(3, 2);
    auto* combo = qobject_cast<QComboBox*>(sheet.Widget().Editor());
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(1), "Pinned");
    combo->setCurrentIndex(1);
    // Setting the index from code does not emit activated in Qt, which is kept for a choice by the
    // user. The test has to emit it by hand, as the editor stores its value on that signal.
    Q_EMIT combo->activated(1);
    EXPECT_FALSE(sheet.Widget().IsEditing());
    ASSERT_EQ(sheet.table.stores.size(), 1u);
    EXPECT_EQ(sheet.table.stores[0].Text, "Pinned");
    // The combo box counts from 0 and the table's choices from 1, so index 1 is stored as value 2.
    EXPECT_EQ(sheet.table.stores[0].Value, 2);
}

// The two states differ: a read-only cell can be current and only refuses the edit, while a
// disabled cell cannot be reached at all.
TEST(GridWidgetEditing, ReadOnlyAndDisabledCellsRefuseAnEdit) {
    SheetFixture sheet;
    sheet.ChangeColumn(1, [](TColumnInfo& info) { info.ReadOnly = 1; });
    sheet.table.Cell(2, 2).State.Enabled = 0;
    sheet.Press(Qt::LeftButton, 3, 1);
    QTest::keyClicks(&sheet.Widget(), "7");
    EXPECT_FALSE(sheet.Widget().IsEditing());
    // Delete edits without opening an editor, so it needs a refusal of its own; the empty list of
    // stores covers both keys.
    QTest::keyClick(&sheet.Widget(), Qt::Key_Delete);
    EXPECT_TRUE(sheet.table.stores.empty());
    EXPECT_GE(sheet.messages.beeps, 1);
    // The disabled cell cannot become current: a step onto it goes past it.
    sheet.Press(Qt::LeftButton, 1, 2);
    // From row 1 the step down would land on the disabled cell in row 2 and goes on to row 3.
    QTest::keyClick(&sheet.Widget(), Qt::Key_Down);
    EXPECT_EQ(sheet.Grid().Selection().CurrentRow(), 3);
}

TEST(GridWidgetEditing, ClickingOrSpaceTogglesACheckBox) {
    SheetFixture sheet;
    sheet.ChangeColumn(4, [](TColumnInfo& info) { info.Type = TCellType::CheckBox; });
    // All eight cells start from a known unchecked state, so that the first toggle has to store 1.
    for (int r = 1; r <= 8; ++r) sheet.table.Cell(r, 4).Value = 0;
    // A click on a box that is not yet current only selects it. Otherwise choosing a cell with the
    // mouse would change the model; the single store after the second click proves it.
    sheet.Press(Qt::LeftButton, 2, 4);  // becomes current
    sheet.Press(Qt::LeftButton, 2, 4);  // toggles
    ASSERT_EQ(sheet.table.stores.size(), 1u);
    EXPECT_EQ(sheet.table.stores[0].Value, 1);
    QTest::keyClick(&sheet.Widget(), Qt::Key_Space);
    ASSERT_EQ(sheet.table.stores.size(), 2u);
    EXPECT_EQ(sheet.table.stores[1].Value, 0);
}

// The cases form one walk over the grid of 8 rows and 4 columns: each key starts from the cell the
// one before it reached, so a case cannot be moved or removed alone.
TEST(GridWidgetKeys, MovesTheCurrentCellWithinTheGrid) {
    SheetFixture sheet;
    sheet.Press(Qt::LeftButton, 1, 1);
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row, column;
    } const cases[] = {
        {Qt::Key_Right, {}, 1, 2},          {Qt::Key_Tab, {}, 1, 3},
        {Qt::Key_Return, {}, 2, 3},         {Qt::Key_Down, {}, 3, 3},
        {Qt::Key_End, {}, 3, 4},            {Qt::Key_Home, {}, 3, 1},
        {Qt::Key_End, Qt::ControlModifier, 8, 1}, {Qt::Key_PageUp, {}, 1, 1},
        {Qt::Key_Up, {}, 1, 1},             {Qt::Key_Left, {}, 1, 1},
    };
    // End and Home stay in the row, while Ctrl+End goes from (3, 1) to (8, 1), changing the row
    // and keeping the column. The last two keys push against the top left corner and must leave
    // the cell where it is.
    for (const Case& c : cases) {
        QTest::keyClick(&sheet.Widget(), c.key, c.modifiers);
        EXPECT_EQ(sheet.Grid().Selection().CurrentRow(), c.row) << c.key;
        EXPECT_EQ(sheet.Grid().Selection().CurrentColumn(), c.column) << c.key;
    }
}

// A tip needs two things: the text in the cell's look and the cell under the mouse. They are
// checked here one by one, without a tip on the screen.
TEST(GridWidgetEditing, TipTextsComeFromTheCellLooks) {
    SheetFixture sheet;
    sheet.table.Cell(2, 2).TipText = "From the table";
    EXPECT_EQ(sheet.Grid().Cells().CellLook(2, 2).TipText, "From the table");
    const TBrowserGridWidget::THit hit = sheet.Widget().HitTest(sheet.Centre(2, 2));
    EXPECT_EQ(hit.Row, 2);
    EXPECT_EQ(hit.Column, 2);
}

// Where the mouse rests on a cell that shows its text cut off, the tip shows the whole
// text; a cell that shows it whole has none, and a cell's own tip text comes first.
TEST(GridWidgetEditing, ACellTooNarrowForItsTextShowsItWholeAsItsTip) {
    SheetFixture sheet;
    const std::string longText = "a text far too long for the column it stands in";
    sheet.table.SetText(1, 2, longText);
    sheet.table.SetText(2, 2, "a text of its own tip, cut off as well");
    sheet.table.Cell(2, 2).TipText = "From the table";
    // At 60 pixels both long texts are cut off. The one in row 3 still fits, so that cell must
    // give no tip.
    sheet.ChangeColumn(2, [](TColumnInfo& info) { info.Width = 60; });
    sheet.Sync();
    // Returns the tip shown for a cell, or an empty string if there is none. QToolTip hides with a
    // short delay, so the helper waits until the last tip has gone; otherwise it could be taken
    // for the tip of the next cell.
    const auto tipAt = [&sheet](int row, int column) {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        const QPoint at = sheet.Centre(row, column);
        QHelpEvent help(QEvent::ToolTip, at, sheet.Viewport()->mapToGlobal(at));
        // sendEvent delivers the event before it returns, so the tip can be read in the next line
        // without waiting.
        QApplication::sendEvent(sheet.Viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    };
    struct {
        int row, column;
        std::string tip;
    } cases[] = {{1, 2, longText}, {2, 2, "From the table"}, {3, 2, ""}, {1, 1, ""}};
    for (const auto& c : cases) EXPECT_EQ(tipAt(c.row, c.column), c.tip) << c.row << "," << c.column;
    // The tip belongs to the application and not to this widget, so it is taken down before other
    // tests run.
    QToolTip::hideText();
}

// A column sized to its header lines, or to its cells, shows them whole: the text rectangle
// inside the cell's margins is at least as wide as the text.
TEST(GridWidgetLayout, AColumnFittedToItsTextsShowsThemWhole) {
    SheetFixture sheet;
    TColumnInfo info;
    info.Title = "Member";
    info.SecondLine = "kN,kN-m,kN/m";
    // A negative width leaves the column to be sized from its heading lines. The second line is
    // the longer of the two, so it is the one that has to fit.
    info.Width = -10;
    const int fromHeader = sheet.Grid().Columns().AddColumn(info);
    sheet.table.SetText(1, 2, "a much longer text than the others");
    // SizeColumnsToText works on the selected columns, so column 2 is selected first.
    sheet.Grid().Selection().SelectGridColumn(2);
    sheet.Grid().Commands().SizeColumnsToText();
    sheet.Sync();
    // The texts are measured in the font at the widget's zoom, the one the cells are drawn with;
    // another font would make the comparison meaningless.
    const QFontMetrics metrics(sheet.Widget().ZoomedFont());
    // The margins are part of the column's width but not free for text, so they are taken off
    // before the two are compared.
    const auto shownWidth = [&](int definition) {
        return sheet.Grid().Columns().GetColumnWidth(definition, false) - kCellTextMargins;
    };
    EXPECT_GE(shownWidth(fromHeader), metrics.horizontalAdvance(QString::fromStdString(info.SecondLine)));
    EXPECT_GE(shownWidth(2), metrics.horizontalAdvance("a much longer text than the others"));
}

// A number cut off at the cell's edge would read as another number.
TEST(GridWidgetLayout, ATextTooLongForItsCellEndsInAnEllipsis) {
    // Fonts and their metrics need a running Qt application, and this test makes no SheetFixture
    // that could provide one.
    test::TestApp();
    const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 9));
    const QString number = QStringLiteral("7133.662");
    const int width = metrics.horizontalAdvance(number);
    // A text exactly as wide as its cell still fits and stays unchanged; five pixels less and it
    // has to be cut.
    EXPECT_EQ(FittedCellText(number, metrics, width), number);
    const QString cut = FittedCellText(number, metrics, width - 5);
    EXPECT_TRUE(cut.endsWith(QChar(0x2026)));
    EXPECT_LE(metrics.horizontalAdvance(cut), width - 5);
    // The cut has to take digits from the end. Losing the first one would leave 133.662, a
    // believable number that is wrong.
    EXPECT_FALSE(cut.contains(QStringLiteral("133.662")));
}

}  // namespace
}  // namespace bw
