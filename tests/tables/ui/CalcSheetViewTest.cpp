// The calculation sheet on screen: the editing keys reach the sheet's row operations, a
// half-typed equation takes part in an evaluation, and a single value pasted while a cell
// is being edited goes into the editor.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include "core/eval/Evaluator.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "platform/Clipboard.h"
#include "resources/CommandIds.h"
#include "tables/ui/CalcSheetView.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// Bases are constructed before members, so AppFirst comes before the view. Qt needs an application
// object before the first widget is made, so AppFirst has to stay a base here and not become a
// member.
struct CalcViewFixture : test::AppFirst, ::testing::Test {
    CalcViewFixture() : clipboardScope(clipboard) {
        ResetEvaluator();
        view.resize(600, 300);
        view.show();
        view.GridWidget().SyncLayout();
    }
    TCalcSheet& Sheet() { return view.Sheet(); }
    QWidget* Grid() { return &view.GridWidget(); }
    // The editor while a cell is being edited, else the grid.
    QWidget* KeyTarget() { return view.GridWidget().IsEditing() ? view.GridWidget().Editor() : Grid(); }
    // The target is looked up again for each character, because the first key can open the editor
    // and the rest must then go to it. Characters outside Latin-1 would arrive as zero, so the
    // texts passed here stay within it.
    void Type(const QString& text) {
        for (QChar c : text) QTest::keyClick(KeyTarget(), c.toLatin1());
    }

    test::HeadlessPlatform platform;
    // Declared ahead of the scope that refers to it and of the view, so the clipboard outlives
    // both: members are destroyed in reverse order.
    plat::HeadlessClipboard clipboard;
    plat::ScopedService<plat::Clipboard> clipboardScope;
    TCalcSheetView view;
};

TEST_F(CalcViewFixture, EnterCtrlEnterAndCtrlDeleteChangeTheRows) {
    view.GridWidget().setFocus();
    Type("A=2");
    ASSERT_TRUE(view.GridWidget().IsEditing());
    QTest::keyClick(KeyTarget(), Qt::Key_Return);
    ASSERT_EQ(Sheet().RowCount(), 2) << "the edit is stored and a row added below";
    EXPECT_EQ(Sheet().Rows()[0].Equation, "A=2");
    EXPECT_EQ(Sheet().Grid().Selection().CurrentRow(), 2);

    // Cells count from 1 while Rows() counts from 0, so row 1 here is Rows()[0].
    Sheet().Grid().Selection().SelectCell(1, 1);
    QTest::keyClick(Grid(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(Sheet().RowCount(), 3);
    // The second row now carries the equation too, and the cursor stays on row 1, whereas plain
    // Enter above moved it on to row 2.
    EXPECT_EQ(Sheet().Rows()[1].Equation, "A=2");
    EXPECT_EQ(Sheet().Grid().Selection().CurrentRow(), 1);

    Sheet().Grid().Selection().SelectTable();
    QTest::keyClick(Grid(), Qt::Key_Delete, Qt::ControlModifier);
    // Deleting the whole table still leaves one blank row, so the sheet keeps a line to type in.
    EXPECT_EQ(Sheet().Rows(), std::vector<TCalcRow>{TCalcRow{}});
}

TEST_F(CalcViewFixture, AHalfTypedEquationIsEvaluated) {
    view.GridWidget().setFocus();
    Type("B=7");
    ASSERT_TRUE(view.GridWidget().IsEditing());
    // No Return and no StorePendingEdit comes first: the evaluation itself has to take up the text
    // in the open editor.
    EXPECT_FALSE(view.EvaluateSheet(TNumericsFormat{}).Failed);
    EXPECT_EQ(Sheet().Rows()[0].Result, "7.000");
}

TEST_F(CalcViewFixture, PasteGoesIntoTheEditorOrThroughTheSheetsRule) {
    view.GridWidget().setFocus();
    Type("C=");
    clipboard.SetText("12");
    EXPECT_TRUE(view.Commands().Execute(cmd::EditPaste));
    auto* editor = qobject_cast<QLineEdit*>(view.GridWidget().Editor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "C=12");
    // The edit is stored before the next paste, which is meant for the sheet and not for the
    // editor.
    view.StorePendingEdit();

    clipboard.SetText("X=1\t1.000\tone\r\n");
    // The cursor stands in column 2, yet the three tab-separated fields are expected from the
    // first column on, so a full line replaces the row and does not shift to the right.
    Sheet().Grid().Selection().SelectCell(1, 2);
    QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Sheet().Rows()[0], (TCalcRow{"X=1", "1.000", "one"}));
}

TEST_F(CalcViewFixture, TheFontAndTheColumnWidthsAreKeptUnderTheSection) {
    test::TempDir dir;
    ScopedSettingsFile settings(dir.File("settings.conf"));
    const std::string section = "Settings\\Calc Window";
    TFontSpec font = view.SheetFont();
    // A negative height gives the character size in pixels, so this asks for a 19 pixel font.
    font.logFont.height = -19;
    view.SetSheetFont(font);
    ASSERT_EQ(view.SheetFont().logFont.height, -19);
    view.Sheet().Grid().Columns().SetColumnWidth(kEquationColumn, 150);
    view.Sheet().Grid().Columns().SetColumnWidth(kResultColumn, 90);
    view.Sheet().Grid().Columns().SetColumnWidth(kCommentColumn, 210);
    view.SaveSettings(section);
    // The default of 0 differs from the stored widths, so a key that was never written fails the
    // check.
    EXPECT_EQ(GetProfileInteger(section, "Width 1", 0), 150);
    EXPECT_EQ(GetProfileInteger(section, "Width 3", 0), 210);

    TCalcSheetView other;
    other.resize(600, 300);
    other.show();
    other.LoadSettings(section);
    EXPECT_EQ(other.SheetFont().logFont.height, -19);
    EXPECT_EQ(other.Sheet().Grid().Columns().GetColumnWidth(kEquationColumn, false), 150);
    EXPECT_EQ(other.Sheet().Grid().Columns().GetColumnWidth(kResultColumn, false), 90);
    EXPECT_EQ(other.Sheet().Grid().Columns().GetColumnWidth(kCommentColumn, false), 210);

    // Without stored widths each column takes a third of the grid.
    TCalcSheetView fresh;
    fresh.resize(600, 300);
    fresh.show();
    fresh.LoadSettings("Settings\\Elsewhere");
    // The viewport is the area the columns share, and the division drops the remainder: 590 pixels
    // would give columns of 196.
    const int third = fresh.GridWidget().viewport()->width() / 3;
    EXPECT_EQ(fresh.Sheet().Grid().Columns().GetColumnWidth(kResultColumn, false), third);
}

TEST_F(CalcViewFixture, PrintingGivesThePagesOfTheSheet) {
    std::vector<TCalcRow> rows(150, TCalcRow{"A=1", "1.000", "one"});
    view.Sheet().LoadRows(rows);
    int titled = 0;
    // The printer measures the titles once before it counts the pages.
    view.SetTitleDrawer([&titled](QPainter&, const QRect& page, int, int pageCount) {
        if (pageCount > 0) ++titled;
        return page.adjusted(0, 30, 0, 0);
    });
    // Declared before the writer, so the file is let go before the folder is removed.
    QTemporaryDir folder;
    QPdfWriter writer(folder.filePath("calc.pdf"));
    // At 96 dots per inch an A4 page is about 1122 pixels high, so 150 rows could share one page
    // only if each were less than 8 pixels high.
    writer.setResolution(96);
    writer.setPageSize(QPageSize(QPageSize::A4));
    const int pages = view.Print(writer);
    EXPECT_GE(pages, 2) << "150 rows do not fit one page";
    EXPECT_EQ(titled, pages);
}

}  // namespace
}  // namespace bw
